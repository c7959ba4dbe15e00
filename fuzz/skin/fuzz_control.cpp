// The skinned controls' model: every control record of a fuzzed skin (FuzzSkin.h), taken for each
// class a control can ask for, at a requested size from the input. The size rules, the client and
// caption rectangles, the region from the mask and the drawing must stay within bounds and finish
// in time, whatever the records say.
//
// Input: the skin header (FuzzSkin.h), then
//   16..17 requested width, 18..19 requested height (int16, little-endian, taken modulo 1100:
//          zero and negative included; a control is never larger than a screen)
// and the definition text.
#include <cstddef>
#include <cstdint>

#include "FuzzSkin.h"
#include "skin/SkinControlModel.h"

using namespace tavlox::skin;
using tavlox::fuzzing::Check;
using tavlox::fuzzing::HeaderReader;
using tavlox::fuzzing::kFar;
using tavlox::fuzzing::Sane;

namespace {

void Exercise(const ControlSkin& control, int width, int height) {
  const SkinPoint size = control.SizeFor(width, height);
  Check(size.x > -kFar && size.x < kFar && size.y > -kFar && size.y < kFar);
  Check(Sane(control.ClientRectFor(size.x, size.y)));
  if (const auto* panel = control.RecordAs<TskDataSkinPanelControl>())
    Check(Sane(control.PlaceRect(panel->captionrect, size.x, size.y)));
  const std::vector<SkinRect> region = control.RegionRects(size.x, size.y);
  for (const SkinRect& r : region)
    Check(r.left >= 0 && r.top >= 0 && r.right <= size.x && r.bottom <= size.y && r.left < r.right &&
          r.top < r.bottom);
  if (size.x <= 0 || size.y <= 0 || static_cast<int64_t>(size.x) * size.y > (1 << 22)) return;
  SkinPicture drawn(size.x, size.y);
  DrawControlImage(drawn, control, size.x, size.y);
  DrawPanelImage(drawn, control, size.x, size.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HeaderReader in(std::span<const uint8_t>(data, size));
  const tavlox::fuzzing::SkinHeader header = tavlox::fuzzing::ReadSkinHeader(in);
  const int width = in.I16() % 1100, height = in.I16() % 1100;
  TskSkinData skin;
  // Without a usable skin every control keeps the requested size and draws its default look.
  if (!tavlox::fuzzing::LoadFuzzSkin(skin, header, in.Rest())) {
    Exercise(ControlSkin(), width, height);
    return 0;
  }
  for (int index = 0; index < static_cast<int>(skin.CtrlList.size()); ++index) {
    const auto* found = skin.ControlRecordAs<TskDataSkinControl>(index);
    if (!found) continue;
    for (ControlRecordClass needed :
         {ControlRecordClass::Custom, ControlRecordClass::Panel, ControlRecordClass::Label, ControlRecordClass::Button})
      Exercise(ControlSkin(found, index, needed, skin.ActivePicture(found->pictureindex),
                           skin.ActivePicture(found->maskpictureindex)),
               width, height);
  }
  return 0;
}
