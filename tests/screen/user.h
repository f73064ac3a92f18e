#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

// Somebody at the screen, with a real mouse and keyboard. He finds controls by what he can see, and
// waits for what is not there yet. Whatever a minute does not bring throws std::runtime_error.
namespace suiming::user {

void Await(std::string_view what, const std::function<bool()>& condition);

// A window of this process by its title.
HWND AwaitWindow(std::string_view title);

// Visible, enabled controls of a window: by caption, by class, and the one that follows a label.
HWND Control(HWND window, std::string_view caption);
HWND ControlOfClass(HWND window, const wchar_t* windowClass);
HWND Field(HWND window, std::string_view label);

std::string TextOf(HWND control);

enum class Button { kLeft, kRight };

void Click(HWND control, Button button = Button::kLeft);
void ClickTab(HWND tabs, int index);
void ClickRow(HWND list, int row);
void ClickTick(HWND list, int row);

// Of the popup menu that is open or about to open.
void ClickMenuItem(int index);

void Type(std::string_view text);
void PressKey(WORD key);

// Clicks a button of a message box, and returns the box's text once it is gone.
std::string Answer(std::string_view title, int button = IDOK);

}  // namespace suiming::user
