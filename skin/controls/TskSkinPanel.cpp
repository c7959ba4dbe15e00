/*
 * Paints the skinned panel and places its caption. With a usable skin of the full layout that has
 * a picture, PaintControl fills only the part of the client the update touches and copies the four
 * border pieces straight onto the window DC; in every other case it leaves the whole paint to the
 * base control. DrawSkinned and DrawDefaultLook fill a picture of the size they are given, either
 * from the skin or from a 3-D look set by BorderStyle. DrawTexts runs last, so the caption lies
 * over the border pieces.
 */
#include "skin/controls/TskSkinPanel.h"

namespace tavlox::skin {

namespace {
// Field-for-field conversions between the skin's rectangle and the Win32 RECT.
RECT ToRect(const SkinRect& r) { return {r.left, r.top, r.right, r.bottom}; }
SkinRect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
}  // namespace

TskSkinPanel::TskSkinPanel(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName)
    : TskSkinCustomControl(owner, parent, std::move(skinDataName)) {
  // Every panel starts at 150 x 150 until its owner or parent sets other bounds.
  SetBounds(0, 0, 150, 150);
}

SkinRect TskSkinPanel::CaptionRect() const {
  const auto* record = skin_.RecordAs<TskDataSkinPanelControl>();
  // Without a panel record, or with a record whose caption rectangle is empty, there is no caption
  // place at all.
  if (!record || record->captionrect.IsEmpty()) return {};
  // The record's rectangle is placed for the current width and height, so the caption place
  // follows each resize.
  return skin_.PlaceRect(record->captionrect, Width(), Height());
}

SkinRect TskSkinPanel::DefaultClientRect(int width, int height) const {
  // Without a skin, the client rectangle depends on the border, on whether caption mode reserves a
  // band, and on the default caption height.
  return DefaultPanelClientRect(width, height, BorderOf(BorderStyle), CaptionMode, DefaultCaptionHeight);
}

void TskSkinPanel::PaintControl(HDC dc, int width, int height, const RECT& update) {
  // Any missing precondition (an unusable skin, a layout other than the full one, no picture)
  // sends the whole paint to the base control.
  if (!skin_.Usable() || skin_.Kind() != ControlLayoutKind::Full || !skin_.Picture()) {
    TskSkinCustomControl::PaintControl(dc, width, height, update);
    return;
  }
  // The pool must outlive every picture copied below, because BlitPicture finds each picture's DIB
  // through this pool.
  DibPool pool;
  // The client part: only what the update needs, filled from the skin and copied at its place.
  const SkinRect box = IntersectRects(MovedClientRect(skin_.Layout(), width, height), FromRect(update));
  SkinPicture part;  // lives until the pieces are copied too
  if (!box.IsEmpty()) {
    part = pool.NewPicture(box.Width(), box.Height());
    // The offset shifts the fill so that the control pixel at (box.left, box.top) lands at (0, 0)
    // of the part; for a box starting at (40, 30) the fill is drawn moved by (-40, -30).
    FillPanelClient(part, skin_, width, height, {-box.left, -box.top});
    BlitPicture(dc, box.left, box.top, pool, part, BoundsOf(part));
  }
  // The border pieces are built whole at each paint, whatever the update, and they come from the
  // pool's allocator so that BlitPicture can find their DIBs.
  const FramePieces pieces = BuildPanelPieces(skin_, width, height, pool.Allocator());
  const PiecePlaces places = PlaceFramePieces(skin_.Layout(), width, height);
  // An empty piece copies nothing, because the pool has no DIB for an empty picture.
  BlitPicture(dc, places.top.x, places.top.y, pool, pieces.top, BoundsOf(pieces.top));
  BlitPicture(dc, places.left.x, places.left.y, pool, pieces.left, BoundsOf(pieces.left));
  BlitPicture(dc, places.right.x, places.right.y, pool, pieces.right, BoundsOf(pieces.right));
  BlitPicture(dc, places.bottom.x, places.bottom.y, pool, pieces.bottom, BoundsOf(pieces.bottom));
  DrawTexts(dc, width, height);
}

void TskSkinPanel::DrawSkinned(SkinPicture& picture) {
  DrawPanelImage(picture, skin_, picture.Width(), picture.Height());
}

void TskSkinPanel::DrawDefaultLook(SkinPicture& picture) {
  DrawDefaultPanel(picture, BorderOf(BorderStyle), CaptionMode, DefaultCaptionHeight, SystemColors());
}

void TskSkinPanel::DrawTexts(HDC dc, int width, int height) {
  // A panel without caption text draws no text, with or without a record.
  if (Caption().empty()) return;
  // Once there is a record, its caption rules apply, even when they leave no place; the default
  // band below is used only without a record.
  if (const auto* record = skin_.RecordAs<TskDataSkinPanelControl>()) {
    const SkinRect place = CaptionRect();
    if (place.IsEmpty()) return;
    TFont font = RecordFont(record->fontname, record->fontheight, record->fontstyle);
    // The caption is measured and drawn on one line, and with DT_NOPREFIX an ampersand shows as
    // itself.
    const SkinPoint size = MeasureSkinText(dc, Caption(), font, DT_SINGLELINE | DT_NOPREFIX);
    const SkinPoint at = PlaceText(place, size, record->alignment);
    const RECT clip = ToRect(place);
    // SaveDC and RestoreDC bracket the clip, so the clip does not stay on the DC for whatever
    // paints after the panel.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    // The mask keeps only the low three bytes of the record's colour, its red, green and blue.
    DrawSkinText(dc, Caption(), font, static_cast<COLORREF>(record->fontcolor) & 0xFFFFFF,
                 {at.x, at.y, at.x + size.x, at.y + size.y}, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    RestoreDC(dc, saved);
    return;
  }
  // The default band is drawn only in caption mode, and only when the skin is unusable.
  if (!CaptionMode || skin_.Usable()) return;
  const RECT band = ToRect(DefaultPanelCaptionBand(width, BorderOf(BorderStyle), DefaultCaptionHeight));
  DrawSkinText(dc, Caption(), DefaultFont, ui::ColorToRGB(DefaultFont.Color()), band,
               DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace tavlox::skin
