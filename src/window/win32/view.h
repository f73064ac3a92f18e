#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "window/settings_window.h"
#include "window/win32/look.h"
#include "window/win32/widget.h"

namespace suiming::window {

// The settings window on the screen. It shows whatever tree of elements it is given, and knows no
// page. The frame and the panels of the tabs are windows of one class, which the caller registers.
class View final : public Desktop {
 public:
  static constexpr const wchar_t* kWindowClass = L"SuimingSettings";
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  View(const Context& context, HMODULE module, HWND owner);
  ~View() override;

  // Shows the window until the user closes it or `stop` is requested. An exception from a handler
  // closes it too, and comes out here.
  void Run(const std::stop_token& stop);

  // For the widgets.

  SettingsWindow& Model() { return model_; }
  const Look& GetLook() const { return look_; }
  HMODULE Module() const { return module_; }

  void Click(const Element& element);
  void RightClick(const Element& element);
  void Drop(const Element& element, std::string_view path);

  void Refresh();
  void RefreshSoon() { Wake(); }

  // A hidden panel, with an edge when it is `framed`.
  HWND MakePanel(HWND parent, Rect rect, bool framed);
  void Fill(HWND parent, const Element& content, Rect room);

  // Runs code that Windows calls: no exception may unwind through the system's frames.
  void Guarded(const std::function<void()>& body) noexcept;

 private:
  void ShowMessage(std::string_view text) override;
  std::optional<bool> Ask(std::string_view title, std::string_view question) override;
  std::optional<size_t> PopUpMenu(const std::vector<std::string_view>& items) override;
  std::optional<std::string> ChooseFile() override;
  bool SetClipboard(std::string_view text) override;
  void Minimise() override;
  void Close() override;
  void Wake() override;

  HWND MakeFrame(HWND owner);
  int ShowMessageBox(std::string_view title, std::string_view text, UINT buttons);
  std::optional<LRESULT> Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  std::optional<LRESULT> HandleForChild(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
  void PaintBackground(HWND handle, HDC dc) const;
  COLORREF BackgroundOf(HWND handle) const { return handle == frame_ ? kStripColour : kPageColour; }
  Widget* WidgetOf(HWND handle) const;

  HMODULE module_;
  const Look look_;
  HWND frame_;  // Before the model, whose errands wake it.
  SettingsWindow model_;
  std::vector<std::unique_ptr<Widget>> widgets_;
  std::vector<HWND> framedPanels_;
  HWND lastFocus_ = nullptr;
  bool closing_ = false;
  std::exception_ptr failure_;
};

}  // namespace suiming::window
