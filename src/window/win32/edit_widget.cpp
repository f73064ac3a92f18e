#include <windows.h>
// These need the declarations above.
#include <shellapi.h>

#include "platform/win32/wide.h"
#include "window/win32/view.h"
#include "window/win32/widget.h"

namespace suiming::window {
namespace {

DWORD StyleOf(Kind kind) {
  if (kind == Kind::kTextArea) return ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
  return ES_AUTOHSCROLL | (kind == Kind::kPassword ? ES_PASSWORD : 0);
}

// An edit box writes at its top, so a single line is level with its label only in a snug box.
Site Snug(Site site) {
  if (site.element.kind == Kind::kTextArea) return site;
  site.rect.y += 1;
  site.rect.height -= 2;
  return site;
}

std::string TakeFirstPath(HDROP drop) {
  std::wstring path(DragQueryFileW(drop, 0, nullptr, 0), L'\0');
  DragQueryFileW(drop, 0, path.data(), path.size() + 1);
  DragFinish(drop);
  return Gbk(path);
}

class EditWidget final : public Widget {
 public:
  explicit EditWidget(const Site& site)
      : Widget(Snug(site), WC_EDITW, WS_TABSTOP | StyleOf(site.element.kind),
               WS_EX_CLIENTEDGE | (site.element.onDrop ? WS_EX_ACCEPTFILES : 0)) {
    Send(EM_SETLIMITTEXT, 0);  // Lifts the limit of 32,767 characters.
    SetWindowSubclass(Handle(), Procedure, 0, reinterpret_cast<DWORD_PTR>(this));
  }

  void Refresh() override {
    if (shown_ == GetForm().Text(Name())) return;
    shown_ = GetForm().Text(Name());
    refreshing_ = true;
    SetWindowTextW(Handle(), Wide(shown_).c_str());
    refreshing_ = false;
  }

  // Only the user's edits are read back, so bytes that are no valid GBK survive until he makes one.
  void OnCommand(int code) override {
    if (code != EN_CHANGE || refreshing_) return;
    std::wstring text(GetWindowTextLengthW(Handle()), L'\0');
    text.resize(GetWindowTextW(Handle(), text.data(), static_cast<int>(text.size()) + 1));
    shown_ = Gbk(text);
    GetForm().SetText(Name(), shown_);
  }

 private:
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR /*id*/, DWORD_PTR data) {
    auto& self = *reinterpret_cast<EditWidget*>(data);
    if (message == WM_DROPFILES) {
      self.view_.Guarded(
          [&] { self.view_.Drop(self.element_, TakeFirstPath(reinterpret_cast<HDROP>(wParam))); });
      return 0;
    }
    const LRESULT result = DefSubclassProc(handle, message, wParam, lParam);
    if (message != WM_GETDLGCODE || self.element_.kind != Kind::kTextArea) return result;
    // Tab moves on from a text area, and arriving in one does not select its whole text.
    const bool leaves = wParam == VK_TAB || wParam == VK_ESCAPE;
    return result & ~(DLGC_HASSETSEL | (leaves ? DLGC_WANTALLKEYS : 0));
  }

  std::string shown_;
  bool refreshing_ = false;
};

}  // namespace

std::unique_ptr<Widget> MakeEdit(const Site& site) { return std::make_unique<EditWidget>(site); }

}  // namespace suiming::window
