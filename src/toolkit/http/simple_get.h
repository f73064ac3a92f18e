#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "platform/http_transport.h"

namespace suiming {

// Downloads a file. Any failure gives no bytes: an error page, a cut answer and a stop request as
// well as an empty `url`, for which no request is made.
std::string HttpGet(HttpTransport& transport, std::string_view url, const std::stop_token& stop);

}  // namespace suiming
