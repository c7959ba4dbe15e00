// The records of [SKINOBJECTS]: the parts drawn on a window's frame (caption, buttons, menu
// items, labels, gauges, ...), each read from the section named after the object.
#pragma once

#include <cstdint>
#include <string>

#include "skin/SkinRecordBase.h"

namespace tavlox::skin {

// Root of every record in this file. Its VisitFields hands the visitor the keys of SkinRecord
// first and then its own, and each subclass calls the one above it first, so base keys always come
// before derived ones. RecordDefaults takes the class itself and its direct base, and the
// using-declaration in each class inherits its constructors.
class TskDataSkinObject : public RecordDefaults<TskDataSkinObject, SkinRecord> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string hint;
  bool rollup = false;
  // Starts at -1. It is visited through PictureIndex, whereas cursorindex below is a plain
  // Integer.
  int32_t activepictureindex = -1;
  bool skinrectinapicture = false;
  int32_t cursorindex = -1;
  SkinRect skinrect;
  SkinRect activeskinrect;
  SkinRect inactiveskinrect;
  bool morphing = false;
  // Enum members are visited through Word, as in every class here.
  MorphKind morphkind = MorphKind::Default;
  const char* ClassName() const override { return "TskDataSkinObject"; }
  // Each member is visited exactly once, under a key spelled as the member, in declaration order.
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.String("hint", hint);
    v.Boolean("rollup", rollup);
    v.PictureIndex("activepictureindex", activepictureindex);
    v.Boolean("skinrectinapicture", skinrectinapicture);
    v.Integer("cursorindex", cursorindex);
    v.Rect("skinrect", skinrect);
    v.Rect("activeskinrect", activeskinrect);
    v.Rect("inactiveskinrect", inactiveskinrect);
    v.Boolean("morphing", morphing);
    v.Word("morphkind", morphkind);
  }
};

// Reads every key of TskDataSkinObject, then the three below.
class TskDataSkinButton : public RecordDefaults<TskDataSkinButton, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect downrect;
  SkinRect disableskinrsect;
  // Starts at -1, like the object's index fields.
  int32_t groupindex = -1;
  const char* ClassName() const override { return "TskDataSkinButton"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Rect("downrect", downrect);
    v.Rect("disableskinrsect", disableskinrsect);
    v.Integer("groupindex", groupindex);
  }
};

// Adds a command and four restore rectangles to the button's keys, so its full key list is
// SkinRecord's, the object's, the button's and then these.
class TskDataSkinStdButton : public RecordDefaults<TskDataSkinStdButton, TskDataSkinButton> {
 public:
  using RecordDefaults::RecordDefaults;
  // Read as a Word; starts at SkinCommand::Default.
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

// It has no VisitFields of its own, so it reads exactly the keys of TskDataSkinStdButton; only
// ClassName tells the two apart.
class TskDataSkinMainMenuBarButton : public RecordDefaults<TskDataSkinMainMenuBarButton, TskDataSkinStdButton> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataSkinMainMenuBarButton"; }
};

// The caption's text, font, shadow, light, frame and animation settings, read after the object's
// keys.
class TskDataSkinCaption : public RecordDefaults<TskDataSkinCaption, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  bool defaultcaption = false;
  SkinRect textrect;
  // The font defaults (Arial, 14, fsPlain) are the same as MenuFont's, while every colour here
  // starts at 0.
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
  // Starts at 25, while framecount starts at 0.
  int32_t animateinterval = 25;
  bool inactiveanimation = false;
  bool fullframe = false;
  const char* ClassName() const override { return "TskDataSkinCaption"; }
  // Same pattern as the base: TskDataSkinObject's keys first, then these in declaration order.
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Boolean("defaultcaption", defaultcaption);
    v.Rect("textrect", textrect);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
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
    v.Integer("frameleftoffset", frameleftoffset);
    v.Integer("framerightoffset", framerightoffset);
    v.Boolean("stretcheffect", stretcheffect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount);
    v.Integer("animateinterval", animateinterval);
    v.Boolean("inactiveanimation", inactiveanimation);
    v.Boolean("fullframe", fullframe);
  }
};

// The record that MenuLook::item points at, the "MENUITEM" or "menuitem" record. When the skin's
// font is used, its font members give MenuLook::ItemFont, except the colour, which stays the
// default font's.
class TskDataSkinMenuItem : public RecordDefaults<TskDataSkinMenuItem, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  // Offsets and divider rectangle for the item and separator pictures, followed by text and image
  // rectangles, font, effect, image-colour and mark rectangles.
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
  // Starts at 25, while framecount starts at 0, as in the caption.
  int32_t animateinterval = 25;
  bool inactiveanimation = false;
  bool useimagecolor = false;
  SkinColor imagecolor = 0;
  SkinColor activeimagecolor = 0;
  bool inactivetransparent = false;
  // Each mark (check, radio, arrow) has a normal and an active rectangle.
  SkinRect checkimagerect;
  SkinRect activecheckimagerect;
  SkinRect radioimagerect;
  SkinRect activeradioimagerect;
  SkinRect arrowimagerect;
  SkinRect activearrowimagerect;
  const char* ClassName() const override { return "TskDataSkinMenuItem"; }
  void AfterRead() override;
  // Besides VisitFields, this class overrides AfterRead.
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("itemleftoffset", itemleftoffset);
    v.Integer("itemrightoffset", itemrightoffset);
    v.Rect("dividerrect", dividerrect);
    v.Integer("dividerleftoffset", dividerleftoffset);
    v.Integer("dividerrightoffset", dividerrightoffset);
    v.Rect("textrect", textrect);
    v.Rect("imagerect", imagerect);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("unenabledfontcolor", unenabledfontcolor);
    v.Boolean("stretcheffect", stretcheffect);
    v.Boolean("inactivestretcheffect", inactivestretcheffect);
    v.Boolean("dividerstretcheffect", dividerstretcheffect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount);
    v.Integer("animateinterval", animateinterval);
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

// A sibling of TskDataSkinMenuItem, not a subclass. It shares the offsets, text rectangle, font
// and animation keys, adds downrect and downfontcolor, and has none of the divider, image or mark
// keys.
class TskDataSkinMainMenuItem : public RecordDefaults<TskDataSkinMainMenuItem, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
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
    v.Integer("itemleftoffset", itemleftoffset);
    v.Integer("itemrightoffset", itemrightoffset);
    v.Rect("downrect", downrect);
    v.Rect("textrect", textrect);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("downfontcolor", downfontcolor);
    v.Color("unenabledfontColor", unenabledfontcolor);
    v.Boolean("stretcheffect", stretcheffect);
    v.Rect("animateskinrect", animateskinrect);
    v.Integer("framecount", framecount);
    v.Integer("animateinterval", animateinterval);
    v.Boolean("inactiveanimation", inactiveanimation);
  }
};

// No VisitFields of its own: it reads the same keys as TskDataSkinMainMenuItem under another class
// name.
class TskDataSkinMainMenuBarItem : public RecordDefaults<TskDataSkinMainMenuBarItem, TskDataSkinMainMenuItem> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataSkinMainMenuBarItem"; }
};

// Font, alignment and a fixed text, read after the object's keys.
class TskDataSkinLabel : public RecordDefaults<TskDataSkinLabel, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  // Starts centred, as in the caption.
  SkinAlignment alignment = SkinAlignment::Center;
  std::string textvalue;
  const char* ClassName() const override { return "TskDataSkinLabel"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.String("fontName", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Word("alignment", alignment);
    v.String("textvalue", textvalue);
  }
};

// A label drawn from symbol pictures: symbolwidth and symbolheight start at 0, and the transparent
// colour starts at 0.
class TskDataSkinBitLabel : public RecordDefaults<TskDataSkinBitLabel, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string textvalue;
  int32_t symbolwidth = 0;
  int32_t symbolheight = 0;
  std::string symbols;
  bool transparent = false;
  SkinColor transparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinBitLabel"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.String("textvalue", textvalue);
    v.Integer("symbolwidth", symbolwidth);
    v.Integer("symbolheight", symbolheight);
    v.String("symbols", symbols);
    v.Boolean("transparent", transparent);
    v.Color("transparentcolor", transparentcolor);
  }
};

// Reads minvalue, maxvalue and kind after the object's keys; both values start at 0, and kind
// starts horizontal.
class TskDataSkinGauge : public RecordDefaults<TskDataSkinGauge, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  GaugeKind kind = GaugeKind::Horizontal;
  const char* ClassName() const override { return "TskDataSkinGauge"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("minvalue", minvalue);
    v.Integer("maxvalue", maxvalue);
    v.Word("kind", kind);
  }
};

// The same four keys as TskDataSkinFrameRegulatorObject without kind.
class TskDataSkinFrameGaugeObject : public RecordDefaults<TskDataSkinFrameGaugeObject, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  int32_t countframes = 0;
  FramesPlacement framesplacement = FramesPlacement::Horizontal;
  const char* ClassName() const override { return "TskDataSkinFrameGaugeObject"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("minvalue", minvalue);
    v.Integer("maxvalue", maxvalue);
    v.Integer("countframes", countframes);
    v.Word("framesplacement", framesplacement);
  }
};

// Derives from TskDataSkinObject directly, not from TskDataSkinFrameGaugeObject, so it repeats
// that class's four keys and then adds kind.
class TskDataSkinFrameRegulatorObject : public RecordDefaults<TskDataSkinFrameRegulatorObject, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  int32_t countframes = 0;
  FramesPlacement framesplacement = FramesPlacement::Horizontal;
  // Starts as RegulatorKind::Round.
  RegulatorKind kind = RegulatorKind::Round;
  const char* ClassName() const override { return "TskDataSkinFrameRegulatorObject"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinObject::VisitFields(v);
    v.Integer("minvalue", minvalue);
    v.Integer("maxvalue", maxvalue);
    v.Integer("countframes", countframes);
    v.Word("framesplacement", framesplacement);
    v.Word("kind", kind);
  }
};

// The only record here with point fields, read through Point.
class TskDataSkinTrackBar : public RecordDefaults<TskDataSkinTrackBar, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect buttonrect;
  SkinRect activebuttonrect;
  SkinPoint beginpoint;
  SkinPoint endpoint;
  int32_t minvalue = 0;
  int32_t maxvalue = 0;
  // Both flags start false and the button's transparent colour starts at 0.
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
    v.Integer("minvalue", minvalue);
    v.Integer("maxvalue", maxvalue);
    v.Boolean("mousedownchangevalue", mousedownchangevalue);
    v.Boolean("buttontransparent", buttontransparent);
    v.Color("buttontransparentcolor", buttontransparentcolor);
  }
};

// Shares the command key and the four restore rectangles with TskDataSkinStdButton, but derives
// from TskDataSkinObject, so it reads none of the button's keys.
class TskDataSkinAnimate : public RecordDefaults<TskDataSkinAnimate, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t countframes = 0;
  bool cycle = false;
  bool buttonstyle = false;
  // Starts at 0, unlike the caption's and menu item's animateinterval of 25.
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
    v.Integer("countframes", countframes);
    v.Boolean("cycle", cycle);
    v.Boolean("buttonstyle", buttonstyle);
    v.Integer("timerinterval", timerinterval);
    v.Word("command", command);
    v.Rect("downskinrect", downskinrect);
    v.Rect("restorerect", restorerect);
    v.Rect("restoreactiverect", restoreactiverect);
    v.Rect("restoredownrect", restoredownrect);
    v.Rect("restoreinactiverect", restoreinactiverect);
  }
};

// No VisitFields of its own: it reads exactly TskDataSkinObject's keys.
class TskDataSkinSwitch : public RecordDefaults<TskDataSkinSwitch, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataSkinSwitch"; }
};

// A user object reads only these three keys, none of its base's others.
class TskDataUserObject : public RecordDefaults<TskDataUserObject, TskDataSkinObject> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataUserObject"; }
  // It does not call TskDataSkinObject::VisitFields, so SkinRecord's keys are not visited either.
  // Members such as hint or morphing are left as initialised, as far as this method goes.
  void VisitFields(FieldVisitor& v) override {
    v.Boolean("rollup", rollup);
    v.Rect("skinrect", skinrect);
    v.Integer("cursorindex", cursorindex);
  }
};

}  // namespace tavlox::skin
