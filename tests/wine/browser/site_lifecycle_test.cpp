// The control site over a pane's life: the errors of creation, bring-up and activation, the
// window destroyed and created again (control closed and activated anew, or its window kept
// aside and taken back), the hand-over of UI activity between panes, the mnemonic keys, the
// ambient notifications after a parent, font or colour change, and the pane's properties
// written into a control that mirrors them. The test double records the calls; the real
// WebBrowser shows that a kept window keeps its page.
#include <gtest/gtest.h>

#include <exdisp.h>

#include <functional>
#include <string>
#include <vector>

#include "browser/WebBrowser.h"
#include "tests/wine/browser/FakeControl.h"
#include "tests/wine/browser/FakeHost.h"
#include "tests/wine/util/AppPump.h"
#include "tests/wine/util/LoopbackServer.h"
#include "ui/Application.h"
#include "ui/Bstr.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/Panel.h"

namespace tavlox::browser {
namespace {

using tavlox::wine_test::FakeDescriptor;
using tavlox::wine_test::FakeLog;

// A pane hosting the test double; `keep` turns on keeping the control's window across a
// re-creation of the pane's window.
class FakeBrowser : public TWebBrowser {
 public:
  FakeBrowser(ui::TComponent* owner, ui::TWinControl* parent, bool keep = false,
              TControlDescriptor& descriptor = FakeDescriptor())
      : TWebBrowser(owner, parent, descriptor) {
    SetKeepWindowOnRecreate(keep);
  }
  using TOleControl::ParkedWindow;
};

// The double's descriptor with every property mirrored.
TControlDescriptor& MirroringDescriptor() {
  static TControlDescriptor d = [] {
    TControlDescriptor copy = FakeDescriptor();
    copy.flags = 0xF;
    copy.instanceCount = 0;
    return copy;
  }();
  return d;
}

// A control that records the dialog keys the form offers it and uses none.
class KeyWatcher : public ui::TWinControl {
 public:
  using ui::TWinControl::TWinControl;
  bool DialogKey(const MSG& msg) override {
    if (msg.message == WM_KEYDOWN) keys.push_back(msg.wParam);
    return false;
  }
  std::vector<WPARAM> keys;
};

using tavlox::wine_test::HostForm;

class SiteLifecycle : public tavlox::wine_test::FakeHostTest<> {
 protected:
  // A panel on the form, the parent whose window the tests re-create.
  ui::TPanel* NewPanel(int l, int t, int w, int h) {
    auto* panel = new ui::TPanel(form_, form_);
    panel->SetBounds(l, t, w, h);
    return panel;
  }
  FakeBrowser* NewPane(ui::TWinControl* parent, bool keep = false, int l = 10, int t = 20, int w = 200, int h = 100) {
    auto* pane = new FakeBrowser(form_, parent, keep);
    pane->SetBounds(l, t, w, h);
    return pane;
  }
  static size_t CountVerbs(IOleObject* object, LONG verb) {
    size_t n = 0;
    for (const auto& v : FakeLog().verbs) n += v.object == object && v.verb == verb;
    return n;
  }
};

// --- errors ----------------------------------------------------------------------------------

TEST_F(SiteLifecycle, ControlCreationFailureCarriesTheHResult) {
  for (HRESULT hr : {E_OUTOFMEMORY, REGDB_E_CLASSNOTREG, E_ACCESSDENIED}) {
    const int before = FakeDescriptor().instanceCount;
    FakeLog().create_result = hr;
    try {
      new FakeBrowser(form_, form_);
      ADD_FAILURE() << "creation must fail with " << std::hex << hr;
    } catch (const ui::EOleSysError& e) {
      EXPECT_EQ(e.ErrorCode, hr);
      EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_EQ(FakeDescriptor().instanceCount, before);
    EXPECT_TRUE(form_->Controls().empty());
  }
}

TEST_F(SiteLifecycle, FailedBringUpIsUndoneAndTriedAgain) {
  const unsigned char block[156] = {0x4C, 0, 0, 0, 7, 8, 9};
  struct Case {
    const char* what;
    bool stored;
    std::function<void()> fail, mend;
    HRESULT hr;
  };
  const Case cases[] = {
      {"Load refused", true, [] { FakeLog().load_result = STG_E_READFAULT; }, [] { FakeLog().load_result = S_OK; },
       STG_E_READFAULT},
      {"InitNew refused", false, [] { FakeLog().init_new_result = E_UNEXPECTED; },
       [] { FakeLog().init_new_result = S_OK; }, E_UNEXPECTED},
      {"no IOleControl", false, [] { FakeLog().no_ole_control = true; }, [] { FakeLog().no_ole_control = false; },
       E_NOINTERFACE},
      {"no IDispatch", false, [] { FakeLog().no_dispatch = true; }, [] { FakeLog().no_dispatch = false; },
       E_NOINTERFACE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pane = NewPane(form_);
    if (c.stored) pane->SetControlData(block, sizeof block);
    c.fail();
    try {
      pane->EnsureControl();
      ADD_FAILURE() << "bring-up must fail";
    } catch (const ui::EOleSysError& e) {
      EXPECT_EQ(e.ErrorCode, c.hr);
    }
    EXPECT_FALSE(pane->IsUp());
    EXPECT_EQ(FakeLog().event_sink, nullptr);
    EXPECT_EQ(FakeLog().notify_sink, nullptr);
    EXPECT_EQ(FakeLog().ambient_changes, 0);
    EXPECT_EQ(pane->HoldsControlData(), c.stored);  // a refused block is kept for the next try

    c.mend();
    pane->EnsureControl();  // the next access tries again
    EXPECT_TRUE(pane->IsUp());
    EXPECT_NE(FakeLog().event_sink, nullptr);
    EXPECT_NE(FakeLog().notify_sink, nullptr);
    EXPECT_EQ(FakeLog().ambient_dispids, std::vector<DISPID>{DISPID_UNKNOWN});
    EXPECT_FALSE(pane->HoldsControlData());
    if (c.stored) EXPECT_EQ(FakeLog().loaded_bytes, std::vector<unsigned char>(block, block + sizeof block));
    delete pane;
  }
}

TEST_F(SiteLifecycle, ActivationErrorsRaiseTheirMessages) {
  form_->HandleNeeded();
  using tavlox::wine_test::FakeControlLog;
  struct Case {
    bool FakeControlLog::*flag;
    const char* message;
  };
  const Case cases[] = {
      {&FakeControlLog::no_inplace_activate, "OLE control activation failed"},
      {&FakeControlLog::no_window, "Could not obtain OLE control window handle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto* pane = NewPane(form_);
    FakeLog().*c.flag = true;
    try {
      pane->HandleNeeded();
      ADD_FAILURE() << "activation must fail";
    } catch (const ui::Exception& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(pane->WindowHandle(), nullptr);
    FakeLog().*c.flag = false;
    pane->HandleNeeded();  // a later window creation activates again
    EXPECT_TRUE(pane->InPlaceActive());
    EXPECT_EQ(pane->WindowHandle(), FakeLog().window);
    delete pane;
  }
}

TEST_F(SiteLifecycle, StoredStateSetAfterBringUpIsOnlyHeld) {
  // The main pane is brought up while it is built, before its stored state is read.
  auto* pane = NewPane(form_);
  pane->EnsureControl();
  const unsigned char block[156] = {1, 2, 3};
  pane->SetControlData(block, sizeof block);
  pane->EnsureControl();
  form_->Show();
  EXPECT_EQ(FakeLog().load, 0);
  EXPECT_EQ(FakeLog().init_new, 1);
  EXPECT_TRUE(pane->HoldsControlData());  // freed with the pane
}

// --- window destruction and re-creation -------------------------------------------------------

TEST_F(SiteLifecycle, RecreatedWindowClosesAndActivatesTheControlAgain) {
  auto* panel = NewPanel(0, 0, 300, 200);
  auto* pane = NewPane(panel);
  form_->Show();
  IOleObject* control = pane->OleObject();
  HWND first = pane->WindowHandle();
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(CountVerbs(control, OLEIVERB_INPLACEACTIVATE), 1u);

  panel->RecreateWnd();
  EXPECT_EQ(FakeLog().closes, 1);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_EQ(CountVerbs(control, OLEIVERB_INPLACEACTIVATE), 2u);
  ASSERT_TRUE(pane->InPlaceActive());
  EXPECT_EQ(pane->WindowHandle(), FakeLog().window);
  EXPECT_EQ(GetParent(pane->WindowHandle()), panel->WindowHandle());
  EXPECT_EQ(FakeLog().verbs.back().parent, panel->WindowHandle());
  RECT r;
  GetWindowRect(pane->WindowHandle(), &r);
  MapWindowPoints(nullptr, panel->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
  RECT want{10, 20, 210, 120};
  EXPECT_TRUE(EqualRect(&r, &want));
  // The adopted window still goes through the pane: reflected messages arrive renumbered.
  FakeLog().window_messages.clear();
  SendMessageA(pane->WindowHandle(), 0xBC00 + WM_COMMAND, 0, 0);
  EXPECT_EQ(FakeLog().window_messages, std::vector<UINT>{0x2111});
}

TEST_F(SiteLifecycle, KeptWindowIsParkedAndTakenBack) {
  auto* panel = NewPanel(5, 5, 300, 200);
  auto* pane = NewPane(panel, true);
  form_->Show();
  IOleObject* control = pane->OleObject();
  HWND window = pane->WindowHandle();
  ASSERT_NE(window, nullptr);

  pane->DestroyHandle();
  EXPECT_EQ(pane->WindowHandle(), nullptr);
  EXPECT_EQ(pane->ParkedWindow(), window);
  EXPECT_EQ(GetParent(window), app_->Handle());  // under the application's hidden window
  EXPECT_EQ(FakeLog().closes, 0);
  EXPECT_TRUE(pane->InPlaceActive());

  panel->RecreateWnd();  // the parent's window is new; the pane comes back into it
  EXPECT_EQ(pane->WindowHandle(), window);
  EXPECT_EQ(pane->ParkedWindow(), nullptr);
  EXPECT_EQ(GetParent(window), panel->WindowHandle());
  EXPECT_EQ(FakeLog().closes, 0);
  EXPECT_EQ(CountVerbs(control, OLEIVERB_INPLACEACTIVATE), 1u);  // not activated again
  RECT client, r;
  GetClientRect(panel->WindowHandle(), &client);
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, panel->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_TRUE(EqualRect(&r, &client));  // (0, 0) with the parent's size
  EXPECT_EQ(pane->Left(), 0);
  EXPECT_EQ(pane->Width(), client.right);
  FakeLog().window_messages.clear();
  SendMessageA(window, 0xBC00 + WM_NOTIFY, 0, 0);
  EXPECT_EQ(FakeLog().window_messages, std::vector<UINT>{0xBC00 + WM_NOTIFY - 0x9C00});

  // A parked window that is gone meanwhile: the control is activated again.
  pane->DestroyHandle();
  DestroyWindow(window);
  pane->HandleNeeded();
  EXPECT_EQ(CountVerbs(control, OLEIVERB_INPLACEACTIVATE), 2u);
  EXPECT_NE(pane->WindowHandle(), nullptr);
  EXPECT_EQ(pane->WindowHandle(), FakeLog().window);
}

TEST_F(SiteLifecycle, DestroyingThePaneClosesTheControlOnce) {
  struct Case {
    const char* what;
    bool keep, parkFirst;
  };
  for (const Case& c :
       {Case{"plain", false, false}, Case{"kept, with its window", true, false}, Case{"kept, parked", true, true}}) {
    SCOPED_TRACE(c.what);
    auto* pane = NewPane(form_, c.keep);
    form_->Show();
    pane->HandleNeeded();
    HWND window = pane->WindowHandle();
    ASSERT_NE(window, nullptr);
    if (c.parkFirst) pane->DestroyHandle();
    delete pane;
    EXPECT_EQ(FakeLog().closes, 1);
    EXPECT_FALSE(IsWindow(window));
  }
}

// --- UI activation -----------------------------------------------------------------------------

TEST_F(SiteLifecycle, UIActivityPassesFromPaneToPane) {
  auto* a = NewPane(form_, false, 0, 0, 150, 100);
  auto* b = NewPane(form_, false, 160, 0, 150, 100);
  form_->Show();
  IOleObject* ca = a->OleObject();
  IOleObject* cb = b->OleObject();
  FakeLog().verbs.clear();

  form_->SetActiveControl(a);
  ASSERT_EQ(FakeLog().verbs.size(), 1u);
  const auto& verb = FakeLog().verbs[0];
  EXPECT_EQ(verb.object, ca);
  EXPECT_EQ(verb.verb, OLEIVERB_UIACTIVATE);
  EXPECT_EQ(verb.parent, form_->WindowHandle());
  RECT want{0, 0, 150, 100};
  EXPECT_TRUE(EqualRect(&verb.rect, &want));
  EXPECT_EQ(form_->ActiveOleControl(), a);

  form_->SetActiveControl(b);  // b becomes UI-active; a gives its user interface up
  EXPECT_EQ(CountVerbs(cb, OLEIVERB_UIACTIVATE), 1u);
  EXPECT_EQ(FakeLog().ui_deactivations, std::vector<IOleObject*>{ca});
  EXPECT_EQ(form_->ActiveOleControl(), b);

  // The control of the active pane activating itself is not asked again.
  form_->SetActiveControl(nullptr);
  form_->SetActiveControl(b);
  EXPECT_EQ(CountVerbs(cb, OLEIVERB_UIACTIVATE), 1u);

  // A control that reports its activation by itself (a click inside it) takes the place of the
  // form's active pane, which gives its user interface up.
  ui::ComPtr<IOleInPlaceSite> siteA;
  ASSERT_EQ(a->QueryInterface(IID_IOleInPlaceSite, siteA.PutVoid()), S_OK);
  FakeLog().ui_deactivations.clear();
  EXPECT_EQ(siteA->OnUIActivate(), S_OK);
  EXPECT_EQ(FakeLog().ui_deactivations, std::vector<IOleObject*>{cb});
  EXPECT_EQ(form_->ActiveOleControl(), a);

  // OnUIDeactivate of another pane leaves the memory alone; of the remembered one clears it.
  ui::ComPtr<IOleInPlaceSite> siteB;
  ASSERT_EQ(b->QueryInterface(IID_IOleInPlaceSite, siteB.PutVoid()), S_OK);
  EXPECT_EQ(siteB->OnUIDeactivate(FALSE), S_OK);
  EXPECT_EQ(form_->ActiveOleControl(), a);
  EXPECT_EQ(siteA->OnUIDeactivate(FALSE), S_OK);
  EXPECT_EQ(form_->ActiveOleControl(), nullptr);

  // The focus makes a pane the form's active control.
  FakeLog().verbs.clear();
  ASSERT_EQ(form_->ActiveControl(), b);
  SetForegroundWindow(form_->WindowHandle());
  SetFocus(a->WindowHandle());
  EXPECT_EQ(form_->ActiveControl(), a);
  EXPECT_EQ(CountVerbs(ca, OLEIVERB_UIACTIVATE), 1u);
  EXPECT_EQ(form_->ActiveOleControl(), a);

  // A pane that goes away gives its user interface up and is forgotten.
  FakeLog().ui_deactivations.clear();
  siteA.Reset();
  delete a;
  EXPECT_EQ(FakeLog().ui_deactivations, std::vector<IOleObject*>{ca});
  EXPECT_EQ(form_->ActiveOleControl(), nullptr);
  EXPECT_EQ(form_->ActiveControl(), nullptr);

  // So does one inside a parent that goes away.
  auto* panel = NewPanel(0, 150, 200, 100);
  auto* inner = NewPane(panel);
  inner->HandleNeeded();
  form_->SetActiveControl(inner);
  EXPECT_EQ(form_->ActiveOleControl(), inner);
  delete panel;
  EXPECT_EQ(form_->ActiveOleControl(), nullptr);
  EXPECT_EQ(form_->ActiveControl(), nullptr);
}

// --- keys --------------------------------------------------------------------------------------

TEST_F(SiteLifecycle, DialogKeysThatAreMnemonicsGoToTheControl) {
  auto* pane = NewPane(form_);
  auto* watcher = new KeyWatcher(form_, form_);  // after the pane: sees what the pane leaves
  watcher->SetBounds(250, 0, 50, 50);
  form_->Show();
  HWND window = pane->WindowHandle();
  const ACCEL tab{FVIRTKEY, VK_TAB, 1}, enter{FVIRTKEY, VK_RETURN, 2}, letter{FVIRTKEY, 'A', 3};
  struct Case {
    const char* what;
    HRESULT accelerator;  // TranslateAccelerator's answer
    std::vector<ACCEL> mnemonics;
    bool enabled;
    WPARAM key;
    bool mnemonic, formSeesIt, windowGetsIt;
  };
  const Case cases[] = {
      {"used by TranslateAccelerator", S_OK, {tab}, true, VK_TAB, false, false, false},
      {"Tab is a mnemonic", S_FALSE, {tab, enter}, true, VK_TAB, true, false, false},
      {"Enter is a mnemonic", S_FALSE, {tab, enter}, true, VK_RETURN, true, false, false},
      {"Escape is not one", S_FALSE, {tab, enter}, true, VK_ESCAPE, false, true, true},
      {"no accelerators", S_FALSE, {}, true, VK_TAB, false, true, true},
      {"not a dialog key", S_FALSE, {letter}, true, 'A', false, true, true},
      {"a disabled pane takes none", S_FALSE, {tab}, false, VK_TAB, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeLog().accelerator_result = c.accelerator;
    FakeLog().mnemonics = c.mnemonics;
    FakeLog().mnemonic_calls.clear();
    FakeLog().window_messages.clear();
    watcher->keys.clear();
    pane->SetEnabled(c.enabled);
    PostMessageA(window, WM_KEYDOWN, c.key, 0x000F0001);
    app_->ProcessMessages();
    ASSERT_EQ(FakeLog().mnemonic_calls.size(), c.mnemonic ? 1u : 0u);
    if (c.mnemonic) {
      const MSG& m = FakeLog().mnemonic_calls[0];
      EXPECT_EQ(m.hwnd, window);
      EXPECT_EQ(m.message, static_cast<UINT>(WM_KEYDOWN));
      EXPECT_EQ(m.wParam, c.key);
      EXPECT_EQ(m.lParam, 0x000F0001);
    }
    EXPECT_EQ(watcher->keys == std::vector<WPARAM>{c.key}, c.formSeesIt);
    bool reached = false;
    for (UINT msg : FakeLog().window_messages) reached |= msg == WM_KEYDOWN;
    EXPECT_EQ(reached, c.windowGetsIt);  // a used key is not processed a second time
  }
}

// --- parent, font and colour -------------------------------------------------------------------

TEST_F(SiteLifecycle, NewParentRechecksTheSiteAndRefreshesAmbients) {
  auto* first = NewPanel(0, 0, 200, 150);
  auto* second = NewPanel(200, 0, 200, 150);
  auto* pane = NewPane(first);
  ui::ComPtr<IOleClientSite> site;
  ASSERT_EQ(pane->QueryInterface(IID_IOleClientSite, site.PutVoid()), S_OK);

  // Not yet up: the site is given back if the control lost it, no ambient call.
  pane->OleObject()->SetClientSite(nullptr);
  pane->SetParent(second);
  EXPECT_EQ(FakeLog().site, site.Get());
  EXPECT_TRUE(FakeLog().ambient_dispids.empty());

  pane->EnsureControl();
  FakeLog().ambient_dispids.clear();
  pane->SetParent(first);
  EXPECT_EQ(FakeLog().ambient_dispids, std::vector<DISPID>{DISPID_UNKNOWN});

  form_->Show();
  pane->SetParent(second);  // the window moves along
  EXPECT_EQ(GetParent(pane->WindowHandle()), second->WindowHandle());
}

TEST_F(SiteLifecycle, ParentFontAndColourChangesAreAmbientChanges) {
  struct Case {
    const char* what;
    bool parentFont, parentColor, up;
    bool changeFont;  // else the colour
    std::vector<DISPID> want;
  };
  const Case cases[] = {
      {"font followed", true, false, true, true, {DISPID_AMBIENT_FONT, DISPID_AMBIENT_FORECOLOR}},
      {"font own", false, true, true, true, {}},
      {"colour followed", false, true, true, false, {DISPID_AMBIENT_BACKCOLOR}},
      {"colour own", true, false, true, false, {}},
      {"not up", true, true, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* panel = NewPanel(0, 0, 300, 200);
    auto* pane = NewPane(panel);
    pane->ParentFont = c.parentFont;
    pane->ParentColor = c.parentColor;
    if (c.up) pane->EnsureControl();
    FakeLog().ambient_dispids.clear();
    const ui::TFont oldFont = pane->Font();
    const ui::TColor oldColor = pane->Color();
    if (c.changeFont)
      panel->SetFont(ui::TFont("Arial", -16, ui::clBlue));
    else
      panel->SetColor(0x123456);
    EXPECT_EQ(FakeLog().ambient_dispids, c.want);
    if (c.changeFont) EXPECT_EQ(pane->Font().Name(), c.parentFont ? "Arial" : oldFont.Name());
    if (!c.changeFont) EXPECT_EQ(pane->Color(), c.parentColor ? 0x123456u : oldColor);
    delete panel;  // the pane with it
  }
}

TEST_F(SiteLifecycle, MirroredPropertiesAreWrittenIntoTheControl) {
  struct Case {
    const char* what;
    bool mirrored, shown;
    std::function<void(FakeBrowser*)> change;
    std::vector<std::pair<DISPID, LONG>> want;  // LONG: colour or VARIANT_BOOL; -1 for a font
  };
  const Case cases[] = {
      {"colour", true, true, [](FakeBrowser* p) { p->SetColor(0x123456); }, {{DISPID_BACKCOLOR, 0x123456}}},
      {"font",
       true,
       true,
       [](FakeBrowser* p) { p->SetFont(ui::TFont("Arial", -16, 0x00FF00)); },
       {{DISPID_FONT, -1}, {DISPID_FORECOLOR, 0x00FF00}}},
      {"enabled", true, true, [](FakeBrowser* p) { p->SetEnabled(false); }, {{DISPID_ENABLED, VARIANT_FALSE}}},
      {"no window yet", true, false, [](FakeBrowser* p) { p->SetColor(0x123456); }, {}},
      {"not mirrored", false, true, [](FakeBrowser* p) { p->SetColor(0x123456); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* pane = new FakeBrowser(form_, form_, false, c.mirrored ? MirroringDescriptor() : FakeDescriptor());
    pane->EnsureControl();
    if (c.shown) pane->HandleNeeded();
    FakeLog().property_puts.clear();
    c.change(pane);  // the control tells the pane back; the guard stops the round trip
    std::vector<std::pair<DISPID, LONG>> got;
    for (const auto& put : FakeLog().property_puts) got.push_back({put.dispid, put.vt == VT_DISPATCH ? -1 : put.value});
    EXPECT_EQ(got, c.want);
    delete pane;
  }
}

// --- the real control ----------------------------------------------------------------------------

// The real WebBrowser, with its window kept across a re-creation of its parent's window.
class KeptWebBrowser : public TWebBrowser {
 public:
  KeptWebBrowser(ui::TComponent* owner, ui::TWinControl* parent) : TWebBrowser(owner, parent) {
    SetKeepWindowOnRecreate(true);
  }
};

std::wstring LocationUrl(TWebBrowser* pane) {
  ui::Bstr url;
  if (FAILED(pane->DefaultInterface()->get_LocationURL(url.Put())) || !url.Get()) return L"";
  return url.Get();
}

TEST(RealWebBrowserRecreation, KeptWindowKeepsTheControlAndItsPage) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    tavlox::wine_test::LoopbackServer server;
    ASSERT_TRUE(server.Ok());
    server.AnswerOthers(tavlox::wine_test::LoopbackServer::Page());
    ui::TApplication app;
    HostForm* form = nullptr;
    app.CreateForm(form);
    auto* panel = new ui::TPanel(form, form);
    panel->SetBounds(20, 10, 300, 200);
    auto* pane = new KeptWebBrowser(form, panel);
    pane->SetAlign(ui::TAlign::alClient);
    form->Show();
    ASSERT_TRUE(pane->InPlaceActive());
    const std::string address = server.Url("/box/");
    pane->Navigate(ui::AnsiToWide(address));
    ASSERT_TRUE(tavlox::wine_test::PumpAppUntil(
        app, [&] { return server.CountPath("/box/") > 0; }, 20000));
    tavlox::wine_test::PumpApp(app, 200);
    const std::wstring before = LocationUrl(pane);
    EXPECT_EQ(before, ui::AnsiToWide(address));
    const size_t requests = server.Requests().size();
    HWND window = pane->WindowHandle();
    IOleObject* control = pane->OleObject();

    panel->RecreateWnd();
    EXPECT_EQ(pane->WindowHandle(), window);
    EXPECT_EQ(pane->OleObject(), control);
    EXPECT_TRUE(pane->InPlaceActive());
    EXPECT_EQ(GetParent(window), panel->WindowHandle());
    RECT client, r;
    GetClientRect(panel->WindowHandle(), &client);
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, panel->WindowHandle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_TRUE(EqualRect(&r, &client));
    tavlox::wine_test::PumpApp(app, 200);
    EXPECT_EQ(LocationUrl(pane), before);  // the page survived: nothing loaded again
    EXPECT_EQ(server.Requests().size(), requests);
  }
  CoUninitialize();
}

TEST(RealWebBrowserRecreation, PlainPaneIsActivatedAgain) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    ui::TApplication app;
    HostForm* form = nullptr;
    app.CreateForm(form);
    auto* panel = new ui::TPanel(form, form);
    panel->SetBounds(20, 10, 300, 200);
    auto* pane = new TWebBrowser(form, panel);
    pane->SetAlign(ui::TAlign::alClient);
    form->Show();
    ASSERT_TRUE(pane->InPlaceActive());
    panel->RecreateWnd();
    EXPECT_TRUE(pane->InPlaceActive());
    ASSERT_NE(pane->WindowHandle(), nullptr);
    EXPECT_EQ(GetParent(pane->WindowHandle()), panel->WindowHandle());
  }
  CoUninitialize();
}

}  // namespace
}  // namespace tavlox::browser
