#pragma once

#include <string_view>

#include "chat/group.h"

namespace suiming {

struct Arrival {
  QQ member = 0;
  std::string_view nickname;
  std::string_view groupName;
  QQ operatorQQ = 0;  // Who let the member in.
  std::string_view operatorNickname;
};

// Kicks a black-listed newcomer. Any other is counted and gets, as far as the group has them set
// up: the challenge, a card, a mute, a red packet and the two welcomes. False when a black list
// that might have kept him out could not be read.
bool HandleMemberJoined(Group& group, const Arrival& arrival);

// Sets a group that the robot has joined up, as its owner's settings ask.
void HandleRobotJoined(Group& group);

}  // namespace suiming
