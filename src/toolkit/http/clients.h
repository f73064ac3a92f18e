#pragma once

#include <cstdint>
#include <stop_token>
#include <string>

#include "platform/http_transport.h"
#include "toolkit/http/call.h"

// Three HTTP clients that differ in their default headers, their time limits and what they tell of
// the answer. None fails otherwise than by its result, and a stop request ends each at once.
//
//   HttpRequestCom(transport, {.url = url, .method = HttpMethod::kPost, .body = form}, stop).body
namespace suiming {

struct ComOptions {
  int32_t timeoutSeconds = 0;        // For each phase. -1 leaves the system's; else below 1 is 15.
  HttpCredentials proxyCredentials;  // Used when there is a proxy and a user.
  bool credentialsForProxy = true;   // False gives them to the server instead.
};

// Its headers are without the status line.
struct ComResult : HttpResult {
  int32_t status = 0;  // 0 when the request failed.
};

// Knows no PATCH.
ComResult HttpRequestCom(HttpTransport& transport, const HttpCall& call,
                         const std::stop_token& stop, const ComOptions& options = {});

// Knows no PATCH, sends no body with a GET, and takes a URL without a scheme for a plain one. The
// system's time limits apply.
HttpResult HttpRequestWinInet(HttpTransport& transport, const HttpCall& call,
                              const std::stop_token& stop);

struct WinHttpOptions {
  HttpCredentials serverCredentials;  // Each is used when it has both a user and a password.
  HttpCredentials proxyCredentials;
  int32_t timeoutSeconds = 0;  // For each phase; below 1 is 30.
};

struct WinHttpResult : HttpResult {
  std::string text;      // The body in GBK, decoded from the charset that the page declares.
  std::string status;    // "200 OK", or a code from 700 on with the step that failed.
  std::string location;  // Where a redirect that was not followed leads.
};

WinHttpResult HttpRequestWinHttp(HttpTransport& transport, const HttpCall& call,
                                 const std::stop_token& stop, const WinHttpOptions& options = {});

}  // namespace suiming
