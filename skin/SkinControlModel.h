// What a skinned control takes from its record, portable: the record found by name and class,
// the layout kind, the size rules, the new client rectangle, the places of caption rectangles,
// the pictures drawn for a size (three-part strips, nine parts, the panel's pieces and client
// fill), the window region from a mask, and the plain default looks drawn without a record.
// Texts are left to the platform, which draws them on the same pictures.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"
#include "skin/SkinLayout.h"
#include "skin/SkinPicture.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

// How a record's picture is laid over the control (first match): none (empty skinrect), fixed
// (all four points 0,0), full (rightbottompoint non-zero in x and y), horizontal (righttoppoint
// set), vertical (leftbottompoint set).
enum class ControlLayoutKind : uint8_t { None, Fixed, Full, Horizontal, Vertical };
const char* LayoutKindName(ControlLayoutKind kind);  // "none", "fixed", "full", ...
ControlLayoutKind LayoutKindOf(const TskDataSkinCustomControl& record);

// The record class a kind of control takes its look from.
enum class ControlRecordClass : uint8_t { Custom, Panel, Label, Button };

// The piece layout of a record, its skinrect replaced by `image` when that is given (a button's
// state images share the skinrect's size and points).
PieceLayout ControlPieceLayout(const TskDataSkinCustomControl& record, const SkinRect* image = nullptr);

// A control's record as looked up in a skin data. The record and pictures belong to the skin data:
// a lookup is valid until the skin data loads again or goes.
class ControlSkin {
 public:
  ControlSkin() = default;
  // `found` is the record of the name (any class) at `index`; it is used only when it is of the
  // class `needed` asks for.
  ControlSkin(const TskDataSkinControl* found, int index, ControlRecordClass needed, const SkinPicture* picture,
              const SkinPicture* mask);
  // The record named `name` (case-sensitive) of a loaded skin data; nothing without data, with an
  // empty one or without such a record.
  static ControlSkin LookUp(const TskSkinData* data, std::string_view name, ControlRecordClass needed);

  // The index of the record of the name in the skin data's control list, -1 when none.
  int Index() const { return index_; }
  // The record of the name, of whatever class.
  const TskDataSkinControl* Found() const { return found_; }
  // The record when it is of the class the control needs, else null.
  const TskDataSkinCustomControl* Record() const { return record_; }
  bool Usable() const { return record_ != nullptr; }
  template <typename T>
  const T* RecordAs() const {
    return dynamic_cast<const T*>(record_);
  }
  ControlLayoutKind Kind() const { return kind_; }
  // The record's picture and mask; null when their index lies beyond the skin's pictures.
  const SkinPicture* Picture() const { return picture_; }
  const SkinPicture* Mask() const { return mask_; }
  PieceLayout Layout() const { return record_ ? ControlPieceLayout(*record_) : PieceLayout{}; }

  // The size rules for a requested size: fixed takes the skinrect's size, horizontal its height,
  // vertical its width, full any size; without a usable record the requested size stays.
  SkinPoint SizeFor(int width, int height) const;
  // The client rectangle for a control of that size: clientrect grown by the growth over the
  // skinrect (horizontal: right edge only; vertical: bottom edge only; fixed: clientrect itself).
  // Without a usable record: the whole control.
  SkinRect ClientRectFor(int width, int height) const;
  // A rectangle of the record (relative to its skinrect) placed on a control of that size.
  SkinRect PlaceRect(const SkinRect& r, int width, int height) const;
  // The window region from the mask: the mask laid out like the picture, its black pixels as
  // rectangles; empty when there is no mask (the region is removed).
  std::vector<SkinRect> RegionRects(int width, int height) const;

 private:
  const TskDataSkinControl* found_ = nullptr;
  const TskDataSkinCustomControl* record_ = nullptr;
  int index_ = -1;
  ControlLayoutKind kind_ = ControlLayoutKind::None;
  const SkinPicture* picture_ = nullptr;
  const SkinPicture* mask_ = nullptr;
};

// Draws the record's layout from `image` (a rectangle of the picture the size of skinrect; the
// skinrect itself when empty) over a control of width x height at `origin` of `dst`: fixed copies
// it unscaled, horizontal and vertical draw three parts, full draws nine parts in one pass.
void DrawControlImage(SkinPicture& dst, const ControlSkin& skin, int width, int height, const SkinRect& image = {},
                      SkinPoint origin = {}, const SkinRect& clip = kNoClip);
// A panel's look: full layouts by the frame-piece method (pieces, client fill, pieces drawn over
// it), the other kinds as DrawControlImage.
void DrawPanelImage(SkinPicture& dst, const ControlSkin& skin, int width, int height, SkinPoint origin = {},
                    const SkinRect& clip = kNoClip);
// The parts of a panel's full layout when the client part is filled elsewhere (a large panel
// fills it straight onto the screen): the four pieces and their places; FillPanelClient fills
// the moved client rectangle (offset by `origin`) of `dst`, clipped.
FramePieces BuildPanelPieces(const ControlSkin& skin, int width, int height, const PixelAllocator& allocator = {});
void FillPanelClient(SkinPicture& dst, const ControlSkin& skin, int width, int height, SkinPoint origin,
                     const SkinRect& clip = kNoClip);

// Where a text of `textSize` goes in `rect`: vertically top + (height - text height) / 2,
// horizontally at the left edge, right edge minus the width, or centred.
SkinPoint PlaceText(const SkinRect& rect, SkinPoint textSize, SkinAlignment alignment);

// ---------------------------------------------------------------------------------------------
// Default looks (no usable record)

enum class ControlBorder : uint8_t { Frame, Raised, Lowered, None };

// The system colours the default looks use, as pixels.
struct ControlColors {
  uint32_t face, highlight, shadow, text;
};

// A one-pixel frame just inside `rect`: top row and left column in `topLeft`, right column and
// bottom row (with the top-right and bottom-left corners) in `bottomRight`.
void DrawFrame3D(SkinPicture& dst, const SkinRect& rect, uint32_t topLeft, uint32_t bottomRight);
// The border of a style: frame (shadow all round), raised (highlight top-left, shadow
// bottom-right), lowered (the reverse), none.
void DrawControlBorder(SkinPicture& dst, const SkinRect& rect, ControlBorder border, const ControlColors& colors);

// A panel without a record: face, the border, and in caption mode a caption band
// `captionHeight` high inside the border with its own raised frame (its text by the platform).
void DrawDefaultPanel(SkinPicture& dst, ControlBorder border, bool captionMode, int captionHeight,
                      const ControlColors& colors);
SkinRect DefaultPanelCaptionBand(int width, ControlBorder border, int captionHeight);
// Where a default panel lays out its children: inside the border, below the caption band.
SkinRect DefaultPanelClientRect(int width, int height, ControlBorder border, bool captionMode, int captionHeight);
// A label or status panel without a record: face and border; the text goes `inset` pixels in.
void DrawDefaultLabel(SkinPicture& dst, ControlBorder border, const ControlColors& colors);

// The default button: pressed (a dark-blue frame filled 11899781), hot (the dark-blue frame
// filled 13811126), normal (a button-shadow frame filled with face).
enum class DefaultButtonLook : uint8_t { Normal, Hot, Pressed };
// (The colours are the default caption buttons' ones: kDefaultButtonFrame and its fills.)
void DrawDefaultButton(SkinPicture& dst, DefaultButtonLook look, const ControlColors& colors);

}  // namespace tavlox::skin
