// Shows the frame's system menu. The frame hands over the items and where to open; the presenter
// reports the chosen item's command. Behind this small interface so that the skinned popup menu
// can take the place of the platform's one.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "skin/SkinFrameModel.h"

namespace tavlox::skin {

class SystemMenuPresenter {
 public:
  virtual ~SystemMenuPresenter() = default;
  // Opens the menu at `anchor` (screen coordinates): at its left edge, just below it; a zero-size
  // anchor is the cursor's place. `chosen` runs with the command of the item chosen, not at all
  // when the menu is cancelled. Opening closes a menu still open.
  virtual void Open(HWND owner, const std::vector<SystemMenuItem>& items, const RECT& anchor,
                    std::function<void(FrameCommand)> chosen) = 0;
  // Closes an open menu without choosing.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

// The platform's popup menu (TrackPopupMenu), the items' captions with their short-cut texts.
std::unique_ptr<SystemMenuPresenter> CreatePlatformMenuPresenter();

}  // namespace tavlox::skin
