// The small line glyphs of the frame's commands: drawn in the system menu's image column and on
// the caption buttons of the default frame. Each is a few one-pixel lines and outlines around an
// origin (x, y), its top-left corner; a line leaves out its last point.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "skin/SkinPicture.h"
#include "skin/SkinRaster.h"

namespace tavlox::skin {

enum class FrameGlyph : uint8_t {
  Close,           // two crossed double diagonals
  Minimize,        // a two-pixel bar at the bottom
  Maximize,        // a window outline with a thick top
  Restore,         // two overlapping window outlines
  RollUp,          // a triangle pointing up
  RollDown,        // the same pointing down (a rolled-up window's button)
  MinimizeToTray,  // a small filled square
  SystemMenu,      // a bar outline
};

// The glyph of a system menu item by its name ("SKF_CLOSE", "SKF_MINITEM", "SKF_MAXITEM",
// "SKF_RESTORE", "SKF_ROLLUP", "SKF_MINTOTRAY"); none for other items.
std::optional<FrameGlyph> GlyphOfMenuItem(std::string_view name);

void DrawGlyph(SkinPicture& dst, FrameGlyph glyph, int x, int y, uint32_t pixel, const SkinRect& clip = kNoClip);

}  // namespace tavlox::skin
