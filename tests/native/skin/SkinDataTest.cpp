/*
 * Loads skin packages built in memory and checks what the skin data makes of them: pictures,
 * records, form-info post-processing, observer notifications and the messages of failed loads.
 * PackageOfVersion lays out a package in load order: a version number, one flag (plus a bitmap
 * when the flag is 0) per fixed picture of that version, a count of indexed pictures with their
 * bitmaps, and the definition text. Tests feed these bytes through LoadInflated, LoadCompressed
 * (after DeflateBytes) or LoadPackage via a TskCompressedStoredSkin. Recorder watches the order of
 * state changes during a load. The StoredSkin tests cover the skn stream, importing a folder and
 * the data forgetting a destroyed stored skin.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "skin/SkinData.h"
#include "SkinTestUtil.h"

using namespace tavlox::skin;
using skintest::Package;
using skintest::SolidBmp24;

namespace {

// Records every notification with the data's flags at that moment.
struct Recorder : SkinDataObserver {
  // One notification as it arrived, with the data's state at that instant.
  struct Event {
    int message;
    bool empty;
    bool changing;
  };
  std::vector<Event> events;
  // Empty and Changing are read inside the callback, so the recording shows the state mid-load
  // rather than after it.
  void SkinNotify(TskSkinData& d, SkinMessage m) override { events.push_back({m, d.Empty(), d.Changing()}); }
  // Message numbers only, in arrival order, for comparing with an expected sequence.
  std::vector<int> Messages() const {
    std::vector<int> out;
    for (auto& e : events) out.push_back(e.message);
    return out;
  }
};

// CR LF definition text with entries the loader must drop: area 1 lacks the name:rect form, object
// 2 has an unknown type, object 3 has no colon and the appmenu control builds no record. So 1 of 2
// areas, 2 of 4 objects and 2 of 3 controls survive, as RecordsListsAndLookups checks.
// hittestrighttoppoint has x 0, which post-processing replaces.
const char* kText =
    "[VERSION]\r\nskinname=Tiny\r\nskinauthor=Us\r\n"
    "[PICTURES]\r\npicture=main.bmp\r\nmask=mask.bmp\r\nactivepicturescount=2\r\n0=a.bmp\r\n1=b.bmp\r\n"
    "[FORMINFO]\r\nlefttoppoint=6,29\r\nrighttoppoint=280,30\r\nleftbottompoint=6,203\r\n"
    "rightbottompoint=277,203\r\nclientrect=3,29,282,206\r\nmaskrectarea=3,3,282,207\r\n"
    "hittestlefttoppoint=7,6\r\nhittestrighttoppoint=0,8\r\ninactiveeffect=iegrayscale\r\n"
    "[SKINCOLORS]\r\ncbtnface=16641763\r\n"
    "[SKINAREAS]\r\ncount=2\r\n0=top:1,2,3,4\r\n1=bad\r\n"
    "[SKINOBJECTS]\r\ncount=4\r\n0=caption:caption\r\n1=close:stdbutton\r\n2=odd:nosuchtype\r\n3=nocolon\r\n"
    "[caption]\r\ntextrect=4,2,274,20\r\nfontheight=16\r\nfontstyle=fsbold\r\n"
    "[close]\r\ncommand=cmclose\r\nskinrectinapicture=1\r\n"
    "[SKINCONTROLS]\r\ncount=3\r\n0=statusbar:panel\r\n1=button:button\r\n2=appmenu:appmenu\r\n"
    "[statusbar]\r\npictureindex=1\r\nskinrect=318,153,365,176\r\n";

// Each present fixed picture is 2 + f pixels wide with colour 0x102030 * (f + 1), so every slot
// holds a distinct bitmap and a width reveals where a bitmap landed; fpInactive is always written
// as absent (flag 1).
std::vector<uint8_t> PackageOfVersion(int version, const std::string& text = kText) {
  Package p;
  p.I32(version);
  for (FixedPicture f : FixedPicturesOfVersion(version)) {
    if (f == fpInactive)
      p.U8(1);
    else
      p.U8(0).Raw(SolidBmp24(2 + f, 3, 0x102030 * (f + 1)));
  }
  // Two indexed pictures follow: 4 x 4 red and 5 x 1 green, then the text.
  p.I32(2).Raw(SolidBmp24(4, 4, 0xFF0000)).Raw(SolidBmp24(5, 1, 0x00FF00)).Text(text);
  return p.bytes;
}

}  // namespace

TEST(SkinData, LoadsEveryPackageVersion) {
  for (int version = 0; version <= 3; ++version) {
    SCOPED_TRACE(version);
    TskSkinData d;
    d.LoadInflated(PackageOfVersion(version));
    ASSERT_FALSE(d.Empty());
    EXPECT_FALSE(d.Changing());
    // Only versions 1 and 2 list roll-up pictures among their fixed pictures, as the expectations
    // below show.
    const bool rollUp = version == 1 || version == 2;
    EXPECT_EQ(d.Picture().Width(), 2);
    EXPECT_EQ(d.Mask().Width(), 4);
    EXPECT_TRUE(d.InActivePicture().Empty());
    EXPECT_EQ(d.RollUpPicture().Empty(), !rollUp);
    EXPECT_EQ(d.RollUpMask().Empty(), !rollUp);
    ASSERT_EQ(d.ActivePictures().size(), 2u);
    EXPECT_EQ(d.ActivePicture(0)->Pixel(3, 3), 0xFF0000u);
    EXPECT_EQ(d.ActivePicture(1)->Width(), 5);
    // Indices outside the list give null rather than failing.
    EXPECT_EQ(d.ActivePicture(2), nullptr);
    EXPECT_EQ(d.ActivePicture(-1), nullptr);
    EXPECT_EQ(d.SkinName, "Tiny");
    EXPECT_EQ(d.ActivePictureNames, (std::vector<std::string>{"a.bmp", "b.bmp"}));
    // The text is the last part of the inflated package: its offset is inflatedSize minus the text
    // length.
    EXPECT_EQ(*d.Layout().text, (PackagePart{d.Layout().inflatedSize - std::string(kText).size(), std::string(kText).size()}));
  }
}

TEST(SkinData, RecordsListsAndLookups) {
  TskSkinData d;
  d.LoadInflated(PackageOfVersion(3));
  ASSERT_EQ(d.Areas.size(), 1u);
  EXPECT_EQ(d.Areas[0].rect, (SkinRect{1, 2, 3, 4}));
  ASSERT_EQ(d.ObjectList.size(), 2u);
  ASSERT_EQ(d.CtrlList.size(), 2u);
  EXPECT_STREQ(d.ObjectList[0]->ClassName(), "TskDataSkinCaption");
  EXPECT_STREQ(d.CtrlList[0]->ClassName(), "TskDataSkinPanelControl");
  EXPECT_STREQ(d.CtrlList[1]->ClassName(), "TskDataSkinButtonControl");

  // Lookups compare names exactly: "Statusbar" and "Button" miss by case alone, and "appmenu"
  // misses because no record was built for it.
  EXPECT_EQ(d.FindControlRecord("statusbar"), 0);
  EXPECT_EQ(d.FindControlRecord("Statusbar"), -1);
  EXPECT_EQ(d.FindControlRecord("Button"), -1);
  EXPECT_EQ(d.FindControlRecord("appmenu"), -1);
  EXPECT_EQ(d.FindObjectRecord("close"), 1);
  EXPECT_EQ(d.FindAreaRecord("top"), 0);
  // ControlRecordAs is a checked cast: the panel record is not a label but does derive from the
  // custom control record.
  auto* panel = d.ControlRecordAs<TskDataSkinPanelControl>(0);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->skinrect, (SkinRect{318, 153, 365, 176}));
  EXPECT_EQ(d.ControlRecordAs<TskDataSkinLabelControl>(0), nullptr);
  EXPECT_NE(d.ControlRecordAs<TskDataSkinCustomControl>(0), nullptr);

  auto* caption = d.ObjectRecordAs<TskDataSkinCaption>(0);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->fontheight, 16);
  EXPECT_EQ(caption->fontstyle, fsBold);
  // Keys the section leaves out keep the record's defaults.
  EXPECT_EQ(caption->fontname, "Arial");
  EXPECT_EQ(caption->animateinterval, 25);
  auto* close = d.ObjectRecordAs<TskDataSkinStdButton>(1);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->command, SkinCommand::Close);
  EXPECT_TRUE(close->skinrectinapicture);
  EXPECT_EQ(close->groupindex, -1);

  // Colours: read keys take their value, absent ones are black once a skin is loaded.
  EXPECT_EQ(d.SkinColors.cbtnface, 16641763);
  EXPECT_EQ(d.SkinColors.cbtnshadow, 0);
}

TEST(SkinData, FormInfoPostProcessing) {
  TskSkinData d;
  d.LoadInflated(PackageOfVersion(3));
  const auto& f = d.FormInfo;
  EXPECT_EQ(f.maskrectarea, (SkinRect{3, 3, 282, 207}));
  EXPECT_EQ(f.hittestlefttoppoint, (SkinPoint{7, 6}));
  // An x of 0 makes the whole point take righttoppoint (280,30).
  EXPECT_EQ(f.hittestrighttoppoint, (SkinPoint{280, 30}));   // x was 0
  // An absent hit-test point takes the matching corner point, here leftbottompoint.
  EXPECT_EQ(f.hittestleftbottompoint, (SkinPoint{6, 203}));  // absent
  EXPECT_EQ(f.inactiveeffect, InactiveEffect::GrayScale);
  EXPECT_EQ(f.cursorindex, -1);

  // One form-info section and the form info it should produce; mask says whether the text names a
  // mask picture.
  struct Case {
    const char* forminfo;
    bool mask;
    SkinRect maskArea;
    SkinPoint ltp, rtp, lbp, rbp, hitLt;
  } cases[] = {
      // Empty mask area becomes the client rectangle; hit-test points are filled in before the
      // corner points are clamped into the client rectangle.
      {"clientrect=10,10,50,50\nlefttoppoint=2,3\nrighttoppoint=60,4\nleftbottompoint=1,70\nrightbottompoint=80,90\n", true,
       {10, 10, 50, 50}, {10, 10}, {50, 10}, {10, 50}, {50, 50}, {2, 3}},
      // A mask area is widened to cover the client rectangle.
      {"clientrect=10,10,50,50\nmaskrectarea=20,5,30,60\nlefttoppoint=12,12\nrightbottompoint=40,40\n", true,
       {10, 5, 50, 60}, {12, 12}, {0, 10}, {10, 0}, {40, 40}, {12, 12}},
      // Without a mask nothing of that happens; clamping still does.
      {"clientrect=10,10,50,50\nlefttoppoint=2,3\nrightbottompoint=80,90\n", false,
       {0, 0, 0, 0}, {10, 10}, {0, 10}, {10, 0}, {50, 50}, {0, 0}},
      // rightbottompoint equal to lefttoppoint in one coordinate: no clamping.
      {"clientrect=10,10,50,50\nlefttoppoint=2,3\nrightbottompoint=2,90\n", false,
       {0, 0, 0, 0}, {2, 3}, {0, 0}, {0, 0}, {2, 90}, {0, 0}},
  };
  // Trace of the first case: lefttoppoint (2,3) clamps to (10,10), (60,4) to (50,10), (1,70) to
  // (10,50) and (80,90) to (50,50); the hit-test point had already copied (2,3). In the second,
  // maskrectarea 20,5,30,60 joined with 10,10,50,50 gives 10,5,50,60.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.forminfo);
    // Only the mask= key differs; no mask bitmap is ever loaded, so the post-processing depends on
    // the name in the text and not on a decoded picture.
    std::string text = std::string("[PICTURES]\n") + (c.mask ? "mask=m.bmp\n" : "") + "[FORMINFO]\n" + c.forminfo;
    TskSkinData e;
    // Version 0 with both fixed pictures flagged absent and no indexed pictures.
    e.LoadInflated(Package().I32(0).U8(1).U8(1).I32(0).Text(text).bytes);
    EXPECT_EQ(e.FormInfo.maskrectarea, c.maskArea);
    EXPECT_EQ(e.FormInfo.lefttoppoint, c.ltp);
    EXPECT_EQ(e.FormInfo.righttoppoint, c.rtp);
    EXPECT_EQ(e.FormInfo.leftbottompoint, c.lbp);
    EXPECT_EQ(e.FormInfo.rightbottompoint, c.rbp);
    EXPECT_EQ(e.FormInfo.hittestlefttoppoint, c.hitLt);
  }
}

TEST(SkinData, NotificationsInOrder) {
  TskSkinData d;
  Recorder r;
  d.AddObserver(&r);
  TskCompressedStoredSkin stored;
  // A stored skin with no bytes loads nothing and sends no notification.
  d.LoadPackage(stored);  // no bytes: nothing at all
  EXPECT_TRUE(r.events.empty());
  EXPECT_TRUE(d.Empty());

  stored.ReadCompressedData(DeflateBytes(PackageOfVersion(3)));
  // Setting the stored skin triggers a load. Its three messages arrive while empty and changing,
  // then filled and still changing, then filled and done.
  d.SetCompressedStoredSkin(&stored);
  ASSERT_EQ(r.Messages(), (std::vector<int>{1225, 1226, 1227}));
  EXPECT_TRUE(r.events[0].empty && r.events[0].changing);
  EXPECT_TRUE(!r.events[1].empty && r.events[1].changing);
  EXPECT_TRUE(!r.events[2].empty && !r.events[2].changing);

  r.events.clear();
  // SkinnableForm starts true (see DefaultsBeforeAnyLoad), so only the first call changes it and
  // only that one notifies.
  d.SetSkinnableForm(false);
  d.SetSkinnableForm(false);
  EXPECT_EQ(r.Messages(), (std::vector<int>{msgSkinnableFormChanged}));
  // r is destroyed before d, so it must leave the list before d's destructor tells its observers.
  d.RemoveObserver(&r);
}

TEST(SkinData, VersionsOutsideTheTableLeaveTheDataEmpty) {
  for (int32_t version : {4, 5, 1000, -1}) {
    Recorder r;  // outlives the skin data, which tells it of its destruction
    TskSkinData d;
    d.AddObserver(&r);
    // A package holding only the version, one picture flag and the text; the version is rejected
    // before anything is read into the data.
    d.LoadInflated(PackageOfVersion(3).size() ? Package().I32(version).U8(0).Text(kText).bytes
                                              : std::vector<uint8_t>{});
    // Only the first message of a load arrives; the data ends empty and no longer changing.
    EXPECT_EQ(r.Messages(), (std::vector<int>{1225})) << version;
    EXPECT_TRUE(d.Empty());
    EXPECT_FALSE(d.Changing());
    EXPECT_EQ(d.FindControlRecord("statusbar"), -1);
  }
}

TEST(SkinData, NoPicturesStillBuildsRecords) {
  TskSkinData d;
  // All fixed pictures are absent and the indexed count is 0, yet the text still produces records.
  d.LoadInflated(Package().I32(0).U8(1).U8(1).I32(0).Text(kText).bytes);
  EXPECT_FALSE(d.Empty());
  EXPECT_TRUE(d.Picture().Empty());
  EXPECT_TRUE(d.ActivePictures().empty());
  EXPECT_EQ(d.CtrlList.size(), 2u);
  // A picture index beyond the package's pictures is no picture.
  EXPECT_EQ(d.ActivePicture(d.ControlRecordAs<TskDataSkinControl>(0)->pictureindex), nullptr);
}

TEST(SkinData, FailedLoadsGiveTheirMessages) {
  const auto good = PackageOfVersion(3);
  auto compressed = DeflateBytes(good);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool isCompressed;
    const char* message;
  };
  std::vector<Case> cases;
  {
    auto damaged = compressed;
    damaged[0] = 0x12;  // not a zlib header
    cases.push_back({"bad header", damaged, true, "compression error"});
  }
  {
    auto damaged = compressed;
    // Flipping bytes 10 to 39 leaves the header valid but ruins the deflate body.
    for (size_t i = 10; i < 40; ++i) damaged[i] ^= 0x5A;
    cases.push_back({"damaged body", damaged, true, "compression error"});
  }
  // A stream cut short is damaged data too, wherever the cut falls: otherwise a cut inside the
  // definition text would load as a smaller skin without any error.
  for (size_t keep : {size_t{0}, size_t{2}, compressed.size() / 2, compressed.size() - 1}) {
    cases.push_back({"truncated stream", std::vector<uint8_t>(compressed.begin(), compressed.begin() + keep), true,
                     "compression error"});
  }
  // An uncompressed cut at byte 30 falls inside the first bitmap, so the bitmap check fails before
  // a stream read error could occur.
  cases.push_back({"cut in picture", std::vector<uint8_t>(good.begin(), good.begin() + 30), false,
                   "Bitmap image is not valid"});
  // One byte where the four-byte picture count belongs.
  cases.push_back({"cut in count", Package().I32(0).U8(1).U8(1).U8(0).bytes, false, "Stream read error"});
  cases.push_back({"cut in version", Package().U8(3).bytes, false, "Stream read error"});
  // Flag 0 promises a bitmap but text follows.
  cases.push_back({"invalid picture", Package().I32(0).U8(0).Text("XX not a bitmap at all, not at all").bytes, false,
                   "Bitmap image is not valid"});
  // The first of the million promised bitmaps is missing.
  cases.push_back(
      {"count beyond data", Package().I32(0).U8(1).U8(1).I32(1000000).bytes, false, "Bitmap image is not valid"});
  // The empty third field of the rectangle fails integer conversion, and the conversion message is
  // passed through.
  cases.push_back({"bad rectangle", Package().I32(0).U8(1).U8(1).I32(0).Text("[FORMINFO]\nclientrect=1,2,,4\n").bytes,
                   false, "'' is not a valid integer value"});
  cases.push_back(
      {"bad control rectangle",
       Package().I32(0).U8(1).U8(1).I32(0).Text("[SKINCONTROLS]\ncount=1\n0=p:panel\n[p]\nskinrect=1,2\n").bytes, false,
       "'' is not a valid integer value"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder r;  // outlives the skin data, which tells it of its destruction
    TskSkinData d;
    d.AddObserver(&r);
    try {
      if (c.isCompressed) d.LoadCompressed(c.bytes);
      else d.LoadInflated(c.bytes);
      // Reaching this line means the load did not throw.
      ADD_FAILURE() << "loaded";
    } catch (const tavlox::base::Exception& e) {  // a skin error, or the conversion error of a bad number
      EXPECT_STREQ(e.what(), c.message);
    }
    // Every failed load leaves the data empty, without records, having sent only the first
    // message.
    EXPECT_TRUE(d.Empty());
    EXPECT_FALSE(d.Changing());
    EXPECT_EQ(r.Messages(), (std::vector<int>{1225}));
    EXPECT_EQ(d.FindObjectRecord("caption"), -1);
  }
  // Bytes after the end of the stream are ignored.
  auto padded = compressed;
  padded.insert(padded.end(), {1, 2, 3});
  // InflateBytes stops at the end of the deflate stream, so trailing bytes do not reach the
  // package.
  EXPECT_EQ(InflateBytes(padded), good);
}

TEST(SkinData, ReloadReplacesEverything) {
  TskSkinData d;
  d.LoadInflated(PackageOfVersion(2));
  // Version 3 with three absent fixed pictures, no indexed pictures and almost no text. Everything
  // from the first load must be gone afterwards.
  d.LoadInflated(Package().I32(3).U8(1).U8(1).U8(1).I32(0).Text("[VERSION]\nskinname=Second\n").bytes);
  EXPECT_EQ(d.SkinName, "Second");
  EXPECT_TRUE(d.CtrlList.empty());
  EXPECT_TRUE(d.RollUpPicture().Empty());
  EXPECT_TRUE(d.ActivePictures().empty());
  EXPECT_EQ(d.FormInfo.clientrect, SkinRect{});
}

TEST(SkinData, DefaultsBeforeAnyLoad) {
  TskSkinData d;
  EXPECT_TRUE(d.Empty());
  EXPECT_FALSE(d.Changing());
  EXPECT_TRUE(d.SkinnableForm());
  EXPECT_TRUE(d.EnableSkinEffects);
  // Before any load the colours hold flagged values, whereas after a load absent keys read as 0
  // (see RecordsListsAndLookups).
  EXPECT_EQ(d.SkinColors.cbtnface, static_cast<SkinColor>(0xFF00000F));
  EXPECT_EQ(d.SkinColors.c3ddkshadow, static_cast<SkinColor>(0xFF000015));
  EXPECT_EQ(d.PopupWindow.windowpictureindex, -1);
  EXPECT_EQ(d.HintWindow.maskpictureindex, -1);
}

TEST(SkinData, HugeListCountsStayBounded) {
  TskSkinData d;
  d.LoadInflated(Package()
                     .I32(0)
                     .U8(1)
                     .U8(1)
                     .I32(0)
                     .Text("[PICTURES]\nactivepicturescount=2000000000\n[SKINCONTROLS]\ncount=2147483647\n"
                           "2000000=far:panel\n0007=padded:panel\n")
                     .bytes);
  // A count of 2147483647 still builds a record for the key 2000000, while "0007" does not count
  // as index 7.
  ASSERT_EQ(d.CtrlList.size(), 1u);
  EXPECT_EQ(d.CtrlList[0]->name, "far");
  // The active picture name list stops at 65536 entries, whatever count the text claims.
  EXPECT_EQ(d.ActivePictureNames.size(), 65536u);
}

TEST(StoredSkin, SknStreams) {
  TskCompressedStoredSkin s;
  s.ReadCompressedData(std::vector<uint8_t>{1, 2, 3});
  std::vector<uint8_t> skn;
  s.WriteSknStream(skn);
  // The skn layout is a little-endian version (2), a little-endian length (3), then the compressed
  // bytes.
  EXPECT_EQ(skn, (std::vector<uint8_t>{2, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}));
  TskCompressedStoredSkin t;
  t.ReadSknStream(skn);
  EXPECT_EQ(std::vector<uint8_t>(t.CompressedData().begin(), t.CompressedData().end()), (std::vector<uint8_t>{1, 2, 3}));

  // Version 4 is rejected quietly, leaving the stored skin empty, while version 3 is accepted and
  // reaches the length check below.
  skn[0] = 4;  // newer than we know: stays empty
  t.ReadSknStream(skn);
  EXPECT_TRUE(t.IsEmpty());
  skn[0] = 3;
  skn[4] = 200;  // length beyond the file
  EXPECT_THROW(t.ReadSknStream(skn), EReadError);
  // Two bytes cannot even hold the version.
  EXPECT_THROW(t.ReadSknStream(std::vector<uint8_t>{1, 0}), EReadError);
}

TEST(StoredSkin, ImportSkinFolderBuildsWhatTheLoaderReads) {
  namespace fs = std::filesystem;
  // The process id in the folder name keeps concurrent runs apart.
  const fs::path dir = fs::temp_directory_path() / ("tavlox-skin-import-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::vector<uint8_t>& b) {
    std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
  };
  write("main.bmp", SolidBmp24(2, 3, 0x112233));
  write("mask.bmp", SolidBmp24(4, 3, 0));
  write("a.bmp", SolidBmp24(4, 4, 0xFF0000));
  write("b.bmp", SolidBmp24(5, 1, 0x00FF00));
  const std::string text = std::string(kText) + "[SKINCONTROLS]\n";  // LF line ends get CR LF in the package
  write("skin.ini", std::vector<uint8_t>(text.begin(), text.end()));

  for (int version = 0; version <= 3; ++version) {
    SCOPED_TRACE(version);
    TskCompressedStoredSkin s;
    ASSERT_TRUE(s.ImportSkinFolder((dir / "skin.ini").string(), version));
    // The compressed data must open with a zlib header.
    EXPECT_EQ(s.CompressedData()[0], 0x78);
    EXPECT_EQ(s.CompressedData()[1], 0xDA);
    TskSkinData d;
    d.LoadPackage(s);
    EXPECT_EQ(d.Layout().version, version);
    EXPECT_EQ(d.Picture().Pixel(0, 0), 0x112233u);
    EXPECT_EQ(d.ActivePictures().size(), 2u);
    // The tail shows the LF ends of the appended section converted to CR LF, while kText's own CR
    // LF ends are not doubled: 2 + 14 + 2 = 18 bytes.
    const auto pkg = s.InflateTo();
    const std::string tail(pkg.end() - 18, pkg.end());
    EXPECT_EQ(tail, "\r\n[SKINCONTROLS]\r\n");
  }

  // The default writes version 2.
  TskCompressedStoredSkin s2;
  ASSERT_TRUE(s2.ImportSkinFolder((dir / "skin.ini").string()));
  // The inflated package opens with the little-endian version, so byte 0 is 2.
  EXPECT_EQ(s2.InflateTo()[0], 2);

  // A missing main section: nothing changes.
  write("partial.ini", std::vector<uint8_t>{'[', 'V', 'E', 'R', 'S', 'I', 'O', 'N', ']'});
  // Without the main section the import returns false and keeps the previous bytes.
  EXPECT_FALSE(s2.ImportSkinFolder((dir / "partial.ini").string()));
  EXPECT_EQ(s2.InflateTo()[0], 2);
  // A missing picture file throws and keeps the stored bytes.
  fs::remove(dir / "b.bmp");
  const auto before = std::vector<uint8_t>(s2.CompressedData().begin(), s2.CompressedData().end());
  // A missing picture throws ESkinFileError, and the stored bytes stay as they were.
  EXPECT_THROW(s2.ImportSkinFolder((dir / "skin.ini").string()), ESkinFileError);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), s2.CompressedData().begin(), s2.CompressedData().end()));
  fs::remove_all(dir);
}

TEST(StoredSkin, DestroyedStoredSkinClearsTheReference) {
  TskSkinData d;
  {
    TskCompressedStoredSkin s;
    d.SetCompressedStoredSkin(&s);  // empty: nothing loads
    EXPECT_EQ(d.CompressedStoredSkin(), &s);
  }
  // The stored skin's destruction cleared the data's pointer to it.
  EXPECT_EQ(d.CompressedStoredSkin(), nullptr);
}

// Whatever order a form's members are destroyed in, nothing keeps pointing at a destroyed skin
// data: each observer is told once, already unregistered, and may forget it there.
TEST(SkinData, DestructionTellsTheObservers) {
  struct Holder : SkinDataObserver {
    TskSkinData* data = nullptr;
    int told = 0;
    void SkinNotify(TskSkinData&, SkinMessage) override {}
    void SkinDataDestroyed(TskSkinData& sender) override {
      EXPECT_EQ(&sender, data);
      sender.RemoveObserver(this);  // harmless: already unregistered
      data = nullptr;
      ++told;
    }
  } a, b, gone;
  auto d = std::make_unique<TskSkinData>();
  a.data = b.data = gone.data = d.get();
  d->AddObserver(&a);
  d->AddObserver(&gone);
  d->AddObserver(&b);
  // gone leaves before the destruction and so must never be told.
  d->RemoveObserver(&gone);
  d.reset();
  EXPECT_EQ(a.data, nullptr);
  EXPECT_EQ(b.data, nullptr);
  // a and b are each told exactly once.
  EXPECT_EQ(a.told + b.told, 2);
  EXPECT_EQ(gone.told, 0);
}

TEST(SkinData, PicturesDecodeIntoSuppliedMemory) {
  struct Block {
    std::vector<uint32_t> pixels;
  };
  std::vector<std::weak_ptr<Block>> handedOut;
  TskSkinData d;
  // Called once per decoded picture. The returned owner keeps the block alive for as long as the
  // picture holding the pixels exists.
  d.SetPixelAllocator([&](int w, int h) {
    auto block = std::make_shared<Block>();
    // The filler differs from every pixel of the test bitmaps, so a correct pixel proves the
    // decoder wrote into this block.
    block->pixels.assign(static_cast<size_t>(w) * h, 0xCCCCCCCC);
    handedOut.push_back(block);
    return PixelStorage{block->pixels.data(), block};
  });
  d.LoadInflated(PackageOfVersion(3));
  ASSERT_EQ(handedOut.size(), 4u);  // main, mask and two indexed pictures
  // Block 2 is the first indexed picture because the main and mask pictures were decoded first.
  EXPECT_EQ(d.ActivePicture(0)->Pixels().data(), handedOut[2].lock()->pixels.data());
  EXPECT_EQ(d.ActivePicture(0)->Pixel(0, 0), 0xFF0000u);
  // The memory lives as long as the pictures do.
  d.LoadInflated(Package().I32(0).U8(1).U8(1).I32(0).bytes);
  // The reload drops all old pictures, and with them every block.
  for (auto& w : handedOut) EXPECT_TRUE(w.expired());
}
