// The popup menu without the platform: its look from the skin, sizes, places on the work area,
// item rectangles and texts, the picture drawn, scrolling, and keys and mouse across submenus.
#include <gtest/gtest.h>

#include <map>

#include "PortalBlueSkin.h"
#include "RasterFixtures.h"
#include "skin/SkinMenuController.h"
#include "skin/SkinMenuModel.h"

using namespace tavlox::skin;

namespace {

// Every text is `width` pixels wide.
MeasureText Fixed(int width) {
  // The returned measure ignores the text and always reports `width` by 16. Popup widths therefore
  // grow one for one with `width`: under PortalBlue, Size().x is width + 64 for every width tried,
  // 0 included.
  return [width](std::string_view) { return SkinPoint{width, 16}; };
}

// The default work area. It is large enough that the small menus here neither scroll nor get
// moved, unless a test passes its own bounds.
const SkinRect kWorkArea{0, 0, 1920, 1040};

// Builds the Main form's system menu through SkinFrameModel. When `ran` is given, each item's
// onClick appends a word for its FrameCommand; with the default null pointer the commands run but
// leave no trace.
MenuItem MainSystemMenu(std::vector<std::string>* ran = nullptr) {
  SkinFrameModel frame;
  frame.SetConfig(FrameConfigFor(FrameForm::Main));
  return SystemMenuOf(frame.SystemMenuItems(), [ran](FrameCommand c) {
    // Only Minimize and Close get their own word; every other command is recorded as "other".
    if (ran) ran->push_back(c == FrameCommand::Minimize ? "minimize" : c == FrameCommand::Close ? "close" : "other");
  });
}

// Name and caption are the same text, & marker included, so a chosen item can be checked by its
// name against the caption it was built from. The caption "-" makes a separator.
MenuItem Item(const std::string& caption, bool enabled = true) {
  MenuItem i;
  i.name = caption;
  i.caption = caption;
  i.enabled = enabled;
  return i;
}

// A menu with a separator, a disabled item and a submenu.
MenuItem TestMenu() {
  // Indices matter to the controller tests: 0 Open, 1 separator, 2 disabled, 3 Sub (with a
  // submenu), 4 Exit. For example, two Up keys from 0 wrap to 4 and then reach 3.
  MenuItem root;
  root.items = {Item("&Open"), Item("-"), Item("Disabled", false), Item("&Sub"), Item("E&xit")};
  // Submenu indices: 0 Alpha (accelerator L), 1 separator, 2 Beta (accelerator B).
  root.items[3].items = {Item("A&lpha"), Item("-"), Item("&Beta")};
  return root;
}

// A small skin: window picture 0 (positions, 20 x 16, items rectangle 2,2,18,14), mask 1, item
// picture 2 (positions, 40 x 40) with a 10-pixel item, a 2-pixel divider and the given extra text.
// `change` replaces a text of the skin's own part.
std::unique_ptr<TskSkinData> SmallSkin(const std::string& extra, int maskW = 20,
                                       std::pair<std::string, std::string> change = {}) {
  // The popup record points at active picture 0 for the window and 1 for the mask.
  // ScrollMarkersShowWhereTheItemsGo expects scrollmarkercolor 255 drawn as 0xFF0000 and
  // scrollmarkeractivecolor 65280 as 0x00FF00. Lines in `extra` are appended after the popup
  // record.
  std::string text =
      "[PICTURES]\npicture=main.bmp\nactivepicturescount=3\n0=pw.bmp\n1=mask.bmp\n2=items.bmp\n"
      "[FORMINFO]\nlefttoppoint=5,5\nrighttoppoint=15,5\nleftbottompoint=5,11\nrightbottompoint=15,11\n"
      "clientrect=2,2,18,14\n"
      "[POPUPWINDOW]\nwindowpictureindex=0\nmaskpictureindex=1\nlefttoppoint=4,4\nrighttoppoint=16,4\n"
      "leftbottompoint=4,12\nrightbottompoint=16,12\nitemsrect=2,2,18,14\nscrollmarkercolor=255\n"
      "scrollmarkeractivecolor=65280\n" +
      extra;
  // change.first must occur in the text. Only its first occurrence is replaced, and a missing text
  // would make find return npos, so replace would throw std::out_of_range.
  if (!change.first.empty()) text.replace(text.find(change.first), change.first.size(), change.second);
  auto data = std::make_unique<TskSkinData>();
  // BuildPackage gets the text and a callback that returns the encoded bytes for each picture name
  // the text lists. LoadInflated then loads the result into `data`.
  data->LoadInflated(BuildPackage(text, 0, [&](const std::string& name) {
    // The mask is white with a one-pixel border and black inside. The black pixels are what
    // RegionRects turns into the window region. A maskW other than 20 no longer matches the
    // 20-wide window picture.
    if (name == "mask.bmp") {
      SkinPicture m(maskW, 16);
      for (uint32_t& px : m.Pixels()) px = 0xFFFFFF;
      for (int y = 1; y < 15; ++y)
        for (int x = 1; x < maskW - 1; ++x) m.SetPixel(x, y, 0);
      return EncodeBmp(m, 24);
    }
    // items.bmp is a 40 x 40 Positions picture. SmallSkinItemLayout reads its expected pixels back
    // with rastertest::At at the source coordinates.
    if (name == "items.bmp") return EncodeBmp(rastertest::Positions(40, 40), 24);
    // Every other name, main.bmp and pw.bmp alike, gets a 20 x 16 Positions picture.
    return EncodeBmp(rastertest::Positions(20, 16), 24);
  }));
  return data;
}
// The item record. Its normal image is 0,0,12,10 and its selected image 0,20,12,30; both are 10
// high. The divider is rows 12 and 13. itemleftoffset 3 and itemrightoffset 2 keep the first three
// and last two columns fixed while columns 3 to 9 repeat across the item width. morphing=1 lets
// selection fade.
const char kSmallItem[] =
    "[SKINOBJECTS]\ncount=1\n0=menuitem:menuitem\n"
    "[menuitem]\nactivepictureindex=2\nskinrect=0,0,12,10\nactiveskinrect=0,20,12,30\nitemleftoffset=3\n"
    "itemrightoffset=2\ndividerrect=0,12,12,14\ndividerleftoffset=3\ndividerrightoffset=2\ntextrect=4,1,11,9\n"
    "imagerect=0,0,3,10\nmorphing=1\n";

}  // namespace

// AcceleratorOf returns the character after a single &, upper-cased. "&&" is a literal ampersand,
// so in "a&&&b" the marker is the third & and gives 'B'. A trailing & or no & gives 0.
TEST(SkinMenu, AcceleratorsOfCaptions) {
  static const struct {
    const char* caption;
    char expected;
  } tests[] = {
      {"&Open", 'O'}, {"E&xit", 'X'}, {"&open", 'O'}, {"&1 file", '1'}, {"a&&b", 0}, {"a&&&b", 'B'},
      {"end&", 0},    {"plain", 0},   {"\xd7\xee&\xd0\xa1", 0},  // the next character is a two-byte one
      {"\xb9\x26&A", 'A'},  // 0x26 as the second byte of a two-byte character is no marker
  };
  // Each caption is printed with a failure so the failing case can be told apart.
  for (const auto& t : tests) EXPECT_EQ(AcceleratorOf(t.caption), t.expected) << t.caption;
}

// Skinned() reports a usable window picture and SkinnedItems() a usable item record. PortalBlue
// has both, with a 93 x 55 window picture, a mask and skin effects.
TEST(SkinMenu, LookOfPortalBlueAndOfBrokenSkins) {
  const MenuLook blue = MenuLookOf(&PortalBlue());
  ASSERT_TRUE(blue.Skinned());
  ASSERT_TRUE(blue.SkinnedItems());
  EXPECT_EQ(blue.windowPicture->Width(), 93);
  EXPECT_EQ(blue.windowPicture->Height(), 55);
  EXPECT_NE(blue.maskPicture, nullptr);
  EXPECT_EQ(blue.item->name, "menuitem");
  EXPECT_TRUE(blue.skinEffects);

  // Both a null skin and an empty TskSkinData give the default look.
  EXPECT_FALSE(MenuLookOf(nullptr).Skinned());
  TskSkinData empty;
  EXPECT_FALSE(MenuLookOf(&empty).Skinned());

  // Each case loads SmallSkin with its own extra lines. An item record needs an activepictureindex
  // and the class menuitem to be used; otherwise the window stays skinned and the items fall back
  // to the default. When both "menuitem" and "MENUITEM" are listed, "MENUITEM" is taken.
  static const struct {
    const char* what;
    std::string extra;
    bool window, items;
    const char* itemName;
  } tests[] = {
      {"no item record: default items in the skinned window", "", true, false, nullptr},
      {"the item record", kSmallItem, true, true, "menuitem"},
      {"\"MENUITEM\" before \"menuitem\"",
       std::string(kSmallItem) + "[SKINOBJECTS]\ncount=2\n0=menuitem:menuitem\n1=MENUITEM:menuitem\n"
                                 "[MENUITEM]\nactivepictureindex=2\nskinrect=0,0,12,11\n",
       true, true, "MENUITEM"},
      {"an item record without picture", "[SKINOBJECTS]\ncount=1\n0=menuitem:menuitem\n[menuitem]\nskinrect=0,0,9,9\n",
       true, false, nullptr},
      {"an item record of another class", "[SKINOBJECTS]\ncount=1\n0=menuitem:button\n[menuitem]\nskinrect=0,0,9,9\n",
       true, false, nullptr},
  };
  for (const auto& t : tests) {
    const auto data = SmallSkin(t.extra);
    // The skin always loads here, so a failed check is about the look, not about loading.
    ASSERT_FALSE(data->Empty()) << t.what;
    const MenuLook look = MenuLookOf(data.get());
    EXPECT_EQ(look.Skinned(), t.window) << t.what;
    EXPECT_EQ(look.SkinnedItems(), t.items) << t.what;
    // The name is compared only when a record is expected and one was found.
    if (t.itemName && look.item) EXPECT_EQ(look.item->name, t.itemName) << t.what;
  }

  // A window picture index out of range, or an items rectangle the picture does not hold: the
  // default look, items included.
  for (const char* bad : {"[POPUPWINDOW]\nwindowpictureindex=7\n", "[POPUPWINDOW]\nitemsrect=2,2,30,14\n",
                          "[POPUPWINDOW]\nitemsrect=0,0,0,0\n"}) {
    // In these skins the popup record has only the bad line. The three cases are a window index of
    // 7 with three active pictures, an items rectangle running to 30 in a 20-wide picture, and an
    // empty items rectangle. Each drops the whole look, including the valid kSmallItem record.
    const std::string text = std::string("[PICTURES]\npicture=main.bmp\nactivepicturescount=3\n0=pw.bmp\n1=pw.bmp\n"
                                         "2=pw.bmp\n[FORMINFO]\nclientrect=2,2,18,14\n") +
                             bad + kSmallItem;
    TskSkinData d;
    // Every picture, the mask included, is 20 x 16, so a mask size mismatch is not what fails
    // here.
    d.LoadInflated(BuildPackage(text, 0, [](const std::string&) { return EncodeBmp(rastertest::Positions(20, 16), 24); }));
    ASSERT_FALSE(d.Empty()) << bad;
    const MenuLook look = MenuLookOf(&d);
    EXPECT_FALSE(look.Skinned()) << bad;
    EXPECT_FALSE(look.SkinnedItems()) << bad;
  }

  // A mask of another size than the window picture is not used.
  EXPECT_EQ(MenuLookOf(SmallSkin(kSmallItem, 21).get()).maskPicture, nullptr);
}

TEST(SkinMenu, TheMainWindowsSystemMenuWithPortalBlue) {
  const MenuItem menu = MainSystemMenu();
  ASSERT_EQ(menu.items.size(), 3u);
  for (int text : {0, 37, 60, 131}) {
    // The height of 49 stays the same for every text width, and none of these menus scroll.
    const SkinMenuPopup p(menu, MenuLookOf(&PortalBlue()), Fixed(text), kWorkArea);
    EXPECT_EQ(p.Size(), (SkinPoint{text + 64, 49})) << text << ": 22 + 3 + 22 + 2 high";
    EXPECT_FALSE(p.Scrolling());
  }
  const SkinMenuPopup p(menu, MenuLookOf(&PortalBlue()), Fixed(60), kWorkArea);
  // On the 124-wide popup the items rectangle is inset 1 on every side. The rows are 22 high for
  // item 0, 3 for the separator and 22 for item 2: 1..23, 23..26 and 26..48.
  EXPECT_EQ(p.ItemsRect(), (SkinRect{1, 1, 123, 48}));
  EXPECT_EQ(p.ItemRect(0), (SkinRect{1, 1, 123, 23}));
  EXPECT_EQ(p.ItemRect(1), (SkinRect{1, 23, 123, 26}));
  EXPECT_EQ(p.ItemRect(2), (SkinRect{1, 26, 123, 48}));
  // ItemAt takes popup coordinates and half-open rectangles. y 48 is the bottom edge and x 0 is
  // the frame, so both give -1. A point on the separator returns its index 1; skipping separators
  // happens only in selection.
  EXPECT_EQ(p.ItemAt({1, 1}), 0);
  EXPECT_EQ(p.ItemAt({122, 24}), 1);
  EXPECT_EQ(p.ItemAt({60, 47}), 2);
  EXPECT_EQ(p.ItemAt({0, 10}), -1);
  EXPECT_EQ(p.ItemAt({60, 48}), -1);
  // Item 0 is enabled and no separator, so it is the first selectable item.
  EXPECT_EQ(p.FirstSelectable(), 0);

  // The text rectangle is textrect 27,1,86,21 in the item, grown by 122 - 87 = 35; both texts
  // end 16 before its right edge; the glyph sits at the image column's centre less 4.
  const MenuColors colors = ClassicMenuColors();
  const MenuItemText minimize = p.TextOf(0, colors);
  // The caption rectangle is the item's left 1 plus textrect 27 and the item's top 1 plus 1..21.
  // Its right edge is 1 + 86 + 35 - 16 = 106. Minimize has no shortcut, so its shortcut rectangle
  // is empty.
  EXPECT_EQ(minimize.captionRect, (SkinRect{28, 2, 106, 22}));
  EXPECT_TRUE(minimize.shortcutRect.IsEmpty());
  // With the skin's font in use, items take the skin's font and the window text system colour.
  EXPECT_EQ(minimize.font, (MenuFont{"Arial", 14, fsPlain, SystemColor(COLOR_INDEX_WINDOWTEXT)}));
  MenuSettings own;
  // With useSkinFont off, ItemFont returns settings.defaultFont unchanged, whatever the skin
  // holds.
  own.useSkinFont = false;
  own.defaultFont = {"Tahoma", 11, fsBold, 0xFF};
  EXPECT_EQ(MenuLookOf(&PortalBlue(), own).ItemFont(), own.defaultFont) << "the skin's font not used";
  const MenuItemText close = p.TextOf(2, colors);
  EXPECT_EQ(close.captionRect, (SkinRect{28, 27, 106, 47}));
  // Close carries the shortcut "Alt+F4", and its shortcut rectangle is the same as its caption
  // rectangle.
  EXPECT_EQ(close.shortcutRect, (SkinRect{28, 27, 106, 47}));
  EXPECT_EQ(p.ImageColumn(0), (SkinRect{2, 2, 25, 22}));
  // The image column 2..25 by 2..22 has its centre at 13,12, less 4 gives 9,8. For item 2, whose
  // rows start at 26, the same rule gives y 33.
  EXPECT_EQ(p.GlyphOrigin(0), (SkinPoint{9, 8}));
  EXPECT_EQ(p.GlyphOrigin(2), (SkinPoint{9, 33}));
}

// The items come from each frame form and its window state. Height is 22 per item, 3 per separator
// and 2 for the frame: Main 22+3+22+2 = 49, About 22+2 = 24, Settings 4*22+3+2 = 93. Width is 50 +
// 64 = 114 throughout.
TEST(SkinMenu, SizesByFormAndState) {
  static const struct {
    FrameForm form;
    FrameWindowState state;
    bool rolledUp;
    std::vector<std::string> names;
    int height;
  } tests[] = {
      {FrameForm::Main, FrameWindowState::Normal, false, {"SKF_MINITEM", "-", "SKF_CLOSE"}, 49},
      {FrameForm::About, FrameWindowState::Normal, false, {"SKF_CLOSE"}, 24},
      {FrameForm::Settings, FrameWindowState::Normal, false,
       {"SKF_MINITEM", "SKF_MAXITEM", "SKF_ROLLUP", "-", "SKF_CLOSE"}, 93},
      {FrameForm::Settings, FrameWindowState::Maximized, false,
       {"SKF_MINITEM", "SKF_RESTORE", "SKF_ROLLUP", "-", "SKF_CLOSE"}, 93},
      {FrameForm::Settings, FrameWindowState::Normal, true,
       {"SKF_MINITEM", "SKF_MAXITEM", "SKF_RESTORE", "-", "SKF_CLOSE"}, 93},
  };
  for (const auto& t : tests) {
    SkinFrameModel frame;
    frame.SetConfig(FrameConfigFor(t.form));
    frame.SetState(t.state);
    frame.SetRolledUp(t.rolledUp);
    // An empty command callback is passed, since no item is clicked in this test.
    const MenuItem menu = SystemMenuOf(frame.SystemMenuItems(), {});
    const SkinMenuPopup p(menu, MenuLookOf(&PortalBlue()), Fixed(50), kWorkArea);
    std::vector<std::string> names;
    // Items() lists the popup's items in order; only their names are compared.
    for (const MenuItem* i : p.Items()) names.push_back(i->name);
    EXPECT_EQ(names, t.names) << static_cast<int>(t.form) << " " << static_cast<int>(t.state);
    EXPECT_EQ(p.Size(), (SkinPoint{114, t.height})) << static_cast<int>(t.form);
  }
}

TEST(SkinMenu, DefaultLookSizesAndPicture) {
  const MenuItem menu = MainSystemMenu();
  MenuSettings settings;
  const SkinMenuPopup p(menu, MenuLookOf(nullptr, settings), Fixed(60), kWorkArea);
  // The default look: width is text + 44; height is 20 per item, 4 per separator and 6 for the
  // frame. The items rectangle is inset 3, so 104 x 50 gives 3..101 by 3..47.
  EXPECT_EQ(p.Size(), (SkinPoint{60 + 44, 20 + 4 + 20 + 6}));
  EXPECT_EQ(p.ItemsRect(), (SkinRect{3, 3, 101, 47}));
  settings.defaultItemHeight = 25;
  // defaultItemHeight changes the item rows only; the separator stays 4 high.
  EXPECT_EQ(SkinMenuPopup(menu, MenuLookOf(nullptr, settings), Fixed(60), kWorkArea).Size().y, 25 + 4 + 25 + 6);

  MenuColors colors = ClassicMenuColors();
  // The highlight colour gets a value no other system colour has, so the selected fill can be told
  // apart.
  colors.system[COLOR_INDEX_HIGHLIGHT] = 0x112233;
  SkinMenuPopup q(menu, MenuLookOf(nullptr), Fixed(60), kWorkArea);
  // Item 0 is selected before Render so that it is drawn with the highlight.
  q.Select(0);
  const SkinPicture pic = q.Render(colors);
  const uint32_t face = colors.system[COLOR_INDEX_BTNFACE], window = colors.system[COLOR_INDEX_WINDOW];
  const uint32_t shadow = colors.system[COLOR_INDEX_BTNSHADOW];
  // Expected default drawing: a shadow outer frame, a window-coloured inner frame and a
  // face-coloured image column from x 2 to 21. Item 0 is highlighted over 3..101 by 3..23. The
  // separator occupies rows 23..27, with a shadow line at 24 and a highlight line at 25. Column
  // 101 lies beyond the items rectangle.
  static const struct {
    int x, y;
    uint32_t expected;
    const char* what;
  } tests[] = {
      {0, 0, shadow, "outer frame"},       {103, 49, shadow, "outer frame"},    {1, 1, window, "inner frame"},
      {2, 30, face, "image column"},       {21, 30, face, "image column"},      {22, 30, window, "window colour"},
      {3, 3, 0x112233, "selected item"},   {100, 22, 0x112233, "selected item"}, {50, 24, shadow, "separator"},
      {50, 25, colors.system[COLOR_INDEX_BTNHIGHLIGHT], "separator"},        {101, 3, window, "inner edge"},
  };
  for (const auto& t : tests) EXPECT_EQ(pic.Pixel(t.x, t.y), t.expected) << t.what << " at " << t.x << "," << t.y;
  // Glyphs in the text colour: highlight text on the selected item, window text elsewhere.
  const SkinPoint o0 = q.GlyphOrigin(0), o2 = q.GlyphOrigin(2);
  // Glyph origin: the item's left 3 plus 9 and its top 3 plus half of its 20-pixel height, each
  // less 4.
  EXPECT_EQ(o0, (SkinPoint{3 + 9 - 4, 3 + 10 - 4}));
  EXPECT_EQ(pic.Pixel(o0.x + 1, o0.y + 8), colors.system[COLOR_INDEX_HIGHLIGHTTEXT]);
  EXPECT_EQ(pic.Pixel(o2.x + 1, o2.y + 1), colors.system[COLOR_INDEX_WINDOWTEXT]);
  // The default look has no mask, so it yields no region rectangles.
  EXPECT_TRUE(q.RegionRects().empty());
  const MenuItemText t = q.TextOf(2, colors);
  // Item 2 starts below item 0 (20) and the separator (4): 3 + 24 = 27 to 47. The caption runs
  // from 25 for the 60-pixel text width. Under ClassicMenuColors the plain item's text colour is 0
  // and the selected one's is 0xFFFFFF.
  EXPECT_EQ(t.captionRect, (SkinRect{25, 27, 85, 47}));
  EXPECT_EQ(t.shortcutRect, (SkinRect{25, 27, 85, 47}));
  EXPECT_EQ(t.color, 0u);
  EXPECT_EQ(q.TextOf(0, colors).color, 0xFFFFFFu);
}

TEST(SkinMenu, PortalBluePictureAndRegion) {
  // PortalBlue's active pictures 2, 3 and 6 are the window picture, the item picture and the mask
  // compared against below.
  const TskSkinData& s = PortalBlue();
  const SkinPicture& pw = *s.ActivePicture(2);
  const SkinPicture& mi = *s.ActivePicture(3);
  const MenuItem menu = MainSystemMenu();
  SkinMenuPopup p(menu, MenuLookOf(&s), Fixed(60), kWorkArea);  // 124 x 49
  p.Select(0);
  const SkinPicture pic = p.Render(ClassicMenuColors());
  ASSERT_EQ(pic.Width(), 124);
  ASSERT_EQ(pic.Height(), 49);
  // Each case compares a popup pixel with the source pixel it must copy. Window corners are copied
  // as they are. Edges repeat from the corner point 7 with period 93 - 14 = 79, so x 60 comes from
  // 7 + 53 = 60. In the selected item the middle repeats every 54 columns: x 31 and x 85 both come
  // from column 32.
  static const struct {
    int x, y;      // in the menu
    int sx, sy;    // in the picture named
    bool item;     // menuitems.bmp (else pw.bmp)
    const char* what;
  } tests[] = {
      {0, 0, 0, 0, false, "window top-left corner"},
      {123, 48, 92, 54, false, "window bottom-right corner"},
      {123, 0, 92, 0, false, "window top-right corner"},
      {60, 0, 7 + (60 - 7) % 79, 0, false, "top edge, repeated from the corner point"},
      {1, 1, 2, 25, true, "selected item: activeskinrect's left part"},
      {31, 1, 32, 25, true, "selected item: its middle"},
      {31 + 54, 1, 32, 25, true, "selected item: its middle repeated"},
      {122, 1, 90, 25, true, "selected item: its right part"},
      {1, 23, 6, 51, true, "separator: dividerrect"},
      {122, 25, 88, 53, true, "separator: its right part"},
      {1, 26, 4, 2, true, "normal item: skinrect"},
      {122, 47, 90, 23, true, "normal item: its right part"},
  };
  for (const auto& t : tests) {
    const SkinPicture& src = t.item ? mi : pw;
    EXPECT_EQ(pic.Pixel(t.x, t.y), src.Pixel(t.sx, t.sy)) << t.what;
  }
  // The glyphs: a two-pixel bar on 最小化, the cross on 关闭, in the text colour (black).
  for (int x = 10; x < 18; ++x) {
    // Item 0's glyph origin is 9,8 (see TheMainWindowsSystemMenuWithPortalBlue). Rows 16 and 17
    // from x 10 to 17 are black, and x 18 is not: an 8 x 2 bar starting one column in from the
    // origin.
    EXPECT_EQ(pic.Pixel(x, 16), 0u) << x;
    EXPECT_EQ(pic.Pixel(x, 17), 0u) << x;
  }
  EXPECT_NE(pic.Pixel(18, 16), 0u);
  // Item 2's origin is 9,33, so these are the pixels at offsets 1,1 and 8,8 from it.
  EXPECT_EQ(pic.Pixel(10, 34), 0u);
  EXPECT_EQ(pic.Pixel(17, 41), 0u);

  // The region from pwmask: the items rectangle and the black pixels around it.
  const std::vector<SkinRect> region = p.RegionRects();
  ASSERT_FALSE(region.empty());
  // The first region rectangle is the items rectangle itself; the mask's black pixels add the
  // rest.
  EXPECT_EQ(region[0], (SkinRect{1, 1, 123, 48}));
  // A point is in the region when any rectangle holds it, with half-open edges.
  auto inside = [&](int x, int y) {
    for (const SkinRect& r : region)
      if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    return false;
  };
  const SkinPicture& mask = *s.ActivePicture(6);
  for (const SkinPoint q : {SkinPoint{0, 0}, SkinPoint{123, 0}, SkinPoint{0, 48}, SkinPoint{123, 48}, SkinPoint{1, 0},
                            SkinPoint{60, 0}, SkinPoint{0, 24}}) {
    // The popup point is mapped to the mask the same way the window picture is tiled. The first 7
    // columns stay as they are; the last 7 (x >= 117) map to the 93-wide mask's last 7; the middle
    // repeats with period 79. For example, x 123 maps to 92 and x 60 to 60.
    const int mx = q.x < 7 ? q.x : q.x >= 124 - 7 ? q.x - 124 + 93 : 7 + (q.x - 7) % 79;
    // Rows tile the same way with the height 55: the last 7 of 49 start at 42 and the middle
    // period is 41, so y 24 maps to 7 + 17 % 41 = 24.
    const int my = q.y < 7 ? q.y : q.y >= 49 - 7 ? q.y - 49 + 55 : 7 + (q.y - 7) % 41;
    // The region must hold the point exactly when the mask pixel's low 24 bits are black.
    EXPECT_EQ(inside(q.x, q.y), (mask.Pixel(mx, my) & 0xFFFFFF) == 0) << q.x << "," << q.y;
  }
}

TEST(SkinMenu, ItemsFadeBetweenTheirImages) {
  const TskSkinData& s = PortalBlue();
  const SkinPicture& mi = *s.ActivePicture(3);
  const MenuItem menu = MainSystemMenu();
  SkinMenuPopup p(menu, MenuLookOf(&s), Fixed(60), kWorkArea);
  p.Select(0);
  // A Select without the second argument shows the new image at once, with no fade.
  EXPECT_EQ(p.Morph(0), 1.0);
  // A Select with true starts a fade from item 0 to item 2.
  p.Select(2, true);
  EXPECT_TRUE(p.Morphing());
  static const double expected[] = {0.2, 0.4, 0.6, 0.8, 1.0};
  for (int step = 0; step < 5; ++step) {
    // Each MorphStep advances the fade by 0.2. It returns true for the first four steps and false
    // on the fifth, which reaches 1.0. The old item falls by as much as the new one rises.
    EXPECT_EQ(p.MorphStep(), step < 4) << step;
    EXPECT_NEAR(p.Morph(2), expected[step], 1e-6) << step;
    EXPECT_NEAR(p.Morph(0), 1.0 - expected[step], 1e-6) << step;
    if (step == 1) {
      const SkinPicture pic = p.Render(ClassicMenuColors());
      // At the 0.4 step, item 2's first pixel blends its normal image at 4,2 toward its selected
      // image at 2,25 with BlendFactorThousandths(0.4).
      EXPECT_EQ(pic.Pixel(1, 26), BlendPixel(mi.Pixel(4, 2), mi.Pixel(2, 25), BlendFactorThousandths(0.4)));
    }
  }
  EXPECT_FALSE(p.Morphing());

  // Without the skin's effects the new image shows at once.
  MenuLook look = MenuLookOf(&s);
  // Only skinEffects is turned off; the rest of the look is PortalBlue's.
  look.skinEffects = false;
  SkinMenuPopup q(menu, look, Fixed(60), kWorkArea);
  q.Select(0);
  q.Select(2, true);
  EXPECT_EQ(q.Morph(2), 1.0);
  EXPECT_EQ(q.Morph(0), 0.0);
}

TEST(SkinMenu, PlacesOnTheWorkArea) {
  // The size of the PortalBlue system menu with 60-pixel texts.
  const SkinPoint size{124, 49};
  static const struct {
    SkinRect anchor, workArea;
    SkinPoint expected;
    const char* what;
  } tests[] = {
      {{100, 100, 100, 100}, kWorkArea, {100, 100}, "at the cursor"},
      {{3, 6, 19, 22}, kWorkArea, {3, 22}, "below the system-menu button"},
      {{1900, 100, 1900, 100}, kWorkArea, {1796, 100}, "kept left of the right edge"},
      {{-40, 100, -40, 100}, kWorkArea, {0, 100}, "kept right of the left edge"},
      {{300, 1020, 300, 1020}, kWorkArea, {300, 971}, "above the cursor in the lower half"},
      {{300, 1000, 316, 1016}, kWorkArea, {300, 951}, "above the button in the lower half"},
      {{300, 30, 300, 30}, {0, 0, 1920, 70}, {300, 21}, "upper half: moved up to the bottom"},
      {{300, 160, 300, 160}, {0, 0, 1920, 200}, {300, 111}, "lower half of a small work area"},
      {{300, 100, 300, 100}, {0, 0, 1920, 200}, {300, 100}, "the middle: fits below"},
      {{2000, 1000, 2000, 1000}, {1920, 0, 3840, 1040}, {2000, 951}, "on a second monitor"},
      {{100, 40, 100, 40}, {0, 0, 1920, 60}, {100, 0}, "never above the work area"},
      {{100, -50, 100, -40}, kWorkArea, {100, 0}, "an anchor above the work area"},
  };
  for (const auto& t : tests) EXPECT_EQ(PlacePopup(size, t.anchor, t.workArea), t.expected) << t.what;

  const SkinRect parent{100, 100, 224, 149};
  // The submenu starts at the parent's right, 224. Its y is the item's top less the fourth
  // argument, here 126 - 1 = 125.
  EXPECT_EQ(PlaceSubmenu({80, 40}, parent, {101, 126, 223, 148}, 1, kWorkArea), (SkinPoint{224, 125}));
  // At 1900 + 80 the submenu would pass 1920, so it goes left of the parent: 1800 - 80 = 1720.
  EXPECT_EQ(PlaceSubmenu({80, 40}, {1800, 100, 1900, 149}, {1801, 126, 1899, 148}, 1, kWorkArea), (SkinPoint{1720, 125}))
      << "left of the parent at the right edge";
  // Starting at 1029 with height 40 would run past 1040, so the submenu ends at the bottom: 1040 -
  // 40 = 1000.
  EXPECT_EQ(PlaceSubmenu({80, 40}, parent, {101, 1030, 223, 1052}, 1, kWorkArea), (SkinPoint{224, 1000}));
}

TEST(SkinMenu, LongMenusScrollAndStayOnTheWorkArea) {
  MenuItem menu;
  // Changing only the caption of item 3 to "-" makes it a separator inside a run of plain items.
  for (int i = 0; i < 100; ++i) menu.items.push_back(Item("item " + std::to_string(i)));
  menu.items[3].caption = "-";
  const SkinRect wa{0, 0, 800, 500};
  for (const TskSkinData* skin : {&PortalBlue(), static_cast<const TskSkinData*>(nullptr)}) {
    // The text width of 2000 and the 100 items both exceed the 800 x 500 area, so the popup is
    // clamped to the area in both directions, for the PortalBlue skin and for the default look.
    SkinMenuPopup p(menu, MenuLookOf(skin), Fixed(2000), wa);
    const char* which = skin ? "skinned" : "default";
    EXPECT_EQ(p.Size(), (SkinPoint{800, 500})) << which;
    EXPECT_TRUE(p.Scrolling()) << which;
    // The band is the items rectangle less one marker height at the top and one at the bottom;
    // only items inside it are shown.
    const SkinRect band = p.ItemsBand();
    EXPECT_EQ(band.top, p.ItemsRect().top + kScrollMarkerHeight) << which;
    EXPECT_EQ(band.bottom, p.ItemsRect().bottom - kScrollMarkerHeight) << which;
    EXPECT_EQ(p.ItemRect(0).top, band.top) << which;
    EXPECT_FALSE(p.CanScroll(-1)) << which;
    EXPECT_TRUE(p.CanScroll(1)) << which;
    // MarkerAt gives -1 for the top marker and 1 for the bottom one. A point on a marker belongs
    // to no item.
    EXPECT_EQ(p.MarkerAt({100, p.ItemsRect().top}), -1) << which;
    EXPECT_EQ(p.MarkerAt({100, p.ItemsRect().bottom - 1}), 1) << which;
    EXPECT_EQ(p.ItemAt({100, p.ItemsRect().top}), -1) << which << ": a marker is no item";
    EXPECT_TRUE(p.ScrollBy(2)) << which;
    EXPECT_EQ(p.FirstVisible(), 2) << which;
    EXPECT_EQ(p.ItemRect(2).top, band.top) << which;
    EXPECT_EQ(p.ItemAt({100, band.top}), 2) << which;
    // Scrolling back past the start stops at 0: 2 - 5 is clamped.
    EXPECT_TRUE(p.ScrollBy(-5)) << which;
    EXPECT_EQ(p.FirstVisible(), 0) << which;
    // Scrolled to the end, the last item ends inside the band.
    p.ScrollBy(1000);
    EXPECT_LE(p.ItemRect(99).bottom, band.bottom) << which;
    // Items before FirstVisible keep rectangles above the band; the one just before it ends at the
    // band's top.
    EXPECT_EQ(p.ItemRect(p.FirstVisible() - 1).bottom, band.top) << which;
    // Showing one more item above would push item 99 past the band, so FirstVisible is as small as
    // it can be.
    EXPECT_GT(p.ItemRect(99).bottom + p.ItemHeight(p.FirstVisible() - 1), band.bottom) << which << ": no further";
    EXPECT_FALSE(p.CanScroll(1)) << which;
    // Selecting an item out of view scrolls it into view.
    p.EnsureVisible(0);
    EXPECT_EQ(p.FirstVisible(), 0) << which;
    p.EnsureVisible(60);
    EXPECT_LE(p.ItemRect(60).bottom, band.bottom) << which;
    EXPECT_GE(p.ItemRect(60).top, band.top) << which;
    // The picture: nothing drawn past the window, the item images only inside the band.
    const SkinPicture pic = p.Render(ClassicMenuColors());
    EXPECT_EQ(pic.Width(), 800);
    EXPECT_EQ(pic.Height(), 500);
  }

  // A limit on the items in the window.
  MenuLook look = MenuLookOf(&PortalBlue());
  // With a limit of five, the window holds four 22-high items and the 3-high separator at index 3,
  // plus the 2-pixel frame and both markers.
  look.settings.maxItemsInWindow = 5;
  const SkinMenuPopup limited(menu, look, Fixed(10), wa);
  EXPECT_TRUE(limited.Scrolling());
  EXPECT_EQ(limited.Size().y, 4 * 22 + 3 + 2 + 2 * kScrollMarkerHeight);
  look.settings.maxItemsInWindow = 100;
  // A limit of 100 in a 5000-high area shows every item, so nothing scrolls.
  EXPECT_FALSE(SkinMenuPopup(menu, look, Fixed(10), {0, 0, 800, 5000}).Scrolling());
}

TEST(SkinMenu, ScrollMarkersShowWhereTheItemsGo) {
  auto data = SmallSkin(kSmallItem);
  MenuItem menu;
  for (int i = 0; i < 10; ++i) menu.items.push_back(Item("x"));
  // Ten 10-high items cannot fit in a 60-high area, so the menu scrolls.
  SkinMenuPopup p(menu, MenuLookOf(data.get()), Fixed(5), {0, 0, 800, 60});
  ASSERT_TRUE(p.Scrolling());
  const SkinPicture top = p.Render(ClassicMenuColors());
  const SkinRect bottom = p.BottomMarker();
  // The marker is sampled at the rectangle's horizontal centre, 3 rows below where a 4-row mark
  // would start when vertically centred.
  const int cx = bottom.left + bottom.Width() / 2, by = bottom.top + (bottom.Height() - 4) / 2;
  EXPECT_EQ(top.Pixel(cx, by + 3), 0xFF0000u) << "scrollmarkercolor 255 is red";
  // Making the bottom marker hot redraws it in the active marker colour.
  p.SetHotMarker(1);
  EXPECT_EQ(p.Render(ClassicMenuColors()).Pixel(cx, by + 3), 0x00FF00u) << "the hot marker";
  // No marker where the items cannot go.
  const SkinRect t = p.TopMarker();
  // At the start nothing can scroll up, so the top marker is not drawn in the marker colour.
  EXPECT_NE(top.Pixel(t.left + t.Width() / 2, t.top + (t.Height() - 4) / 2), 0xFF0000u);
}

TEST(SkinMenu, SmallSkinItemLayout) {
  auto data = SmallSkin(kSmallItem);
  MenuItem menu;
  menu.items = {Item("a"), Item("-"), Item("b")};
  SkinMenuPopup p(menu, MenuLookOf(data.get()), Fixed(10), kWorkArea);
  // Width: 10 + 2 + 16 + 16 + textrect.left 4 + (12 - 11) + (20 - 16); height 10 + 2 + 10 + (16 - 12).
  EXPECT_EQ(p.Size(), (SkinPoint{53, 26}));
  // The items rectangle keeps the window picture's 2-pixel insets on every side: 53 - 2 = 51 and
  // 26 - 2 = 24.
  EXPECT_EQ(p.ItemsRect(), (SkinRect{2, 2, 51, 24}));
  p.Select(0);
  const SkinPicture pic = p.Render(ClassicMenuColors());
  using rastertest::At;
  static const struct {
    int x, y;
    uint32_t expected;
  } tests[] = {
      {2, 2, At(0, 20)},   {4, 2, At(2, 20)},   {5, 2, At(3, 20)},   {11, 2, At(9, 20)},  {12, 2, At(3, 20)},
      {49, 2, At(10, 20)}, {50, 11, At(11, 29)}, {2, 12, At(0, 12)}, {50, 13, At(11, 13)}, {2, 14, At(0, 0)},
      {50, 23, At(11, 9)}, {0, 0, At(0, 0)},    {52, 25, At(19, 15)}, {30, 0, At(4 + (30 - 4) % 12, 0)},
  };
  for (const auto& t : tests) EXPECT_EQ(pic.Pixel(t.x, t.y), t.expected) << t.x << "," << t.y;
  const std::vector<SkinRect> region = p.RegionRects();
  ASSERT_FALSE(region.empty());
  EXPECT_EQ(region[0], p.ItemsRect());
}

// A skin may give any numbers in the popup window and item records; the popup stays a window that
// can be drawn, and nothing runs past the integer range.
TEST(SkinMenu, WildNumbersOfASkinStayBounded) {
  // Each case replaces one skin line with an extreme value and states the expected width and
  // height (0 means not checked) and whether the menu scrolls. A 10^9-high item is capped at 32767
  // on an empty work area and at 1040 on the normal one; both scroll. With four 10- and 2-high
  // rows, the righttoppoint case keeps the 53-pixel width and is 10+2+10+10+4 = 36 high.
  static const struct {
    const char* from;
    const char* to;
    SkinRect workArea;
    SkinPoint size;  // {0, 0}: not checked
    bool scrolling;
  } tests[] = {
      {"skinrect=0,0,12,10", "skinrect=0,0,12,1000000000", {0, 0, 0, 0}, {0, 32767}, true},
      {"skinrect=0,0,12,10", "skinrect=0,0,12,1000000000", kWorkArea, {0, 1040}, true},
      {"itemleftoffset=3", "itemleftoffset=2147483647", kWorkArea, {0, 0}, false},
      {"itemrightoffset=2", "itemrightoffset=-2147483648", kWorkArea, {0, 0}, false},
      {"dividerleftoffset=3", "dividerleftoffset=2147483647", kWorkArea, {0, 0}, false},
      {"textrect=4,1,11,9", "textrect=2147483647,1,2147483647,9", kWorkArea, {0, 0}, false},
      {"righttoppoint=16,4", "righttoppoint=2147483647,4", kWorkArea, {53, 36}, false},
  };
  for (const auto& t : tests) {
    std::string extra = kSmallItem;
    // A righttoppoint line belongs to SmallSkin's own popup record, not to kSmallItem, so it goes
    // through `change`. rfind at position 0 tests for the prefix.
    const bool inPopup = std::string(t.from).rfind("righttoppoint", 0) == 0;
    std::unique_ptr<TskSkinData> data;
    if (inPopup) {
      data = SmallSkin(extra, 20, {t.from, t.to});
    } else {
      extra.replace(extra.find(t.from), std::string(t.from).size(), t.to);
      data = SmallSkin(extra);
    }
    MenuItem menu;
    menu.items = {Item("a"), Item("-"), Item("b"), Item("c")};
    SkinMenuPopup p(menu, MenuLookOf(data.get()), Fixed(10), t.workArea);
    if (t.size.x) EXPECT_EQ(p.Size().x, t.size.x) << t.to;
    if (t.size.y) EXPECT_EQ(p.Size().y, t.size.y) << t.to;
    EXPECT_EQ(p.Scrolling(), t.scrolling) << t.to;
    // These calls only have to run with the wild numbers; their results are not checked.
    p.Select(2);
    p.EnsureVisible(3);
    for (int i = 0; i < p.Count(); ++i)
      if (p.Selectable(i)) p.TextOf(i, ClassicMenuColors());
    // The product is formed in int64_t so a large width times height cannot overflow before it is
    // compared. The picture is drawn only within kMaxPicturePixels.
    if (static_cast<int64_t>(p.Size().x) * p.Size().y <= kMaxPicturePixels)
      EXPECT_EQ(p.Render(ClassicMenuColors()).Height(), p.Size().y) << t.to;
    p.RegionRects();
  }
}

TEST(SkinMenu, SystemMenuItemsRunTheirCommands) {
  std::vector<std::string> ran;
  const MenuItem menu = MainSystemMenu(&ran);
  ASSERT_EQ(menu.items.size(), 3u);
  // The caption is compared byte for byte with the string the frame model gives.
  EXPECT_EQ(menu.items[0].caption, "\xd7\xee\xd0\xa1\xbb\xaf");
  EXPECT_TRUE(menu.items[1].IsSeparator());
  // The separator has no command; only items 0 and 2 are clicked.
  EXPECT_FALSE(menu.items[1].onClick);
  EXPECT_EQ(menu.items[2].shortcut, "Alt+F4");
  menu.items[0].onClick();
  menu.items[2].onClick();
  // The commands ran in call order.
  EXPECT_EQ(ran, (std::vector<std::string>{"minimize", "close"}));
}

// ---------------------------------------------------------------------------------------------
// Behaviour

namespace {

// Opens TestMenu at the point 100,100, with 40-pixel texts and the default look unless a skin is
// given. EXPECT_TRUE lets a failed Open show up in every test that builds a fixture.
struct Fixture {
  MenuItem menu = TestMenu();
  SkinMenuController c;
  Fixture(const TskSkinData* skin = nullptr, SkinRect anchor = {100, 100, 100, 100}) {
    EXPECT_TRUE(c.Open(menu, anchor, MenuLookOf(skin), Fixed(40), kWorkArea));
  }
  // A negative level means the innermost open level. The callers use it only while a level is
  // open.
  int Selected(int level = -1) {
    return c.Popup(level < 0 ? static_cast<int>(c.Levels().size()) - 1 : level).Selected();
  }
  // The screen point in the middle of an item.
  SkinPoint At(int level, int index) {
    // Levels().at checks the level index. The point is the item's centre moved by the popup's
    // screen position.
    const MenuLevel& l = c.Levels().at(level);
    const SkinRect r = l.popup->ItemRect(index);
    return {l.position.x + (r.left + r.right) / 2, l.position.y + (r.top + r.bottom) / 2};
  }
};

// Gives an empty name when nothing was chosen, so the tables can expect "".
std::string Name(const MenuOutcome& o) { return o.chosen ? o.chosen->name : ""; }

}  // namespace

TEST(SkinMenuController, OpensOnlyWithItems) {
  SkinMenuController c;
  MenuItem empty;
  // Open needs at least one visible item; an empty menu and a menu whose only item is hidden both
  // fail.
  EXPECT_FALSE(c.Open(empty, {}, MenuLookOf(nullptr), Fixed(10), kWorkArea));
  MenuItem hidden;
  hidden.items = {Item("a")};
  hidden.items[0].visible = false;
  EXPECT_FALSE(c.Open(hidden, {}, MenuLookOf(nullptr), Fixed(10), kWorkArea));
  EXPECT_FALSE(c.IsOpen());

  // The first enabled item that is not a separator is selected at once.
  MenuItem m;
  m.items = {Item("-"), Item("off", false), Item("on")};
  ASSERT_TRUE(c.Open(m, {10, 10, 10, 10}, MenuLookOf(nullptr), Fixed(10), kWorkArea));
  EXPECT_EQ(c.Popup(0).Selected(), 2);
  // A point anchor with room below places the menu at the anchor.
  EXPECT_EQ(c.Levels()[0].position, (SkinPoint{10, 10}));
  m.items[2].enabled = false;
  ASSERT_TRUE(c.Open(m, {10, 10, 10, 10}, MenuLookOf(nullptr), Fixed(10), kWorkArea));
  // With item 2 disabled too, the first non-separator is item 1, disabled as it is.
  EXPECT_EQ(c.Popup(0).Selected(), 1) << "all disabled: the first that is no separator";
}

TEST(SkinMenuController, Keys) {
  using K = MenuOutcome::Kind;
  static const struct {
    const char* what;
    std::vector<int> keys;
    K last;
    int levels;      // open levels after the keys (0: closed)
    int selected;    // in the innermost level, when open
    const char* chosen;
  } tests[] = {
      {"Down skips the separator", {kMenuKeyDown}, K::Changed, 1, 2, ""},
      {"Down to the disabled item, then on", {kMenuKeyDown, kMenuKeyDown}, K::Changed, 1, 3, ""},
      {"Down wraps around", {kMenuKeyDown, kMenuKeyDown, kMenuKeyDown, kMenuKeyDown}, K::Changed, 1, 0, ""},
      {"Up wraps around", {kMenuKeyUp}, K::Changed, 1, 4, ""},
      {"Up skips the separator", {kMenuKeyUp, kMenuKeyUp, kMenuKeyUp, kMenuKeyUp}, K::Changed, 1, 0, ""},
      {"Enter chooses", {kMenuKeyReturn}, K::Chosen, 0, -1, "&Open"},
      {"Enter on a disabled item does nothing", {kMenuKeyDown, kMenuKeyReturn}, K::Changed, 1, 2, ""},
      {"Escape closes", {kMenuKeyEscape}, K::Closed, 0, -1, ""},
      {"Right without a submenu", {kMenuKeyRight}, K::None, 1, 0, ""},
      {"Left at the top level", {kMenuKeyLeft}, K::None, 1, 0, ""},
      {"Right opens the submenu", {kMenuKeyUp, kMenuKeyUp, kMenuKeyRight}, K::Changed, 2, 0, ""},
      {"Enter opens the submenu", {kMenuKeyUp, kMenuKeyUp, kMenuKeyReturn}, K::Changed, 2, 0, ""},
      {"Left closes it", {kMenuKeyUp, kMenuKeyUp, kMenuKeyRight, kMenuKeyLeft}, K::Changed, 1, 3, ""},
      {"Escape closes only it", {kMenuKeyUp, kMenuKeyUp, kMenuKeyRight, kMenuKeyEscape}, K::Changed, 1, 3, ""},
      {"Keys go to the submenu", {kMenuKeyUp, kMenuKeyUp, kMenuKeyRight, kMenuKeyDown}, K::Changed, 2, 2, ""},
      {"Enter in the submenu", {kMenuKeyUp, kMenuKeyUp, kMenuKeyRight, kMenuKeyDown, kMenuKeyReturn}, K::Chosen, 0,
       -1, "&Beta"},
      {"An accelerator chooses", {'X'}, K::Chosen, 0, -1, "E&xit"},
      {"An accelerator opens a submenu", {'S'}, K::Changed, 2, 0, ""},
      {"Accelerators of the submenu", {'S', 'B'}, K::Chosen, 0, -1, "&Beta"},
      {"Not the parent's accelerators in a submenu", {'S', 'X'}, K::None, 2, 0, ""},
      {"A key without an item", {'Q'}, K::None, 1, 0, ""},
      {"A key that is no character", {0x70}, K::None, 1, 0, ""},
  };
  for (const auto& t : tests) {
    Fixture f;
    MenuOutcome out;
    // Only the last key's outcome is kept and checked.
    for (int key : t.keys) out = f.c.KeyDown(key);
    EXPECT_EQ(out.kind, t.last) << t.what;
    EXPECT_EQ(static_cast<int>(f.c.Levels().size()), t.levels) << t.what;
    if (t.levels > 0) EXPECT_EQ(f.Selected(), t.selected) << t.what;
    EXPECT_EQ(Name(out), t.chosen) << t.what;
  }
}

TEST(SkinMenuController, MouseSelectsAndChooses) {
  using K = MenuOutcome::Kind;
  Fixture f;
  // The separator is skipped, so item 0 stays selected.
  EXPECT_EQ(f.c.MouseAt(f.At(0, 1)).kind, K::None) << "a separator is never selected";
  EXPECT_EQ(f.Selected(), 0);
  const MenuOutcome over = f.c.MouseAt(f.At(0, 2));
  EXPECT_EQ(over.kind, K::Changed);
  // Item 2 has no submenu, so no hover wait is started.
  EXPECT_FALSE(over.startHoverWait);
  EXPECT_EQ(f.Selected(), 2) << "a disabled item is selected";
  // Reporting the same point again changes nothing and gives None.
  EXPECT_EQ(f.c.MouseAt(f.At(0, 2)).kind, K::None) << "the cursor did not move";
  const SkinPoint outside{50, 50};
  EXPECT_EQ(f.c.MouseAt(outside).kind, K::None);
  EXPECT_EQ(f.Selected(), 2) << "leaving keeps the selection";

  // Releasing the button chooses only an enabled, selectable item; the separator and the disabled
  // item leave the menu open.
  EXPECT_EQ(f.c.LeftButtonUp(f.At(0, 1)).kind, K::None) << "releasing over the separator";
  EXPECT_TRUE(f.c.IsOpen());
  EXPECT_EQ(f.c.LeftButtonUp(f.At(0, 2)).kind, K::Changed) << "releasing over a disabled item";
  EXPECT_TRUE(f.c.IsOpen());
  EXPECT_EQ(f.c.ButtonDown(f.At(0, 1)).kind, K::None) << "a press inside";
  // A press inside followed by a release outside the menu neither chooses nor closes.
  EXPECT_EQ(f.c.LeftButtonUp(outside).kind, K::None);
  EXPECT_TRUE(f.c.IsOpen());
  const MenuOutcome chosen = f.c.LeftButtonUp(f.At(0, 4));
  EXPECT_EQ(chosen.kind, K::Chosen);
  EXPECT_EQ(Name(chosen), "E&xit");
  EXPECT_FALSE(f.c.IsOpen());

  Fixture g;
  // The fixture's menu opens at 100,100, so 50,50 lies outside it and a press there closes
  // everything.
  EXPECT_EQ(g.c.ButtonDown({50, 50}).kind, K::Closed) << "a press outside closes";
  EXPECT_FALSE(g.c.IsOpen());
}

TEST(SkinMenuController, SubmenusOpenAfterTheHoverWait) {
  using K = MenuOutcome::Kind;
  Fixture f;
  // Resting on Sub only asks for the hover wait; the submenu opens when HoverWaitElapsed is
  // called.
  const MenuOutcome hover = f.c.MouseAt(f.At(0, 3));
  EXPECT_TRUE(hover.startHoverWait);
  EXPECT_EQ(f.c.Levels().size(), 1u);
  EXPECT_EQ(f.c.HoverWaitElapsed().kind, K::Changed);
  ASSERT_EQ(f.c.Levels().size(), 2u);
  // A second elapsed wait finds no pending item and does nothing.
  EXPECT_EQ(f.c.HoverWaitElapsed().kind, K::None) << "the wait is used up";
  // Beside its parent, its first item level with the parent item.
  const MenuLevel& parent = f.c.Levels()[0];
  const MenuLevel& sub = f.c.Levels()[1];
  EXPECT_EQ(sub.position.x, parent.ScreenRect().right);
  // The submenu's first item lines up with the parent item: its items rectangle top plus its y
  // equals the parent item's top on screen.
  EXPECT_EQ(sub.position.y + sub.popup->ItemsRect().top, parent.position.y + parent.popup->ItemRect(3).top);
  EXPECT_EQ(sub.popup->Selected(), 0);

  // Moving into the submenu selects there; the parent item stays selected.
  EXPECT_EQ(f.c.MouseAt(f.At(1, 2)).kind, K::Changed);
  EXPECT_EQ(f.Selected(1), 2);
  EXPECT_EQ(f.Selected(0), 3);
  EXPECT_EQ(f.c.MouseAt(f.At(1, 1)).kind, K::None) << "its separator";
  // Back on the parent item: nothing changes; on another item the submenu closes.
  EXPECT_EQ(f.c.MouseAt(f.At(0, 3)).kind, K::None);
  EXPECT_EQ(f.c.Levels().size(), 2u);
  EXPECT_EQ(f.c.MouseAt(f.At(0, 0)).kind, K::Changed);
  EXPECT_EQ(f.c.Levels().size(), 1u);

  // A wait that ends after the cursor moved on opens nothing.
  EXPECT_TRUE(f.c.MouseAt(f.At(0, 3)).startHoverWait);
  // Moving to Exit before the wait ends cancels the pending submenu.
  f.c.MouseAt(f.At(0, 4));
  EXPECT_EQ(f.c.HoverWaitElapsed().kind, K::None);
  EXPECT_EQ(f.c.Levels().size(), 1u);

  // A release over the item opens it at once; a release in the submenu chooses there.
  EXPECT_EQ(f.c.LeftButtonUp(f.At(0, 3)).kind, K::Changed);
  ASSERT_EQ(f.c.Levels().size(), 2u);
  EXPECT_EQ(f.c.LeftButtonUp(f.At(0, 3)).kind, K::Changed) << "again: it stays open";
  EXPECT_EQ(f.c.Levels().size(), 2u);
  EXPECT_EQ(f.c.ButtonDown(f.At(1, 0)).kind, K::None) << "a press in the submenu";
  // Choosing in the submenu closes every level.
  const MenuOutcome chosen = f.c.LeftButtonUp(f.At(1, 0));
  EXPECT_EQ(Name(chosen), "A&lpha");
  EXPECT_FALSE(f.c.IsOpen());
}

TEST(SkinMenuController, ScrollTicksFollowTheMarkerUnderTheCursor) {
  MenuItem menu;
  for (int i = 0; i < 60; ++i) menu.items.push_back(Item("i" + std::to_string(i)));
  SkinMenuController c;
  // Sixty 22-high items cannot fit in 300 rows, so the menu scrolls, and it is moved up so that it
  // ends at the work area's bottom.
  ASSERT_TRUE(c.Open(menu, {10, 10, 10, 10}, MenuLookOf(&PortalBlue()), Fixed(20), {0, 0, 800, 300}));
  SkinMenuPopup& p = c.Popup(0);
  ASSERT_TRUE(p.Scrolling());
  EXPECT_EQ(c.Levels()[0].position.y + p.Size().y, 300) << "moved up to end at the bottom";
  // A tick scrolls only while a marker is hot, that is, while the cursor is over it.
  EXPECT_EQ(c.ScrollTick().kind, MenuOutcome::Kind::None) << "the cursor is elsewhere";
  // BottomMarker is in popup coordinates; adding the level's position gives the screen rectangle
  // the cursor is tested against.
  const SkinRect bottom = OffsetRect(p.BottomMarker(), c.Levels()[0].position.x, c.Levels()[0].position.y);
  EXPECT_EQ(c.MouseAt({bottom.left + 5, bottom.top + 2}).kind, MenuOutcome::Kind::Changed) << "the marker is hot";
  EXPECT_EQ(p.HotMarker(), 1);
  // Each tick scrolls one item toward the hot marker, so two ticks give FirstVisible 2.
  EXPECT_EQ(c.ScrollTick().kind, MenuOutcome::Kind::Changed);
  EXPECT_EQ(c.ScrollTick().kind, MenuOutcome::Kind::Changed);
  EXPECT_EQ(p.FirstVisible(), 2);
  // The keyboard keeps the selection in view.
  for (int i = 0; i < 59; ++i) c.KeyDown(kMenuKeyDown);
  EXPECT_EQ(p.Selected(), 59);
  EXPECT_LE(p.ItemRect(59).bottom, p.ItemsBand().bottom);
  // Down from the last item wraps to 0 and scrolls back to the top.
  c.KeyDown(kMenuKeyDown);
  EXPECT_EQ(p.Selected(), 0);
  EXPECT_EQ(p.FirstVisible(), 0);
}

TEST(SkinMenuController, MorphStepsRunOverAllLevels) {
  Fixture f(&PortalBlue());
  // With no fade running, MorphStep reports nothing to do.
  EXPECT_FALSE(f.c.MorphStep());
  // Moving the mouse onto Exit selects it with a fade under PortalBlue's effects.
  f.c.MouseAt(f.At(0, 4));
  int steps = 1;
  while (f.c.MorphStep()) ++steps;
  // Counting starts at 1 for the step that returns false: four steps return true, and the fifth
  // ends the fade at 1.0.
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(f.c.Popup(0).Morph(4), 1.0);
  EXPECT_EQ(f.c.Popup(0).Morph(0), 0.0);
}
