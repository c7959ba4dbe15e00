// The skinned window frame of a form: takes over the form's non-client area (caption, border,
// caption buttons, system menu, window region, sizing) and draws it from the skin data, or as the
// plain default frame when no usable skin is there. The portable SkinFrameModel decides; this
// component turns the form's window messages into calls of it and puts its pictures on screen.
#pragma once

#include <memory>
#include <vector>

#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"
#include "skin/frame/SkinMenu.h"
#include "skin/frame/SystemMenuPresenter.h"
#include "ui/Forms.h"

namespace tavlox::skin {

enum class TskPositionInMonitor { sppDefault, sppScreenCenter };

class TskSkinFrame : public ui::TComponent, private ui::TFormFrameHook, private SkinDataObserver {
 public:
  // `owner` must be a form (anything else throws); the frame hooks its message handling at once.
  explicit TskSkinFrame(ui::TComponent* owner);
  ~TskSkinFrame() override;

  // Published properties. Those read when the skin is applied (SetSkinData, a skin change,
  // Refresh) take effect then.
  unsigned BorderIcons = kAllBorderIcons;  // TskBorderIcon bits
  bool ShowIcon = true;
  bool Sizeable = true;
  bool DraggAble = false;
  bool Magnetic = false;
  int MagneticSize = 10;
  bool AlphaBlend = false;
  bool AlphaBlendAnimation = false;
  int AlphaBlendValue = 200;
  bool MenusAlphaBlend = false;
  bool HideCaptionButtons = false;
  bool SupportNCArea = true;
  bool UseDefaultSysMenu = true;
  bool UseSkinFontInMenu = true;
  bool AlwaysMinimizeToTray = false;
  bool MaximizeOnFullScreen = false;
  int MinWidth = 0, MinHeight = 0, MaxWidth = 0, MaxHeight = 0;
  int ClientWidth = 0, ClientHeight = 0;
  int DefMenuItemHeight = 20;
  int MaxMenuItemsInWindow = 0;
  TskPositionInMonitor PositionInMonitor = TskPositionInMonitor::sppDefault;
  ui::TFont DefCaptionFont{"Arial", 14, ui::clBtnText, ui::fsBold};
  ui::TFont DefInActiveCaptionFont{"Arial", 14, ui::clBtnShadow, ui::fsBold};
  ui::TFont DefMenuItemFont{"Arial", 14, ui::clWindowText};

  TskSkinData* SkinData() const { return skinData_; }
  // Takes the skinnable flag of the skin data and applies the skin.
  void SetSkinData(TskSkinData* data);
  TskSkinData* MenusSkinData() const { return menusSkinData_; }
  void SetMenusSkinData(TskSkinData* data);
  // Applies the skin and the properties again.
  void Refresh();

  // Fired when the system menu opens, and when it has closed (its form got 1228).
  ui::TNotifyEvent OnSkinMenuOpen;
  ui::TNotifyEvent OnSkinMenuClose;

  // The system menu's presenter: the skinned popup menu (SkinMenu) unless another is set.
  void SetMenuPresenter(std::unique_ptr<SystemMenuPresenter> presenter);
  SystemMenuPresenter& MenuPresenter() { return *presenter_; }
  TskSkinMenu& SkinMenu() { return *skinMenu_; }

  // Window states and commands.
  void Maximize();
  void Minimize();
  void Restore();
  void RollUp();
  void RollDown();
  void RunCommand(FrameCommand command);
  // Opens the system menu at `anchor` (screen coordinates; zero size: at that point).
  void OpenSystemMenu(const RECT& anchor);

  const SkinFrameModel& Model() const { return model_; }
  bool Changing() const { return changing_; }

 private:
  bool FrameMessage(UINT msg, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  void SkinNotify(TskSkinData& sender, SkinMessage message) override {}
  void SkinDataDestroyed(TskSkinData& sender) override;

  HWND Window() const;
  FrameConfig CurrentConfig() const;
  void ApplySkin();
  void ApplyStyle(HWND hwnd);
  void SkinBeforeChange(TskSkinData* data);
  void SkinChanged(TskSkinData* data);
  void UpdateSize();
  void UpdateRegion();
  void PaintFrame(const SkinRect* only = nullptr);
  void PaintSkinned(HDC dc, const SkinRect* only);
  void PaintDefault(HDC dc);
  void DrawCaptionText(HDC dc, const FrameObject& caption);
  void DrawIcon(HDC dc, const FrameObject& button);
  void PaintClient(HDC dc);
  void RepaintObject(int index);
  SkinPoint WindowPoint(LPARAM screenPoint) const;
  SkinPoint ClientToWindowPoint(LPARAM clientPoint) const;
  void SetHovered(int index);
  void UpdateHoverFromCursor();
  void StartTimer(UINT_PTR id, UINT ms);
  void StopTimers();
  void MorphStep();
  bool PressObject(int index);
  void EndPress(bool runCommand);
  void OpenSystemMenuBelow(int buttonIndex);
  bool IsMainForm() const;
  void SetWindowBounds(const SkinRect& bounds);

  ui::TForm* form_ = nullptr;
  TskSkinData* skinData_ = nullptr;
  TskSkinData* menusSkinData_ = nullptr;
  SkinFrameModel model_;
  TskSkinMenu* skinMenu_ = nullptr;  // owned as a component
  std::unique_ptr<SystemMenuPresenter> presenter_;
  bool skinnable_ = true;
  bool changing_ = false;
  bool sizingOrMoving_ = false;
  int hovered_ = -1;
  int pressed_ = -1;
  SkinRect savedBounds_;  // screen rectangle before maximising or minimising; empty: none
  int rollUpHeight_ = 0;
  std::vector<SkinRect> appliedRegion_;
  bool regionApplied_ = false;
  bool hoverTimer_ = false, morphTimer_ = false;
  LONG lastCaptionClick_ = 0;  // message time of the last click on the caption; 0: none
  SkinPoint lastCaptionPoint_;
};

}  // namespace tavlox::skin
