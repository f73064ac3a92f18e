#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace suiming {

// An index may be cast to it. One that names no method means GET.
enum class HttpMethod : int32_t {
  kGet,
  kPost,
  kHead,
  kPut,
  kOptions,
  kDelete,
  kTrace,
  kConnect,
  kPatch,
};

// What every HTTP client is asked.
struct HttpCall {
  std::string url;  // An empty one makes no request and counts as a failed one.
  HttpMethod method = HttpMethod::kGet;
  std::string body;
  std::optional<std::string> cookies;  // "a=1; b=2", with or without "Cookie:" before it.
  std::string headers;  // Lines joined by CR LF. Content-Length is always that of the body.
  bool noRedirect = false;
  std::string proxy;             // "host:port".
  bool mergeCookies = true;      // The cookies sent go into the result's.
  bool completeHeaders = true;   // The client adds those of its default headers that are missing.
  bool normaliseHeaders = true;  // Header names get capital initials.
};

// What every HTTP client answers.
struct HttpResult {
  std::string body;     // Whole, or empty when the request failed.
  std::string headers;  // The response's lines, each ended by CR LF.
  std::string cookies;
};

}  // namespace suiming
