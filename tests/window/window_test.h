#pragma once

#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/plugin_test.h"
#include "window/settings_window.h"

namespace suiming::window {

using Texts = std::vector<std::string>;

inline const Texts kSaved = {"保存成功"};
inline const Texts kFailed = {"保存失败"};

// Answers as the test has set, and writes down what it is asked to show.
class FakeDesktop final : public Desktop {
 public:
  void ShowMessage(std::string_view text) override { shown.emplace_back(text); }

  std::optional<bool> Ask(std::string_view title, std::string_view question) override {
    asked.push_back(Concat(title, ": ", question));
    return answer;
  }

  std::optional<size_t> PopUpMenu(const std::vector<std::string_view>& items) override {
    menu.assign(items.begin(), items.end());
    const size_t index = std::ranges::find(items, menuChoice) - items.begin();
    return index < items.size() ? std::optional(index) : std::nullopt;
  }

  std::optional<std::string> ChooseFile() override { return std::nullopt; }

  bool SetClipboard(std::string_view text) override {
    clipboard = text;
    return true;
  }

  void Minimise() override {}
  void Close() override {}

  void Wake() override {
    const std::scoped_lock lock(mutex_);
    woken_ = true;
    wakes_.notify_all();
  }

  void AwaitWake() {
    std::unique_lock lock(mutex_);
    wakes_.wait(lock, [this] { return std::exchange(woken_, false); });
  }

  std::optional<bool> answer = false;
  std::string menuChoice;

  Texts shown;
  Texts asked;
  Texts menu;
  std::optional<std::string> clipboard;

 private:
  std::mutex mutex_;
  std::condition_variable wakes_;
  bool woken_ = false;
};

// The window without its looks. The robot "穗鸣" is in kGroup, "一群", and kOtherGroup, "二群".
class WindowTest : public PluginTest {
 protected:
  WindowTest() {
    host.SetAccounts(R"({"QQlist":{"10001":{"昵称":"穗鸣"}}})");
    host.SetGroups(kRobot, {{kGroup, "一群"}, {kOtherGroup, "二群"}});
  }

  // Each of these returns once everything that it started has been loaded.
  void Open() {
    window.emplace(GetContext(), desktop);
    Settle();
  }
  void Choose(std::string_view combo, std::string_view item) {
    Shown().SetText(combo, item);
    Press(combo);
  }
  void Settle() {
    while (window->HasErrands()) {
      desktop.AwaitWake();
      window->TakeDeliveries();
    }
  }

  // Clicks the control, and returns the messages that have been shown since the last time.
  Texts Press(std::string_view control) {
    window->Click(control);
    Settle();
    return std::exchange(desktop.shown, {});
  }

  Form& Shown() { return window->GetForm(); }

  void Tick(std::string_view list, std::initializer_list<size_t> rows) {
    for (const size_t row : rows) Shown().List(list).rows.at(row).ticked = true;
  }

  // Each row's cells, with "|" between them.
  Texts Rows(std::string_view list) {
    Texts rows;
    for (const TableRow& row : Shown().List(list).rows) rows.push_back(Join(row.cells, "|"));
    return rows;
  }

  FakeDesktop desktop;
  std::optional<SettingsWindow> window;
};

}  // namespace suiming::window
