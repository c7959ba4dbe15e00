// The base of every skinned windowed control: finds its record by name and class in its skin data,
// applies the record's size rules, takes the window region from the record's mask, and paints into
// one off-screen picture (the skinned look, or the default look without a usable record) copied to
// the window once. The form's frame passes the skin's change notifications on to it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "skin/SkinControlModel.h"
#include "skin/SkinData.h"
#include "skin/frame/DibPool.h"
#include "skin/frame/SkinChangeTarget.h"
#include "ui/Controls.h"

namespace tavlox::skin {

using ui::TColor;
using ui::TFont;

enum class TskSkinBorderStyle { bvFrame, bvRaised, bvLowered, bvNone };
ControlBorder BorderOf(TskSkinBorderStyle style);

class TskSkinControl : public ui::TWinControl, public SkinChangeTarget, private SkinDataObserver {
 public:
  TskSkinControl(ui::TComponent* owner, ui::TWinControl* parent, std::string skinDataName);
  ~TskSkinControl() override;

  // Published properties.
  std::string HintTitle;
  int HintImageIndex = 0;
  bool DrawDefault = true;
  std::string AreaName;
  // The record's name; setting it only stores it, the next paint uses it.
  std::string SkinDataName;
  bool AlphaBlend = false;
  int AlphaBlendValue = 200;
  bool UseSkinCursor = false;
  ui::TNotifyEvent OnMouseEnter;
  ui::TNotifyEvent OnMouseLeave;

  TskSkinData* SkinData() const { return skinData_; }
  // A loaded skin data is taken up at once (record, size rules, region, repaint).
  virtual void SetSkinData(TskSkinData* data);
  // Index of the control's record in the skin data's control list; -1 = none.
  int SkinIndex() const { return skin_.Index(); }
  const ControlSkin& Skin() const { return skin_; }

  // The form's frame: before a skin change (the record is forgotten) and after it.
  TskSkinData* ChangeTargetSkinData() const override { return skinData_; }
  void SkinDropped() override;
  void SkinTakenUp() override;

  // The system colours of the default looks, as pixels.
  static ControlColors SystemColors();

 protected:
  // The record class this control takes its look from.
  virtual ControlRecordClass RecordClass() const { return ControlRecordClass::Custom; }
  // Looks the record up again (before every paint, size change and skin change).
  void LookUpRecord();
  // The size a request becomes: the record's size rules.
  void ConstrainBounds(int& left, int& top, int& width, int& height) override;
  // Aligned children lie in the record's client rectangle for the current size.
  ui::LayoutRect ClientRectForChildren() const override;
  // The rectangle for children without a usable record.
  virtual SkinRect DefaultClientRect(int width, int height) const { return {0, 0, width, height}; }
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  // Paints the whole control on `dc`: one picture of its size, the skinned or default look, the
  // texts, one copy.
  virtual void PaintControl(HDC dc, int width, int height, const RECT& update);
  virtual void DrawSkinned(SkinPicture& picture);
  virtual void DrawDefaultLook(SkinPicture& picture);
  // Texts on the drawn picture (`dc` has the picture selected).
  virtual void DrawTexts(HDC dc, int width, int height) {}
  void UpdateRegion();
  // The mouse's enter and leave (tracked by the platform's leave notification).
  virtual void MouseEntered() {}
  virtual void MouseLeft() {}
  bool MouseInside() const { return mouseInside_; }

  ControlSkin skin_;

 private:
  void SkinNotify(TskSkinData& sender, SkinMessage message) override {}
  void SkinDataDestroyed(TskSkinData& sender) override;
  TskSkinData* skinData_ = nullptr;
  bool changing_ = false;
  bool regionApplied_ = false;
  bool mouseInside_ = false;
};

// Draws `text` with the font and colour in `rect` of `dc` (transparent), with DrawText's format.
void DrawSkinText(HDC dc, const std::string& text, const TFont& font, COLORREF color, RECT rect, UINT format);
// The size of `text` in the font (single line unless `format` says otherwise, within `width`).
SkinPoint MeasureSkinText(HDC dc, const std::string& text, const TFont& font, UINT format, int width = 0);

}  // namespace tavlox::skin
