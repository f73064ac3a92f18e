#include "toolkit/http/cookies.h"

#include <algorithm>

#include "toolkit/http/headers.h"
#include "toolkit/text.h"
#include "toolkit/text_items.h"

namespace suiming {
namespace {

constexpr std::string_view kSeparator = "; ";

std::vector<std::string_view> CookieItems(std::string_view cookies) {
  cookies = TrimSpaces(cookies);
  if (cookies.ends_with(';')) cookies.remove_suffix(1);
  return Split(cookies, kSeparator);
}

}  // namespace

std::string_view CookieName(std::string_view item) {
  return TrimSpaces(item.substr(0, Find(item, "=")));
}

bool HasCookieNamed(std::span<const std::string_view> items, std::string_view name) {
  return std::ranges::find(items, name, CookieName) != items.end();
}

std::string MergeCookies(std::string_view sent, std::string_view received) {
  std::vector<std::string_view> items = CookieItems(received);
  for (const std::string_view item : CookieItems(sent)) {
    if (!HasCookieNamed(items, CookieName(item))) items.push_back(item);
  }
  std::erase_if(items, [](std::string_view item) { return item.ends_with("=deleted"); });
  return RemoveDuplicateItems(Join(items, kSeparator), kSeparator, /*split=*/true);
}

std::string ReceivedCookies(std::string_view head) {
  std::vector<std::string_view> cookies = HeaderValues(head, "Set-Cookie");
  for (std::string_view& cookie : cookies) cookie = TrimSpaces(cookie.substr(0, Find(cookie, ";")));
  return Join(cookies, kSeparator);
}

}  // namespace suiming
