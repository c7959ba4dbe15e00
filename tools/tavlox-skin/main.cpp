// tavlox-skin: pack a skin folder, unpack a ".skn" file, describe a package as JSON, or lay out
// and draw a window's frame and a form's system menu.
//
//   tavlox-skin pack [--version N] [--compressed OUT.z] DEFINITION_FILE OUT.skn
//   tavlox-skin unpack IN.skn DIR
//   tavlox-skin info [--compressed] [--records] FILE
//   tavlox-skin frame FILE --size W H [--form main|about|download|settings]
//                     [--state normal|maximized|minimized|rolledup] [--inactive] [--hit X,Y]...
//                     [--png OUT.png]
//   tavlox-skin menu FILE [--form ...] [--state ...] [--anchor L,T,R,B] [--workarea L,T,R,B]
//                    [--text-width N] [--png OUT.png]            (MenuCommand.cpp)
//   tavlox-skin control FILE RECORD --size W H [--class ...] [--state ...] [--caption TEXT]
//                       [--png OUT.png]                          (ControlCommand.cpp)
//
// The JSON of "info", "frame", "menu" and "control" is read by other tools; its members and their forms are fixed.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ControlCommand.h"
#include "FormArgs.h"
#include "InfoJson.h"
#include "Json.h"
#include "MenuCommand.h"
#include "PngFile.h"
#include "skin/SkinData.h"
#include "skin/SkinFrameModel.h"

using namespace tavlox::skin;
using namespace tavlox::tools;

namespace {

// Prints the general usage, then the menu and control usage texts, and returns 2, the usage exit
// code every command uses for bad arguments.
int Usage() {
  std::fprintf(stderr,
               "usage: tavlox-skin pack [--version N] [--compressed OUT] DEFINITION_FILE OUT.skn\n"
               "       tavlox-skin unpack IN.skn DIR\n"
               "       tavlox-skin info [--compressed] [--records] FILE\n"
               "       tavlox-skin frame FILE.skn --size W H [--form main|about|download|settings]\n"
               "                         [--state normal|maximized|minimized|rolledup] [--inactive]\n"
               "                         [--hit X,Y]... [--png OUT.png]\n"
               "  frame prints the frame of a window of that size as one JSON object; --png also draws the\n"
               "  whole window (client background included, pixels outside the window region transparent).\n"
               "  The caption text and the form's icon need the platform's fonts and icons: they are not in\n"
               "  the picture.\n%s%s",
               kMenuUsage, kControlUsage);
  return 2;
}

// Any unknown option or a second file name is a usage error. The JSON is printed whether or not
// loading worked, and only the exit code (0 or 1) and the error member tell them apart.
int Info(const std::vector<std::string>& args) {
  bool compressed = false, records = false;
  std::string file;
  for (const std::string& a : args) {
    if (a == "--compressed") compressed = true;
    else if (a == "--records") records = true;
    else if (!a.empty() && a[0] == '-') return Usage();
    else if (file.empty()) file = a;
    else return Usage();
  }
  if (file.empty()) return Usage();
  TskSkinData data;
  bool ok = false;
  std::string error;
  try {
    // With --compressed the file holds the bare compressed package; otherwise it is read as a .skn
    // container and its stored skin is handed to the data.
    if (compressed) {
      data.LoadCompressed(ReadFileBytes(file));
    } else {
      TskCompressedStoredSkin stored;
      stored.ReadSknFile(file);
      if (stored.IsEmpty()) throw SkinError("no skin data in the file");
      data.SetCompressedStoredSkin(&stored);
      data.SetCompressedStoredSkin(nullptr);
    }
    // Data that is still empty after loading means an unsupported version; the message shows 0
    // when the layout carries none.
    if (data.Empty()) throw SkinError("unsupported package version " + std::to_string(data.Layout().version.value_or(0)));
    ok = true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  // The error text is passed only on failure, so a successful load gets no error text.
  std::printf("%s\n", InfoJson(data, ok, ok ? nullptr : &error, records).c_str());
  return ok ? 0 : 1;
}

// The version defaults to 2 and must lie in 0 to 3. An option missing its value falls through to
// the dash branch, so it is a usage error.
int Pack(const std::vector<std::string>& args) {
  int32_t version = 2;
  std::string compressedOut;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--version" && i + 1 < args.size()) {
      auto v = ParseSkinInteger(args[++i]);
      if (!v || *v < 0 || *v > 3) return Usage();
      version = *v;
    } else if (args[i] == "--compressed" && i + 1 < args.size()) {
      compressedOut = args[++i];
    } else if (!args[i].empty() && args[i][0] == '-') {
      return Usage();
    } else {
      files.push_back(args[i]);
    }
  }
  // Exactly two plain arguments: the definition file, then the .skn to write.
  if (files.size() != 2) return Usage();
  try {
    TskCompressedStoredSkin stored;
    // A false return here means a required section is missing; that case gets its own message and
    // exit code 1.
    if (!stored.ImportSkinFolder(files[0], version)) {
      std::fprintf(stderr,
                   "tavlox-skin: %s lacks one of the sections [VERSION], [PICTURES], [FORMINFO], [SKINOBJECTS], "
                   "[SKINCONTROLS]\n",
                   files[0].c_str());
      return 1;
    }
    stored.WriteSknFile(files[1]);
    // The bare compressed data is written only after the .skn was written without throwing.
    if (!compressedOut.empty()) WriteFileBytes(compressedOut, stored.CompressedData());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavlox-skin: %s\n", e.what());
    return 1;
  }
  return 0;
}

// A file name from the definition text, usable only when it stays inside the target folder.
bool SafeFileName(const std::string& name) {
  // Rejects names that could leave the target folder or name a drive: "..", "a/b", "a\b" and "c:x"
  // all fail, as does any name holding a NUL.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

int Unpack(const std::vector<std::string>& args) {
  if (args.size() != 2) return Usage();
  try {
    TskCompressedStoredSkin stored;
    stored.ReadSknFile(args[0]);
    if (stored.IsEmpty()) throw SkinError("no skin data in the file");
    const std::vector<uint8_t> package = stored.InflateTo();
    TskSkinData data;
    data.LoadInflated(package);
    if (data.Empty()) throw SkinError("unsupported package version " + std::to_string(data.Layout().version.value_or(0)));
    const PackageLayout& layout = data.Layout();
    const std::filesystem::path dir(args[1]);
    std::filesystem::create_directories(dir);

    // skin.ini is reserved from the start, so no picture can take the name the definition text is
    // written under.
    std::set<std::string> used{"skin.ini"};
    auto write = [&](const PackagePart& part, std::string name, const std::string& fallback) {
      // An unsafe or repeated name falls back to the given one; if two pictures both claim
      // "a.bmp", the second is written under its fallback, such as "3.bmp".
      if (!SafeFileName(name) || used.count(name)) name = fallback;
      used.insert(name);
      ByteReader in(std::span<const uint8_t>(package).subspan(part.offset, part.length));
      std::vector<uint8_t> bytes;
      DecodeBmp(in, {}, &bytes);
      WriteFileBytes((dir / name).string(), bytes);
    };
    // Fixed pictures that the layout lacks are skipped; the rest are named from the [PICTURES]
    // entry for their key, with "<key>.bmp" as fallback.
    for (int i = 0; i < kFixedPictureCount; ++i) {
      if (!layout.fixed[i]) continue;
      const char* key = FixedPictureKey(static_cast<FixedPicture>(i));
      write(*layout.fixed[i], ReadString(data.Definition(), "PICTURES", key), std::string(key) + ".bmp");
    }
    for (size_t i = 0; i < layout.pictures.size(); ++i) {
      // The name list can be shorter than the picture list; a missing name is empty, fails
      // SafeFileName, and so takes the index name "<i>.bmp".
      const std::string name = i < data.ActivePictureNames.size() ? data.ActivePictureNames[i] : std::string();
      write(layout.pictures[i], name, std::to_string(i) + ".bmp");
    }
    // The definition text is copied out as raw package bytes, after all pictures.
    WriteFileBytes((dir / "skin.ini").string(), std::span<const uint8_t>(package).subspan(layout.text->offset, layout.text->length));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tavlox-skin: %s\n", e.what());
    return 1;
  }
  return 0;
}


// ---------------------------------------------------------------------------------------------
// frame

const char* CommandName(SkinCommand c) {
  // Commands not listed here appear as "default" in the JSON.
  switch (c) {
    case SkinCommand::Close: return "close";
    case SkinCommand::Maximize: return "maximize";
    case SkinCommand::Minimize: return "minimize";
    case SkinCommand::RollUp: return "rollup";
    case SkinCommand::MinimizeToTray: return "mintotray";
    case SkinCommand::SysMenu: return "sysmenu";
    default: return "default";
  }
}

// Leaves `out` untouched when the text is not an integer.
bool ParseInt(const std::string& s, int& out) {
  auto v = ParseSkinInteger(s);
  if (!v) return false;
  out = *v;
  return true;
}

void SizeJson(Json& j, const SkinPicture& p) {
  // An empty piece is written as null, any other as [width, height].
  if (p.Empty()) {
    j.Null();
    return;
  }
  j.Open('[');
  j.Num(p.Width());
  j.Num(p.Height());
  j.Close(']');
}

// Classic system colours for the default frame and the button face of the picture.
constexpr DefaultFrameColors kToolColors{0xD4D0C8, 0xFFFFFF, 0x808080, 0xD4D0C8, 0x404040, 0x000000};

int Frame(const std::vector<std::string>& args) {
  std::string file, png;
  int width = 0, height = 0;
  FrameForm form = FrameForm::Main;
  FrameWindowState state = FrameWindowState::Normal;
  bool rolledUp = false, inactive = false, sized = false;
  std::vector<SkinPoint> hits;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool more = i + 1 < args.size();
    // --size takes the next two arguments; with fewer left it falls to the dash branch and is a
    // usage error.
    if (a == "--size" && i + 2 < args.size()) {
      if (!ParseInt(args[i + 1], width) || !ParseInt(args[i + 2], height)) return Usage();
      i += 2;
      sized = true;
    } else if (a == "--form" && more) {
      const auto named = ParseForm(args[++i]);
      if (!named) return Usage();
      form = *named;
    } else if (a == "--state" && more) {
      // ParseState sets both the window state and the rolled-up flag, since "rolledup" is given
      // through the same --state option.
      if (!ParseState(args[++i], state, rolledUp)) return Usage();
    } else if (a == "--inactive") {
      inactive = true;
    } else if (a == "--hit" && more) {
      // Expects "X,Y" with both parts integers, so "10,20" gives (10, 20); --hit may repeat and
      // each point is reported in order.
      const std::string v = args[++i];
      const size_t comma = v.find(',');
      SkinPoint p;
      if (comma == std::string::npos || !ParseInt(v.substr(0, comma), p.x) || !ParseInt(v.substr(comma + 1), p.y))
        return Usage();
      hits.push_back(p);
    } else if (a == "--png" && more) {
      png = args[++i];
    } else if (!a.empty() && a[0] == '-') {
      return Usage();
    } else if (file.empty()) {
      file = a;
    } else {
      return Usage();
    }
  }
  // A size is required, and each side must be positive and within the picture limits, with the
  // pixel count checked in 64 bits so that large sides do not overflow the product.
  if (file.empty() || !sized || width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
      static_cast<int64_t>(width) * height > kMaxPicturePixels)
    return Usage();

  TskSkinData data;
  std::string error;
  // A load failure does not stop the command: the model is built without skin data and the JSON
  // still describes its frame, with ok false.
  bool ok = LoadSknFile(file, data, error);

  SkinFrameModel model;
  model.SetConfig(FrameConfigFor(form));
  model.SetSkinData(ok ? &data : nullptr);
  model.SetState(state);
  model.SetRolledUp(rolledUp);
  model.SetActive(!inactive);
  model.SetSize(width, height);

  Json j;
  j.Open('{');
  j.Key("ok"); j.Boolean(ok);
  j.Key("error");
  if (ok) j.Null();
  else j.Str(error);
  j.Key("size");
  j.Open('['); j.Num(width); j.Num(height); j.Close(']');
  j.Key("client"); RectJson(j, model.Geometry().clientRect);
  j.Key("caption");
  // The caption member is null when the model has no caption object.
  if (model.CaptionIndex() >= 0) RectJson(j, model.Objects()[model.CaptionIndex()].rect);
  else j.Null();
  const FramePieces pieces = RenderFramePieces(model);
  j.Key("pieces");
  j.Open('{');
  j.Key("top"); SizeJson(j, pieces.top);
  j.Key("bottom"); SizeJson(j, pieces.bottom);
  j.Key("left"); SizeJson(j, pieces.left);
  j.Key("right"); SizeJson(j, pieces.right);
  j.Close('}');
  j.Key("buttons");
  j.Open('[');
  // Only standard buttons are listed; other frame objects are left out.
  for (const FrameObject& o : model.Objects()) {
    if (o.kind != FrameObjectKind::StdButton) continue;
    j.Open('{');
    j.Key("command"); j.Str(CommandName(o.command));
    j.Key("rect"); RectJson(j, o.rect);
    j.Key("visible"); j.Boolean(o.visible);
    j.Key("enabled"); j.Boolean(o.enabled);
    j.Close('}');
  }
  j.Close(']');
  const SkinPoint minTrack = model.MinTrackSize();
  j.Key("min_track");
  j.Open('['); j.Num(minTrack.x); j.Num(minTrack.y); j.Close(']');
  j.Key("region");
  // No region rectangles are written as null rather than an empty array.
  if (model.RegionRects().empty()) {
    j.Null();
  } else {
    j.Open('[');
    for (const SkinRect& r : model.RegionRects()) RectJson(j, r);
    j.Close(']');
  }
  j.Key("hits");
  j.Open('[');
  for (SkinPoint p : hits) {
    j.Open('{');
    j.Key("point");
    j.Open('['); j.Num(p.x); j.Num(p.y); j.Close(']');
    j.Key("code"); j.Str(FrameHitName(model.HitTest(p, -1, false)));
    j.Close('}');
  }
  j.Close(']');
  j.Key("menu");
  j.Open('[');
  for (const SystemMenuItem& item : model.SystemMenuItems()) {
    j.Open('{');
    j.Key("name"); j.Str(item.name);
    // A "-" entry is a separator and carries only its name.
    if (item.name != "-") {
      j.Key("caption"); j.Str(item.captionUtf8);
      j.Key("shortcut"); j.Str(item.shortcut);
    }
    j.Close('}');
  }
  j.Close(']');
  j.Close('}');

  // A PNG failure sets the exit code to 1 but still lets the JSON print.
  int rc = ok ? 0 : 1;
  if (!png.empty()) {
    try {
      std::vector<uint8_t> inside;
      const SkinPicture window = RenderWindow(model, kToolColors, &inside);
      tavlox::tools::WritePicturePng(png, window, inside);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "tavlox-skin: %s\n", e.what());
      rc = 1;
    }
  }
  // The JSON is printed only after the PNG attempt, so any PNG error reaches stderr first.
  std::printf("%s\n", j.out.c_str());
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument picks the command and the rest are passed on; a missing or unknown command
  // is a usage error.
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  if (command == "info") return Info(args);
  if (command == "pack") return Pack(args);
  if (command == "unpack") return Unpack(args);
  if (command == "frame") return Frame(args);
  if (command == "menu") return MenuCommand(args);
  if (command == "control") return ControlCommand(args);
  return Usage();
}
