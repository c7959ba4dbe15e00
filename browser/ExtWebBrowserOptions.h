// The main pane's configuration: its option sets with the flag words the HTML engine reads, the
// option groups of the published properties, the user-agent text and the key filter of the
// document host. Portable: no platform header; the Win32 host applies these values.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tavlox::browser {

// A set of the options of one enumeration (ordinals 0 to 31).
template <class E>
class TOptionSet {
 public:
  TOptionSet() = default;
  TOptionSet(std::initializer_list<E> options) {
    for (E o : options) Include(o);
  }
  void Include(E o) { bits_ |= Bit(o); }
  void Exclude(E o) { bits_ &= ~Bit(o); }
  bool Contains(E o) const { return (bits_ & Bit(o)) != 0; }
  bool IsEmpty() const { return bits_ == 0; }
  bool operator==(const TOptionSet&) const = default;

 private:
  static std::uint32_t Bit(E o) { return std::uint32_t{1} << static_cast<unsigned>(o); }
  std::uint32_t bits_ = 0;
};

// What the engine downloads and runs (its download-control ambient).
enum TDownloadControlOption : std::uint8_t {
  DownloadImages,
  DownloadVideos,
  DownloadBGSounds,
  DontExecuteScripts,
  DontExecuteJava,
  DontExecuteActiveX,
  DontDownloadActiveX,
  DownloadButDontDisplay,
  DontDownloadFrame,
  CheckPageResynchronize,
  DownloadAndIgnoreCache,
  DontDownloadBehaviors,
  SuppressedMetaCharset,
  DisableUrlIfEncodingUTF8,
  EnableUrlIfEncodingUTF8,
  ForceOfflineMode,
  DontPerformClientPull,
  DonloadInSilentMode,
  WorkOffline,
};
using TDownloadControlOptions = TOptionSet<TDownloadControlOption>;

// How the engine draws and behaves in the host (the flags of its host information).
enum TUserInterfaceOption : std::uint8_t {
  DisableTextSelect,
  DisableHelpMenu,
  DontUse3DBorders,
  DontUseScrollBars,
  PostponeScriptUntilActive,
  ForceOpenNewWindow,
  Reserved_OFFSCREEN,
  ForceFlatScrollBars,
  InsertDivTagOnEditMode,
  ActivateUIOnlyOnDocClick,
  ConsultBeforeRetrievingBehavior,
  CheckFontSupportsCodePage,
  DisableSubmitUrlInUTF8,
  EnableSubmitUrlInUTF8,
  EnablesFormsAutoComplete,
  ForceSameWindowNavigation,
  EmableImeLocalLanguages,
  EnableThemes,
  DisableThemes,
  DisablePicsRatings,
  DisableFrameSetBorder,
  DisablesAutoNameSpaceCorrection,
  DisableLocalFileAccess,
  DisableUntrustedProtocol,
  CheckNavigationDelegatedToHost,
  EnableRedirectNotification,
  EnableDomWindlessControls,
  EnableWindowedControls,
  ForceUserActivationOnActiveXJava,
};
using TUserInterfaceOptions = TOptionSet<TUserInterfaceOption>;

// The engine's DLCTL_* value of each download option, and the sum over a set (0 when empty).
std::uint32_t DownloadControlValue(TDownloadControlOption option);
std::uint32_t DownloadControlFlags(const TDownloadControlOptions& options);
// The engine's DOCHOSTUIFLAG_* value of each interface option, and the sum over a set.
std::uint32_t UserInterfaceValue(TUserInterfaceOption option);
std::uint32_t HostUIFlags(const TUserInterfaceOptions& options);

// --- option groups of the published properties ----------------------------------------------

struct TMessagesBoxes {
  bool DisableAll = false;
  bool ReplaceCaption = true;
  bool ReplaceIcon = true;
  bool InternalErrMsg = false;
  std::string NewCaption;
};

struct TDisableErrors {
  bool EnableDDE = true;
  bool ScriptError = true;
  // Set as a plain value at construction: the floating-point control word is left as it is.
  bool fpExceptions = true;
};

struct TRightClickMenu {
  bool DisableAllMenus = true;
  bool DefaultMenu = true;
  bool ImageMenu = true;
  bool ControlMenu = true;
  bool TableMenu = true;
  bool SelTextMenu = true;
  bool AnchorMenu = true;
  bool UnKnownMenu = true;
  bool ImageArtMenu = true;
  bool ImgDynSrcMenu = true;
  bool DebugMenu = true;
};

// Entries of the engine's context menus that the host could remove; none is removed.
struct TRightClickShortCuts {
  bool DisableOpenLink = false;
  bool DisableOpenInNewWindow = false;
  bool DisableSaveTargetAs = false;
  bool DisablePrintTarget = false;
  bool DisableShowPicture = false;
  bool DisableSavePictureAs = false;
  bool DisableSetAsBackground = false;
  bool DisableCopyBackground = false;
  bool DisableSetAsDesktopItem = false;
  bool DisableSelectAll = false;
  bool DisableCopy = false;
  bool DisableCopyShortcut = false;
  bool DisableAddToFavorites = false;
  bool DisablePaste = false;
  bool DisableEncoding = false;
  bool DisableViewSource = false;
  bool DisableProperties = false;
};

struct TShortCuts {
  bool DisableCTRL_A = false;
  bool DisableCTRL_C = false;
  bool DisableCTRL_F = false;
  bool DisableCTRL_N = true;
  bool DisableCTRL_P = false;
};

struct TVisualEffects {
  std::int32_t TextSize = 2;  // the engine's middle zoom level: nothing to apply
  bool DisableSounds = false;
};

struct TProxySettings {
  bool AutoLoadProxy = false;
  std::int32_t Port = 80;
  std::string Server;
};

enum TPrintOrientation : std::uint8_t { poPortrait, poLandscape };

struct TMargins {
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TPrintOptions {
  bool Enabled = false;
  TMargins Margins;
  std::string Header;
  std::string Footer;
  std::vector<std::string> HTMLHeader{"<HTML></HTML>"};  // lines
  TPrintOrientation Orientation = poPortrait;
};

// --- key filter ---------------------------------------------------------------------------------

// True when the host keeps the key `key` (a virtual-key code) from the engine: Control down,
// Shift and Alt up, and the key is 'N', 'P', 'A', 'C' or 'F' with its Disable flag on.
bool ConsumesShortCut(const TShortCuts& shortCuts, std::uint32_t key, bool control, bool shift, bool alt);

// --- user-agent token ---------------------------------------------------------------------------

// The wrapper's web site; it ends the default user agent, the about text and the token.
inline constexpr char kExtWebBrowserSite[] = "http://www.tavlox.example/extwebbrowser/";

// "Mozilla/4.0(Compatible-ExtWebBrowser 1.0 " + site + " ".
std::string DefaultUserAgent();
std::string DefaultAbout();
// The token registered at load: `userAgent` wrapped in the prefix and the suffix, unless it
// already is the text that wrapping an empty one gives (so that is never wrapped twice).
std::string RebuildUserAgent(const std::string& userAgent);

}  // namespace tavlox::browser
