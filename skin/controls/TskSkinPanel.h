// The skinned panel: a container drawn from a panel record (nine parts for the full layout, its
// border pieces apart and the client part filled straight onto the window, so that a large panel
// needs no full-size picture), with a caption in the record's caption rectangle; without a record
// a 3-D frame by BorderStyle and, in caption mode, a caption band.
#pragma once

#include "skin/controls/TskSkinCustomControl.h"

namespace tavlox::skin {

enum class TskSkinImagePosition { spipDefault, spipLeft };

class TskSkinPanel : public TskSkinCustomControl {
 public:
  TskSkinPanel(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName = "panel");
  TskSkinBorderStyle BorderStyle = TskSkinBorderStyle::bvFrame;
  TskSkinImagePosition ImagePosition = TskSkinImagePosition::spipDefault;
  bool TransparentMode = false;
  int CaptionImageIndex = -1;
  int RealHeight = -1;
  bool CheckedMode = false;
  bool Checked = false;
  int NumGlyphs = 1;
  int Spacing = 2;
  int DefaultCaptionHeight = 22;
  bool CaptionMode = false;
  bool RollUpMode = false;
  bool RollUpState = false;

  // The caption rectangle placed on the control (empty without a panel record that has one).
  SkinRect CaptionRect() const;

 protected:
  ControlRecordClass RecordClass() const override { return ControlRecordClass::Panel; }
  SkinRect DefaultClientRect(int width, int height) const override;
  void PaintControl(HDC dc, int width, int height, const RECT& update) override;
  void DrawSkinned(SkinPicture& picture) override;
  void DrawDefaultLook(SkinPicture& picture) override;
  void DrawTexts(HDC dc, int width, int height) override;
};

}  // namespace tavlox::skin
