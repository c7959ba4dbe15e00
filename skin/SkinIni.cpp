/*
 * Splits definition text into upper-cased sections of key = value pairs and turns the stored
 * strings into the skin's value kinds. Parse fills sections_ and order_ in one pass. Value, Keys
 * and HasSection look names up through the case-blind comparator, and Set adds to the same two
 * containers. Every Read function goes through Value: an absent key yields a default, and numbers
 * and lists are parsed from the raw value text. The enum readers compare the raw value with fixed
 * lowercase words, the same words the Word functions write.
 */
#include "skin/SkinIni.h"

#include <algorithm>
#include <cstdint>

#include "base/AnsiText.h"

namespace tavlox::skin {

// Stored names are upper-cased and this compare ignores ASCII case, so Value("forminfo", ...)
// finds a section read as [FormInfo].
bool SkinIni::CaseLess::operator()(std::string_view a, std::string_view b) const { return base::CompareText(a, b) < 0; }

void SkinIni::Parse(std::string_view text) {
  // Clearing both containers first makes a second Parse replace, not merge, what the object held,
  // including anything added by Set.
  sections_.clear();
  order_.clear();
  // Null until the first section header, so key lines before it are dropped at the check below.
  Section* current = nullptr;
  size_t pos = 0;
  while (pos < text.size()) {
    // The line ends at the next CR or LF, or at the end of the text when no break follows.
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = base::Trim(text.substr(pos, end - pos));
    pos = end;
    // Steps over the break, taking CR LF as one break, so "a\r\n\r\nb" gives the lines a, empty
    // and b rather than an extra empty line for each CR.
    if (pos < text.size()) {
      if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') pos += 2;
      else pos += 1;
    }
    if (line.empty() || line.front() == ';') continue;
    // A header needs brackets at both ends of the trimmed line; the name between them is trimmed
    // and upper-cased, so "[ FormInfo ]" becomes FORMINFO.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      std::string name = base::UpperAscii(base::Trim(line.substr(1, line.size() - 2)));
      auto [it, inserted] = sections_.try_emplace(name);
      // A repeated name keeps its first place in order_ while its old values are dropped.
      if (inserted) order_.push_back(name);
      else it->second.values.clear();  // the later section is the one read
      // Points into a map node; std::map keeps node addresses stable across later insertions, so
      // it stays valid while more sections are added.
      current = &it->second;
      continue;
    }
    if (!current) continue;
    // Only the first '=' splits, so "Caption=a=b" stores key CAPTION with value "a=b"; a later
    // line with the same key overwrites it.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // Keys are upper-cased but values keep their case, which the word readers below compare
    // exactly.
    current->values[base::UpperAscii(base::Trim(line.substr(0, eq)))] = std::string(base::Trim(line.substr(eq + 1)));
  }
}

bool SkinIni::HasSection(std::string_view section) const { return sections_.find(section) != sections_.end(); }

// Returns a copy of the stored text; a key found with an empty value gives an engaged optional
// holding "", distinct from an absent key.
std::optional<std::string> SkinIni::Value(std::string_view section, std::string_view key) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  auto k = s->second.values.find(key);
  if (k == s->second.values.end()) return std::nullopt;
  return k->second;
}

// The keys come out in the map's case-blind sorted order.
std::vector<std::string> SkinIni::Keys(std::string_view section) const {
  std::vector<std::string> out;
  auto s = sections_.find(section);
  if (s == sections_.end()) return out;
  for (const auto& kv : s->second.values) out.push_back(kv.first);
  return out;
}

// Unlike a repeated header in Parse, Set on an existing section keeps its other keys and only
// replaces or adds this one.
void SkinIni::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string name = base::UpperAscii(section);
  auto [it, inserted] = sections_.try_emplace(name);
  if (inserted) order_.push_back(name);
  it->second.values[base::UpperAscii(key)] = std::string(value);
}

std::vector<int32_t> ParseNumberList(std::string_view text, size_t count) {
  // Every ',' opens a new slot and only digits are kept, so "10, 20" yields "10" and "20", "-5"
  // yields "5", and "1,,2" has an empty middle slot that fails below.
  std::vector<std::string> numbers(1);
  for (char c : text) {
    if (c == ',') numbers.emplace_back();
    else if (c >= '0' && c <= '9') numbers.back().push_back(c);
  }
  std::vector<int32_t> out;
  for (const std::string& n : numbers) {
    // Checked before the next slot is parsed: with count 2, "5,6,7" throws on the third slot,
    // reporting the whole text.
    if (out.size() == count) {
      // More numbers than the kind carries: not a value of this kind.
      throw EConvertError::NotAnInteger(text);
    }
    auto v = ParseSkinInteger(n);
    // An empty slot, as left by empty text or a trailing comma, throws with that slot's text.
    if (!v || n.empty()) throw EConvertError::NotAnInteger(n);
    out.push_back(std::min(*v, kMaxSkinCoordinate));
  }
  // Too few slots, as "7" for a point, throw with an empty text.
  if (out.size() != count) throw EConvertError::NotAnInteger("");
  return out;
}

// Both an absent key and text that ParseSkinInteger rejects give def.
int32_t ReadInteger(const SkinIni& ini, std::string_view section, std::string_view key, int32_t def) {
  auto v = ini.Value(section, key);
  if (!v) return def;
  return ParseSkinInteger(*v).value_or(def);
}

bool ReadBoolean(const SkinIni& ini, std::string_view section, std::string_view key) {
  // Only the value 1 is true; "2", "yes" and an absent key all read as false.
  return ReadInteger(ini, section, key, 0) == 1;
}

// A key present with an empty value returns "", not def.
std::string ReadString(const SkinIni& ini, std::string_view section, std::string_view key, std::string_view def) {
  auto v = ini.Value(section, key);
  return v ? *v : std::string(def);
}

// An absent key gives a default point, but a present malformed value throws EConvertError from
// ParseNumberList; the indexing stays in range because exactly two numbers come back.
SkinPoint ReadPoint(const SkinIni& ini, std::string_view section, std::string_view key) {
  auto v = ini.Value(section, key);
  if (!v) return {};
  auto n = ParseNumberList(*v, 2);
  return {n[0], n[1]};
}

// Same rule with four numbers, taken as left, top, right, bottom.
SkinRect ReadRect(const SkinIni& ini, std::string_view section, std::string_view key) {
  auto v = ini.Value(section, key);
  if (!v) return {};
  auto n = ParseNumberList(*v, 4);
  return {n[0], n[1], n[2], n[3]};
}

// Each flag is a substring test on the raw, case-kept value, so "fsbold,fsitalic" sets bold and
// italic whatever the separator or order, while an absent key leaves fsPlain.
uint8_t ReadFontStyle(const SkinIni& ini, std::string_view section, std::string_view key) {
  const std::string v = ReadString(ini, section, key);
  uint8_t style = fsPlain;
  if (v.find("fsbold") != std::string::npos) style |= fsBold;
  if (v.find("fsitalic") != std::string::npos) style |= fsItalic;
  if (v.find("fsunderline") != std::string::npos) style |= fsUnderline;
  if (v.find("fsstrikeout") != std::string::npos) style |= fsStrikeOut;
  return style;
}

// Exact match only; any other word reads as RightJustify, while an absent key gives Center.
SkinAlignment ReadAlignment(const SkinIni& ini, std::string_view section, std::string_view key) {
  const std::string v = ReadString(ini, section, key, "tacenter");
  if (v == "tacenter") return SkinAlignment::Center;
  if (v == "taleftjustify") return SkinAlignment::LeftJustify;
  return SkinAlignment::RightJustify;
}

// Unknown words fall to Horz; an absent key gives Full.
StretchType ReadStretchType(const SkinIni& ini, std::string_view section, std::string_view key) {
  const std::string v = ReadString(ini, section, key, "stfull");
  if (v == "stfull") return StretchType::Full;
  if (v == "stvert") return StretchType::Vert;
  return StretchType::Horz;
}

namespace {
// The position of the matched word is cast to the enum, so each table must list its words in the
// order of the enum's values; no match returns other.
template <typename E, size_t N>
E WordIndex(const std::string& v, const char* const (&words)[N], E other) {
  for (size_t i = 0; i < N; ++i)
    if (v == words[i]) return static_cast<E>(i);
  return other;
}
constexpr const char* kMorphWords[] = {"mkdefault",   "mkgradient",   "mkleftgradient", "mkrightgradient",
                                       "mkleftslide", "mkrightslide", "mkpush"};
constexpr const char* kEffectWords[] = {"iebrightness", "iedarkness",    "iegrayscale",
                                        "ienoise",      "iesplitblur",   "ieinvert"};
constexpr const char* kCommandWords[] = {"cmclose",   "cmmaximize", "cmminimize",      "cmsysmenu",
                                         "cmdefault", "cmrollup",   "cmminimizetotray"};
}  // namespace

MorphKind ReadMorphKind(const SkinIni& ini, std::string_view section, std::string_view key) {
  return WordIndex(ReadString(ini, section, key, "mkdefault"), kMorphWords, MorphKind::Default);
}

// An absent key gives iebrightness, index 0, but an unknown word gives GrayScale.
InactiveEffect ReadInactiveEffect(const SkinIni& ini, std::string_view section, std::string_view key) {
  return WordIndex(ReadString(ini, section, key, "iebrightness"), kEffectWords, InactiveEffect::GrayScale);
}

SkinCommand ReadCommand(const SkinIni& ini, std::string_view section, std::string_view key) {
  // "cmminimizetotray", like every unknown word, minimises to the notification area.
  return WordIndex(ReadString(ini, section, key, "cmdefault"), kCommandWords, SkinCommand::MinimizeToTray);
}

// Apart from an absent key, anything but the exact word fphorizontal reads as Vertical.
FramesPlacement ReadFramesPlacement(const SkinIni& ini, std::string_view section, std::string_view key) {
  return ReadString(ini, section, key, "fphorizontal") == "fphorizontal" ? FramesPlacement::Horizontal
                                                                         : FramesPlacement::Vertical;
}

// Unknown words fall to Vertical; an absent key gives Round.
RegulatorKind ReadRegulatorKind(const SkinIni& ini, std::string_view section, std::string_view key) {
  const std::string v = ReadString(ini, section, key, "rkround");
  if (v == "rkround") return RegulatorKind::Round;
  if (v == "rkhorizontal") return RegulatorKind::Horizontal;
  return RegulatorKind::Vertical;
}

GaugeKind ReadGaugeKind(const SkinIni& ini, std::string_view section, std::string_view key) {
  return ReadString(ini, section, key, "gkhorizontal") == "gkhorizontal" ? GaugeKind::Horizontal : GaugeKind::Vertical;
}

// Flags are listed in fixed order and joined by commas without spaces: bold | underline gives
// "fsbold,fsunderline", and style 0 gives an empty string.
std::string FontStyleText(uint8_t style) {
  std::string out;
  auto add = [&](uint8_t bit, const char* word) {
    if (!(style & bit)) return;
    if (!out.empty()) out += ',';
    out += word;
  };
  add(fsBold, "fsbold");
  add(fsItalic, "fsitalic");
  add(fsUnderline, "fsunderline");
  add(fsStrikeOut, "fsstrikeout");
  return out;
}

const char* AlignmentWord(SkinAlignment a) {
  switch (a) {
    case SkinAlignment::LeftJustify: return "taleftjustify";
    case SkinAlignment::Center: return "tacenter";
    default: return "tarightjustify";
  }
}
const char* StretchTypeWord(StretchType t) {
  switch (t) {
    case StretchType::Full: return "stfull";
    case StretchType::Vert: return "stvert";
    default: return "sthorz";
  }
}
// Each modulus equals its table's word count, so the index always stays inside the table.
const char* MorphKindWord(MorphKind k) { return kMorphWords[static_cast<size_t>(k) % 7]; }
const char* InactiveEffectWord(InactiveEffect e) { return kEffectWords[static_cast<size_t>(e) % 6]; }
const char* CommandWord(SkinCommand c) { return kCommandWords[static_cast<size_t>(c) % 7]; }
const char* FramesPlacementWord(FramesPlacement p) {
  return p == FramesPlacement::Horizontal ? "fphorizontal" : "fpvertical";
}
const char* RegulatorKindWord(RegulatorKind k) {
  switch (k) {
    case RegulatorKind::Round: return "rkround";
    case RegulatorKind::Horizontal: return "rkhorizontal";
    default: return "rkvertical";
  }
}
const char* GaugeKindWord(GaugeKind k) { return k == GaugeKind::Horizontal ? "gkhorizontal" : "gkvertical"; }

// Writes "x,y" with no spaces, the form ParseNumberList splits at the comma.
std::string PointText(const SkinPoint& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
std::string RectText(const SkinRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

}  // namespace tavlox::skin
