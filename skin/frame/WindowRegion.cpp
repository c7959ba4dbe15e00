/*
 * Builds a GDI region from a rectangle list by packing the rectangles into RGNDATA for
 * ExtCreateRegion, and gives regions to windows, with ownership passing only on success.
 */
#include "skin/frame/WindowRegion.h"

#include <algorithm>
#include <climits>

namespace tavlox::skin {

ui::GdiObject<HRGN> RegionOfRects(const std::vector<SkinRect>& rects) {
  if (rects.empty()) return {};
  // RGNDATA is its header followed directly by the rectangles, so three rectangles need
  // sizeof(RGNDATAHEADER) + 3 * sizeof(RECT) bytes.
  std::vector<char> buffer(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  // The bound starts inverted so the first rectangle replaces it; the loop then grows it to the
  // rectangles' bounding box.
  RECT bound{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
  auto* out = reinterpret_cast<RECT*>(data->Buffer);
  for (size_t i = 0; i < rects.size(); ++i) {
    out[i] = {rects[i].left, rects[i].top, rects[i].right, rects[i].bottom};
    bound.left = std::min(bound.left, out[i].left);
    bound.top = std::min(bound.top, out[i].top);
    bound.right = std::max(bound.right, out[i].right);
    bound.bottom = std::max(bound.bottom, out[i].bottom);
  }
  data->rdh.rcBound = bound;
  return ui::GdiObject<HRGN>(ExtCreateRegion(nullptr, static_cast<DWORD>(buffer.size()), data));
}

bool SetWindowRegion(HWND window, ui::GdiObject<HRGN> region, bool redraw) {
  if (!SetWindowRgn(window, region.Get(), redraw ? TRUE : FALSE)) return false;
  (void)region.Release();  // the window's now
  return true;
}

}  // namespace tavlox::skin
