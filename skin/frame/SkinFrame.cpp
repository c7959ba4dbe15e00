/*
 * Draws and drives a form's non-client area from a skin, leaving the window only its sizing
 * behaviour. The frame model (model_) supplies insets, objects, hit codes and the window region.
 * FrameMessage intercepts window messages to size, paint, hit-test and press caption objects.
 * Painting renders pieces into pool DIBs, adds the icon and caption text with GDI and blits the
 * result, or draws a default 3-D frame without a usable skin. hovered_ and pressed_ index
 * model_.Objects(); two timers drive the morphing and check the cursor. Skin changes drop
 * everything taken from the skin, apply the skin again, then notify the form's skinned components.
 */
#include "skin/frame/SkinFrame.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "skin/SkinRaster.h"
#include "skin/frame/DibPool.h"
#include "skin/frame/SkinChangeTarget.h"
#include "skin/frame/SkinMenuPresenter.h"
#include "skin/frame/WindowRegion.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/FontHandle.h"
#include "ui/GdiOwners.h"
#include "ui/Win32Util.h"

namespace tavlox::skin {

namespace {

// Timer ids passed to SetTimer on the form's window; the WM_TIMER case tells the two apart by
// these ids.
constexpr UINT_PTR kMorphTimer = 0x7A01;    // 25 ms: one morph step of the hovered objects
constexpr UINT_PTR kHoverTimer = 0x7A02;    // 50 ms: has the cursor left the frame?
constexpr UINT kMorphInterval = 25, kHoverInterval = 50;
// Morph moves by this amount on each tick, so a full fade from 0 to 1 takes five ticks, 125 ms at
// kMorphInterval.
constexpr double kMorphStep = 0.2;

SkinRect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A system colour turned into a skin pixel.
uint32_t SysPixel(int index) { return PixelFromColorRef(GetSysColor(index)); }

// The colours are read afresh at each call, so a change of system colours shows at the next
// default paint.
DefaultFrameColors SystemFrameColors() {
  return {SysPixel(COLOR_BTNFACE), SysPixel(COLOR_BTNHIGHLIGHT), SysPixel(COLOR_BTNSHADOW),
          SysPixel(COLOR_3DLIGHT), SysPixel(COLOR_3DDKSHADOW),  SysPixel(COLOR_BTNTEXT)};
}

struct Monitor {
  SkinRect work, whole;
  bool primary = false;
};

// Gives the work area and the whole area of the monitor nearest the window. If GetMonitorInfoA
// fails, it uses the work area from SystemParametersInfoA and the primary screen's size, and
// counts the monitor as primary.
Monitor MonitorOf(HWND hwnd) {
  MONITORINFO mi{};
  mi.cbSize = sizeof mi;
  Monitor m;
  if (GetMonitorInfoA(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &mi)) {
    m.work = FromRect(mi.rcWork);
    m.whole = FromRect(mi.rcMonitor);
    m.primary = (mi.dwFlags & MONITORINFOF_PRIMARY) != 0;
  } else {
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    m.work = FromRect(work);
    m.whole = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    m.primary = true;
  }
  return m;
}

}  // namespace

TskSkinFrame::TskSkinFrame(ui::TComponent* owner)
    : ui::TComponent(owner), form_(dynamic_cast<ui::TForm*>(owner)) {
  // A frame can only belong to a form; any other owner throws.
  if (!form_) throw ui::Exception("The skin frame's owner must be a form");
  skinMenu_ = new TskSkinMenu(this, form_);
  // Both callbacks are evaluated each time the presenter needs them, so the menu skin data
  // (falling back to the form's) and the DefMenuItem settings are read at that moment, not here.
  presenter_ = std::make_unique<SkinMenuPresenter>(
      *skinMenu_, [this]() -> const TskSkinData* { return menusSkinData_ ? menusSkinData_ : skinData_; },
      [this] {
        MenuSettings s;
        s.defaultItemHeight = DefMenuItemHeight;
        s.defaultFont = {DefMenuItemFont.Name(), DefMenuItemFont.Height(),
                         static_cast<uint8_t>(DefMenuItemFont.Style()), static_cast<SkinColor>(DefMenuItemFont.Color())};
        s.useSkinFont = UseSkinFontInMenu;
        s.maxItemsInWindow = MaxMenuItemsInWindow;
        return s;
      });
  // The system never draws or handles caption buttons of its own.
  form_->BorderIcons = 0;
  // The model needs the configuration before any window size is worked out from its insets.
  model_.SetConfig(CurrentConfig());
  form_->SetFrameHook(this);
  // When the window already exists, its style is applied now, and SWP_FRAMECHANGED makes the
  // system ask for the frame size again through WM_NCCALCSIZE; a window created later gets its
  // style at WM_NCCREATE.
  if (HWND hwnd = form_->WindowHandle()) {
    ApplyStyle(hwnd);
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
}

TskSkinFrame::~TskSkinFrame() {
  if (presenter_) presenter_->Close();
  StopTimers();
  // The hook is removed only while the form still points at this frame.
  if (form_ && form_->FrameHook() == this) form_->SetFrameHook(nullptr);
  if (skinData_) skinData_->RemoveObserver(this);
  // The menus data is unregistered only when it is a separate object, so a shared object is never
  // removed twice.
  if (menusSkinData_ && menusSkinData_ != skinData_) menusSkinData_->RemoveObserver(this);
}

HWND TskSkinFrame::Window() const { return form_ ? form_->WindowHandle() : nullptr; }

bool TskSkinFrame::IsMainForm() const { return ui::Application && ui::Application->MainForm() == form_; }

FrameConfig TskSkinFrame::CurrentConfig() const {
  FrameConfig c;
  c.borderIcons = BorderIcons;
  c.showIcon = ShowIcon;
  c.sizeable = Sizeable;
  c.hideCaptionButtons = HideCaptionButtons;
  c.alwaysMinimizeToTray = AlwaysMinimizeToTray;
  c.minWidth = MinWidth;
  c.minHeight = MinHeight;
  c.maxWidth = MaxWidth;
  c.maxHeight = MaxHeight;
  c.clientWidth = ClientWidth;
  c.clientHeight = ClientHeight;
  // The small icon size falls back to the caption button size when either metric is zero or
  // negative.
  int cx = GetSystemMetrics(SM_CXSMICON), cy = GetSystemMetrics(SM_CYSMICON);
  if (cx <= 0 || cy <= 0) {
    cx = GetSystemMetrics(SM_CXSIZE);
    cy = GetSystemMetrics(SM_CYSIZE);
  }
  c.smallIcon = {cx, cy};
  return c;
}

void TskSkinFrame::SetSkinData(TskSkinData* data) {
  // The old data stays observed if it is also the menus data, which still needs its notifications.
  if (skinData_ && skinData_ != data && skinData_ != menusSkinData_) skinData_->RemoveObserver(this);
  skinData_ = data;
  if (data) {
    data->AddObserver(this);
    // With a null data pointer, skinnable_ keeps its earlier value.
    skinnable_ = data->SkinnableForm();
  }
  ApplySkin();
}

void TskSkinFrame::SetMenusSkinData(TskSkinData* data) {
  // Mirrors SetSkinData: the old menus data is kept as an observer target when it is also the
  // frame's own skin data.
  if (menusSkinData_ && menusSkinData_ != data && menusSkinData_ != skinData_) menusSkinData_->RemoveObserver(this);
  menusSkinData_ = data;
  if (data) data->AddObserver(this);
}

void TskSkinFrame::SetMenuPresenter(std::unique_ptr<SystemMenuPresenter> presenter) {
  // A null presenter is ignored, so presenter_ always holds a presenter; the old one is closed
  // before it is replaced.
  if (!presenter) return;
  presenter_->Close();
  presenter_ = std::move(presenter);
}

void TskSkinFrame::SkinDataDestroyed(TskSkinData& sender) {
  // The skin data goes first (a form's members before its components): nothing may point at it.
  if (presenter_ && (&sender == menusSkinData_ || &sender == skinData_)) presenter_->Close();
  // If the sender was only the menus data, the frame's own skin stays as it is.
  if (&sender == menusSkinData_) menusSkinData_ = nullptr;
  if (&sender != skinData_) return;
  skinData_ = nullptr;
  // With the frame's skin gone, the timers, the hover and press state and the model's data are
  // dropped, and the recorded region is cleared.
  StopTimers();
  hovered_ = pressed_ = -1;
  model_.SetSkinData(nullptr);
  appliedRegion_.clear();
}

void TskSkinFrame::Refresh() { ApplySkin(); }

void TskSkinFrame::ApplyStyle(HWND hwnd) {
  // The frame draws caption, border and buttons itself: the window keeps only the sizing
  // border's behaviour.
  LONG_PTR style = GetWindowLongPtrA(hwnd, GWL_STYLE);
  // Removes the system caption, system menu, minimise and maximise boxes and modal frame; only
  // WS_THICKFRAME is kept, and only when Sizeable.
  style &= ~static_cast<LONG_PTR>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME);
  if (Sizeable) style |= WS_THICKFRAME;
  else style &= ~static_cast<LONG_PTR>(WS_THICKFRAME);
  SetWindowLongPtrA(hwnd, GWL_STYLE, style);
  LONG_PTR ex = GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
  // The edge styles are removed so that the system adds no border of its own around the skinned
  // frame.
  ex &= ~static_cast<LONG_PTR>(WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE);
  SetWindowLongPtrA(hwnd, GWL_EXSTYLE, ex);
}

void TskSkinFrame::ApplySkin() {
  // Skin data counts as ready only when it exists and is not empty.
  const bool ready = skinData_ && !skinData_->Empty();
  form_->BorderIcons = 0;
  model_.SetConfig(CurrentConfig());
  // A null model skin selects the default frame; that happens whenever the data is not ready or
  // the form is not skinnable.
  model_.SetSkinData(ready && skinnable_ ? skinData_ : nullptr);
  // Object indexes may change with the new skin, so the hover and press indexes are reset.
  hovered_ = pressed_ = -1;
  HWND hwnd = Window();
  if (!hwnd) return;
  // The client keeps its size: the window grows or shrinks by the change of the frame.
  RECT client{};
  // The client size is read before ApplyStyle and SWP_FRAMECHANGED, because those change the
  // insets and with them the client size.
  GetClientRect(hwnd, &client);
  ApplyStyle(hwnd);
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  RECT w{};
  GetWindowRect(hwnd, &w);
  const FrameInsets in = model_.Insets();
  int width = w.right - w.left, height = w.bottom - w.top;
  // Only a normal window, not rolled up and not maximised or minimised by the system, is resized
  // around its client; for example, ClientWidth 0, a client 300 wide and insets of 4 and 4 give a
  // width of 308.
  if (model_.State() == FrameWindowState::Normal && !model_.RolledUp() && !IsZoomed(hwnd) && !IsIconic(hwnd)) {
    width = (ClientWidth > 0 ? ClientWidth : client.right) + in.left + in.right;
    height = (ClientHeight > 0 ? ClientHeight : client.bottom) + in.top + in.bottom;
  }
  // A window smaller than the minimum size is enlarged to it.
  const SkinPoint min = model_.MinTrackSize();
  width = std::max(width, static_cast<int>(min.x));
  height = std::max(height, static_cast<int>(min.y));
  // SetWindowPos is called only when the size actually changes.
  if (width != w.right - w.left || height != w.bottom - w.top)
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The model takes the final window size before the region is built and the frame is repainted.
  UpdateSize();
  RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

void TskSkinFrame::UpdateSize() {
  HWND hwnd = Window();
  if (!hwnd) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  // The model works with the whole window size, frame included.
  model_.SetSize(w.right - w.left, w.bottom - w.top);
  UpdateRegion();
}

void TskSkinFrame::UpdateRegion() {
  HWND hwnd = Window();
  if (!hwnd) return;
  const std::vector<SkinRect>& rects = model_.RegionRects();
  // The region is set again only when the model's rectangles differ from the ones last applied.
  if (regionApplied_ && rects == appliedRegion_) return;
  ui::GdiObject<HRGN> region = RegionOfRects(rects);
  // When a non-empty list gives no region, the window keeps its current region; an empty list is
  // passed on with no region object.
  if (!rects.empty() && !region) return;  // keep the region the window has
  if (!SetWindowRegion(hwnd, std::move(region), true)) return;
  // The rectangles are recorded only after SetWindowRegion succeeds, so a failed call is tried
  // again at the next update.
  appliedRegion_ = rects;
  regionApplied_ = true;
}

// ---------------------------------------------------------------------------------------------
// Painting

void TskSkinFrame::PaintFrame(const SkinRect* only) {
  HWND hwnd = Window();
  if (!hwnd || !SupportNCArea) return;
  // The DC covers the whole window, frame included.
  ui::ScopedGetDC dc(hwnd, ui::ScopedGetDC::Area::Window);
  if (!dc.Get()) return;
  const FrameInsets in = model_.Insets();
  // The client area is excluded, so frame painting never draws over the client.
  ExcludeClipRect(dc.Get(), in.left, in.top, model_.Width() - in.right, model_.Height() - in.bottom);
  if (model_.Skinned()) PaintSkinned(dc.Get(), only);
  else if (!changing_) PaintDefault(dc.Get());
}

void TskSkinFrame::PaintSkinned(HDC dc, const SkinRect* only) {
  // A window smaller than the minimum size is not drawn with the skin until it is enlarged.
  const SkinPoint min = model_.MinTrackSize();
  if (model_.Width() < min.x || model_.Height() < min.y) return;
  // The pool must outlive every PictureDC and blit that uses the pieces.
  DibPool pool;
  const FramePieces pieces = RenderFramePieces(model_, pool.Allocator());
  {
    // This DC selects the top piece's DIB only inside this block; the block ends before
    // BlitPicture, which selects the same DIB into a DC of its own.
    PictureDC top(pool, pieces.top);
    if (top.Get()) {
      // The first flush finishes any pending GDI work before GDI draws over the rendered pixels;
      // the second makes sure the icon and text are in memory before the copy.
      GdiFlush();
      for (const FrameObject& o : model_.Objects()) {
        if (!o.visible) continue;
        if (o.showsIcon) DrawIcon(top.Get(), o);
        // Icons and caption text go only onto the top piece, each at its object's own rectangle.
        if (o.kind == FrameObjectKind::Caption) DrawCaptionText(top.Get(), o);
      }
      GdiFlush();
    }
  }
  const PiecePlaces places =
      PlaceFramePieces(FramePieceLayout(skinData_->FormInfo, skinData_->Picture()), model_.Width(), model_.Height());
  const std::pair<const SkinPicture*, SkinPoint> all[] = {
      {&pieces.top, places.top}, {&pieces.left, places.left}, {&pieces.right, places.right},
      {&pieces.bottom, places.bottom}};
  for (const auto& [piece, at] : all) {
    if (piece->Empty()) continue;
    SkinRect part{at.x, at.y, at.x + piece->Width(), at.y + piece->Height()};
    if (only) part = IntersectRects(part, *only);
    if (part.IsEmpty()) continue;
    // Only the part of the piece inside `only` is copied, with the source moved into the piece's
    // own coordinates; a left piece at (0, 22), 4 x 100, with only {0, 50, 30, 60} copies source
    // {0, 28, 4, 38} to (0, 50).
    BlitPicture(dc, part.left, part.top, pool, *piece, OffsetRect(part, -at.x, -at.y));
  }
}

void TskSkinFrame::DrawIcon(HDC dc, const FrameObject& button) {
  HWND hwnd = Window();
  const int w = button.rect.Width(), h = button.rect.Height();
  // The icon falls back in turn from the class's small icon to its large icon, then to the
  // module's "MAINICON" resource, then to the stock application icon; it is stretched to the
  // button's rectangle.
  HICON icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrA(hwnd, GCLP_HICON));
  if (!icon) icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
  if (!icon) icon = LoadIcon(nullptr, IDI_APPLICATION);
  if (icon) DrawIconEx(dc, button.rect.left, button.rect.top, icon, w, h, 0, nullptr, DI_NORMAL);
}

void TskSkinFrame::DrawCaptionText(HDC dc, const FrameObject& caption) {
  // Only objects whose record is a caption record get text.
  const auto* record = dynamic_cast<const TskDataSkinCaption*>(caption.record);
  if (!record) return;
  const std::string& text = form_->Caption();
  if (text.empty()) return;
  const ui::GdiObject<HFONT> font = ui::CreateStyledFont(record->fontname, record->fontheight, record->fontstyle);
  // The record's font is selected before measuring, so the extents and any shortening of the text
  // use the font that draws it.
  ui::SelectScope select(dc, font.Get());
  const SkinRect rect = CaptionTextRect(*record, caption.rect);
  auto measure = [dc](std::string_view s) {
    SIZE size{};
    GetTextExtentPoint32A(dc, s.data(), static_cast<int>(s.size()), &size);
    return SkinPoint{size.cx, size.cy};
  };
  // The text may come back shortened in place.text; the lead-byte test keeps a cut from splitting
  // a double-byte character.
  const CaptionTextPlace place = PlaceCaptionText(text, rect, record->alignment, measure, ui::IsAnsiLeadByte);
  const bool active = model_.Active();
  SetBkMode(dc, TRANSPARENT);
  const int saved = SaveDC(dc);
  // The clip keeps the offset light and shadow copies inside the caption object.
  IntersectClipRect(dc, caption.rect.left, caption.rect.top, caption.rect.right, caption.rect.bottom);
  auto out = [&](int dx, int dy, SkinColor color) {
    SetTextColor(dc, ui::ColorToRGB(static_cast<ui::TColor>(color)));
    TextOutA(dc, place.x + dx, place.y + dy, place.text.data(), static_cast<int>(place.text.size()));
  };
  // Light is drawn one pixel up and left and shadow one pixel down and right, each only when the
  // record enables it; the main text goes last, on top, and each colour follows the active state.
  if (record->light) out(-1, -1, active ? record->activelightcolor : record->lightcolor);
  if (record->shadow) out(1, 1, active ? record->activeshadowcolor : record->shadowcolor);
  out(0, 0, active ? record->activefontcolor : record->fontcolor);
  RestoreDC(dc, saved);
}

void TskSkinFrame::PaintDefault(HDC dc) {
  const int w = model_.Width(), h = model_.Height();
  if (w <= 0 || h <= 0) return;
  DibPool pool;
  // The default frame is drawn into a picture the size of the whole window; PaintFrame's clip
  // keeps the client out of the final copy.
  SkinPicture window = pool.NewPicture(w, h);
  PictureDC canvas(pool, window);
  if (!canvas.Get()) return;
  const ui::TFont& font = model_.Active() ? DefCaptionFont : DefInActiveCaptionFont;
  // The caption is measured in the active or inactive default font, whichever matches the window's
  // state, and drawn in that font's colour.
  ui::SelectScope select(canvas.Get(), font.Handle());
  const std::string& text = form_->Caption();
  SIZE size{};
  GetTextExtentPoint32A(canvas.Get(), text.c_str(), static_cast<int>(text.size()), &size);
  SkinPoint origin;
  // With no caption text there is no patch; otherwise DefaultCaptionTextPatch returns the area
  // kept for the text and sets origin to where the text starts.
  const SkinRect patch = text.empty() ? SkinRect{} : DefaultCaptionTextPatch(model_, {size.cx, size.cy}, &origin);
  DrawDefaultFrame(window, model_, SystemFrameColors(), patch);
  // The flush finishes pending GDI work before GDI draws the text over the pixels the portable
  // layer wrote.
  GdiFlush();
  if (!text.empty()) {
    const int saved = SaveDC(canvas.Get());
    IntersectClipRect(canvas.Get(), patch.left, patch.top, patch.right, patch.bottom);
    SetBkMode(canvas.Get(), TRANSPARENT);
    SetTextColor(canvas.Get(), ui::ColorToRGB(font.Color()));
    TextOutA(canvas.Get(), origin.x, origin.y, text.c_str(), static_cast<int>(text.size()));
    RestoreDC(canvas.Get(), saved);
  }
  BitBlt(dc, 0, 0, w, h, canvas.Get(), 0, 0, SRCCOPY);
}

void TskSkinFrame::PaintClient(HDC dc) {
  HWND hwnd = Window();
  RECT client, box;
  GetClientRect(hwnd, &client);
  // Nothing is painted when the clip box is empty or the client has no size.
  if (GetClipBox(dc, &box) == NULLREGION || client.right <= 0 || client.bottom <= 0) return;
  box.left = std::max(box.left, client.left);
  box.top = std::max(box.top, client.top);
  box.right = std::min(box.right, client.right);
  box.bottom = std::min(box.bottom, client.bottom);
  if (box.right <= box.left || box.bottom <= box.top) return;
  DibPool pool;
  SkinPicture picture = pool.NewPicture(box.right - box.left, box.bottom - box.top);
  // The picture covers only the clipped box, and area moves the client's origin to match; box {10,
  // 20, 110, 70} in a 300 x 200 client gives a 100 x 50 picture with area {-10, -20, 290, 180}.
  const SkinRect area{-box.left, -box.top, client.right - box.left, client.bottom - box.top};
  FillClientBackground(picture, area, model_, SysPixel(COLOR_BTNFACE));
  BlitPicture(dc, box.left, box.top, pool, picture, BoundsOf(picture));
}

void TskSkinFrame::RepaintObject(int index) {
  // An out-of-range index repaints nothing; otherwise only that object's rectangle of the frame is
  // redrawn.
  if (index < 0 || static_cast<size_t>(index) >= model_.Objects().size()) return;
  const SkinRect r = model_.Objects()[index].rect;
  PaintFrame(&r);
}

// ---------------------------------------------------------------------------------------------
// Hover, press and morph

SkinPoint TskSkinFrame::WindowPoint(LPARAM screenPoint) const {
  RECT w{};
  GetWindowRect(Window(), &w);
  return {GET_X_LPARAM(screenPoint) - w.left, GET_Y_LPARAM(screenPoint) - w.top};
}

// Mouse messages under capture carry client coordinates; they are turned into window coordinates
// through the screen.
SkinPoint TskSkinFrame::ClientToWindowPoint(LPARAM clientPoint) const {
  POINT p{GET_X_LPARAM(clientPoint), GET_Y_LPARAM(clientPoint)};
  ClientToScreen(Window(), &p);
  RECT w{};
  GetWindowRect(Window(), &w);
  return {p.x - w.left, p.y - w.top};
}

void TskSkinFrame::StartTimer(UINT_PTR id, UINT ms) {
  HWND hwnd = Window();
  if (!hwnd) return;
  // Each timer has one flag, and any id other than the morph timer uses the hover flag.
  bool& running = id == kMorphTimer ? morphTimer_ : hoverTimer_;
  if (running) return;
  // The flag is set only when SetTimer succeeds, so a failed start can be tried again.
  running = SetTimer(hwnd, id, ms, nullptr) != 0;
}

void TskSkinFrame::StopTimers() {
  HWND hwnd = Window();
  if (hwnd) {
    if (morphTimer_) KillTimer(hwnd, kMorphTimer);
    if (hoverTimer_) KillTimer(hwnd, kHoverTimer);
  }
  // The flags are cleared even without a window, so the next StartTimer sets the timers again.
  morphTimer_ = hoverTimer_ = false;
}

void TskSkinFrame::SetHovered(int index) {
  // While an object is pressed no other object can become hovered.
  if (pressed_ >= 0 && index != pressed_) index = -1;
  // Setting the same hover again changes nothing and repaints nothing.
  if (index == hovered_) return;
  auto& objects = model_.Objects();
  // An object fades only when skin effects are on and its record allows morphing; then the morph
  // timer moves it step by step, and otherwise its morph jumps to 0 or 1 with one repaint.
  const bool fade = skinData_ && skinData_->EnableSkinEffects;
  auto change = [&](int i, bool active) {
    if (i < 0 || static_cast<size_t>(i) >= objects.size()) return;
    FrameObject& o = objects[i];
    o.active = active;
    if (fade && o.record && o.record->morphing) {
      StartTimer(kMorphTimer, kMorphInterval);
    } else {
      o.morph = active ? 1 : 0;
      RepaintObject(i);
    }
  };
  // The old object is switched off before the new one is switched on.
  const int old = hovered_;
  hovered_ = index;
  change(old, false);
  change(index, true);
  // The hover timer polls the cursor, so a hover ends even when the cursor leaves without any
  // further non-client message.
  if (hovered_ >= 0) StartTimer(kHoverTimer, kHoverInterval);
}

void TskSkinFrame::UpdateHoverFromCursor() {
  HWND hwnd = Window();
  if (!hwnd) return;
  POINT cursor;
  GetCursorPos(&cursor);
  RECT w;
  GetWindowRect(hwnd, &w);
  const SkinPoint p{cursor.x - w.left, cursor.y - w.top};
  const SkinRect& client = model_.Geometry().clientRect;
  // The cursor counts as over the frame only inside the window rectangle, with this window
  // directly under it, and outside the client rectangle.
  const bool inFrame = PtInRect(&w, cursor) && WindowFromPoint(cursor) == hwnd &&
                       !(p.x >= client.left && p.x < client.right && p.y >= client.top && p.y < client.bottom);
  // Objects are hovered only while the window is active and not being sized or moved.
  SetHovered(inFrame && model_.Active() && !sizingOrMoving_ ? model_.ObjectAt(p) : -1);
  // Polling stops once nothing is hovered or pressed.
  if (hovered_ < 0 && pressed_ < 0 && hoverTimer_) {
    KillTimer(hwnd, kHoverTimer);
    hoverTimer_ = false;
  }
}

void TskSkinFrame::MorphStep() {
  bool moving = false;
  auto& objects = model_.Objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    FrameObject& o = objects[i];
    const double target = o.active ? 1.0 : 0.0;
    if (o.morph == target) continue;
    // Each tick moves morph 0.2 toward its target, clamped to the range 0 to 1; an active object
    // at 0.6 becomes 0.8 on the next tick.
    o.morph = o.active ? std::min(1.0, o.morph + kMorphStep) : std::max(0.0, o.morph - kMorphStep);
    // Five steps of 0.2 end exactly at the target.
    if (std::abs(o.morph - target) < 1e-9) o.morph = target;
    RepaintObject(static_cast<int>(i));
    moving = moving || o.morph != target;
  }
  // The morph timer stops on the first tick where no object is still on its way.
  if (!moving && morphTimer_) {
    KillTimer(Window(), kMorphTimer);
    morphTimer_ = false;
  }
}

bool TskSkinFrame::PressObject(int index) {
  auto& objects = model_.Objects();
  if (index < 0 || static_cast<size_t>(index) >= objects.size()) return false;
  FrameObject& o = objects[index];
  // Indexes out of range, disabled or hidden objects and the caption are not pressed, so the
  // caller lets the click through.
  if (!o.enabled || !o.visible || o.kind == FrameObjectKind::Caption) return false;
  // The system menu button opens its menu at once instead of being pressed.
  if (o.kind == FrameObjectKind::StdButton && o.command == SkinCommand::SysMenu) {
    OpenSystemMenuBelow(index);
    return true;
  }
  // Capture brings the button-up and mouse moves to this window even when the cursor leaves the
  // frame.
  SetCapture(Window());
  pressed_ = index;
  o.pressed = true;
  o.active = true;
  o.morph = 1;
  hovered_ = index;
  RepaintObject(index);
  return true;
}

void TskSkinFrame::EndPress(bool runCommand) {
  if (pressed_ < 0) return;
  const int index = pressed_;
  auto& objects = model_.Objects();
  // pressed_ is cleared first: ReleaseCapture sends WM_CAPTURECHANGED, whose handler would
  // otherwise end the same press a second time.
  pressed_ = -1;
  if (static_cast<size_t>(index) >= objects.size()) return;
  FrameObject& o = objects[index];
  // Where the button went up decides, whatever moves were reported before.
  const SkinPoint at = WindowPoint(static_cast<LPARAM>(GetMessagePos()));
  const bool over = at.x >= o.rect.left && at.x < o.rect.right && at.y >= o.rect.top && at.y < o.rect.bottom;
  o.active = over;
  o.pressed = false;
  if (GetCapture() == Window()) ReleaseCapture();
  // A command runs only when it was asked for and the button went up over the object.
  const FrameCommand command = runCommand && over ? model_.ReleaseCommand(index) : FrameCommand::None;
  // Close runs after the button has been drawn released, every other command before.
  if (command != FrameCommand::Close) RunCommand(command);
  // The size is checked again, because the command may have changed the model's objects.
  if (static_cast<size_t>(index) < model_.Objects().size()) RepaintObject(index);
  if (command == FrameCommand::Close) RunCommand(command);
  // Hover is brought back in line with where the cursor now is.
  UpdateHoverFromCursor();
}

void TskSkinFrame::OpenSystemMenuBelow(int buttonIndex) {
  HWND hwnd = Window();
  RECT w;
  GetWindowRect(hwnd, &w);
  RECT anchor{};
  // A button anchors the menu at its rectangle in screen coordinates; -1 anchors it at the
  // window's top-left corner.
  if (buttonIndex >= 0) {
    const SkinRect r = model_.Objects()[buttonIndex].rect;
    anchor = {w.left + r.left, w.top + r.top, w.left + r.right, w.top + r.bottom};
  } else {
    anchor = {w.left, w.top, w.left, w.top};
  }
  OpenSystemMenu(anchor);
}

void TskSkinFrame::OpenSystemMenu(const RECT& anchor) {
  HWND hwnd = Window();
  if (!hwnd || !presenter_) return;
  // The hover is cleared before the menu takes over the mouse.
  SetHovered(-1);
  presenter_->Open(hwnd, model_.SystemMenuItems(), anchor, [this](FrameCommand c) { RunCommand(c); });
  // IsOpen is checked after Open returns, so OnSkinMenuOpen fires only for a presenter that is
  // still open then.
  if (presenter_->IsOpen() && OnSkinMenuOpen) OnSkinMenuOpen(this);
}

// ---------------------------------------------------------------------------------------------
// Window states

void TskSkinFrame::SetWindowBounds(const SkinRect& b) {
  SetWindowPos(Window(), nullptr, b.left, b.top, b.Width(), b.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void TskSkinFrame::RunCommand(FrameCommand command) {
  HWND hwnd = Window();
  if (!hwnd) return;
  switch (command) {
    // FrameCommand::None does nothing.
    case FrameCommand::None: break;
    case FrameCommand::Close: SendMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case FrameCommand::Maximize: Maximize(); break;
    case FrameCommand::Restore: Restore(); break;
    case FrameCommand::Minimize:
    case FrameCommand::MinimizeToTray: Minimize(); break;  // no notification-area icon here
    case FrameCommand::RollUp: RollUp(); break;
    case FrameCommand::RollDown: RollDown(); break;
    case FrameCommand::SystemMenu: OpenSystemMenuBelow(-1); break;
  }
}

void TskSkinFrame::Maximize() {
  HWND hwnd = Window();
  if (!hwnd || model_.State() == FrameWindowState::Maximized) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  // savedBounds_ is taken only when empty, so a window maximised while minimised still restores to
  // its normal bounds.
  if (savedBounds_.IsEmpty()) savedBounds_ = FromRect(w);
  const Monitor m = MonitorOf(hwnd);
  model_.SetState(FrameWindowState::Maximized);
  // The window covers the whole monitor or only its work area, depending on MaximizeOnFullScreen.
  SetWindowBounds(MaximizedBounds(MaximizeOnFullScreen ? m.whole : m.work, m.whole, m.primary));
  UpdateSize();
  PaintFrame();
}

void TskSkinFrame::Restore() {
  HWND hwnd = Window();
  if (!hwnd) return;
  // Restore handles three cases: a window maximised by the system is put back by the system; a
  // normal window is only rolled down; a state set by the frame returns to savedBounds_.
  if (IsZoomed(hwnd)) {
    // Maximised by the system (a start "maximised"): the system puts it back.
    ShowWindow(hwnd, SW_RESTORE);
    model_.SetState(FrameWindowState::Normal);
    UpdateSize();
    PaintFrame();
    return;
  }
  if (model_.State() == FrameWindowState::Normal) {
    if (model_.RolledUp()) RollDown();
    return;
  }
  model_.SetState(FrameWindowState::Normal);
  // savedBounds_ is emptied as it is used, so a later maximise or minimise takes fresh bounds.
  if (!savedBounds_.IsEmpty()) {
    const SkinRect b = savedBounds_;
    savedBounds_ = {};
    RECT w;
    GetWindowRect(hwnd, &w);
    if (b.Width() == w.right - w.left && b.Height() == w.bottom - w.top) {
      // The same size: changed by a pixel and back, so that everything is laid out again.
      SetWindowBounds({b.left, b.top, b.right + 1, b.bottom});
    }
    SetWindowBounds(b);
  }
  UpdateSize();
  PaintFrame();
}

void TskSkinFrame::Minimize() {
  HWND hwnd = Window();
  if (!hwnd) return;
  // The main form hands minimising to the application and keeps its own state.
  if (IsMainForm()) {
    // The main form minimises the whole application: its window carries the taskbar button.
    ui::Application->Minimize();
    return;
  }
  if (model_.State() == FrameWindowState::Minimized) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  if (savedBounds_.IsEmpty()) savedBounds_ = FromRect(w);
  model_.SetState(FrameWindowState::Minimized);
  const Monitor m = MonitorOf(hwnd);
  // A minimised form is not hidden: it is moved and shrunk to the bounds MinimizedBounds gives for
  // the work area and the minimum size.
  SetWindowBounds(MinimizedBounds(m.work, model_.MinTrackSize()));
  UpdateSize();
  PaintFrame();
}

void TskSkinFrame::RollUp() {
  HWND hwnd = Window();
  // While maximised or minimised the window can be neither rolled up nor down.
  if (!hwnd || model_.RolledUp() || model_.State() != FrameWindowState::Normal || IsZoomed(hwnd)) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  // The full height is kept for RollDown.
  rollUpHeight_ = w.bottom - w.top;
  model_.SetRolledUp(true);
  // A rolled-up window is as high as the model's minimum height, which now depends on the
  // rolled-up state.
  SetWindowPos(hwnd, nullptr, 0, 0, w.right - w.left, model_.MinTrackSize().y,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateSize();
  PaintFrame();
}

void TskSkinFrame::RollDown() {
  HWND hwnd = Window();
  if (!hwnd || !model_.RolledUp() || model_.State() != FrameWindowState::Normal || IsZoomed(hwnd)) return;
  model_.SetRolledUp(false);
  RECT w;
  GetWindowRect(hwnd, &w);
  const FrameInsets in = model_.Insets();
  // A set ClientHeight wins over the saved height, and either is raised to the minimum;
  // ClientHeight 200 with insets of 30 and 4 gives 234.
  const int height = ClientHeight > 0 ? ClientHeight + in.top + in.bottom : rollUpHeight_;
  SetWindowPos(hwnd, nullptr, 0, 0, w.right - w.left, std::max(height, static_cast<int>(model_.MinTrackSize().y)),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  UpdateSize();
  PaintFrame();
}

// ---------------------------------------------------------------------------------------------
// Skin changes

void TskSkinFrame::SkinBeforeChange(TskSkinData* data) {
  // changing_ holds back default frame painting until SkinChanged.
  changing_ = true;
  // An open menu is drawn from the records that the load replaces.
  if (presenter_ && (data == skinData_ || data == menusSkinData_)) presenter_->Close();
  StopTimers();
  // Capture is released only when a press is active and this window holds the capture.
  if (pressed_ >= 0 && GetCapture() == Window()) ReleaseCapture();
  hovered_ = pressed_ = -1;
  // Only the frame's own skin empties the model; a change of the menus data alone leaves the frame
  // as it is.
  if (data == skinData_) model_.SetSkinData(nullptr);
  // The handlers work on a copy of the components list, so a handler that changes the form's
  // components does not disturb the loop.
  for (ui::TComponent* c : std::vector<ui::TComponent*>(form_->Components()))
    if (auto* target = dynamic_cast<SkinChangeTarget*>(c); target && target->ChangeTargetSkinData() == data)
      target->SkinDropped();
}

void TskSkinFrame::SkinChanged(TskSkinData* data) {
  changing_ = false;
  // The frame reapplies only its own skin, but components that use the changed data are told in
  // any case.
  if (data == skinData_) ApplySkin();
  for (ui::TComponent* c : std::vector<ui::TComponent*>(form_->Components()))
    if (auto* target = dynamic_cast<SkinChangeTarget*>(c); target && target->ChangeTargetSkinData() == data)
      target->SkinTakenUp();
}

// ---------------------------------------------------------------------------------------------
// Messages

bool TskSkinFrame::FrameMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  HWND hwnd = Window();
  // Returning false lets the form handle the message, and returning true makes result the answer;
  // without a window, or when SupportNCArea is off, every message goes to the form.
  if (!hwnd || !SupportNCArea) return false;
  switch (msg) {
    case WM_NCCREATE:
      // The style is set before the system first works out the frame, and the message still goes
      // on to the form.
      ApplyStyle(hwnd);
      return false;

    case WM_NCCALCSIZE: {
      // With wparam set, the proposed client rectangle is rgrc[0] of NCCALCSIZE_PARAMS; otherwise
      // lparam points to a bare RECT.
      RECT* r = wparam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0] : reinterpret_cast<RECT*>(lparam);
      const FrameInsets in = model_.Insets();
      r->left += in.left;
      r->top += in.top;
      r->right -= in.right;
      r->bottom -= in.bottom;
      // The client is shrunk by the insets and never given a negative size; a 300 x 200 window
      // with insets 4, 30, 4 and 4 gets a 292 x 166 client.
      if (r->right < r->left) r->right = r->left;
      if (r->bottom < r->top) r->bottom = r->top;
      result = 0;
      return true;
    }

    case WM_NCPAINT:
      // The frame paints the whole non-client area itself; the system draws none of it.
      PaintFrame();
      result = 0;
      return true;

    case kMsgSkinMenuClosed:
      // The menu has closed: a press that opened it is over.
      if (pressed_ >= 0) EndPress(false);
      if (OnSkinMenuClose) OnSkinMenuClose(this);
      result = 0;
      return true;

    case WM_NCACTIVATE:
      model_.SetActive(wparam != 0);
      if (presenter_ && presenter_->IsOpen()) presenter_->Close();
      if (!model_.Active()) SetHovered(-1);
      PaintFrame();
      // The message is handled here, so the default processing draws no caption of its own.
      result = TRUE;
      return true;

    case WM_NCHITTEST: {
      const SkinPoint p = WindowPoint(lparam);
      // The table is indexed by the FrameHit value, so its order must follow the order of
      // FrameHit's enumerators.
      static const LRESULT kCodes[] = {HTCLIENT, HTCAPTION, HTOBJECT,     HTLEFT,       HTRIGHT,      HTTOP,
                                       HTTOPLEFT, HTTOPRIGHT, HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT};
      result = kCodes[static_cast<int>(model_.HitTest(p, hovered_, sizingOrMoving_))];
      return true;
    }

    case WM_NCMOUSEMOVE:
      // Returning false also passes the move on to the form.
      if (!sizingOrMoving_) UpdateHoverFromCursor();
      return false;

    case WM_CREATE: {
      // The window takes the form's designed client size inside the frame.
      result = form_->FormMessage(msg, wparam, lparam);
      const FrameInsets in = model_.Insets();
      // The size is applied only when the form's creation did not fail (-1) and both designed
      // client sizes are positive.
      if (result != -1 && form_->ClientWidth() > 0 && form_->ClientHeight() > 0)
        SetWindowPos(hwnd, nullptr, 0, 0, form_->ClientWidth() + in.left + in.right,
                     form_->ClientHeight() + in.top + in.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }

    case WM_NCLBUTTONDOWN: {
      const SkinPoint p = WindowPoint(lparam);
      const int index = model_.ObjectAt(p);
      // A pressed object takes the click; anything else falls through to the caption and border
      // handling.
      if (PressObject(index)) {
        result = 0;
        return true;
      }
      if (model_.HitTest(p, -1, false) == FrameHit::Caption) {
        // A second click on the caption within the double-click time and distance is a double
        // click, also where the move loop of the first click swallowed the system's own.
        const LONG now = GetMessageTime();
        // lastCaptionClick_ 0 means no earlier click; the unsigned difference copes with the
        // message time wrapping, and the distance is half the system's double-click box on each
        // axis.
        const bool twice = lastCaptionClick_ != 0 && static_cast<DWORD>(now - lastCaptionClick_) <= GetDoubleClickTime() &&
                           std::abs(p.x - lastCaptionPoint_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                           std::abs(p.y - lastCaptionPoint_.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
        if (twice) {
          lastCaptionClick_ = 0;
          RunCommand(model_.DoubleClickOnCaption());
          result = 0;
          return true;
        }
        // The first click is recorded and passed on, so the caption drag still moves the window.
        lastCaptionClick_ = now;
        lastCaptionPoint_ = p;
      }
      return false;  // the caption moves the window, the border sizes it
    }

    case WM_NCLBUTTONUP:
      if (pressed_ >= 0) {
        EndPress(true);
        result = 0;
        return true;
      }
      return false;

    case WM_NCLBUTTONDBLCLK: {
      const SkinPoint p = WindowPoint(lparam);
      const int index = model_.ObjectAt(p);
      const auto& objects = model_.Objects();
      if (index >= 0 && objects[index].kind == FrameObjectKind::StdButton &&
          objects[index].command == SkinCommand::SysMenu) {
        RunCommand(FrameCommand::Close);
      } else if (index >= 0 && objects[index].kind != FrameObjectKind::Caption) {
        // The second click is pressed again, so a quick second click on a button still works.
        PressObject(index);  // the second click of a double click presses again
      } else if (model_.HitTest(p, -1, false) == FrameHit::Caption) {
        lastCaptionClick_ = 0;
        RunCommand(model_.DoubleClickOnCaption());
      } else {
        return false;
      }
      result = 0;
      return true;
    }

    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:  // a second right click soon after one that closed the menu
      // A right click on the caption opens the system menu at the cursor; lparam holds screen
      // coordinates.
      if (model_.HitTest(WindowPoint(lparam), -1, false) == FrameHit::Caption) {
        const int x = GET_X_LPARAM(lparam), y = GET_Y_LPARAM(lparam);
        OpenSystemMenu({x, y, x, y});
        result = 0;
        return true;
      }
      return false;

    case WM_MOUSEMOVE:
      // During a press the object turns active or inactive as the cursor crosses its edge, at once
      // and without morphing.
      if (pressed_ >= 0) {
        FrameObject& o = model_.Objects()[pressed_];
        const SkinPoint p = ClientToWindowPoint(lparam);
        const bool over = p.x >= o.rect.left && p.x < o.rect.right && p.y >= o.rect.top && p.y < o.rect.bottom;
        if (over != o.active) {
          o.active = over;
          o.morph = over ? 1 : 0;
          hovered_ = over ? pressed_ : -1;
          RepaintObject(pressed_);
        }
        result = 0;
        return true;
      }
      return false;

    case WM_LBUTTONUP:
      if (pressed_ >= 0) {
        // Releasing the left button ends the press and runs the command.
        EndPress(true);
        result = 0;
        return true;
      }
      return false;

    case WM_RBUTTONUP:
      if (pressed_ >= 0) {
        // Releasing the right button ends the press without a command.
        EndPress(false);
        result = 0;
        return true;
      }
      return false;

    case WM_CAPTURECHANGED:
      // Losing the capture to another window cancels the press.
      if (pressed_ >= 0 && reinterpret_cast<HWND>(lparam) != hwnd) EndPress(false);
      return false;

    case WM_SIZE:
      result = form_->FormMessage(msg, wparam, lparam);
      // A system maximise sets the model's state; a system restore returns it to normal only when
      // savedBounds_ is empty, which leaves the frame's own maximise to Restore.
      if (wparam == SIZE_MAXIMIZED) model_.SetState(FrameWindowState::Maximized);
      else if (wparam == SIZE_RESTORED && model_.State() == FrameWindowState::Maximized && savedBounds_.IsEmpty())
        model_.SetState(FrameWindowState::Normal);
      UpdateSize();
      PaintFrame();
      return true;

    case WM_GETMINMAXINFO: {
      auto* info = reinterpret_cast<MINMAXINFO*>(lparam);
      const Monitor m = MonitorOf(hwnd);
      const SkinPoint min = model_.MinTrackSize();
      const SkinPoint max = model_.MaxTrackSize(m.work, m.whole, MaximizeOnFullScreen);
      const SkinRect& area = MaximizeOnFullScreen ? m.whole : m.work;
      info->ptMinTrackSize = {min.x, min.y};
      // The tracking maximum is never below the minimum, and the maximised position is taken
      // relative to the monitor's origin.
      info->ptMaxTrackSize = {std::max(max.x, min.x), std::max(max.y, min.y)};
      info->ptMaxSize = {area.Width(), area.Height()};
      info->ptMaxPosition = {area.left - m.whole.left, area.top - m.whole.top};
      result = 0;
      return true;
    }

    case WM_ERASEBKGND:
      if (!model_.Skinned()) return false;
      // Returning 1 tells the system the background is erased, so the form does not fill it with
      // its colour.
      PaintClient(reinterpret_cast<HDC>(wparam));
      result = 1;
      return true;

    case WM_PAINT: {
      // The form's own painting would cover the skin's client background with its colour.
      if (!model_.Skinned()) return false;
      ui::PaintScope paint(hwnd);
      PaintClient(paint.Get());
      result = 0;
      return true;
    }

    case WM_SETTEXT:
      // The form stores the new text first, then the frame redraws the caption with it.
      result = form_->FormMessage(msg, wparam, lparam);
      PaintFrame();
      return true;

    case WM_SHOWWINDOW:
      result = form_->FormMessage(msg, wparam, lparam);
      // Only showing, not hiding, updates the size and repaints.
      if (wparam) {
        UpdateSize();
        PaintFrame();
      }
      return true;

    case WM_ACTIVATE:
      result = form_->FormMessage(msg, wparam, lparam);
      // Activation changes the caption colours, and any hover ends.
      model_.SetActive(LOWORD(wparam) != WA_INACTIVE);
      SetHovered(-1);
      PaintFrame();
      return true;

    case WM_SYSCOMMAND:
      // The low four bits of wparam are masked off before the command is compared.
      switch (wparam & 0xFFF0) {
        case SC_KEYMENU: {
          // Alt alone or Alt with a letter: no menu bar here. Alt+Space: the system menu, below its
          // button, when the form has an enabled one.
          if (presenter_ && presenter_->IsOpen()) presenter_->Close();
          // An lparam of a space means Alt+Space.
          if (lparam == ' ') {
            const auto& objects = model_.Objects();
            for (size_t i = 0; i < objects.size(); ++i)
              if (objects[i].kind == FrameObjectKind::StdButton && objects[i].command == SkinCommand::SysMenu &&
                  objects[i].enabled) {
                OpenSystemMenuBelow(static_cast<int>(i));
                // The loop stops at the first enabled system menu button.
                break;
              }
          }
          result = 0;
          return true;
        }
        case SC_MAXIMIZE:
          Maximize();
          result = 0;
          return true;
        case SC_RESTORE:
          // SC_RESTORE is taken only while the frame itself holds a minimised, maximised or
          // rolled-up state; otherwise it goes on to the form.
          if (model_.State() != FrameWindowState::Normal || model_.RolledUp()) {
            Restore();
            result = 0;
            return true;
          }
          return false;
        case SC_MINIMIZE:
          if (!IsMainForm()) {
            Minimize();
            result = 0;
            return true;
          }
          return false;  // the form minimises the application
      }
      return false;

    case WM_ENTERSIZEMOVE:
      // While the window is being sized or moved, hover is off and hit tests are told so.
      sizingOrMoving_ = true;
      SetHovered(-1);
      return false;

    case WM_EXITSIZEMOVE:
      sizingOrMoving_ = false;
      // The frame is painted once more after the size or move ends.
      PaintFrame();
      return false;

    case WM_TIMER:
      if (wparam == kMorphTimer) {
        MorphStep();
        result = 0;
        return true;
      }
      if (wparam == kHoverTimer) {
        UpdateHoverFromCursor();
        result = 0;
        return true;
      }
      return false;

    case msgSkinBeforeChange:
      // Each skin message carries the skin data pointer in wparam.
      SkinBeforeChange(reinterpret_cast<TskSkinData*>(wparam));
      result = 0;
      return true;

    case msgSkinChanged:
      SkinChanged(reinterpret_cast<TskSkinData*>(wparam));
      result = 0;
      return true;

    case msgSkinAfterChange:
      // Nothing more happens after the change, so the message is only acknowledged.
      result = 0;
      return true;

    case msgSkinnableFormChanged:
      // Only the frame's own skin data changes skinnable_.
      if (reinterpret_cast<TskSkinData*>(wparam) == skinData_ && skinData_) {
        skinnable_ = skinData_->SkinnableForm();
        ApplySkin();
      }
      result = 0;
      return true;

    case WM_DESTROY:
      // The timers die with the window; the recorded region is forgotten, so a new window gets its
      // region applied again.
      StopTimers();
      regionApplied_ = false;
      appliedRegion_.clear();
      return false;
  }
  return false;
}

}  // namespace tavlox::skin
