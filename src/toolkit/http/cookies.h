#pragma once

#include <span>
#include <string>
#include <string_view>

// A cookie text is items of a name, "=" and a value, joined by "; ".
namespace suiming {

// Before the first "=", trimmed. It points into `item`.
std::string_view CookieName(std::string_view item);

bool HasCookieNamed(std::span<const std::string_view> items, std::string_view name);

// The received cookies, then the sent ones of other names; none whose value is "deleted".
std::string MergeCookies(std::string_view sent, std::string_view received);

// What the Set-Cookie lines of a response's head set, without the attributes.
std::string ReceivedCookies(std::string_view head);

}  // namespace suiming
