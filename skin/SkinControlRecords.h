// The records of [SKINCONTROLS]: the looks of the skinned controls (panels, buttons, lists,
// scroll bars, ...), each read from the section named after the control.
#pragma once

#include <cstdint>
#include <string>

#include "skin/SkinRecordBase.h"

namespace tavlox::skin {

// Base of every record in this file. It holds what all skinned controls share: the picture, the
// mask, a cursor and the skinrect cut from the picture. ControlSkin::Found hands back a pointer of
// this type for a record of any class, so the record can be asked for its ClassName or cast to a
// derived class before class-specific fields are read.
class TskDataSkinControl : public RecordDefaults<TskDataSkinControl, SkinRecord> {
 public:
  using RecordDefaults::RecordDefaults;
  // Index of the picture the skinrect is cut from. The default -1 lies below every list position.
  // ControlSkin::Picture returns null when the index lies beyond the skin's pictures, so a drawer
  // must check that pointer rather than trust this number.
  int32_t pictureindex = -1;
  // Index of the mask picture, laid out like the main picture. ControlSkin::RegionRects turns the
  // mask's black pixels into the window region's rectangles. Without a mask that list is empty,
  // and the region is removed rather than clipped.
  int32_t maskpictureindex = -1;
  // Visited as a plain Integer, unlike the two fields above, which go through PictureIndex. A
  // visitor can therefore treat picture references differently from this number.
  int32_t cursorindex = -1;
  // The source rectangle of the look in the picture. It also sets the base size that SizeFor and
  // ClientRectFor measure growth against. An empty skinrect makes LayoutKindOf return None,
  // whatever the four points of a derived record hold.
  SkinRect skinrect;
  const char* ClassName() const override { return "TskDataSkinControl"; }
  // Visits SkinRecord's fields first, then this class's four keys, in this order. Every subclass
  // below calls its direct base's VisitFields before its own keys, so the visit always runs from
  // base to most-derived class. The key strings equal the member names.
  void VisitFields(FieldVisitor& v) override {
    SkinRecord::VisitFields(v);
    v.PictureIndex("pictureindex", pictureindex);
    v.PictureIndex("maskpictureindex", maskpictureindex);
    v.Integer("cursorindex", cursorindex);
    v.Rect("skinrect", skinrect);
  }
};

// The record class that ControlSkin::Record, LayoutKindOf, ControlPieceLayout and the Draw
// functions work with. Classes derived straight from TskDataSkinControl, such as the bevel,
// slider, tab and grid records, are not of this type. ControlSkin::Record therefore stays null for
// them, while Found still returns them.
class TskDataSkinCustomControl : public RecordDefaults<TskDataSkinCustomControl, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  // The four points split the skinrect into corner, edge and centre pieces. LayoutKindOf tests
  // them in order and takes the first match. All four at 0,0 gives Fixed. A rightbottompoint
  // non-zero in both x and y gives Full. Otherwise a set righttoppoint gives Horizontal and a set
  // leftbottompoint gives Vertical.
  SkinPoint lefttoppoint;
  SkinPoint righttoppoint;
  SkinPoint leftbottompoint;
  SkinPoint rightbottompoint;
  // Given relative to the skinrect. ClientRectFor grows it by the control's growth over the
  // skinrect. For example, a Horizontal record with skinrect 100x30, clientrect (5,5,95,25) and a
  // control 160 wide grows only the right edge by 60, giving (5,5,155,25). A Fixed record keeps
  // the clientrect as it is.
  SkinRect clientrect;
  // These four flags and stretcheffect choose how edge and centre pieces fill the extra size. They
  // are handed on through ControlPieceLayout, which builds the PieceLayout the draw functions use.
  bool leftstretch = false;
  bool topstretch = false;
  bool rightstretch = false;
  bool bottomstretch = false;
  bool stretcheffect = false;
  // Defaults to Full. Like every enum field in this file, it is visited through Word rather than
  // Integer.
  StretchType stretchtype = StretchType::Full;
  const char* ClassName() const override { return "TskDataSkinCustomControl"; }
  // Runs TskDataSkinControl's keys first, so pictureindex and skinrect are already read when the
  // points and clientrect keys are visited.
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

// Holds only two colours on top of the base fields. It is not a TskDataSkinCustomControl, so it
// has no points or clientrect of its own.
class TskDataSkinBevel : public RecordDefaults<TskDataSkinBevel, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinColor lightcolor = 0;
  SkinColor darkcolor = 0;
  const char* ClassName() const override { return "TskDataSkinBevel"; }
  // Reads the base keys, then the two colours. A colour not present in the section keeps its
  // default of 0.
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Color("lightcolor", lightcolor);
    v.Color("darkcolor", darkcolor);
  }
};

// A slider record with separate ruler and thumb rectangles for the horizontal and vertical
// orientations. Only the pair that fits the control's orientation needs to be filled in the skin.
class TskDataSkinSlider : public RecordDefaults<TskDataSkinSlider, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinColor bgcolor = 0;
  SkinRect hrulerrect;
  SkinRect hthumbrect;
  SkinRect vrulerrect;
  SkinRect vthumbrect;
  // Plain integer, 0 by default. Its unit is whatever the slider's drawing code reads it as.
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
    v.Integer("edgesize", edgesize);
    v.Color("pointscolor", pointscolor);
  }
};

// Has the same five fields, keys and defaults as the list view and rich edit records that follow.
// Only ClassName tells these three records apart.
class TskDataSkinTreeView : public RecordDefaults<TskDataSkinTreeView, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  // Defaults to "Arial" at height 14 and fsPlain. These are the same font defaults used by every
  // record below that carries a font.
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  // Kept as a uint8_t and visited through FontStyles, not Integer, so the visitor decides how the
  // style value is read and written.
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor bgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinTreeView"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("bgcolor", bgcolor);
  }
};

// Same fields, keys and defaults as the tree view record. Only the class name differs, which lets
// a skin give each control class its own values.
class TskDataSkinListView : public RecordDefaults<TskDataSkinListView, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor bgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinListView"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("bgcolor", bgcolor);
  }
};

// Same field set as the tree view and list view records. It is distinguished only by ClassName.
class TskDataSkinRichEdit : public RecordDefaults<TskDataSkinRichEdit, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor bgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinRichEdit"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("bgcolor", bgcolor);
  }
};

// A menu bar record. Its caption buttons are given as strings rather than rectangles or indexes,
// and those strings are empty by default.
class TskDataSkinMainMenuBar : public RecordDefaults<TskDataSkinMainMenuBar, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  // Visited straight after the base fields, ahead of the five name strings.
  SkinRect itemsrect;
  std::string menubaritem;
  std::string closebutton;
  std::string minbutton;
  std::string maxbutton;
  std::string sysmenubutton;
  SkinColor trackmarkcolor = 0;
  SkinColor trackmarkactivecolor = 0;
  // This is the menu bar's own member with the same key name as TskDataSkinCustomControl's
  // stretcheffect. It is needed because this class derives from TskDataSkinControl directly.
  bool stretcheffect = false;
  bool itemtransparent = false;
  const char* ClassName() const override { return "TskDataSkinMainMenuBar"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Rect("itemsrect", itemsrect);
    v.String("menubaritem", menubaritem);
    v.String("closebutton", closebutton);
    v.String("minbutton", minbutton);
    v.String("maxbutton", maxbutton);
    v.String("sysmenubutton", sysmenubutton);
    v.Color("trackmarkcolor", trackmarkcolor);
    v.Color("trackmarkactivecolor", trackmarkactivecolor);
    v.Boolean("stretcheffect", stretcheffect);
    v.Boolean("itemtransparent", itemtransparent);
  }
};

// A tab control record. It repeats the custom control's points, clientrect, stretch flags and
// stretchtype as members of its own, because it derives from TskDataSkinControl. LayoutKindOf and
// ControlPieceLayout take a TskDataSkinCustomControl, so this record cannot be passed to them.
class TskDataSkinTabControl : public RecordDefaults<TskDataSkinTabControl, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  // These four rectangles hold one tab's look for the normal, active, focused and mouse-in states.
  // They are followed by the client rectangle of the page area.
  SkinRect tabrect;
  SkinRect activetabrect;
  SkinRect focustabrect;
  SkinRect mouseintabrect;
  SkinRect clientrect;
  // A second picture reference for the background. It is visited through PictureIndex like the
  // base indexes and defaults to -1.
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
  // The tab text has its own font plus a colour for each of the four tab states.
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor focusfontcolor = 0;
  SkinColor mouseinfontcolor = 0;
  // A string, empty by default, visited in order among the font and focus keys.
  std::string updown;
  bool showfocus = false;
  int32_t focusoffsetx = 0;
  int32_t focusoffsety = 0;
  // The close button has normal, active and down rectangles. buttontransparent and
  // buttontransparentcolor follow them and close the visit.
  SkinRect closebuttonrect;
  SkinRect closebuttonactiverect;
  SkinRect closebuttondownrect;
  bool buttontransparent = false;
  SkinColor buttontransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinTabControl"; }
  // The visit order matches the member order. A field added to the class must also be added here,
  // or it will never be read or written.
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
    v.Integer("tableftoffset", tableftoffset);
    v.Integer("tabrightoffset", tabrightoffset);
    v.Rect("tabsbgrect", tabsbgrect);
    v.Boolean("tabstretcheffect", tabstretcheffect);
    v.Boolean("leftstretch", leftstretch);
    v.Boolean("topstretch", topstretch);
    v.Boolean("rightstretch", rightstretch);
    v.Boolean("bottomstretch", bottomstretch);
    v.Boolean("stretcheffect", stretcheffect);
    v.Word("stretchtype", stretchtype);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.Color("mouseinfontcolor", mouseinfontcolor);
    v.String("updown", updown);
    v.Boolean("showfocus", showfocus);
    v.Integer("focusoffsetx", focusoffsetx);
    v.Integer("focusoffsety", focusoffsety);
    v.Rect("closebuttonrect", closebuttonrect);
    v.Rect("closebuttonactiverect", closebuttonactiverect);
    v.Rect("closebuttondownrect", closebuttondownrect);
    v.Boolean("buttontransparent", buttontransparent);
    v.Color("buttontransparentcolor", buttontransparentcolor);
  }
};

// A grid record. Fixed cells and normal cells each get their own rectangles, side offsets, text
// rectangle, font and stretch flag.
class TskDataSkinGridControl : public RecordDefaults<TskDataSkinGridControl, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
  // The grid's own background picture index, separate from the base pictureindex. It defaults to
  // -1.
  int32_t bgpictureindex = -1;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor selectfontcolor = 0;
  SkinColor focusfontcolor = 0;
  // The second font set, used for the fixed cells. It has the same defaults as the first: "Arial",
  // 14, fsPlain.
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
    v.Integer("fixedcellleftoffset", fixedcellleftoffset);
    v.Integer("fixedcellrightoffset", fixedcellrightoffset);
    v.Rect("fixedcelltextrect", fixedcelltextrect);
    v.Integer("cellleftoffset", cellleftoffset);
    v.Integer("cellrightoffset", cellrightoffset);
    v.Rect("celltextrect", celltextrect);
    v.Color("linescolor", linescolor);
    v.Color("bgcolor", bgcolor);
    v.PictureIndex("bgpictureindex", bgpictureindex);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("selectfontcolor", selectfontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.String("fixedfontname", fixedfontname);
    v.Integer("fixedfontheight", fixedfontheight);
    v.FontStyles("fixedfontstyle", fixedfontstyle);
    v.Color("fixedfontcolor", fixedfontcolor);
    v.Boolean("cellstretcheffect", cellstretcheffect);
    v.Boolean("fixedcellstretcheffect", fixedcellstretcheffect);
    v.Boolean("showfocus", showfocus);
  }
};

// A plain label record with a font and two colours. It is not a TskDataSkinCustomControl, so it
// has no points or clientrect.
class TskDataSkinStdLabelControl : public RecordDefaults<TskDataSkinStdLabelControl, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  const char* ClassName() const override { return "TskDataSkinStdLabelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
  }
};

// The common base of the four frame records below. It holds a frame count and how the frames are
// placed in the skinrect.
class TskDataSkinFrameControl : public RecordDefaults<TskDataSkinFrameControl, TskDataSkinControl> {
 public:
  using RecordDefaults::RecordDefaults;
  // Defaults to 0, so a record that never sets it has no frames to count.
  int32_t framescount = 0;
  // An enum visited as a Word. Its default is Horizontal.
  FramesPlacement framesplacement = FramesPlacement::Horizontal;
  const char* ClassName() const override { return "TskDataSkinFrameControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinControl::VisitFields(v);
    v.Integer("framescount", framescount);
    v.Word("framesplacement", framesplacement);
  }
};

// Adds no fields and keeps FrameControl's VisitFields. It reads exactly framescount and
// framesplacement, and only ClassName sets it apart.
class TskDataSkinAnimateControl : public RecordDefaults<TskDataSkinAnimateControl, TskDataSkinFrameControl> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataSkinAnimateControl"; }
};

// Like the animate record, this adds nothing but its class name to the frame control.
class TskDataSkinSwitchControl : public RecordDefaults<TskDataSkinSwitchControl, TskDataSkinFrameControl> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataSkinSwitchControl"; }
};

// Like the animate and switch records, this adds only its class name to the frame control.
class TskDataSkinFrameGauge : public RecordDefaults<TskDataSkinFrameGauge, TskDataSkinFrameControl> {
 public:
  using RecordDefaults::RecordDefaults;
  const char* ClassName() const override { return "TskDataSkinFrameGauge"; }
};

// The only frame record with an extra key. It adds kind, which defaults to Round.
class TskDataSkinFrameRegulator : public RecordDefaults<TskDataSkinFrameRegulator, TskDataSkinFrameControl> {
 public:
  using RecordDefaults::RecordDefaults;
  RegulatorKind kind = RegulatorKind::Round;
  const char* ClassName() const override { return "TskDataSkinFrameRegulator"; }
  void VisitFields(FieldVisitor& v) override {
    // Calls TskDataSkinFrameControl's VisitFields, so the base keys and the two frame keys come
    // before kind.
    TskDataSkinFrameControl::VisitFields(v);
    v.Word("kind", kind);
  }
};

// Builds on the full custom control layout, adding item and grip pieces with their own offsets and
// transparency colours.
class TskDataSkinControlBar : public RecordDefaults<TskDataSkinControlBar, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect itemrect;
  // A background picture reference separate from pictureindex. It defaults to -1.
  int32_t bgpictureindex = -1;
  SkinRect hgriprect;
  SkinRect vgriprect;
  // Paired offsets for the grip, plain integers defaulting to 0. itemoffset1 and itemoffset2 do
  // the same for items.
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
    v.Integer("gripoffset1", gripoffset1);
    v.Integer("gripoffset2", gripoffset2);
    v.Boolean("itemstretcheffect", itemstretcheffect);
    v.Integer("itemoffset1", itemoffset1);
    v.Integer("itemoffset2", itemoffset2);
    v.Boolean("itemtransparent", itemtransparent);
    v.Color("itemtransparentcolor", itemtransparentcolor);
    v.Boolean("griptransparent", griptransparent);
    v.Color("griptransparentcolor", griptransparentcolor);
  }
};

// Six button rectangles, three for each arrow. The names downupbuttonrect and downdownbuttonrect
// are kept as the key strings exactly.
class TskDataSkinUpDownControl : public RecordDefaults<TskDataSkinUpDownControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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

// A combo box record. Besides the custom layout it carries an active skinrect, item pieces, a font
// and four button states.
class TskDataSkinComboBox : public RecordDefaults<TskDataSkinComboBox, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  // It sits in the same picture as skinrect. ControlPieceLayout accepts such a rectangle as
  // `image` in place of skinrect, reading it with skinrect's size and points.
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
  // Refers to another record by name as a string, and is empty by default. ControlSkin::LookUp
  // matches names case-sensitively.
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
    v.Integer("itemleftoffset", itemleftoffset);
    v.Integer("itemrightoffset", itemrightoffset);
    v.Rect("itemtextrect", itemtextrect);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.String("listboxname", listboxname);
    v.Rect("buttonrect", buttonrect);
    v.Rect("activebuttonrect", activebuttonrect);
    v.Rect("downbuttonrect", downbuttonrect);
    v.Rect("unenabledbuttonrect", unenabledbuttonrect);
    v.Boolean("itemstretcheffect", itemstretcheffect);
    v.Boolean("focusitemstretcheffect", focusitemstretcheffect);
    v.Boolean("showfocus", showfocus);
  }
};

// A list box record. It holds item states, an optional caption with its own font, arrow and check
// button states, and the names of three scroll bar records.
class TskDataSkinListBox : public RecordDefaults<TskDataSkinListBox, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
  // A caption rectangle with a separate caption font set. Its defaults match those of the item
  // font.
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
  // The only string fields in this file with non-empty defaults. They hold names that are used
  // when the skin does not set them.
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
    v.Integer("itemleftoffset", itemleftoffset);
    v.Integer("itemrightoffset", itemrightoffset);
    v.Rect("itemtextrect", itemtextrect);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Color("activefontcolor", activefontcolor);
    v.Color("focusfontcolor", focusfontcolor);
    v.Rect("captionrect", captionrect);
    v.String("captionfontname", captionfontname);
    v.Integer("captionfontheight", captionfontheight);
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
    v.String("vscrollbarname", vscrollbarname);
    v.String("hscrollbarname", hscrollbarname);
    v.String("bothhscrollbarname", bothhscrollbarname);
    v.Boolean("showfocus", showfocus);
  }
};

// Derives from the list box, so a check list box record has every list box key plus two check
// images.
class TskDataSkinCheckListBox : public RecordDefaults<TskDataSkinCheckListBox, TskDataSkinListBox> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect checkimagerect;
  SkinRect uncheckimagerect;
  const char* ClassName() const override { return "TskDataSkinCheckListBox"; }
  void VisitFields(FieldVisitor& v) override {
    // Calling TskDataSkinListBox::VisitFields also brings in the custom control and base keys. The
    // two image rectangles are therefore visited last.
    TskDataSkinListBox::VisitFields(v);
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("uncheckimagerect", uncheckimagerect);
  }
};

// A scroll bar record. Its track area, arrow, thumb and glyph rectangles each come in normal,
// active and down states.
class TskDataSkinScrollBarControl : public RecordDefaults<TskDataSkinScrollBarControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
  // Two plain offsets for the thumb, defaulting to 0. The drawing code decides how they are used.
  int32_t thumboffset1 = 0;
  int32_t thumboffset2 = 0;
  bool thumbtransparent = false;
  SkinColor thumbtransparentcolor = 0;
  bool thumbstretcheffect = false;
  // Two minimum sizes for the thumb, both 0 by default. A skin that leaves them out sets no
  // minimum here.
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
    v.Integer("thumboffset1", thumboffset1);
    v.Integer("thumboffset2", thumboffset2);
    v.Boolean("thumbtransparent", thumbtransparent);
    v.Color("thumbtransparentcolor", thumbtransparentcolor);
    v.Boolean("thumbstretcheffect", thumbstretcheffect);
    v.Integer("thumbminsize", thumbminsize);
    v.Integer("thumbminpagesize", thumbminpagesize);
    v.Rect("glyphrect", glyphrect);
    v.Rect("activeglyphrect", activeglyphrect);
    v.Rect("downglyphrect", downglyphrect);
    v.Boolean("glyphtransparent", glyphtransparent);
    v.Color("glyphtransparentcolor", glyphtransparentcolor);
  }
};

// A spin edit record with an active skinrect, a font with three colours, and up and down buttons
// in three states each.
class TskDataSkinSpinEditControl : public RecordDefaults<TskDataSkinSpinEditControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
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

// An edit record with an active skinrect, a font with three colours and one button in four states.
// The memo record below extends it.
class TskDataSkinEditControl : public RecordDefaults<TskDataSkinEditControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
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

// A memo record. It reads every edit control key, then adds two background colours.
class TskDataSkinMemoControl : public RecordDefaults<TskDataSkinMemoControl, TskDataSkinEditControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinColor bgcolor = 0;
  SkinColor activebgcolor = 0;
  const char* ClassName() const override { return "TskDataSkinMemoControl"; }
  void VisitFields(FieldVisitor& v) override {
    // The chain runs base, custom control, edit, and then the memo's own keys.
    TskDataSkinEditControl::VisitFields(v);
    v.Color("bgcolor", bgcolor);
    v.Color("activebgcolor", activebgcolor);
  }
};

// Adds only a font to the custom layout. A label drawn without any record uses DrawDefaultLabel
// instead.
class TskDataSkinLabelControl : public RecordDefaults<TskDataSkinLabelControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  const char* ClassName() const override { return "TskDataSkinLabelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
  }
};

// A label drawn from a symbol strip. The symbols string, read as given, comes with each symbol's
// width and height and the rectangle the text takes from the picture.
class TskDataSkinBitLabelControl : public RecordDefaults<TskDataSkinBitLabelControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect skintextrect;
  int32_t symbolwidth = 0;
  int32_t symbolheight = 0;
  std::string symbols;
  const char* ClassName() const override { return "TskDataSkinBitLabelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("skintextrect", skintextrect);
    v.Integer("symbolwidth", symbolwidth);
    v.Integer("symbolheight", symbolheight);
    v.String("symbols", symbols);
  }
};

// A track bar record. A single flag, false by default, picks the vertical orientation.
class TskDataSkinTrackBarControl : public RecordDefaults<TskDataSkinTrackBarControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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

// Adds a gripper rectangle drawn over the custom layout, with an optional transparent colour.
class TskDataSkinSplitterControl : public RecordDefaults<TskDataSkinSplitterControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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

// A gauge record. It holds a progress area and picture, begin and end offsets, an orientation
// flag, a font and two optional animations.
class TskDataSkinGaugeControl : public RecordDefaults<TskDataSkinGaugeControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
  // The frame count and timer interval come in two sets, one for the gauge animation and one for
  // the progress animation. All four default to 0.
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
    v.Integer("beginoffset", beginoffset);
    v.Integer("endoffset", endoffset);
    v.Boolean("vertical", vertical);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Boolean("progresstransparent", progresstransparent);
    v.Color("progresstransparentcolor", progresstransparentcolor);
    v.Boolean("progressstretch", progressstretch);
    v.Rect("animationskinrect", animationskinrect);
    v.Integer("animationcountframes", animationcountframes);
    v.Integer("animationtimerinterval", animationtimerinterval);
    v.Rect("progressanimationskinrect", progressanimationskinrect);
    v.Integer("progressanimationcountframes", progressanimationcountframes);
    v.Integer("progressanimationtimerinterval", progressanimationtimerinterval);
    v.Integer("animationbeginoffset", animationbeginoffset);
    v.Integer("animationendoffset", animationendoffset);
  }
};

// A button record. Its state rectangles (active, down, focused, disabled) can each be passed as
// `image` to ControlPieceLayout and DrawControlImage. They are then laid out with skinrect's size
// and points, so each must be the same size as skinrect.
class TskDataSkinButtonControl : public RecordDefaults<TskDataSkinButtonControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinColor activefontcolor = 0;
  SkinColor disabledfontcolor = 0;
  SkinColor downfontcolor = 0;
  // A flag and a kind for morphing. morphkind is an enum read through Word and defaults to
  // Default.
  bool morphing = false;
  MorphKind morphkind = MorphKind::Default;
  SkinRect activeskinrect;
  SkinRect downskinrect;
  SkinRect focusedskinrect;
  SkinRect disabledskinrect;
  SkinRect animateskinrect;
  // framecount defaults to 0 and animateinterval to 25. These are the only integer defaults in
  // this file besides the font heights that are not 0 or -1.
  int32_t framecount = 0;
  int32_t animateinterval = 25;
  bool showfocus = false;
  // Four menu marker states share one transparent colour.
  SkinRect menumarkerflatrect;
  SkinRect menumarkerrect;
  SkinRect menumarkeractiverect;
  SkinRect menumarkerdownrect;
  SkinColor menumarkertransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinButtonControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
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
    v.Integer("framecount", framecount);
    v.Integer("animateinterval", animateinterval);
    v.Boolean("showfocus", showfocus);
    v.Rect("menumarkerflatrect", menumarkerflatrect);
    v.Rect("menumarkerrect", menumarkerrect);
    v.Rect("menumarkeractiverect", menumarkeractiverect);
    v.Rect("menumarkerdownrect", menumarkerdownrect);
    v.Color("menumarkertransparentcolor", menumarkertransparentcolor);
  }
};

// A menu button record. It adds a single track button rectangle to all the button keys.
class TskDataSkinMenuButtonControl : public RecordDefaults<TskDataSkinMenuButtonControl, TskDataSkinButtonControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect trackbuttonrect;
  const char* ClassName() const override { return "TskDataSkinMenuButtonControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinButtonControl::VisitFields(v);
    v.Rect("trackbuttonrect", trackbuttonrect);
  }
};

// A check box or radio button record. Its check image comes in checked, unchecked, disabled and
// grayed states, the area it is drawn in is given separately, and a text area sits beside it.
class TskDataSkinCheckRadioControl : public RecordDefaults<TskDataSkinCheckRadioControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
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
  // checkimagearea and textarea place the image and the text within the control. The eight image
  // rectangles after them are cut from the picture.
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
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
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

// Adds only a background picture index to the custom layout, defaulting to -1.
class TskDataSkinScrollBoxControl : public RecordDefaults<TskDataSkinScrollBoxControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t bgpictureindex = -1;
  const char* ClassName() const override { return "TskDataSkinScrollBoxControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.PictureIndex("bgpictureindex", bgpictureindex);
  }
};

// A panel record. It has a background picture, a caption and text, check images, a frame with text
// and offsets, and a gripper.
class TskDataSkinPanelControl : public RecordDefaults<TskDataSkinPanelControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  int32_t bgpictureindex = -1;
  // Given relative to the skinrect. PlaceRect moves it onto a control of the actual size, and
  // PlaceText then centres text vertically in it. For example, a placed caption with top 4 and
  // height 20 and a text 14 high gives y = 4 + (20 - 14) / 2 = 7.
  SkinRect captionrect;
  // Read as a Word and defaulting to Center. PlaceText puts the text at the left edge, at the
  // right edge minus the text width, or centred.
  SkinAlignment alignment = SkinAlignment::Center;
  std::string fontname = "Arial";
  int32_t fontheight = 14;
  uint8_t fontstyle = fsPlain;
  SkinColor fontcolor = 0;
  SkinRect checkimagerect;
  SkinRect uncheckimagerect;
  SkinRect markframerect;
  // The frame rectangle, its text rectangle and the left and right offsets form a separate group
  // from the caption. markframerect stands before them.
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
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Rect("checkimagerect", checkimagerect);
    v.Rect("uncheckimagerect", uncheckimagerect);
    v.Rect("markframerect", markframerect);
    v.Rect("framerect", framerect);
    v.Rect("frametextrect", frametextrect);
    v.Integer("frameleftoffset", frameleftoffset);
    v.Integer("framerightoffset", framerightoffset);
    v.Rect("gripperrect", gripperrect);
    v.Boolean("grippertransparent", grippertransparent);
    v.Color("grippertransparentcolor", grippertransparentcolor);
  }
};

// An expandable panel record. It has rolled-up skins for both directions with four offsets,
// caption rectangles for each, and close, roll and restore buttons in three states per direction.
class TskDataSkinExPanelControl : public RecordDefaults<TskDataSkinExPanelControl, TskDataSkinCustomControl> {
 public:
  using RecordDefaults::RecordDefaults;
  SkinRect rollhskinrect;
  SkinRect rollvskinrect;
  // Four plain offsets for the rolled skins, all 0 by default.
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
  // A single transparency flag and colour shared by all of this panel's buttons.
  bool buttonstransparent = false;
  SkinColor buttonstransparentcolor = 0;
  const char* ClassName() const override { return "TskDataSkinExPanelControl"; }
  void VisitFields(FieldVisitor& v) override {
    TskDataSkinCustomControl::VisitFields(v);
    v.Rect("rollhskinrect", rollhskinrect);
    v.Rect("rollvskinrect", rollvskinrect);
    v.Integer("rollleftoffset", rollleftoffset);
    v.Integer("rollrightoffset", rollrightoffset);
    v.Integer("rolltopoffset", rolltopoffset);
    v.Integer("rollbottomoffset", rollbottomoffset);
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
    v.String("fontname", fontname);
    v.Integer("fontheight", fontheight);
    v.FontStyles("fontstyle", fontstyle);
    v.Color("fontcolor", fontcolor);
    v.Boolean("buttonstransparent", buttonstransparent);
    v.Color("buttonstransparentcolor", buttonstransparentcolor);
  }
};

}  // namespace tavlox::skin
