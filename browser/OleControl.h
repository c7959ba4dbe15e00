// Generic host ("site") of an ActiveX control inside a form: creation, persistence, in-place
// activation, the site interfaces with their answers, ambient properties, the event sink and the
// keyboard glue.
//
// One host object answers every site interface; thin per-interface classes forward to it (the
// control reaches them by QueryInterface on the client site). The host's lifetime follows the
// form that owns it: COM reference counts never free it.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <ocidl.h>
#include <olectl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/ComPtr.h"
#include "ui/Controls.h"
#include "ui/UniqueHandle.h"
#include "ui/Win32Util.h"

namespace tavlox::browser {

// Static record of a host class: the control it hosts and the events it maps.
struct TControlDescriptor {
  CLSID classId;
  IID eventIid;
  std::uint32_t eventCount;
  const std::int32_t* eventDispIds;  // the i-th belongs to the i-th event property of the class
  std::uint32_t flags;               // bit 0 back colour, 1 fore colour, 2 font, 3 enabled mirrored
  std::uint32_t version;
  std::uint32_t fontCount, pictureCount;
  int instanceCount;
};

// One event argument as the event sink passes it on: the VARIANT's data word (for by-reference
// types the address of the caller's storage), its 8-byte value for floating types, or the
// VARIANT itself for arrays.
struct EventArg {
  VARTYPE vt = VT_EMPTY;
  std::uintptr_t word = 0;
  std::uint64_t raw8 = 0;
  float r4 = 0;
  VARIANT* variant = nullptr;
};

class TOleControl;

// Event sink that the control calls through its event connection point.
class TEventDispatch final : public IDispatch {
 public:
  explicit TEventDispatch(TOleControl* host) : host_(host) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) override;

 private:
  TOleControl* host_;
};

// Base for the thin per-interface objects: IUnknown goes to the host.
template <class I>
class SiteInterface : public I {
 public:
  explicit SiteInterface(TOleControl* host) : host_(host) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

 protected:
  TOleControl* host_;
};

class TOleControl : public ui::TWinControl {
 public:
  // Creates the control (not yet initialised). Raises EOleSysError when it cannot be created.
  TOleControl(ui::TComponent* owner, ui::TWinControl* parent, TControlDescriptor& descriptor);
  ~TOleControl() override;

  TControlDescriptor& Descriptor() const { return descriptor_; }
  // The stored control state ("ControlData"): handed to the control unchanged at bring-up.
  void SetControlData(const void* bytes, size_t size);
  bool HoldsControlData() const { return static_cast<bool>(storedState_); }

  // Brings the control up (initialises it and connects the sinks); does nothing once done.
  void EnsureControl();
  bool IsUp() const { return static_cast<bool>(control_); }
  bool InPlaceActive() const { return static_cast<bool>(inplaceObject_); }
  // The control's own automation interface (brings the control up).
  IDispatch* DefaultDispatch();
  IOleObject* OleObject() const { return oleObject_.Get(); }

  // COM identity of the site. `QueryHostInterface` answers from the host's interface list;
  // a derived host checks its own interfaces first and then calls the base.
  HRESULT QueryInterface(REFIID iid, void** out);
  ULONG AddRef();
  ULONG Release();
  IOleClientSite* ClientSite();
  IDispatch* EventSink();

  // Keyboard glue: a key message for the pane, offered to the control first. True when the
  // control took it.
  bool PreTranslateKey(const MSG& msg);
  bool PreTranslateMessage(const MSG& msg) override { return PreTranslateKey(msg); }
  // Mnemonic glue: a dialog key (Tab, arrows, Enter, Escape) that is one of the control's own
  // accelerators goes to the control's OnMnemonic and is used up; any other key is left to the
  // form.
  bool DialogKey(const MSG& msg) override;
  // The form made this pane its active control: the control's user interface is activated.
  void ActiveControlEntered() override;

  // Pixels <-> HIMETRIC with the screen's pixels per inch.
  static int PixelsPerInchX();
  static int PixelsPerInchY();

 protected:
  virtual HRESULT QueryHostInterface(REFIID iid, void** out);
  // Calls the event property with the given index (in descriptor order), if it is assigned.
  virtual void InvokeEvent(int index, const std::vector<EventArg>& args) {}
  HRESULT DispatchEvent(DISPID dispid, DISPPARAMS* params);
  HRESULT AmbientInvoke(DISPID dispid, WORD flags, VARIANT* result);
  // Gives up UI activity and closes the control (the first step of destruction). A derived host
  // whose interfaces the control may still hold calls it before those interfaces go.
  void ShutDownControl();

  void CreateWnd() override;
  void DestroyWnd() override;
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;
  void ConstrainBounds(int& left, int& top, int& width, int& height) override;
  void ParentChanged() override;
  void ParentFontChanged() override;
  void ParentColorChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void EnabledChanged() override;

  // Off by default: destroying the pane's window closes the control, and the next window
  // activates it again. On: while the pane lives on, its window's destruction parks the
  // control's window, still active, under the application's hidden window, and the next window
  // creation takes it back (at the parent's top-left corner with the parent's client size), so
  // the control keeps its page. The pane's own destruction always closes the control.
  void SetKeepWindowOnRecreate(bool keep) { keepWindowOnRecreate_ = keep; }
  // The control's window while it is parked, or null.
  HWND ParkedWindow() const { return parkedWindow_; }

 private:
  friend class TEventDispatch;
  class ClientSiteImpl;
  class InPlaceSiteImpl;
  class InPlaceFrameImpl;
  class ControlSiteImpl;
  class AmbientDispatchImpl;
  class PropertyNotifySinkImpl;
  class SimpleFrameSiteImpl;

  void AdoptControlWindow();
  void SizeToControlExtent();
  void DisconnectSinks();
  void ReleaseControlInterfaces();
  void ReleaseControlAndSite();
  void PropertyChanged(DISPID dispid);
  HWND ParentWindow();
  HWND TopLevelWindow();
  // The pane's rectangle in its parent, as the control's activation and window context want it.
  RECT BoundsInParent() const;
  void UIActivated();
  void UIDeactivated();
  // What OnUIDeactivate does: no shared menu any more, and the form forgets this pane as its
  // UI-active control.
  void UIDeactivateWork();
  void TakeBackParkedWindow(HWND window);
  // Writes the pane's colour, font colour, font or enabled state into the control, when the
  // descriptor mirrors it and the pane has a window.
  void MirrorToControl(DISPID dispid);
  bool* GuardOf(DISPID dispid);

  TControlDescriptor& descriptor_;
  // The site objects come before the control's interfaces: should the interfaces ever be
  // released by the members' own destruction, the control still finds its site alive.
  std::unique_ptr<ClientSiteImpl> clientSite_;
  std::unique_ptr<InPlaceSiteImpl> inplaceSite_;
  std::unique_ptr<InPlaceFrameImpl> inplaceFrame_;
  std::unique_ptr<ControlSiteImpl> controlSite_;
  std::unique_ptr<AmbientDispatchImpl> ambient_;
  std::unique_ptr<PropertyNotifySinkImpl> notifySink_;
  std::unique_ptr<SimpleFrameSiteImpl> simpleFrameSite_;
  std::unique_ptr<TEventDispatch> eventDispatch_;

  ui::ComPtr<IOleObject> oleObject_;
  ui::ComPtr<IPersistStreamInit> persistStream_;
  ui::ComPtr<IOleControl> control_;
  ui::ComPtr<IDispatch> controlDispatch_;
  ui::ComPtr<IPerPropertyBrowsing> propertyBrowsing_;
  ui::ComPtr<IOleInPlaceObject> inplaceObject_;
  ui::ComPtr<IOleInPlaceActiveObject> inplaceActiveObject_;
  DWORD miscStatus_ = 0;
  ui::UniqueGlobalMemory storedState_;
  DWORD propertyNotifyCookie_ = 0;
  DWORD eventCookie_ = 0;
  LONG refCount_ = 0;
  bool colourGuard_ = false, fontGuard_ = false, enabledGuard_ = false;
  bool windowAdopted_ = false;
  bool keepWindowOnRecreate_ = false;
  bool destroying_ = false;
  HWND parkedWindow_ = nullptr;
};

}  // namespace tavlox::browser
