/*
 * Runs the download dialog's installer step. If the installer already sits beside the program, it
 * is started directly. Otherwise its size is requested with HEAD, the body is fetched into memory
 * and checked for completeness, then written under a temporary name, renamed into place and
 * started. Every exception ends on one path: it removes the temporary file, shows the failure box
 * and opens the vendor's home page.
 */
#include "app/ops/PlayerInstaller.h"

#include <shellapi.h>

#include "app/ops/ShellTexts.h"
#include "app/ops/StartupChecks.h"
#include "base/Exception.h"
#include "http/NetHTTP.h"
#include "http/Stream.h"
#include "tavlox/deployment.h"
#include "ui/ProgramMessageBox.h"
#include "ui/UniqueHandle.h"

namespace tavlox::ops {

namespace {

// Why the installer step failed; the user sees only the one download failure message.
class EInstallerError : public base::Exception {
 public:
  using base::Exception::Exception;
  const char* ClassName() const noexcept override { return "EInstallerError"; }
};

bool IsExistingFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  // A directory that has the installer's name counts as absent.
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Writes the bytes under `temp`, then renames it to `target`. A failure removes `temp`, so no
// partial installer is ever left for a later start to run.
void WriteWholeInstaller(const std::string& target, const std::string& temp, const char* data, int64_t size) {
  ui::UniqueKernelHandle file(
      CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw EInstallerError("Cannot create file \"" + temp + "\"");
  bool ok = true;
  int64_t done = 0;
  while (ok && done < size) {
    // Each write is at most 1 MiB because WriteFile takes a 32-bit count; e.g. 2.5 MiB is written
    // as 1, 1 and 0.5 MiB.
    DWORD chunk = static_cast<DWORD>(std::min<int64_t>(size - done, 1 << 20));
    DWORD written = 0;
    ok = WriteFile(file.Get(), data + done, chunk, &written, nullptr) && written == chunk;
    done += written;
  }
  // The handle is closed before the rename, and a failed close also counts as a failure.
  ok = file.Close() && ok;
  if (ok) ok = MoveFileExA(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
  if (!ok) {
    DeleteFileA(temp.c_str());
    throw EInstallerError("Cannot write file \"" + target + "\"");
  }
}

}  // namespace

std::string PlayerInstallerUrl() { return std::string("http://") + TAVLOX_VENDOR_HOST + "/QvodSetup3_blue.exe"; }

std::string PlayerVendorHome() { return TAVLOX_VENDOR_HOME; }

bool RunInstallerStep(HWND dialog, TNetHTTP& http, const InstallerDialogHooks& hooks, const std::string& exeDir,
                      const std::string& url, const std::string& vendorHome) {
  const std::string file = exeDir + kInstallerFileName;
  const std::string temp = file + ".part";
  try {
    if (!IsExistingFile(file)) {
      // Only a component without a positive read timeout is reconfigured, so any limit already set
      // is kept.
      if (http.ReadTimeout() <= 0) ConfigureShellHttp(http);
      TMemoryStream buffer;
      http.ProbeHead(url);
      const int64_t length = http.LastResponse().ContentLength();
      // Without a Content-Length the bar has no maximum and the body cannot be checked, so the
      // step fails before fetching it.
      if (length < 0) throw EInstallerError("The installer's size is unknown");
      if (hooks.setProgressMax) hooks.setProgressMax(length);
      http.FetchInto(url, buffer);
      // Only an installer that arrived whole is written and run.
      const int64_t announced = http.LastResponse().ContentLength();
      if (!http.LastBodyComplete() || (announced >= 0 && buffer.Size() < announced))
        throw EInstallerError("The installer arrived incomplete");
      WriteWholeInstaller(file, temp, buffer.Data(), buffer.Size());
    }
    ShellExecuteA(dialog, "open", file.c_str(), nullptr, nullptr, SW_SHOW);
    if (hooks.closeDialog) hooks.closeDialog();
    return true;
  } catch (...) {
    // This also runs when the temporary file was never created; the deletion then simply fails.
    DeleteFileA(temp.c_str());
    ui::ProgramMessageBox(dialog, kDownloadFailed, kPromptCaption, MB_ICONINFORMATION);
    ShellExecuteA(dialog, "open", vendorHome.c_str(), nullptr, nullptr, SW_SHOW);
    return false;
  }
}

}  // namespace tavlox::ops
