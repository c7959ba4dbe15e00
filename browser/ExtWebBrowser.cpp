#include "browser/ExtWebBrowser.h"

#include <urlmon.h>
#include <wininet.h>

#include <cstring>
#include <exception>
#include <string>

#include "ui/Application.h"
#include "ui/ComPtr.h"
#include "ui/Exceptions.h"
#include "ui/Forms.h"
#include "ui/UniqueHandle.h"
#include "ui/Win32Util.h"

namespace tavlox::browser {

using ui::ComPtr;

namespace {

// The interface and command-group ids the engine uses, spelled out so that nothing depends on
// which of them the import libraries carry.
constexpr IID kIID_IDocHostUIHandler = {0xbd3f23c0, 0xd43e, 0x11cf, {0x89, 0x3b, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x1a}};
constexpr IID kIID_IDocHostUIHandler2 = {0x3050f6d0, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};
constexpr IID kIID_IDocHostShowUI = {0xc4d244b0, 0xd43e, 0x11cf, {0x89, 0x3b, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x1a}};
constexpr IID kIID_IOleCommandTarget = {0xb722bccb, 0x4e68, 0x101b, {0xa2, 0xbc, 0x00, 0xaa, 0x00, 0x40, 0x47, 0x70}};
constexpr IID kIID_IServiceProvider = {0x6d5140c1, 0x7436, 0x11ce, {0x80, 0x34, 0x00, 0xaa, 0x00, 0x60, 0x09, 0xfa}};
// Also the service id under which the engine asks for it.
constexpr IID kIID_IHTMLOMWindowServices = {
    0x3050f5fc, 0x98b5, 0x11cf, {0xbb, 0x82, 0x00, 0xaa, 0x00, 0xbd, 0xce, 0x0b}};
constexpr GUID kSID_SDownloadManager = {0x988934a4, 0x064b, 0x11d3, {0xbb, 0x80, 0x00, 0x10, 0x4b, 0x35, 0xe7, 0xf9}};
constexpr GUID kSID_SNewWindowManager = {0xd2bc4c84, 0x3f72, 0x4a52, {0xa6, 0x04, 0x7b, 0xcb, 0xf3, 0x98, 0x2c, 0xbb}};
constexpr GUID kCGID_Explorer = {0x000214d0, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kCGID_DocHostCommandHandler = {
    0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};

constexpr DWORD kCommandUnload = 37;       // OLECMDID_ONUNLOAD
constexpr DWORD kCommandScriptError = 40;  // OLECMDID_SHOWSCRIPTERROR
constexpr DWORD kRefreshCommands[] = {2300, 6041, 6042};

// The internet layer adds the names of the values under this key to its user agent.
constexpr char kPostPlatformKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\User Agent\\Post Platform";

// Runs an assigned handler. Its result goes back unchanged; an error it raises must not cross into
// the engine: it is shown like any error of an event and the engine gets E_FAIL.
template <class F, class... A>
HRESULT CallHandler(const F& handler, A&&... args) {
  try {
    return handler(std::forward<A>(args)...);
  } catch (const std::exception& e) {
    if (ui::Application) ui::Application->HandleException(e);
  } catch (...) {
    if (ui::Application) ui::Application->HandleUnknownException();
  }
  return E_FAIL;
}

template <class T>
void Clear(T** out) {
  if (out) *out = nullptr;
}

bool KeyDown(int key) { return GetKeyState(key) < 0; }

// The host information block the engine hands over: 20 bytes in the program users get.
static_assert(sizeof(void*) != 4 || sizeof(DOCHOSTUIINFO) == 20);

}  // namespace

// Base of the thin per-interface objects: QueryInterface goes to the host's list; the counts are
// fixed, since the host's lifetime follows its form.
template <class I>
class DocHostInterface : public I {
 public:
  explicit DocHostInterface(TExtWebBrowser* host) : host_(host) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override { return host_->QueryInterface(iid, out); }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

 protected:
  TExtWebBrowser* host_;
};

class TExtWebBrowser::UIHandlerImpl final : public DocHostInterface<IDocHostUIHandler2> {
 public:
  using DocHostInterface::DocHostInterface;
  HRESULT STDMETHODCALLTYPE ShowContextMenu(DWORD id, POINT* pt, IUnknown* target, IDispatch* object) override {
    // S_FALSE: the engine shows its own menu.
    return host_->OnShowContextMenu ? CallHandler(host_->OnShowContextMenu, id, pt, target, object) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE GetHostInfo(DOCHOSTUIINFO* info) override {
    if (!info) return E_POINTER;
    info->cbSize = sizeof(DOCHOSTUIINFO);
    info->dwFlags = host_->hostUIFlags_;
    info->dwDoubleClick = DOCHOSTUIDBLCLK_DEFAULT;
    return host_->OnGetHostInfo ? CallHandler(host_->OnGetHostInfo, info) : S_OK;
  }
  HRESULT STDMETHODCALLTYPE ShowUI(DWORD id, IOleInPlaceActiveObject* active, IOleCommandTarget* target,
                                   IOleInPlaceFrame* frame, IOleInPlaceUIWindow* doc) override {
    return host_->OnShowUI ? CallHandler(host_->OnShowUI, id, active, target, frame, doc) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE HideUI() override { return host_->OnHideUI ? CallHandler(host_->OnHideUI) : S_FALSE; }
  HRESULT STDMETHODCALLTYPE UpdateUI() override { return host_->OnUpdateUI ? CallHandler(host_->OnUpdateUI) : S_FALSE; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL activate) override {
    return host_->OnOnDocWindowActivate ? CallHandler(host_->OnOnDocWindowActivate, activate) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL activate) override {
    return host_->OnOnFrameWindowActivate ? CallHandler(host_->OnOnFrameWindowActivate, activate) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow) override {
    return host_->OnResizeBorder ? CallHandler(host_->OnResizeBorder, border, window, frameWindow) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG msg, const GUID* group, DWORD commandId) override {
    if (host_->OnTranslateAccelerator) return CallHandler(host_->OnTranslateAccelerator, msg, group, commandId);
    if (!msg) return S_FALSE;
    // The message type is not looked at: the key code and the modifier state decide.
    return ConsumesShortCut(host_->ShortCuts, static_cast<std::uint32_t>(msg->wParam), KeyDown(VK_CONTROL),
                            KeyDown(VK_SHIFT), KeyDown(VK_MENU))
               ? S_OK
               : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE GetOptionKeyPath(LPOLESTR* key, DWORD reserved) override {
    if (!key) return E_POINTER;
    *key = nullptr;
    if (host_->OnGetOptionKeyPath) return CallHandler(host_->OnGetOptionKeyPath, key, reserved);
    if (!host_->OptionKeyPath.empty() && !host_->OverrideOptionKeyPath) {
      // The engine keeps the copy and frees it with the task allocator.
      const std::wstring path = ui::AnsiToWide(host_->OptionKeyPath);
      const size_t bytes = (path.size() + 1) * sizeof(wchar_t);
      auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
      if (!copy) return E_OUTOFMEMORY;
      std::memcpy(copy, path.c_str(), bytes);
      *key = copy;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget* target, IDropTarget** replacement) override {
    Clear(replacement);
    return host_->OnGetDropTarget ? CallHandler(host_->OnGetDropTarget, target, replacement) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetExternal(IDispatch** dispatch) override {
    Clear(dispatch);  // the page's window.external stays null unless a handler gives one
    return host_->OnGetExternal ? CallHandler(host_->OnGetExternal, dispatch) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE TranslateUrl(DWORD translate, LPWSTR urlIn, LPWSTR* urlOut) override {
    return host_->OnTranslateUrl ? CallHandler(host_->OnTranslateUrl, translate, urlIn, urlOut) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE FilterDataObject(IDataObject* data, IDataObject** replacement) override {
    Clear(replacement);
    return host_->OnFilterDataObject ? CallHandler(host_->OnFilterDataObject, data, replacement) : S_FALSE;
  }
  // IDocHostUIHandler2
  HRESULT STDMETHODCALLTYPE GetOverrideKeyPath(LPOLESTR* key, DWORD reserved) override {
    if (!key) return E_POINTER;
    *key = nullptr;
    return host_->OnGetOverrideKeyPath ? CallHandler(host_->OnGetOverrideKeyPath, key, reserved) : S_OK;
  }
};

class TExtWebBrowser::ShowUIImpl final : public DocHostInterface<IDocHostShowUI> {
 public:
  using DocHostInterface::DocHostInterface;
  HRESULT STDMETHODCALLTYPE ShowMessage(HWND window, LPOLESTR text, LPOLESTR caption, DWORD type, LPOLESTR helpFile,
                                        DWORD helpContext, LRESULT* result) override {
    // S_FALSE: the engine shows its own box.
    return host_->OnShowMessage
               ? CallHandler(host_->OnShowMessage, window, text, caption, type, helpFile, helpContext, result)
               : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE ShowHelp(HWND window, LPOLESTR helpFile, UINT command, DWORD data, POINT mouse,
                                     IDispatch* objectHit) override {
    // Without a handler the host has no help of its own to show.
    return host_->OnShowHelp ? CallHandler(host_->OnShowHelp, window, helpFile, command, data, mouse, objectHit)
                             : S_FALSE;
  }
};

class TExtWebBrowser::CommandTargetImpl final : public DocHostInterface<IOleCommandTarget> {
 public:
  using DocHostInterface::DocHostInterface;
  HRESULT STDMETHODCALLTYPE QueryStatus(const GUID*, ULONG, OLECMD*, OLECMDTEXT*) override {
    if (host_->VisualEffects.TextSize != 2) host_->ApplyTextSize();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Exec(const GUID* group, DWORD commandId, DWORD execOption, VARIANT* in,
                                 VARIANT* out) override {
    if (!group) return OLECMDERR_E_UNKNOWNGROUP;
    const TCommandEvent* handler = nullptr;
    if (IsEqualGUID(*group, kCGID_Explorer) && commandId == kCommandUnload) {
      handler = &host_->OnUnload;
    } else if (IsEqualGUID(*group, kCGID_DocHostCommandHandler)) {
      for (DWORD refresh : kRefreshCommands)
        if (commandId == refresh) handler = &host_->OnRefresh;
      if (commandId == kCommandScriptError) handler = &host_->OnScriptError;
    }
    // Not taken: the engine carries the command out itself.
    if (!handler || !*handler) return OLECMDERR_E_NOTSUPPORTED;
    return CallHandler(*handler, commandId, execOption, in, out);
  }
};

class TExtWebBrowser::WindowServicesImpl final : public DocHostInterface<IHTMLOMWindowServices> {
 public:
  using DocHostInterface::DocHostInterface;
  // Page script moving or sizing the window: reported to a handler, never carried out here.
  HRESULT STDMETHODCALLTYPE moveTo(LONG x, LONG y) override { return Report(host_->OnMove, x, y); }
  HRESULT STDMETHODCALLTYPE moveBy(LONG x, LONG y) override { return Report(host_->OnMoveBy, x, y); }
  HRESULT STDMETHODCALLTYPE resizeTo(LONG x, LONG y) override { return Report(host_->OnResize, x, y); }
  HRESULT STDMETHODCALLTYPE resizeBy(LONG x, LONG y) override { return Report(host_->OnResizeBy, x, y); }

 private:
  HRESULT Report(const TEvent<long, long>& handler, LONG x, LONG y) {
    if (handler) {
      CallHandler([&] {
        handler(host_, x, y);
        return S_OK;
      });
    }
    return S_OK;
  }
};

class TExtWebBrowser::ServiceProviderImpl final : public DocHostInterface<IServiceProvider> {
 public:
  using DocHostInterface::DocHostInterface;
  HRESULT STDMETHODCALLTYPE QueryService(REFGUID service, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (IsEqualGUID(service, kIID_IHTMLOMWindowServices)) {
      // Whatever interface was asked for: the engine only ever uses this one.
      *out = static_cast<IHTMLOMWindowServices*>(host_->windowServices_.get());
      return S_OK;
    }
    // The host offers no download or new-window manager of its own.
    if (IsEqualGUID(service, kSID_SDownloadManager) || IsEqualGUID(service, kSID_SNewWindowManager))
      return E_NOINTERFACE;
    return host_->OnQueryService ? CallHandler(host_->OnQueryService, service, iid, out) : E_NOINTERFACE;
  }
};

// The ambient properties: the download-control flags here, everything else as for every pane.
class TExtWebBrowser::AmbientImpl final : public DocHostInterface<IDispatch> {
 public:
  using DocHostInterface::DocHostInterface;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (host_->OnGetTypeInfoCount) return CallHandler(host_->OnGetTypeInfoCount, count);
    if (count) *count = 0;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
    if (host_->OnGetTypeInfo) return CallHandler(host_->OnGetTypeInfo, index, lcid, info);
    Clear(info);
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID lcid,
                                          DISPID* dispids) override {
    return host_->OnGetIDsOfNames ? CallHandler(host_->OnGetIDsOfNames, iid, names, count, lcid, dispids) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID dispid, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override {
    if (dispid == kAmbientDownloadControl && (flags & DISPATCH_PROPERTYGET) && result) {
      VariantInit(result);
      result->vt = VT_I4;
      result->lVal = static_cast<LONG>(host_->downloadFlags_);
      return S_OK;
    }
    if (host_->OnInvoke)
      return CallHandler(host_->OnInvoke, dispid, iid, lcid, flags, params, result, exception, argError);
    return host_->AmbientInvoke(dispid, flags, result);
  }
};

// --- the host ----------------------------------------------------------------------------------

TExtWebBrowser::TExtWebBrowser(ui::TComponent* owner, ui::TWinControl* parent)
    : TExtWebBrowser(owner, parent, TExtWebBrowserBase::ClassDescriptor()) {}

TExtWebBrowser::TExtWebBrowser(ui::TComponent* owner, ui::TWinControl* parent, TControlDescriptor& descriptor)
    : TExtWebBrowserBase(owner, parent, descriptor),
      uiHandler_(std::make_unique<UIHandlerImpl>(this)),
      showUI_(std::make_unique<ShowUIImpl>(this)),
      commandTarget_(std::make_unique<CommandTargetImpl>(this)),
      serviceProvider_(std::make_unique<ServiceProviderImpl>(this)),
      windowServices_(std::make_unique<WindowServicesImpl>(this)),
      ambient_(std::make_unique<AmbientImpl>(this)) {
  // The application message filter, the DDE names, the DDE utility window and the platform check
  // come before the options.
  TMainPaneHooks::Pane pane;
  pane.browser = this;
  pane.watchOptions = [this] {
    DialogWatchOptions options;
    options.disableAll = MessagesBoxes.DisableAll;
    options.replaceIcon = MessagesBoxes.ReplaceIcon;
    options.replaceCaption = MessagesBoxes.ReplaceCaption;
    options.newCaption = MessagesBoxes.NewCaption;
    options.closeScriptErrors = DisableErrors.ScriptError;
    return options;
  };
  pane.ddeEnabled = [this] { return DisableErrors.EnableDDE; };
  pane.onShowDialog = [this](HWND dialog) {
    if (OnShowDialog) OnShowDialog(this, dialog);
  };
  pane.onCloseQuery = [this](bool& canClose) {
    if (OnCloseQuery) OnCloseQuery(this, canClose);
  };
  pane.onMove = [this](int x, int y) {
    if (OnMove) OnMove(this, x, y);
  };
  pane.onResize = [this](int width, int height) {
    if (OnResize) OnResize(this, width, height);
  };
  pane.onFocus = [this] {
    if (ui::TForm* form = ui::GetParentForm(this)) form->SetActiveControl(this);
  };
  hooks_ = std::make_unique<TMainPaneHooks>(std::move(pane));

  About = DefaultAbout();
  UserAgent = DefaultUserAgent();
  // The option groups start from their members' values. The setters bring the control up: from
  // here on it runs from a fresh state, whatever stored state the form holds for it.
  SetDownloadOptions({DownloadImages, DownloadVideos, DownloadBGSounds});
  SetUserInterfaceOptions({});
  EnableDragAndDrop = true;
}

TExtWebBrowser::~TExtWebBrowser() {
  // The DDE utility window goes first.
  hooks_->FreeUtilityWindow();

  // The engine may still call the document host while it closes: close it while this part of
  // the host is alive.
  ShutDownControl();
  if (soundsChanged_) CoInternetSetFeatureEnabled(FEATURE_DISABLE_NAVIGATION_SOUNDS, SET_FEATURE_ON_PROCESS, FALSE);
  if (proxyChanged_) {
    INTERNET_PROXY_INFO direct{INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr};
    UrlMkSetSessionOption(INTERNET_OPTION_PROXY, &direct, sizeof direct, 0);
  }
  RemoveUserAgentToken();
  // The main window's and the application's previous handlers come back.
  hooks_->RemoveWatchAndFilter();
}

LRESULT TExtWebBrowser::WndProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  return hooks_->PaneMessage(WindowHandle(), msg, wparam, lparam,
                             [this](UINT m, WPARAM w, LPARAM l) { return TExtWebBrowserBase::WndProc(m, w, l); });
}

HRESULT TExtWebBrowser::QueryHostInterface(REFIID iid, void** out) {
  if (IsEqualIID(iid, kIID_IDocHostUIHandler) || IsEqualIID(iid, kIID_IDocHostUIHandler2))
    *out = static_cast<IDocHostUIHandler2*>(uiHandler_.get());
  else if (IsEqualIID(iid, kIID_IDocHostShowUI))
    *out = static_cast<IDocHostShowUI*>(showUI_.get());
  else if (IsEqualIID(iid, kIID_IOleCommandTarget))
    *out = static_cast<IOleCommandTarget*>(commandTarget_.get());
  else if (IsEqualIID(iid, kIID_IServiceProvider))
    *out = static_cast<IServiceProvider*>(serviceProvider_.get());
  else if (IsEqualIID(iid, kIID_IHTMLOMWindowServices))
    *out = static_cast<IHTMLOMWindowServices*>(windowServices_.get());
  else if (IsEqualIID(iid, IID_IDispatch))
    *out = static_cast<IDispatch*>(ambient_.get());
  else
    return TExtWebBrowserBase::QueryHostInterface(iid, out);
  return S_OK;
}

void TExtWebBrowser::RecomputeFlags() {
  downloadFlags_ = DownloadControlFlags(downloadOptions_);
  hostUIFlags_ = HostUIFlags(userInterfaceOptions_);
}

void TExtWebBrowser::SetDownloadOptions(const TDownloadControlOptions& options) {
  downloadOptions_ = options;
  RecomputeFlags();
  NotifyDownloadControlChanged();
}

void TExtWebBrowser::SetUserInterfaceOptions(const TUserInterfaceOptions& options) {
  userInterfaceOptions_ = options;
  RecomputeFlags();
  NotifyDownloadControlChanged();
}

void TExtWebBrowser::NotifyDownloadControlChanged() {
  ComPtr<IDispatch> application = Application();
  ComPtr<IOleControl> control;
  ui::OleCheck(application.As(IID_IOleControl, control));
  control->OnAmbientPropertyChange(kAmbientDownloadControl);
}

void TExtWebBrowser::Loaded() {
  // The control window filter first; after the flag words, the dialog watch on the owner window
  // (the main window, whose window exists by now: the skin's load created it).
  hooks_->InstallControlFilter();
  // From now on a re-created window keeps the browser and its page.
  SetKeepWindowOnRecreate(true);
  RecomputeFlags();
  hooks_->InstallDialogWatch(dynamic_cast<ui::TForm*>(Owner()));
  RegisterUserAgentToken();
  if (ProxySettings.AutoLoadProxy && !ProxySettings.Server.empty()) {
    const std::string proxy = ProxySettings.Server + ":" + std::to_string(ProxySettings.Port);
    INTERNET_PROXY_INFO info{INTERNET_OPEN_TYPE_PROXY, reinterpret_cast<LPCTSTR>(proxy.c_str()),
                             reinterpret_cast<LPCTSTR>("<local>")};
    proxyChanged_ = SUCCEEDED(UrlMkSetSessionOption(INTERNET_OPTION_PROXY, &info, sizeof info, 0));
  }
  if (VisualEffects.DisableSounds)
    soundsChanged_ =
        SUCCEEDED(CoInternetSetFeatureEnabled(FEATURE_DISABLE_NAVIGATION_SOUNDS, SET_FEATURE_ON_PROCESS, TRUE));
  if (!EnableDragAndDrop && WindowHandle()) RevokeDragDrop(WindowHandle());
}

void TExtWebBrowser::RegisterUserAgentToken() {
  UserAgent = RebuildUserAgent(UserAgent);
  ui::UniqueRegKey key;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kPostPlatformKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, key.Put(), nullptr) != ERROR_SUCCESS)
    return;  // no token
  const LSTATUS status =
      RegSetValueExA(key.Get(), UserAgent.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(""), 1);
  if (status != ERROR_SUCCESS) throw ui::Exception("Failed to set data for '" + UserAgent + "'");
  registeredToken_ = UserAgent;
}

void TExtWebBrowser::RemoveUserAgentToken() {
  if (registeredToken_.empty()) return;
  ui::UniqueRegKey key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPostPlatformKey, 0, KEY_SET_VALUE, key.Put()) == ERROR_SUCCESS)
    RegDeleteValueA(key.Get(), registeredToken_.c_str());
  registeredToken_.clear();
}

void TExtWebBrowser::ApplyTextSize() {
  // Applying the zoom makes the engine ask for the command state again.
  if (applyingTextSize_ || !IsUp()) return;
  applyingTextSize_ = true;
  try {
    VARIANT level;
    VariantInit(&level);
    level.vt = VT_I4;
    level.lVal = VisualEffects.TextSize;
    DefaultInterface()->ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &level, nullptr);
  } catch (...) {
    // A page that cannot zoom keeps its size.
  }
  applyingTextSize_ = false;
}

}  // namespace tavlox::browser
