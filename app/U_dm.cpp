#include "app/U_dm.h"

#include "ui/Application.h"
#include "ui/Win32Util.h"

namespace tavlox::app {

Tdm* dm = nullptr;

Tdm::Tdm(ui::TComponent* owner) : ui::TDataModule(owner) {
  Name = "dm";
  // An error in the creation handler is reported and start-up goes on.
  try {
    DataModuleCreate(this);
  } catch (const std::exception& e) {
    if (ui::Application) ui::Application->HandleException(e);
  }
}

void Tdm::DataModuleCreate(ui::TObject* sender) {
  // The Jet database beside the program; the connection is prepared, never opened.
  ops::DataModuleCreate(con1, ui::ExecutableDirectory());
}

}  // namespace tavlox::app
