#pragma once

#include "settings/setting.h"

// A group's chat commands: what triggers each, who may use it and what it replies.
namespace suiming::command_config {

inline constexpr DataFile kFile{Scope::kGroup, "指令系统"};

// These three are keyed by the command's key. An empty value means the command's own default.
inline constexpr Section kTriggers{kFile, "触发语句"};
inline constexpr Section kLevels{kFile, "权限配置"};
inline constexpr Section kReplies{kFile, "回复配置"};

inline constexpr Section kOptions{kFile, "配置"};
inline constexpr Setting kRefuseAloud{kOptions, "是否提示权限不足"};
inline constexpr Setting kRefusal{kOptions, "权限不足提示"};
inline constexpr std::string_view kDefaultRefusal =
    "[at发言人]\r\n该指令当前可使用权限为[权限]，您无权使用该指令";

// Each QQ is followed by "|"; the newest stands first.
inline constexpr Setting kSuperAdminList{{kFile, "超管"}, "超管"};

// A switch for each member, keyed by QQ: every message of a targeted member is recalled.
inline constexpr Section kTargeted{kFile, "针对"};

}  // namespace suiming::command_config
