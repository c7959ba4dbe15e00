// A skinned control on a form: the form's frame passes the skin's change notifications on to it.
#pragma once

namespace tavlox::skin {

class TskSkinData;

class SkinChangeTarget {
 public:
  virtual ~SkinChangeTarget() = default;
  virtual TskSkinData* ChangeTargetSkinData() const = 0;
  // The skin data is about to change: forget the record and everything taken from it.
  virtual void SkinDropped() = 0;
  // The skin data has a new skin: look the record up again, apply the size rules, repaint.
  virtual void SkinTakenUp() = 0;
};

}  // namespace tavlox::skin
