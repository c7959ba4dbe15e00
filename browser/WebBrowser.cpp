/*
 * Binds the browser panes to the platform's WebBrowser control. Both classes share one class ID,
 * one event interface and one DISPID table; their descriptors differ only in how many of its
 * entries they claim. Calls go through the cached IWebBrowser2, or through IDispatch for
 * `Application`. Incoming events arrive as an index into the DISPID table, and `InvokeEvent` maps
 * that index to the handler declared for it.
 */
#include "browser/WebBrowser.h"

#include <exdispid.h>

#include "ui/Bstr.h"
#include "ui/Variant.h"
#include "ui/Win32Util.h"

namespace tavlox::browser {
namespace {

// CLSID_WebBrowser and DWebBrowserEvents2.
constexpr CLSID kWebBrowserClassID = {0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};
constexpr IID kWebBrowserEventsIID = {0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

// In the order of the event properties: the i-th DISPID fires the i-th event (see InvokeEvent).
constexpr std::int32_t kEventDispIDs[34] = {
    DISPID_STATUSTEXTCHANGE,
    DISPID_PROGRESSCHANGE,
    DISPID_COMMANDSTATECHANGE,
    DISPID_DOWNLOADBEGIN,
    DISPID_DOWNLOADCOMPLETE,
    DISPID_TITLECHANGE,
    DISPID_PROPERTYCHANGE,
    DISPID_BEFORENAVIGATE2,
    DISPID_NEWWINDOW2,
    DISPID_NAVIGATECOMPLETE2,
    DISPID_DOCUMENTCOMPLETE,
    DISPID_ONQUIT,
    DISPID_ONVISIBLE,
    DISPID_ONTOOLBAR,
    DISPID_ONMENUBAR,
    DISPID_ONSTATUSBAR,
    DISPID_ONFULLSCREEN,
    DISPID_ONTHEATERMODE,
    // the extended pane's list only
    DISPID_ONADDRESSBAR,
    DISPID_WINDOWSETRESIZABLE,
    DISPID_WINDOWSETLEFT,
    DISPID_WINDOWSETTOP,
    DISPID_WINDOWSETWIDTH,
    DISPID_WINDOWSETHEIGHT,
    DISPID_WINDOWCLOSING,
    DISPID_CLIENTTOHOSTWINDOW,
    DISPID_SETSECURELOCKICON,
    DISPID_FILEDOWNLOAD,
    DISPID_NAVIGATEERROR,
    DISPID_PRINTTEMPLATEINSTANTIATION,
    DISPID_PRINTTEMPLATETEARDOWN,
    DISPID_UPDATEPAGESTATUS,
    DISPID_PRIVACYIMPACTEDSTATECHANGE,
    DISPID_NEWWINDOW3,
};

}  // namespace

// The plain pane's descriptor claims the first 18 DISPIDs of the shared table, so only indices
// 0..17 reach `InvokeEvent`. As a function-local static it is built on the first call and shared
// by every instance.
TControlDescriptor& TWebBrowser::ClassDescriptor() {
  static TControlDescriptor descriptor{kWebBrowserClassID, kWebBrowserEventsIID, 18, kEventDispIDs, 0, 401, 0, 0, 0};
  return descriptor;
}

// The extended pane's descriptor uses the same table with all 34 entries, so indices 18..33 also
// arrive.
TControlDescriptor& TExtWebBrowserBase::ClassDescriptor() {
  static TControlDescriptor descriptor{kWebBrowserClassID, kWebBrowserEventsIID, 34, kEventDispIDs, 0, 401, 0, 0, 0};
  return descriptor;
}

// The public constructor passes this class's own descriptor; the protected one lets
// `TExtWebBrowserBase` hand in its longer one instead.
TWebBrowser::TWebBrowser(ui::TComponent* owner, ui::TWinControl* parent)
    : TWebBrowser(owner, parent, ClassDescriptor()) {}

TWebBrowser::TWebBrowser(ui::TComponent* owner, ui::TWinControl* parent, TControlDescriptor& descriptor)
    : TOleControl(owner, parent, descriptor) {}

// The automation interface goes with the members, before the host releases the control.
TWebBrowser::~TWebBrowser() = default;

// Queries IWebBrowser2 from the default dispatch only while `webBrowser_` is empty, then reuses
// the cached pointer. A failed query raises through `OleCheck` instead of returning null.
IWebBrowser2* TWebBrowser::DefaultInterface() {
  if (!webBrowser_) ui::OleCheck(DefaultDispatch()->QueryInterface(IID_IWebBrowser2, webBrowser_.PutVoid()));
  return webBrowser_.Get();
}

void TWebBrowser::Navigate(const std::wstring& url) {
  IWebBrowser2* browser = DefaultInterface();
  // Marks an argument as omitted for the COM call: VT_ERROR with DISP_E_PARAMNOTFOUND. One variant
  // serves all four optional slots because it owns no memory.
  VARIANT missing;
  VariantInit(&missing);
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  ui::Bstr address(url);
  ui::OleCheck(browser->Navigate(address.Get(), &missing, &missing, &missing, &missing));
}

void TWebBrowser::Navigate2(const VARIANT& address) {
  IWebBrowser2* browser = DefaultInterface();
  VARIANT target = address;  // shallow copy: Navigate2 takes a non-const pointer but does not keep it
  // Flags, target frame, post data and headers each go as a VT_I4 zero, not as omitted.
  VARIANT zero[4];
  for (VARIANT& v : zero) {
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = 0;
  }
  ui::OleCheck(browser->Navigate2(&target, &zero[0], &zero[1], &zero[2], &zero[3]));
}

ui::ComPtr<IDispatch> TWebBrowser::Application() {
  constexpr DISPID kApplicationDispId = 200;
  // A property get takes no arguments, so the parameter block is empty.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  ui::Variant value;
  ui::OleCheck(DefaultDispatch()->Invoke(kApplicationDispId, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                         &none, value.Put(), nullptr, nullptr));
  ui::ComPtr<IDispatch> application;
  // Only a non-null VT_DISPATCH result counts. Anything else, such as VT_EMPTY, becomes
  // E_NOINTERFACE, so the function never returns a null pointer.
  if (value->vt == VT_DISPATCH && value->pdispVal)
    application = ui::ComPtr<IDispatch>(value->pdispVal);  // adds its own reference
  if (!application) ui::OleCheck(E_NOINTERFACE);
  return application;
}

// `index` is a position in `kEventDispIDs`; for example, index 7 is DISPID_BEFORENAVIGATE2 and
// fires `OnBeforeNavigate2`. Indices outside 0..17 are ignored here.
void TWebBrowser::InvokeEvent(int index, const std::vector<EventArg>& args) {
  switch (index) {
    case 0: Fire(OnStatusTextChange, args); break;
    case 1: Fire(OnProgressChange, args); break;
    case 2: Fire(OnCommandStateChange, args); break;
    case 3: Fire(OnDownloadBegin, args); break;
    case 4: Fire(OnDownloadComplete, args); break;
    case 5: Fire(OnTitleChange, args); break;
    case 6: Fire(OnPropertyChange, args); break;
    case 7: Fire(OnBeforeNavigate2, args); break;
    case 8: Fire(OnNewWindow2, args); break;
    case 9: Fire(OnNavigateComplete2, args); break;
    case 10: Fire(OnDocumentComplete, args); break;
    case 11: Fire(OnQuit, args); break;
    case 12: Fire(OnVisible, args); break;
    case 13: Fire(OnToolBar, args); break;
    case 14: Fire(OnMenuBar, args); break;
    case 15: Fire(OnStatusBar, args); break;
    case 16: Fire(OnFullScreen, args); break;
    case 17: Fire(OnTheaterMode, args); break;
    default: break;
  }
}

TExtWebBrowserBase::TExtWebBrowserBase(ui::TComponent* owner, ui::TWinControl* parent)
    : TExtWebBrowserBase(owner, parent, ClassDescriptor()) {}

TExtWebBrowserBase::TExtWebBrowserBase(ui::TComponent* owner, ui::TWinControl* parent, TControlDescriptor& descriptor)
    : TWebBrowser(owner, parent, descriptor) {}

// Handles indices 18..33 and hands every other index to the base switch. This way one override
// covers the whole 34-entry table without repeating the first 18 cases.
void TExtWebBrowserBase::InvokeEvent(int index, const std::vector<EventArg>& args) {
  switch (index) {
    case 18: Fire(OnAddressBar, args); break;
    case 19: Fire(OnWindowSetResizable, args); break;
    case 20: Fire(OnWindowSetLeft, args); break;
    case 21: Fire(OnWindowSetTop, args); break;
    case 22: Fire(OnWindowSetWidth, args); break;
    case 23: Fire(OnWindowSetHeight, args); break;
    case 24: Fire(OnWindowClosing, args); break;
    case 25: Fire(OnClientToHostWindow, args); break;
    case 26: Fire(OnSetSecureLockIcon, args); break;
    case 27: Fire(OnFileDownload, args); break;
    case 28: Fire(OnNavigateError, args); break;
    case 29: Fire(OnPrintTemplateInstantiation, args); break;
    case 30: Fire(OnPrintTemplateTeardown, args); break;
    case 31: Fire(OnUpdatePageStatus, args); break;
    case 32: Fire(OnPrivacyImpactedStateChange, args); break;
    case 33: Fire(OnNewWindow3, args); break;
    default: TWebBrowser::InvokeEvent(index, args); break;
  }
}

}  // namespace tavlox::browser
