#pragma once

#include <string_view>

#include "window/element.h"
#include "window/form.h"
#include "window/layout.h"

// The title strip, and the place of every page below it.
namespace suiming::window {

inline constexpr std::string_view kTitle = "青梧远帆群管";
inline constexpr Size kWindowSize{1043, 762};  // With a border of one pixel.

inline constexpr std::string_view kAvatar = "图片框2";
inline constexpr std::string_view kQuote = "随机一言";
inline constexpr std::string_view kRobotSelector = "组合框1";
inline constexpr std::string_view kGroupSelector = "组合框2";
inline constexpr std::string_view kGroupSwitch = "选择框2";

Element Frame(Handler onRobotChosen, Handler onGroupChosen);

void ShowPage(Form& form, size_t index);

}  // namespace suiming::window
