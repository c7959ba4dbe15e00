/*
 * A COM control registered in-process under kFakeControlClassID that plays the part of the browser
 * control for the host and records what the host does into one shared FakeControlLog.
 * FakeControlRegistration fills the stub IWebBrowser2 table and registers the class factory. Each
 * CreateInstance builds a new FakeControl, whose constructor resets the log and points it at that
 * control. The host then drives it through its site, DoVerb, extent, persistence, control info,
 * dispatch and connection points. The control answers the way a container expects: it makes a
 * child window on in-place activation, calls the site back, and reports property puts through the
 * advised notify sink. Flags and result codes in the log make single steps fail or be skipped.
 */
#include "tests/wine/browser/FakeControl.h"

#include <olectl.h>

#include <cstring>
#include <new>
#include <utility>

#include "browser/WebBrowser.h"

namespace tavlox::wine_test {
namespace {

// The one record shared by every control, connection point, stub and the window procedure. Each
// new FakeControl replaces it wholesale, so only the latest instance's history is kept.
FakeControlLog g_log;

// Id of the event connection point. Advise demands that the sink answer exactly this id in
// QueryInterface, and FindConnectionPoint maps it to events_.
const IID kEventsIID = {0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

// Every message lands in every_message. Messages from WM_USER up and WM_KEYDOWN are also put in
// window_messages, so tests can check the custom and keyboard traffic apart from routine window
// chatter.
LRESULT CALLBACK FakeWindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg >= WM_USER || msg == WM_KEYDOWN) g_log.window_messages.push_back(msg);
  g_log.every_message.push_back(msg);
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

// Connection point that keeps one sink.
class FakeConnectionPoint final : public IConnectionPoint {
 public:
  // The owner is not AddRef'd: each point is a member of the FakeControl it names, so it cannot
  // outlive it.
  FakeConnectionPoint(IConnectionPointContainer* owner, IID iid) : owner_(owner), iid_(iid) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IConnectionPoint)) {
      *out = this;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // Fixed counts, because the point's lifetime is its control's. No caller's Release can delete
  // it.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override {
    *iid = iid_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** c) override {
    *c = owner_;
    return S_OK;
  }
  // Keeps one sink in the log, where the control and tests reach it. A second Advise replaces the
  // stored pointer, and the cookie is always 1. The property-notify case accepts a sink whatever
  // its QueryInterface returns, but the event case refuses a sink that does not answer the events
  // id.
  HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override {
    if (IsEqualIID(iid_, IID_IPropertyNotifySink)) {
      sink->QueryInterface(IID_IPropertyNotifySink, reinterpret_cast<void**>(&g_log.notify_sink));
    } else {
      // The event sink must answer the event interface id itself.
      if (FAILED(sink->QueryInterface(iid_, reinterpret_cast<void**>(&g_log.event_sink)))) return CONNECT_E_CANNOTCONNECT;
    }
    *cookie = 1;
    return S_OK;
  }
  // The cookie is ignored. This drops the reference that Advise's QueryInterface took and clears
  // the log's pointer, so later property puts notify nobody.
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override {
    if (IsEqualIID(iid_, IID_IPropertyNotifySink)) {
      if (g_log.notify_sink) g_log.notify_sink->Release();
      g_log.notify_sink = nullptr;
    } else {
      if (g_log.event_sink) g_log.event_sink->Release();
      g_log.event_sink = nullptr;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 private:
  IConnectionPointContainer* owner_;
  IID iid_;
};

// IWebBrowser2 as a table of stubs: only Navigate (slot 11) is ever called by the host.
HRESULT STDMETHODCALLTYPE NotImplemented() { return E_NOTIMPL; }
// Answers no interface at all, not even IUnknown, so nothing obtained through the browser stub
// leads back to the control.
HRESULT STDMETHODCALLTYPE WbQueryInterface(void* self, REFIID, void** out) {
  *out = nullptr;
  return E_NOINTERFACE;
}
// Fixed counts: the stub object is a static that lives for the whole test program.
ULONG STDMETHODCALLTYPE WbAddRef(void*) { return 2; }
ULONG STDMETHODCALLTYPE WbRelease(void*) { return 1; }
// Each VARIANT is copied as a plain struct, so any pointer inside still refers to the caller's
// data. An absent argument is logged as VT_ILLEGAL, which lets tests tell "not passed" from a
// passed VT_EMPTY.
HRESULT STDMETHODCALLTYPE WbNavigate(void*, BSTR url, VARIANT* flags, VARIANT* target, VARIANT* post, VARIANT* headers) {
  NavigateCall call;
  call.url = url ? url : L"";
  VARIANT* in[4] = {flags, target, post, headers};
  for (int i = 0; i < 4; ++i) {
    VariantInit(&call.args[i]);
    if (in[i]) call.args[i] = *in[i];
    else call.args[i].vt = VT_ILLEGAL;
  }
  g_log.navigations.push_back(call);
  return g_log.navigate_result;
}
// The URL is kept only when it is a non-null BSTR. Any other VARIANT is logged as an empty string.
HRESULT STDMETHODCALLTYPE WbNavigate2(void*, VARIANT* url, VARIANT* flags, VARIANT* target, VARIANT* post,
                                      VARIANT* headers) {
  NavigateCall call;
  call.url = url && url->vt == VT_BSTR && url->bstrVal ? url->bstrVal : L"";
  VARIANT* in[4] = {flags, target, post, headers};
  for (int i = 0; i < 4; ++i) {
    VariantInit(&call.args[i]);
    if (in[i]) call.args[i] = *in[i];
    else call.args[i].vt = VT_ILLEGAL;
  }
  g_log.navigations2.push_back(call);
  return g_log.navigate_result;
}
// An object whose first word is the table pointer, which is the layout COM callers expect. This
// lets &g_web_browser be handed out as the IWebBrowser2 interface.
struct FakeWebBrowser {
  void** vtable;
};
// Empty until FakeControlRegistration's constructor fills it.
void* g_wb_vtable[128];
FakeWebBrowser g_web_browser{nullptr};

}  // namespace

FakeControlLog& FakeLog() { return g_log; }

// Built once, on the first call, from the real WebBrowser descriptor with the fake's class id and
// instanceCount set to 0. Callers get the same static object, so changes they make persist.
browser::TControlDescriptor& FakeDescriptor() {
  static browser::TControlDescriptor d = [] {
    browser::TControlDescriptor copy = browser::TWebBrowser::ClassDescriptor();
    copy.classId = kFakeControlClassID;
    copy.instanceCount = 0;
    return copy;
  }();
  return d;
}

class FakeControl final : public IOleObject,
                          public IPersistStreamInit,
                          public IOleControl,
                          public IDispatch,
                          public IOleInPlaceObject,
                          public IOleInPlaceActiveObject,
                          public IConnectionPointContainer {
 public:
  // Resetting the log here makes each test's record start at the creation of its control.
  FakeControl()
      : events_(static_cast<IConnectionPointContainer*>(this), kEventsIID),
        notify_(static_cast<IConnectionPointContainer*>(this), IID_IPropertyNotifySink) {
    g_log = FakeControlLog{};
    g_log.control = this;
  }
  // The window and the accelerator table are owned by the control. log.control is cleared only if
  // it still names this instance, since a newer control may already have taken the log over.
  ~FakeControl() {
    if (window_) DestroyWindow(window_);
    if (accel_) DestroyAcceleratorTable(accel_);
    if (g_log.control == this) g_log.control = nullptr;
  }

  // IOleControl and IDispatch can be withheld through the log's flags to test hosts without them.
  // IOleWindow is served by the in-place object, and IWebBrowser2 returns the static stub rather
  // than this object. Every success AddRefs the control.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    *out = nullptr;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleObject)) *out = static_cast<IOleObject*>(this);
    else if (IsEqualIID(iid, IID_IPersistStreamInit)) *out = static_cast<IPersistStreamInit*>(this);
    else if (IsEqualIID(iid, IID_IOleControl) && !g_log.no_ole_control)
      *out = static_cast<IOleControl*>(this);
    else if (IsEqualIID(iid, IID_IDispatch) && !g_log.no_dispatch)
      *out = static_cast<IDispatch*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceObject) || IsEqualIID(iid, IID_IOleWindow))
      *out = static_cast<IOleInPlaceObject*>(this);
    else if (IsEqualIID(iid, IID_IOleInPlaceActiveObject)) *out = static_cast<IOleInPlaceActiveObject*>(this);
    else if (IsEqualIID(iid, IID_IConnectionPointContainer)) *out = static_cast<IConnectionPointContainer*>(this);
    else if (IsEqualIID(iid, IID_IWebBrowser2)) *out = &g_web_browser;
    if (!*out) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  // The count starts at 0. CreateInstance takes the first reference, and the control deletes
  // itself when the count returns to 0.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    ULONG r = --refs_;
    if (r == 0) delete this;
    return r;
  }

  // IOleObject
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* site) override {
    // The old site is released before the new one is kept with its own reference. log.site mirrors
    // it without taking a reference.
    if (site_) site_->Release();
    site_ = site;
    if (site_) site_->AddRef();
    g_log.site = site_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** site) override {
    *site = site_;
    if (site_) site_->AddRef();
    return site_ ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  // Counted, then the window is destroyed and the site is told of in-place deactivation, as a real
  // control does on close.
  HRESULT STDMETHODCALLTYPE Close(DWORD) override {
    ++g_log.closes;
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
    g_log.window = nullptr;
    IOleInPlaceSite* ips = nullptr;
    if (site_ && SUCCEEDED(site_->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&ips)))) {
      ips->OnInPlaceDeactivate();
      ips->Release();
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  // Every verb is logged with its parent and rectangle, even those that do nothing. UI activation
  // only calls the site's OnUIActivate. Only in-place activation goes further, and
  // no_inplace_activate turns that off too.
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite* site, LONG, HWND parent, LPCRECT rect) override {
    g_log.verbs.push_back({static_cast<IOleObject*>(this), verb, parent, rect ? *rect : RECT{}});
    if (verb == OLEIVERB_UIACTIVATE) {
      if (IOleInPlaceSite* ips = InPlaceSite()) {
        ips->OnUIActivate();
        ips->Release();
      }
      return S_OK;
    }
    if (verb != OLEIVERB_INPLACEACTIVATE || g_log.no_inplace_activate) return S_OK;
    IOleInPlaceSite* ips = nullptr;
    if (FAILED(site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&ips)))) return E_FAIL;
    // The usual container handshake: OnInPlaceActivate only when CanInPlaceActivate says S_OK,
    // then fetch and release the window context.
    HRESULT hr = ips->CanInPlaceActivate();
    if (hr == S_OK) ips->OnInPlaceActivate();
    IOleInPlaceFrame* frame = nullptr;
    IOleInPlaceUIWindow* doc = nullptr;
    RECT pos, clip;
    OLEINPLACEFRAMEINFO info{sizeof info};
    ips->GetWindowContext(&frame, &doc, &pos, &clip, &info);
    if (frame) frame->Release();
    if (doc) doc->Release();
    ips->Release();
    // The window class is registered once per process, on the first in-place activation.
    static bool registered = false;
    if (!registered) {
      WNDCLASSA wc{};
      wc.lpfnWndProc = FakeWindowProc;
      wc.hInstance = GetModuleHandleA(nullptr);
      wc.lpszClassName = "FakeControlWindow";
      RegisterClassA(&wc);
      registered = true;
    }
    // Activation then succeeds without a window: GetWindow returns E_FAIL and log.window keeps its
    // old value.
    if (g_log.no_window) return S_OK;
    // rect must be non-null here. For example, {10,20,110,70} gives a 100x50 child at 10,20 in
    // parent.
    if (!window_ || !IsWindow(window_))  // a control that is active already keeps its window
      window_ = CreateWindowExA(0, "FakeControlWindow", "", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                                rect->right - rect->left, rect->bottom - rect->top, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    g_log.window = window_;
    // Called only after the window exists, so the site sees a shown control.
    site->ShowObject();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID* clsid) override {
    *clsid = kFakeControlClassID;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  // Every requested size is logged, even a refused one. On refusal extent_ keeps its old value,
  // and GetExtent reports that.
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD, SIZEL* size) override {
    g_log.set_extents.push_back(*size);
    if (g_log.refuse_set_extent) return E_FAIL;
    extent_ = *size;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD, SIZEL* size) override {
    *size = extent_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  // SETCLIENTSITEFIRST asks the host to set the site before loading. ACTIVATEWHENVISIBLE and
  // INSIDEOUT ask for in-place activation as soon as the control is shown.
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD, DWORD* status) override {
    *status = OLEMISC_SETCLIENTSITEFIRST | OLEMISC_ACTIVATEWHENVISIBLE | OLEMISC_INSIDEOUT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IPersistStreamInit
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* clsid) override {
    *clsid = kFakeControlClassID;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  // Counted even when failing. At most 512 bytes are taken in a single Read, and loaded_bytes
  // holds exactly what that read returned.
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM stream) override {
    ++g_log.load;
    if (FAILED(g_log.load_result)) return g_log.load_result;
    unsigned char buffer[512];
    ULONG got = 0;
    stream->Read(buffer, sizeof buffer, &got);
    g_log.loaded_bytes.assign(buffer, buffer + got);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  // Counted, and answers whatever result the test configured.
  HRESULT STDMETHODCALLTYPE InitNew() override {
    ++g_log.init_new;
    return g_log.init_new_result;
  }

  // IOleControl
  HRESULT STDMETHODCALLTYPE GetControlInfo(CONTROLINFO* info) override {
    // Without configured mnemonics it reports E_NOTIMPL. Otherwise it builds a fresh accelerator
    // table, destroying the previous one, so repeated calls do not pile up tables.
    if (g_log.mnemonics.empty()) return E_NOTIMPL;
    if (accel_) DestroyAcceleratorTable(accel_);
    accel_ = CreateAcceleratorTableA(g_log.mnemonics.data(), static_cast<int>(g_log.mnemonics.size()));
    info->hAccel = accel_;
    info->cAccel = static_cast<USHORT>(g_log.mnemonics.size());
    info->dwFlags = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnMnemonic(MSG* msg) override {
    g_log.mnemonic_calls.push_back(*msg);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnAmbientPropertyChange(DISPID dispid) override {
    ++g_log.ambient_changes;
    g_log.ambient_dispids.push_back(dispid);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE FreezeEvents(BOOL) override { return S_OK; }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
    *n = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  // Colours, font and enabled are logged when put. Colours and enabled are also stored and can be
  // read back. For example, a put of DISPID_BACKCOLOR as VT_I4 0x00FF00 is logged, stored in
  // backColor_, and announced to the notify sink, and a later get returns VT_I4 0x00FF00. A value
  // that is neither VT_I4 nor VT_BOOL is logged as 0.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    const bool mirrored =
        dispid == DISPID_BACKCOLOR || dispid == DISPID_FORECOLOR || dispid == DISPID_FONT || dispid == DISPID_ENABLED;
    if (mirrored && (flags & DISPATCH_PROPERTYPUT) && params && params->cArgs == 1) {
      const VARIANT& v = params->rgvarg[0];
      LONG value = v.vt == VT_I4 ? v.lVal : v.vt == VT_BOOL ? v.boolVal : 0;
      g_log.property_puts.push_back({dispid, v.vt, value});
      if (dispid != DISPID_FONT) Property(dispid) = value;
      // As a real control does: the container hears of the change.
      if (g_log.notify_sink) g_log.notify_sink->OnChanged(dispid);
      return S_OK;
    }
    if (mirrored && dispid != DISPID_FONT && (flags & DISPATCH_PROPERTYGET) && result) {
      VariantInit(result);
      result->vt = dispid == DISPID_ENABLED ? VT_BOOL : VT_I4;
      if (dispid == DISPID_ENABLED)
        result->boolVal = static_cast<VARIANT_BOOL>(Property(dispid));
      else
        result->lVal = Property(dispid);
      return S_OK;
    }
    // The control's Application object is the control itself, as with the WebBrowser.
    if (dispid == 200 && (flags & DISPATCH_PROPERTYGET) && result && g_log.answer_application) {
      VariantInit(result);
      result->vt = VT_DISPATCH;
      result->pdispVal = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    // Any other dispid or access, including a get of the font, is reported as an unknown member.
    return DISP_E_MEMBERNOTFOUND;
  }

  // IOleInPlaceObject
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* hwnd) override {
    *hwnd = window_;
    return window_ ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override { return S_OK; }
  // Logged, then the site hears OnUIDeactivate so its focus bookkeeping follows.
  HRESULT STDMETHODCALLTYPE UIDeactivate() override {
    g_log.ui_deactivations.push_back(static_cast<IOleObject*>(this));
    if (IOleInPlaceSite* ips = InPlaceSite()) {
      ips->OnUIDeactivate(FALSE);
      ips->Release();
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT, LPCRECT) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }

  // IOleInPlaceActiveObject (GetWindow and ContextSensitiveHelp are shared with the above)
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg) override {
    g_log.accelerators.push_back(*msg);
    return g_log.accelerator_result;
  }
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }

  // IConnectionPointContainer
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  // The returned point is not AddRef'd, which matches its fixed reference counts.
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override {
    if (IsEqualIID(iid, kEventsIID)) *point = &events_;
    else if (IsEqualIID(iid, IID_IPropertyNotifySink)) *point = &notify_;
    else {
      *point = nullptr;
      return CONNECT_E_NOCONNECTION;
    }
    return S_OK;
  }

 private:
  IOleInPlaceSite* InPlaceSite() {
    IOleInPlaceSite* ips = nullptr;
    if (site_) site_->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&ips));
    return ips;
  }
  LONG refs_ = 0;
  HACCEL accel_ = nullptr;
  // Back colour, fore colour, enabled (no allocation: construction must not throw).
  LONG backColor_ = 0xFFFFFF, foreColor_ = 0, enabled_ = VARIANT_TRUE;
  // Any dispid other than the two colours maps to enabled_, so callers must pass only the mirrored
  // ids.
  LONG& Property(DISPID dispid) {
    return dispid == DISPID_BACKCOLOR ? backColor_ : dispid == DISPID_FORECOLOR ? foreColor_ : enabled_;
  }
  IOleClientSite* site_ = nullptr;
  HWND window_ = nullptr;
  SIZEL extent_{2540 * 2, 2540};  // 2 x 1 inches
  FakeConnectionPoint events_;
  FakeConnectionPoint notify_;
};

namespace {

class FakeFactory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *out = this;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  // A configured failure is returned once and then reset to S_OK, so the next creation succeeds.
  // The AddRef, QueryInterface, Release sequence leaves the caller with one reference on success.
  // On failure the count falls back to 0 and the new control deletes itself.
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    if (FAILED(g_log.create_result)) return std::exchange(g_log.create_result, S_OK);
    auto* control = new (std::nothrow) FakeControl;  // nothing may be thrown through COM
    if (!control) return E_OUTOFMEMORY;
    control->AddRef();
    HRESULT hr = control->QueryInterface(iid, out);
    control->Release();
    return hr;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};
FakeFactory g_factory;

}  // namespace

FakeControlRegistration::FakeControlRegistration() {
  // Every slot first gets the E_NOTIMPL stub. Then the three IUnknown slots and the two navigation
  // slots are overwritten.
  for (auto& slot : g_wb_vtable) slot = reinterpret_cast<void*>(&NotImplemented);
  g_wb_vtable[0] = reinterpret_cast<void*>(&WbQueryInterface);
  g_wb_vtable[1] = reinterpret_cast<void*>(&WbAddRef);
  g_wb_vtable[2] = reinterpret_cast<void*>(&WbRelease);
  g_wb_vtable[11] = reinterpret_cast<void*>(&WbNavigate);   // IWebBrowser::Navigate
  g_wb_vtable[52] = reinterpret_cast<void*>(&WbNavigate2);  // IWebBrowser2::Navigate2
  g_web_browser.vtable = g_wb_vtable;
  // The class is registered for this process only, and any number of instances may be made from
  // it.
  CoRegisterClassObject(kFakeControlClassID, &g_factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
}

// The class is revoked only when registration produced a non-zero cookie.
FakeControlRegistration::~FakeControlRegistration() {
  if (cookie_) CoRevokeClassObject(cookie_);
}

}  // namespace tavlox::wine_test
