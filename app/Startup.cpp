#include "app/Startup.h"

#include <objbase.h>
#include <ole2.h>

#include <memory>

#include "app/Texts.h"
#include "app/U_AboutBox.h"
#include "app/U_Main.h"
#include "app/U_atm.h"
#include "app/U_dm.h"
#include "app/U_downqvod.h"
#include "app/U_setting.h"
#include "base/ScopeGuard.h"
#include "browser/OleControl.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Win32Util.h"

namespace tavlox::app {

void CreateWindows() {
  ui::Application->CreateForm(F_Main);
  ui::Application->CreateForm(AboutBox);
  ui::Application->CreateForm(dm);
  ui::Application->CreateForm(F_downqvod);
  ui::Application->CreateForm(F_Setting);
}

int RunProgram() { return RunProgram(CreateWindows); }

int RunProgram(void (*createWindows)()) {
  // The code address that the start-up error box names.
  const void* const startCode = reinterpret_cast<const void*>(static_cast<int (*)()>(&RunProgram));

  // OLE for the user-interface thread, which the browser panes' document host needs (drag and
  // drop, the clipboard), from the first module on to the very end. A failed start is not
  // balanced.
  const bool oleUp = SUCCEEDED(OleInitialize(nullptr));
  auto oleDown = base::ScopeExit([oleUp] {
    if (oleUp) OleUninitialize();
  });

  // 1. Module initialisation: the automation server reads the command-line switches, then the
  //    class factory loads the type library from the program's own file.
  try {
    atm::InitComServer();
    atm::InitAtm();
  } catch (const std::exception& e) {
    ui::ShowStartupError(e, startCode);
    atm::FinalizeAtm();
    return 1;
  }

  // 2. Application initialisation: the user-interface thread becomes a single-threaded
  //    apartment; then the automation server starts (type library registration, the
  //    registration switches) and may end the process here, before any window exists.
  bool comUp = false;
  auto finalizeModules = [&comUp] {
    atm::FinalizeAtm();
    if (comUp) CoUninitialize();
  };
  try {
    ui::OleCheck(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    comUp = true;
    if (atm::StartComServer()) {
      finalizeModules();
      return 0;
    }
  } catch (const std::exception& e) {
    ui::ShowStartupError(e, startCode);
    finalizeModules();
    return 1;
  }

  auto application = std::make_unique<ui::TApplication>();
  try {
    // 3. The application title.
    application->SetTitle(texts::kApplicationTitle);

    // 4. The five windows, in order.
    createWindows();
  } catch (const std::exception& e) {
    ui::ShowStartupError(e, startCode);
    application.reset();
    finalizeModules();
    return 1;
  }

  // 5. Show the main window and run the message loop until the quit message. Showing it comes
  //    before the loop, so an error there ends the start-up like the ones above; the windows go
  //    first, so that none stays on the screen behind the box.
  try {
    application->ShowMainForm();
  } catch (const std::exception& e) {
    application.reset();
    ui::ShowStartupError(e, startCode);
    finalizeModules();
    return 1;
  }
  application->Run();

  // Shutdown: windows in reverse order of creation, then the modules in reverse order.
  application->DestroyForms();
  F_Main = nullptr;
  AboutBox = nullptr;
  dm = nullptr;
  F_downqvod = nullptr;
  F_Setting = nullptr;
  BoxUrl.clear();
  application.reset();
  finalizeModules();
  return 0;
}

}  // namespace tavlox::app
