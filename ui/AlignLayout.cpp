/*
 * Docks child rectangles into a parent's client area by using up its edges. AlignChildren keeps
 * the remaining room as four edges and handles one alignment group at a time, in the order top,
 * bottom, left, right, client. Within a group it stable-sorts by NearerToSide, so the control
 * nearest its side takes the outermost strip. Items aligned alNone or alCustom belong to no group
 * and keep their bounds.
 */
#include "ui/AlignLayout.h"

#include <algorithm>
#include <vector>

namespace tavlox::ui {
namespace {

// True when `a` should be placed before `b` among controls of the same alignment.
bool NearerToSide(TAlign align, const LayoutRect& a, const LayoutRect& b) {
  switch (align) {
    case TAlign::alTop: return a.top < b.top;
    case TAlign::alBottom: return a.Bottom() > b.Bottom();
    case TAlign::alLeft: return a.left < b.left;
    case TAlign::alRight: return a.Right() > b.Right();
    // Other alignments never compare as nearer, so the stable sort leaves their order as given.
    default: return false;
  }
}

}  // namespace

void AlignChildren(const LayoutRect& client, std::span<LayoutItem> items) {
  // Remaining room as edges; shrinks as docked controls take their strips.
  int left = client.left, top = client.top;
  int right = client.Right(), bottom = client.Bottom();
  auto roomW = [&] { return std::max(0, right - left); };
  auto roomH = [&] { return std::max(0, bottom - top); };

  for (TAlign align : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    std::vector<LayoutItem*> group;
    for (auto& item : items)
      if (item.align == align) group.push_back(&item);
    // A stable sort keeps creation order between controls equally near their side.
    std::stable_sort(group.begin(), group.end(), [align](const LayoutItem* a, const LayoutItem* b) {
      return NearerToSide(align, a->bounds, b->bounds);
    });
    for (LayoutItem* item : group) {
      LayoutRect& r = item->bounds;
      switch (align) {
        case TAlign::alTop:
          // Example: client {0,0,100,80} with top items of heights 10 and 20 gives {0,0,100,10}
          // and {0,10,100,20}, leaving top at 30; a later left item of width 15 gets {0,30,15,50}.
          r = {left, top, roomW(), std::max(0, r.height)};
          top += r.height;
          break;
        case TAlign::alBottom:
          r.height = std::max(0, r.height);
          r = {left, bottom - r.height, roomW(), r.height};
          bottom -= r.height;
          break;
        case TAlign::alLeft:
          r = {left, top, std::max(0, r.width), roomH()};
          left += r.width;
          break;
        case TAlign::alRight:
          r.width = std::max(0, r.width);
          r = {right - r.width, top, r.width, roomH()};
          right -= r.width;
          break;
        // Every client-aligned item gets the same rectangle, all the room left after the four
        // sides.
        case TAlign::alClient: r = {left, top, roomW(), roomH()}; break;
        case TAlign::alNone:
        case TAlign::alCustom: break;
      }
    }
  }
}

}  // namespace tavlox::ui
