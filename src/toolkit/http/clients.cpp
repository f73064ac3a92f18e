#include "toolkit/http/clients.h"

#include <algorithm>

#include "toolkit/base64.h"
#include "toolkit/charset.h"
#include "toolkit/http/cookies.h"
#include "toolkit/http/headers.h"
#include "toolkit/http/pipeline.h"
#include "toolkit/http/url.h"
#include "toolkit/regex.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kBrowserAgent = "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)";
constexpr DefaultHeader kFormContentType = {"Content-Type:", "application/x-www-form-urlencoded",
                                            /*postOnly=*/true};

std::chrono::seconds TimeoutOr(int32_t seconds, int32_t fallback) {
  return std::chrono::seconds(seconds < 1 ? fallback : seconds);
}

void AddComCredentials(HttpRequest& request, const ComOptions& options) {
  const auto& [user, password] = options.proxyCredentials;
  if (request.proxy.empty() || user.empty()) return;
  if (options.credentialsForProxy) {
    request.proxyCredentials = options.proxyCredentials;
    AddHeader(request, "Proxy-Authorization", "Basic " + Base64Encode(user + ":" + password));
  } else {
    request.serverCredentials = options.proxyCredentials;
  }
}

std::string WithScheme(std::string_view url) {
  const std::string host = UrlHost(url, /*keepPort=*/true);
  return host.empty() ? "" : Concat(IsSecureUrl(url) ? "https://" : "http://", host, UrlPath(url));
}

bool HasHeader(const HttpRequest& request, std::string_view name) {
  return std::ranges::any_of(request.headers, [name](const HttpHeader& header) {
    return EqualsIgnoringCase(header.name, name);
  });
}

std::optional<HttpCredentials> IfComplete(const HttpCredentials& credentials) {
  if (credentials.user.empty() || credentials.password.empty()) return std::nullopt;
  return credentials;
}

std::string FailureText(HttpStep step) {
  switch (step) {
    case HttpStep::kCheckPlatform: return "700 当前系统不支持WinHttp服务!";
    case HttpStep::kSplitUrl: return "701 解析URL地址失败!";
    case HttpStep::kOpenSession: return "702 创建WinHttp会话失败!";
    case HttpStep::kSetTimeouts: return "705 设置超时时间失败!";
    case HttpStep::kConnect: return "703 创建WinHttp连接失败!";
    case HttpStep::kOpenRequest: return "704 创建WinHttp请求失败!";
    case HttpStep::kSetCredentials: return "707 设置代理凭证失败!";
    case HttpStep::kDisableCookies: return "708 禁止自动设置Cookies失败!";
    case HttpStep::kDisableRedirects: return "709 重定向设置失败!";
    case HttpStep::kAddHeaders: return "710 设置协议头失败!";
    case HttpStep::kSend: return "711 发送请求失败!";
    case HttpStep::kReceive: return "712 服务器未响应!";
    case HttpStep::kRead: return "713 读取数据失败!";
  }
  return {};
}

std::string PageText(std::string_view body) {
  static const Regex kDeclaration(R"(<meta.+?charset=[^\w]?([-\w]+))");
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string_view text = BytesAsText(body);
  const size_t start = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const auto declared = CodePageNamed(kDeclaration.First(text.substr(start, 1024 - start), 1));
  if (!declared || declared == AnsiCodePage) return std::string(text);
  return Utf16ToText(TextToUtf16(text.substr(start), *declared));
}

}  // namespace

ComResult HttpRequestCom(HttpTransport& transport, const HttpCall& call,
                         const std::stop_token& stop, const ComOptions& options) {
  const std::string block = HeaderBlock(call, {{"Accept:", "*/*"},
                                               {"Referer:", call.url},
                                               {"Accept-Language:", "zh-cn"},
                                               {"User-Agent:", kBrowserAgent},
                                               kFormContentType});
  HttpRequest request = MakeRequest(call, HttpMethod::kConnect, block, stop);
  std::erase(request.headers, HttpHeader{"Connection", "keep-alive"});
  AddHeader(request, "Cookie", SentCookies(call));
  AddComCredentials(request, options);
  request.automaticCookies = true;
  if (options.timeoutSeconds != -1) request.timeout = TimeoutOr(options.timeoutSeconds, 15);

  HttpResponse response = Perform(transport, request);
  if (response.failedStep) response.head.clear();
  const int32_t status = StatusCode(response);
  response.head = TextRightOf(response.head, kLineBreak, -1);
  return {MakeResult(call, std::move(response)), status};
}

HttpResult HttpRequestWinInet(HttpTransport& transport, const HttpCall& call,
                              const std::stop_token& stop) {
  const std::string block = HeaderBlock(call, {{"Accept:", "*/*"},
                                               {"Referer:", call.url},
                                               {"Accept-Language:", "zh-cn"},
                                               kFormContentType});
  HttpRequest request = MakeRequest(call, HttpMethod::kConnect, block, stop);
  request.url = WithScheme(call.url);
  if (!HasHeader(request, "User-Agent")) AddHeader(request, "User-Agent", kBrowserAgent);
  AddHeader(request, "Cookie", SentCookies(call));
  request.automaticCookies = !call.cookies;
  if (request.method == "GET") request.body.clear();
  return MakeResult(call, Perform(transport, request));
}

WinHttpResult HttpRequestWinHttp(HttpTransport& transport, const HttpCall& call,
                                 const std::stop_token& stop, const WinHttpOptions& options) {
  std::string block = HeaderBlock(
      call,
      {{"User-Agent: ", "Mozilla/5.0 (compatible; MSIE 9.0; Windows NT 6.1; WOW64; Trident/5.0)"},
       {"Accept: ", "text/html, application/xhtml+xml, */*"},
       {"Accept-Encoding: ", "identity"},
       {"Accept-Language: ", "zh-cn"},
       kFormContentType,
       {"Cache-Control: ", "no-cache"}});
  block = ReplaceAll(block, "Connection: keep-alive\r\n", "");
  HttpRequest request = MakeRequest(call, HttpMethod::kPatch, block, stop);
  if (!HasHeader(request, "Cookie")) AddHeader(request, "Cookie", SentCookies(call));
  request.serverCredentials = IfComplete(options.serverCredentials);
  request.proxyCredentials = IfComplete(options.proxyCredentials);
  request.timeout = TimeoutOr(options.timeoutSeconds, 30);

  HttpResponse response = Perform(transport, request);
  std::string status =
      response.failedStep ? FailureText(*response.failedStep) : StatusText(response);
  WinHttpResult result{MakeResult(call, std::move(response))};
  if (call.cookies == "") result.cookies = ReceivedCookies(result.headers);  // Nothing to merge.
  result.text = PageText(result.body);
  result.status = std::move(status);
  const std::vector<std::string_view> locations = HeaderValues(result.headers, "Location");
  if (!locations.empty()) result.location = locations.back();
  return result;
}

}  // namespace suiming
