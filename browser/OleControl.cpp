/*
 * Hosts an ActiveX control inside a window pane by acting as its OLE container: it creates the
 * control from the descriptor's class id, gives it a client site, loads or initialises its state,
 * activates it in place and takes over the window the control makes. Thin per-interface objects
 * forward their IUnknown calls to the host, so all site interfaces share one identity and one
 * reference count. Property changes flow both ways, pane to control through IDispatch property
 * puts and control to pane through IPropertyNotifySink, with per-property guards stopping echoes.
 * Events arrive on a dispatch sink and are turned into indexed calls with unpacked arguments. The
 * control is created in the constructor, but loading, sinks and window adoption wait for
 * EnsureControl and CreateWnd.
 */
#include "browser/OleControl.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "base/ScopeGuard.h"
#include "ui/Application.h"
#include "ui/Bstr.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/GdiOwners.h"
#include "ui/Variant.h"

namespace tavlox::browser {

using ui::ComPtr;
using ui::OleCheck;

namespace {

// Clip rectangle handed to the control, 32767 pixels each way from the origin, so the host never
// narrows where the in-place window may draw.
constexpr RECT kClipRect{0, 0, 32767, 32767};
constexpr DWORD kKeyMarkerPos = 0x115DE1F1;  // cursor position marker of keyboard MSGs built for the control
// Messages in 0xBC00..0xBFFF are shifted down by 0x9C00, for example 0xBC00 becomes 0x2000 and
// 0xBFFF becomes 0x23FF.
constexpr UINT kReflectedFirst = 0xBC00, kReflectedLast = 0xBFFF, kReflectedToOle = 0x9C00;

// The connection point of `object` for the interface `iid`, or null.
ComPtr<IConnectionPoint> ConnectionPointOf(IUnknown* object, REFIID iid) {
  ComPtr<IConnectionPointContainer> container;
  ComPtr<IConnectionPoint> point;
  // A null object, or one without a connection point container, yields a null pointer and no
  // lookup.
  if (object && SUCCEEDED(object->QueryInterface(IID_IConnectionPointContainer, container.PutVoid())))
    container->FindConnectionPoint(iid, point.Put());
  return point;
}

// A zero cookie means no connection exists. The cookie is cleared even when the connection point
// can no longer be found, so a second call does nothing.
void Unadvise(IUnknown* object, REFIID iid, DWORD& cookie) {
  if (!cookie || !object) return;
  if (ComPtr<IConnectionPoint> point = ConnectionPointOf(object, iid)) point->Unadvise(cookie);
  cookie = 0;
}

// On failure the cookie is set back to 0 so that Unadvise skips it. When there is no connection
// point, the cookie keeps its old value.
void Advise(IUnknown* object, REFIID iid, IUnknown* sink, DWORD& cookie) {
  if (ComPtr<IConnectionPoint> point = ConnectionPointOf(object, iid))
    if (FAILED(point->Advise(sink, &cookie))) cookie = 0;
}

// Reads a property of the control's automation interface.
HRESULT GetDispProperty(IDispatch* dispatch, DISPID dispid, ui::Variant& value) {
  // A property get takes no arguments, so the parameter block is empty.
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return dispatch->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value.Put(), nullptr,
                          nullptr);
}

// The descriptor flag bit that mirrors a property, or -1.
int MirrorBit(DISPID dispid) {
  // The bit numbers match the descriptor's flags: flags 0b0101, for example, mirror the back
  // colour (bit 0) and the font (bit 2).
  switch (dispid) {
    case DISPID_BACKCOLOR: return 0;
    case DISPID_FORECOLOR: return 1;
    case DISPID_FONT: return 2;
    case DISPID_ENABLED: return 3;
    default: return -1;
  }
}

// Falls back to 96 when no screen DC can be obtained or the device reports zero, so callers that
// divide by the result never divide by zero.
int ScreenPixelsPerInch(int axis) {
  ui::ScopedGetDC screen(nullptr);
  int ppi = screen.Get() ? GetDeviceCaps(screen.Get(), axis) : 0;
  return ppi > 0 ? ppi : 96;
}

// An OLE font object with the face, size and style of `font`.
HRESULT CreateOleFont(const ui::TFont& font, ComPtr<IDispatch>& out) {
  std::wstring face = ui::AnsiToWide(font.Name());
  FONTDESC desc{};
  desc.cbSizeofstruct = sizeof desc;
  desc.lpstrName = face.data();
  // Converts the pixel height into points through the screen's vertical density: a height of -16
  // at 96 ppi gives 16*72/96 = 12 points, stored as a currency value scaled by 10000, so 120000.
  int points = std::abs(font.Height()) * 72 / ScreenPixelsPerInch(LOGPIXELSY);
  desc.cySize.int64 = static_cast<LONGLONG>(points) * 10000;
  desc.sWeight = (font.Style() & ui::fsBold) ? FW_BOLD : FW_NORMAL;
  desc.sCharset = DEFAULT_CHARSET;
  desc.fItalic = (font.Style() & ui::fsItalic) != 0;
  desc.fUnderline = (font.Style() & ui::fsUnderline) != 0;
  desc.fStrikethrough = (font.Style() & ui::fsStrikeOut) != 0;
  return OleCreateFontIndirect(&desc, IID_IDispatch, out.PutVoid());
}

}  // namespace

// Both axes are read fresh from the screen on every call, never cached.
int TOleControl::PixelsPerInchX() { return ScreenPixelsPerInch(LOGPIXELSX); }

int TOleControl::PixelsPerInchY() { return ScreenPixelsPerInch(LOGPIXELSY); }

// --- thin per-interface classes ----------------------------------------------------------------

template <class I>
HRESULT STDMETHODCALLTYPE SiteInterface<I>::QueryInterface(REFIID iid, void** out) {
  // All site interfaces delegate to the host, so a QueryInterface on any site can return any other
  // site, and every AddRef or Release counts on the host.
  return host_->QueryInterface(iid, out);
}
template <class I>
ULONG STDMETHODCALLTYPE SiteInterface<I>::AddRef() {
  return host_->AddRef();
}
template <class I>
ULONG STDMETHODCALLTYPE SiteInterface<I>::Release() {
  return host_->Release();
}

// Client site: answers the control's questions about its container and layout, and adopts the
// control's window when the control asks to be shown.
class TOleControl::ClientSiteImpl final : public SiteInterface<IOleClientSite> {
 public:
  using SiteInterface::SiteInterface;
  HRESULT STDMETHODCALLTYPE SaveObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** moniker) override {
    if (moniker) *moniker = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** container) override {
    if (container) *container = nullptr;
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override {
    // Adopts the window only once it is active in place and not yet adopted. An exception cannot
    // cross the COM boundary, so it becomes E_FAIL.
    if (host_->inplaceObject_ && !host_->windowAdopted_) {
      try {
        host_->AdoptControlWindow();
      } catch (...) {
        return E_FAIL;
      }
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override {
    SIZEL extent{};
    HRESULT hr = host_->oleObject_ ? host_->oleObject_->GetExtent(DVASPECT_CONTENT, &extent) : E_FAIL;
    if (SUCCEEDED(hr)) {
      // The extent is in HIMETRIC (2540 units per inch), so 5080 wide at 96 ppi becomes a
      // 192-pixel-wide pane. The position stays unchanged.
      host_->SetBounds(host_->Left(), host_->Top(), MulDiv(extent.cx, PixelsPerInchX(), 2540),
                       MulDiv(extent.cy, PixelsPerInchY(), 2540));
    }
    return hr;
  }
};

// In-place frame: reports the top-level window and refuses toolbar space, since the pane offers no
// border tools.
class TOleControl::InPlaceFrameImpl final : public SiteInterface<IOleInPlaceFrame> {
 public:
  using SiteInterface::SiteInterface;
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    // The frame is the root window above the pane's parent, or null while the parent has no window
    // yet.
    if (!window) return E_POINTER;
    *window = host_->TopLevelWindow();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }
  // The forms of this program have no main menu: there is nothing to merge or install.
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU shared) override {
    // Removes entry 0 until the menu is empty. The break stops the loop if a removal fails, which
    // would otherwise never end.
    if (shared && IsMenu(shared))
      while (GetMenuItemCount(shared) > 0)
        if (!RemoveMenu(shared, 0, MF_BYPOSITION)) break;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE tells the control that the frame handled no accelerator.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }
};

// In-place site: provides the parent window, position and frame for activation, and keeps the
// host's cached in-place interfaces in step with the control's activation state.
class TOleControl::InPlaceSiteImpl final : public SiteInterface<IOleInPlaceSite> {
 public:
  using SiteInterface::SiteInterface;
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = host_->ParentWindow();
    // Fails while the pane's parent has no window, which happens during form construction.
    return *window ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override {
    if (!host_->oleObject_) return E_UNEXPECTED;
    // Caches the in-place interfaces that CreateWnd, key translation and shutdown rely on. A
    // failed query leaves the pointer null, and CreateWnd then reports that activation failed.
    host_->oleObject_.As(IID_IOleInPlaceObject, host_->inplaceObject_);
    host_->oleObject_.As(IID_IOleInPlaceActiveObject, host_->inplaceActiveObject_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override {
    host_->UIActivated();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos,
                                             LPRECT clip, LPOLEINPLACEFRAMEINFO info) override {
    // Out-parameters hand over a reference, so the frame is AddRef'd. A null document window means
    // there is no separate document level, and the position is the pane's rectangle in its
    // parent's coordinates.
    if (!frame || !doc || !pos || !clip || !info) return E_POINTER;
    *frame = host_->inplaceFrame_.get();
    (*frame)->AddRef();
    *doc = nullptr;
    *pos = host_->BoundsInParent();
    *clip = kClipRect;
    info->fMDIApp = FALSE;
    info->hwndFrame = host_->TopLevelWindow();
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override {
    // The control left UI activation by itself: the menu is cleared and the form forgets this
    // control as its active one.
    host_->UIDeactivateWork();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override {
    // Cleared here so that later code treats the control as no longer active in place.
    host_->inplaceObject_.Reset();
    host_->inplaceActiveObject_.Reset();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override {
    if (host_->inplaceObject_) host_->inplaceObject_->UIDeactivate();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT rect) override {
    // Passes the control's requested rectangle straight back to it with the fixed clip; the pane's
    // own bounds are not changed.
    if (host_->inplaceObject_ && rect) host_->inplaceObject_->SetObjectRects(rect, &kClipRect);
    return S_OK;
  }
};

class TOleControl::ControlSiteImpl final : public SiteInterface<IOleControlSite> {
 public:
  using SiteInterface::SiteInterface;
  HRESULT STDMETHODCALLTYPE OnControlInfoChanged() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetExtendedControl(IDispatch** disp) override {
    if (disp) *disp = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE TransformCoords(POINTL* himetric, POINTF* container, DWORD flags) override {
    if (!himetric || !container) return E_POINTER;
    int ppx = PixelsPerInchX(), ppy = PixelsPerInchY();
    // The forward direction: 2540 HIMETRIC at 96 ppi gives 96.0. Back: 48.0 container units give
    // 48*2540/96 = 1270. The divisions use ScreenPixelsPerInch, which is never zero.
    if (flags & XFORMCOORDS_HIMETRICTOCONTAINER) {
      container->x = static_cast<float>(MulDiv(himetric->x, ppx, 2540));
      container->y = static_cast<float>(MulDiv(himetric->y, ppy, 2540));
    } else {
      himetric->x = static_cast<LONG>(std::lround(container->x * 2540.0 / ppx));
      himetric->y = static_cast<LONG>(std::lround(container->y * 2540.0 / ppy));
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnFocus(BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE ShowPropertyFrame() override { return E_NOTIMPL; }
};

class TOleControl::AmbientDispatchImpl final : public SiteInterface<IDispatch> {
 public:
  using SiteInterface::SiteInterface;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                   UINT*) override {
    // The arguments and the interface id are ignored; only the DISPID and the get flag decide the
    // answer.
    return host_->AmbientInvoke(dispid, flags, result);
  }
};

class TOleControl::PropertyNotifySinkImpl final : public SiteInterface<IPropertyNotifySink> {
 public:
  using SiteInterface::SiteInterface;
  HRESULT STDMETHODCALLTYPE OnChanged(DISPID dispid) override {
    try {
      host_->PropertyChanged(dispid);
    } catch (...) {
      // Errors of the automation layer while copying a property back are not the control's concern.
    }
    return S_OK;
  }
  // Allows every edit the control asks about.
  HRESULT STDMETHODCALLTYPE OnRequestEdit(DISPID) override { return S_OK; }
};

class TOleControl::SimpleFrameSiteImpl final : public SiteInterface<ISimpleFrameSite> {
 public:
  using SiteInterface::SiteInterface;
  // Both filters return S_OK without touching the message, so the control handles it normally.
  HRESULT STDMETHODCALLTYPE PreMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE PostMessageFilter(HWND, UINT, WPARAM, LPARAM, LRESULT*, DWORD) override { return S_OK; }
};

// --- event sink --------------------------------------------------------------------------------

HRESULT STDMETHODCALLTYPE TEventDispatch::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  // Answering the descriptor's event interface id lets the connection point accept this object as
  // an event sink.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ||
      IsEqualIID(iid, host_->Descriptor().eventIid)) {
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *out = nullptr;
  return E_NOINTERFACE;
}
ULONG STDMETHODCALLTYPE TEventDispatch::AddRef() { return host_->AddRef(); }
ULONG STDMETHODCALLTYPE TEventDispatch::Release() { return host_->Release(); }
HRESULT STDMETHODCALLTYPE TEventDispatch::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return S_OK;
}
HRESULT STDMETHODCALLTYPE TEventDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}
HRESULT STDMETHODCALLTYPE TEventDispatch::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT STDMETHODCALLTYPE TEventDispatch::Invoke(DISPID dispid, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                                 EXCEPINFO*, UINT*) {
  // Always S_OK: DispatchEvent reports its own failures through the application.
  host_->DispatchEvent(dispid, params);
  return S_OK;
}

// --- the host ----------------------------------------------------------------------------------

TOleControl::TOleControl(ui::TComponent* owner, ui::TWinControl* parent, TControlDescriptor& descriptor)
    : ui::TWinControl(owner, parent),
      descriptor_(descriptor),
      clientSite_(std::make_unique<ClientSiteImpl>(this)),
      inplaceSite_(std::make_unique<InPlaceSiteImpl>(this)),
      inplaceFrame_(std::make_unique<InPlaceFrameImpl>(this)),
      controlSite_(std::make_unique<ControlSiteImpl>(this)),
      ambient_(std::make_unique<AmbientDispatchImpl>(this)),
      notifySink_(std::make_unique<PropertyNotifySinkImpl>(this)),
      simpleFrameSite_(std::make_unique<SimpleFrameSiteImpl>(this)),
      eventDispatch_(std::make_unique<TEventDispatch>(this)) {
  // Counted before anything can throw, so the decrement in ReleaseControlAndSite on the failure
  // path balances it.
  ++descriptor_.instanceCount;
  try {
    OleCheck(CoCreateInstance(descriptor_.classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IOleObject,
                              oleObject_.PutVoid()));
    OleCheck(oleObject_->GetMiscStatus(DVASPECT_CONTENT, &miscStatus_));
    // Only controls that ask for it get the site this early; the others get it in EnsureControl
    // before their state is loaded.
    if (miscStatus_ & OLEMISC_SETCLIENTSITEFIRST) oleObject_->SetClientSite(ClientSite());
    OleCheck(oleObject_.As(IID_IPersistStreamInit, persistStream_));
    // Controls that are invisible at runtime get a hidden pane; CreateWnd gives them a plain
    // window instead of activating them.
    if (miscStatus_ & OLEMISC_INVISIBLEATRUNTIME) SetVisible(false);
    SIZEL extent{};
    OleCheck(oleObject_->GetExtent(DVASPECT_CONTENT, &extent));
    SetBounds(Left(), Top(), MulDiv(extent.cx, PixelsPerInchX(), 2540), MulDiv(extent.cy, PixelsPerInchY(), 2540));
  } catch (...) {
    // A constructor that throws runs no destructor, so the control is released here; the site
    // objects go with the members afterwards.
    ReleaseControlAndSite();
    throw;
  }
}

TOleControl::~TOleControl() {
  // The order matters: shutdown ends activation and the window, sinks are disconnected while
  // oleObject_ is still there to find the connection points, and only then are the interfaces and
  // the object itself released.
  ShutDownControl();
  DisconnectSinks();
  ReleaseControlInterfaces();
  storedState_.Reset();
  ReleaseControlAndSite();
}

void TOleControl::ShutDownControl() {
  if (destroying_) return;  // a derived host may have shut it down already
  destroying_ = true;
  // If this pane is the form's active OLE control, it is UI-deactivated and the form forgets it
  // before the window goes away.
  ui::TForm* form = ui::GetParentForm(this);
  if (form && form->ActiveOleControl() == this) {
    if (inplaceObject_) inplaceObject_->UIDeactivate();
    form->SetActiveOleControl(nullptr);
  }
  // Closing the control also ends a window that is parked.
  const bool closedWithWindow = handle_ && !(miscStatus_ & OLEMISC_INVISIBLEATRUNTIME);
  DestroyWnd();
  // destroying_ is already set, so DestroyWnd closes a visible control that had a window rather
  // than parking it. In every other case the close is done here.
  if (!closedWithWindow && oleObject_) oleObject_->Close(OLECLOSE_NOSAVE);
  parkedWindow_ = nullptr;
}

// The last step of destruction, and the undoing of a construction that failed half-way: the
// control gives up its site while the host's own site objects are still alive (they go with the
// members, after this).
void TOleControl::ReleaseControlAndSite() {
  persistStream_.Reset();
  if (oleObject_) oleObject_->SetClientSite(nullptr);
  oleObject_.Reset();
  inplaceObject_.Reset();
  inplaceActiveObject_.Reset();
  // Pairs with the increment in the constructor, on both the normal and the failure path.
  --descriptor_.instanceCount;
}

void TOleControl::SetControlData(const void* bytes, size_t size) {
  // Any earlier stored state is replaced. The block is read once, as the load stream, by the next
  // EnsureControl and freed there.
  storedState_.Reset(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!storedState_) throw ui::Exception("Out of memory");
  void* p = GlobalLock(storedState_.Get());
  std::memcpy(p, bytes, size);
  GlobalUnlock(storedState_.Get());
}

HRESULT TOleControl::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  HRESULT hr = QueryHostInterface(iid, out);
  // QueryHostInterface hands out raw pointers; the AddRef here gives the caller the reference that
  // COM expects.
  if (SUCCEEDED(hr) && *out) static_cast<IUnknown*>(*out)->AddRef();
  return hr;
}

// Interlocked updates keep the shared count consistent when COM calls arrive on other threads. The
// count belongs to the host and every site object.
ULONG TOleControl::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&refCount_)); }
ULONG TOleControl::Release() { return static_cast<ULONG>(InterlockedDecrement(&refCount_)); }
IOleClientSite* TOleControl::ClientSite() { return clientSite_.get(); }
IDispatch* TOleControl::EventSink() { return eventDispatch_.get(); }

HRESULT TOleControl::QueryHostInterface(REFIID iid, void** out) {
  // IUnknown resolves to the client site, so every site answers IUnknown with the same pointer.
  // IDispatch resolves to the ambient dispatcher, not the event sink.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite))
    *out = static_cast<IOleClientSite*>(clientSite_.get());
  else if (IsEqualIID(iid, IID_IOleInPlaceSite) || IsEqualIID(iid, IID_IOleWindow))
    *out = static_cast<IOleInPlaceSite*>(inplaceSite_.get());
  else if (IsEqualIID(iid, IID_IOleInPlaceFrame) || IsEqualIID(iid, IID_IOleInPlaceUIWindow))
    *out = static_cast<IOleInPlaceFrame*>(inplaceFrame_.get());
  else if (IsEqualIID(iid, IID_IOleControlSite))
    *out = static_cast<IOleControlSite*>(controlSite_.get());
  else if (IsEqualIID(iid, IID_IDispatch))
    *out = static_cast<IDispatch*>(ambient_.get());
  else if (IsEqualIID(iid, IID_IPropertyNotifySink))
    *out = static_cast<IPropertyNotifySink*>(notifySink_.get());
  else if (IsEqualIID(iid, IID_ISimpleFrameSite))
    *out = static_cast<ISimpleFrameSite*>(simpleFrameSite_.get());
  else
    return E_NOINTERFACE;
  return S_OK;
}

void TOleControl::EnsureControl() {
  // control_ marks a completed setup: it is set late in the sequence and is reset on the failure
  // path, so a failed attempt runs again on the next call.
  if (control_) return;
  try {
    ComPtr<IOleClientSite> site;
    // Controls that did not take the site in the constructor get it here, before loading, as OLE
    // expects.
    if (FAILED(oleObject_->GetClientSite(site.Put())) || !site) oleObject_->SetClientSite(ClientSite());
    if (storedState_) {
      ComPtr<IStream> stream;
      // FALSE keeps the memory owned by storedState_. The stream is released before the block is
      // freed, so it never refers to freed memory.
      OleCheck(CreateStreamOnHGlobal(storedState_.Get(), FALSE, stream.Put()));
      OleCheck(persistStream_->Load(stream.Get()));
      stream.Reset();
      storedState_.Reset();
    } else {
      OleCheck(persistStream_->InitNew());
    }
    // IOleControl and IDispatch are required and throw if missing. Property browsing is optional
    // and may stay null.
    OleCheck(oleObject_.As(IID_IOleControl, control_));
    OleCheck(oleObject_.As(IID_IDispatch, controlDispatch_));
    oleObject_.As(IID_IPerPropertyBrowsing, propertyBrowsing_);
    Advise(oleObject_.Get(), IID_IPropertyNotifySink, notifySink_.get(), propertyNotifyCookie_);
    Advise(oleObject_.Get(), descriptor_.eventIid, eventDispatch_.get(), eventCookie_);
    // Each property whose descriptor bit is set starts out with the control's value copied into
    // the pane.
    for (DISPID id : {DISPID_BACKCOLOR, DISPID_FORECOLOR, DISPID_FONT, DISPID_ENABLED})
      if (descriptor_.flags & (1u << MirrorBit(id))) PropertyChanged(id);
    // DISPID_UNKNOWN tells the control that every ambient property may have changed, so it reads
    // them all through AmbientInvoke.
    control_->OnAmbientPropertyChange(DISPID_UNKNOWN);
    SizeToControlExtent();
  } catch (...) {
    // Undoes sinks and interfaces so that control_ is null and the host is not half set up.
    DisconnectSinks();
    ReleaseControlInterfaces();
    throw;
  }
}

IDispatch* TOleControl::DefaultDispatch() {
  EnsureControl();
  return controlDispatch_.Get();
}

void TOleControl::DisconnectSinks() {
  Unadvise(oleObject_.Get(), descriptor_.eventIid, eventCookie_);
  Unadvise(oleObject_.Get(), IID_IPropertyNotifySink, propertyNotifyCookie_);
}

void TOleControl::ReleaseControlInterfaces() {
  propertyBrowsing_.Reset();
  controlDispatch_.Reset();
  control_.Reset();
}

void TOleControl::SizeToControlExtent() {
  SIZEL extent{};
  if (FAILED(oleObject_->GetExtent(DVASPECT_CONTENT, &extent))) return;
  int w = MulDiv(extent.cx, PixelsPerInchX(), 2540), h = MulDiv(extent.cy, PixelsPerInchY(), 2540);
  // An invisible-at-runtime control with no setup yet is limited to 32×32 pixels; once set up, it
  // takes its full extent.
  if ((miscStatus_ & OLEMISC_INVISIBLEATRUNTIME) && !control_) {
    w = std::min(w, 32);
    h = std::min(h, 32);
  }
  SetBounds(Left(), Top(), w, h);
}

HWND TOleControl::ParentWindow() {
  // Only an existing window: asking while the form is still being built must not create the
  // form's windows (and this pane's) half-way through its construction.
  return Parent() ? Parent()->WindowHandle() : nullptr;
}

RECT TOleControl::BoundsInParent() const { return {Left(), Top(), Left() + Width(), Top() + Height()}; }

HWND TOleControl::TopLevelWindow() {
  HWND parent = ParentWindow();
  // GA_ROOT climbs to the top-level window that holds the pane.
  return parent ? GetAncestor(parent, GA_ROOT) : nullptr;
}

void TOleControl::CreateWnd() {
  // Loading and sinks must be done before activation, since DoVerb relies on the site and on the
  // loaded state.
  EnsureControl();
  // Controls that are invisible at runtime are never activated in place; the pane gets an ordinary
  // window.
  if (miscStatus_ & OLEMISC_INVISIBLEATRUNTIME) {
    ui::TWinControl::CreateWnd();
    return;
  }
  // std::exchange clears the parked handle, so it is tried at most once. If that window is gone or
  // the control lost in-place activation, a fresh activation follows.
  if (HWND parked = std::exchange(parkedWindow_, nullptr)) {
    // The control stayed active while the pane had no window: its window comes back.
    if (IsWindow(parked) && inplaceObject_) {
      TakeBackParkedWindow(parked);
      return;
    }
  }
  const RECT bounds = BoundsInParent();
  // Activation calls back into OnInPlaceActivate, which fills inplaceObject_, and it may also call
  // ShowObject, which can already adopt the window.
  OleCheck(oleObject_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, ClientSite(), 0, ParentWindow(), &bounds));
  if (!inplaceObject_) throw ui::Exception("OLE control activation failed");
  // Skipped when ShowObject adopted the window during DoVerb.
  if (!windowAdopted_) AdoptControlWindow();
  // A control shows its window on activation; a pane marked hidden hides it again.
  if (!Visible() && IsWindowVisible(handle_)) ShowWindow(handle_, SW_HIDE);
}

void TOleControl::AdoptControlWindow() {
  HWND window = nullptr;
  if (inplaceObject_) inplaceObject_->GetWindow(&window);
  // Without a window from the control the pane has no handle, so this fails with an exception
  // rather than leaving the pane half built.
  if (!window) throw ui::Exception("Could not obtain OLE control window handle");
  AdoptWindow(window);
  windowAdopted_ = true;
  SendMessageA(window, WM_NULL, 0, 0);
}

void TOleControl::TakeBackParkedWindow(HWND window) {
  AdoptWindow(window);
  windowAdopted_ = true;
  // The parked window is moved from the application's hidden window back under the pane's parent
  // and stretched over the parent's client area from 0,0.
  HWND parent = ParentWindow();
  ::SetParent(window, parent);
  RECT client{};
  if (parent) GetClientRect(parent, &client);
  SetWindowPos(window, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  // The pane's bounds say where the window is, so that the form's next layout moves it back.
  UpdateBoundsFromWindow();
  if (!Visible() && IsWindowVisible(window)) ShowWindow(window, SW_HIDE);
}

void TOleControl::DestroyWnd() {
  if (!handle_) return;
  if (miscStatus_ & OLEMISC_INVISIBLEATRUNTIME) {
    ui::TWinControl::DestroyWnd();
    return;
  }
  HWND window = handle_;
  // The pane lets go of the handle without destroying the window, which the control owns.
  ReleaseWindow();
  windowAdopted_ = false;
  // Parking needs the recreate option, no shutdown in progress, an application window to hold it
  // and a live window. Otherwise the control is closed, which ends its activation and its window.
  HWND hidden = ui::Application ? ui::Application->Handle() : nullptr;
  if (keepWindowOnRecreate_ && !destroying_ && hidden && IsWindow(window)) {
    ::SetParent(window, hidden);
    parkedWindow_ = window;
  } else if (oleObject_) {
    oleObject_->Close(OLECLOSE_NOSAVE);
  }
  // Cleared in both branches, so a second DestroyWnd returns at once.
  handle_ = nullptr;
}

LRESULT TOleControl::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  // Until a control window is adopted, the pane behaves like an ordinary window.
  if (!windowAdopted_) return ui::TWinControl::WndProc(msg, wparam, lparam);
  // Notifications reflected back to a control reach the platform control in the OLE range.
  if (msg >= kReflectedFirst && msg <= kReflectedLast) msg -= kReflectedToOle;
  // Exceptions from forwarding are swallowed here so they do not propagate out of the window
  // procedure.
  try {
    return DefaultHandler(msg, wparam, lparam);
  } catch (...) {
    return 0;  // errors while forwarding to the control are not reported
  }
}

void TOleControl::ConstrainBounds(int& left, int& top, int& width, int& height) {
  if (!oleObject_) return;
  // Only a change from a non-zero current size counts, so the first sizing after creation is not
  // sent to the control. The position is never changed.
  bool resized = (width != Width() && Width() > 0) || (height != Height() && Height() > 0);
  if (!resized) return;
  bool keep = (miscStatus_ & OLEMISC_INVISIBLEATRUNTIME) != 0;
  if (!keep) {
    // The requested size goes to the control in HIMETRIC: 192 pixels at 96 ppi is 5080. If the
    // control refuses, the pane keeps its current size.
    SIZEL extent{MulDiv(width, 2540, PixelsPerInchX()), MulDiv(height, 2540, PixelsPerInchY())};
    keep = FAILED(oleObject_->SetExtent(DVASPECT_CONTENT, &extent));
  }
  if (keep) {
    width = Width();
    height = Height();
  }
}

bool TOleControl::PreTranslateKey(const MSG& msg) {
  // Only keyboard messages are offered, and only while the control is active in place.
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !inplaceActiveObject_) return false;
  MSG m{};
  m.hwnd = handle_;
  m.message = msg.message;
  m.wParam = msg.wParam;
  m.lParam = msg.lParam;
  m.time = static_cast<DWORD>(GetMessageTime());
  m.pt.x = static_cast<LONG>(kKeyMarkerPos);
  m.pt.y = static_cast<LONG>(kKeyMarkerPos);
  // The message is rebuilt to target the control's window; only S_OK means the control consumed
  // the key.
  return inplaceActiveObject_->TranslateAccelerator(&m) == S_OK;
}

void TOleControl::UIActivated() {
  ui::TForm* form = ui::GetParentForm(this);
  if (!form) return;
  auto* previous = dynamic_cast<TOleControl*>(form->ActiveOleControl());
  // Only one OLE control per form is UI-active. The previous one is deactivated, and if it still
  // has the form's focus its deactivation work is also run directly.
  if (previous && previous != this) {
    if (previous->inplaceObject_) previous->inplaceObject_->UIDeactivate();
    if (form->ActiveControl() == previous) previous->UIDeactivateWork();
  }
  form->SetActiveOleControl(this);
}

void TOleControl::UIDeactivated() {
  ui::TForm* form = ui::GetParentForm(this);
  if (form && form->ActiveOleControl() == this) form->SetActiveOleControl(nullptr);
}

void TOleControl::UIDeactivateWork() {
  // The frame's SetMenu does nothing, so this step only clears the form's active OLE control.
  inplaceFrame_->SetMenu(nullptr, nullptr, nullptr);
  UIDeactivated();
}

void TOleControl::ActiveControlEntered() {
  ui::TForm* form = ui::GetParentForm(this);
  // UI activation happens only for a control that is active in place, has a window and is not
  // already the form's active OLE control.
  if (!oleObject_ || !InPlaceActive() || !handle_ || (form && form->ActiveOleControl() == this)) return;
  const RECT bounds = BoundsInParent();
  oleObject_->DoVerb(OLEIVERB_UIACTIVATE, nullptr, ClientSite(), 0, ParentWindow(), &bounds);
}

bool TOleControl::DialogKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || !control_ || !handle_ || !CanFocus()) return false;
  // Only these navigation keys are checked against the control's mnemonic table; others pass
  // through.
  switch (msg.wParam) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_RETURN:
    case VK_ESCAPE: break;
    default: return false;
  }
  CONTROLINFO info{};
  info.cb = sizeof info;
  // A control that reports no accelerator table has no mnemonics to offer.
  if (FAILED(control_->GetControlInfo(&info)) || !info.hAccel || info.cAccel == 0) return false;
  MSG key{};
  key.hwnd = handle_;
  key.message = WM_KEYDOWN;
  key.wParam = msg.wParam;
  key.lParam = msg.lParam;
  key.time = static_cast<DWORD>(GetMessageTime());
  if (!IsAccelerator(info.hAccel, info.cAccel, &key, nullptr)) return false;
  // The key is consumed only when it matches an entry in the control's table.
  control_->OnMnemonic(&key);
  return true;
}

void TOleControl::ParentChanged() {
  if (!oleObject_) return;
  ComPtr<IOleClientSite> site;
  // After a move to a new parent the control may have lost its site; it is restored, and the
  // control rereads all ambients.
  if (FAILED(oleObject_->GetClientSite(site.Put())) || !site) oleObject_->SetClientSite(ClientSite());
  if (control_) control_->OnAmbientPropertyChange(DISPID_UNKNOWN);
}

void TOleControl::ParentFontChanged() {
  TWinControl::ParentFontChanged();
  if (!control_) return;
  // The ambient fore colour comes from the pane's font colour, so a font change also announces it.
  control_->OnAmbientPropertyChange(DISPID_AMBIENT_FONT);
  control_->OnAmbientPropertyChange(DISPID_AMBIENT_FORECOLOR);
}

void TOleControl::ParentColorChanged() {
  TWinControl::ParentColorChanged();
  if (control_) control_->OnAmbientPropertyChange(DISPID_AMBIENT_BACKCOLOR);
}

void TOleControl::FontChanged() {
  // The pane keeps the fore colour inside its font, so a font change pushes both properties.
  MirrorToControl(DISPID_FONT);
  MirrorToControl(DISPID_FORECOLOR);
}

void TOleControl::ColorChanged() { MirrorToControl(DISPID_BACKCOLOR); }

void TOleControl::EnabledChanged() { MirrorToControl(DISPID_ENABLED); }

bool* TOleControl::GuardOf(DISPID dispid) {
  switch (dispid) {
    case DISPID_BACKCOLOR: return &colourGuard_;
    // Fore colour and font share one guard because both are stored in the pane's Font: while one
    // is being copied, the other is blocked too.
    case DISPID_FORECOLOR:
    case DISPID_FONT: return &fontGuard_;
    case DISPID_ENABLED: return &enabledGuard_;
    default: return nullptr;
  }
}

void TOleControl::MirrorToControl(DISPID dispid) {
  const int bit = MirrorBit(dispid);
  bool* guard = GuardOf(dispid);
  // Nothing is pushed for properties not mirrored by the descriptor, before the pane has a window
  // or the control has its dispatch, or while the same property is already being copied.
  if (bit < 0 || !(descriptor_.flags & (1u << bit)) || !handle_ || !controlDispatch_ || !guard || *guard) return;
  *guard = true;
  // The guard is reset on every exit, including an exception from OleCheck. While it is set, the
  // control's OnChanged echo stops in PropertyChanged.
  auto release = base::ScopeExit([guard] { *guard = false; });
  ui::Variant value;
  switch (dispid) {
    case DISPID_BACKCOLOR:
      value->vt = VT_I4;
      value->lVal = static_cast<LONG>(ui::ColorToOleColor(Color()));
      break;
    case DISPID_FORECOLOR:
      value->vt = VT_I4;
      value->lVal = static_cast<LONG>(ui::ColorToOleColor(Font().Color()));
      break;
    case DISPID_FONT: {
      ComPtr<IDispatch> font;
      OleCheck(CreateOleFont(Font(), font));
      value->vt = VT_DISPATCH;
      value->pdispVal = font.Detach();
      break;
    }
    default:
      value->vt = VT_BOOL;
      value->boolVal = Enabled() ? VARIANT_TRUE : VARIANT_FALSE;
      break;
  }
  // IDispatch property puts require the single argument to be named DISPID_PROPERTYPUT.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{value.Get(), &named, 1, 1};
  OleCheck(controlDispatch_->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr,
                                    nullptr, nullptr));
}

void TOleControl::PropertyChanged(DISPID dispid) {
  if (!controlDispatch_) return;
  // Copying a property to the pane may make the pane tell the control again: each kind of
  // property is copied once at a time.
  bool* guard = GuardOf(dispid);
  // Only the four mirrored properties have guards; any other DISPID from the control is ignored.
  if (!guard || *guard) return;
  *guard = true;
  auto release = base::ScopeExit([guard] { *guard = false; });
  ui::Variant value;
  if (FAILED(GetDispProperty(controlDispatch_.Get(), dispid, value))) return;
  switch (dispid) {
    case DISPID_BACKCOLOR:
      // The value is coerced to a 4-byte integer first, and only its low three bytes are kept as
      // the pane colour.
      if (SUCCEEDED(VariantChangeType(value.Get(), value.Get(), 0, VT_I4)))
        SetColor(static_cast<ui::TColor>(value->lVal) & 0xFFFFFF);
      break;
    case DISPID_FORECOLOR:
      if (SUCCEEDED(VariantChangeType(value.Get(), value.Get(), 0, VT_I4))) {
        ui::TFont font = Font();
        font.SetColor(static_cast<ui::TColor>(value->lVal) & 0xFFFFFF);
        SetFont(font);
      }
      break;
    case DISPID_FONT: {
      // Only the face name and size are copied back; the pane keeps its own weight and style.
      ComPtr<IFont> font;
      if (value->vt != VT_DISPATCH || !value->pdispVal ||
          FAILED(value->pdispVal->QueryInterface(IID_IFont, font.PutVoid())))
        break;
      ui::Bstr name;
      CY size{};
      ui::TFont copy = Font();
      // Size goes from currency to points and back to pixels: 120000 gives 12 points, and 12 at 96
      // ppi gives a height of -16, the reverse of CreateOleFont.
      if (SUCCEEDED(font->get_Name(name.Put())) && name.Get()) copy.SetName(ui::WideToAnsi(name.Get()));
      if (SUCCEEDED(font->get_Size(&size)))
        copy.SetHeight(-MulDiv(static_cast<int>(size.int64 / 10000), PixelsPerInchY(), 72));
      SetFont(copy);
      break;
    }
    case DISPID_ENABLED:
      if (SUCCEEDED(VariantChangeType(value.Get(), value.Get(), 0, VT_BOOL)))
        SetEnabled(value->boolVal != VARIANT_FALSE);
      break;
    default:
      break;
  }
}

HRESULT TOleControl::AmbientInvoke(DISPID dispid, WORD flags, VARIANT* result) {
  // Only property gets are answered; puts and method calls report the member as missing.
  if (!(flags & DISPATCH_PROPERTYGET) || !result) return DISP_E_MEMBERNOTFOUND;
  VariantInit(result);
  switch (dispid) {
    case DISPID_AMBIENT_BACKCOLOR:
      result->vt = VT_I4;
      result->lVal = static_cast<LONG>(ui::ColorToOleColor(Color()));
      return S_OK;
    case DISPID_AMBIENT_DISPLAYNAME:
      result->vt = VT_BSTR;
      result->bstrVal = SysAllocString(ui::AnsiToWide(Name).c_str());
      return S_OK;
    case DISPID_AMBIENT_FONT: {
      ComPtr<IDispatch> dispatch;
      // With ParentFont set, the ambient font follows the parent's font rather than the pane's.
      HRESULT hr = CreateOleFont((ParentFont && Parent()) ? Parent()->Font() : Font(), dispatch);
      if (FAILED(hr)) return hr;
      result->vt = VT_DISPATCH;
      result->pdispVal = dispatch.Detach();
      return S_OK;
    }
    case DISPID_AMBIENT_FORECOLOR:
      result->vt = VT_I4;
      result->lVal = static_cast<LONG>(ui::ColorToOleColor(Font().Color()));
      return S_OK;
    case DISPID_AMBIENT_LOCALEID:
      result->vt = VT_I4;
      result->lVal = static_cast<LONG>(GetUserDefaultLCID());
      return S_OK;
    case DISPID_AMBIENT_MESSAGEREFLECT:
    // The control is told that it runs in user mode, that messages are reflected, that mnemonics
    // are supported and that it may clip itself.
    case DISPID_AMBIENT_USERMODE:
    case DISPID_AMBIENT_SUPPORTSMNEMONICS:
    case DISPID_AMBIENT_AUTOCLIP:
      result->vt = VT_BOOL;
      result->boolVal = VARIANT_TRUE;
      return S_OK;
    case DISPID_AMBIENT_UIDEAD:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_SHOWHATCHING:
      result->vt = VT_BOOL;
      result->boolVal = VARIANT_FALSE;
      return S_OK;
    // An unknown ambient is reported as missing, and the control falls back on its own default.
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}

HRESULT TOleControl::DispatchEvent(DISPID dispid, DISPPARAMS* params) {
  try {
    // The range runs from DISPID_MOUSEUP to DISPID_CLICK; only the click is passed on, and the
    // other mouse and key events are dropped.
    if (dispid >= DISPID_MOUSEUP && dispid <= DISPID_CLICK) {
      // The standard mouse and key events become the pane's own handling; the WebBrowser's event
      // interface has none of them.
      if (dispid == DISPID_CLICK) Click();
      return S_OK;
    }
    int index = -1;
    // The index in the descriptor's event table, not the DISPID, identifies the event for
    // InvokeEvent. An event with no entry is accepted and ignored.
    for (std::uint32_t i = 0; i < descriptor_.eventCount; ++i)
      if (descriptor_.eventDispIds[i] == dispid) {
        index = static_cast<int>(i);
        break;
      }
    if (index < 0) return S_OK;
    std::vector<EventArg> args;
    if (params) {
      // rgvarg holds the arguments in reverse order, so walking from the end gives them in
      // declaration order.
      for (UINT i = params->cArgs; i-- > 0;) {
        VARIANT& v = params->rgvarg[i];
        EventArg a;
        a.vt = v.vt;
        // Array arguments are passed as the VARIANT itself rather than as raw bits.
        if (v.vt & VT_ARRAY) {
          a.variant = &v;
        } else {
          // The 8 value bytes of the VARIANT are copied as they are, and word keeps the
          // pointer-sized part of them.
          std::memcpy(&a.raw8, &v.llVal, sizeof a.raw8);
          a.word = static_cast<std::uintptr_t>(a.raw8);
          // A 4-byte float is also kept as a float, since its bits as an integer are not its
          // value.
          if (v.vt == VT_R4) a.r4 = v.fltVal;
        }
        args.push_back(a);
      }
    }
    InvokeEvent(index, args);
  } catch (const std::exception& e) {
    // Errors from the handler go to the application's exception handling, and the control always
    // gets S_OK.
    if (ui::Application) ui::Application->HandleException(e);
  } catch (...) {
    if (ui::Application) ui::Application->HandleUnknownException();
  }
  return S_OK;
}

}  // namespace tavlox::browser
