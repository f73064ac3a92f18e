#pragma once

#include <cstdint>
#include <initializer_list>
#include <stop_token>
#include <string>
#include <string_view>

#include "platform/http_transport.h"
#include "toolkit/http/call.h"

// The steps that the HTTP clients share: complete the header block, make the request, perform it
// and read the result.
namespace suiming {

struct DefaultHeader {
  std::string_view prefix;  // The name with its ":", as it is searched for in the block.
  std::string_view value;
  bool postOnly = false;
};

// The call's header block, completed and normalised as far as the call asks for that.
std::string HeaderBlock(const HttpCall& call, std::initializer_list<DefaultHeader> defaults);

// The call's cookies without any "Cookie:".
std::string SentCookies(const HttpCall& call);

// A method beyond `lastMethod` is sent as GET. Lines of `block` without a name or a value are left
// out.
HttpRequest MakeRequest(const HttpCall& call, HttpMethod lastMethod, std::string_view block,
                        const std::stop_token& stop);

// Adds nothing for an empty value, and cuts one that would begin another line.
void AddHeader(HttpRequest& request, std::string_view name, std::string_view value);

HttpResponse Perform(HttpTransport& transport, const HttpRequest& request);

HttpResult MakeResult(const HttpCall& call, HttpResponse response);

// "200 OK" and 200; empty and 0 when no head came.
std::string StatusText(const HttpResponse& response);
int32_t StatusCode(const HttpResponse& response);

}  // namespace suiming
