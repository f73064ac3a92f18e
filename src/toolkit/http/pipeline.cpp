#include "toolkit/http/pipeline.h"

#include "toolkit/http/cookies.h"
#include "toolkit/http/headers.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

std::string_view MethodName(HttpMethod method, HttpMethod last) {
  constexpr std::string_view kNames[] = {"GET",    "POST",  "HEAD",    "PUT",  "OPTIONS",
                                         "DELETE", "TRACE", "CONNECT", "PATCH"};
  return kNames[method >= HttpMethod::kGet && method <= last ? static_cast<size_t>(method) : 0];
}

}  // namespace

std::string HeaderBlock(const HttpCall& call, std::initializer_list<DefaultHeader> defaults) {
  std::string block = call.headers.empty() ? "" : Concat(call.headers, kLineBreak);
  for (const auto& [prefix, value, postOnly] : defaults) {
    const bool wanted = call.completeHeaders && (!postOnly || call.method == HttpMethod::kPost);
    if (wanted && !Contains(call.headers, prefix, Case::kIgnore)) {
      block += Concat(Trim(prefix), " ", FirstLine(value), kLineBreak);
    }
  }
  return call.normaliseHeaders ? NormaliseHeaderNames(block) : block;
}

std::string SentCookies(const HttpCall& call) {
  return std::string(
      TrimSpaces(ReplaceAll(call.cookies.value_or(""), "Cookie:", "", Case::kIgnore)));
}

HttpRequest MakeRequest(const HttpCall& call, HttpMethod lastMethod, std::string_view block,
                        const std::stop_token& stop) {
  HttpRequest request{.method = std::string(MethodName(call.method, lastMethod)),
                      .url = call.url,
                      .body = call.body,
                      .followRedirects = !call.noRedirect,
                      .proxy = call.proxy,
                      .stop = stop};
  for (const std::string_view line : Split(block, kLineBreak)) {
    const std::string_view name = HeaderLineName(line);
    if (!name.empty() && !EqualsIgnoringCase(name, "Content-Length")) {
      AddHeader(request, name, HeaderLineValue(line));
    }
  }
  return request;
}

void AddHeader(HttpRequest& request, std::string_view name, std::string_view value) {
  value = FirstLine(value);
  if (!value.empty()) request.headers.push_back({std::string(name), std::string(value)});
}

HttpResponse Perform(HttpTransport& transport, const HttpRequest& request) {
  if (request.url.empty()) return {.failedStep = HttpStep::kSplitUrl};
  return transport.Exchange(request);
}

HttpResult MakeResult(const HttpCall& call, HttpResponse response) {
  std::string cookies = ReceivedCookies(response.head);
  if (call.mergeCookies && call.cookies) cookies = MergeCookies(SentCookies(call), cookies);
  return {std::move(response.body), std::move(response.head), std::move(cookies)};
}

std::string StatusText(const HttpResponse& response) {
  return TextBetween(response.head, " ", kLineBreak);
}

int32_t StatusCode(const HttpResponse& response) { return ToInt32(StatusText(response)); }

}  // namespace suiming
