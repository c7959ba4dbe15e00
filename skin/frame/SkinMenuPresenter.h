// The frame's system menu shown by the skinned popup menu: the system-menu items become a menu
// whose items run the frame's commands, drawn from the skin data the frame names for its menus.
#pragma once

#include <functional>
#include <vector>

#include "skin/frame/SkinMenu.h"
#include "skin/frame/SystemMenuPresenter.h"

namespace tavlox::skin {

class SkinMenuPresenter final : public SystemMenuPresenter {
 public:
  // `menu` is the frame's presenter component; `skinData` and `settings` are asked at each opening
  // (the frame's MenusSkinData or SkinData, and its menu properties).
  SkinMenuPresenter(TskSkinMenu& menu, std::function<const TskSkinData*()> skinData,
                    std::function<MenuSettings()> settings);
  void Open(HWND owner, const std::vector<SystemMenuItem>& items, const RECT& anchor,
            std::function<void(FrameCommand)> chosen) override;
  void Close() override;
  bool IsOpen() const override;

 private:
  TskSkinMenu& menu_;
  std::function<const TskSkinData*()> skinData_;
  std::function<MenuSettings()> settings_;
};

}  // namespace tavlox::skin
