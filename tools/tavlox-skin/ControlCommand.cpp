// tavlox-skin control FILE RECORD --size W H [--class panel|statusbar|groupbox|label|statuspanel|button]
//                     [--state normal|hot|pressed|disabled] [--caption TEXT] [--png OUT.png]
//
// One JSON object: "ok", "error", "record" (the name asked for), "record_class" (the class of the
// record of that name, or null), "kind" ("none", "fixed", "full", "horizontal" or "vertical"; none
// also when the record's class does not fit the control), "requested" [w,h], "size" [w,h] after
// the size rules, "client" [l,t,r,b] (the client rectangle at that size), "caption_rect" (a panel
// record's caption rectangle placed on the control when it has one and the caption is not empty,
// else null). Without --class the class follows the record (panel, label or button records). The
// PNG shows the control as drawn without its text: the skinned look, or the default look (classic
// colours) when the record is missing or does not fit.
#include "ControlCommand.h"

#include <cstdio>
#include <optional>

#include "FormArgs.h"
#include "Json.h"
#include "PngFile.h"
#include "skin/SkinButtonModel.h"
#include "skin/SkinControlModel.h"
#include "skin/SkinData.h"
#include "skin/SkinIni.h"

namespace tavlox::tools {

using namespace skin;

const char kControlUsage[] =
    "       tavlox-skin control FILE.skn RECORD --size W H\n"
    "                           [--class panel|statusbar|groupbox|label|statuspanel|button]\n"
    "                           [--state normal|hot|pressed|disabled] [--caption TEXT] [--png OUT.png]\n"
    "  control prints a skinned control of that size as one JSON object (size rules, client and caption\n"
    "  rectangles); --png draws it without its text (the default look when the record does not fit).\n";

namespace {

enum class ControlKind { Panel, StatusBar, GroupBox, Label, StatusPanel, Button };

int ControlUsage() {
  std::fprintf(stderr, "usage:\n%s", kControlUsage);
  return 2;
}

std::optional<ControlKind> ParseControlKind(const std::string& v) {
  if (v == "panel") return ControlKind::Panel;
  if (v == "statusbar") return ControlKind::StatusBar;
  if (v == "groupbox") return ControlKind::GroupBox;
  if (v == "label") return ControlKind::Label;
  if (v == "statuspanel") return ControlKind::StatusPanel;
  if (v == "button") return ControlKind::Button;
  return std::nullopt;
}

std::optional<ButtonImage> ParseButtonState(const std::string& v) {
  if (v == "normal") return ButtonImage::Normal;
  if (v == "hot") return ButtonImage::Hot;
  if (v == "pressed") return ButtonImage::Pressed;
  if (v == "disabled") return ButtonImage::Disabled;
  return std::nullopt;
}

ControlRecordClass RecordClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::StatusPanel: return ControlRecordClass::Label;
    case ControlKind::Button: return ControlRecordClass::Button;
    default: return ControlRecordClass::Panel;
  }
}

// The control a record is made for, when no class is given.
ControlKind KindOfRecord(const TskDataSkinControl* found) {
  if (dynamic_cast<const TskDataSkinLabelControl*>(found)) return ControlKind::Label;
  if (dynamic_cast<const TskDataSkinButtonControl*>(found)) return ControlKind::Button;
  return ControlKind::Panel;
}

// Classic system colours, as the frame command draws its default frame.
constexpr ControlColors kToolColors{0xD4D0C8, 0xFFFFFF, 0x808080, 0x000000};

SkinPicture Draw(const ControlSkin& skin, ControlKind kind, ButtonImage state, int w, int h) {
  SkinPicture picture(w, h);
  if (skin.Usable()) {
    if (kind == ControlKind::Button) {
      ButtonImage image = state;
      const auto* r = skin.RecordAs<TskDataSkinButtonControl>();
      if (image == ButtonImage::Disabled && r && r->disabledskinrect.IsEmpty()) image = ButtonImage::Normal;
      DrawButtonImage(picture, skin, image, 0);
    } else if (RecordClassOf(kind) == ControlRecordClass::Panel) {
      DrawPanelImage(picture, skin, w, h);
    } else {
      DrawControlImage(picture, skin, w, h);
    }
    return picture;
  }
  // The looks of the controls as created: panels and group boxes framed, the status bar, labels
  // and status panels without a border, the group box with its caption band.
  switch (kind) {
    case ControlKind::Panel: DrawDefaultPanel(picture, ControlBorder::Frame, false, 22, kToolColors); break;
    case ControlKind::GroupBox: DrawDefaultPanel(picture, ControlBorder::Frame, true, 22, kToolColors); break;
    case ControlKind::StatusBar: DrawDefaultPanel(picture, ControlBorder::None, false, 22, kToolColors); break;
    case ControlKind::Label:
    case ControlKind::StatusPanel: DrawDefaultLabel(picture, ControlBorder::None, kToolColors); break;
    case ControlKind::Button:
      DrawDefaultButton(picture,
                        state == ButtonImage::Pressed ? DefaultButtonLook::Pressed
                        : state == ButtonImage::Hot   ? DefaultButtonLook::Hot
                                                      : DefaultButtonLook::Normal,
                        kToolColors);
      break;
  }
  return picture;
}

}  // namespace

int ControlCommand(const std::vector<std::string>& args) {
  std::string file, record, caption, png;
  int width = 0, height = 0;
  bool sized = false;
  std::optional<ControlKind> kind;
  ButtonImage state = ButtonImage::Normal;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--size" && i + 2 < args.size()) {
      const auto w = ParseSkinInteger(args[i + 1]), h = ParseSkinInteger(args[i + 2]);
      if (!w || !h) return ControlUsage();
      width = *w;
      height = *h;
      sized = true;
      i += 2;
    } else if (a == "--class" && more) {
      kind = ParseControlKind(args[++i]);
      if (!kind) return ControlUsage();
    } else if (a == "--state" && more) {
      const auto s = ParseButtonState(args[++i]);
      if (!s) return ControlUsage();
      state = *s;
    } else if (a == "--caption" && more) {
      caption = args[++i];
    } else if (a == "--png" && more) {
      png = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return ControlUsage();
    } else if (file.empty()) {
      file = a;
    } else if (record.empty()) {
      record = a;
    } else {
      return ControlUsage();
    }
  }
  if (file.empty() || record.empty() || !sized || width <= 0 || height <= 0 || width > kMaxPictureSide ||
      height > kMaxPictureSide || static_cast<int64_t>(width) * height > kMaxPicturePixels)
    return ControlUsage();

  TskSkinData data;
  std::string error;
  const bool ok = LoadSknFile(file, data, error);
  const TskSkinData* loaded = ok ? &data : nullptr;
  if (!kind) kind = KindOfRecord(ControlSkin::LookUp(loaded, record, ControlRecordClass::Custom).Found());
  const ControlSkin skin = ControlSkin::LookUp(loaded, record, RecordClassOf(*kind));
  const SkinPoint size = skin.SizeFor(width, height);
  std::optional<SkinRect> captionRect;
  if (const auto* panel = skin.RecordAs<TskDataSkinPanelControl>();
      panel && !panel->captionrect.IsEmpty() && !caption.empty())
    captionRect = skin.PlaceRect(panel->captionrect, size.x, size.y);

  Json j;
  j.Open('{');
  j.Key("ok");
  j.Boolean(ok);
  j.Key("error");
  if (ok)
    j.Null();
  else
    j.Str(error);
  j.Key("record");
  j.Str(record);
  j.Key("record_class");
  if (skin.Found())
    j.Str(skin.Found()->ClassName());
  else
    j.Null();
  j.Key("kind");
  j.Str(LayoutKindName(skin.Kind()));
  j.Key("requested");
  PointJson(j, {width, height});
  j.Key("size");
  PointJson(j, size);
  j.Key("client");
  RectJson(j, skin.ClientRectFor(size.x, size.y));
  j.Key("caption_rect");
  if (captionRect)
    RectJson(j, *captionRect);
  else
    j.Null();
  j.Close('}');

  int rc = ok ? 0 : 1;
  if (!png.empty()) {
    try {
      WritePicturePng(png, Draw(skin, *kind, state, size.x, size.y));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tavlox-skin: %s\n", e.what());
      rc = 1;
    }
  }
  std::printf("%s\n", j.out.c_str());
  return rc;
}

}  // namespace tavlox::tools
