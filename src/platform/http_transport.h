#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace suiming {

struct HttpHeader {
  std::string name;
  std::string value;

  bool operator==(const HttpHeader&) const = default;
};

struct HttpCredentials {
  std::string user;
  std::string password;

  bool operator==(const HttpCredentials&) const = default;
};

// Texts are GBK; the body is bytes.
struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string version = "HTTP/1.1";
  std::vector<HttpHeader> headers;  // Without Content-Length: the transport measures the body.
  std::string body;
  bool followRedirects = true;
  bool automaticCookies = false;  // Whether what a redirect sets is sent on to its target.
  std::string proxy;              // "host:port", or empty for none.
  std::optional<HttpCredentials> serverCredentials;
  std::optional<HttpCredentials> proxyCredentials;
  std::optional<std::chrono::milliseconds> timeout;  // For each phase; none leaves the system's.
  std::stop_token stop;
};

// The steps of an exchange, in their order.
enum class HttpStep {
  kCheckPlatform,
  kSplitUrl,
  kOpenSession,
  kSetTimeouts,
  kConnect,
  kOpenRequest,
  kSetCredentials,
  kDisableCookies,
  kDisableRedirects,
  kAddHeaders,
  kSend,
  kReceive,
  kRead,
};

struct HttpResponse {
  std::optional<HttpStep> failedStep;
  std::string head;  // The status line and the header lines, each ended by CR LF, once they came.
  std::string body;  // Whole, or empty when a step failed.
};

// The one way to the network. Any number of threads may use it at once.
class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Blocks until the answer has been read or a step has failed; any status code is an answer.
  // Certificates are verified. A stop request fails the running step at once, however stalled.
  // Nothing outlives the call, neither a connection nor a cookie.
  virtual HttpResponse Exchange(const HttpRequest& request) = 0;
};

}  // namespace suiming
