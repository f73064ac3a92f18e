#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suiming::window {

// What the window asks of the system, beyond showing its Form. For the window's thread.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // A message box with an OK button.
  virtual void ShowMessage(std::string_view text) = 0;

  // A message box with Yes and No. Nothing when the window has to close before the answer.
  virtual std::optional<bool> Ask(std::string_view title, std::string_view question) = 0;

  // Pops up a menu at the mouse pointer and returns the index of the item chosen.
  virtual std::optional<size_t> PopUpMenu(const std::vector<std::string_view>& items) = 0;

  // The full path that the user chose in an open-file dialog.
  virtual std::optional<std::string> ChooseFile() = 0;

  virtual bool SetClipboard(std::string_view text) = 0;

  virtual void Minimise() = 0;
  virtual void Close() = 0;

  // Has the window's thread call SettingsWindow::TakeDeliveries soon. Any thread may call this one.
  virtual void Wake() = 0;
};

}  // namespace suiming::window
