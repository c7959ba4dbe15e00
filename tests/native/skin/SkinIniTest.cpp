/*
 * Tests the skin INI reader: how text splits into sections and keys, the integer syntax, and the
 * typed readers with their defaults. It also checks how points and rectangles are clamped, and the
 * messages they throw with. The last test checks that the words written for commands, alignments,
 * stretch types and font styles read back as the same values. Section and key lookups ignore case.
 * A missing section or key gives Value an empty result, and it gives the typed readers their
 * default.
 */
#include <gtest/gtest.h>

#include "skin/SkinIni.h"

using namespace tavlox::skin;

TEST(SkinIni, SyntaxOfLinesSectionsAndKeys) {
  // Lines may end in CRLF, LF or a lone CR. Text before the first header belongs to no section,
  // and ';' starts a comment. Headers and keys are trimmed, and a value runs from the first '=' to
  // the end of the line.
  const SkinIni ini(
      "before=dropped\r\n"
      "  [ First ]  \r\n"
      "; comment=1\n"
      "\tKey = value with = sign \r"
      "noequals\n"
      "SkinRect=1,2,3,4\n"
      "[first]\n"  // a repeated section replaces the earlier one
      "other=2\n"
      "other=3\n"
      "[Empty]\n"
      "blank=\n");
  // Both keys were under "[ First ]", which the later "[first]" replaced because section names
  // match without case.
  EXPECT_FALSE(ini.Value("first", "key"));
  EXPECT_FALSE(ini.Value("first", "skinrect"));
  EXPECT_EQ(ini.Value("FIRST", "OTHER"), "3");
  EXPECT_EQ(ini.Value("empty", "blank"), "");
  // Lines before the first header are not kept even under an empty section name.
  EXPECT_FALSE(ini.Value("", "before"));
  EXPECT_TRUE(ini.HasSection("EMPTY"));
  EXPECT_FALSE(ini.HasSection("missing"));

  const SkinIni caseKeys("[s]\nSkinRect=1,2,3,4\n  Key = value with = sign \n");
  EXPECT_EQ(ReadRect(caseKeys, "S", "skinrect"), (SkinRect{1, 2, 3, 4}));
  // Only the first '=' splits the line; the value keeps the later one and loses its outer spaces.
  EXPECT_EQ(caseKeys.Value("s", "KEY"), "value with = sign");
}

TEST(SkinIni, IntegerSyntax) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", 0},          {"-17", -17},        {"+5", 5},           {"0x1F", 31},           {"0XfF", 255},
      {"$10", 16},       {"$FFFFFFFF", -1},   {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"2147483648", {}}, {"$100000000", {}}, {"", {}},            {"-", {}},              {"0x", {}},
      {"12a", {}},       {"1 2", {}},         {"$G", {}},          {" 42 ", 42},
      {"x10", {}},       {"X1F", {}},         {"-x1", {}},  // a bare x is no prefix here
  };
  // An optional sign, decimal digits, 0x, 0X or $ for hex, and outer spaces are accepted. Hex is
  // read as 32 bits, so $FFFFFFFF gives -1, while decimal 2147483648 and hex wider than 32 bits
  // give no value.
  for (const Case& c : cases) EXPECT_EQ(ParseSkinInteger(c.text), c.value) << c.text;
}

TEST(SkinIni, ValueReaders) {
  const SkinIni ini(
      "[v]\n"
      "int=12\nbadint=1x\nhex=$20\n"
      "b1=1\nb2=2\nb0=0\nbhex=0x1\n"
      "pt=3,4\nrect=-5,2,71,23\nspaced= 1 , 2 , 3 , 4 \n"
      "fs1=fsbold\nfs2=fsBold\nfs3=fsbold,fsitalic\nfs4=[fsunderline fsstrikeout]\n"
      "al1=TACENTER\nal2=taleftjustify\nal3=tacenter\nal4=tarightjustify\n"
      "st1=sthorz\nst2=stvert\nst3=whatever\nst4=stfull\n"
      "mk1=mkpush\nmk2=mkRightSlide\n"
      "ie1=\nie2=iedarkness\nie3=ieinvert\n"
      "cm1=cmminimizetotray\ncm2=unknown\ncm3=cmrollup\ncm4=cmclose\n"
      "str= text \n");
  EXPECT_EQ(ReadInteger(ini, "v", "int", 7), 12);
  // Text that is no integer falls back to the default, just as an absent key or section does.
  EXPECT_EQ(ReadInteger(ini, "v", "badint", 7), 7);
  EXPECT_EQ(ReadInteger(ini, "v", "hex", 7), 32);
  EXPECT_EQ(ReadInteger(ini, "v", "absent", 7), 7);
  EXPECT_EQ(ReadInteger(ini, "nosection", "int", -1), -1);

  // Only a value whose integer is 1 is true: "0x1" counts, "2" does not.
  EXPECT_TRUE(ReadBoolean(ini, "v", "b1"));
  EXPECT_FALSE(ReadBoolean(ini, "v", "b2"));
  EXPECT_FALSE(ReadBoolean(ini, "v", "b0"));
  EXPECT_TRUE(ReadBoolean(ini, "v", "bhex"));
  EXPECT_FALSE(ReadBoolean(ini, "v", "absent"));

  EXPECT_EQ(ReadPoint(ini, "v", "pt"), (SkinPoint{3, 4}));
  EXPECT_EQ(ReadPoint(ini, "v", "absent"), (SkinPoint{0, 0}));
  EXPECT_EQ(ReadRect(ini, "v", "rect"), (SkinRect{5, 2, 71, 23}));
  EXPECT_EQ(ReadRect(ini, "v", "spaced"), (SkinRect{1, 2, 3, 4}));

  // Style words match case-sensitively ("fsBold" gives plain). They may be separated by commas or
  // spaces and may be wrapped in brackets.
  EXPECT_EQ(ReadFontStyle(ini, "v", "fs1"), fsBold);
  EXPECT_EQ(ReadFontStyle(ini, "v", "fs2"), fsPlain);
  EXPECT_EQ(ReadFontStyle(ini, "v", "fs3"), fsBold | fsItalic);
  EXPECT_EQ(ReadFontStyle(ini, "v", "fs4"), fsUnderline | fsStrikeOut);
  EXPECT_EQ(ReadFontStyle(ini, "v", "absent"), fsPlain);

  // Matching is case-sensitive, and an unknown word gives RightJustify while an absent key gives
  // Center.
  EXPECT_EQ(ReadAlignment(ini, "v", "al1"), SkinAlignment::RightJustify);
  EXPECT_EQ(ReadAlignment(ini, "v", "al2"), SkinAlignment::LeftJustify);
  EXPECT_EQ(ReadAlignment(ini, "v", "al3"), SkinAlignment::Center);
  EXPECT_EQ(ReadAlignment(ini, "v", "al4"), SkinAlignment::RightJustify);
  EXPECT_EQ(ReadAlignment(ini, "v", "absent"), SkinAlignment::Center);

  // An unknown word gives Horz, while an absent key gives Full.
  EXPECT_EQ(ReadStretchType(ini, "v", "st1"), StretchType::Horz);
  EXPECT_EQ(ReadStretchType(ini, "v", "st2"), StretchType::Vert);
  EXPECT_EQ(ReadStretchType(ini, "v", "st3"), StretchType::Horz);
  EXPECT_EQ(ReadStretchType(ini, "v", "st4"), StretchType::Full);
  EXPECT_EQ(ReadStretchType(ini, "v", "absent"), StretchType::Full);

  EXPECT_EQ(ReadMorphKind(ini, "v", "mk1"), MorphKind::Push);
  EXPECT_EQ(ReadMorphKind(ini, "v", "mk2"), MorphKind::Default);
  EXPECT_EQ(ReadMorphKind(ini, "v", "absent"), MorphKind::Default);

  // An empty value gives GrayScale, while an absent key gives Brightness.
  EXPECT_EQ(ReadInactiveEffect(ini, "v", "ie1"), InactiveEffect::GrayScale);
  EXPECT_EQ(ReadInactiveEffect(ini, "v", "ie2"), InactiveEffect::Darkness);
  EXPECT_EQ(ReadInactiveEffect(ini, "v", "ie3"), InactiveEffect::Invert);
  EXPECT_EQ(ReadInactiveEffect(ini, "v", "absent"), InactiveEffect::Brightness);

  // An unknown word gives MinimizeToTray, while an absent key gives Default.
  EXPECT_EQ(ReadCommand(ini, "v", "cm1"), SkinCommand::MinimizeToTray);
  EXPECT_EQ(ReadCommand(ini, "v", "cm2"), SkinCommand::MinimizeToTray);
  EXPECT_EQ(ReadCommand(ini, "v", "cm3"), SkinCommand::RollUp);
  EXPECT_EQ(ReadCommand(ini, "v", "cm4"), SkinCommand::Close);
  EXPECT_EQ(ReadCommand(ini, "v", "absent"), SkinCommand::Default);

  EXPECT_EQ(ReadString(ini, "v", "str"), "text");
  EXPECT_EQ(ReadString(ini, "v", "absent", "Arial"), "Arial");
}

TEST(SkinIni, NumbersBeyondEveryPictureAreReadAsTheLargestCoordinate) {
  static const struct {
    const char* value;
    SkinRect expected;
  } tests[] = {
      {"0,1,32766,32767", {0, 1, 32766, 32767}},
      {"32768,1,2,3", {32767, 1, 2, 3}},
      {"1,2147483647,3,4", {1, 32767, 3, 4}},
  };
  for (const auto& t : tests) {
    SkinIni ini;
    // A coordinate that fits in 32 bits but exceeds 32767 is clamped to 32767, for example
    // 2147483647 becomes 32767.
    ini.Set("s", "k", t.value);
    EXPECT_EQ(ReadRect(ini, "s", "k"), t.expected) << t.value;
  }
  SkinIni ini;
  ini.Set("s", "p", "4000000000,5");
  // A number beyond 32 bits is not clamped; it is rejected as no integer.
  EXPECT_THROW(ReadPoint(ini, "s", "p"), EConvertError) << "beyond 32 bits: still no number";
  ini.Set("s", "p", "2147483647,5");
  EXPECT_EQ(ReadPoint(ini, "s", "p"), (SkinPoint{32767, 5}));
}

TEST(SkinIni, MalformedPointsAndRectanglesAreErrors) {
  struct Case {
    const char* value;
    bool rect;
    const char* message;
  } cases[] = {
      {"1,2,3", true, "'' is not a valid integer value"},
      {"1,,3,4", true, "'' is not a valid integer value"},
      {"", false, "'' is not a valid integer value"},
      {"a,b", false, "'' is not a valid integer value"},
      {"1", false, "'' is not a valid integer value"},
      {"1,2,3,4,5", true, "'1,2,3,4,5' is not a valid integer value"},
      {"1,2,3", false, "'1,2,3' is not a valid integer value"},
      {"99999999999,1", false, "'99999999999' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SkinIni ini;
    ini.Set("s", "k", c.value);
    try {
      if (c.rect) ReadRect(ini, "s", "k");
      else ReadPoint(ini, "s", "k");
      // Reached only when the reader returned without throwing.
      ADD_FAILURE() << c.value << " accepted";
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), c.message) << c.value;
    }
  }
}

TEST(SkinIni, WriterWordsReadBack) {
  SkinIni ini;
  // Command values 0 to 6 each go through their writer word and back.
  for (int i = 0; i < 7; ++i) ini.Set("w", "cm" + std::to_string(i), CommandWord(static_cast<SkinCommand>(i)));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(ReadCommand(ini, "w", "cm" + std::to_string(i)), static_cast<SkinCommand>(i));
  for (auto a : {SkinAlignment::LeftJustify, SkinAlignment::RightJustify, SkinAlignment::Center}) {
    ini.Set("w", "al", AlignmentWord(a));
    EXPECT_EQ(ReadAlignment(ini, "w", "al"), a);
  }
  for (auto t : {StretchType::Full, StretchType::Vert, StretchType::Horz}) {
    ini.Set("w", "st", StretchTypeWord(t));
    EXPECT_EQ(ReadStretchType(ini, "w", "st"), t);
  }
  // All 16 combinations of the four style flags are written as text and read back.
  for (uint8_t s = 0; s < 16; ++s) {
    ini.Set("w", "fs", FontStyleText(s));
    EXPECT_EQ(ReadFontStyle(ini, "w", "fs"), s);
  }
}
