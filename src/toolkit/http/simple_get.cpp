#include "toolkit/http/simple_get.h"

#include "toolkit/http/pipeline.h"

namespace suiming {

std::string HttpGet(HttpTransport& transport, std::string_view url, const std::stop_token& stop) {
  const HttpRequest request{
      .url = std::string(url),
      .version = "HTTP/1.0",
      .headers = {{"User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"},
                  {"Accept", "*/*"}},
      .automaticCookies = true,
      .stop = stop,
  };
  HttpResponse response = Perform(transport, request);
  return StatusCode(response) / 100 == 2 ? std::move(response.body) : std::string();
}

}  // namespace suiming
