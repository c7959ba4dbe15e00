/*
 * Turns loaded skin data into one JSON object and returns it as a string without printing it.
 * InfoJson writes members in a fixed order with one Json writer: the load outcome, the package
 * version, the size of each fixed picture, the active pictures, where the text lies, the skin's
 * texts, form info and colours, the areas, then the object and control records. RecordJson writes
 * each record, and when asked it walks every field through VisitFields into a JsonFields visitor.
 * That visitor writes each field as a member named by its lower-cased key.
 */
#include "InfoJson.h"

#include <string>

#include "Json.h"

using namespace tavlox::skin;

namespace tavlox::tools {

namespace {

// Lowers ASCII A..Z only and leaves every other byte as it is, whatever the locale, so
// "CaptionRect" becomes "captionrect".
std::string Lower(const char* k) {
  std::string s(k);
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Every key of a record as a JSON member, by its lower-case name.
class JsonFields final : public FieldVisitor {
 public:
  explicit JsonFields(Json& j) : j_(j) {}
  // Each override writes exactly one key and then one value, which keeps the writer's key/value
  // pairing and comma placement right.
  void Integer(const char* k, int32_t& v) override {
    Key(k);
    j_.Num(v);
  }
  void PictureIndex(const char* k, int32_t& v) override {
    Key(k);
    j_.Num(v);
  }
  void Color(const char* k, SkinColor& v) override {
    Key(k);
    j_.Num(v);
  }
  void Boolean(const char* k, bool& v) override {
    Key(k);
    j_.Boolean(v);
  }
  void Point(const char* k, SkinPoint& v) override {
    Key(k);
    PointJson(j_, v);
  }
  void Rect(const char* k, SkinRect& v) override {
    Key(k);
    RectJson(j_, v);
  }
  void String(const char* k, std::string& v) override {
    Key(k);
    j_.Str(v);
  }
  // Lists only the four named bits, in a fixed order: bold plus underline gives
  // ["bold","underline"], zero gives [], and any other set bit is left out.
  void FontStyles(const char* k, uint8_t& v) override {
    Key(k);
    j_.Open('[');
    const std::pair<uint8_t, const char*> names[] = {
        {fsBold, "bold"}, {fsItalic, "italic"}, {fsUnderline, "underline"}, {fsStrikeOut, "strikeout"}};
    for (auto& [bit, name] : names)
      if (v & bit) {
        j_.Str(name);
      }
    j_.Close(']');
  }
  void Word(const char* k, SkinAlignment& v) override {
    Key(k);
    // Any alignment other than LeftJustify or Center is printed as "right".
    j_.Str(v == SkinAlignment::LeftJustify ? "left" : v == SkinAlignment::Center ? "center" : "right");
  }
  void Word(const char* k, StretchType& v) override {
    Key(k);
    // Any stretch type other than Full or Vert is printed as "horz".
    j_.Str(v == StretchType::Full ? "full" : v == StretchType::Vert ? "vert" : "horz");
  }
  // These kinds have no names here, so they are written as their underlying integer.
  void Word(const char* k, MorphKind& v) override {
    Key(k);
    j_.Num(static_cast<int>(v));
  }
  void Word(const char* k, InactiveEffect& v) override {
    Key(k);
    j_.Num(static_cast<int>(v));
  }
  void Word(const char* k, SkinCommand& v) override {
    Key(k);
    j_.Num(static_cast<int>(v));
  }
  void Word(const char* k, FramesPlacement& v) override {
    Key(k);
    j_.Str(v == FramesPlacement::Horizontal ? "horizontal" : "vertical");
  }
  void Word(const char* k, RegulatorKind& v) override {
    Key(k);
    j_.Str(v == RegulatorKind::Round ? "round" : v == RegulatorKind::Horizontal ? "horizontal" : "vertical");
  }
  void Word(const char* k, GaugeKind& v) override {
    Key(k);
    j_.Str(v == GaugeKind::Horizontal ? "horizontal" : "vertical");
  }

 private:
  // Every key goes through Lower, so member names do not depend on how the record's code spells
  // them.
  void Key(const char* k) {
    name_ = Lower(k);
    j_.Key(name_.c_str());
  }
  Json& j_;
  std::string name_;
};

// Always writes "name" and "class". The "fields" object is added only with withFields, so a report
// without records stays short.
void RecordJson(Json& j, SkinRecord& r, bool withFields) {
  j.Open('{');
  j.Key("name");
  j.Str(r.name);
  j.Key("class");
  j.Str(r.ClassName());
  if (withFields) {
    j.Key("fields");
    j.Open('{');
    JsonFields f(j);
    r.VisitFields(f);
    j.Close('}');
  }
  j.Close('}');
}

// Only the picture's Width, Height and Bits values are written, never its pixels.
void PictureJson(Json& j, const SkinPicture& p) {
  j.Open('{');
  j.Key("width");
  j.Num(p.Width());
  j.Key("height");
  j.Num(p.Height());
  j.Key("bits");
  j.Num(p.Bits());
  j.Close('}');
}

}  // namespace

std::string InfoJson(TskSkinData& d, bool ok, const std::string* error, bool records) {
  const PackageLayout& layout = d.Layout();
  Json j;
  j.Open('{');
  j.Key("ok");
  j.Boolean(ok);
  j.Key("error");
  // "error" is null whenever no pointer is given, so it depends on the caller rather than on ok.
  if (error)
    j.Str(*error);
  else
    j.Null();
  j.Key("version");
  if (layout.version)
    j.Num(*layout.version);
  else
    j.Null();
  j.Key("fixed");
  j.Open('{');
  const char* names[] = {"main", "inactive", "mask", "rollup", "rollupmask"};
  // names[i] must follow the order of FixedPicture, since the index is cast to it. An empty
  // picture writes null, so every key is always present.
  for (int i = 0; i < kFixedPictureCount; ++i) {
    j.Key(names[i]);
    const SkinPicture& p = d.FixedPictureOf(static_cast<FixedPicture>(i));
    if (p.Empty())
      j.Null();
    else
      PictureJson(j, p);
  }
  j.Close('}');
  j.Key("pictures");
  j.Open('[');
  // Active pictures carry no names, only their position in the array.
  for (const SkinPicture& p : d.ActivePictures()) {
    PictureJson(j, p);
  }
  j.Close(']');
  j.Key("text_offset");
  // text_offset and text_length are both null when the layout has no text section.
  if (layout.text)
    j.Num(static_cast<long long>(layout.text->offset));
  else
    j.Null();
  j.Key("text_length");
  if (layout.text)
    j.Num(static_cast<long long>(layout.text->length));
  else
    j.Null();
  j.Key("skin");
  j.Open('{');
  j.Key("name");
  j.Str(d.SkinName);
  j.Key("author");
  j.Str(d.SkinAuthor);
  j.Key("email");
  j.Str(d.AuthorEmail);
  j.Key("url");
  j.Str(d.AuthorURL);
  j.Key("comments");
  j.Str(d.SkinComments);
  j.Close('}');
  {
    j.Key("forminfo");
    j.Open('{');
    // The same visitor serves the colours as well, since it holds only the writer and the last key
    // name.
    JsonFields f(j);
    d.FormInfo.VisitFields(f);
    j.Close('}');
    j.Key("colors");
    j.Open('{');
    d.SkinColors.VisitFields(f);
    j.Close('}');
  }
  j.Key("areas");
  j.Open('[');
  for (const TskDataSkinArea& a : d.Areas) {
    j.Open('{');
    j.Key("name");
    j.Str(a.name);
    j.Key("rect");
    RectJson(j, a.rect);
    j.Close('}');
  }
  j.Close(']');
  j.Key("objects");
  j.Open('[');
  // The records flag decides field output for every record of both lists alike.
  for (auto& r : d.ObjectList) RecordJson(j, *r, records);
  j.Close(']');
  j.Key("controls");
  j.Open('[');
  for (auto& r : d.CtrlList) RecordJson(j, *r, records);
  j.Close(']');
  j.Close('}');
  return j.out;
}

}  // namespace tavlox::tools
