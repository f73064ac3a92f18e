#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chat/context.h"

// The items of the title strip's selectors: a number, "——" and a name.
namespace suiming::window {

struct RobotGroups {
  std::string item;  // The robot's own.
  std::vector<std::string> groups;
  std::string lastGroup;  // The one that the user chose last, or else empty.
};

// The robots that the host has logged in. Creates the data folders of each.
std::vector<std::string> ListRobots(const Context& context);

RobotGroups ListGroups(const Context& context, std::string_view robotItem);

// 0 for the empty text.
int64_t NumberOf(std::string_view item);

}  // namespace suiming::window
