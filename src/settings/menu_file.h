#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/entry_list.h"

// A group's menus: texts that are sent when a message equals their title.
namespace suiming::menu {

inline constexpr DataFile kFile{Scope::kGroup, "菜单"};
inline constexpr Setting kEnabled{{kFile, "配置"}, "是否开启"};
inline constexpr EntryList kEntries{{kFile, "菜单"}, "菜单"};

}  // namespace suiming::menu

namespace suiming {

// The fields point into the text that was parsed.
struct MenuEntry {
  std::string_view title;
  std::string_view content;  // Line breaks are "[换行]".

  // Nothing for fewer than two fields.
  static std::optional<MenuEntry> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
