#pragma once

#include "settings/black_white_list_files.h"

// Why a member was black-listed automatically, keyed by QQ. Only the owner reads it.
namespace suiming::black_list_reason {

inline constexpr Section kReasons{{Scope::kGroup, lists::kFolder, "黑名单拉黑原因.ini"},
                                  "拉黑原因"};

// Here the group number follows the reason.
inline constexpr Section kGlobalReasons{{Scope::kGlobal, lists::kFolder, "全局黑名单拉黑原因.ini"},
                                        "拉黑原因"};

inline constexpr std::string_view kKicked = "被踢出群";
inline constexpr std::string_view kLeft = "退出群";

}  // namespace suiming::black_list_reason
