// The skinned label: a text on a label record's picture (three parts for the horizontal layout),
// vertically centred in the record's client rectangle; without a record a 3-D frame by
// BorderStyle with the text inset.
#pragma once

#include "skin/controls/TskSkinCustomControl.h"
#include "ui/StdCtrls.h"

namespace tavlox::skin {

enum class TskEllipsType { spetNoneEllips, spetEllips };

class TskSkinLabel : public TskSkinCustomControl {
 public:
  TskSkinLabel(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName = "label");
  TskEllipsType EllipsType = TskEllipsType::spetNoneEllips;
  bool UseSkinSize = true;
  bool UseSkinFontColor = true;
  TskSkinBorderStyle BorderStyle = TskSkinBorderStyle::bvNone;
  ui::TAlignment Alignment = ui::TAlignment::taLeftJustify;
  bool AutoSize = false;

  // The colour the text is drawn in: the record's when the skin gives one and UseSkinFontColor
  // holds, else DefaultFont's.
  COLORREF TextColor() const;

 protected:
  ControlRecordClass RecordClass() const override { return ControlRecordClass::Label; }
  void ConstrainBounds(int& left, int& top, int& width, int& height) override;
  void DrawDefaultLook(SkinPicture& picture) override;
  void DrawTexts(HDC dc, int width, int height) override;
  // Distance of the text from the left edge in the default look.
  virtual int TextInset() const { return 2; }
  // Room taken at the left of the text (an image before it).
  virtual int TextIndent() const { return 0; }
};

}  // namespace tavlox::skin
