// The skinned popup menu without the platform: the menu a frame fills, the look taken from the
// skin ([POPUPWINDOW] and the "menuitem" record) or the plain default look, one popup window's
// size, items, scrolling and picture, and where a popup opens on the work area.
// skin/frame/SkinMenu and SkinPopupWindow put these on the screen and draw the texts.
//
// Coordinates of a popup are relative to its window's top-left corner; screen rectangles are
// the platform's. Rectangles have exclusive right and bottom edges.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"
#include "skin/SkinLayout.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

// One item of a menu. A caption "-" makes a separator; "&" in a caption marks the next character
// as the item's accelerator ("&&" is a plain "&").
struct MenuItem {
  std::string name;
  std::string caption;   // in the ANSI code page
  std::string shortcut;  // short-cut text shown at the right ("Alt+F4"), or empty
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  bool radioItem = false;
  std::function<void()> onClick;
  std::vector<MenuItem> items;

  bool IsSeparator() const { return caption == "-"; }
  bool HasChildren() const;  // any visible child
};

// The accelerator of a caption, upper-cased ('A'..'Z', '0'..'9' and other single-byte characters),
// or 0 when it has none. Two-byte characters of the code page are skipped whole.
char AcceleratorOf(std::string_view caption, const IsLeadByte& isLead = IsGbkLeadByte);

// The frame's system menu as a menu: one item per system-menu item, in order; choosing one calls
// `run` with its command.
MenuItem SystemMenuOf(const std::vector<SystemMenuItem>& items, const std::function<void(FrameCommand)>& run);

// A font as the menu asks for it.
struct MenuFont {
  std::string name = "Arial";
  int height = 14;
  uint8_t style = fsPlain;
  SkinColor color = SystemColor(COLOR_INDEX_WINDOWTEXT);
  friend bool operator==(const MenuFont&, const MenuFont&) = default;
};

// The settings of a menu presenter (the frame's DefMenuItemHeight, DefMenuItemFont,
// UseSkinFontInMenu and MaxMenuItemsInWindow).
struct MenuSettings {
  int defaultItemHeight = 20;
  MenuFont defaultFont;
  bool useSkinFont = true;
  int maxItemsInWindow = 0;  // 0: no limit
};

// What a menu is drawn from. Built from skin data by MenuLookOf; a popup keeps a copy, so the
// skin data must live as long as the popups that use it.
struct MenuLook {
  // The skinned window: the [POPUPWINDOW] record with a usable window picture; otherwise null
  // and the whole menu has the default look.
  const TskDataSkinPopupWindow* window = nullptr;
  const SkinPicture* windowPicture = nullptr;
  const SkinPicture* maskPicture = nullptr;  // null: the window is a plain rectangle
  // The item record ("MENUITEM", else "menuitem") with its picture; null: the items have the
  // default look (also inside a skinned window).
  const TskDataSkinMenuItem* item = nullptr;
  const SkinPicture* itemPicture = nullptr;
  bool skinEffects = true;  // the skin data's EnableSkinEffects: morphs run
  MenuSettings settings;

  bool Skinned() const { return window != nullptr; }
  bool SkinnedItems() const { return item != nullptr; }
  // The items' font: the record's when the skin's font is used, else the default font (whose
  // colour is the only member that the record's font leaves alone).
  MenuFont ItemFont() const;
};
MenuLook MenuLookOf(const TskSkinData* data, const MenuSettings& settings = {});

// The platform's system colours as pixels, by system colour index (a classic scheme unless the
// platform fills them in).
struct MenuColors {
  std::array<uint32_t, 31> system{};
  // A skin or font colour as a pixel: system colours through the table.
  uint32_t Resolve(SkinColor color) const;
};
MenuColors ClassicMenuColors();

// The default look's fixed measures.
inline constexpr int kDefaultSeparatorHeight = 4;
inline constexpr int kDefaultMenuBorder = 3;       // window edge to the items, each side
inline constexpr int kDefaultImageColumn = 22;     // button-face column from the window's left edge
inline constexpr int kDefaultTextLeft = 22;        // caption start from the item's left edge
inline constexpr int kMenuTextEndGap = 16;         // caption and short-cut text end this far before the right
inline constexpr int kImageColumnWidth = 16;       // the image column in the width, without images
inline constexpr int kScrollMarkerHeight = 12;

// Where a popup of `size` opens for `anchor` (screen): at the anchor's left edge, just below it;
// kept inside the work area sideways; when it would run past the work area's bottom it opens
// above the anchor when the anchor lies in the lower half of the work area, else it is moved up
// to end at the bottom. It never starts above the work area's top or left of its left edge.
SkinPoint PlacePopup(SkinPoint size, const SkinRect& anchor, const SkinRect& workArea);
// Where a submenu of `size` opens beside `item` (screen rectangle of its parent item) of the
// parent window `parent` (screen): right of the parent, its first item level with the parent
// item; left of the parent when it does not fit on the right; kept inside the work area.
SkinPoint PlaceSubmenu(SkinPoint size, const SkinRect& parent, const SkinRect& item, int itemsTop,
                       const SkinRect& workArea);

// Text of one item as the platform draws it.
struct MenuItemText {
  SkinRect captionRect;   // left-aligned, centred vertically, clipped at its right edge
  SkinRect shortcutRect;  // right-aligned in it, centred vertically; empty without short-cut
  uint32_t color = 0;     // pixel
  MenuFont font;          // its colour member is not used (color is)
  SkinRect clip;          // the visible part of the items (scrolling)
};

// One popup window's contents: the visible items of a menu item, their places, the selection
// and scrolling; its size for the look and the widest text; its picture without the texts.
class SkinMenuPopup {
 public:
  // `measure` gives a text's width (and height) in the menu's font, as one line; `workArea` is
  // that of the monitor it opens on (the window never gets larger than it).
  SkinMenuPopup(const MenuItem& parent, const MenuLook& look, const MeasureText& measure, const SkinRect& workArea);
  // The popup refers to the menu's items: it must outlive the popup.
  SkinMenuPopup(MenuItem&& parent, const MenuLook&, const MeasureText&, const SkinRect&) = delete;

  const MenuLook& Look() const { return look_; }
  SkinPoint Size() const { return size_; }
  int WidestText() const { return widestText_; }
  // The visible children of the menu item, in order.
  const std::vector<const MenuItem*>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  bool Selectable(int index) const;  // exists and is no separator
  int ItemHeight(int index) const;
  // The items rectangle of the window (the skin's itemsrect moved to the size, or the default
  // inset), and the band in it where items show (less the scroll markers).
  SkinRect ItemsRect() const { return itemsRect_; }
  SkinRect ItemsBand() const;
  // An item's rectangle in the window, as scrolled now (it may lie partly or wholly outside the
  // band).
  SkinRect ItemRect(int index) const;
  // The item under a window point inside the band, separators included; -1 for none.
  int ItemAt(SkinPoint p) const;

  int Selected() const { return selected_; }
  // Selects an item (-1: none); a separator or an index out of range selects nothing. With
  // `fade` and the skin's effects on, the images fade over the morph steps.
  void Select(int index, bool fade = false);
  // The first enabled item that is not a separator, else the first that is not a separator, or -1.
  int FirstSelectable() const;
  // The next (+1) or previous (-1) item that is not a separator after `from`, wrapping around.
  int NextSelectable(int from, int direction) const;

  // Scrolling (only when the items do not fit).
  bool Scrolling() const { return scrolling_; }
  int FirstVisible() const { return first_; }
  bool CanScroll(int direction) const;
  bool ScrollBy(int items);
  void EnsureVisible(int index);
  SkinRect TopMarker() const;
  SkinRect BottomMarker() const;
  // The marker under a window point: -1 the top one, +1 the bottom one, 0 none.
  int MarkerAt(SkinPoint p) const;
  void SetHotMarker(int marker) { hotMarker_ = marker; }
  int HotMarker() const { return hotMarker_; }

  // Morph factors: 0 shows an item's normal image, 1 its selected image.
  double Morph(int index) const { return morph_[index]; }
  // One morph step (0.2 towards the target of every item); true while any still runs.
  bool MorphStep();
  bool Morphing() const;

  // The window picture: the frame, the items with their images, the system-menu glyphs, check,
  // radio and submenu marks and the scroll markers; not the texts.
  SkinPicture Render(const MenuColors& colors, const PixelAllocator& allocator = {}) const;
  // The window region as rectangles, or empty for the whole window (no mask).
  std::vector<SkinRect> RegionRects() const;
  // The text of an item (not for separators).
  MenuItemText TextOf(int index, const MenuColors& colors) const;
  // The glyph origin of an item in the window: the image column's centre less 4 both ways.
  SkinPoint GlyphOrigin(int index) const;
  // The image column of an item in the window.
  SkinRect ImageColumn(int index) const;

 private:
  PieceLayout WindowLayout() const;
  void DrawItem(SkinPicture& dst, int index, const MenuColors& colors, const SkinRect& clip) const;
  void DrawDefaultItem(SkinPicture& dst, int index, const MenuColors& colors, const SkinRect& clip) const;
  void DrawMarks(SkinPicture& dst, int index, const MenuColors& colors, const SkinRect& clip) const;
  void DrawMarker(SkinPicture& dst, int marker, const MenuColors& colors) const;
  uint32_t TextColor(int index, const MenuColors& colors) const;
  int MaxFirst() const;

  MenuLook look_;
  std::vector<const MenuItem*> items_;
  std::vector<int> heights_;
  std::vector<double> morph_;
  SkinPoint size_;
  SkinRect itemsRect_;
  int widestText_ = 0;
  int selected_ = -1;
  bool scrolling_ = false;
  int first_ = 0;
  int hotMarker_ = 0;
};

}  // namespace tavlox::skin
