// The main pane's DDE service with real DDE messages from client windows of this thread and of
// another one: the names from the registry, initiate, execute in both modes and terminate. A test
// double stands in for the browser control (its Navigate2 log) and for ShellExecuteEx.
#include <gtest/gtest.h>

#include <windows.h>

#include <dde.h>
#include <ddeml.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <string>
#include <thread>
#include <vector>

#include "browser/ControlWindowFilter.h"
#include "browser/DdeService.h"
#include "browser/ExtWebBrowser.h"
#include "browser/WebBrowser.h"
#include "tests/wine/browser/FakeControl.h"
#include "tests/wine/browser/FakeHost.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/LoopbackServer.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/UniqueHandle.h"

namespace tavlox::browser {
namespace {

using tavlox::wine_test::FakeDescriptor;
using tavlox::wine_test::FakeLog;
using tavlox::wine_test::PumpApp;
using tavlox::wine_test::PumpAppUntil;

// Stands in for the main pane. It is a TWebBrowser over the fake control whose window procedure
// runs every message through a control window filter, so the DDE messages sent to the pane's
// window reach the service that SetUp links to the filter.
class DdePane : public TWebBrowser {
 public:
  DdePane(ui::TComponent* owner, ui::TWinControl* parent)
      : TWebBrowser(owner, parent, FakeDescriptor()), filter(true) {}
  TControlWindowFilter filter;

 protected:
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override {
    // Until the window exists there is no handle to give the filter, so messages go straight to
    // the base procedure.
    if (!WindowHandle()) return TWebBrowser::WndProc(msg, wparam, lparam);
    // The lambda hands whatever the filter passes on back to the base procedure.
    return filter.Message(WindowHandle(), msg, wparam, lparam,
                          [this](UINT m, WPARAM w, LPARAM l) { return TWebBrowser::WndProc(m, w, l); });
  }
};

class DdeHostForm : public ui::TForm {
 public:
  explicit DdeHostForm(ui::TComponent* owner) : ui::TForm(owner, "TDdeHostForm") { SetClientSize(300, 200); }
};

// A DDE client window: records the acknowledgements it gets.
struct Ack {
  // The window named by the acknowledgement's wParam: the server that answered.
  HWND server;
  LPARAM lparam;  // as it came: two atoms for an initiate, packed words for an execute
};
// Per thread, so a client window on another thread records into that thread's own list. While it
// is null, acknowledgements are not recorded.
thread_local std::vector<Ack>* acks = nullptr;

LRESULT CALLBACK ClientProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  // Only WM_DDE_ACK is recorded, and only while a list is set; everything else goes to the default
  // procedure.
  if (msg == WM_DDE_ACK && acks) {
    acks->push_back({reinterpret_cast<HWND>(wparam), lparam});
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// Creates a hidden, zero-sized popup that acts as the DDE client. On later calls the class
// registration fails because the class already exists, and the window is still created from the
// first registration.
HWND NewClient() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ClientProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "TavloxDdeClient";
  RegisterClassA(&wc);
  return CreateWindowExA(0, "TavloxDdeClient", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, wc.hInstance, nullptr);
}

// The shell's DDE names, written to HKEY_CLASSES_ROOT before each test. The last three keys hold
// bracketed command templates, from which NamesFromTheRegistry expects only the command names,
// such as ViewFolder, to be taken.
const struct {
  const char* key;
  const char* value;
} kNames[] = {
    {"htmlfile\\shell\\open\\ddeexec\\application", "TavloxTestIExplore"},
    {"htmlfile\\shell\\open\\ddeexec\\topic", "WWW_OpenURL"},
    {"Folder\\shell\\open\\ddeexec\\application", "TavloxTestFolders"},
    {"Folder\\shell\\open\\ddeexec\\topic", "AppProperties"},
    {"Folder\\shell\\open\\ddeexec", "[ViewFolder(\"%l\", %I, %S)]"},
    {"Folder\\shell\\explore\\ddeexec", "[ExploreFolder(\"%l\", %I, %S)]"},
    {"Directory\\shell\\find\\ddeexec", "[FindFolder(\"%l\", %I)]"},
};

// Creates the key with any missing parents and sets its default value; the length passed counts
// the terminating zero. A failing ASSERT returns only from this function, though the test still
// fails.
void WriteName(const char* key, const char* value) {
  ui::UniqueRegKey k;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, k.Put(), nullptr),
            ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExA(k.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                           static_cast<DWORD>(strlen(value) + 1)),
            ERROR_SUCCESS);
}

// What a key of the shell's names held before the test wrote it, to be put back afterwards.
struct SavedName {
  std::string key;
  std::string createdRoot;  // the first part of the key's path that did not exist; empty: it existed
  bool hadValue = false;
  std::string value;
};

bool KeyExists(const std::string& key) {
  ui::UniqueRegKey k;
  return RegOpenKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, k.Put()) == ERROR_SUCCESS;
}

// Walks the key's path one prefix at a time. For "Folder\\shell\\open\\ddeexec\\topic" it checks
// "Folder", then "Folder\\shell", and so on; the last find yields npos, substr then gives the
// whole key, and the loop ends. The first missing prefix is recorded and nothing more is read,
// because deleting that prefix removes everything the test creates beneath it.
SavedName SaveName(const char* key) {
  SavedName saved{key};
  for (size_t at = 0; at != std::string::npos;) {
    at = saved.key.find('\\', at + 1);
    const std::string part = saved.key.substr(0, at);
    if (!KeyExists(part)) {
      saved.createdRoot = part;
      return saved;
    }
  }
  char value[512];
  LONG size = sizeof value;
  // The default value counts only when it can be read and holds more than the terminating zero, so
  // an empty default value is restored by deleting it.
  saved.hadValue = RegQueryValueA(HKEY_CLASSES_ROOT, key, value, &size) == ERROR_SUCCESS && size > 1;
  if (saved.hadValue) saved.value = value;
  return saved;
}

// Puts back what SaveName found: a created prefix is deleted with its whole tree, otherwise the
// default value is rewritten or deleted. If the key can no longer be opened, for example because
// an earlier restore deleted a tree that held it, nothing is done.
void RestoreName(const SavedName& saved) {
  if (!saved.createdRoot.empty()) {
    RegDeleteTreeA(HKEY_CLASSES_ROOT, saved.createdRoot.c_str());
    return;
  }
  ui::UniqueRegKey k;
  if (RegOpenKeyExA(HKEY_CLASSES_ROOT, saved.key.c_str(), 0, KEY_ALL_ACCESS, k.Put()) != ERROR_SUCCESS) return;
  if (saved.hadValue)
    RegSetValueExA(k.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(saved.value.c_str()),
                   static_cast<DWORD>(saved.value.size() + 1));
  else
    RegDeleteValueA(k.Get(), nullptr);
}

// One call the service made to ShellExecuteEx, copied out so the tests can check it after the call
// has returned.
struct ShellCall {
  std::string verb, className, file;
  std::vector<BYTE> idList;
  int show;
  // Whether TDdeService::Busy() was true while the call ran.
  bool busy;
};

class DdeServiceTest : public tavlox::wine_test::FakeHostTest<DdeHostForm> {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    // Every key is saved before any is written. Writing one key creates parents shared with later
    // keys, which would then look as if they had existed and be left behind at teardown.
    for (const auto& n : kNames) saved_.push_back(SaveName(n.key));
    for (const auto& n : kNames) WriteName(n.key, n.value);
    // Read only after the writes, so the process-wide names come from kNames.
    ReadDdeNames();
    pane_ = new DdePane(form_, form_);
    pane_->SetBounds(0, 0, 200, 100);
    form_->HandleNeeded();
    // The window comes through a lambda, so the service gets the pane's handle at the time of use.
    // Navigation goes to the pane's Navigate2, which the fake control logs.
    service_ = std::make_unique<TDdeService>([this] { return pane_->WindowHandle(); },
                                             [this](const VARIANT& address) { pane_->Navigate2(address); });
    service_->ShellExecuteEx = [this](SHELLEXECUTEINFOA* info) {
      // A missing verb or file, and a class given without SEE_MASK_CLASSNAME, are all recorded as
      // empty strings.
      ShellCall call{info->lpVerb ? info->lpVerb : "",
                     (info->fMask & SEE_MASK_CLASSNAME) ? info->lpClass : "",
                     info->lpFile ? info->lpFile : "",
                     {},
                     info->nShow,
                     TDdeService::Busy()};
      if ((info->fMask & SEE_MASK_IDLIST) && info->lpIDList) {
        auto* list = static_cast<const BYTE*>(info->lpIDList);
        // The id list is copied by its ILGetSize, so the comparison does not depend on the
        // caller's memory after the call.
        call.idList.assign(list, list + ILGetSize(static_cast<LPCITEMIDLIST>(info->lpIDList)));
      }
      shellCalls_.push_back(call);
      // Lets a test act from inside the service's shell call, as FolderRequests does to try a
      // nested initiate.
      if (onShell_) onShell_();
      return TRUE;
    };
    // Without this link, the pane's filter has no service to hand DDE messages to.
    pane_->filter.Dde = service_.get();
    acks = &acks_;
    client_ = NewClient();
  }
  void TearDown() override {
    // Cleared first, so nothing recorded during teardown reaches the fixture's list.
    acks = nullptr;
    DestroyWindow(client_);
    service_.reset();
    // Restored in the reverse of the saving order; RestoreName skips any entry whose key has
    // already gone with a deleted tree.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) RestoreName(*it);
    FakeHostTest::TearDown();
  }
  // Initiates with the two names; the acknowledging server, or null.
  HWND Initiate(const char* application, const char* topic) {
    acks_.clear();
    ATOM a = GlobalAddAtomA(application), t = GlobalAddAtomA(topic);
    // Sent, not posted, to the service's utility window. The acknowledgements are read right
    // after, so they must come back before SendMessageA returns. The answering server is a
    // different window: the pane's.
    SendMessageA(service_->UtilityWindow(), WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client_), MAKELPARAM(a, t));
    HWND server = nullptr;
    for (const Ack& ack : acks_) {
      // If several servers answer, the last one is returned.
      server = ack.server;
      // A client deletes the atoms of the acknowledgement as well as its own.
      EXPECT_EQ(LOWORD(ack.lparam), a);
      EXPECT_EQ(HIWORD(ack.lparam), t);
      // GlobalDeleteAtom returns zero on success. The acknowledgement's atoms are deleted here and
      // the client's own pair below, so every reference added is given back;
      // InitiatesThatAreIgnored checks that none is left.
      EXPECT_EQ(GlobalDeleteAtom(LOWORD(ack.lparam)), 0);
      EXPECT_EQ(GlobalDeleteAtom(HIWORD(ack.lparam)), 0);
    }
    EXPECT_EQ(GlobalDeleteAtom(a), 0);
    EXPECT_EQ(GlobalDeleteAtom(t), 0);
    return server;
  }
  // Sends a command block to the server; the status word of its acknowledgement, or -1 when
  // none arrives.
  int Execute(HWND server, const std::string& command, bool terminate = true) {
    // With terminate false, the block holds the command without its zero byte.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, command.size() + (terminate ? 1 : 0));
    char* text = static_cast<char*>(GlobalLock(block));
    memcpy(text, command.data(), command.size());
    if (terminate) text[command.size()] = 0;
    GlobalUnlock(block);
    return ExecuteHandle(server, block);
  }
  // Posts the block and pumps until an acknowledgement arrives or waitMs passes, returning -1 in
  // that case; after an answer, the block is freed here.
  int ExecuteHandle(HWND server, HGLOBAL block, int waitMs = 3000) {
    acks_.clear();
    PostMessageA(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(client_), reinterpret_cast<LPARAM>(block));
    if (!PumpAppUntil(
            *app_, [&] { return !acks_.empty(); }, waitMs))
      return -1;
    EXPECT_EQ(acks_[0].server, server);
    // The acknowledgement carries the status word and hands the command block back.
    UINT_PTR status = 0, handle = 0;
    // The acknowledgement's lParam is packed. Unpacking gives the status word and the block
    // handle, and FreeDDElParam then frees the packing.
    EXPECT_TRUE(UnpackDDElParam(WM_DDE_ACK, acks_[0].lparam, &status, &handle));
    FreeDDElParam(WM_DDE_ACK, acks_[0].lparam);
    EXPECT_EQ(handle, reinterpret_cast<UINT_PTR>(block));
    GlobalFree(block);
    // 0x8000 is DDE_FACK, a positive answer; 0 is a negative one.
    return static_cast<int>(status);
  }
  DdePane* pane_ = nullptr;
  std::unique_ptr<TDdeService> service_;
  std::vector<Ack> acks_;
  std::vector<ShellCall> shellCalls_;
  std::function<void()> onShell_;
  std::vector<SavedName> saved_;
  HWND client_ = nullptr;
};

TEST_F(DdeServiceTest, NamesFromTheRegistry) {
  // A reference, so it shows the process-wide names again after they are reset and read anew
  // below.
  const DdeNames& n = ProcessDdeNames();
  EXPECT_EQ(n.htmlApplication, "TavloxTestIExplore");
  EXPECT_EQ(n.htmlTopic, "WWW_OpenURL");
  EXPECT_EQ(n.folderApplication, "TavloxTestFolders");
  EXPECT_EQ(n.folderTopic, "AppProperties");
  EXPECT_EQ(n.viewCommand, "ViewFolder");
  EXPECT_EQ(n.exploreCommand, "ExploreFolder");
  EXPECT_EQ(n.findCommand, "FindFolder");
  // The first name that cannot be read ends the reading.
  ProcessDdeNames() = {};
  // With the folder topic gone, reading stops there: the folder application read before it is
  // kept, and every name after it stays empty.
  RegDeleteKeyA(HKEY_CLASSES_ROOT, "Folder\\shell\\open\\ddeexec\\topic");
  ReadDdeNames();
  EXPECT_EQ(n.folderApplication, "TavloxTestFolders");
  EXPECT_EQ(n.folderTopic, "");
  EXPECT_EQ(n.viewCommand, "");
  EXPECT_EQ(n.findCommand, "");
}

TEST_F(DdeServiceTest, WebPagesOpenInThePane) {
  HWND server = Initiate("TavloxTestIExplore", "WWW_OpenURL");
  ASSERT_EQ(server, pane_->WindowHandle()) << "the pane's window serves the conversation";
  EXPECT_TRUE(TDdeService::HtmlMode());
  const std::string huge(200000, 'x');
  const struct {
    const char* name;
    std::string command;
    bool terminated;
    const wchar_t* navigated;  // null: no navigation
  } rows[] = {
      {"quoted", "\"http://127.0.0.1/box/\",,-1,0,,,,", true, L"http://127.0.0.1/box/"},
      {"unquoted", "  http://127.0.0.1/left2/menu.htm ", true, L"http://127.0.0.1/left2/menu.htm"},
      {"empty", "\"\"", true, nullptr},
      {"blank", "   ", true, nullptr},
      {"without its zero", "http://127.0.0.1/nozero", false, L"http://127.0.0.1/nozero"},
      {"huge", "http://h/" + huge, true, nullptr},
  };
  // Every row gets a positive answer whether or not it navigates. A row without an address and
  // under 100 characters must not navigate at all.
  for (const auto& row : rows) {
    FakeLog().navigations2.clear();
    EXPECT_EQ(Execute(server, row.command, row.terminated), 0x8000) << row.name;
    if (row.navigated) {
      ASSERT_EQ(FakeLog().navigations2.size(), 1u) << row.name;
      EXPECT_EQ(FakeLog().navigations2[0].url, row.navigated) << row.name;
      // Every other argument of Navigate2 is expected as a VT_I4 zero.
      for (const VARIANT& v : FakeLog().navigations2[0].args) EXPECT_TRUE(v.vt == VT_I4 && v.lVal == 0) << row.name;
    } else if (row.command.size() < 100) {
      EXPECT_TRUE(FakeLog().navigations2.empty()) << row.name;
    } else {
      ASSERT_EQ(FakeLog().navigations2.size(), 1u) << row.name;
      EXPECT_EQ(FakeLog().navigations2[0].url.size(), row.command.size()) << row.name;
    }
  }
  // A refused navigation still answers the client (negatively), then shows the error.
  {
    // Answers the error box with OK so the test does not block on it.
    tavlox::wine_test::DialogAnswerer answerer(IDOK);
    FakeLog().navigate_result = E_ACCESSDENIED;
    EXPECT_EQ(Execute(server, "http://127.0.0.1/refused"), 0);
    FakeLog().navigate_result = S_OK;
    // The box comes after the negative answer, so it is waited for separately.
    EXPECT_TRUE(PumpAppUntil(
        *app_, [&] { return answerer.Count() == 1; }, 5000))
        << "the error box";
  }

  // A command block that cannot be locked gets no answer.
  HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, 16);
  // A freed handle and a null handle: neither can be locked. A fixed 300 ms pump follows because
  // the test is waiting for the absence of an answer.
  GlobalFree(freed);
  acks_.clear();
  PostMessageA(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(client_), reinterpret_cast<LPARAM>(freed));
  PostMessageA(server, WM_DDE_EXECUTE, reinterpret_cast<WPARAM>(client_), 0);
  PumpApp(*app_, 300);
  EXPECT_TRUE(acks_.empty());

  // The end of the conversation is answered from the pane's window.
  SendMessageA(server, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(client_), 0);
  // The server answers by posting WM_DDE_TERMINATE to the client. The message is taken from the
  // client's queue, and its wParam must name the pane's window.
  MSG msg{};
  EXPECT_TRUE(PumpAppUntil(
      *app_, [&] { return PeekMessageA(&msg, client_, WM_DDE_TERMINATE, WM_DDE_TERMINATE, PM_REMOVE) != FALSE; },
      3000));
  EXPECT_EQ(reinterpret_cast<HWND>(msg.wParam), server);
}

TEST_F(DdeServiceTest, InitiatesThatAreIgnored) {
  // Another thread's client.
  HWND utility = service_->UtilityWindow();
  // Filled by the other thread through its own thread_local pointer.
  std::vector<Ack> otherAcks;
  bool done = false;
  std::thread other([&] {
    acks = &otherAcks;
    HWND client = NewClient();
    ATOM a = GlobalAddAtomA("TavloxTestIExplore"), t = GlobalAddAtomA("WWW_OpenURL");
    // An initiate sent from another thread is handled only while this thread pumps messages, hence
    // the pump until the other thread is done.
    SendMessageA(utility, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client), MAKELPARAM(a, t));
    GlobalDeleteAtom(a);
    GlobalDeleteAtom(t);
    DestroyWindow(client);
    acks = nullptr;
    done = true;
  });
  PumpAppUntil(
      *app_, [&] { return done; }, 5000);
  other.join();
  EXPECT_TRUE(otherAcks.empty());

  const struct {
    const char* name;
    const char* application;
    const char* topic;
  } rows[] = {
      {"an unknown application is compared with the folder names", "Unknown", "WWW_OpenURL"},
      {"the HTML application with another topic", "TavloxTestIExplore", "AppProperties"},
      {"the folder application with the HTML topic", "TavloxTestFolders", "WWW_OpenURL"},
  };
  // None of the mismatched pairs gets an answer.
  for (const auto& row : rows) EXPECT_EQ(Initiate(row.application, row.topic), nullptr) << row.name;

  // Switched off.
  service_->Enabled = [] { return false; };
  // While Enabled returns false, no initiate is answered; setting it back to null brings answers
  // back.
  EXPECT_EQ(Initiate("TavloxTestIExplore", "WWW_OpenURL"), nullptr);
  service_->Enabled = nullptr;
  EXPECT_NE(Initiate("TavloxTestIExplore", "WWW_OpenURL"), nullptr);
  // Both kinds of atom were given back: none is left over.
  EXPECT_EQ(GlobalFindAtomA("TavloxTestIExplore"), 0);
  EXPECT_EQ(GlobalFindAtomA("WWW_OpenURL"), 0);
}

TEST_F(DdeServiceTest, FolderRequests) {
  // The folder names start a conversation in which HtmlMode() is false.
  HWND server = Initiate("TavloxTestFolders", "AppProperties");
  ASSERT_EQ(server, pane_->WindowHandle());
  EXPECT_FALSE(TDdeService::HtmlMode());

  // An item id list of this process, by address, and one in shared memory of the shell.
  LPITEMIDLIST list = nullptr;
  ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_WINDOWS, &list), S_OK);
  const std::vector<BYTE> listBytes(reinterpret_cast<BYTE*>(list), reinterpret_cast<BYTE*>(list) + ILGetSize(list));
  const std::string address = std::to_string(reinterpret_cast<UINT_PTR>(list));

  // For each command, the expected status and, when verb is set, the ShellExecuteEx call expected.
  // A missing show argument comes out as 1, and an address of 4096 yields no id list but still a
  // positive answer.
  const struct {
    const char* name;
    std::string command;
    int status;
    const char* verb;  // null: no ShellExecuteEx
    const char* className;
    const char* file;
    bool idList;
    int show;
  } rows[] = {
      {"explore a path", "[ExploreFolder(\"C:\\windows\", , 3)]", 0x8000, "explore", "folder", "C:\\windows", false, 3},
      {"explore an id list", "[ExploreFolder(\"\", " + address + ", 5)]", 0x8000, "explore", "folder", "", true, 5},
      {"find without a show command", "[FindFolder(\"C:\\windows\", )]", 0x8000, "find", "", "C:\\windows", false, 1},
      {"find a wrong address", "[FindFolder(\"\", 4096, 1)]", 0x8000, "find", "", "", false, 1},
      {"an unknown command", "[OpenFolder(\"C:\\\")]", 0, nullptr, "", "", false, 0},
      {"garbage", "]](,,,\"", 0, nullptr, "", "", false, 0},
  };
  for (const auto& row : rows) {
    shellCalls_.clear();
    EXPECT_EQ(Execute(server, row.command), row.status) << row.name;
    if (!row.verb) {
      EXPECT_TRUE(shellCalls_.empty()) << row.name;
      continue;
    }
    ASSERT_EQ(shellCalls_.size(), 1u) << row.name;
    const ShellCall& call = shellCalls_[0];
    EXPECT_EQ(call.verb, row.verb) << row.name;
    EXPECT_EQ(call.className, row.className) << row.name;
    EXPECT_EQ(call.file, row.file) << row.name;
    EXPECT_EQ(call.idList, row.idList ? listBytes : std::vector<BYTE>()) << row.name;
    EXPECT_EQ(call.show, row.show) << row.name;
    // The service reports itself busy while the shell call runs, and not afterwards.
    EXPECT_TRUE(call.busy) << row.name;
  }
  EXPECT_FALSE(TDdeService::Busy());

  // An initiate that the shell sends while it runs is ignored.
  HWND nested = reinterpret_cast<HWND>(1);
  onShell_ = [&] { nested = Initiate("TavloxTestFolders", "AppProperties"); };
  // The hook's initiate is sent on this same thread from inside the shell call, so it arrives
  // while the service is busy.
  Execute(server, "[ExploreFolder(\"C:\\windows\", , 1)]");
  EXPECT_EQ(nested, nullptr);
  onShell_ = nullptr;

  // View navigates the pane: to the path, or to the id list.
  FakeLog().navigations2.clear();
  EXPECT_EQ(Execute(server, "[ViewFolder(\"C:\\windows\", , 1)]"), 0x8000);
  ASSERT_EQ(FakeLog().navigations2.size(), 1u);
  EXPECT_EQ(FakeLog().navigations2[0].url, L"C:\\windows");
  // The shlwapi export at ordinal 7, cast to SHAllocShared's type.
  auto allocShared = reinterpret_cast<decltype(&::SHAllocShared)>(
      reinterpret_cast<void*>(GetProcAddress(LoadLibraryA("shlwapi.dll"), MAKEINTRESOURCEA(7))));
  ASSERT_NE(allocShared, nullptr);
  // Copies the id list into a shared block for this process.
  HANDLE shared = allocShared(list, static_cast<DWORD>(listBytes.size()), GetCurrentProcessId());
  ASSERT_NE(shared, nullptr);
  // The shared form is ":handle:process id"; a handle of 1234 in process 56 gives ":1234:56".
  const std::string sharedForm =
      ":" + std::to_string(reinterpret_cast<UINT_PTR>(shared)) + ":" + std::to_string(GetCurrentProcessId());
  EXPECT_EQ(Execute(server, "[ViewFolder(\"\", " + sharedForm + ", 1)]"), 0x8000);
  EXPECT_EQ(FakeLog().navigations2.size(), 2u) << "navigated to the id list";
  // The list from SHGetSpecialFolderLocation is freed with CoTaskMemFree.
  CoTaskMemFree(list);
}

}  // namespace
}  // namespace tavlox::browser

namespace tavlox::browser {
namespace {

// A client-only instance still needs a callback; this one handles nothing.
HDDEDATA CALLBACK NoDdeCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

// The platform's own DDE client library, as the shell uses it: connect by broadcast, execute
// synchronously, disconnect.
TEST_F(DdeServiceTest, ThePlatformsDdeClientOpensAPage) {
  DWORD instance = 0;
  ASSERT_EQ(DdeInitializeA(&instance, NoDdeCallback, APPCMD_CLIENTONLY, 0), DMLERR_NO_ERROR);
  HSZ service = DdeCreateStringHandleA(instance, "TavloxTestIExplore", CP_WINANSI);
  HSZ topic = DdeCreateStringHandleA(instance, "WWW_OpenURL", CP_WINANSI);
  // DdeConnect finds the server by broadcasting an initiate with the two names, which the service
  // answers as it answers the clients above.
  HCONV conversation = DdeConnect(instance, service, topic, nullptr);
  ASSERT_NE(conversation, nullptr) << DdeGetLastError(instance);
  FakeLog().navigations2.clear();
  char command[] = "\"http://127.0.0.1/box/google.html\"";
  DWORD result = 0;
  // sizeof command counts the terminating zero. The transaction is synchronous and waits up to
  // 5000 ms for the server's acknowledgement.
  HDDEDATA answer = DdeClientTransaction(reinterpret_cast<BYTE*>(command), sizeof command, conversation, nullptr, 0,
                                         XTYP_EXECUTE, 5000, &result);
  EXPECT_NE(answer, nullptr) << DdeGetLastError(instance);
  EXPECT_EQ(result & DDE_FACK, static_cast<DWORD>(DDE_FACK));
  ASSERT_EQ(FakeLog().navigations2.size(), 1u);
  EXPECT_EQ(FakeLog().navigations2[0].url, L"http://127.0.0.1/box/google.html");
  EXPECT_TRUE(DdeDisconnect(conversation));
  DdeFreeStringHandle(instance, service);
  DdeFreeStringHandle(instance, topic);
  DdeUninitialize(instance);
}

// The same conversation with the main pane itself and the platform's WebBrowser control: the
// address reaches the server.
TEST_F(DdeServiceTest, TheMainPaneOpensTheAddressWithTheRealControl) {
  // A local HTTP server that answers other paths with a page, so the real control's navigation can
  // be seen arriving.
  tavlox::wine_test::LoopbackServer server;
  ASSERT_TRUE(server.Ok());
  server.AnswerOthers(tavlox::wine_test::LoopbackServer::Page());
  auto* main = new TExtWebBrowser(form_, form_);
  main->SetBounds(0, 0, 250, 150);
  main->HandleNeeded();
  main->Loaded();
  ASSERT_NE(main->WindowHandle(), nullptr);
  acks_.clear();
  ATOM a = GlobalAddAtomA("TavloxTestIExplore"), t = GlobalAddAtomA("WWW_OpenURL");
  // The initiate goes to the utility window of the pane's own DDE service, and the answer names
  // the pane's window as the server.
  SendMessageA(main->Hooks().Dde()->UtilityWindow(), WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client_),
               MAKELPARAM(a, t));
  ASSERT_EQ(acks_.size(), 1u);
  EXPECT_EQ(acks_[0].server, main->WindowHandle());
  // The acknowledgement's atoms and the client's own pair are deleted, as in Initiate.
  GlobalDeleteAtom(LOWORD(acks_[0].lparam));
  GlobalDeleteAtom(HIWORD(acks_[0].lparam));
  GlobalDeleteAtom(a);
  GlobalDeleteAtom(t);
  // The address is quoted, as in the platform client's command; the check passes once the server
  // has seen the path exactly once.
  EXPECT_EQ(Execute(main->WindowHandle(), "\"" + server.Url("/box/dde.html") + "\""), 0x8000);
  EXPECT_TRUE(PumpAppUntil(
      *app_, [&] { return server.CountPath("/box/dde.html") == 1; }, 15000));
  // Switched off by the pane's option: the same client finds no server.
  main->DisableErrors.EnableDDE = false;
  acks_.clear();
  a = GlobalAddAtomA("TavloxTestIExplore");
  t = GlobalAddAtomA("WWW_OpenURL");
  SendMessageA(main->Hooks().Dde()->UtilityWindow(), WM_DDE_INITIATE, reinterpret_cast<WPARAM>(client_),
               MAKELPARAM(a, t));
  // With EnableDDE off, the same initiate gets no acknowledgement.
  EXPECT_TRUE(acks_.empty());
  GlobalDeleteAtom(a);
  GlobalDeleteAtom(t);
}

}  // namespace
}  // namespace tavlox::browser
