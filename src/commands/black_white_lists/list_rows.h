#pragma once

#include <string_view>

#include "chat/command.h"
#include "settings/black_white_list_files.h"

// The commands that edit and search a list, as rows of a table. The four lists are two colours at
// two reaches.
namespace suiming::lists {

struct Colour {
  std::string_view name;
  ListFile groupList;
  ListFile globalList;
  Setting separator;  // The group's, also for the global list.
  bool punishes;      // Listing gets people kicked, so the management is protected from it.
};

inline constexpr Colour kBlack{"黑", kBlackListFile, kGlobalBlackListFile, kBlackSeparator, true};
inline constexpr Colour kWhite{"白", kWhiteListFile, kGlobalWhiteListFile, kWhiteSeparator, false};

struct Reach {
  std::string_view prefix;
  ListFile Colour::*list;
  PermissionLevel level;
};

inline constexpr Reach kThisGroup{"", &Colour::groupList, PermissionLevel::kAdmins};
inline constexpr Reach kAllGroups{"全局", &Colour::globalList, PermissionLevel::kSuperAdmins};

Command AddBatch(const Colour& colour, const Reach& reach);   // 批量加黑
Command AddOne(const Colour& colour, const Reach& reach);     // 加黑
Command RemoveOne(const Colour& colour, const Reach& reach);  // 删黑
Command LookUp(const Colour& colour);                         // 查黑

}  // namespace suiming::lists
