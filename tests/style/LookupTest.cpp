/*
 * Checks how a control kind finds its style object: the default name each kind asks for, and the
 * order in which the window's set and the platform default are searched. FindStyleObject takes
 * both sources, a kind from StyleKindOf and an optional given name. It returns the object, the
 * name it was found under and whether the window's set supplied it. The small sets built here name
 * each root after their set and entry, so a case can tell which one answered. The later tests
 * repeat the search against the real sets.
 */
#include <gtest/gtest.h>

#include "StyleTestUtil.h"
#include "rtl/Utf.h"
#include "style/Lookup.h"

namespace {

// Outside TForm and TStringGrid, each name here is the class name without its leading T,
// lowercased, with style added: TTabItem gives tabitemstyle.
TEST(StyleLookup, DefaultNamesByKind) {
  struct Case {
    const char16_t* className;
    const char16_t* name;
  };
  const Case cases[] = {
      {u"TMemo", u"memostyle"},           {u"TToolBar", u"toolbarstyle"},
      {u"TSpeedButton", u"speedbuttonstyle"}, {u"TTabControl", u"tabcontrolstyle"},
      {u"TTabItem", u"tabitemstyle"},     {u"TScrollBar", u"scrollbarstyle"},
      {u"TSmallScrollBar", u"smallscrollbarstyle"}, {u"TTextCell", u"textcellstyle"},
      {u"THeader", u"headerstyle"},
      // The three kinds that ask for another name.
      {u"TForm", u"backgroundstyle"},     {u"TStringGrid", u"gridstyle"},
      {u"THeaderItem", u"headeritemstyle"},
      {u"tmemo", u"memostyle"},  // class names in any case
  };
  // StringToUtf8 turns the class name into a narrow string only for the failure message.
  for (const Case& c : cases) EXPECT_EQ(KindStyleName(StyleKindOf(c.className)), c.name) << StringToUtf8(c.className);
}

// Each object names itself in its root's part name, so a case can tell which
// set and entry it came from.
const char* kWindowSet = R"({"format": "renvelo-style 1", "styles": [
  {"style": "memostyle", "root": {"kind": "box", "name": "set memo"}},
  {"style": "scrollbartopbutton", "root": {"kind": "box", "name": "set top button"}},
  {"style": "BackgroundStyle", "root": {"kind": "box", "name": "set background"}},
  {"style": "gridstyle", "root": {"kind": "box", "name": "set grid"}},
  {"style": "HeaderItemStyle", "root": {"kind": "box", "name": "set header item"}},
  {"style": "editstyle", "root": {"kind": "box", "name": "set edit"}}]})";
const char* kDefaultSet = R"({"format": "renvelo-style 1", "styles": [
  {"style": "memostyle", "root": {"kind": "box", "name": "default memo"}},
  {"style": "toolbarstyle", "root": {"kind": "box", "name": "default toolbar"}},
  {"style": "buttonstyle", "root": {"kind": "box", "name": "default button"}},
  {"style": "textcontrolstyle", "root": {"kind": "box", "name": "default text control"}}]})";

// Together the cases fix the order. A given name, wherever found, comes before the kind's own
// name. The kind's name in the window's set comes before the default, so TMemo gets set memo. Last
// comes the parent kind's name, looked for in the default only. TMemo with toolbarstyle shows a
// given name in the default beating the kind's name in the window's set.
TEST(StyleLookup, OrderOfTheSearch) {
  const TStyleSet window = TStyleSet::Read(kWindowSet);
  const TStyleSet platform = TStyleSet::Read(kDefaultSet);
  struct Case {
    const char16_t* className;
    const char16_t* lookup;
    const char16_t* found;  // nullptr: nothing, the part draws nothing of its own
    const char* why;
  };
  const Case cases[] = {
      {u"TMemo", u"", u"set memo", "the window's set before the default"},
      {u"TToolBar", u"", u"default toolbar", "the default where the set has none"},
      {u"TButton", u"scrollbartopbutton", u"set top button", "a given name first"},
      {u"TButton", u"SCROLLBARTOPBUTTON", u"set top button", "names in any case"},
      {u"TMemo", u"toolbarstyle", u"default toolbar", "the given name in the default before the kind's name"},
      {u"TButton", u"nosuchstyle", u"default button", "a given name found nowhere: the kind's name"},
      {u"TForm", u"", u"set background", "the window asks for backgroundstyle"},
      {u"TStringGrid", u"", u"set grid", "the grid asks for gridstyle"},
      {u"THeaderItem", u"", u"set header item", "header cells ask for headeritemstyle"},
      {u"TSpeedButton", u"", u"default button", "in the default, the parent kind's name"},
      {u"TTabItem", u"", u"default text control", "in the default, the parent kind's name"},
      {u"TTextCell", u"", nullptr, "the parent kind's name only in the default, not in the set"},
      {u"THeader", u"", nullptr, "headerstyle is nowhere"},
      {u"TStringColumn", u"", nullptr, "the column's names are nowhere"},
      {u"TGadget", u"", nullptr, "a kind of its own, found nowhere"},
  };
  const TStyleSources sources{&window, &platform};
  for (const Case& c : cases) {
    const TStyleFound found = FindStyleObject(sources, StyleKindOf(c.className), c.lookup);
    if (!c.found) {
      EXPECT_EQ(found.Object, nullptr) << c.why;
    } else {
      ASSERT_NE(found.Object, nullptr) << c.why;
      EXPECT_EQ(found.Object->Name, c.found) << c.why;
    }
  }
}

// A null window set is passed over. Without a given name, the kind's own name is what Name
// reports.
TEST(StyleLookup, WithoutAWindowSetOnlyTheDefaultServes) {
  const TStyleSet platform = TStyleSet::Read(kDefaultSet);
  const TStyleFound found = FindStyleObject({nullptr, &platform}, StyleKindOf(u"TMemo"));
  ASSERT_NE(found.Object, nullptr);
  EXPECT_FALSE(found.FromWindowSet);
  EXPECT_EQ(found.Name, u"memostyle");
}

// Every part of the window finds its own object in the window's set, before
// the platform's default; the header bar and the columns find none anywhere.
TEST(StyleLookup, TheWindowsPartsWithTheRealSetAndDefault) {
  struct Case {
    const char16_t* className;
    const char16_t* lookup;
    const char16_t* name;
  };
  // With a given name, the reported name is that name. Every named case must come from the
  // window's set, so each must be among its 75 entries.
  const Case cases[] = {
      {u"TForm", u"", u"backgroundstyle"},       {u"TTabControl", u"", u"tabcontrolstyle"},
      {u"TTabItem", u"", u"tabitemstyle"},       {u"TToolBar", u"", u"toolbarstyle"},
      {u"TSpeedButton", u"", u"speedbuttonstyle"}, {u"TStringGrid", u"", u"gridstyle"},
      {u"THeaderItem", u"", u"headeritemstyle"}, {u"TTextCell", u"", u"textcellstyle"},
      {u"TMemo", u"", u"memostyle"},             {u"TScrollBar", u"", u"scrollbarstyle"},
      {u"TSmallScrollBar", u"", u"smallscrollbarstyle"},
      {u"TButton", u"scrollbartopbutton", u"scrollbartopbutton"},
      {u"TTrack", u"scrollbarvtrackstyle", u"scrollbarvtrackstyle"},
      {u"TThumb", u"vthumbstyle", u"vthumbstyle"},
      {u"THeader", u"", nullptr},                {u"TStringColumn", u"", nullptr},
  };
  const TStyleSources sources{&WindowStyles(), &PlatformDefaultStyles()};
  for (const Case& c : cases) {
    const TStyleFound found = FindStyleObject(sources, StyleKindOf(c.className), c.lookup);
    if (!c.name) {
      EXPECT_EQ(found.Object, nullptr) << StringToUtf8(c.className);
      continue;
    }
    EXPECT_TRUE(found.FromWindowSet) << StringToUtf8(c.className);
    EXPECT_EQ(found.Name, c.name) << StringToUtf8(c.className);
  }
}

// An empty set answers nothing, so even the window's own kind falls through to the default.
TEST(StyleLookup, ThePlatformDefaultReadsAndServesWhatTheSetLacks) {
  const TStyleSet empty;
  const TStyleFound found = FindStyleObject({&empty, &PlatformDefaultStyles()}, StyleKindOf(u"TForm"));
  ASSERT_NE(found.Object, nullptr);
  EXPECT_FALSE(found.FromWindowSet);
  // A speed button takes the default's button look by its parent kind.
  EXPECT_EQ(FindStyleObject({&empty, &PlatformDefaultStyles()}, StyleKindOf(u"TSpeedButton")).Name, u"buttonstyle");
}

}  // namespace
