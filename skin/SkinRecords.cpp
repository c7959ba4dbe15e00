/*
 * Reads and writes skin records through the field table each record lists in VisitFields, and
 * builds records from the type words of [SKINOBJECTS] and [SKINCONTROLS]. LoadFromIni resets a
 * record to its defaults, lets ReadVisitor overwrite each field whose key the section holds, then
 * runs AfterRead. SaveToIni passes WriteVisitor over the same fields. The two visitors share no
 * state beyond the ini and section they are given for one pass. CreateObjectRecord and
 * CreateControlRecord scan fixed tables of word-to-factory pairs.
 */
#include "skin/SkinRecords.h"

#include <functional>
#include <utility>

namespace tavlox::skin {

namespace {

// Reads the keys that are there; a missing key leaves the field at the default it was reset to.
class ReadVisitor final : public FieldVisitor {
 public:
  // Holds a reference to the ini and a view of the section, so both must outlive the visitor;
  // LoadFromIni keeps it on the stack for a single VisitFields pass.
  ReadVisitor(const SkinIni& ini, std::string_view section) : ini_(ini), section_(section) {}
  // Integers, picture indices and colours share ReadNumber, which falls back to the field's
  // current value, the default that ResetToDefaults has just set.
  void Integer(const char* k, int32_t& v) override { ReadNumber(k, v); }
  void PictureIndex(const char* k, int32_t& v) override { ReadNumber(k, v); }
  void Color(const char* k, SkinColor& v) override { ReadNumber(k, v); }
  // The typed readers run only when the key exists (see Read); a missing key leaves the default in
  // place.
  void Boolean(const char* k, bool& v) override { Read(k, v, ReadBoolean); }
  void Point(const char* k, SkinPoint& v) override { Read(k, v, ReadPoint); }
  void Rect(const char* k, SkinRect& v) override { Read(k, v, ReadRect); }
  // Text is taken as the ini returns it, with no parsing, so a present string key always replaces
  // the default.
  void String(const char* k, std::string& v) override {
    if (auto text = ini_.Value(section_, k)) v = *text;
  }
  void FontStyles(const char* k, uint8_t& v) override { Read(k, v, ReadFontStyle); }
  void Word(const char* k, SkinAlignment& v) override { Read(k, v, ReadAlignment); }
  void Word(const char* k, StretchType& v) override { Read(k, v, ReadStretchType); }
  void Word(const char* k, MorphKind& v) override { Read(k, v, ReadMorphKind); }
  void Word(const char* k, InactiveEffect& v) override { Read(k, v, ReadInactiveEffect); }
  void Word(const char* k, SkinCommand& v) override { Read(k, v, ReadCommand); }
  void Word(const char* k, FramesPlacement& v) override { Read(k, v, ReadFramesPlacement); }
  void Word(const char* k, RegulatorKind& v) override { Read(k, v, ReadRegulatorKind); }
  void Word(const char* k, GaugeKind& v) override { Read(k, v, ReadGaugeKind); }

 private:
  // A number that does not read keeps the default too.
  template <typename T>
  void ReadNumber(const char* k, T& v) {
    // The current value is passed as the fallback, so the default comes back when the key is
    // absent or not a number; the casts are identities for int32_t and SkinColor, the only types
    // that reach here.
    v = static_cast<T>(ReadInteger(ini_, section_, k, static_cast<int32_t>(v)));
  }
  template <typename T, typename Reader>
  void Read(const char* k, T& v, Reader read) {
    // Presence is tested before the reader runs, so readers never see a missing key; unlike
    // ReadNumber, no fallback value is handed to the reader.
    if (ini_.Value(section_, k)) v = read(ini_, section_, k);
  }
  const SkinIni& ini_;
  std::string_view section_;
};

// Writes every field the record visits, whether or not the section held it, so a save lists all
// keys, defaults included.
class WriteVisitor final : public FieldVisitor {
 public:
  WriteVisitor(SkinIni& ini, std::string_view section) : ini_(ini), section_(section) {}
  void Integer(const char* k, int32_t& v) override { Put(k, std::to_string(v)); }
  void PictureIndex(const char* k, int32_t& v) override { Put(k, std::to_string(v)); }
  // Colours go out as signed decimal: a system colour such as SystemColor(15), 0xFF00000F, is
  // written as -16777201, which ReadNumber reads back to the same int32_t.
  void Color(const char* k, SkinColor& v) override { Put(k, std::to_string(v)); }
  // Booleans are written as 1 and 0.
  void Boolean(const char* k, bool& v) override { Put(k, v ? "1" : "0"); }
  void Point(const char* k, SkinPoint& v) override { Put(k, PointText(v)); }
  void Rect(const char* k, SkinRect& v) override { Put(k, RectText(v)); }
  void String(const char* k, std::string& v) override { Put(k, v); }
  void FontStyles(const char* k, uint8_t& v) override { Put(k, FontStyleText(v)); }
  void Word(const char* k, SkinAlignment& v) override { Put(k, AlignmentWord(v)); }
  void Word(const char* k, StretchType& v) override { Put(k, StretchTypeWord(v)); }
  void Word(const char* k, MorphKind& v) override { Put(k, MorphKindWord(v)); }
  void Word(const char* k, InactiveEffect& v) override { Put(k, InactiveEffectWord(v)); }
  void Word(const char* k, SkinCommand& v) override { Put(k, CommandWord(v)); }
  void Word(const char* k, FramesPlacement& v) override { Put(k, FramesPlacementWord(v)); }
  void Word(const char* k, RegulatorKind& v) override { Put(k, RegulatorKindWord(v)); }
  void Word(const char* k, GaugeKind& v) override { Put(k, GaugeKindWord(v)); }

 private:
  void Put(const char* k, const std::string& v) { ini_.Set(section_, k, v); }
  SkinIni& ini_;
  std::string_view section_;
};

// One instantiation per table row: builds the concrete record T named `name` and hands it back as
// the table's base type.
template <typename Base, typename T>
std::unique_ptr<Base> Make(std::string name) {
  return std::make_unique<T>(std::move(name));
}

template <typename Base>
struct TypeEntry {
  // Compared exactly, whole word and case-sensitive, with the type part of a "name:type" entry.
  const char* word;
  std::unique_ptr<Base> (*make)(std::string);
};

// Object types. Several words here (button, gauge, trackbar, label, bitlabel, switch, animate,
// framegauge, frameregulator) also appear in kControlTypes with other classes; which table is
// searched decides the class. Words within each table are distinct, so row order does not change a
// lookup.
const TypeEntry<TskDataSkinObject> kObjectTypes[] = {
    {"menuitem", &Make<TskDataSkinObject, TskDataSkinMenuItem>},
    {"mainmenubaritem", &Make<TskDataSkinObject, TskDataSkinMainMenuBarItem>},
    {"mainmenuitem", &Make<TskDataSkinObject, TskDataSkinMainMenuItem>},
    {"stdbutton", &Make<TskDataSkinObject, TskDataSkinStdButton>},
    {"mainmenubarbutton", &Make<TskDataSkinObject, TskDataSkinMainMenuBarButton>},
    {"button", &Make<TskDataSkinObject, TskDataSkinButton>},
    {"caption", &Make<TskDataSkinObject, TskDataSkinCaption>},
    {"trackbar", &Make<TskDataSkinObject, TskDataSkinTrackBar>},
    {"gauge", &Make<TskDataSkinObject, TskDataSkinGauge>},
    {"framegauge", &Make<TskDataSkinObject, TskDataSkinFrameGaugeObject>},
    {"frameregulator", &Make<TskDataSkinObject, TskDataSkinFrameRegulatorObject>},
    {"label", &Make<TskDataSkinObject, TskDataSkinLabel>},
    {"bitlabel", &Make<TskDataSkinObject, TskDataSkinBitLabel>},
    {"switch", &Make<TskDataSkinObject, TskDataSkinSwitch>},
    {"animate", &Make<TskDataSkinObject, TskDataSkinAnimate>},
    {"userobject", &Make<TskDataSkinObject, TskDataUserObject>},
};

// Control types; matching is whole-word, so listbox never matches a checklistbox entry and vice
// versa.
const TypeEntry<TskDataSkinControl> kControlTypes[] = {
    {"slider", &Make<TskDataSkinControl, TskDataSkinSlider>},
    {"bevel", &Make<TskDataSkinControl, TskDataSkinBevel>},
    {"panel", &Make<TskDataSkinControl, TskDataSkinPanelControl>},
    {"expanel", &Make<TskDataSkinControl, TskDataSkinExPanelControl>},
    {"menubutton", &Make<TskDataSkinControl, TskDataSkinMenuButtonControl>},
    {"button", &Make<TskDataSkinControl, TskDataSkinButtonControl>},
    {"checkradio", &Make<TskDataSkinControl, TskDataSkinCheckRadioControl>},
    {"gauge", &Make<TskDataSkinControl, TskDataSkinGaugeControl>},
    {"splitter", &Make<TskDataSkinControl, TskDataSkinSplitterControl>},
    {"trackbar", &Make<TskDataSkinControl, TskDataSkinTrackBarControl>},
    {"label", &Make<TskDataSkinControl, TskDataSkinLabelControl>},
    {"stdlabel", &Make<TskDataSkinControl, TskDataSkinStdLabelControl>},
    {"bitlabel", &Make<TskDataSkinControl, TskDataSkinBitLabelControl>},
    {"frameregulator", &Make<TskDataSkinControl, TskDataSkinFrameRegulator>},
    {"framegauge", &Make<TskDataSkinControl, TskDataSkinFrameGauge>},
    {"animate", &Make<TskDataSkinControl, TskDataSkinAnimateControl>},
    {"updown", &Make<TskDataSkinControl, TskDataSkinUpDownControl>},
    {"switch", &Make<TskDataSkinControl, TskDataSkinSwitchControl>},
    {"grid", &Make<TskDataSkinControl, TskDataSkinGridControl>},
    {"tab", &Make<TskDataSkinControl, TskDataSkinTabControl>},
    {"mainmenubar", &Make<TskDataSkinControl, TskDataSkinMainMenuBar>},
    {"controlbar", &Make<TskDataSkinControl, TskDataSkinControlBar>},
    {"memo", &Make<TskDataSkinControl, TskDataSkinMemoControl>},
    {"edit", &Make<TskDataSkinControl, TskDataSkinEditControl>},
    {"checklistbox", &Make<TskDataSkinControl, TskDataSkinCheckListBox>},
    {"listbox", &Make<TskDataSkinControl, TskDataSkinListBox>},
    {"combobox", &Make<TskDataSkinControl, TskDataSkinComboBox>},
    {"scrollbar", &Make<TskDataSkinControl, TskDataSkinScrollBarControl>},
    {"spinedit", &Make<TskDataSkinControl, TskDataSkinSpinEditControl>},
    {"scrollbox", &Make<TskDataSkinControl, TskDataSkinScrollBoxControl>},
    {"treeview", &Make<TskDataSkinControl, TskDataSkinTreeView>},
    {"listview", &Make<TskDataSkinControl, TskDataSkinListView>},
    {"richedit", &Make<TskDataSkinControl, TskDataSkinRichEdit>},
};

}  // namespace

void SkinRecord::LoadFromIni(const SkinIni& ini, std::string_view section) {
  // Resetting first means a key missing now takes its default rather than whatever a previous load
  // left in the field; the name survives the reset.
  ResetToDefaults();
  ReadVisitor v(ini, section);
  VisitFields(v);
  // Runs last so fix-ups see every key of this section already read.
  AfterRead();
}

void SkinRecord::SaveToIni(SkinIni& ini, std::string_view section) {
  // There is no counterpart to AfterRead: fields AfterRead filled in are written back with their
  // filled-in values.
  WriteVisitor v(ini, section);
  VisitFields(v);
}

// Example: checkimagerect {0,0,16,16} with activecheckimagerect absent (all zero, width 0) gives
// activecheckimagerect {0,0,16,16}; any rectangle without positive width and height counts as
// unset and is replaced.
void TskDataSkinMenuItem::AfterRead() {
  // An empty active image means the item looks the same when selected.
  if (activecheckimagerect.IsEmpty()) activecheckimagerect = checkimagerect;
  if (activeradioimagerect.IsEmpty()) activeradioimagerect = radioimagerect;
  if (activearrowimagerect.IsEmpty()) activearrowimagerect = arrowimagerect;
}

// Linear scan; on a match the name moves into the new record, otherwise nullptr is returned and
// the name is dropped.
std::unique_ptr<TskDataSkinObject> CreateObjectRecord(std::string_view type, std::string name) {
  for (const auto& e : kObjectTypes)
    if (type == e.word) return e.make(std::move(name));
  return nullptr;
}

// Same lookup over kControlTypes; a word known only as an object type gives nullptr here.
std::unique_ptr<TskDataSkinControl> CreateControlRecord(std::string_view type, std::string name) {
  for (const auto& e : kControlTypes)
    if (type == e.word) return e.make(std::move(name));
  return nullptr;
}

}  // namespace tavlox::skin
