#pragma once

#include <string_view>

#include "chat/group.h"

// The automatic answers. Each is sent after its list's delay, which passes on the caller's thread;
// an unload ends the wait, and the answer is then dropped.
namespace suiming {

// The commands that edit the group's list, then the first entry that matches, then the menus. True
// when one of them answered.
bool HandleGroupQa(Group& group, QQ sender, std::string_view content);

// In private chat every entry that matches answers, and only "[换行]" is filled.
void AnswerGroupTempQuestion(Group& group, QQ sender, std::string_view content);
void AnswerFriendQuestion(const Context& context, QQ robot, QQ friendQQ, std::string_view content);

}  // namespace suiming
