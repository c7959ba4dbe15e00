// The records of a whole window: [FORMINFO], [POPUPWINDOW], [HINTWINDOW], [SKINCOLORS], and the
// areas of [SKINAREAS].
#pragma once

#include <cstdint>
#include <string>

#include "skin/SkinRecordBase.h"

namespace tavlox::skin {

// An area of [SKINAREAS]: a name and a rectangle.
class TskDataSkinArea {
 public:
  // A plain pair rather than a SkinRecord: it has no VisitFields, so LoadFromIni and SaveToIni
  // never reach it, and rect starts as the all-zero, empty rectangle.
  std::string name;
  SkinRect rect;
};

// Deriving through RecordDefaults makes ResetToDefaults copy a fresh TskDataSkinFormInfo over this
// one, so the member initialisers below are the only defaults; a field added here needs an
// initialiser and a line in VisitFields, or it is reset but never read or written.
class TskDataSkinFormInfo : public RecordDefaults<TskDataSkinFormInfo, SkinRecord> {
 public:
  using RecordDefaults::RecordDefaults;
  // Points default to {0,0} and rectangles to all zero, which IsEmpty treats as not set.
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  SkinRect clientrect;
  // Picture indices default to -1 and go through PictureIndex; the reader and writer in
  // skin/SkinRecords.cpp treat them exactly like Integer, and the separate kind only lets a
  // visitor tell them apart.
  int32_t bgpictureindex = -1;
  int32_t mdibgpictureindex = -1;
  bool leftstretch = false;
  bool rightstretch = false;
  bool topstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  // Word fields are read and written as words by the per-enum readers and writers; a missing key
  // keeps StretchType::Full.
  StretchType stretchtype = StretchType::Full;
  bool mdibgstretcheffect = false;
  StretchType mdibgstretchtype = StretchType::Full;
  SkinRect buttonsrect;
  SkinRect captionrect;
  // Like every Integer key this goes through ReadNumber, so text that is not a number also keeps
  // the default 0.
  int32_t buttonsoffset = 0;
  bool buttonsinleft = false;
  SkinRect maskrectarea;
  SkinPoint hittestlefttoppoint;
  SkinPoint hittestrighttoppoint;
  SkinPoint hittestleftbottompoint;
  SkinPoint hittestrightbottompoint;
  SkinPoint rollupleftpoint;
  SkinPoint rolluprightpoint;
  SkinRect mainmenurect;
  SkinRect iconrect;
  bool mainmenupopupup = false;
  int32_t borderwidth = 0;
  int32_t formminwidth = 0;
  bool mditabstransparent = false;
  bool mainmenubartransparent = false;
  // Also defaults to -1 but is visited as a plain Integer, not a PictureIndex.
  int32_t cursorindex = -1;
  bool autorenderinginactiveimage = false;
  InactiveEffect inactiveeffect = InactiveEffect::Brightness;
  SkinRect sizegriparea;
  // Defaults to empty; a String key takes the section's text unparsed.
  std::string statusbarname;
  const char* ClassName() const override { return "TskDataSkinFormInfo"; }
  // Base keys first, then this record's own; each string is the ini key and must keep matching the
  // definition text, while the member name can change on its own.
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.Point("lefttoppoint", lefttoppoint);
    v.Point("righttoppoint", righttoppoint);
    v.Point("leftbottompoint", leftbottompoint);
    v.Point("rightbottompoint", rightbottompoint);
    v.Rect("clientrect", clientrect);
    v.PictureIndex("bgpictureindex", bgpictureindex);
    v.PictureIndex("mdibgpictureindex", mdibgpictureindex);
    v.Boolean("leftstretch", leftstretch);
    v.Boolean("rightstretch", rightstretch);
    v.Boolean("topstretch", topstretch);
    v.Boolean("bottomstretch", bottomstretch);
    v.Boolean("stretcheffect", stretcheffect);
    v.Word("stretchtype", stretchtype);
    v.Boolean("mdibgstretcheffect", mdibgstretcheffect);
    v.Word("mdibgstretchtype", mdibgstretchtype);
    v.Rect("buttonsrect", buttonsrect);
    v.Rect("captionrect", captionrect);
    v.Integer("buttonsoffset", buttonsoffset);
    v.Boolean("buttonsinleft", buttonsinleft);
    v.Rect("maskrectarea", maskrectarea);
    v.Point("hittestlefttoppoint", hittestlefttoppoint);
    v.Point("hittestrighttoppoint", hittestrighttoppoint);
    v.Point("hittestleftbottompoint", hittestleftbottompoint);
    v.Point("hittestrightbottompoint", hittestrightbottompoint);
    v.Point("rollupleftpoint", rollupleftpoint);
    v.Point("rolluprightpoint", rolluprightpoint);
    v.Rect("mainmenurect", mainmenurect);
    v.Rect("iconrect", iconrect);
    v.Boolean("mainmenupopupup", mainmenupopupup);
    v.Integer("borderwidth", borderwidth);
    v.Integer("formminwidth", formminwidth);
    v.Boolean("mditabstransparent", mditabstransparent);
    v.Boolean("mainmenubartransparent", mainmenubartransparent);
    v.Integer("cursorindex", cursorindex);
    v.Boolean("autorenderinginactiveimage", autorenderinginactiveimage);
    v.Word("inactiveeffect", inactiveeffect);
    v.Rect("sizegriparea", sizegriparea);
    v.String("statusbarname", statusbarname);
  }
};

// Same reset scheme as TskDataSkinFormInfo; keys that share names with [FORMINFO] are separate
// fields read from this record's own section.
class TskDataSkinPopupWindow : public RecordDefaults<TskDataSkinPopupWindow, SkinRecord> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t windowpictureindex = -1;
  int32_t maskpictureindex = -1;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  int32_t cursorindex = -1;
  SkinRect itemsrect;
  // Colours default to 0, which as 0x00BBGGRR is black.
  SkinColor scrollmarkercolor = 0;
  SkinColor scrollmarkeractivecolor = 0;
  bool leftstretch = false;
  bool rightstretch = false;
  bool topstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  StretchType stretchtype = StretchType::Full;
  const char* ClassName() const override { return "TskDataSkinPopupWindow"; }
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.PictureIndex("windowpictureindex", windowpictureindex);
    v.PictureIndex("maskpictureindex", maskpictureindex);
    v.Point("lefttoppoint", lefttoppoint);
    v.Point("righttoppoint", righttoppoint);
    v.Point("leftbottompoint", leftbottompoint);
    v.Point("rightbottompoint", rightbottompoint);
    v.Integer("cursorindex", cursorindex);
    v.Rect("itemsrect", itemsrect);
    v.Color("scrollmarkercolor", scrollmarkercolor);
    v.Color("scrollmarkeractivecolor", scrollmarkeractivecolor);
    v.Boolean("leftstretch", leftstretch);
    v.Boolean("rightstretch", rightstretch);
    v.Boolean("topstretch", topstretch);
    v.Boolean("bottomstretch", bottomstretch);
    v.Boolean("stretcheffect", stretcheffect);
    v.Word("stretchtype", stretchtype);
  }
};

class TskDataSkinHintWindow : public RecordDefaults<TskDataSkinHintWindow, SkinRecord> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t windowpictureindex = -1;
  int32_t maskpictureindex = -1;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  SkinRect clientrect;
  // The font defaults to Arial at height 14, plain.
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  // A set of FontStyle flags, e.g. fsBold | fsUnderline = 5, read and written through FontStyles
  // rather than as a number.
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  bool leftstretch = false;
  bool rightstretch = false;
  bool topstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  StretchType stretchtype = StretchType::Full;
  const char* ClassName() const override { return "TskDataSkinHintWindow"; }
  // The popup window's key list plus a client rectangle and the four font keys.
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.PictureIndex("windowpictureindex", windowpictureindex);
    v.PictureIndex("maskpictureindex", maskpictureindex);
    v.Point("lefttoppoint", lefttoppoint);
    v.Point("righttoppoint", righttoppoint);
    v.Point("leftbottompoint", leftbottompoint);
    v.Point("rightbottompoint", rightbottompoint);
    v.Rect("clientrect", clientrect);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Boolean("leftstretch", leftstretch);
    v.Boolean("rightstretch", rightstretch);
    v.Boolean("topstretch", topstretch);
    v.Boolean("bottomstretch", bottomstretch);
    v.Boolean("stretcheffect", stretcheffect);
    v.Word("stretchtype", stretchtype);
  }
};

// The ten colour keys are int32_t and visited through Integer, not Color; with the visitors in
// skin/SkinRecords.cpp both kinds read and write the same decimal text.
class TskSkinColors : public RecordDefaults<TskSkinColors, SkinRecord> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t cbtnface = 0;
  int32_t cbtntext = 0;
  int32_t cwindow = 0;
  int32_t cwindowtext = 0;
  int32_t chighlight = 0;
  int32_t chighlighttext = 0;
  int32_t cbtnhighlight = 0;
  int32_t cbtnshadow = 0;
  int32_t c3dlight = 0;
  int32_t c3ddkshadow = 0;
  const char* ClassName() const override { return "TskSkinColors"; }
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.Integer("cbtnface", cbtnface);
    v.Integer("cbtntext", cbtntext);
    v.Integer("cwindow", cwindow);
    v.Integer("cwindowtext", cwindowtext);
    v.Integer("chighlight", chighlight);
    v.Integer("chighlighttext", chighlighttext);
    v.Integer("cbtnhighlight", cbtnhighlight);
    v.Integer("cbtnshadow", cbtnshadow);
    v.Integer("c3dlight", c3dlight);
    v.Integer("c3ddkshadow", c3ddkshadow);
  }
};

}  // namespace tavlox::skin
