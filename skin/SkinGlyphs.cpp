/*
 * Looks up the glyph for a system-menu item name and draws any glyph as one-pixel lines, outlines
 * or a fill offset from the origin (x, y), with every stroke clipped to `clip`.
 */
#include "skin/SkinGlyphs.h"

namespace tavlox::skin {

// Linear search of six names; any other name gives nullopt, so RollDown and SystemMenu are never
// returned here.
std::optional<FrameGlyph> GlyphOfMenuItem(std::string_view name) {
  static const struct {
    std::string_view name;
    FrameGlyph glyph;
  } kItems[] = {
      {"SKF_CLOSE", FrameGlyph::Close},     {"SKF_MINITEM", FrameGlyph::Minimize},
      {"SKF_MAXITEM", FrameGlyph::Maximize}, {"SKF_RESTORE", FrameGlyph::Restore},
      {"SKF_ROLLUP", FrameGlyph::RollUp},   {"SKF_MINTOTRAY", FrameGlyph::MinimizeToTray},
  };
  for (const auto& item : kItems)
    if (item.name == name) return item.glyph;
  return std::nullopt;
}

void DrawGlyph(SkinPicture& dst, FrameGlyph glyph, int x, int y, uint32_t pixel, const SkinRect& clip) {
  auto line = [&](int x0, int y0, int x1, int y1) { DrawLine(dst, x + x0, y + y0, x + x1, y + y1, pixel, clip); };
  auto outline = [&](int l, int t, int r, int b) { FrameSolid(dst, {x + l, y + t, x + r, y + b}, pixel, clip); };
  switch (glyph) {
    // Each diagonal is paired with a copy one pixel to the side, making it two pixels thick.
    case FrameGlyph::Close:
      line(1, 1, 9, 9);
      line(9, 1, 1, 9);
      line(2, 1, 10, 9);
      line(8, 1, 0, 9);
      break;
    case FrameGlyph::Minimize:
      line(1, 8, 9, 8);
      line(1, 9, 9, 9);
      break;
    case FrameGlyph::Maximize:
      outline(0, 0, 11, 10);
      // The second outline covers rows 0 and 1 only, giving the two-pixel top edge.
      outline(0, 0, 11, 2);
      break;
    case FrameGlyph::Restore:
      outline(2, 0, 10, 6);
      outline(2, 0, 10, 2);
      outline(0, 4, 7, 10);
      outline(0, 4, 7, 6);
      break;
    case FrameGlyph::RollUp:
      // Row i spans 5-i to 5+i at y = 2+i, so the row at y = 6 is the widest (x 1 to 9).
      for (int i = 0; i <= 4; ++i) line(5 - i, 2 + i, 5 + i, 2 + i);
      break;
    case FrameGlyph::RollDown:
      for (int i = 0; i <= 4; ++i) line(5 - i, 6 - i, 5 + i, 6 - i);
      break;
    case FrameGlyph::MinimizeToTray:
      FillSolid(dst, {x + 2, y + 2, x + 7, y + 7}, pixel, clip);
      break;
    case FrameGlyph::SystemMenu:
      outline(1, 3, 9, 6);
      break;
  }
}

}  // namespace tavlox::skin
