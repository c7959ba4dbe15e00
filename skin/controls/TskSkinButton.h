// The skinned push button: the button record's state images (with the fade between normal and hot),
// the caption word-wrapped with its "&" accelerator, mouse and keyboard clicks, the dialog keys,
// the default-active mark, ModalResult, repeat mode and groups. The portable SkinButtonModel
// decides; this class turns messages into its calls and runs clicks, timers and painting.
#pragma once

#include "skin/SkinButtonModel.h"
#include "skin/controls/TskSkinCustomControl.h"

namespace tavlox::skin {

enum class TskButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

class TskSkinButton : public TskSkinCustomControl {
 public:
  TskSkinButton(ui::TComponent* owner, ui::TWinControl* parent);
  ~TskSkinButton() override;

  // Published properties.
  int ImageIndex = -1;
  bool UseSkinSize = true;
  bool UseSkinFontColor = true;
  bool RepeatMode = false;
  unsigned RepeatInterval = 100;
  bool AllowAllUp = false;
  bool TabStop = true;
  bool Default = false;
  bool Cancel = false;
  int ModalResult = 0;
  int NumGlyphs = 1;
  int Margin = -1;
  int Spacing = 1;
  TskButtonLayout Layout = TskButtonLayout::blGlyphLeft;

  bool CanFocused() const { return model_.CanFocused; }
  // Also sets TabStop.
  void SetCanFocused(bool value);
  int GroupIndex() const { return model_.GroupIndex; }
  // A non-zero group makes the button not focusable.
  void SetGroupIndex(int value);
  bool Down() const { return model_.Down(); }
  // Stores the state, restarts the fade and repaints; in a group without AllowAllUp it raises the
  // other down buttons of the group on the same parent.
  void SetDown(bool value);
  bool Enabled() const;
  void SetEnabled(bool value);

  // What the button shows now, for tests and tools.
  const SkinButtonModel& Model() const { return model_; }
  ButtonImage CurrentImage() const;
  // Runs the button's action: the parent form's ModalResult (when the button can take the
  // focus), then OnClick.
  void Click() override;

 protected:
  ControlRecordClass RecordClass() const override { return ControlRecordClass::Button; }
  void FillCreateParams(CreateParams& params) override;
  void ConstrainBounds(int& left, int& top, int& width, int& height) override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  bool DialogKey(const MSG& msg) override;
  void SkinDropped() override;
  void DrawSkinned(SkinPicture& picture) override;
  void DrawDefaultLook(SkinPicture& picture) override;
  void DrawTexts(HDC dc, int width, int height) override;
  void MouseEntered() override;
  void MouseLeft() override;

 private:
  void SyncSkinEffects();
  // Runs the fade timer while the model fades; repaints.
  void Changed();
  void StopTimers();
  void FocusAndClick();
  // Moves the default-active mark among the buttons of this button's form: to the button that
  // has the focus (`focus`), else to the Default button.
  void UpdateDefaultActive(HWND focus);
  ButtonSkinImages SkinImages() const;
  SkinPoint CursorPoint() const;
  SkinButtonModel model_;
  bool morphTimer_ = false, repeatTimer_ = false;
};

}  // namespace tavlox::skin
