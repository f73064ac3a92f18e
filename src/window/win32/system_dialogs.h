#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What Desktop promises, done by Windows for the window `owner`.
namespace suiming::window {

std::optional<size_t> TrackMenu(HWND owner, const std::vector<std::string_view>& items);
std::optional<std::string> AskForFile(HWND owner);
bool CopyToClipboard(HWND owner, std::string_view text);

}  // namespace suiming::window
