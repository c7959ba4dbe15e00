/*
 * Gives every skinned control its shared behaviour. SetSkinData registers the control as an
 * observer of the skin data, for its destruction only, and takes a loaded skin up. LookUpRecord
 * refreshes the record before size requests and paints, ConstrainBounds applies the record's size
 * rules, and UpdateRegion builds the window region from the record's rectangles. WM_PAINT draws
 * one off-screen picture and copies it to the window with a single BitBlt. Between SkinDropped and
 * SkinTakenUp the changing_ flag makes LookUpRecord find no record, so nothing paints from records
 * being replaced.
 */
#include "skin/controls/TskSkinControl.h"

#include <algorithm>

namespace tavlox::skin {

// Maps the published bevel style to the portable border; bvNone and any value outside the enum
// give None.
ControlBorder BorderOf(TskSkinBorderStyle style) {
  switch (style) {
    case TskSkinBorderStyle::bvFrame: return ControlBorder::Frame;
    case TskSkinBorderStyle::bvRaised: return ControlBorder::Raised;
    case TskSkinBorderStyle::bvLowered: return ControlBorder::Lowered;
    case TskSkinBorderStyle::bvNone: break;
  }
  return ControlBorder::None;
}

namespace {
// A system colour converted to the portable layer's pixel.
uint32_t SysPixel(int index) { return PixelFromColorRef(GetSysColor(index)); }
}  // namespace

ControlColors TskSkinControl::SystemColors() {
  return {SysPixel(COLOR_BTNFACE), SysPixel(COLOR_BTNHIGHLIGHT), SysPixel(COLOR_BTNSHADOW), SysPixel(COLOR_BTNTEXT)};
}

TskSkinControl::TskSkinControl(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : ui::TWinControl(owner, parent), SkinDataName(std::move(skinDataName)) {}

TskSkinControl::~TskSkinControl() {
  if (skinData_) skinData_->RemoveObserver(this);
}

void TskSkinControl::SetSkinData(TskSkinData* data) {
  // Setting the same data again does nothing, so the control is never registered as an observer
  // twice.
  if (data == skinData_) return;
  if (skinData_) skinData_->RemoveObserver(this);
  skinData_ = data;
  // Watched only for its destruction: the form's frame passes the skin changes on.
  if (skinData_) skinData_->AddObserver(this);
  // A null or empty data clears the record and repaints in the default look.
  if (skinData_ && !skinData_->Empty())
    SkinTakenUp();
  else {
    skin_ = {};
    Invalidate();
  }
}

void TskSkinControl::SkinDataDestroyed(TskSkinData& sender) {
  // Only the data this control watches counts; its record and region are cleared and the default
  // look is painted.
  if (&sender != skinData_) return;
  skinData_ = nullptr;
  skin_ = {};
  UpdateRegion();
  Invalidate();
}

void TskSkinControl::SkinDropped() {
  // Until SkinTakenUp, LookUpRecord finds nothing, so any paint in between uses the default look.
  changing_ = true;
  skin_ = {};
}

void TskSkinControl::SkinTakenUp() {
  changing_ = false;
  LookUpRecord();
  // The size rules, then the children in the new client rectangle.
  SetBounds(Left(), Top(), Width(), Height());
  Realign();
  UpdateRegion();
  Invalidate();
}

void TskSkinControl::LookUpRecord() {
  // Between 1225 and 1226 the records are being replaced (an empty skin data finds none).
  if (changing_ || !skinData_) {
    skin_ = {};
    return;
  }
  skin_ = ControlSkin::LookUp(skinData_, SkinDataName, RecordClass());
}

void TskSkinControl::ConstrainBounds(int& left, int& top, int& width, int& height) {
  LookUpRecord();
  // Without a usable record the requested size stands; only width and height change here, never
  // left and top.
  if (!skin_.Usable()) return;
  const SkinPoint size = skin_.SizeFor(width, height);
  width = size.x;
  height = size.y;
}

ui::LayoutRect TskSkinControl::ClientRectForChildren() const {
  const SkinRect r = skin_.Usable() ? skin_.ClientRectFor(Width(), Height()) : DefaultClientRect(Width(), Height());
  // A negative width or height, for example from margins larger than the control, becomes 0.
  return {r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height())};
}

void TskSkinControl::UpdateRegion() {
  if (!handle_) return;
  const std::vector<SkinRect> rects = skin_.RegionRects(Width(), Height());
  // With no rectangles, the region is removed only if one was set; otherwise nothing happens.
  if (rects.empty()) {
    if (regionApplied_) SetWindowRgn(handle_, nullptr, TRUE);
    regionApplied_ = false;
    return;
  }
  // Starts from an empty region and ORs each rectangle into it.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (const SkinRect& r : rects) {
    HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    CombineRgn(region, region, part, RGN_OR);
    // Each part is deleted after it is combined; only the combined region passes to the window.
    DeleteObject(part);
  }
  SetWindowRgn(handle_, region, TRUE);  // the window owns the region from here on
  regionApplied_ = true;
}

void TskSkinControl::PaintControl(HDC dc, int width, int height, const RECT& update) {
  DibPool pool;
  SkinPicture picture = pool.NewPicture(width, height);
  // Nothing is drawn when the pool gives an empty picture.
  if (picture.Empty()) return;
  if (skin_.Usable())
    DrawSkinned(picture);
  else if (DrawDefault)
    DrawDefaultLook(picture);
  PictureDC canvas(pool, picture);
  // Without a DC nothing reaches the screen; the update rectangle is unused and the whole control
  // is copied.
  if (!canvas.Get()) return;
  GdiFlush();  // the portable layer wrote the pixels behind GDI's back
  DrawTexts(canvas.Get(), width, height);
  BitBlt(dc, 0, 0, width, height, canvas.Get(), 0, 0, SRCCOPY);
}

void TskSkinControl::DrawSkinned(SkinPicture& picture) {
  DrawControlImage(picture, skin_, picture.Width(), picture.Height());
}

void TskSkinControl::DrawDefaultLook(SkinPicture& picture) {
  FillSolid(picture, BoundsOf(picture), SystemColors().face);
}

LRESULT TskSkinControl::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  switch (msg) {
    case WM_CREATE: {
      const LRESULT result = ui::TWinControl::WndProc(msg, wparam, lparam);
      UpdateRegion();  // a skin taken up before the window existed
      return result;
    }
    // Returning 1 leaves the background to WM_PAINT, whose full copy covers the window.
    case WM_ERASEBKGND: return 1;
    case WM_WINDOWPOSCHANGING:
      // The skinned picture depends on the size and is cheap to draw again: never keep old bits
      // of a moved or resized control, which would show stale edges where it shrank.
      reinterpret_cast<WINDOWPOS*>(lparam)->flags |= SWP_NOCOPYBITS;
      break;
    // Any size change repaints the whole control.
    case WM_SIZE: Invalidate(); break;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      RECT client;
      GetClientRect(handle_, &client);
      // A zero-size client paints nothing, but BeginPaint and EndPaint still validate the window.
      if (client.right > 0 && client.bottom > 0) {
        LookUpRecord();
        PaintControl(dc, client.right, client.bottom, ps.rcPaint);
      }
      EndPaint(handle_, &ps);
      return 0;
    }
    case WM_MOUSEMOVE:
      // The leave notification is requested once for each entry; WM_MOUSELEAVE clears the flag, so
      // the next move requests it again.
      if (!mouseInside_) {
        mouseInside_ = true;
        TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, handle_, 0};
        TrackMouseEvent(&tme);
        MouseEntered();
        if (OnMouseEnter) OnMouseEnter(this);
      }
      break;
    case WM_MOUSELEAVE:
      if (mouseInside_) {
        mouseInside_ = false;
        MouseLeft();
        if (OnMouseLeave) OnMouseLeave(this);
      }
      break;
  }
  return ui::TWinControl::WndProc(msg, wparam, lparam);
}

void DrawSkinText(HDC dc, const std::string& text, const TFont& font, COLORREF color, RECT rect, UINT format) {
  // Empty text draws nothing and selects no font.
  if (text.empty()) return;
  ui::SelectScope selected(dc, font.Handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, color);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

SkinPoint MeasureSkinText(HDC dc, const std::string& text, const TFont& font, UINT format, int width) {
  if (text.empty()) return {0, 0};
  ui::SelectScope selected(dc, font.Handle());
  RECT r{0, 0, width, 0};
  // With DT_CALCRECT, DrawText draws nothing and sets the rectangle's right and bottom to the
  // text's extent; the starting width limits word wrapping.
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
  return {r.right - r.left, r.bottom - r.top};
}

}  // namespace tavlox::skin
