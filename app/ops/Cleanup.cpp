/*
 * Runs the program's exit clean-up. It ends the player's processes by name, deletes the player's
 * cache files, and sweeps the cursor across the notification area before redrawing it.
 * RunExitCleanup calls these steps in that order and guards each one on its own. The process walk
 * uses ToolHelp functions that are looked up once from kernel32. The cache directory comes from
 * the registry through ReadShellRegString and is then shaped by CacheDirectoryOf.
 */
#include "app/ops/Cleanup.h"

#include <tlhelp32.h>

#include <type_traits>

#include "app/ops/ShellRegistry.h"
#include "app/ops/ShellRules.h"
#include "ui/UniqueHandle.h"
#include "ui/Win32Util.h"

namespace tavlox::ops {

// The 8-bit process entry; the 32-bit program's layout is 296 bytes.
using ProcessEntryA = tagPROCESSENTRY32;
// The size test applies only to 32-bit builds; on other builds the pointer-size test makes it
// pass.
static_assert(sizeof(void*) != 4 || sizeof(ProcessEntryA) == 296, "PROCESSENTRY32 of the 32-bit program");

namespace {

using CreateSnapshotFn = decltype(&::CreateToolhelp32Snapshot);
using ProcessWalkFn = decltype(&::Process32First);
// A single pointer type serves both walk functions, because the loop calls both through ToolHelp
// members of that type.
static_assert(std::is_same_v<ProcessWalkFn, decltype(&::Process32Next)>);

struct ToolHelp {
  CreateSnapshotFn createSnapshot = nullptr;
  ProcessWalkFn first = nullptr;
  ProcessWalkFn next = nullptr;
  bool Available() const { return createSnapshot && first && next; }
};

// Looked up by name on first use: older systems may lack them, and then no process is found.
const ToolHelp& ToolHelpFunctions() {
  // As a function-local static, the lookup runs once on the first call, and every later call sees
  // the same result, including null pointers.
  static const ToolHelp functions = [] {
    ToolHelp t;
    if (HMODULE kernel = GetModuleHandleA("kernel32.dll")) {
      t.createSnapshot = reinterpret_cast<CreateSnapshotFn>(GetProcAddress(kernel, "CreateToolhelp32Snapshot"));
      t.first = reinterpret_cast<ProcessWalkFn>(GetProcAddress(kernel, "Process32First"));
      t.next = reinterpret_cast<ProcessWalkFn>(GetProcAddress(kernel, "Process32Next"));
    }
    return t;
  }();
  return functions;
}

}  // namespace

void KillProcessByName(const std::string& exeName) {
  const ToolHelp& th = ToolHelpFunctions();
  if (!th.Available()) return;
  ui::UniqueKernelHandle snapshot(th.createSnapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return;
  ProcessEntryA entry{};
  // dwSize must hold the structure's size before the first call, or the walk does not start.
  entry.dwSize = sizeof entry;
  for (BOOL more = th.first(snapshot.Get(), &entry); more; more = th.next(snapshot.Get(), &entry)) {
    // strnlen keeps the name inside the fixed buffer even when it has no terminating zero.
    const size_t length = strnlen(entry.szExeFile, sizeof entry.szExeFile);
    if (!ExeNameMatches(std::string_view(entry.szExeFile, length), exeName)) continue;
    // Every matching process is tried, not only the first; a process that cannot be opened for
    // termination is skipped.
    ui::UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID));
    if (process) TerminateProcess(process.Get(), 0);
  }
}

std::string GetQvodCachePath() { return ReadShellRegString(HKEY_CURRENT_USER, kQvodOptionKey, kQvodSavePathValue); }

void ClearCacheDirectory(const std::string& dirValue) {
  const std::string dir = CacheDirectoryOf(dirValue, ui::IsAnsiLeadByte);
  if (dir.empty()) return;
  try {
    WIN32_FIND_DATAA found;
    ui::UniqueFindHandle find(FindFirstFileA((dir + "*.*").c_str(), &found));
    if (!find) return;
    do {
      // Failed deletions are ignored. Only an entry whose attribute word is exactly 16, or whose
      // name carries the partial-download marker, is left alone.
      if (ShouldDeleteCacheEntry(found.dwFileAttributes, found.cFileName)) DeleteFileA((dir + found.cFileName).c_str());
    } while (FindNextFileA(find.Get(), &found));
  } catch (...) {
    // The clean-up reports nothing.
  }
}

void ClearQvodCache() {
  std::string dir;
  try {
    // A missing key or value reads as empty, and ClearCacheDirectory returns at once for an empty
    // directory.
    dir = GetQvodCachePath();
  } catch (const ERegistryException&) {
    return;  // a value that is no string names no cache directory
  }
  ClearCacheDirectory(dir);
}

void RefreshTrayIcons(const TrayMoveObserver& onMove) {
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  if (taskbar) RefreshTrayIconsOf(taskbar, onMove);
}

void RefreshTrayIconsOf(HWND taskbar, const TrayMoveObserver& onMove) {
  if (!taskbar) return;
  HWND tray = FindWindowExA(taskbar, nullptr, "TrayNotifyWnd", nullptr);
  RECT r;
  if (!tray || !GetWindowRect(tray, &r)) return;
  const int cx = GetSystemMetrics(SM_CXSMICON);
  const int cy = GetSystemMetrics(SM_CYSMICON);
  POINT saved{};
  // The cursor is put back afterwards only if its position could be read before the sweep.
  const bool haveSaved = GetCursorPos(&saved) != FALSE;
  for (const CursorPoint& p : TraySweepPositions({r.left, r.top, r.right, r.bottom}, cx, cy)) {
    SetCursorPos(p.x, p.y);
    if (onMove) onMove(p.x, p.y);
    // Each position waits 2 ms, so e.g. 300 positions take at least 0.6 s.
    Sleep(2);
  }
  if (haveSaved) SetCursorPos(saved.x, saved.y);
  RedrawWindow(tray, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void RunExitCleanup() {
  // Each step on its own: one that fails must not keep the others from running.
  try { KillProcessByName(kQvodPlayerExe); } catch (...) {}
  try { KillProcessByName(kQvodTerminalExe); } catch (...) {}
  try { ClearQvodCache(); } catch (...) {}
  try { RefreshTrayIcons(); } catch (...) {}
}

}  // namespace tavlox::ops
