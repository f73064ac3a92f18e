#include "window/win32/show_settings_window.h"

#include "chat/tasks.h"
#include "window/win32/view.h"

namespace suiming {
namespace {

using window::View;

HMODULE ThisModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      View::kWindowClass, &module);
  return module;
}

// Registered only while the window is open, so that nothing outlives the DLL. Failing to register
// it is also how a second opening learns of the first.
class WindowClass {
 public:
  explicit WindowClass(HMODULE module) : module_(module) {
    const WNDCLASSW windowClass{.lpfnWndProc = View::Procedure,
                                .hInstance = module,
                                .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .lpszClassName = View::kWindowClass};
    registered_ = RegisterClassW(&windowClass) != 0;
  }
  WindowClass(const WindowClass&) = delete;
  WindowClass& operator=(const WindowClass&) = delete;
  ~WindowClass() {
    if (registered_) UnregisterClassW(View::kWindowClass, module_);
  }

  bool IsRegistered() const { return registered_; }

 private:
  HMODULE module_;
  bool registered_;
};

// Gives the thread version 6 of the common controls, whatever the host's own manifest says.
class VisualStyles {
 public:
  explicit VisualStyles(HMODULE module) {
    const ACTCTXW manifest{.cbSize = sizeof(ACTCTXW),
                           .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                           .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID,
                           .hModule = module};
    context_ = CreateActCtxW(&manifest);
    active_ = context_ != INVALID_HANDLE_VALUE && ActivateActCtx(context_, &cookie_);
    const INITCOMMONCONTROLSEX classes{
        sizeof(classes), ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
  }
  VisualStyles(const VisualStyles&) = delete;
  VisualStyles& operator=(const VisualStyles&) = delete;
  ~VisualStyles() {
    if (active_) DeactivateActCtx(0, cookie_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
  }

 private:
  HANDLE context_;
  ULONG_PTR cookie_ = 0;
  bool active_;
};

// Has the thread draw at the screen's real resolution even in a host that Windows stretches.
// Systems before Windows 10 cannot do that.
class DpiAwareness {
 public:
  DpiAwareness() : before_(Set(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE)) {}
  DpiAwareness(const DpiAwareness&) = delete;
  DpiAwareness& operator=(const DpiAwareness&) = delete;
  ~DpiAwareness() { Set(before_); }

 private:
  static DPI_AWARENESS_CONTEXT Set(DPI_AWARENESS_CONTEXT awareness) {
    using Setter = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto address = reinterpret_cast<uintptr_t>(
        GetProcAddress(GetModuleHandleW(L"user32"), "SetThreadDpiAwarenessContext"));
    return address != 0 ? reinterpret_cast<Setter>(address)(awareness) : nullptr;
  }

  DPI_AWARENESS_CONTEXT before_;
};

// What makes the window modal.
class DisabledOwner {
 public:
  explicit DisabledOwner(HWND owner)
      : disabled_(owner && !EnableWindow(owner, FALSE) ? owner : nullptr) {}
  DisabledOwner(const DisabledOwner&) = delete;
  DisabledOwner& operator=(const DisabledOwner&) = delete;
  ~DisabledOwner() {
    if (disabled_) EnableWindow(disabled_, TRUE);
  }

 private:
  HWND disabled_;
};

void BringOpenWindowToFront() {
  HWND frame = nullptr;
  while ((frame = FindWindowExW(nullptr, frame, View::kWindowClass, nullptr))) {
    DWORD process = 0;
    GetWindowThreadProcessId(frame, &process);
    if (process != GetCurrentProcessId()) continue;
    ShowWindowAsync(frame, SW_RESTORE);
    SetForegroundWindow(GetLastActivePopup(frame));
  }
}

void RunWindow(const Context& context, const std::stop_token& stop) {
  HMODULE module = ThisModule();
  const WindowClass windowClass(module);
  if (!windowClass.IsRegistered()) return BringOpenWindowToFront();

  const VisualStyles styles(module);
  const DpiAwareness awareness;
  HWND owner = GetActiveWindow();
  View view(context, module, owner);
  const DisabledOwner modal(owner);  // Enabled again first, so that it inherits the focus.
  view.Run(stop);
}

}  // namespace

void ShowSettingsWindow(const Context& context) {
  context.tasks.RunHere(Crew::kWindow,
                        [&context](const std::stop_token& stop) { RunWindow(context, stop); });
}

}  // namespace suiming
