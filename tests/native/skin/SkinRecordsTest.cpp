/*
 * Tests the skin record classes through a FieldVisitor that turns every field into text. Records
 * come from CreateObjectRecord and CreateControlRecord by type word or are built directly, and
 * most tests walk every record: fresh values must match what loading an empty section gives,
 * saving to a SkinIni and loading back must reproduce the loaded values, and loading again must
 * drop values from earlier text. The last test pins chosen defaults, case-insensitive keys and
 * per-class reading rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "skin/SkinRecords.h"

using namespace tavlox::skin;

namespace {

// Type words CreateObjectRecord must accept; several also appear among the control words yet make
// different classes.
const char* kObjectWords[] = {"menuitem", "mainmenubaritem", "mainmenuitem", "stdbutton", "mainmenubarbutton",
                              "button", "caption", "trackbar", "gauge", "framegauge", "frameregulator", "label",
                              "bitlabel", "switch", "animate", "userobject"};
// Type words CreateControlRecord must accept.
const char* kControlWords[] = {"slider", "bevel", "panel", "expanel", "menubutton", "button", "checkradio", "gauge",
                               "splitter", "trackbar", "label", "stdlabel", "bitlabel", "frameregulator",
                               "framegauge", "animate", "updown", "switch", "grid", "tab", "mainmenubar",
                               "controlbar", "memo", "edit", "checklistbox", "listbox", "combobox", "scrollbar",
                               "spinedit", "scrollbox", "treeview", "listview", "richedit"};

// Writes every key as text, so records can be compared field by field.
struct Dump : FieldVisitor {
  // Text of each field by key; a key visited twice keeps only its last value.
  std::map<std::string, std::string> v;
  // Keys in visiting order with repeats, so comparing its size with a set of it reveals
  // duplicates.
  std::vector<std::string> order;
  void Put(const char* k, std::string s) {
    order.push_back(k);
    v[k] = std::move(s);
  }
  // The prefixes p, c and ' set picture indices, colours and strings apart from plain integers;
  // points and rectangles keep the text of PointText and RectText, whose commas the tests below
  // count.
  void Integer(const char* k, int32_t& x) override { Put(k, std::to_string(x)); }
  void PictureIndex(const char* k, int32_t& x) override { Put(k, "p" + std::to_string(x)); }
  void Color(const char* k, SkinColor& x) override { Put(k, "c" + std::to_string(x)); }
  void Boolean(const char* k, bool& x) override { Put(k, x ? "T" : "F"); }
  void Point(const char* k, SkinPoint& x) override { Put(k, PointText(x)); }
  void Rect(const char* k, SkinRect& x) override { Put(k, RectText(x)); }
  void String(const char* k, std::string& x) override { Put(k, "'" + x); }
  void FontStyles(const char* k, uint8_t& x) override { Put(k, FontStyleText(x)); }
  void Word(const char* k, SkinAlignment& x) override { Put(k, AlignmentWord(x)); }
  void Word(const char* k, StretchType& x) override { Put(k, StretchTypeWord(x)); }
  void Word(const char* k, MorphKind& x) override { Put(k, MorphKindWord(x)); }
  void Word(const char* k, InactiveEffect& x) override { Put(k, InactiveEffectWord(x)); }
  void Word(const char* k, SkinCommand& x) override { Put(k, CommandWord(x)); }
  void Word(const char* k, FramesPlacement& x) override { Put(k, FramesPlacementWord(x)); }
  void Word(const char* k, RegulatorKind& x) override { Put(k, RegulatorKindWord(x)); }
  void Word(const char* k, GaugeKind& x) override { Put(k, GaugeKindWord(x)); }
};

Dump DumpOf(SkinRecord& r) {
  Dump d;
  r.VisitFields(d);
  return d;
}

// One record for each type word, created with the name x, plus four records built with no
// arguments.
std::vector<std::unique_ptr<SkinRecord>> AllRecords() {
  std::vector<std::unique_ptr<SkinRecord>> out;
  for (const char* w : kObjectWords) out.push_back(CreateObjectRecord(w, "x"));
  for (const char* w : kControlWords) out.push_back(CreateControlRecord(w, "x"));
  out.push_back(std::make_unique<TskDataSkinFormInfo>());
  out.push_back(std::make_unique<TskDataSkinPopupWindow>());
  out.push_back(std::make_unique<TskDataSkinHintWindow>());
  out.push_back(std::make_unique<TskSkinColors>());
  return out;
}

}  // namespace

TEST(SkinRecords, EveryTypeWordMakesARecordAndNothingElseDoes) {
  for (const char* w : kObjectWords) EXPECT_NE(CreateObjectRecord(w, "n"), nullptr) << w;
  for (const char* w : kControlWords) EXPECT_NE(CreateControlRecord(w, "n"), nullptr) << w;
  // Matching is exact: a capital letter, a trailing space, an unknown word or an empty one gives
  // nullptr from both factories.
  for (const char* w : {"Panel", "appmenu", "", "panel ", "stdButton"}) {
    EXPECT_EQ(CreateObjectRecord(w, "n"), nullptr) << w;
    EXPECT_EQ(CreateControlRecord(w, "n"), nullptr) << w;
  }
  // The word framegauge gives different classes from the object and control factories.
  EXPECT_STREQ(CreateControlRecord("panel", "n")->ClassName(), "TskDataSkinPanelControl");
  EXPECT_STREQ(CreateControlRecord("checklistbox", "n")->ClassName(), "TskDataSkinCheckListBox");
  EXPECT_STREQ(CreateObjectRecord("framegauge", "n")->ClassName(), "TskDataSkinFrameGaugeObject");
  EXPECT_STREQ(CreateControlRecord("framegauge", "n")->ClassName(), "TskDataSkinFrameGauge");
}

TEST(SkinRecords, FreshRecordsHoldTheDefaultsOfAnEmptySection) {
  const SkinIni empty;
  for (auto& r : AllRecords()) {
    SCOPED_TRACE(r->ClassName());
    const Dump fresh = DumpOf(*r);
    // A section with no keys must leave every field at its fresh value, as must ResetToDefaults.
    r->LoadFromIni(empty, "x");
    EXPECT_EQ(DumpOf(*r).v, fresh.v);
    r->ResetToDefaults();
    EXPECT_EQ(DumpOf(*r).v, fresh.v);
    // Every key appears once.
    std::set<std::string> unique(fresh.order.begin(), fresh.order.end());
    EXPECT_EQ(unique.size(), fresh.order.size());
  }
}

TEST(SkinRecords, WrittenRecordsReadBackTheSame) {
  for (auto& r : AllRecords()) {
    SCOPED_TRACE(r->ClassName());
    // Give every key a non-default value through the text.
    SkinIni ini;
    Dump keys = DumpOf(*r);
    int n = 1;
    for (const std::string& k : keys.order) {
      const std::string& def = keys.v[k];
      std::string value = std::to_string(n++);
      // Text with one comma is taken as a point and gets 7,8; other text with commas as a
      // rectangle and gets 1,2,3,4. Remaining keys get 1, 2, 3 and so on whatever their type,
      // since only the save-and-reload round trip is compared.
      if (def.find(',') != std::string::npos)
        value = std::count(def.begin(), def.end(), ',') == 1 ? "7,8" : "1,2,3,4";
      ini.Set("x", k, value);
    }
    r->LoadFromIni(ini, "x");
    const Dump loaded = DumpOf(*r);
    SkinIni written;
    r->SaveToIni(written, "x");
    // Resetting before reading the saved text makes the result depend only on what SaveToIni
    // wrote.
    r->ResetToDefaults();
    r->LoadFromIni(written, "x");
    EXPECT_EQ(DumpOf(*r).v, loaded.v);
  }
}

// A record read again (the skin data's window records are) takes each missing key's default, not
// what the earlier text said.
TEST(SkinRecords, ReadingAgainForgetsTheEarlierText) {
  for (auto& r : AllRecords()) {
    SCOPED_TRACE(r->ClassName());
    const std::string name = r->name;
    const Dump fresh = DumpOf(*r);
    SkinIni ini;
    for (const std::string& k : fresh.order) {
      const std::string& def = fresh.v.at(k);
      const auto commas = std::count(def.begin(), def.end(), ',');
      // These values must change the dump from the fresh one, which the assertion requires before
      // the second load.
      ini.Set("x", k, commas == 0 ? "1" : commas == 1 ? "7,8" : "1,2,3,4");
    }
    r->LoadFromIni(ini, "x");
    ASSERT_NE(DumpOf(*r).v, fresh.v);
    // A section with no keys must now restore the defaults rather than keep the values just read.
    r->LoadFromIni(SkinIni(), "x");
    EXPECT_EQ(DumpOf(*r).v, fresh.v);
    // The record's name must survive both loads.
    EXPECT_EQ(r->name, name);
  }
}

TEST(SkinRecords, SelectedDefaultsAndKeys) {
  TskDataSkinButtonControl button("button");
  EXPECT_EQ(button.fontname, "Arial");
  EXPECT_EQ(button.fontheight, 14);
  EXPECT_EQ(button.animateinterval, 25);
  EXPECT_EQ(button.pictureindex, -1);
  EXPECT_EQ(button.cursorindex, -1);
  EXPECT_EQ(button.stretchtype, StretchType::Full);

  TskDataSkinListBox list("l");
  EXPECT_EQ(list.vscrollbarname, "vscrollbar");
  EXPECT_EQ(list.bothhscrollbarname, "bothhscrollbar");
  EXPECT_EQ(list.captionfontname, "Arial");

  // Keys match without regard to case, also those the reader spells with capitals.
  SkinIni ini("[m]\nUNENABLEDFONTCOLOR=77\n[l]\nFONTNAME=Tahoma\nTextValue=hi\n");
  // The section spells the key in capitals, yet it must fill unenabledfontcolor.
  TskDataSkinMainMenuItem item("m");
  item.LoadFromIni(ini, "m");
  EXPECT_EQ(item.unenabledfontcolor, 77);
  TskDataSkinLabel label("l");
  label.LoadFromIni(ini, "l");
  EXPECT_EQ(label.fontname, "Tahoma");
  EXPECT_EQ(label.textvalue, "hi");

  // A user object reads only three keys.
  SkinIni u("[u]\nrollup=1\nskinrect=1,2,3,4\ncursorindex=5\nhint=h\nmorphing=1\nactivepictureindex=3\n");
  TskDataUserObject user("u");
  // Of the six keys given, only rollup, skinrect and cursorindex are read; hint, morphing and
  // activepictureindex keep their defaults.
  user.LoadFromIni(u, "u");
  EXPECT_TRUE(user.rollup);
  EXPECT_EQ(user.skinrect, (SkinRect{1, 2, 3, 4}));
  EXPECT_EQ(user.cursorindex, 5);
  EXPECT_EQ(user.hint, "");
  EXPECT_FALSE(user.morphing);
  EXPECT_EQ(user.activepictureindex, -1);

  // Empty active images of a menu item take the normal ones.
  SkinIni mi("[mi]\ncheckimagerect=1,1,5,5\nradioimagerect=2,2,6,6\nactiveradioimagerect=3,3,7,7\n");
  TskDataSkinMenuItem menu("mi");
  // activecheckimagerect is absent, so it takes checkimagerect; activeradioimagerect is given and
  // kept; activearrowimagerect stays empty since the text gives no arrow rectangle at all.
  menu.LoadFromIni(mi, "mi");
  EXPECT_EQ(menu.activecheckimagerect, (SkinRect{1, 1, 5, 5}));
  EXPECT_EQ(menu.activeradioimagerect, (SkinRect{3, 3, 7, 7}));
  EXPECT_EQ(menu.activearrowimagerect, SkinRect{});
}
