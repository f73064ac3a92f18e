#include "platform/win32/win_http_transport.h"

#include <algorithm>
#include <cwchar>

#include "platform/win32/async_request.h"
#include "platform/win32/wide.h"

namespace suiming {
namespace {

struct Address {
  bool secure;
  std::wstring host;
  INTERNET_PORT port;
  std::wstring path;  // With the query.
};

std::optional<Address> SplitUrl(const std::wstring& url) {
  constexpr auto kWanted = static_cast<DWORD>(-1);
  URL_COMPONENTS parts{.dwStructSize = sizeof parts,
                       .dwHostNameLength = kWanted,
                       .dwUrlPathLength = kWanted,
                       .dwExtraInfoLength = kWanted};
  if (!WinHttpCrackUrl(url.c_str(), 0, 0, &parts)) return std::nullopt;

  std::wstring path(std::wstring_view(parts.lpszUrlPath, parts.dwUrlPathLength));
  if (path.empty()) path = L"/";
  const std::wstring_view extra(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  path += extra.substr(0, extra.find(L'#'));
  return Address{.secure = parts.nScheme == INTERNET_SCHEME_HTTPS,
                 .host = {parts.lpszHostName, parts.dwHostNameLength},
                 .port = parts.nPort,
                 .path = std::move(path)};
}

InternetHandle OpenSession(const std::string& proxy, bool secure) {
  const std::wstring name = Wide(secure ? proxy : "http=" + proxy);
  return InternetHandle(WinHttpOpen(
      nullptr, proxy.empty() ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_NAMED_PROXY,
      proxy.empty() ? WINHTTP_NO_PROXY_NAME : name.c_str(), WINHTTP_NO_PROXY_BYPASS,
      WINHTTP_FLAG_ASYNC));
}

InternetHandle OpenRequest(HINTERNET connection, const Address& address,
                           const HttpRequest& request) {
  return InternetHandle(WinHttpOpenRequest(
      connection, Wide(request.method).c_str(), address.path.c_str(), Wide(request.version).c_str(),
      WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES, address.secure ? WINHTTP_FLAG_SECURE : 0));
}

bool SetOption(HINTERNET handle, DWORD option, DWORD value) {
  return WinHttpSetOption(handle, option, &value, sizeof value);
}

bool SetTimeouts(HINTERNET session, std::chrono::milliseconds timeout) {
  const auto limit = static_cast<int>(std::min<int64_t>(timeout.count(), INT_MAX));
  // The wait for the response's head has a limit of its own.
  return WinHttpSetTimeouts(session, limit, limit, limit, limit) &&
         SetOption(session, WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, limit);
}

bool SetCredentials(HINTERNET handle, DWORD target,
                    const std::optional<HttpCredentials>& credentials) {
  return !credentials || WinHttpSetCredentials(handle, target, WINHTTP_AUTH_SCHEME_BASIC,
                                               Wide(credentials->user).c_str(),
                                               Wide(credentials->password).c_str(), nullptr);
}

bool Disable(HINTERNET handle, DWORD feature) {
  return SetOption(handle, WINHTTP_OPTION_DISABLE_FEATURE, feature);
}

bool AddHeaders(HINTERNET handle, const std::vector<HttpHeader>& headers) {
  return std::ranges::all_of(headers, [handle](const HttpHeader& header) {
    const std::wstring line = Wide(header.name + ": " + header.value);
    return WinHttpAddRequestHeaders(handle, line.c_str(), line.size(), WINHTTP_ADDREQ_FLAG_ADD);
  });
}

// Returns the step that failed.
std::optional<HttpStep> Configure(HINTERNET handle, const HttpRequest& request) {
  if (!SetCredentials(handle, WINHTTP_AUTH_TARGET_SERVER, request.serverCredentials) ||
      !SetCredentials(handle, WINHTTP_AUTH_TARGET_PROXY, request.proxyCredentials)) {
    return HttpStep::kSetCredentials;
  }
  if (!request.automaticCookies && !Disable(handle, WINHTTP_DISABLE_COOKIES)) {
    return HttpStep::kDisableCookies;
  }
  if (!request.followRedirects && !Disable(handle, WINHTTP_DISABLE_REDIRECTS)) {
    return HttpStep::kDisableRedirects;
  }
  if (!AddHeaders(handle, request.headers)) return HttpStep::kAddHeaders;
  return std::nullopt;
}

// Empty when the response has no such header.
std::wstring QueryHeader(HINTERNET handle, DWORD what) {
  DWORD bytes = 0;
  const auto query = [&](wchar_t* buffer) {
    return WinHttpQueryHeaders(handle, what, WINHTTP_HEADER_NAME_BY_INDEX, buffer, &bytes,
                               WINHTTP_NO_HEADER_INDEX);
  };
  query(nullptr);
  std::wstring text(bytes / sizeof(wchar_t), L'\0');
  text.resize(query(text.data()) ? bytes / sizeof(wchar_t) : 0);
  return text;
}

// A connection that the server closes too early reads like the end of the body.
bool IsCut(HINTERNET handle, const HttpRequest& request, size_t received) {
  const std::wstring status = QueryHeader(handle, WINHTTP_QUERY_STATUS_CODE);
  if (request.method == "HEAD" || status == L"204" || status == L"304") return false;
  if (!QueryHeader(handle, WINHTTP_QUERY_TRANSFER_ENCODING).empty()) return false;
  const std::wstring announced = QueryHeader(handle, WINHTTP_QUERY_CONTENT_LENGTH);
  return received < std::wcstoull(announced.c_str(), nullptr, 10);
}

HttpResponse Converse(AsyncRequest& pending, const HttpRequest& request) {
  if (!pending.Send(request.body)) return {HttpStep::kSend};
  if (!pending.ReceiveResponse()) return {HttpStep::kReceive};
  std::string head = Gbk(QueryHeader(pending.Get(), WINHTTP_QUERY_RAW_HEADERS_CRLF));
  if (head.empty()) return {HttpStep::kReceive};

  std::optional<std::string> body = pending.ReadBody();
  if (!body || IsCut(pending.Get(), request, body->size())) {
    return {.failedStep = HttpStep::kRead, .head = std::move(head)};
  }
  return {.head = std::move(head), .body = std::move(*body)};
}

}  // namespace

HttpResponse WinHttpTransport::Exchange(const HttpRequest& request) {
  if (!WinHttpCheckPlatform()) return {HttpStep::kCheckPlatform};
  const std::optional<Address> address = SplitUrl(Wide(request.url));
  if (!address) return {HttpStep::kSplitUrl};

  const InternetHandle session = OpenSession(request.proxy, address->secure);
  if (!session) return {HttpStep::kOpenSession};
  if (request.timeout && !SetTimeouts(session.get(), *request.timeout)) {
    return {HttpStep::kSetTimeouts};
  }
  const InternetHandle connection(
      WinHttpConnect(session.get(), address->host.c_str(), address->port, 0));
  if (!connection) return {HttpStep::kConnect};

  AsyncRequest pending(OpenRequest(connection.get(), *address, request), request.stop);
  if (!pending.Get()) return {HttpStep::kOpenRequest};
  if (const auto failedStep = Configure(pending.Get(), request)) return {failedStep};
  return Converse(pending, request);
}

}  // namespace suiming
