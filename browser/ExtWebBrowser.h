// The main content pane: a browser pane that is also the HTML engine's document host. It answers
// the engine's host interfaces (UI handler, message and help boxes, command target, services,
// script moves of the window) and the download-control ambient, and registers a user-agent token
// for the platform's internet layer while it lives.
//
// As with the site, thin per-interface objects forward to the host; their reference counts are
// always 1 and free nothing.
#pragma once

#include <docobj.h>
#include <mshtmhst.h>
#include <servprov.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "browser/ExtWebBrowserOptions.h"
#include "browser/MainPaneHooks.h"
#include "browser/WebBrowser.h"

namespace tavlox::browser {

// The engine's download-control ambient property.
inline constexpr DISPID kAmbientDownloadControl = -5512;

// Events of the document host: each gets the arguments of the interface method it stands for and
// its result goes back to the engine unchanged.
using TShowContextMenuEvent = std::function<HRESULT(DWORD id, POINT* pt, IUnknown* commandTarget, IDispatch* object)>;
using TGetHostInfoEvent = std::function<HRESULT(DOCHOSTUIINFO* info)>;
using TShowUIEvent =
    std::function<HRESULT(DWORD id, IOleInPlaceActiveObject* activeObject, IOleCommandTarget* commandTarget,
                          IOleInPlaceFrame* frame, IOleInPlaceUIWindow* doc)>;
using THostCallEvent = std::function<HRESULT()>;
using TActivateEvent = std::function<HRESULT(BOOL activate)>;
using TResizeBorderEvent = std::function<HRESULT(LPCRECT border, IOleInPlaceUIWindow* window, BOOL frameWindow)>;
using TTranslateAcceleratorEvent = std::function<HRESULT(LPMSG msg, const GUID* group, DWORD commandId)>;
using TKeyPathEvent = std::function<HRESULT(LPOLESTR* key, DWORD reserved)>;
using TGetDropTargetEvent = std::function<HRESULT(IDropTarget* dropTarget, IDropTarget** replacement)>;
using TGetExternalEvent = std::function<HRESULT(IDispatch** ppDispatch)>;
using TTranslateUrlEvent = std::function<HRESULT(DWORD translate, LPWSTR urlIn, LPWSTR* urlOut)>;
using TFilterDataObjectEvent = std::function<HRESULT(IDataObject* data, IDataObject** replacement)>;
using TShowMessageEvent = std::function<HRESULT(HWND window, LPOLESTR text, LPOLESTR caption, DWORD type,
                                                LPOLESTR helpFile, DWORD helpContext, LRESULT* result)>;
using TShowHelpEvent =
    std::function<HRESULT(HWND window, LPOLESTR helpFile, UINT command, DWORD data, POINT mouse, IDispatch* objectHit)>;
using TQueryServiceEvent = std::function<HRESULT(REFGUID service, REFIID iid, void** object)>;
using TInvokeEvent = std::function<HRESULT(DISPID dispid, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                                           VARIANT* result, EXCEPINFO* exception, UINT* argError)>;
using TGetTypeInfoCountEvent = std::function<HRESULT(UINT* count)>;
using TGetTypeInfoEvent = std::function<HRESULT(UINT index, LCID lcid, ITypeInfo** info)>;
using TGetIDsOfNamesEvent = std::function<HRESULT(REFIID iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* dispids)>;
// A command of the engine that a handler takes over (IOleCommandTarget::Exec's arguments).
using TCommandEvent = std::function<HRESULT(DWORD commandId, DWORD execOption, VARIANT* in, VARIANT* out)>;

class TExtWebBrowser : public TExtWebBrowserBase {
 public:
  TExtWebBrowser(ui::TComponent* owner, ui::TWinControl* parent);
  ~TExtWebBrowser() override;

  // The form calls it once every component has its stored values (run time only): the flag
  // words are recomputed and the user-agent token is registered.
  void Loaded();

  // --- configuration ---
  const TDownloadControlOptions& DownloadOptions() const { return downloadOptions_; }
  // Stores the set, recomputes both flag words and tells the control that the download-control
  // ambient changed (brings the control up). Raises EOleSysError when the control has no
  // Application object.
  void SetDownloadOptions(const TDownloadControlOptions& options);
  const TUserInterfaceOptions& UserInterfaceOptions() const { return userInterfaceOptions_; }
  // The same for the host UI flags; the control is told about the download-control ambient too,
  // and reads the UI flags the next time it sets up a document.
  void SetUserInterfaceOptions(const TUserInterfaceOptions& options);
  std::uint32_t DownloadControlFlagWord() const { return downloadFlags_; }
  std::uint32_t HostUIFlagWord() const { return hostUIFlags_; }

  TMessagesBoxes MessagesBoxes;
  std::string UserAgent;
  TDisableErrors DisableErrors;
  TRightClickMenu RightClickMenu;
  TRightClickShortCuts RightClickShortCuts;
  TShortCuts ShortCuts;
  TVisualEffects VisualEffects;
  TProxySettings ProxySettings;
  bool EnableDragAndDrop = true;
  std::string OptionKeyPath;
  bool OverrideOptionKeyPath = false;
  std::string HelpFile;
  TPrintOptions PrintOptions;
  std::string About;

  // --- document-host events (empty: the host gives its own answers) ---
  TShowContextMenuEvent OnShowContextMenu;
  TGetHostInfoEvent OnGetHostInfo;
  TShowUIEvent OnShowUI;
  THostCallEvent OnHideUI;
  THostCallEvent OnUpdateUI;
  TActivateEvent OnOnDocWindowActivate;
  TActivateEvent OnOnFrameWindowActivate;
  TResizeBorderEvent OnResizeBorder;
  TTranslateAcceleratorEvent OnTranslateAccelerator;
  TKeyPathEvent OnGetOptionKeyPath;
  TGetDropTargetEvent OnGetDropTarget;
  TGetExternalEvent OnGetExternal;
  TTranslateUrlEvent OnTranslateUrl;
  TFilterDataObjectEvent OnFilterDataObject;
  TKeyPathEvent OnGetOverrideKeyPath;
  TShowMessageEvent OnShowMessage;
  TShowHelpEvent OnShowHelp;
  TQueryServiceEvent OnQueryService;
  TInvokeEvent OnInvoke;
  TGetTypeInfoCountEvent OnGetTypeInfoCount;
  TGetTypeInfoEvent OnGetTypeInfo;
  TGetIDsOfNamesEvent OnGetIDsOfNames;
  TCommandEvent OnUnload;
  TCommandEvent OnRefresh;
  TCommandEvent OnScriptError;
  // Page script moving or resizing the window (window.moveTo, moveBy, resizeTo, resizeBy).
  TEvent<long, long> OnMove;
  TEvent<long, long> OnMoveBy;
  TEvent<long, long> OnResize;
  TEvent<long, long> OnResizeBy;
  // A standard dialog box that took activation from the main window (after the watch's steps).
  TEvent<HWND> OnShowDialog;
  // Asked before the pane's window closes; `canClose` comes preset to true.
  TEvent<bool&> OnCloseQuery;

  // Set: a move alone or a resize alone of the browser's window, outside the pane's own size
  // handling, is cancelled and reported through OnMove or OnResize. At construction the negation
  // of the platform check (the engine asks the host first from Windows XP SP2 on).
  bool BlockScriptMoves() const { return hooks_->BlockScriptMoves(); }
  void SetBlockScriptMoves(bool block) { hooks_->BlockScriptMoves() = block; }
  // The main pane's hooks into the message flow (dialog watch, keyboard filter, control window
  // filter, DDE service).
  TMainPaneHooks& Hooks() { return *hooks_; }

  // The name of the user-agent value registered at load, empty while none is.
  const std::string& RegisteredUserAgent() const { return registeredToken_; }

 protected:
  // Hosts the control of `descriptor` (tests host a stand-in).
  TExtWebBrowser(ui::TComponent* owner, ui::TWinControl* parent, TControlDescriptor& descriptor);
  HRESULT QueryHostInterface(REFIID iid, void** out) override;
  // The control window filter stands in front of the site's handling once the form is loaded.
  LRESULT WndProc(UINT msg, WPARAM wparam, LPARAM lparam) override;

 private:
  class UIHandlerImpl;
  class ShowUIImpl;
  class CommandTargetImpl;
  class ServiceProviderImpl;
  class WindowServicesImpl;
  class AmbientImpl;

  void RecomputeFlags();
  void NotifyDownloadControlChanged();
  void RegisterUserAgentToken();
  void RemoveUserAgentToken();
  void ApplyTextSize();

  TDownloadControlOptions downloadOptions_;
  TUserInterfaceOptions userInterfaceOptions_;
  std::uint32_t downloadFlags_ = 0;
  std::uint32_t hostUIFlags_ = 0;
  std::string registeredToken_;
  bool proxyChanged_ = false;
  bool soundsChanged_ = false;
  bool applyingTextSize_ = false;

  std::unique_ptr<UIHandlerImpl> uiHandler_;
  std::unique_ptr<ShowUIImpl> showUI_;
  std::unique_ptr<CommandTargetImpl> commandTarget_;
  std::unique_ptr<ServiceProviderImpl> serviceProvider_;
  std::unique_ptr<WindowServicesImpl> windowServices_;
  std::unique_ptr<AmbientImpl> ambient_;
  std::unique_ptr<TMainPaneHooks> hooks_;
};

}  // namespace tavlox::browser
