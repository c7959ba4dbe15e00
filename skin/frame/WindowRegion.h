// Window regions from the portable layer's rectangle lists (the frame's and the menu's masks).
#pragma once

#include <windows.h>

#include <vector>

#include "skin/SkinTypes.h"
#include "ui/GdiOwners.h"

namespace tavlox::skin {

// The union of `rects`; empty for no rectangles or when the system cannot make the region.
ui::GdiObject<HRGN> RegionOfRects(const std::vector<SkinRect>& rects);

// Gives `region` (empty: none, the whole window) to the window, which owns it from then on and
// deletes the one it had. False when the window refused it; the region is deleted then.
bool SetWindowRegion(HWND window, ui::GdiObject<HRGN> region, bool redraw);

}  // namespace tavlox::skin
