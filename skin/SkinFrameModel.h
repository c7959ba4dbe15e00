// The window frame of a skinned form, without the platform: geometry for a window size, the
// frame objects (caption and caption buttons) placed and laid out, the hit test, the double-click
// decision, size limits, window-state arithmetic, the system menu's items, caption text placement
// and the drawing of the frame into pictures. skin/frame/SkinFrame turns window messages into
// calls of this model and puts its pictures on the screen.
//
// Coordinates are relative to the window's top-left corner; rectangles have exclusive right and
// bottom edges. Without a usable skin (no skin data, or an empty one) the model is the plain
// default frame: 3-pixel border, a caption bar 19 pixels high (15 for tool windows) and flat
// caption buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinGlyphs.h"
#include "skin/SkinLayout.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

// The frame's border icons, one bit each.
enum TskBorderIcon : unsigned {
  biSystemMenu = 1u << 0,
  biMinimize = 1u << 1,
  biMaximize = 1u << 2,
  biRollUp = 1u << 3,
  biMinimizeToTray = 1u << 4,
};
inline constexpr unsigned kAllBorderIcons = biSystemMenu | biMinimize | biMaximize | biRollUp;

// The settings of a frame component that the model needs.
struct FrameConfig {
  unsigned borderIcons = kAllBorderIcons;
  bool showIcon = true;
  bool sizeable = true;
  bool hideCaptionButtons = false;
  bool alwaysMinimizeToTray = false;
  bool toolWindow = false;  // the default caption bar is 15 high instead of 19
  int minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0;
  int clientWidth = 0, clientHeight = 0;
  SkinPoint smallIcon{16, 16};  // the system's small-icon size
};

// The program's four forms and their configuration.
enum class FrameForm : uint8_t { Main, About, Download, Settings };
FrameConfig FrameConfigFor(FrameForm form);

enum class FrameWindowState : uint8_t { Normal, Minimized, Maximized };

// Answers of the hit test (the platform's HT codes by name).
enum class FrameHit : uint8_t {
  Client, Caption, Object, Left, Right, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight,
};
const char* FrameHitName(FrameHit hit);  // "HTCLIENT", "HTCAPTION", "HTOBJECT", "HTLEFT", ...

// What a frame object does.
enum class FrameCommand : uint8_t {
  None, Close, Maximize, Restore, Minimize, MinimizeToTray, RollUp, RollDown, SystemMenu,
};

enum class FrameObjectKind : uint8_t { StdButton, Button, Caption, Other };

struct FrameObject {
  const TskDataSkinObject* record = nullptr;  // null for the default frame's objects
  FrameObjectKind kind = FrameObjectKind::Other;
  SkinCommand command = SkinCommand::Default;  // standard buttons
  SkinRect rect;  // placed in the window
  bool enabled = true;
  bool visible = true;
  bool active = false;   // hovered
  bool pressed = false;
  bool showsIcon = false;  // a system-menu button showing the form's small icon
  double morph = 0;        // 0 normal image .. 1 hot image
};

// The frame geometry for the current window size.
struct FrameGeometry {
  int width = 0, height = 0;
  SkinPoint leftTop, rightTop, leftBottom, rightBottom;
  SkinRect clientRect;
  SkinRect captionRect;
  SkinRect buttonsRect;
  SkinRect maskArea;
  SkinPoint hitLeftTop, hitRightTop, hitLeftBottom, hitRightBottom;
};

struct FrameInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const FrameInsets&, const FrameInsets&) = default;
};

// One item of the system menu; a separator has the name "-".
struct SystemMenuItem {
  std::string name;           // "SKF_MINITEM", ...
  std::string caption;        // in the ANSI code page 936, as the menu shows it
  std::string captionUtf8;    // the same in UTF-8, for tools
  std::string shortcut;       // "Alt+F4" for close, else empty
  FrameCommand command = FrameCommand::None;
};

// What a double click on the caption does.
FrameCommand CaptionDoubleClick(bool sizeable, FrameWindowState state, bool rolledUp, unsigned borderIcons);

class SkinFrameModel {
 public:
  // `data` may be null; it must outlive the model or be set to null first (SkinData(nullptr)).
  void SetSkinData(const TskSkinData* data);
  const TskSkinData* SkinData() const { return data_; }
  // True when the skin data is present and loaded: the frame is drawn from it.
  bool Skinned() const { return data_ && !data_->Empty(); }
  // Forgets the objects (they point into the skin data) until the next SetSkinData.
  void DropObjects();

  void SetConfig(const FrameConfig& config);
  const FrameConfig& Config() const { return config_; }
  // Recomputes the geometry and the objects' places for the window size.
  void SetSize(int width, int height);
  int Width() const { return geometry_.width; }
  int Height() const { return geometry_.height; }

  FrameWindowState State() const { return state_; }
  void SetState(FrameWindowState state);
  bool RolledUp() const { return rolledUp_; }
  void SetRolledUp(bool rolledUp);
  bool Active() const { return active_; }
  void SetActive(bool active) { active_ = active; }

  const FrameGeometry& Geometry() const { return geometry_; }
  std::vector<FrameObject>& Objects() { return objects_; }
  const std::vector<FrameObject>& Objects() const { return objects_; }
  int CaptionIndex() const;
  // The client rectangle's distances from the window's edges.
  FrameInsets Insets() const;
  // Height of the default frame's caption bar.
  int DefaultCaptionHeight() const { return config_.toolWindow ? 15 : 19; }

  // The window region as rectangles (MaskRegionRects), or empty when the region is the whole
  // window (no skin, or a skin without mask). Computed with the geometry.
  const std::vector<SkinRect>& RegionRects() const { return region_; }
  bool HasShapedRegion() const;

  // The first enabled, visible object containing `p`, or -1.
  int ObjectAt(SkinPoint p) const;
  FrameHit HitTest(SkinPoint p, int hoveredObject, bool sizingOrMoving) const;
  // The command a release over object `index` runs (standard buttons), given the window's state.
  FrameCommand ReleaseCommand(int index) const;
  FrameCommand DoubleClickOnCaption() const;

  // Minimum and maximum tracking sizes; `workArea` and `monitor` are those of the window's
  // monitor, `fullScreen` the MaximizeOnFullScreen setting.
  SkinPoint MinTrackSize() const;
  SkinPoint MaxTrackSize(const SkinRect& workArea, const SkinRect& monitor, bool fullScreen = false) const;

  std::vector<SystemMenuItem> SystemMenuItems() const;

  // Images of an object as drawn now: the picture and the rectangle in it, and a second image
  // with a blend factor while a morph runs.
  struct ObjectImage {
    const SkinPicture* picture = nullptr;
    SkinRect rect;
    const SkinPicture* blendPicture = nullptr;
    SkinRect blendRect;
    double blend = 0;
  };
  // Nothing (picture null) for an object drawn by the platform (the icon) or with no image.
  ObjectImage ImageOf(const FrameObject& object, bool wholeFrame) const;
  // The indexed picture an object's record names, or null.
  const SkinPicture* ActivePictureOf(const FrameObject& object) const;

 private:
  void BuildObjects();
  void BuildDefaultObjects();
  void UpdateVisibility();
  void ComputeGeometry();
  // A rectangle of the main picture moved or grown by the corner areas it lies in.
  SkinRect PlaceRect(const SkinRect& r) const;
  void LayoutButtons();

  const TskSkinData* data_ = nullptr;
  FrameConfig config_;
  FrameGeometry geometry_;
  std::vector<FrameObject> objects_;
  std::vector<SkinRect> region_;
  FrameWindowState state_ = FrameWindowState::Normal;
  bool rolledUp_ = false;
  bool active_ = true;
};

// The layout of the main picture's frame ([FORMINFO]) as a PieceLayout, and of its mask.
PieceLayout FramePieceLayout(const TskDataSkinFormInfo& info, const SkinPicture& picture);
PieceLayout MaskPieceLayout(const TskDataSkinFormInfo& info, const SkinPicture& mask);

// Caption text placement. `measure` gives a text's width and height in pixels.
struct CaptionTextPlace {
  std::string text;  // possibly shortened, ending in "..."
  int x = 0, y = 0;
  SkinRect rect;     // the text rectangle
};
using MeasureText = std::function<SkinPoint(std::string_view text)>;
// Whether a byte starts a two-byte character of the text's code page (936 by default).
using IsLeadByte = std::function<bool(unsigned char)>;
bool IsGbkLeadByte(unsigned char c);
// The text rectangle of a caption object: its record's textrect moved to the object, the right
// edge grown by the difference between the object's width and its skinrect's width.
SkinRect CaptionTextRect(const TskDataSkinCaption& record, const SkinRect& objectRect);
// Shortens `text` (whole characters off its end, then "...") until it fits `rect`, and places it:
// vertically rect.top + height / 2 - text height / 2; horizontally by `alignment`.
CaptionTextPlace PlaceCaptionText(std::string_view text, const SkinRect& rect, SkinAlignment alignment,
                                  const MeasureText& measure, const IsLeadByte& isLead = IsGbkLeadByte);

// Window-state arithmetic on screen rectangles.
// Maximised bounds: the work area, shrunk by 1 pixel on each side when it is the whole primary
// monitor (so that the taskbar that hides itself can still be reached).
SkinRect MaximizedBounds(const SkinRect& workArea, const SkinRect& monitor, bool primaryMonitor);
// A minimised form other than the main form: the minimum size at the work area's bottom-left.
SkinRect MinimizedBounds(const SkinRect& workArea, SkinPoint minSize);

// Colours of the default frame, as pixels.
struct DefaultFrameColors {
  uint32_t face, highlight, shadow, light3d, darkShadow3d, buttonText;
};
// The default frame drawn into a window-sized picture: the border, the striped caption bar and
// the caption buttons with their glyphs. `textPatch`, when not empty, is filled with the face
// colour for the caption text (the platform draws the text).
void DrawDefaultFrame(SkinPicture& window, const SkinFrameModel& model, const DefaultFrameColors& colors,
                      const SkinRect& textPatch = {});
// Where the default frame's caption text goes: centred in the caption bar; the patch behind it is
// 2 pixels larger on every side. Returns the patch; `origin` gets the text's top-left corner.
SkinRect DefaultCaptionTextPatch(const SkinFrameModel& model, SkinPoint textSize, SkinPoint* origin);
// Colours of the default caption buttons.
inline constexpr uint32_t kDefaultButtonFrame = PixelFromColorRef(8388608);     // dark blue
inline constexpr uint32_t kDefaultButtonHotFill = PixelFromColorRef(13811126);
inline constexpr uint32_t kDefaultButtonDownFill = PixelFromColorRef(11899781);

// The skinned frame as four pieces for the current size and state, every visible object drawn on
// the top piece (or on the bottom piece when it lies below the client's top), the inactive
// effect applied when the skin asks for it. `allocator` supplies the pieces' memory.
FramePieces RenderFramePieces(const SkinFrameModel& model, const PixelAllocator& allocator = {});
// One object drawn alone at its place into `dst`, whose top-left corner lies at `origin` of the
// window (used to repaint a single object).
void DrawFrameObject(SkinPicture& dst, SkinPoint origin, const SkinFrameModel& model, const FrameObject& object,
                     bool wholeFrame);
// The client background: the picture "bgpictureindex" when set, else the main picture's
// clientrect part, repeated from `area`'s top-left corner (or stretched by the skin's stretch
// type); with an empty clientrect, `buttonFace`.
void FillClientBackground(SkinPicture& dst, const SkinRect& area, const SkinFrameModel& model, uint32_t buttonFace,
                          const SkinRect& clip = kNoClip);
// The whole window as the frame draws it (pieces, objects, client background; the default frame
// without a skin), for tools and tests. When `regionMask` is given it receives, row by row, 1 for
// each pixel inside the window region and 0 for each outside.
SkinPicture RenderWindow(const SkinFrameModel& model, const DefaultFrameColors& colors,
                         std::vector<uint8_t>* regionMask = nullptr);

}  // namespace tavlox::skin
