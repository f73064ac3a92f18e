#include <windows.h>
// These need the declarations above.
#include <objidl.h>
#include <shlwapi.h>
// And this one needs those.
#include <gdiplus.h>

#include "window/win32/view.h"
#include "window/win32/widget.h"

namespace suiming::window {
namespace {

class GdiPlus {
 public:
  GdiPlus() {
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
  }
  GdiPlus(const GdiPlus&) = delete;
  GdiPlus& operator=(const GdiPlus&) = delete;
  ~GdiPlus() { Gdiplus::GdiplusShutdown(token_); }

 private:
  ULONG_PTR token_ = 0;
};

// Bytes that are no picture leave `canvas` as it is.
void DrawScaled(Gdiplus::Bitmap& canvas, std::string_view bytes) {
  IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  if (!stream) return;
  Gdiplus::Bitmap picture(stream);  // Keeps a reference of its own.
  stream->Release();
  if (picture.GetLastStatus() != Gdiplus::Ok) return;
  Gdiplus::Graphics graphics(&canvas);
  graphics.SetInterpolationMode(Gdiplus::InterpolationModeBilinear);
  graphics.DrawImage(&picture, Gdiplus::Rect(0, 0, static_cast<int>(canvas.GetWidth()),
                                             static_cast<int>(canvas.GetHeight())));
}

class PictureWidget final : public Widget {
 public:
  explicit PictureWidget(const Site& site)
      : Widget(site, WC_STATICW, SS_OWNERDRAW),
        size_(view_.GetLook().Scaled(site.rect.width)),
        scaled_(size_, size_, PixelFormat32bppARGB) {
    Decode();
  }

  void Refresh() override {
    if (shown_ == GetForm().Text(Name())) return;
    shown_ = GetForm().Text(Name());
    Decode();
    InvalidateRect(Handle(), nullptr, FALSE);
  }

  void OnDraw(const DRAWITEMSTRUCT& item) override {
    FillRect(item.hDC, &item.rcItem, view_.GetLook().Brush(kStripColour));
    Gdiplus::Graphics graphics(item.hDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    const Gdiplus::TextureBrush brush(&scaled_);
    graphics.FillEllipse(&brush, 0, 0, size_ - 1, size_ - 1);
  }

 private:
  void Decode() {
    Gdiplus::Color background;
    background.SetFromCOLORREF(kHoverColour);
    Gdiplus::Graphics(&scaled_).Clear(background);
    if (!shown_.empty()) DrawScaled(scaled_, shown_);
  }

  GdiPlus gdiPlus_;
  int size_;
  Gdiplus::Bitmap scaled_;
  std::string shown_;
};

}  // namespace

std::unique_ptr<Widget> MakePicture(const Site& site) {
  return std::make_unique<PictureWidget>(site);
}

}  // namespace suiming::window
