// The records built from the definition text: one field per key, named after the key.
// Every record lists its keys through visitFields, bases first, so that reading, defaults,
// writing and inspection all walk the same table.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "skin/SkinIni.h"
#include "skin/SkinTypes.h"

namespace tavlox::skin {

// One call per key; `key` is the key as the text spells it.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Integer(const char* key, int32_t& value, int32_t def) = 0;
  virtual void PictureIndex(const char* key, int32_t& value) = 0;  // default -1
  virtual void Color(const char* key, SkinColor& value) = 0;       // default 0
  virtual void Boolean(const char* key, bool& value) = 0;
  virtual void Point(const char* key, SkinPoint& value) = 0;
  virtual void Rect(const char* key, SkinRect& value) = 0;
  virtual void String(const char* key, std::string& value, const char* def) = 0;
  virtual void FontStyles(const char* key, uint8_t& value) = 0;
  virtual void Word(const char* key, SkinAlignment& value) = 0;
  virtual void Word(const char* key, StretchType& value) = 0;
  virtual void Word(const char* key, MorphKind& value) = 0;
  virtual void Word(const char* key, InactiveEffect& value) = 0;
  virtual void Word(const char* key, SkinCommand& value) = 0;
  virtual void Word(const char* key, FramesPlacement& value) = 0;
  virtual void Word(const char* key, RegulatorKind& value) = 0;
  virtual void Word(const char* key, GaugeKind& value) = 0;
};

class SkinRecord {
 public:
  SkinRecord() = default;
  explicit SkinRecord(std::string recordName) : name(std::move(recordName)) {}
  virtual ~SkinRecord() = default;
  SkinRecord(const SkinRecord&) = default;
  SkinRecord& operator=(const SkinRecord&) = default;

  // The record's name; objects and controls read their keys from the section of that name.
  std::string name;

  virtual const char* ClassName() const = 0;
  virtual void VisitFields(FieldVisitor&) {}
  // Fix-ups that depend on several keys, after all keys have been read.
  virtual void AfterRead() {}

  // Reads every key from `section` (missing keys give their defaults).
  void LoadFromIni(const SkinIni& ini, std::string_view section);
  // Writes every key into `section` with the writer's words.
  void SaveToIni(SkinIni& ini, std::string_view section);
  // Sets every key to its default.
  void ResetToDefaults();
};

// An area of [SKINAREAS]: a name and a rectangle.
class TskDataSkinArea {
 public:
  std::string name;
  SkinRect rect;
};

class TskDataSkinObject : public SkinRecord {
 public:
  using SkinRecord::SkinRecord;
  std::string hint;
  bool rollup = false;
  int32_t activepictureindex = -1;
  bool skinrectinapicture = false;
  int32_t cursorindex = -1;
  SkinRect skinrect;
  SkinRect activeskinrect;
  SkinRect inactiveskinrect;
  bool morphing = false;
  MorphKind morphkind = MorphKind::Default;
  const char* ClassName() const override { return "TskDataSkinObject"; }
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.String("hint", hint, "");
    v.Boolean("rollup", rollup);
    v.PictureIndex("activepictureindex", activepictureindex);
    v.Boolean("skinrectinapicture", skinrectinapicture);
    v.Integer("cursorindex", cursorindex, -1);
    v.Rect("skinrect", skinrect);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("inactiveskinrect", inactiveskinrect);
    v.Boolean("morphing", morphing);
    v.Word("morphkind", morphkind);
  }
};

class TskDataSkinButton : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  SkinRect downrect;
  SkinRect disableskinrsect;
  int32_t groupindex = -1;
  const char* ClassName() const override { return "TskDataSkinButton"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Rect("downrect", downrect);
    v.Rect("disableskinrsect", disableskinrsect);
    v.Integer("groupindex", groupindex, -1);
  }
};

class TskDataSkinStdButton : public TskDataSkinButton {
 public:
  using TskDataSkinButton::TskDataSkinButton;
  SkinCommand command = SkinCommand::Default;
  SkinRect restorerect;
  SkinRect restoreactiverect;
  SkinRect restoredownrect;
  SkinRect restoreinactiverect;
  const char* ClassName() const override { return "TskDataSkinStdButton"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinButton::VisitFields(v);
    v.Word("command", command);
    v.Rect("restorerect", restorerect);
    v.Rect("restoreactiverect", restoreactiverect);
    v.Rect("restoredownrect", restoredownrect);
    v.Rect("restoreinactiverect", restoreinactiverect);
  }
};

class TskDataSkinMainMenuBarButton : public TskDataSkinStdButton {
 public:
  using TskDataSkinStdButton::TskDataSkinStdButton;
  const char* ClassName() const override { return "TskDataSkinMainMenuBarButton"; }
};

class TskDataSkinCaption : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  bool defaultcaption = false;
  SkinRect textrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinAlignment alignment = SkinAlignment::Center;
  bool shadow = false;
  SkinColor shadowcolor = 0;
  bool light = false;
  SkinColor lightcolor = 0;
  SkinColor activelightcolor = 0;
  SkinColor activeshadowcolor = 0;
  SkinRect framerect;
  SkinRect activeframerect;
  SkinRect frametextrect;
  int32_t frameleftoffset = 0;
  int32_t framerightoffset = 0;
  bool stretcheffect = false;
  SkinRect animateskinrect;
  int32_t framecount = 0;
  int32_t animateinterval = 25;
  bool inactiveanimation = false;
  bool fullframe = false;
  const char* ClassName() const override { return "TskDataSkinCaption"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Boolean("defaultcaption", defaultcaption);
    v.Rect("textrect", textrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Word("alignment", alignment);
    v.Boolean("shadow", shadow);
    v.Color("shadowcolor", shadowcolor);
    v.Boolean("light", light);
    v.Color("lightcolor", lightcolor);
    v.Color("activelightcolor", activelightcolor);
    v.Color("activeshadowcolor", activeshadowcolor);
    v.Rect("framerect", framerect);
    v.Rect("activeframerect", activeframerect);
    v.Rect("frametextrect", frametextrect);
    v.Integer("frameleftoffset", frameleftoffset, 0);
    v.Integer("framerightoffset", framerightoffset, 0);
    v.Boolean("stretcheffect", stretcheffect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount, 0);
    v.Integer("animateinterval", animateinterval, 25);
    v.Boolean("inactiveanimation", inactiveanimation);
    v.Boolean("fullframe", fullframe);
  }
};

class TskDataSkinMenuItem : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  int32_t itemleftoffset = 0;
  int32_t itemrightoffset = 0;
  SkinRect dividerrect;
  int32_t dividerleftoffset = 0;
  int32_t dividerrightoffset = 0;
  SkinRect textrect;
  SkinRect imagerect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor unenabledfontcolor = 0;
  bool stretcheffect = false;
  bool inactivestretcheffect = false;
  bool dividerstretcheffect = false;
  SkinRect animateskinrect;
  int32_t framecount = 0;
  int32_t animateinterval = 25;
  bool inactiveanimation = false;
  bool useimagecolor = false;
  SkinColor imagecolor = 0;
  SkinColor activeimagecolor = 0;
  bool inactivetransparent = false;
  SkinRect checkimagerect;
  SkinRect activecheckimagerect;
  SkinRect radioimagerect;
  SkinRect activeradioimagerect;
  SkinRect arrowimagerect;
  SkinRect activearrowimagerect;
  const char* ClassName() const override { return "TskDataSkinMenuItem"; }
  void AfterRead() override;
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("dividerrect", dividerrect);
    v.Integer("dividerleftoffset", dividerleftoffset, 0);
    v.Integer("dividerrightoffset", dividerrightoffset, 0);
    v.Rect("textrect", textrect);
    v.Rect("imagerect", imagerect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("unenabledfontcolor", unenabledfontcolor);
    v.Boolean("stretcheffect", stretcheffect);
    v.Boolean("inactivestretcheffect", inactivestretcheffect);
    v.Boolean("dividerstretcheffect", dividerstretcheffect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount, 0);
    v.Integer("animateinterval", animateinterval, 25);
    v.Boolean("inactiveanimation", inactiveanimation);
    v.Boolean("useimagecolor", useimagecolor);
    v.Color("imagecolor", imagecolor);
    v.Color("activeimagecolor", activeimagecolor);
    v.Boolean("inactivetransparent", inactivetransparent);
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("activecheckimagerect", activecheckimagerect);
    v.Rect("radioimagerect", radioimagerect);
    v.Rect("activeradioimagerect", activeradioimagerect);
    v.Rect("arrowimagerect", arrowimagerect);
    v.Rect("activearrowimagerect", activearrowimagerect);
  }
};

class TskDataSkinMainMenuItem : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  int32_t itemleftoffset = 0;
  int32_t itemrightoffset = 0;
  SkinRect downrect;
  SkinRect textrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor downfontcolor = 0;
  SkinColor unenabledfontcolor = 0;
  bool stretcheffect = false;
  SkinRect animateskinrect;
  int32_t framecount = 0;
  int32_t animateinterval = 25;
  bool inactiveanimation = false;
  const char* ClassName() const override { return "TskDataSkinMainMenuItem"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("downrect", downrect);
    v.Rect("textrect", textrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("downfontcolor", downfontcolor);
    v.Color("unenabledfontColor", unenabledfontcolor);
    v.Boolean("stretcheffect", stretcheffect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount, 0);
    v.Integer("animateinterval", animateinterval, 25);
    v.Boolean("inactiveanimation", inactiveanimation);
  }
};

class TskDataSkinMainMenuBarItem : public TskDataSkinMainMenuItem {
 public:
  using TskDataSkinMainMenuItem::TskDataSkinMainMenuItem;
  const char* ClassName() const override { return "TskDataSkinMainMenuBarItem"; }
};

class TskDataSkinLabel : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinAlignment alignment = SkinAlignment::Center;
  std::string textvalue;
  const char* ClassName() const override { return "TskDataSkinLabel"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.String("fontName", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Word("alignment", alignment);
    v.String("textvalue", textvalue, "");
  }
};

class TskDataSkinBitLabel : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  std::string textvalue;
  int32_t symbolwidth = 0;
  int32_t symbolheight = 0;
  std::string symbols;
  bool transparent = false;
  SkinColor transparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinBitLabel"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.String("textvalue", textvalue, "");
    v.Integer("symbolwidth", symbolwidth, 0);
    v.Integer("symbolheight", symbolheight, 0);
    v.String("symbols", symbols, "");
    v.Boolean("transparent", transparent);
    v.Color("transparentcolor", transparentcolor);
  }
};

class TskDataSkinGauge : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  GaugeKind kind = GaugeKind::Horizontal;
  const char* ClassName() const override { return "TskDataSkinGauge"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("minvalue", minvalue, 0);
    v.Integer("maxvalue", maxvalue, 0);
    v.Word("kind", kind);
  }
};

class TskDataSkinFrameGaugeObject : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  int32_t countframes = 0;
  FramesPlacement framesplacement = FramesPlacement::Horizontal;
  const char* ClassName() const override { return "TskDataSkinFrameGaugeObject"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("minvalue", minvalue, 0);
    v.Integer("maxvalue", maxvalue, 0);
    v.Integer("countframes", countframes, 0);
    v.Word("framesplacement", framesplacement);
  }
};

class TskDataSkinFrameRegulatorObject : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  int32_t countframes = 0;
  FramesPlacement framesplacement = FramesPlacement::Horizontal;
  RegulatorKind kind = RegulatorKind::Round;
  const char* ClassName() const override { return "TskDataSkinFrameRegulatorObject"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("minvalue", minvalue, 0);
    v.Integer("maxvalue", maxvalue, 0);
    v.Integer("countframes", countframes, 0);
    v.Word("framesplacement", framesplacement);
    v.Word("kind", kind);
  }
};

class TskDataSkinTrackBar : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  SkinRect buttonrect;
  SkinRect activebuttonrect;
  SkinPoint beginpoint;
  SkinPoint endpoint;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  bool mousedownchangevalue = false;
  bool buttontransparent = false;
  SkinColor buttontransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinTrackBar"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Rect("buttonrect", buttonrect);
    v.Rect("activebuttonrect", activebuttonrect);
    v.Point("beginpoint", beginpoint);
    v.Point("endpoint", endpoint);
    v.Integer("minvalue", minvalue, 0);
    v.Integer("maxvalue", maxvalue, 0);
    v.Boolean("mousedownchangevalue", mousedownchangevalue);
    v.Boolean("buttontransparent", buttontransparent);
    v.Color("buttontransparentcolor", buttontransparentcolor);
  }
};

class TskDataSkinAnimate : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  int32_t countframes = 0;
  bool cycle = false;
  bool buttonstyle = false;
  int32_t timerinterval = 0;
  SkinCommand command = SkinCommand::Default;
  SkinRect downskinrect;
  SkinRect restorerect;
  SkinRect restoreactiverect;
  SkinRect restoredownrect;
  SkinRect restoreinactiverect;
  const char* ClassName() const override { return "TskDataSkinAnimate"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("countframes", countframes, 0);
    v.Boolean("cycle", cycle);
    v.Boolean("buttonstyle", buttonstyle);
    v.Integer("timerinterval", timerinterval, 0);
    v.Word("command", command);
    v.Rect("downskinrect", downskinrect);
    v.Rect("restorerect", restorerect);
    v.Rect("restoreactiverect", restoreactiverect);
    v.Rect("restoredownrect", restoredownrect);
    v.Rect("restoreinactiverect", restoreinactiverect);
  }
};

class TskDataSkinSwitch : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  const char* ClassName() const override { return "TskDataSkinSwitch"; }
};

class TskDataSkinControl : public SkinRecord {
 public:
  using SkinRecord::SkinRecord;
  int32_t pictureindex = -1;
  int32_t maskpictureindex = -1;
  int32_t cursorindex = -1;
  SkinRect skinrect;
  const char* ClassName() const override { return "TskDataSkinControl"; }
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.PictureIndex("pictureindex", pictureindex);
    v.PictureIndex("maskpictureindex", maskpictureindex);
    v.Integer("cursorindex", cursorindex, -1);
    v.Rect("skinrect", skinrect);
  }
};

class TskDataSkinCustomControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  SkinRect clientrect;
  bool leftstretch = false;
  bool topstretch = false;
  bool rightstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  StretchType stretchtype = StretchType::Full;
  const char* ClassName() const override { return "TskDataSkinCustomControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Point("lefttoppoint", lefttoppoint);
    v.Point("righttoppoint", righttoppoint);
    v.Point("leftbottompoint", leftbottompoint);
    v.Point("rightbottompoint", rightbottompoint);
    v.Rect("clientrect", clientrect);
    v.Boolean("leftstretch", leftstretch);
    v.Boolean("topstretch", topstretch);
    v.Boolean("rightstretch", rightstretch);
    v.Boolean("bottomstretch", bottomstretch);
    v.Boolean("stretcheffect", stretcheffect);
    v.Word("stretchtype", stretchtype);
  }
};

class TskDataSkinBevel : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  SkinColor lightcolor = 0;
  SkinColor darkcolor = 0;
  const char* ClassName() const override { return "TskDataSkinBevel"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Color("lightcolor", lightcolor);
    v.Color("darkcolor", darkcolor);
  }
};

class TskDataSkinSlider : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  SkinColor bgcolor = 0;
  SkinRect hrulerrect;
  SkinRect hthumbrect;
  SkinRect vrulerrect;
  SkinRect vthumbrect;
  int32_t edgesize = 0;
  SkinColor pointscolor = 0;
  const char* ClassName() const override { return "TskDataSkinSlider"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Color("bgcolor", bgcolor);
    v.Rect("hrulerrect", hrulerrect);
    v.Rect("hthumbrect", hthumbrect);
    v.Rect("vrulerrect", vrulerrect);
    v.Rect("vthumbrect", vthumbrect);
    v.Integer("edgesize", edgesize, 0);
    v.Color("pointscolor", pointscolor);
  }
};

class TskDataSkinTreeView : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor bgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinTreeView"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("bgcolor", bgcolor);
  }
};

class TskDataSkinListView : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor bgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinListView"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("bgcolor", bgcolor);
  }
};

class TskDataSkinRichEdit : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor bgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinRichEdit"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("bgcolor", bgcolor);
  }
};

class TskDataSkinMainMenuBar : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  SkinRect itemsrect;
  std::string menubaritem;
  std::string closebutton;
  std::string minbutton;
  std::string maxbutton;
  std::string sysmenubutton;
  SkinColor trackmarkcolor = 0;
  SkinColor trackmarkactivecolor = 0;
  bool stretcheffect = false;
  bool itemtransparent = false;
  const char* ClassName() const override { return "TskDataSkinMainMenuBar"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Rect("itemsrect", itemsrect);
    v.String("menubaritem", menubaritem, "");
    v.String("closebutton", closebutton, "");
    v.String("minbutton", minbutton, "");
    v.String("maxbutton", maxbutton, "");
    v.String("sysmenubutton", sysmenubutton, "");
    v.Color("trackmarkcolor", trackmarkcolor);
    v.Color("trackmarkactivecolor", trackmarkactivecolor);
    v.Boolean("stretcheffect", stretcheffect);
    v.Boolean("itemtransparent", itemtransparent);
  }
};

class TskDataSkinTabControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  SkinRect tabrect;
  SkinRect activetabrect;
  SkinRect focustabrect;
  SkinRect mouseintabrect;
  SkinRect clientrect;
  int32_t bgpictureindex = -1;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  int32_t tableftoffset = 0;
  int32_t tabrightoffset = 0;
  SkinRect tabsbgrect;
  bool tabstretcheffect = false;
  bool leftstretch = false;
  bool topstretch = false;
  bool rightstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  StretchType stretchtype = StretchType::Full;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor focusfontcolor = 0;
  SkinColor mouseinfontcolor = 0;
  std::string updown;
  bool showfocus = false;
  int32_t focusoffsetx = 0;
  int32_t focusoffsety = 0;
  SkinRect closebuttonrect;
  SkinRect closebuttonactiverect;
  SkinRect closebuttondownrect;
  bool buttontransparent = false;
  SkinColor buttontransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinTabControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Rect("tabrect", tabrect);
    v.Rect("activetabrect", activetabrect);
    v.Rect("focustabrect", focustabrect);
    v.Rect("mouseintabrect", mouseintabrect);
    v.Rect("clientrect", clientrect);
    v.PictureIndex("bgpictureindex", bgpictureindex);
    v.Point("lefttoppoint", lefttoppoint);
    v.Point("righttoppoint", righttoppoint);
    v.Point("leftbottompoint", leftbottompoint);
    v.Point("rightbottompoint", rightbottompoint);
    v.Integer("tableftoffset", tableftoffset, 0);
    v.Integer("tabrightoffset", tabrightoffset, 0);
    v.Rect("tabsbgrect", tabsbgrect);
    v.Boolean("tabstretcheffect", tabstretcheffect);
    v.Boolean("leftstretch", leftstretch);
    v.Boolean("topstretch", topstretch);
    v.Boolean("rightstretch", rightstretch);
    v.Boolean("bottomstretch", bottomstretch);
    v.Boolean("stretcheffect", stretcheffect);
    v.Word("stretchtype", stretchtype);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.Color("mouseinfontcolor", mouseinfontcolor);
    v.String("updown", updown, "");
    v.Boolean("showfocus", showfocus);
    v.Integer("focusoffsetx", focusoffsetx, 0);
    v.Integer("focusoffsety", focusoffsety, 0);
    v.Rect("closebuttonrect", closebuttonrect);
    v.Rect("closebuttonactiverect", closebuttonactiverect);
    v.Rect("closebuttondownrect", closebuttondownrect);
    v.Boolean("buttontransparent", buttontransparent);
    v.Color("buttontransparentcolor", buttontransparentcolor);
  }
};

class TskDataSkinGridControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  SkinRect fixedcellrect;
  SkinRect selectcellrect;
  SkinRect focuscellrect;
  int32_t fixedcellleftoffset = 0;
  int32_t fixedcellrightoffset = 0;
  SkinRect fixedcelltextrect;
  int32_t cellleftoffset = 0;
  int32_t cellrightoffset = 0;
  SkinRect celltextrect;
  SkinColor linescolor = 0;
  SkinColor bgcolor = 0;
  int32_t bgpictureindex = -1;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor selectfontcolor = 0;
  SkinColor focusfontcolor = 0;
  std::string fixedfontname = "Arial";
  int32_t fixedfontheight = 14;
  uint8_t fixedfontstyle = fsPlain;
  SkinColor fixedfontcolor = 0;
  bool cellstretcheffect = false;
  bool fixedcellstretcheffect = false;
  bool showfocus = false;
  const char* ClassName() const override { return "TskDataSkinGridControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Rect("fixedcellrect", fixedcellrect);
    v.Rect("selectcellrect", selectcellrect);
    v.Rect("focuscellrect", focuscellrect);
    v.Integer("fixedcellleftoffset", fixedcellleftoffset, 0);
    v.Integer("fixedcellrightoffset", fixedcellrightoffset, 0);
    v.Rect("fixedcelltextrect", fixedcelltextrect);
    v.Integer("cellleftoffset", cellleftoffset, 0);
    v.Integer("cellrightoffset", cellrightoffset, 0);
    v.Rect("celltextrect", celltextrect);
    v.Color("linescolor", linescolor);
    v.Color("bgcolor", bgcolor);
    v.PictureIndex("bgpictureindex", bgpictureindex);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("selectfontcolor", selectfontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.String("fixedfontname", fixedfontname, "Arial");
    v.Integer("fixedfontheight", fixedfontheight, 14);
    v.FontStyles("fixedfontstyle", fixedfontstyle);
    v.Color("fixedfontcolor", fixedfontcolor);
    v.Boolean("cellstretcheffect", cellstretcheffect);
    v.Boolean("fixedcellstretcheffect", fixedcellstretcheffect);
    v.Boolean("showfocus", showfocus);
  }
};

class TskDataSkinStdLabelControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  const char* ClassName() const override { return "TskDataSkinStdLabelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
  }
};

class TskDataSkinFrameControl : public TskDataSkinControl {
 public:
  using TskDataSkinControl::TskDataSkinControl;
  int32_t framescount = 0;
  FramesPlacement framesplacement = FramesPlacement::Horizontal;
  const char* ClassName() const override { return "TskDataSkinFrameControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Integer("framescount", framescount, 0);
    v.Word("framesplacement", framesplacement);
  }
};

class TskDataSkinAnimateControl : public TskDataSkinFrameControl {
 public:
  using TskDataSkinFrameControl::TskDataSkinFrameControl;
  const char* ClassName() const override { return "TskDataSkinAnimateControl"; }
};

class TskDataSkinSwitchControl : public TskDataSkinFrameControl {
 public:
  using TskDataSkinFrameControl::TskDataSkinFrameControl;
  const char* ClassName() const override { return "TskDataSkinSwitchControl"; }
};

class TskDataSkinFrameGauge : public TskDataSkinFrameControl {
 public:
  using TskDataSkinFrameControl::TskDataSkinFrameControl;
  const char* ClassName() const override { return "TskDataSkinFrameGauge"; }
};

class TskDataSkinFrameRegulator : public TskDataSkinFrameControl {
 public:
  using TskDataSkinFrameControl::TskDataSkinFrameControl;
  RegulatorKind kind = RegulatorKind::Round;
  const char* ClassName() const override { return "TskDataSkinFrameRegulator"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinFrameControl::VisitFields(v);
    v.Word("kind", kind);
  }
};

class TskDataSkinControlBar : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect itemrect;
  int32_t bgpictureindex = -1;
  SkinRect hgriprect;
  SkinRect vgriprect;
  int32_t gripoffset1 = 0;
  int32_t gripoffset2 = 0;
  bool itemstretcheffect = false;
  int32_t itemoffset1 = 0;
  int32_t itemoffset2 = 0;
  bool itemtransparent = false;
  SkinColor itemtransparentcolor = 0;
  bool griptransparent = false;
  SkinColor griptransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinControlBar"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("itemrect", itemrect);
    v.PictureIndex("bgpictureindex", bgpictureindex);
    v.Rect("hgriprect", hgriprect);
    v.Rect("vgriprect", vgriprect);
    v.Integer("gripoffset1", gripoffset1, 0);
    v.Integer("gripoffset2", gripoffset2, 0);
    v.Boolean("itemstretcheffect", itemstretcheffect);
    v.Integer("itemoffset1", itemoffset1, 0);
    v.Integer("itemoffset2", itemoffset2, 0);
    v.Boolean("itemtransparent", itemtransparent);
    v.Color("itemtransparentcolor", itemtransparentcolor);
    v.Boolean("griptransparent", griptransparent);
    v.Color("griptransparentcolor", griptransparentcolor);
  }
};

class TskDataSkinUpDownControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect upbuttonrect;
  SkinRect activeupbuttonrect;
  SkinRect downupbuttonrect;
  SkinRect downbuttonrect;
  SkinRect activedownbuttonrect;
  SkinRect downdownbuttonrect;
  const char* ClassName() const override { return "TskDataSkinUpDownControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("upbuttonrect", upbuttonrect);
    v.Rect("activeupbuttonrect", activeupbuttonrect);
    v.Rect("downupbuttonrect", downupbuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("activedownbuttonrect", activedownbuttonrect);
    v.Rect("downdownbuttonrect", downdownbuttonrect);
  }
};

class TskDataSkinComboBox : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect activeskinrect;
  SkinRect itemrect;
  SkinRect activeitemrect;
  SkinRect focusitemrect;
  int32_t itemleftoffset = 0;
  int32_t itemrightoffset = 0;
  SkinRect itemtextrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor focusfontcolor = 0;
  SkinColor activefontcolor = 0;
  std::string listboxname;
  SkinRect buttonrect;
  SkinRect activebuttonrect;
  SkinRect downbuttonrect;
  SkinRect unenabledbuttonrect;
  bool itemstretcheffect = false;
  bool focusitemstretcheffect = false;
  bool showfocus = false;
  const char* ClassName() const override { return "TskDataSkinComboBox"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("itemrect", itemrect);
    v.Rect("activeitemrect", activeitemrect);
    v.Rect("focusitemrect", focusitemrect);
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("itemtextrect", itemtextrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.String("listboxname", listboxname, "");
    v.Rect("buttonrect", buttonrect);
    v.Rect("activebuttonrect", activebuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("unenabledbuttonrect", unenabledbuttonrect);
    v.Boolean("itemstretcheffect", itemstretcheffect);
    v.Boolean("focusitemstretcheffect", focusitemstretcheffect);
    v.Boolean("showfocus", showfocus);
  }
};

class TskDataSkinListBox : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect itemrect;
  SkinRect activeitemrect;
  SkinRect focusitemrect;
  int32_t itemleftoffset = 0;
  int32_t itemrightoffset = 0;
  SkinRect itemtextrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor focusfontcolor = 0;
  SkinRect captionrect;
  std::string captionfontname = "Arial";
  int32_t captionfontheight = 14;
  uint8_t captionfontstyle = fsPlain;
  SkinColor captionfontcolor = 0;
  SkinRect upbuttonrect;
  SkinRect activeupbuttonrect;
  SkinRect downupbuttonrect;
  SkinRect downbuttonrect;
  SkinRect activedownbuttonrect;
  SkinRect downdownbuttonrect;
  SkinRect checkbuttonrect;
  SkinRect activecheckbuttonrect;
  SkinRect downcheckbuttonrect;
  std::string vscrollbarname = "vscrollbar";
  std::string hscrollbarname = "hscrollbar";
  std::string bothhscrollbarname = "bothhscrollbar";
  bool showfocus = false;
  const char* ClassName() const override { return "TskDataSkinListBox"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("itemrect", itemrect);
    v.Rect("activeitemrect", activeitemrect);
    v.Rect("focusitemrect", focusitemrect);
    v.Integer("itemleftoffset", itemleftoffset, 0);
    v.Integer("itemrightoffset", itemrightoffset, 0);
    v.Rect("itemtextrect", itemtextrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.Rect("captionrect", captionrect);
    v.String("captionfontname", captionfontname, "Arial");
    v.Integer("captionfontheight", captionfontheight, 14);
    v.FontStyles("captionfontstyle", captionfontstyle);
    v.Color("captionfontcolor", captionfontcolor);
    v.Rect("upbuttonrect", upbuttonrect);
    v.Rect("activeupbuttonrect", activeupbuttonrect);
    v.Rect("downupbuttonrect", downupbuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("activedownbuttonrect", activedownbuttonrect);
    v.Rect("downdownbuttonrect", downdownbuttonrect);
    v.Rect("checkbuttonrect", checkbuttonrect);
    v.Rect("activecheckbuttonrect", activecheckbuttonrect);
    v.Rect("downcheckbuttonrect", downcheckbuttonrect);
    v.String("vscrollbarname", vscrollbarname, "vscrollbar");
    v.String("hscrollbarname", hscrollbarname, "hscrollbar");
    v.String("bothhscrollbarname", bothhscrollbarname, "bothhscrollbar");
    v.Boolean("showfocus", showfocus);
  }
};

class TskDataSkinCheckListBox : public TskDataSkinListBox {
 public:
  using TskDataSkinListBox::TskDataSkinListBox;
  SkinRect checkimagerect;
  SkinRect uncheckimagerect;
  const char* ClassName() const override { return "TskDataSkinCheckListBox"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinListBox::VisitFields(v);
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("uncheckimagerect", uncheckimagerect);
  }
};

class TskDataSkinScrollBarControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect trackarea;
  SkinRect upbuttonrect;
  SkinRect activeupbuttonrect;
  SkinRect downupbuttonrect;
  SkinRect downbuttonrect;
  SkinRect activedownbuttonrect;
  SkinRect downdownbuttonrect;
  SkinRect thumbrect;
  SkinRect activethumbrect;
  SkinRect downthumbrect;
  int32_t thumboffset1 = 0;
  int32_t thumboffset2 = 0;
  bool thumbtransparent = false;
  SkinColor thumbtransparentcolor = 0;
  bool thumbstretcheffect = false;
  int32_t thumbminsize = 0;
  int32_t thumbminpagesize = 0;
  SkinRect glyphrect;
  SkinRect activeglyphrect;
  SkinRect downglyphrect;
  bool glyphtransparent = false;
  SkinColor glyphtransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinScrollBarControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("trackarea", trackarea);
    v.Rect("upbuttonrect", upbuttonrect);
    v.Rect("activeupbuttonrect", activeupbuttonrect);
    v.Rect("downupbuttonrect", downupbuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("activedownbuttonrect", activedownbuttonrect);
    v.Rect("downdownbuttonrect", downdownbuttonrect);
    v.Rect("thumbrect", thumbrect);
    v.Rect("activethumbrect", activethumbrect);
    v.Rect("downthumbrect", downthumbrect);
    v.Integer("thumboffset1", thumboffset1, 0);
    v.Integer("thumboffset2", thumboffset2, 0);
    v.Boolean("thumbtransparent", thumbtransparent);
    v.Color("thumbtransparentcolor", thumbtransparentcolor);
    v.Boolean("thumbstretcheffect", thumbstretcheffect);
    v.Integer("thumbminsize", thumbminsize, 0);
    v.Integer("thumbminpagesize", thumbminpagesize, 0);
    v.Rect("glyphrect", glyphrect);
    v.Rect("activeglyphrect", activeglyphrect);
    v.Rect("downglyphrect", downglyphrect);
    v.Boolean("glyphtransparent", glyphtransparent);
    v.Color("glyphtransparentcolor", glyphtransparentcolor);
  }
};

class TskDataSkinSpinEditControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect activeskinrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor disabledfontcolor = 0;
  SkinRect upbuttonrect;
  SkinRect activeupbuttonrect;
  SkinRect downupbuttonrect;
  SkinRect downbuttonrect;
  SkinRect activedownbuttonrect;
  SkinRect downdownbuttonrect;
  const char* ClassName() const override { return "TskDataSkinSpinEditControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", activeskinrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("disabledfontcolor", disabledfontcolor);
    v.Rect("upbuttonrect", upbuttonrect);
    v.Rect("activeupbuttonrect", activeupbuttonrect);
    v.Rect("downupbuttonrect", downupbuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("activedownbuttonrect", activedownbuttonrect);
    v.Rect("downdownbuttonrect", downdownbuttonrect);
  }
};

class TskDataSkinEditControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect activeskinrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor disabledfontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinRect buttonrect;
  SkinRect activebuttonrect;
  SkinRect downbuttonrect;
  SkinRect unenabledbuttonrect;
  const char* ClassName() const override { return "TskDataSkinEditControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", activeskinrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("disabledfontcolor", disabledfontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Rect("buttonrect", buttonrect);
    v.Rect("activebuttonrect", activebuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("unenabledbuttonrect", unenabledbuttonrect);
  }
};

class TskDataSkinMemoControl : public TskDataSkinEditControl {
 public:
  using TskDataSkinEditControl::TskDataSkinEditControl;
  SkinColor bgcolor = 0;
  SkinColor activebgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinMemoControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinEditControl::VisitFields(v);
    v.Color("bgcolor", bgcolor);
    v.Color("activebgcolor", activebgcolor);
  }
};

class TskDataSkinLabelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  const char* ClassName() const override { return "TskDataSkinLabelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
  }
};

class TskDataSkinBitLabelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect skintextrect;
  int32_t symbolwidth = 0;
  int32_t symbolheight = 0;
  std::string symbols;
  const char* ClassName() const override { return "TskDataSkinBitLabelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("skintextrect", skintextrect);
    v.Integer("symbolwidth", symbolwidth, 0);
    v.Integer("symbolheight", symbolheight, 0);
    v.String("symbols", symbols, "");
  }
};

class TskDataSkinTrackBarControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect activeskinrect;
  SkinRect trackarea;
  SkinRect buttonrect;
  SkinRect activebuttonrect;
  bool vertical = false;
  bool buttontransparent = false;
  SkinColor buttontransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinTrackBarControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("trackarea", trackarea);
    v.Rect("buttonrect", buttonrect);
    v.Rect("activebuttonrect", activebuttonrect);
    v.Boolean("vertical", vertical);
    v.Boolean("buttontransparent", buttontransparent);
    v.Color("buttontransparentcolor", buttontransparentcolor);
  }
};

class TskDataSkinSplitterControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect gripperrect;
  bool grippertransparent = false;
  SkinColor grippertransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinSplitterControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("gripperrect", gripperrect);
    v.Boolean("grippertransparent", grippertransparent);
    v.Color("grippertransparentcolor", grippertransparentcolor);
  }
};

class TskDataSkinGaugeControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect progressarea;
  SkinRect progressrect;
  int32_t beginoffset = 0;
  int32_t endoffset = 0;
  bool vertical = false;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  bool progresstransparent = false;
  SkinColor progresstransparentcolor = 0;
  bool progressstretch = false;
  SkinRect animationskinrect;
  int32_t animationcountframes = 0;
  int32_t animationtimerinterval = 0;
  SkinRect progressanimationskinrect;
  int32_t progressanimationcountframes = 0;
  int32_t progressanimationtimerinterval = 0;
  int32_t animationbeginoffset = 0;
  int32_t animationendoffset = 0;
  const char* ClassName() const override { return "TskDataSkinGaugeControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("progressarea", progressarea);
    v.Rect("progressrect", progressrect);
    v.Integer("beginoffset", beginoffset, 0);
    v.Integer("endoffset", endoffset, 0);
    v.Boolean("vertical", vertical);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Boolean("progresstransparent", progresstransparent);
    v.Color("progresstransparentcolor", progresstransparentcolor);
    v.Boolean("progressstretch", progressstretch);
    v.Rect("animationskinrect", animationskinrect);
    v.Integer("animationcountframes", animationcountframes, 0);
    v.Integer("animationtimerinterval", animationtimerinterval, 0);
    v.Rect("progressanimationskinrect", progressanimationskinrect);
    v.Integer("progressanimationcountframes", progressanimationcountframes, 0);
    v.Integer("progressanimationtimerinterval", progressanimationtimerinterval, 0);
    v.Integer("animationbeginoffset", animationbeginoffset, 0);
    v.Integer("animationendoffset", animationendoffset, 0);
  }
};

class TskDataSkinButtonControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor disabledfontcolor = 0;
  SkinColor downfontcolor = 0;
  bool morphing = false;
  MorphKind morphkind = MorphKind::Default;
  SkinRect activeskinrect;
  SkinRect downskinrect;
  SkinRect focusedskinrect;
  SkinRect disabledskinrect;
  SkinRect animateskinrect;
  int32_t framecount = 0;
  int32_t animateinterval = 25;
  bool showfocus = false;
  SkinRect menumarkerflatrect;
  SkinRect menumarkerrect;
  SkinRect menumarkeractiverect;
  SkinRect menumarkerdownrect;
  SkinColor menumarkertransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinButtonControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("disabledfontcolor", disabledfontcolor);
    v.Color("downfontcolor", downfontcolor);
    v.Boolean("morphing", morphing);
    v.Word("morphkind", morphkind);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("downskinrect", downskinrect);
    v.Rect("focusedskinrect", focusedskinrect);
    v.Rect("disabledskinrect", disabledskinrect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount, 0);
    v.Integer("animateinterval", animateinterval, 25);
    v.Boolean("showfocus", showfocus);
    v.Rect("menumarkerflatrect", menumarkerflatrect);
    v.Rect("menumarkerrect", menumarkerrect);
    v.Rect("menumarkeractiverect", menumarkeractiverect);
    v.Rect("menumarkerdownrect", menumarkerdownrect);
    v.Color("menumarkertransparentcolor", menumarkertransparentcolor);
  }
};

class TskDataSkinMenuButtonControl : public TskDataSkinButtonControl {
 public:
  using TskDataSkinButtonControl::TskDataSkinButtonControl;
  SkinRect trackbuttonrect;
  const char* ClassName() const override { return "TskDataSkinMenuButtonControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinButtonControl::VisitFields(v);
    v.Rect("trackbuttonrect", trackbuttonrect);
  }
};

class TskDataSkinCheckRadioControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor unenabledfontcolor = 0;
  SkinColor framefontcolor = 0;
  bool morphing = false;
  MorphKind morphkind = MorphKind::Default;
  SkinRect activeskinrect;
  SkinRect checkimagearea;
  SkinRect textarea;
  SkinRect checkimagerect;
  SkinRect uncheckimagerect;
  SkinRect activecheckimagerect;
  SkinRect activeuncheckimagerect;
  SkinRect unenabledcheckimagerect;
  SkinRect unenableduncheckimagerect;
  SkinRect grayedcheckimagerect;
  SkinRect activegrayedcheckimagerect;
  const char* ClassName() const override { return "TskDataSkinCheckRadioControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("unenabledfontcolor", unenabledfontcolor);
    v.Color("framefontcolor", framefontcolor);
    v.Boolean("morphing", morphing);
    v.Word("morphkind", morphkind);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("checkimagearea", checkimagearea);
    v.Rect("textarea", textarea);
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("uncheckimagerect", uncheckimagerect);
    v.Rect("activecheckimagerect", activecheckimagerect);
    v.Rect("activeuncheckimagerect", activeuncheckimagerect);
    v.Rect("unenabledcheckimagerect", unenabledcheckimagerect);
    v.Rect("unenableduncheckimagerect", unenableduncheckimagerect);
    v.Rect("grayedcheckimagerect", grayedcheckimagerect);
    v.Rect("activegrayedcheckimagerect", activegrayedcheckimagerect);
  }
};

class TskDataSkinScrollBoxControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  int32_t bgpictureindex = -1;
  const char* ClassName() const override { return "TskDataSkinScrollBoxControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.PictureIndex("bgpictureindex", bgpictureindex);
  }
};

class TskDataSkinPanelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  int32_t bgpictureindex = -1;
  SkinRect captionrect;
  SkinAlignment alignment = SkinAlignment::Center;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinRect checkimagerect;
  SkinRect uncheckimagerect;
  SkinRect markframerect;
  SkinRect framerect;
  SkinRect frametextrect;
  int32_t frameleftoffset = 0;
  int32_t framerightoffset = 0;
  SkinRect gripperrect;
  bool grippertransparent = false;
  SkinColor grippertransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinPanelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.PictureIndex("bgpictureindex", bgpictureindex);
    v.Rect("captionrect", captionrect);
    v.Word("alignment", alignment);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("uncheckimagerect", uncheckimagerect);
    v.Rect("markframerect", markframerect);
    v.Rect("framerect", framerect);
    v.Rect("frametextrect", frametextrect);
    v.Integer("frameleftoffset", frameleftoffset, 0);
    v.Integer("framerightoffset", framerightoffset, 0);
    v.Rect("gripperrect", gripperrect);
    v.Boolean("grippertransparent", grippertransparent);
    v.Color("grippertransparentcolor", grippertransparentcolor);
  }
};

class TskDataSkinExPanelControl : public TskDataSkinCustomControl {
 public:
  using TskDataSkinCustomControl::TskDataSkinCustomControl;
  SkinRect rollhskinrect;
  SkinRect rollvskinrect;
  int32_t rollleftoffset = 0;
  int32_t rollrightoffset = 0;
  int32_t rolltopoffset = 0;
  int32_t rollbottomoffset = 0;
  SkinRect rollvcaptionrect;
  SkinRect rollhcaptionrect;
  SkinRect closebuttonrect;
  SkinRect closebuttonactiverect;
  SkinRect closebuttondownrect;
  SkinRect hrollbuttonrect;
  SkinRect hrollbuttonactiverect;
  SkinRect hrollbuttondownrect;
  SkinRect hrestorebuttonrect;
  SkinRect hrestorebuttonactiverect;
  SkinRect hrestorebuttondownrect;
  SkinRect vrollbuttonrect;
  SkinRect vrollbuttonactiverect;
  SkinRect vrollbuttondownrect;
  SkinRect vrestorebuttonrect;
  SkinRect vrestorebuttonactiverect;
  SkinRect vrestorebuttondownrect;
  SkinRect captionrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  bool buttonstransparent = false;
  SkinColor buttonstransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinExPanelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("rollhskinrect", rollhskinrect);
    v.Rect("rollvskinrect", rollvskinrect);
    v.Integer("rollleftoffset", rollleftoffset, 0);
    v.Integer("rollrightoffset", rollrightoffset, 0);
    v.Integer("rolltopoffset", rolltopoffset, 0);
    v.Integer("rollbottomoffset", rollbottomoffset, 0);
    v.Rect("rollvcaptionrect", rollvcaptionrect);
    v.Rect("rollhcaptionrect", rollhcaptionrect);
    v.Rect("closebuttonrect", closebuttonrect);
    v.Rect("closebuttonactiverect", closebuttonactiverect);
    v.Rect("closebuttondownrect", closebuttondownrect);
    v.Rect("hrollbuttonrect", hrollbuttonrect);
    v.Rect("hrollbuttonactiverect", hrollbuttonactiverect);
    v.Rect("hrollbuttondownrect", hrollbuttondownrect);
    v.Rect("hrestorebuttonrect", hrestorebuttonrect);
    v.Rect("hrestorebuttonactiverect", hrestorebuttonactiverect);
    v.Rect("hrestorebuttondownrect", hrestorebuttondownrect);
    v.Rect("vrollbuttonrect", vrollbuttonrect);
    v.Rect("vrollbuttonactiverect", vrollbuttonactiverect);
    v.Rect("vrollbuttondownrect", vrollbuttondownrect);
    v.Rect("vrestorebuttonrect", vrestorebuttonrect);
    v.Rect("vrestorebuttonactiverect", vrestorebuttonactiverect);
    v.Rect("vrestorebuttondownrect", vrestorebuttondownrect);
    v.Rect("captionrect", captionrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Boolean("buttonstransparent", buttonstransparent);
    v.Color("buttonstransparentcolor", buttonstransparentcolor);
  }
};

class TskDataSkinFormInfo : public SkinRecord {
 public:
  using SkinRecord::SkinRecord;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  SkinRect clientrect;
  int32_t bgpictureindex = -1;
  int32_t mdibgpictureindex = -1;
  bool leftstretch = false;
  bool rightstretch = false;
  bool topstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  StretchType stretchtype = StretchType::Full;
  bool mdibgstretcheffect = false;
  StretchType mdibgstretchtype = StretchType::Full;
  SkinRect buttonsrect;
  SkinRect captionrect;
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
  int32_t cursorindex = -1;
  bool autorenderinginactiveimage = false;
  InactiveEffect inactiveeffect = InactiveEffect::Brightness;
  SkinRect sizegriparea;
  std::string statusbarname;
  const char* ClassName() const override { return "TskDataSkinFormInfo"; }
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
    v.Integer("buttonsoffset", buttonsoffset, 0);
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
    v.Integer("borderwidth", borderwidth, 0);
    v.Integer("formminwidth", formminwidth, 0);
    v.Boolean("mditabstransparent", mditabstransparent);
    v.Boolean("mainmenubartransparent", mainmenubartransparent);
    v.Integer("cursorindex", cursorindex, -1);
    v.Boolean("autorenderinginactiveimage", autorenderinginactiveimage);
    v.Word("inactiveeffect", inactiveeffect);
    v.Rect("sizegriparea", sizegriparea);
    v.String("statusbarname", statusbarname, "");
  }
};

class TskDataSkinPopupWindow : public SkinRecord {
 public:
  using SkinRecord::SkinRecord;
  int32_t windowpictureindex = -1;
  int32_t maskpictureindex = -1;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  int32_t cursorindex = -1;
  SkinRect itemsrect;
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
    v.Integer("cursorindex", cursorindex, -1);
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

class TskDataSkinHintWindow : public SkinRecord {
 public:
  using SkinRecord::SkinRecord;
  int32_t windowpictureindex = -1;
  int32_t maskpictureindex = -1;
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  SkinRect clientrect;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  bool leftstretch = false;
  bool rightstretch = false;
  bool topstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  StretchType stretchtype = StretchType::Full;
  const char* ClassName() const override { return "TskDataSkinHintWindow"; }
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.PictureIndex("windowpictureindex", windowpictureindex);
    v.PictureIndex("maskpictureindex", maskpictureindex);
    v.Point("lefttoppoint", lefttoppoint);
    v.Point("righttoppoint", righttoppoint);
    v.Point("leftbottompoint", leftbottompoint);
    v.Point("rightbottompoint", rightbottompoint);
    v.Rect("clientrect", clientrect);
    v.String("fontname", fontname, "Arial");
    v.Integer("fontheight", fontheight, 14);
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

class TskSkinColors : public SkinRecord {
 public:
  using SkinRecord::SkinRecord;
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
    v.Integer("cbtnface", cbtnface, 0);
    v.Integer("cbtntext", cbtntext, 0);
    v.Integer("cwindow", cwindow, 0);
    v.Integer("cwindowtext", cwindowtext, 0);
    v.Integer("chighlight", chighlight, 0);
    v.Integer("chighlighttext", chighlighttext, 0);
    v.Integer("cbtnhighlight", cbtnhighlight, 0);
    v.Integer("cbtnshadow", cbtnshadow, 0);
    v.Integer("c3dlight", c3dlight, 0);
    v.Integer("c3ddkshadow", c3ddkshadow, 0);
  }
};


// A user object reads only these three keys, none of its base's others.
class TskDataUserObject : public TskDataSkinObject {
 public:
  using TskDataSkinObject::TskDataSkinObject;
  const char* ClassName() const override { return "TskDataUserObject"; }
  void VisitFields(FieldVisitor& v) override {
    v.Boolean("rollup", rollup);
    v.Rect("skinrect", skinrect);
    v.Integer("cursorindex", cursorindex, -1);
  }
};

// Record for an entry "name:type" of [SKINOBJECTS] / [SKINCONTROLS]; null for a type outside
// the table (type words match case-sensitively).
std::unique_ptr<TskDataSkinObject> CreateObjectRecord(std::string_view type, std::string name);
std::unique_ptr<TskDataSkinControl> CreateControlRecord(std::string_view type, std::string name);

}  // namespace tavlox::skin
