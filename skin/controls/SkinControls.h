// Skinned controls of the skin library: panels, status bar, status panels, group box and push
// button, one class per header. Each draws itself from a named control record of its skin data;
// without a usable record it draws its plain default look.
#pragma once

#include "skin/controls/TskSkinButton.h"
#include "skin/controls/TskSkinControl.h"
#include "skin/controls/TskSkinCustomControl.h"
#include "skin/controls/TskSkinGroupBox.h"
#include "skin/controls/TskSkinLabel.h"
#include "skin/controls/TskSkinPanel.h"
#include "skin/controls/TskSkinStatusBar.h"
#include "skin/controls/TskSkinStatusPanel.h"
