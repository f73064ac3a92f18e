#include "toolkit/http/simple_get.h"

#include "toolkit/text.h"

namespace suiming {

std::string HttpGet(HttpTransport& transport, std::string_view url, const std::stop_token& stop) {
  if (url.empty()) return {};
  HttpResponse response = transport.Exchange({
      .url = std::string(url),
      .version = "HTTP/1.0",
      .headers = {{"User-Agent", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)"},
                  {"Accept", "*/*"}},
      .automaticCookies = true,
      .stop = stop,
  });
  const bool succeeded = ToInt32(TextBetween(response.head, " ", kLineBreak)) / 100 == 2;
  return succeeded ? std::move(response.body) : std::string();
}

}  // namespace suiming
