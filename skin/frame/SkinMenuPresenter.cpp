/*
 * Adapts the skinned popup menu to the system-menu interface, forwarding opening, closing and the
 * open test to the shared TskSkinMenu.
 */
#include "skin/frame/SkinMenuPresenter.h"

namespace tavlox::skin {

SkinMenuPresenter::SkinMenuPresenter(TskSkinMenu& menu, std::function<const TskSkinData*()> skinData,
                                     std::function<MenuSettings()> settings)
    : menu_(menu), skinData_(std::move(skinData)), settings_(std::move(settings)) {}

void SkinMenuPresenter::Open(HWND, const std::vector<SystemMenuItem>& items, const RECT& anchor,
                             std::function<void(FrameCommand)> chosen) {
  // Settings and skin data are read anew at each opening; without a settings callback the menu
  // keeps its previous settings, and without a skin-data callback it gets null.
  if (settings_) menu_.Settings = settings_();
  menu_.Popup(SystemMenuOf(items, chosen), anchor, skinData_ ? skinData_() : nullptr);
}

void SkinMenuPresenter::Close() { menu_.CloseAll(); }

bool SkinMenuPresenter::IsOpen() const { return menu_.Visible(); }

}  // namespace tavlox::skin
