// The window frame model: a skin of small pictures and a fuzzed definition text (FuzzSkin.h),
// a form configuration, window state and a window size from the input. Placing the objects,
// the mask region, the hit test, the caption text and the drawing of the frame must stay within
// bounds and finish in time, whatever the records say.
//
// Input: the skin header (FuzzSkin.h), then
//   16..17 window width, 18..19 window height (int16, little-endian; zero and negative included)
//   20 border icons (bits 0-4), 21 flags: 0 show icon, 1 sizeable, 2 hide caption buttons,
//      3 always minimise to tray, 4 tool window, 5-6 window state, 7 rolled up
//   22 minimum width / 4, 23 minimum height / 4; 24 inactive when odd
// and the definition text.
#include <cstddef>
#include <cstdint>

#include "FuzzSkin.h"
#include "skin/SkinFrameModel.h"

using namespace tavlox::skin;
using tavlox::fuzzing::Check;
using tavlox::fuzzing::HeaderReader;
using tavlox::fuzzing::Sane;

namespace {

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeaderReader frame(std::span<const uint8_t>(data, size));
  const tavlox::fuzzing::SkinHeader skinHeader = tavlox::fuzzing::ReadSkinHeader(frame);
  const int width = frame.I16(), height = frame.I16();
  FrameConfig config;
  config.borderIcons = frame.U8() & 0x1F;
  const uint8_t flags = frame.U8();
  config.showIcon = flags & 1;
  config.sizeable = flags & 2;
  config.hideCaptionButtons = flags & 4;
  config.alwaysMinimizeToTray = flags & 8;
  config.toolWindow = flags & 16;
  config.minWidth = frame.U8() * 4;
  config.minHeight = frame.U8() * 4;
  const bool inactive = frame.U8() & 1;
  const auto state = static_cast<FrameWindowState>(((flags >> 5) & 3) % 3);

  TskSkinData skin;
  const bool loaded = tavlox::fuzzing::LoadFuzzSkin(skin, skinHeader, frame.Rest());

  SkinFrameModel model;
  model.SetConfig(config);
  model.SetSkinData(loaded ? &skin : nullptr);
  model.SetState(state);
  model.SetRolledUp(flags & 0x80);
  model.SetActive(!inactive);
  // A first size, then the one asked for: the model must not keep anything of the first.
  model.SetSize(width / 2, height / 3);
  model.SetSize(width, height);

  const std::vector<SkinRect>& region = model.RegionRects();
  Check(region.size() <= 1 + 4 * kMaxRunsPerPiece);
  for (const SkinRect& r : region) Check(!r.IsEmpty() && Sane(r));
  const FrameGeometry& g = model.Geometry();
  Check(Sane(g.clientRect) && Sane(g.captionRect) && Sane(g.maskArea));
  for (const FrameObject& o : model.Objects()) Check(Sane(o.rect));

  const SkinPoint probes[] = {{0, 0},
                              {width / 2, height / 2},
                              {width - 1, height - 1},
                              {g.clientRect.left - 1, g.clientRect.top - 1},
                              {g.clientRect.right, g.clientRect.bottom},
                              {g.captionRect.left + 1, g.captionRect.top + 1},
                              {-5, height + 5}};
  for (SkinPoint p : probes) {
    const int at = model.ObjectAt(p);
    Check(at >= -1 && at < static_cast<int>(model.Objects().size()));
    FrameHitName(model.HitTest(p, at, false));
    FrameHitName(model.HitTest(p, at, true));
  }
  for (int i = -1; i <= static_cast<int>(model.Objects().size()); ++i) model.ReleaseCommand(i);
  model.DoubleClickOnCaption();
  model.Insets();
  model.MinTrackSize();
  model.MaxTrackSize({0, 0, 1024, 740}, {0, 0, 1024, 768}, flags & 1);
  Check(!model.SystemMenuItems().empty());

  // Every object's image lies in its picture, hovered, pressed and in the middle of a morph.
  for (FrameObject& o : model.Objects()) {
    for (int look = 0; look < 3; ++look) {
      o.active = look >= 1;
      o.pressed = look == 2;
      o.morph = look == 1 ? 0.5 : 0;
      model.ImageOf(o, true);
      model.ImageOf(o, false);
    }
    if (o.kind == FrameObjectKind::Caption && o.record) {
      const auto* caption = dynamic_cast<const TskDataSkinCaption*>(o.record);
      if (caption) {
        const SkinRect rect = CaptionTextRect(*caption, o.rect);
        PlaceCaptionText("\xd6\xd0\xce\xc4 caption text", rect, caption->alignment, [](std::string_view t) {
          return SkinPoint{static_cast<int>(t.size()) * 7, 13};
        });
      }
    }
  }

  const FramePieces pieces = RenderFramePieces(model);
  for (const SkinPicture* p : {&pieces.top, &pieces.bottom}) Check(p->Empty() || p->Width() == width);
  // The whole window only while it stays small, so that an input runs in milliseconds.
  if (width > 0 && height > 0 && static_cast<int64_t>(width) * height <= (int64_t{1} << 18)) {
    std::vector<uint8_t> inside;
    const DefaultFrameColors colors{0xD4D0C8, 0xFFFFFF, 0x808080, 0xD4D0C8, 0x404040, 0x000000};
    const SkinPicture window = RenderWindow(model, colors, &inside);
    Check(window.Width() == width && window.Height() == height);
    Check(inside.size() == static_cast<size_t>(width) * height);
    SkinPicture part(width, std::max(1, height / 2));
    for (FrameObject& o : model.Objects()) {
      DrawFrameObject(part, {0, height / 4}, model, o, true);
      // Halfway through a fade the two images are blended.
      o.active = true;
      o.pressed = false;
      o.morph = 0.5;
      DrawFrameObject(part, {0, height / 4}, model, o, false);
    }
    FillClientBackground(part, g.clientRect, model, colors.face, {0, 0, width / 2, height});
  }
  model.DropObjects();
  return 0;
}
