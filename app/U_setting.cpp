/*
 * Builds the settings dialog: a dialog-bordered form centred on its owner, with a captioned group
 * box, an OK button and a skin frame whose icons add roll-up. No click handler is attached to the
 * button here.
 */
#include "app/U_setting.h"

#include "app/Texts.h"
#include "app/U_Main.h"

namespace tavlox::app {

TF_Setting* F_Setting = nullptr;

TF_Setting::TF_Setting(ui::TComponent* owner) : ui::TForm(owner, "TF_Setting") {
  Name = "F_Setting";
  SetCaption(texts::kSettingCaption);
  BorderStyle = ui::TFormBorderStyle::bsDialog;
  BorderIcons = ui::biSystemMenu | ui::biMinimize | ui::biMaximize;
  SetClientSize(449, 280);
  Position = ui::TPosition::poOwnerFormCenter;
  Font() = ui::TFont("MS Sans Serif", -11);

  skgroupbox1 = new skin::TskSkinGroupBox(this, this);
  skgroupbox1->Name = "skgroupbox1";
  skgroupbox1->SetBounds(34, 24, 392, 201);
  skgroupbox1->SetCaption(texts::kSettingGroup);

  skbutton1 = new skin::TskSkinButton(this, this);
  skbutton1->Name = "skbutton1";
  skbutton1->SetBounds(352, 240, 75, 25);
  skbutton1->SetCaption(texts::kOkButton);

  skframe1 = new skin::TskSkinFrame(this);
  skframe1->Name = "skframe1";
  // The frame offers roll-up in addition to the icons set on the form itself.
  skframe1->BorderIcons = skin::biSystemMenu | skin::biMinimize | skin::biMaximize | skin::biRollUp;
  skframe1->ShowIcon = false;
  skframe1->UseDefaultSysMenu = true;
  // The group box draws from the main window's skin; the button has no skin data and always shows
  // its default look.
  if (F_Main) {
    // Without the main window, neither the frame nor the group box gets skin data.
    skframe1->SetSkinData(&F_Main->skdata1);
    skgroupbox1->SetSkinData(&F_Main->skdata1);
  }
}

}  // namespace tavlox::app
