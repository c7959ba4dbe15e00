// The main pane's document host, called the way the HTML engine calls it: every interface taken
// from the site by QueryInterface, every method called with the engine's arguments and compared
// with a table of expected results and out values; the download-control ambient; the option
// setters reaching the control; the user-agent token in the registry; handlers replacing the
// host's answers. Under Wine the real control has no HTML engine, so a stand-in control hosts the
// pane where the host's calls must be seen; the real control shows what Wine asks by itself.
#include <gtest/gtest.h>

#include <docobj.h>
#include <exdispid.h>
#include <mshtmhst.h>
#include <servprov.h>

#include <string>
#include <vector>

#include "browser/ExtWebBrowser.h"
#include "tests/wine/browser/FakeControl.h"
#include "tests/wine/browser/FakeHost.h"
#include "tests/wine/util/DialogAnswerer.h"
#include "tests/wine/util/LoopbackServer.h"
#include "ui/Application.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"

namespace tavlox::browser {
namespace {

using tavlox::wine_test::DialogAnswerer;
using tavlox::wine_test::FakeDescriptor;
using tavlox::wine_test::FakeLog;
using tavlox::wine_test::PumpUntil;

// Drives the main pane's document host through the same COM entry points the HTML engine uses, and
// checks the results against tables, with the identifiers below feeding the QueryInterface,
// QueryService and Exec tables. Each fixture test starts from a FakeExtBrowser built on the
// fixture form. It fetches host interfaces through the client site that the host handed the
// control, and it presets out values so that any write by the host shows. FakeLog is the shared
// record of what the control was told, such as InitNew calls and ambient DISPIDs. TokenValue reads
// the registry key that Loaded writes and the pane's destruction clears. The last test runs the
// real TExtWebBrowser against a loopback page and only prints which host interfaces and handlers
// Wine's control reached.
const IID kIID_IDocHostUIHandler = {0xbd3f23c0, 0xd43e, 0x11cf, {0x89, 0x3b, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x1a}};
const IID kIID_IDocHostUIHandler2 = {0x3050f6d0, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};
const IID kIID_IDocHostShowUI = {0xc4d244b0, 0xd43e, 0x11cf, {0x89, 0x3b, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x1a}};
const IID kIID_IOleCommandTarget = {0xb722bccb, 0x4e68, 0x101b, {0xa2, 0xbc, 0x00, 0xaa, 0x00, 0x40, 0x47, 0x70}};
const IID kIID_IServiceProvider = {0x6d5140c1, 0x7436, 0x11ce, {0x80, 0x34, 0x00, 0xaa, 0x00, 0x60, 0x09, 0xfa}};
const IID kIID_IHTMLOMWindowServices = {0x3050f5fc, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};
const GUID kSID_SDownloadManager = {0x988934a4, 0x064b, 0x11d3, {0xbb, 0x80, 0x00, 0x10, 0x4b, 0x35, 0xe7, 0xf9}};
const GUID kSID_SNewWindowManager = {0xd2bc4c84, 0x3f72, 0x4a52, {0xa6, 0x04, 0x7b, 0xcb, 0xf3, 0x98, 0x2c, 0xbb}};
const GUID kCGID_Explorer = {0x000214d0, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const GUID kCGID_DocHostCommandHandler = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};
const GUID kSomeGroup = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};

// Key under HKEY_CURRENT_USER where the tests expect Loaded to add a value named after the rebuilt
// user agent, and the pane's destruction to remove it.
constexpr char kPostPlatform[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\User Agent\\Post Platform";

using tavlox::wine_test::FakeExtBrowser;

using tavlox::wine_test::HostForm;

// Whether the Post Platform key holds a value of that name, and its data.
bool TokenValue(const std::string& name, std::string* data = nullptr) {
  HKEY key = nullptr;
  // A key that cannot be opened counts as no value, so the check works before any pane has
  // registered anything.
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPostPlatform, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  // Zero-filled so that string data shorter than the buffer reads as terminated.
  char buffer[64] = {};
  DWORD size = sizeof buffer, type = 0;
  const bool found =
      RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS;
  // Closed before the result is built, so the key is released whether or not the value was found.
  RegCloseKey(key);
  // Data is filled only when the caller asks and the value exists; a non-string value gives a
  // marker text, so a comparison with an empty string fails visibly instead of reading raw bytes.
  if (found && data) *data = type == REG_SZ ? std::string(buffer) : "<not a string>";
  return found;
}

// Every test starts with a freshly built pane on the fixture's form, so FakeLog already holds the
// construction's records when the test body begins.
class ExtHost : public tavlox::wine_test::FakeHostTest<> {
 protected:
  void SetUp() override {
    FakeHostTest::SetUp();
    pane_ = new FakeExtBrowser(form_, form_);
    pane_->Name = "extwbTest";
    pane_->SetBounds(0, 0, 300, 200);
  }
  // The interface as the engine gets it: from the client site the host handed the control.
  template <class I>
  I* FromSite(REFIID iid) {
    void* p = nullptr;
    // EXPECT rather than ASSERT, so a refused interface gives a failure and a null pointer, and
    // the test goes on.
    EXPECT_EQ(pane_->ClientSite()->QueryInterface(iid, &p), S_OK);
    return static_cast<I*>(p);
  }
  // Invokes the site's ambient dispatch with no arguments; out is cleared first only when given,
  // so passing null tests the host's own check for a missing result.
  HRESULT GetAmbient(DISPID id, VARIANT* out, WORD flags = DISPATCH_PROPERTYGET) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (out) VariantInit(out);
    return FromSite<IDispatch>(IID_IDispatch)->Invoke(id, IID_NULL, 0, flags, &none, out, nullptr, nullptr);
  }
  FakeExtBrowser* pane_ = nullptr;
};

TEST_F(ExtHost, ConstructionBringsTheControlUpAndSignalsTheDownloadFlags) {
  EXPECT_TRUE(pane_->IsUp());
  EXPECT_EQ(FakeLog().init_new, 1);
  // Bring-up's "all changed", then the two setters.
  EXPECT_EQ(FakeLog().ambient_dispids, (std::vector<DISPID>{DISPID_UNKNOWN, -5512, -5512}));
  // 0x70 is the word for the default set on the next line: images, videos and background sounds.
  EXPECT_EQ(pane_->DownloadControlFlagWord(), 0x70u);
  // With no user-interface options the host-UI word is zero.
  EXPECT_EQ(pane_->HostUIFlagWord(), 0u);
  EXPECT_EQ(pane_->DownloadOptions(), (TDownloadControlOptions{DownloadImages, DownloadVideos, DownloadBGSounds}));
  EXPECT_TRUE(pane_->UserInterfaceOptions().IsEmpty());
  EXPECT_EQ(pane_->UserAgent, DefaultUserAgent());
  EXPECT_EQ(pane_->About, DefaultAbout());
  EXPECT_TRUE(pane_->EnableDragAndDrop);
  EXPECT_TRUE(pane_->ShortCuts.DisableCTRL_N);
  EXPECT_FALSE(pane_->MessagesBoxes.DisableAll);
}

TEST_F(ExtHost, SettersRecomputeTheFlagsAndTellTheControl) {
  // Cleared so that only this test's notifications are counted.
  FakeLog().ambient_dispids.clear();
  pane_->SetUserInterfaceOptions({DisableTextSelect, DontUse3DBorders});
  // Each setter recomputes its word at once: these two interface options give 0x5.
  EXPECT_EQ(pane_->HostUIFlagWord(), 0x5u);
  pane_->SetDownloadOptions({});
  EXPECT_EQ(pane_->DownloadControlFlagWord(), 0u);
  pane_->SetDownloadOptions({DontExecuteScripts, WorkOffline});
  // The word is rebuilt from the new set alone, not combined with the earlier one, so after the
  // empty set it is exactly 0x80000080 for these two options.
  EXPECT_EQ(pane_->DownloadControlFlagWord(), 0x80000080u);
  // The interface options send the download-control DISPID too.
  EXPECT_EQ(FakeLog().ambient_dispids, (std::vector<DISPID>{-5512, -5512, -5512}));
  // A control without an Application object cannot be told: the setter raises, the set is kept.
  FakeLog().answer_application = false;
  // With answer_application off the control cannot be reached, and the setter raises EOleSysError.
  EXPECT_THROW(pane_->SetDownloadOptions({DownloadImages}), ui::EOleSysError);
  // The word still follows the new set ({DownloadImages} alone is 0x10), so the recomputation
  // comes before the attempt to tell the control.
  EXPECT_EQ(pane_->DownloadControlFlagWord(), 0x10u);
}

TEST_F(ExtHost, InterfaceListBeforeTheSitesWithFixedCounts) {
  struct Case {
    const char* name;
    const IID* iid;
  };
  const Case cases[] = {
      {"IDocHostUIHandler", &kIID_IDocHostUIHandler},
      {"IDocHostUIHandler2", &kIID_IDocHostUIHandler2},
      {"IDocHostShowUI", &kIID_IDocHostShowUI},
      {"IOleCommandTarget", &kIID_IOleCommandTarget},
      {"IServiceProvider", &kIID_IServiceProvider},
      {"IHTMLOMWindowServices", &kIID_IHTMLOMWindowServices},
      {"IDispatch", &IID_IDispatch},
  };
  for (const Case& c : cases) {
    void* p = nullptr;
    ASSERT_EQ(pane_->ClientSite()->QueryInterface(*c.iid, &p), S_OK) << c.name;
    auto* unknown = static_cast<IUnknown*>(p);
    // AddRef and Release both report 1, so the test relies on a constant reply rather than a live
    // count.
    EXPECT_EQ(unknown->AddRef(), 1u) << c.name;
    EXPECT_EQ(unknown->Release(), 1u) << c.name;
    // Back to the site from each of them.
    void* site = nullptr;
    // Each interface must lead back to the exact ClientSite pointer, which is COM's identity rule
    // for reaching the site.
    EXPECT_EQ(unknown->QueryInterface(IID_IOleClientSite, &site), S_OK) << c.name;
    EXPECT_EQ(site, static_cast<void*>(pane_->ClientSite())) << c.name;
    if (site) static_cast<IUnknown*>(site)->Release();
  }
  // The ambient dispatch is the host's, not the plain pane's: it answers -5512.
  VARIANT v;
  EXPECT_EQ(GetAmbient(-5512, &v), S_OK);
  // The site's own interfaces are still there.
  for (const IID* iid : {&IID_IOleClientSite, &IID_IOleInPlaceSite, &IID_IOleControlSite, &IID_IPropertyNotifySink}) {
    void* p = nullptr;
    // Asked of the pane itself rather than the client site: the pane still answers the usual site
    // interfaces alongside the document-host ones.
    EXPECT_EQ(pane_->QueryInterface(*iid, &p), S_OK);
    if (p) static_cast<IUnknown*>(p)->Release();
  }
}

TEST_F(ExtHost, DownloadControlAmbient) {
  VARIANT v;
  // With the default options the ambient is VT_I4 0x70.
  ASSERT_EQ(GetAmbient(-5512, &v), S_OK);
  EXPECT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, 0x70);
  pane_->SetDownloadOptions({});
  ASSERT_EQ(GetAmbient(-5512, &v), S_OK);  // answered as 0, not refused
  EXPECT_EQ(v.vt, VT_I4);
  EXPECT_EQ(v.lVal, 0);
  // Each row gives a DISPID, a call kind, whether a result VARIANT is passed, and the expected
  // HRESULT. Only a property get of -5512 with a result is answered by the host; the usual site
  // ambients still get S_OK.
  static const struct {
    DISPID id;
    WORD flags;
    bool withResult;
    HRESULT hr;
  } tests[] = {
      {-5512, DISPATCH_METHOD, true, DISP_E_MEMBERNOTFOUND},  // not a get: the site refuses it
      {-5512, DISPATCH_PROPERTYPUT, true, DISP_E_MEMBERNOTFOUND},
      {-5512, DISPATCH_PROPERTYGET, false, DISP_E_MEMBERNOTFOUND},  // no result to put it in
      {-5513, DISPATCH_PROPERTYGET, true, DISP_E_MEMBERNOTFOUND},   // no user-agent ambient
      {12345, DISPATCH_PROPERTYGET, true, DISP_E_MEMBERNOTFOUND},
      {DISPID_AMBIENT_USERMODE, DISPATCH_PROPERTYGET, true, S_OK},  // the site's answers
      {DISPID_AMBIENT_MESSAGEREFLECT, DISPATCH_PROPERTYGET, true, S_OK},
  };
  // Rows without a result pass null through GetAmbient, which then skips VariantInit.
  for (const auto& t : tests) EXPECT_EQ(GetAmbient(t.id, t.withResult ? &v : nullptr, t.flags), t.hr) << t.id;
  ASSERT_EQ(GetAmbient(DISPID_AMBIENT_USERMODE, &v), S_OK);
  EXPECT_EQ(v.vt, VT_BOOL);
  EXPECT_EQ(v.boolVal, VARIANT_TRUE);

  IDispatch* ambient = FromSite<IDispatch>(IID_IDispatch);
  // Out values are preset to non-zero values so the test sees that the refused methods still clear
  // them: count to 0 and info to null.
  UINT count = 7;
  EXPECT_EQ(ambient->GetTypeInfoCount(&count), E_NOTIMPL);
  EXPECT_EQ(count, 0u);
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  EXPECT_EQ(ambient->GetTypeInfo(0, 0, &info), E_NOTIMPL);
  EXPECT_EQ(info, nullptr);
  LPOLESTR names[1] = {const_cast<LPOLESTR>(L"x")};
  DISPID id = 0;
  // The name lookup is refused as well; id is not looked at afterwards.
  EXPECT_EQ(ambient->GetIDsOfNames(IID_NULL, names, 1, 0, &id), E_NOTIMPL);
}

TEST_F(ExtHost, UIHandlerAnswersWithoutHandlers) {
  IDocHostUIHandler2* ui = FromSite<IDocHostUIHandler2>(kIID_IDocHostUIHandler2);
  POINT pt{5, 5};
  RECT border{0, 0, 10, 10};
  MSG msg{};
  // The host reads the thread's key state rather than the MSG, so this row expects no Ctrl to be
  // held at this point.
  msg.message = WM_KEYDOWN;
  msg.wParam = 'N';  // no modifier down
  // Every out pointer starts as 1, so a null afterwards proves that the host wrote it.
  IDropTarget* drop = reinterpret_cast<IDropTarget*>(1);
  IDispatch* external = reinterpret_cast<IDispatch*>(1);
  IDataObject* data = reinterpret_cast<IDataObject*>(1);
  LPOLESTR key = reinterpret_cast<LPOLESTR>(1), overrideKey = reinterpret_cast<LPOLESTR>(1);
  LPWSTR urlOut = nullptr;
  wchar_t url[] = L"http://127.0.0.1/";
  struct Call {
    const char* what;
    HRESULT got, want;
  };
  // The calls run while the array is built, in braced-initializer order, so each HRESULT is
  // captured before any check runs.
  const Call calls[] = {
      {"ShowContextMenu", ui->ShowContextMenu(CONTEXT_MENU_DEFAULT, &pt, nullptr, nullptr), S_FALSE},
      {"ShowUI", ui->ShowUI(DOCHOSTUITYPE_BROWSE, nullptr, nullptr, nullptr, nullptr), S_FALSE},
      {"HideUI", ui->HideUI(), S_FALSE},
      {"UpdateUI", ui->UpdateUI(), S_FALSE},
      {"EnableModeless", ui->EnableModeless(TRUE), S_OK},
      {"OnDocWindowActivate", ui->OnDocWindowActivate(TRUE), S_FALSE},
      {"OnFrameWindowActivate", ui->OnFrameWindowActivate(TRUE), S_FALSE},
      {"ResizeBorder", ui->ResizeBorder(&border, nullptr, TRUE), S_FALSE},
      {"TranslateAccelerator", ui->TranslateAccelerator(&msg, nullptr, 0), S_FALSE},
      {"GetOptionKeyPath", ui->GetOptionKeyPath(&key, 0), S_OK},
      {"GetDropTarget", ui->GetDropTarget(nullptr, &drop), E_NOTIMPL},
      {"GetExternal", ui->GetExternal(&external), S_FALSE},
      {"TranslateUrl", ui->TranslateUrl(0, url, &urlOut), S_FALSE},
      {"FilterDataObject", ui->FilterDataObject(nullptr, &data), S_FALSE},
      {"GetOverrideKeyPath", ui->GetOverrideKeyPath(&overrideKey, 0), S_OK},
  };
  for (const Call& c : calls) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(overrideKey, nullptr);
  EXPECT_EQ(drop, nullptr);
  EXPECT_EQ(external, nullptr);  // window.external stays null
  EXPECT_EQ(data, nullptr);
  EXPECT_EQ(urlOut, nullptr);

  DOCHOSTUIINFO info{};
  OLECHAR css[] = L"body{}";
  // Preset values: the host must overwrite the flags and the double-click setting but leave the
  // CSS pointer as it is.
  info.dwFlags = 0xFFFF;
  info.dwDoubleClick = 7;
  info.pchHostCss = css;
  info.pchHostNS = nullptr;
  ASSERT_EQ(ui->GetHostInfo(&info), S_OK);
  EXPECT_EQ(info.cbSize, sizeof(DOCHOSTUIINFO));
  EXPECT_EQ(info.dwFlags, 0u);
  EXPECT_EQ(info.dwDoubleClick, static_cast<DWORD>(DOCHOSTUIDBLCLK_DEFAULT));
  EXPECT_EQ(info.pchHostCss, css);  // left as it was
  EXPECT_EQ(info.pchHostNS, nullptr);
  // {DisableHelpMenu, ForceFlatScrollBars} gives 0x82; GetHostInfo reads the current word on each
  // call, not the one from bring-up.
  pane_->SetUserInterfaceOptions({DisableHelpMenu, ForceFlatScrollBars});
  ASSERT_EQ(ui->GetHostInfo(&info), S_OK);
  EXPECT_EQ(info.dwFlags, 0x82u);
}

TEST_F(ExtHost, OptionKeyPathOnlyWhenSetAndNotOverridden) {
  IDocHostUIHandler2* ui = FromSite<IDocHostUIHandler2>(kIID_IDocHostUIHandler2);
  // Three rows: no path gives null, a path gives a copy, and the override flag suppresses the copy
  // even when a path is set.
  static const struct {
    const char* path;
    bool override;
    const wchar_t* key;
  } tests[] = {
      {"", false, nullptr},
      {"Software\\Tavlox\\Engine", false, L"Software\\Tavlox\\Engine"},
      {"Software\\Tavlox\\Engine", true, nullptr},
  };
  for (const auto& t : tests) {
    pane_->OptionKeyPath = t.path;
    pane_->OverrideOptionKeyPath = t.override;
    // Preset to 1 so that a null afterwards shows that the host cleared it.
    LPOLESTR key = reinterpret_cast<LPOLESTR>(1);
    EXPECT_EQ(ui->GetOptionKeyPath(&key, 0), S_OK) << t.path;
    if (t.key) {
      ASSERT_NE(key, nullptr);
      EXPECT_STREQ(key, t.key);
      CoTaskMemFree(key);  // the engine's to free
    } else {
      EXPECT_EQ(key, nullptr) << t.path;
    }
    LPOLESTR overrideKey = reinterpret_cast<LPOLESTR>(1);
    // GetOverrideKeyPath returns S_OK with null in every row, whatever OptionKeyPath and the flag
    // hold.
    EXPECT_EQ(ui->GetOverrideKeyPath(&overrideKey, 0), S_OK);
    EXPECT_EQ(overrideKey, nullptr);
  }
}

TEST_F(ExtHost, OnlyCtrlNIsConsumed) {
  IDocHostUIHandler* ui = FromSite<IDocHostUIHandler>(kIID_IDocHostUIHandler);
  // The host's answer depends on the thread's keyboard state, so that state is saved here and
  // restored at the end for later tests.
  BYTE saved[256];
  GetKeyboardState(saved);
  // Only Ctrl held alone with N is consumed (S_OK). Shift or Alt added, no Ctrl, or another key
  // goes to the engine (S_FALSE) while the other shortcut flags are off.
  static const struct {
    bool control, shift, alt;
    WPARAM key;
    UINT message;
    HRESULT hr;
  } tests[] = {
      {true, false, false, 'N', WM_KEYDOWN, S_OK},      // Ctrl+N
      {true, false, false, 'N', WM_KEYUP, S_OK},        // the message type is not looked at
      {true, true, false, 'N', WM_KEYDOWN, S_FALSE},    // Ctrl+Shift+N
      {true, false, true, 'N', WM_KEYDOWN, S_FALSE},    // Ctrl+Alt+N
      {false, false, false, 'N', WM_KEYDOWN, S_FALSE},  // N
      {true, false, false, 'P', WM_KEYDOWN, S_FALSE},   // print stays with the engine
      {true, false, false, 'A', WM_KEYDOWN, S_FALSE},  {true, false, false, 'C', WM_KEYDOWN, S_FALSE},
      {true, false, false, 'F', WM_KEYDOWN, S_FALSE},  {true, false, false, VK_TAB, WM_KEYDOWN, S_FALSE},
  };
  for (const auto& t : tests) {
    // A fresh state for each row, so no key from the previous row is left down; 0x80 marks a key
    // as pressed.
    BYTE state[256] = {};
    state[VK_CONTROL] = t.control ? 0x80 : 0;
    state[VK_SHIFT] = t.shift ? 0x80 : 0;
    state[VK_MENU] = t.alt ? 0x80 : 0;
    ASSERT_TRUE(SetKeyboardState(state));
    MSG msg{};
    msg.hwnd = pane_->WindowHandle();
    msg.message = t.message;
    msg.wParam = t.key;
    EXPECT_EQ(ui->TranslateAccelerator(&msg, nullptr, 0), t.hr)
        << char(t.key) << " ctrl " << t.control << " shift " << t.shift << " alt " << t.alt;
  }
  // With every shortcut flag on, Ctrl+P, A, C and F go too.
  pane_->ShortCuts.DisableCTRL_P = pane_->ShortCuts.DisableCTRL_A = pane_->ShortCuts.DisableCTRL_C =
      pane_->ShortCuts.DisableCTRL_F = true;
  BYTE state[256] = {};
  state[VK_CONTROL] = 0x80;
  // Only Ctrl is down for all five keys below.
  SetKeyboardState(state);
  for (WPARAM key : {'P', 'A', 'C', 'F', 'N'}) {
    MSG msg{};
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    EXPECT_EQ(ui->TranslateAccelerator(&msg, nullptr, 0), S_OK) << char(key);
  }
  // Restores the state saved at the start.
  SetKeyboardState(saved);
}

TEST_F(ExtHost, ShowUICommandTargetServicesAndWindowServices) {
  IDocHostShowUI* show = FromSite<IDocHostShowUI>(kIID_IDocHostShowUI);
  IOleCommandTarget* target = FromSite<IOleCommandTarget>(kIID_IOleCommandTarget);
  IServiceProvider* services = FromSite<IServiceProvider>(kIID_IServiceProvider);
  IHTMLOMWindowServices* window = FromSite<IHTMLOMWindowServices>(kIID_IHTMLOMWindowServices);
  LRESULT result = 0;
  wchar_t text[] = L"alert", caption[] = L"Page", help[] = L"";
  // cmdf is preset to marker values so the test can see that QueryStatus leaves the array as it
  // was while still returning S_OK.
  OLECMD commands[2] = {{OLECMDID_PRINT, 0x77}, {OLECMDID_ZOOM, 0x55}};
  struct Call {
    const char* what;
    HRESULT got, want;
  };
  // A null command group and a known group get two different failure codes. Script error, refresh,
  // unload and an unknown group all share the second code when no handler is set, and the window
  // move and resize calls succeed without handlers.
  const Call calls[] = {
      {"ShowMessage", show->ShowMessage(nullptr, text, caption, MB_OK, help, 0, &result), S_FALSE},
      {"ShowHelp", show->ShowHelp(nullptr, help, HELP_CONTEXT, 0, POINT{0, 0}, nullptr), S_FALSE},
      {"QueryStatus", target->QueryStatus(nullptr, 2, commands, nullptr), S_OK},
      {"Exec null group", target->Exec(nullptr, OLECMDID_PRINT, 0, nullptr, nullptr), static_cast<HRESULT>(0x80040104)},
      {"Exec script error", target->Exec(&kCGID_DocHostCommandHandler, 40, 0, nullptr, nullptr),
       static_cast<HRESULT>(0x80040100)},
      {"Exec refresh", target->Exec(&kCGID_DocHostCommandHandler, 2300, 0, nullptr, nullptr),
       static_cast<HRESULT>(0x80040100)},
      {"Exec unload", target->Exec(&kCGID_Explorer, 37, 0, nullptr, nullptr), static_cast<HRESULT>(0x80040100)},
      {"Exec other group", target->Exec(&kSomeGroup, 1, 0, nullptr, nullptr), static_cast<HRESULT>(0x80040100)},
      {"moveTo", window->moveTo(10, 20), S_OK},
      {"moveBy", window->moveBy(-1, 1), S_OK},
      {"resizeTo", window->resizeTo(100, 100), S_OK},
      {"resizeBy", window->resizeBy(5, 5), S_OK},
  };
  for (const Call& c : calls) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(commands[0].cmdf, 0x77u);  // the command array is not touched
  EXPECT_EQ(commands[1].cmdf, 0x55u);

  // The window services for any interface id asked; nothing else is served.
  static const struct {
    const GUID* service;
    const IID* iid;
    HRESULT hr;
    bool windowServices;
  } tests[] = {
      {&kIID_IHTMLOMWindowServices, &kIID_IHTMLOMWindowServices, S_OK, true},
      {&kIID_IHTMLOMWindowServices, &IID_IUnknown, S_OK, true},
      {&kIID_IHTMLOMWindowServices, &IID_IDispatch, S_OK, true},
      {&kSID_SDownloadManager, &IID_IUnknown, E_NOINTERFACE, false},
      {&kSID_SNewWindowManager, &IID_IUnknown, E_NOINTERFACE, false},
      {&kSomeGroup, &IID_IUnknown, E_NOINTERFACE, false},
      {&IID_IOleClientSite, &IID_IOleClientSite, E_NOINTERFACE, false},
  };
  // out starts as 1 so that a refusal must clear it. A hit must return the same window-services
  // pointer FromSite gave, whatever IID was asked.
  for (const auto& t : tests) {
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(services->QueryService(*t.service, *t.iid, &out), t.hr);
    EXPECT_EQ(out, t.windowServices ? static_cast<void*>(window) : nullptr);
  }
}

TEST_F(ExtHost, HandlersReplaceTheAnswersAndTheirResultsGoBackUnchanged) {
  IDocHostUIHandler2* ui = FromSite<IDocHostUIHandler2>(kIID_IDocHostUIHandler2);
  IDocHostShowUI* show = FromSite<IDocHostShowUI>(kIID_IDocHostShowUI);
  IOleCommandTarget* target = FromSite<IOleCommandTarget>(kIID_IOleCommandTarget);
  IServiceProvider* services = FromSite<IServiceProvider>(kIID_IServiceProvider);
  IHTMLOMWindowServices* window = FromSite<IHTMLOMWindowServices>(kIID_IHTMLOMWindowServices);
  IDispatch* ambient = FromSite<IDispatch>(IID_IDispatch);
  std::vector<std::string> called;
  // Builds a handler that takes any arguments, records its name in called and returns hr. name and
  // hr are copied into each handler; called is shared by reference.
  auto answer = [&](const char* name, HRESULT hr) {
    return [&called, name, hr](auto&&...) {
      called.push_back(name);
      return hr;
    };
  };
  // Several handlers return a failure no default answer uses (E_ABORT, E_UNEXPECTED, E_FAIL,
  // E_ACCESSDENIED, DISP_E_EXCEPTION, DISP_E_UNKNOWNNAME), so the host passing the handler's
  // result through is visible.
  pane_->OnShowContextMenu = answer("ShowContextMenu", S_OK);
  pane_->OnShowUI = answer("ShowUI", S_OK);
  pane_->OnHideUI = answer("HideUI", E_ABORT);
  pane_->OnUpdateUI = answer("UpdateUI", S_OK);
  pane_->OnOnDocWindowActivate = answer("OnDocWindowActivate", S_OK);
  pane_->OnOnFrameWindowActivate = answer("OnFrameWindowActivate", S_OK);
  pane_->OnResizeBorder = answer("ResizeBorder", S_OK);
  pane_->OnTranslateAccelerator = answer("TranslateAccelerator", S_OK);
  pane_->OnGetOptionKeyPath = answer("GetOptionKeyPath", E_UNEXPECTED);
  pane_->OnGetDropTarget = answer("GetDropTarget", S_OK);
  pane_->OnTranslateUrl = answer("TranslateUrl", S_OK);
  pane_->OnFilterDataObject = answer("FilterDataObject", S_OK);
  pane_->OnGetOverrideKeyPath = answer("GetOverrideKeyPath", E_FAIL);
  pane_->OnShowMessage = answer("ShowMessage", S_OK);
  pane_->OnShowHelp = answer("ShowHelp", S_OK);
  pane_->OnQueryService = answer("QueryService", E_ACCESSDENIED);
  pane_->OnInvoke = answer("Invoke", DISP_E_EXCEPTION);
  pane_->OnGetTypeInfoCount = answer("GetTypeInfoCount", S_OK);
  pane_->OnGetIDsOfNames = answer("GetIDsOfNames", DISP_E_UNKNOWNNAME);
  pane_->OnUnload = answer("Unload", S_OK);
  pane_->OnRefresh = answer("Refresh", S_OK);
  pane_->OnScriptError = answer("ScriptError", S_OK);
  std::vector<long> moves;
  // The sender must be the pane itself; x and y are appended in call order.
  pane_->OnMove = [&](ui::TObject* sender, long x, long y) {
    EXPECT_EQ(sender, pane_);
    moves.insert(moves.end(), {x, y});
  };
  // Only moveTo and resizeBy have handlers; moveBy and resizeTo are left unassigned.
  pane_->OnResizeBy = [&](ui::TObject*, long x, long y) { moves.insert(moves.end(), {x, y}); };
  DOCHOSTUIINFO info{};
  // Runs after the host has filled its own fields, so cbSize is already set when the handler sees
  // the structure.
  pane_->OnGetHostInfo = [&](DOCHOSTUIINFO* seen) {
    EXPECT_EQ(seen->cbSize, sizeof(DOCHOSTUIINFO));  // the host's fields are set first
    called.push_back("GetHostInfo");
    return E_NOTIMPL;
  };

  POINT pt{};
  MSG msg{};
  LPOLESTR key = nullptr;
  IDropTarget* drop = nullptr;
  IDataObject* data = nullptr;
  LPWSTR urlOut = nullptr;
  wchar_t url[] = L"x";
  LRESULT result = 0;
  void* service = nullptr;
  VARIANT v;
  VariantInit(&v);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  UINT count = 0;
  LPOLESTR names[1] = {url};
  DISPID id = 0;
  struct Call {
    const char* what;
    HRESULT got, want;
  };
  // The calls run in array order, so called must match the list below entry for entry; calls that
  // the host keeps for itself add no name.
  const Call calls[] = {
      {"ShowContextMenu", ui->ShowContextMenu(0, &pt, nullptr, nullptr), S_OK},
      {"GetHostInfo", ui->GetHostInfo(&info), E_NOTIMPL},
      {"ShowUI", ui->ShowUI(0, nullptr, nullptr, nullptr, nullptr), S_OK},
      {"HideUI", ui->HideUI(), E_ABORT},
      {"UpdateUI", ui->UpdateUI(), S_OK},
      {"OnDocWindowActivate", ui->OnDocWindowActivate(FALSE), S_OK},
      {"OnFrameWindowActivate", ui->OnFrameWindowActivate(FALSE), S_OK},
      {"ResizeBorder", ui->ResizeBorder(nullptr, nullptr, FALSE), S_OK},
      {"TranslateAccelerator", ui->TranslateAccelerator(&msg, nullptr, 0), S_OK},
      {"GetOptionKeyPath", ui->GetOptionKeyPath(&key, 0), E_UNEXPECTED},
      {"GetDropTarget", ui->GetDropTarget(nullptr, &drop), S_OK},
      {"TranslateUrl", ui->TranslateUrl(0, url, &urlOut), S_OK},
      {"FilterDataObject", ui->FilterDataObject(nullptr, &data), S_OK},
      {"GetOverrideKeyPath", ui->GetOverrideKeyPath(&key, 0), E_FAIL},
      {"ShowMessage", show->ShowMessage(nullptr, url, url, 0, url, 0, &result), S_OK},
      {"ShowHelp", show->ShowHelp(nullptr, url, 0, 0, pt, nullptr), S_OK},
      {"Unload", target->Exec(&kCGID_Explorer, 37, 0, nullptr, nullptr), S_OK},
      {"Refresh 2300", target->Exec(&kCGID_DocHostCommandHandler, 2300, 0, nullptr, nullptr), S_OK},
      {"Refresh 6041", target->Exec(&kCGID_DocHostCommandHandler, 6041, 0, nullptr, nullptr), S_OK},
      {"Refresh 6042", target->Exec(&kCGID_DocHostCommandHandler, 6042, 0, nullptr, nullptr), S_OK},
      {"ScriptError", target->Exec(&kCGID_DocHostCommandHandler, 40, 0, nullptr, nullptr), S_OK},
      {"Unload in another group", target->Exec(&kCGID_DocHostCommandHandler, 37, 0, nullptr, nullptr),
       static_cast<HRESULT>(0x80040100)},
      {"QueryService other", services->QueryService(kSomeGroup, IID_IUnknown, &service), E_ACCESSDENIED},
      {"QueryService window", services->QueryService(kIID_IHTMLOMWindowServices, IID_IUnknown, &service), S_OK},
      {"Invoke other",
       ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &v, nullptr, nullptr),
       DISP_E_EXCEPTION},
      {"Invoke -5512", ambient->Invoke(-5512, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &v, nullptr, nullptr), S_OK},
      {"GetTypeInfoCount", ambient->GetTypeInfoCount(&count), S_OK},
      {"GetIDsOfNames", ambient->GetIDsOfNames(IID_NULL, names, 1, 0, &id), DISP_E_UNKNOWNNAME},
      {"moveTo", window->moveTo(3, 4), S_OK},
      {"moveBy", window->moveBy(9, 9), S_OK},  // no handler: nothing reported
      {"resizeBy", window->resizeBy(-5, 6), S_OK},
  };
  for (const Call& c : calls) EXPECT_EQ(c.got, c.want) << c.what;
  // The three Refresh entries come from 2300, 6041 and 6042 in the command-handler group. 37 means
  // Unload only in the Explorer group, so in the command-handler group it gets the default failure
  // and no handler call. Only the non-window QueryService reaches the handler.
  EXPECT_EQ(called, (std::vector<std::string>{"ShowContextMenu",
                                              "GetHostInfo",
                                              "ShowUI",
                                              "HideUI",
                                              "UpdateUI",
                                              "OnDocWindowActivate",
                                              "OnFrameWindowActivate",
                                              "ResizeBorder",
                                              "TranslateAccelerator",
                                              "GetOptionKeyPath",
                                              "GetDropTarget",
                                              "TranslateUrl",
                                              "FilterDataObject",
                                              "GetOverrideKeyPath",
                                              "ShowMessage",
                                              "ShowHelp",
                                              "Unload",
                                              "Refresh",
                                              "Refresh",
                                              "Refresh",
                                              "ScriptError",
                                              "QueryService",
                                              "Invoke",
                                              "GetTypeInfoCount",
                                              "GetIDsOfNames"}));
  EXPECT_EQ(v.vt, VT_I4);  // -5512 is the host's own even with OnInvoke assigned
  EXPECT_EQ(v.lVal, 0x70);
  // moveTo reached OnMove with (3, 4) and resizeBy reached OnResizeBy with (-5, 6); moveBy had no
  // handler and added nothing.
  EXPECT_EQ(moves, (std::vector<long>{3, 4, -5, 6}));
}

TEST_F(ExtHost, GetExternalWithAndWithoutAHandler) {
  IDocHostUIHandler* ui = FromSite<IDocHostUIHandler>(kIID_IDocHostUIHandler);
  IDispatch* external = reinterpret_cast<IDispatch*>(1);
  // Without a handler the answer is S_FALSE with the pointer cleared.
  EXPECT_EQ(ui->GetExternal(&external), S_FALSE);
  EXPECT_EQ(external, nullptr);

  IDispatch* object = FromSite<IDispatch>(IID_IDispatch);  // any dispatch object will do
  IDispatch* seenOnEntry = reinterpret_cast<IDispatch*>(1);
  static const struct {
    HRESULT hr;
    bool give;
  } tests[] = {{S_OK, true}, {E_ACCESSDENIED, false}, {static_cast<HRESULT>(0x8004DEAD), false}, {S_FALSE, false}};
  for (const auto& t : tests) {
    // Replaced for every row; t is captured by reference and used only during this iteration's
    // call.
    pane_->OnGetExternal = [&](IDispatch** ppDispatch) {
      seenOnEntry = *ppDispatch;
      if (t.give) *ppDispatch = object;
      return t.hr;
    };
    // Reset to 1 so that each row shows the host clearing it again.
    external = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(ui->GetExternal(&external), t.hr) << std::hex << t.hr;  // unchanged, failures included
    EXPECT_EQ(seenOnEntry, nullptr) << "the caller's pointer is cleared before the handler runs";
    EXPECT_EQ(external, t.give ? object : nullptr);
  }
}

TEST_F(ExtHost, AHandlerErrorIsShownAndTheEngineGetsAFailure) {
  IDocHostUIHandler* ui = FromSite<IDocHostUIHandler>(kIID_IDocHostUIHandler);
  // Answers and counts the message boxes that appear while it lives.
  DialogAnswerer watcher;
  pane_->OnGetExternal = [](IDispatch**) -> HRESULT { throw ui::Exception("no external object"); };
  IDispatch* external = reinterpret_cast<IDispatch*>(1);
  // An exception from a handler does not reach the engine: the host returns E_FAIL, the pointer
  // stays cleared, and one message box shows the text with a period appended.
  EXPECT_EQ(ui->GetExternal(&external), E_FAIL);
  EXPECT_EQ(external, nullptr);
  ASSERT_EQ(watcher.Count(), 1u);
  EXPECT_EQ(watcher.Boxes()[0].text, "no external object.");
}

TEST_F(ExtHost, UserAgentTokenWhileThePaneLives) {
  const std::string expected = RebuildUserAgent(DefaultUserAgent());
  // A value left over from an earlier run would let the checks below pass without this pane's
  // work.
  ASSERT_FALSE(TokenValue(expected)) << "left over from an earlier run";
  EXPECT_TRUE(pane_->RegisteredUserAgent().empty());
  // Loaded rewrites UserAgent to the rebuilt form and registers that string as a value name.
  pane_->Loaded();
  EXPECT_EQ(pane_->UserAgent, expected);
  EXPECT_EQ(expected.rfind("Mozilla/4.0(Compatible Mozilla/4.0(Compatible-ExtWebBrowser 1.0 ", 0), 0u);
  std::string data = "?";
  EXPECT_TRUE(TokenValue(expected, &data));
  // The value name carries the token; its data is an empty string.
  EXPECT_EQ(data, "");
  EXPECT_EQ(pane_->RegisteredUserAgent(), expected);
  // Deleting the pane removes the value; pane_ is reset so the fixture holds no pointer to the
  // freed pane.
  delete pane_;
  pane_ = nullptr;
  EXPECT_FALSE(TokenValue(expected));
}

TEST_F(ExtHost, AUserAgentAlreadyRebuiltIsNotWrappedTwice) {
  // An agent that already went through RebuildUserAgent is kept as it is, so Loaded leaves it
  // unchanged and registers it under the same name.
  const std::string rebuilt = RebuildUserAgent("");
  pane_->UserAgent = rebuilt;
  pane_->Loaded();
  EXPECT_EQ(pane_->UserAgent, rebuilt);
  EXPECT_TRUE(TokenValue(rebuilt));
  delete pane_;
  pane_ = nullptr;
  EXPECT_FALSE(TokenValue(rebuilt));
}

TEST_F(ExtHost, NoTokenWithoutLoad) {
  // Both forms are computed before the pane is gone; without Loaded neither is written, and
  // destruction leaves none behind.
  const std::string plain = DefaultUserAgent(), rebuilt = RebuildUserAgent(DefaultUserAgent());
  delete pane_;
  pane_ = nullptr;
  EXPECT_FALSE(TokenValue(plain));
  EXPECT_FALSE(TokenValue(rebuilt));
}

// --- the real control ------------------------------------------------------------------------

// The main pane on the real WebBrowser, recording what the control asks of the host by itself.
class RecordingExtBrowser : public TExtWebBrowser {
 public:
  using TExtWebBrowser::TExtWebBrowser;
  // Each IID in the order the control asked for it, duplicates included.
  std::vector<IID> asked;

 protected:
  // Records the IID, then defers to the base answer, so the control gets the same replies it would
  // get without the recording.
  HRESULT QueryHostInterface(REFIID iid, void** out) override {
    asked.push_back(iid);
    return TExtWebBrowser::QueryHostInterface(iid, out);
  }
};

TEST(RealExtWebBrowser, WhatWinesControlAsksOfTheDocumentHost) {
  // The control is a COM object and needs an apartment on this thread; the inner block ends the
  // server, application and form before CoUninitialize.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    tavlox::wine_test::LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    // Every path gets the same small page, so the navigation below completes whatever URL the
    // control requests.
    server.AnswerOthers(tavlox::wine_test::LoopbackServer::Page("<p>main pane</p>\n"));
    ui::TApplication app;
    HostForm* form = nullptr;
    app.CreateForm(form);
    auto* pane = new RecordingExtBrowser(form, form);
    pane->SetAlign(ui::TAlign::alClient);
    std::vector<std::string> calls;
    // Each recording handler takes any arguments, notes its name in calls and returns S_FALSE.
    auto record = [&](const char* name) {
      return [&calls, name](auto&&...) {
        calls.push_back(name);
        return S_FALSE;
      };
    };
    pane->OnShowContextMenu = record("ShowContextMenu");
    pane->OnGetHostInfo = record("GetHostInfo");
    pane->OnShowUI = record("ShowUI");
    pane->OnHideUI = record("HideUI");
    pane->OnUpdateUI = record("UpdateUI");
    pane->OnOnDocWindowActivate = record("OnDocWindowActivate");
    pane->OnOnFrameWindowActivate = record("OnFrameWindowActivate");
    pane->OnTranslateAccelerator = record("TranslateAccelerator");
    pane->OnGetOptionKeyPath = record("GetOptionKeyPath");
    pane->OnGetOverrideKeyPath = record("GetOverrideKeyPath");
    pane->OnGetExternal = record("GetExternal");
    pane->OnTranslateUrl = record("TranslateUrl");
    pane->OnShowMessage = record("ShowMessage");
    pane->OnQueryService = record("QueryService");
    pane->OnInvoke = record("Invoke");  // ambients other than -5512
    // Set by either a navigation error or document completion, so the wait below ends in both
    // cases.
    bool ended = false;
    pane->OnNavigateError = [&](ui::TObject*, IDispatch*, VARIANT*, VARIANT*, VARIANT*, VARIANT_BOOL*) {
      ended = true;
    };
    pane->OnDocumentComplete = [&](ui::TObject*, IDispatch*, VARIANT*) { ended = true; };
    pane->Loaded();
    form->Show();
    // Loaded and Show must have brought the control up in place before it is asked to navigate.
    EXPECT_TRUE(pane->InPlaceActive());
    pane->Navigate(ui::AnsiToWide(server.Url("/box/")));
    // Waits up to 15000 for the navigation to end, then pumps a further 500 with a predicate that
    // never holds, so late host calls are still recorded.
    PumpUntil([&] { return ended; }, 15000);
    PumpUntil([] { return false; }, 500);  // whatever follows the end of the navigation
    EXPECT_GE(server.CountPath("/box/"), 1u) << "the navigation reached the server";

    const struct {
      const char* name;
      const IID* iid;
    } docHost[] = {
        {"IDocHostUIHandler", &kIID_IDocHostUIHandler}, {"IDocHostUIHandler2", &kIID_IDocHostUIHandler2},
        {"IDocHostShowUI", &kIID_IDocHostShowUI},       {"IOleCommandTarget", &kIID_IOleCommandTarget},
        {"IServiceProvider", &kIID_IServiceProvider},   {"IHTMLOMWindowServices", &kIID_IHTMLOMWindowServices}};
    std::string askedNames;
    // Each document-host interface is named once, in the table's order, however many times it was
    // asked for.
    for (const auto& d : docHost)
      for (const IID& iid : pane->asked)
        if (IsEqualIID(iid, *d.iid)) {
          askedNames += std::string(" ") + d.name;
          break;
        }
    std::string callNames;
    for (const auto& c : calls) callNames += " " + c;
    // What Wine's control did, for the record: it has no HTML engine and creates no document.
    std::printf("document-host interfaces asked for:%s\n", askedNames.empty() ? " none" : askedNames.c_str());
    std::printf("document-host methods called:%s\n", callNames.empty() ? " none" : callNames.c_str());
    std::string all;
    // Every IID in asking order, as braced GUID text; the 40-character buffer holds the 38
    // characters plus the terminator.
    for (const IID& iid : pane->asked) {
      wchar_t text[40] = L"";
      StringFromGUID2(iid, text, 40);
      all += " " + ui::WideToAnsi(text);
    }
    std::printf("every interface asked of the site:%s\n", all.c_str());
    std::fflush(stdout);
    // The test passes only while no handler has been called; the message says what a failure would
    // mean.
    EXPECT_EQ(callNames, "") << "Wine's control now calls the document host: the tests above can use it";
  }
  CoUninitialize();
}

}  // namespace
}  // namespace tavlox::browser
