// tavlox-skin menu FILE [--form main|about|download|settings] [--state normal|maximized|minimized|rolledup]
//                  [--anchor L,T,R,B] [--workarea L,T,R,B] [--text-width N] [--png OUT.png]
//
// One JSON object: "ok", "error", "size" [w,h], "position" [x,y], "items_rect" [l,t,r,b], "items"
// [{"name", "caption", "shortcut", "separator", "enabled", "rect"}] in window coordinates,
// "selected" (the item selected on opening). Texts are measured in the menu's font with the
// platform's fonts (Windows), or all taken as --text-width pixels wide; without either the tool
// says so in "error" and the measures are null. The PNG shows the menu as drawn without its
// texts, pixels outside the window region transparent.
#include "MenuCommand.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "FormArgs.h"
#include "Json.h"
#include "PngFile.h"
#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"
#include "skin/SkinIni.h"
#include "skin/SkinMenuModel.h"

#ifdef _WIN32
#include <windows.h>

#include "ui/FontHandle.h"
#endif

namespace tavlox::tools {

using namespace skin;

const char kMenuUsage[] =
    "       tavlox-skin menu FILE.skn [--form main|about|download|settings]\n"
    "                        [--state normal|maximized|minimized|rolledup] [--anchor L,T,R,B]\n"
    "                        [--workarea L,T,R,B] [--text-width N] [--png OUT.png]\n"
    "  menu prints the system menu of the form as the skinned popup shows it, as one JSON object;\n"
    "  --png draws it without its texts (pixels outside the window region transparent).\n";

namespace {

int MenuUsage() {
  std::fprintf(stderr, "usage:\n%s", kMenuUsage);
  return 2;
}

std::optional<SkinRect> ParseRect(const std::string& s) {
  int32_t v[4];
  size_t at = 0;
  for (int i = 0; i < 4; ++i) {
    const size_t comma = i < 3 ? s.find(',', at) : s.size();
    if (comma == std::string::npos) return std::nullopt;
    const auto n = ParseSkinInteger(s.substr(at, comma - at));
    if (!n) return std::nullopt;
    v[i] = *n;
    at = comma + 1;
  }
  return SkinRect{v[0], v[1], v[2], v[3]};
}

#ifdef _WIN32
// Widths in the menu's font on this system, as the popup measures them.
MeasureText GdiMeasure(const MenuFont& font) {
  return [font](std::string_view text) -> SkinPoint {
    const tavlox::ui::GdiObject<HFONT> handle = tavlox::ui::CreateStyledFont(font.name, font.height, font.style);
    const tavlox::ui::UniqueMemoryDC dc(CreateCompatibleDC(nullptr));
    tavlox::ui::SelectScope select(dc.Get(), handle.Get());
    RECT r{0, 0, 0, 0};
    DrawTextA(dc.Get(), text.data(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
    return {r.right - r.left, r.bottom - r.top};
  };
}
#endif

// The picture as an RGBA PNG, pixels outside the region (when there is one) transparent.
void WritePng(const std::string& path, const SkinPicture& picture, const std::vector<SkinRect>& region) {
  const int w = picture.Width(), h = picture.Height();
  std::vector<uint8_t> inside;  // empty: no region, all inside
  if (!region.empty()) inside.assign(static_cast<size_t>(w) * h, 0);
  for (const SkinRect& r : region)
    for (int y = std::max(0, r.top); y < std::min(h, r.bottom); ++y)
      for (int x = std::max(0, r.left); x < std::min(w, r.right); ++x) inside[static_cast<size_t>(y) * w + x] = 1;
  WritePicturePng(path, picture, inside);
}

}  // namespace

int MenuCommand(const std::vector<std::string>& args) {
  std::string file, png;
  FrameForm form = FrameForm::Main;
  FrameWindowState state = FrameWindowState::Normal;
  bool rolledUp = false;
  SkinRect anchor{0, 0, 0, 0}, workArea{0, 0, 1920, 1040};
  std::optional<int> textWidth;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    if (a == "--form" && more) {
      const auto named = ParseForm(args[++i]);
      if (!named) return MenuUsage();
      form = *named;
    } else if (a == "--state" && more) {
      if (!ParseState(args[++i], state, rolledUp)) return MenuUsage();
    } else if ((a == "--anchor" || a == "--workarea") && more) {
      const auto r = ParseRect(args[++i]);
      if (!r) return MenuUsage();
      (a == "--anchor" ? anchor : workArea) = *r;
    } else if (a == "--text-width" && more) {
      const auto n = ParseSkinInteger(args[++i]);
      if (!n || *n < 0 || *n > kMaxPictureSide) return MenuUsage();
      textWidth = *n;
    } else if (a == "--png" && more) {
      png = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return MenuUsage();
    } else if (file.empty()) {
      file = a;
    } else {
      return MenuUsage();
    }
  }
  if (file.empty()) return MenuUsage();

  TskSkinData data;
  std::string error;
  bool ok = LoadSknFile(file, data, error);

  SkinFrameModel frame;
  frame.SetConfig(FrameConfigFor(form));
  frame.SetState(state);
  frame.SetRolledUp(rolledUp);
  const std::vector<SystemMenuItem> system = frame.SystemMenuItems();
  const MenuItem menu = SystemMenuOf(system, {});
  const MenuLook look = MenuLookOf(ok ? &data : nullptr);

  MeasureText measure;
  if (textWidth) {
    measure = [w = *textWidth](std::string_view) { return SkinPoint{w, 0}; };
  } else {
#ifdef _WIN32
    measure = GdiMeasure(look.ItemFont());
#endif
  }
  if (!measure) {
    ok = false;
    if (!error.empty()) error += "; ";
    error += "cannot measure the menu's texts without the platform's fonts: give --text-width N";
  }

  std::optional<SkinMenuPopup> popup;
  if (measure) {
    popup.emplace(menu, look, measure, workArea);
    popup->Select(popup->FirstSelectable());
  }

  Json j;
  j.Open('{');
  j.Key("ok");
  j.Boolean(ok);
  j.Key("error");
  if (error.empty()) j.Null();
  else j.Str(error);
  j.Key("size");
  if (popup) PointJson(j, popup->Size());
  else j.Null();
  j.Key("position");
  if (popup) PointJson(j, PlacePopup(popup->Size(), anchor, workArea));
  else j.Null();
  j.Key("items_rect");
  if (popup) RectJson(j, popup->ItemsRect());
  else j.Null();
  j.Key("items");
  j.Open('[');
  for (size_t i = 0; i < system.size(); ++i) {
    const SystemMenuItem& s = system[i];
    j.Open('{');
    j.Key("name");
    j.Str(s.name);
    j.Key("caption");
    j.Str(s.captionUtf8);
    j.Key("shortcut");
    j.Str(s.shortcut);
    j.Key("separator");
    j.Boolean(s.name == "-");
    j.Key("enabled");
    j.Boolean(true);
    j.Key("rect");
    if (popup) RectJson(j, popup->ItemRect(static_cast<int>(i)));
    else j.Null();
    j.Close('}');
  }
  j.Close(']');
  j.Key("selected");
  if (popup) j.Num(popup->Selected());
  else j.Null();
  j.Close('}');

  int rc = ok ? 0 : 1;
  if (!png.empty()) {
    if (!popup) {
      std::fprintf(stderr, "tavlox-skin: no picture: %s\n", error.c_str());
      rc = 1;
    } else {
      try {
        const SkinPicture picture = popup->Render(ClassicMenuColors());
        WritePng(png, picture, popup->RegionRects());
      } catch (const std::exception& e) {
        std::fprintf(stderr, "tavlox-skin: %s\n", e.what());
        rc = 1;
      }
    }
  }
  std::printf("%s\n", j.out.c_str());
  return rc;
}

}  // namespace tavlox::tools
