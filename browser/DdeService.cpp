#include "browser/DdeService.h"

#include <dde.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstring>
#include <vector>

#include "base/ScopeGuard.h"
#include "browser/FilterRules.h"
#include "ui/Bstr.h"
#include "ui/UniqueHandle.h"
#include "ui/Variant.h"
#include "ui/Win32Util.h"

namespace tavlox::browser {
namespace {

const char kUtilityClass[] = "TExtWebBrowserDDE";

// The default value of a key under HKEY_CLASSES_ROOT; false when there is none.
bool ReadClassesValue(const char* path, std::string& out) {
  ui::UniqueRegKey key;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, path, 0, KEY_READ, key.Put()) != ERROR_SUCCESS) return false;
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(key.Get(), nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return false;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
  std::vector<char> data(size + 1, '\0');
  if (RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
      ERROR_SUCCESS)
    return false;
  out.assign(data.data(), strnlen(data.data(), data.size()));
  return true;
}

// The command name in a ddeexec text such as "[ViewFolder("%l", %I, %S)]".
bool ReadCommandName(const char* path, std::string& out) {
  std::string text;
  if (!ReadClassesValue(path, text)) return false;
  const std::optional<FolderCommand> command = ParseFolderCommand(text);  // the name: as in a request
  out = command ? command->name : std::string();
  return true;
}

std::string AtomName(ATOM atom) {
  char name[256] = "";
  const UINT length = atom ? GlobalGetAtomNameA(atom, name, sizeof name) : 0;
  return std::string(name, length);
}

// A copy of the item id list at `list`, or empty when the memory there does not hold a whole
// list: the list must lie within one readable stretch of this process's memory, so that a wrong
// number in a command cannot make the pane read outside it.
std::vector<BYTE> CopyIdList(const void* list) {
  MEMORY_BASIC_INFORMATION info{};
  if (!list || !VirtualQuery(list, &info, sizeof info) || info.State != MEM_COMMIT) return {};
  const DWORD readable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE |
                         PAGE_EXECUTE_WRITECOPY;
  if (!(info.Protect & readable) || (info.Protect & (PAGE_GUARD | PAGE_NOACCESS))) return {};
  const BYTE* start = static_cast<const BYTE*>(list);
  const BYTE* end = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize;
  const BYTE* at = start;
  for (;;) {
    if (end - at < 2) return {};
    USHORT size;
    std::memcpy(&size, at, sizeof size);
    if (size == 0) break;
    if (size < sizeof size || size > end - at) return {};
    at += size;
  }
  return std::vector<BYTE>(start, at + 2);
}

// The shell's shared memory functions, exported by ordinal only.
std::vector<BYTE> CopySharedIdList(std::uint64_t handleValue, DWORD process) {
  ui::UniqueModule shlwapi(LoadLibraryA("shlwapi.dll"));
  if (!shlwapi) return {};
  auto lock = reinterpret_cast<decltype(&::SHLockShared)>(
      reinterpret_cast<void*>(GetProcAddress(shlwapi.Get(), MAKEINTRESOURCEA(8))));
  auto unlock = reinterpret_cast<decltype(&::SHUnlockShared)>(
      reinterpret_cast<void*>(GetProcAddress(shlwapi.Get(), MAKEINTRESOURCEA(9))));
  auto release = reinterpret_cast<decltype(&::SHFreeShared)>(
      reinterpret_cast<void*>(GetProcAddress(shlwapi.Get(), MAKEINTRESOURCEA(10))));
  if (!lock || !unlock || !release) return {};
  HANDLE handle = reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handleValue));
  void* list = lock(handle, process);
  if (!list) return {};
  std::vector<BYTE> copy = CopyIdList(list);
  unlock(list);
  release(handle, process);
  return copy;
}

std::vector<BYTE> CommandIdList(const FolderCommand& command) {
  switch (command.idList) {
    case FolderCommand::IdList::Shared: return CopySharedIdList(command.idListValue, command.idListProcess);
    case FolderCommand::IdList::Address:
      if (command.idListValue > UINTPTR_MAX) return {};
      return CopyIdList(reinterpret_cast<const void*>(static_cast<UINT_PTR>(command.idListValue)));
    case FolderCommand::IdList::None: break;
  }
  return {};
}

}  // namespace

DdeNames& ProcessDdeNames() {
  static DdeNames names;
  return names;
}

void ReadDdeNames() {
  DdeNames& n = ProcessDdeNames();
  n = DdeNames{};
  // In this order; the first that cannot be read ends the reading.
  ReadClassesValue("htmlfile\\shell\\open\\ddeexec\\application", n.htmlApplication) &&
      ReadClassesValue("htmlfile\\shell\\open\\ddeexec\\topic", n.htmlTopic) &&
      ReadClassesValue("Folder\\shell\\open\\ddeexec\\application", n.folderApplication) &&
      ReadClassesValue("Folder\\shell\\open\\ddeexec\\topic", n.folderTopic) &&
      ReadCommandName("Folder\\shell\\open\\ddeexec", n.viewCommand) &&
      ReadCommandName("Folder\\shell\\explore\\ddeexec", n.exploreCommand) &&
      ReadCommandName("Directory\\shell\\find\\ddeexec", n.findCommand);
}

TDdeService::TDdeService(std::function<HWND()> paneWindow, std::function<void(const VARIANT& address)> navigate)
    : paneWindow_(std::move(paneWindow)), navigate_(std::move(navigate)) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = UtilityProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kUtilityClass;
  RegisterClassExA(&wc);  // fails harmlessly once registered
  // A hidden top-level window: DDE initiates are broadcast to the top-level windows.
  window_ = CreateWindowExA(WS_EX_TOOLWINDOW, kUtilityClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance,
                            nullptr);
  if (window_) SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TDdeService::~TDdeService() {
  if (window_) {
    SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

LRESULT CALLBACK TDdeService::UtilityProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  auto* service = reinterpret_cast<TDdeService*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (msg == WM_DDE_INITIATE && service) {
    service->Initiate(reinterpret_cast<HWND>(wparam), LOWORD(lparam), HIWORD(lparam));
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

void TDdeService::Initiate(HWND client, ATOM application, ATOM topic) {
  if (busy_ || (Enabled && !Enabled())) return;
  // Only windows of this thread: the replies are sent and posted without crossing threads.
  DWORD process = 0;
  if (!client || GetWindowThreadProcessId(client, &process) != GetCurrentThreadId() || process != GetCurrentProcessId())
    return;
  // The application's name chooses the pair; the atoms themselves are compared (without regard
  // to case, as the platform compares atom names).
  const std::string applicationName = AtomName(application);
  const DdeNames& names = ProcessDdeNames();
  htmlMode_ = applicationName == names.htmlApplication;
  const std::string& wantedApplication = htmlMode_ ? names.htmlApplication : names.folderApplication;
  const std::string& wantedTopic = htmlMode_ ? names.htmlTopic : names.folderTopic;
  const ATOM ownApplication = wantedApplication.empty() ? 0 : GlobalAddAtomA(wantedApplication.c_str());
  const ATOM ownTopic = wantedTopic.empty() ? 0 : GlobalAddAtomA(wantedTopic.c_str());
  HWND pane = paneWindow_ ? paneWindow_() : nullptr;
  if (ownApplication && ownTopic && ownApplication == application && ownTopic == topic && pane) {
    // The acknowledgement carries the references just added: the client deletes the atoms of
    // the acknowledgement as well as its own, so they must not be deleted here.
    SendMessageA(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(pane), MAKELPARAM(ownApplication, ownTopic));
    return;
  }
  if (ownApplication) GlobalDeleteAtom(ownApplication);
  if (ownTopic) GlobalDeleteAtom(ownTopic);
}

void TDdeService::Terminate(WPARAM client) {
  HWND pane = paneWindow_ ? paneWindow_() : nullptr;
  PostMessageA(reinterpret_cast<HWND>(client), WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(pane), 0);
}

void TDdeService::Execute(WPARAM client, LPARAM lparam) {
  UINT_PTR low = 0, high = 0;
  if (!UnpackDDElParam(WM_DDE_EXECUTE, lparam, &low, &high)) return;
  HGLOBAL commands = reinterpret_cast<HGLOBAL>(high);
  const char* locked = commands ? static_cast<const char*>(GlobalLock(commands)) : nullptr;
  if (!locked) return;  // no command to answer
  // The text ends at its zero, or at the end of the block when the client left it out.
  const std::string command(locked, strnlen(locked, GlobalSize(commands)));
  GlobalUnlock(commands);

  auto acknowledge = [&](bool done) {
    HWND pane = paneWindow_ ? paneWindow_() : nullptr;
    const LPARAM ack = ReuseDDElParam(lparam, WM_DDE_EXECUTE, WM_DDE_ACK, done ? 0x8000 : 0, high);
    if (!PostMessageA(reinterpret_cast<HWND>(client), WM_DDE_ACK, reinterpret_cast<WPARAM>(pane), ack))
      FreeDDElParam(WM_DDE_ACK, ack);
  };
  bool done = false;
  try {
    if (Enabled && !Enabled()) {
      done = false;
    } else if (htmlMode_) {
      const std::string address = HtmlCommandAddress(command);
      if (!address.empty() && navigate_) {
        ui::Variant target;
        target->vt = VT_BSTR;
        target->bstrVal = ui::Bstr(ui::AnsiToWide(address)).Detach();
        navigate_(*target.Get());
      }
      done = true;
    } else {
      done = ExecuteFolder(command);
    }
  } catch (...) {
    // The client is not left waiting; the error itself goes on to the error box.
    acknowledge(false);
    throw;
  }
  acknowledge(done);
}

bool TDdeService::ExecuteFolder(const std::string& text) {
  const auto command = ParseFolderCommand(text);
  if (!command || command->name.empty()) return false;
  const DdeNames& names = ProcessDdeNames();
  const bool view = command->name == names.viewCommand;
  const bool explore = !view && command->name == names.exploreCommand;
  const bool find = !view && !explore && command->name == names.findCommand;
  if (!view && !explore && !find) return false;
  const std::vector<BYTE> idList = command->path.empty() ? CommandIdList(*command) : std::vector<BYTE>();
  if (view) {
    if (!navigate_) return true;
    ui::Variant target;
    if (!command->path.empty()) {
      target->vt = VT_BSTR;
      target->bstrVal = ui::Bstr(ui::AnsiToWide(command->path)).Detach();
    } else if (!idList.empty()) {
      SAFEARRAY* bytes = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(idList.size()));
      if (!bytes) return false;
      std::memcpy(bytes->pvData, idList.data(), idList.size());
      target->vt = VT_ARRAY | VT_UI1;
      target->parray = bytes;
    } else {
      return true;  // nothing to show
    }
    navigate_(*target.Get());
    return true;
  }
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.lpVerb = explore ? "explore" : "find";
  if (explore) {
    info.fMask |= SEE_MASK_CLASSNAME;
    info.lpClass = "folder";
  }
  if (!command->path.empty()) {
    info.lpFile = command->path.c_str();
  } else if (!idList.empty()) {
    info.fMask |= SEE_MASK_IDLIST;
    info.lpIDList = const_cast<BYTE*>(idList.data());
  }
  info.nShow = command->showCommand;
  busy_ = true;
  const auto clearBusy = base::ScopeExit([] { busy_ = false; });
  if (ShellExecuteEx) ShellExecuteEx(&info);
  return true;
}

}  // namespace tavlox::browser
