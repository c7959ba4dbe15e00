/*
 * The player download dialog holds a label, a progress bar that runs 0 to 100 until the
 * installer's size is known, a skin frame and a one-shot timer. ShowAndArm shows the dialog and
 * arms the timer. The timer event switches itself off and hands the HTTP client and two callbacks
 * to RunInstallerStep. The download's progress comes back through OnWork into http1Work, which
 * moves the bar.
 */
#include "app/U_downqvod.h"

#include <algorithm>
#include <climits>

#include "app/Texts.h"
#include "app/U_Main.h"
#include "app/ops/PlayerInstaller.h"
#include "app/ops/StartupChecks.h"
#include "ui/Win32Util.h"

namespace tavlox::app {

TF_downqvod* F_downqvod = nullptr;

namespace {
// Narrows a 64-bit byte count for the int-based bar and handler; e.g. 5,000,000,000 becomes
// INT_MAX (2147483647), and anything below INT_MIN becomes INT_MIN.
int ClampToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX)); }
}  // namespace

TF_downqvod::TF_downqvod(ui::TComponent* owner)
    : ui::TForm(owner, "TF_downqvod"), InstallerUrl(ops::PlayerInstallerUrl()), VendorHome(ops::PlayerVendorHome()) {
  Name = "F_downqvod";
  SetCaption(texts::kDownloadCaption);
  SetClientSize(415, 132);
  Position = ui::TPosition::poDesktopCenter;
  BorderIcons = ui::biSystemMenu;
  Font() = ui::TFont("MS Sans Serif", -11);

  lbl1 = new ui::TLabel(this, this);
  lbl1->Name = "lbl1";
  lbl1->SetBounds(136, 26, 145, 13);
  lbl1->SetCaption(texts::kDownloading);
  lbl1->Transparent = true;

  pb1 = new ui::TProgressBar(this, this);
  pb1->Name = "pb1";
  pb1->SetBounds(16, 56, 385, 17);
  pb1->SetRange(0, 100);
  pb1->SetPosition(0);

  skframe1 = new skin::TskSkinFrame(this);
  skframe1->Name = "skframe1";
  skframe1->BorderIcons = skin::biSystemMenu;
  skframe1->ShowIcon = false;
  skframe1->UseDefaultSysMenu = true;
  skframe1->Sizeable = true;
  skframe1->DraggAble = false;
  // The skin data belongs to the main window, so it is attached only when F_Main already exists
  // when this dialog is built.
  if (F_Main) skframe1->SetSkinData(&F_Main->skdata1);

  tmr1 = new ui::TTimer(this);
  tmr1->Name = "tmr1";
  tmr1->SetEnabled(false);
  // ShowAndArm sets the interval to 1100 before it enables the timer, so this value is replaced
  // before the first tick.
  tmr1->SetInterval(2000);
  tmr1->SetOnTimer([this](ui::TObject* s) { tmr1Timer(s); });

  // The installer's HTTP client: a finite read limit, and its progress moves the bar.
  ops::ConfigureShellHttp(http1);
  http1.OnWork = [this](TNetHTTP&, TWorkMode mode, int64_t count) {
    // Reads arrive as mode 0 and every other mode as 1, but http1Work ignores the mode and uses
    // only the count.
    http1Work(this, mode == wmRead ? 0 : 1, ClampToInt(count));
  };
}

void TF_downqvod::ShowAndArm() {
  Show();
  BringToFront();
  tmr1->SetInterval(1100);
  tmr1->SetEnabled(true);
}

void TF_downqvod::tmr1Timer(ui::TObject* sender) {
  // The timer is switched off first, so each ShowAndArm leads to one installer step and later
  // ticks cannot start another.
  tmr1->SetEnabled(false);
  ops::InstallerDialogHooks hooks{
      [this](int64_t max) { pb1->SetRange(pb1->Min(), ClampToInt(std::max<int64_t>(max, 0))); },
      [this] { Close(); }};
  ops::RunInstallerStep(Handle(), http1, hooks, ui::ExecutableDirectory(), InstallerUrl, VendorHome);
}

void TF_downqvod::http1Work(ui::TObject* sender, int workMode, int workCount) {
  // The running total of the current read, whatever the mode; the bar clamps it to its range.
  pb1->SetPosition(workCount);
}

}  // namespace tavlox::app
