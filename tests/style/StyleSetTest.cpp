/*
 * Checks reading of style sets: colour notation and interpolation, element defaults, every
 * property group, the errors a bad set must raise, and names compared without regard to case.
 * TStyleSet::Read parses a whole JSON set and throws EStyleError on anything it cannot read;
 * ReadStyleElement reads one element tree. The last tests examine the window's own set as the
 * program carries it. They check its exact list of names and the colours it paints with, gathered
 * by walking every element tree.
 */
#include <gtest/gtest.h>

#include <set>

#include "StyleTestUtil.h"
#include "rtl/Utf.h"
#include "style/StyleSet.h"

namespace {

// ParseColor takes x and exactly eight hex digits in either case, read as the 32-bit value in the
// order written, or a cla name in any case. It refuses a missing x, seven or nine digits, a
// non-hex digit, an unknown name and the empty string. The output is seeded with 0x12345678 and
// only checked when parsing succeeds.
TEST(StyleColor, StoredNotationAndNamedColours) {
  struct Case {
    const char* text;
    bool ok;
    TAlphaColor color;
  };
  const Case cases[] = {
      {"xFF343434", true, 0xFF343434},  {"x802B798C", true, 0x802B798C}, {"x00000000", true, 0},
      {"xff65c8e0", true, 0xFF65C8E0},  {"claWhite", true, 0xFFFFFFFF},  {"claBlack", true, 0xFF000000},
      {"claNull", true, 0x00000000},    {"claLightgray", true, 0xFFD3D3D3}, {"claSilver", true, 0xFFC0C0C0},
      {"CLAGRAY", true, 0xFF808080},    {"FF343434", false, 0},          {"xFF34343", false, 0},
      {"xFF3434341", false, 0},         {"xGG343434", false, 0},         {"claPink", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    TAlphaColor color = 0x12345678;
    EXPECT_EQ(ParseColor(c.text, color), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(color, c.color) << c.text;
    }
  }
  // ColorToString writes the same notation back, with upper-case digits.
  EXPECT_EQ(ColorToString(0xFF1C1C1C), "xFF1C1C1C");
}

TEST(StyleColor, InterpolatesEveryChannelIncludingAlpha) {
  EXPECT_EQ(InterpolateColor(0xFF585858, 0xFF484848, 0.5), 0xFF505050u);
  EXPECT_EQ(InterpolateColor(0x00808080, 0xAF808080, 1), 0xAF808080u);
  EXPECT_EQ(InterpolateColor(0x00000000, 0xFF000000, 0.5), 0x80000000u);
  EXPECT_EQ(InterpolateColor(0xFF000000, 0xFFFFFFFF, 7), 0xFFFFFFFFu);  // never beyond the stop
}

// Opacity, Visible and HitTest start on. Every other checked property starts at zero, empty or
// none when the JSON names only a kind.
TEST(StyleSet, AnElementWithNothingGivenHasTheDefaults) {
  const TStyleElement e = ReadStyleElement(R"({"kind": "rectangle"})");
  EXPECT_EQ(e.Align, TAlignLayout::None);
  EXPECT_EQ(e.Margins, TBounds{});
  EXPECT_EQ(e.Inset, TBounds{});
  EXPECT_EQ(e.Fill.Kind, TStyleBrush::TKind::None);
  EXPECT_FALSE(e.Frame.Shown);
  EXPECT_EQ(e.Frame.Sides, TSides{});
  EXPECT_EQ(e.Frame.Dash, TDash::Solid);
  EXPECT_EQ(e.Radius, 0);
  EXPECT_EQ(e.Opacity, 1);
  EXPECT_TRUE(e.Visible);
  EXPECT_FALSE(e.ClipChildren);
  EXPECT_TRUE(e.HitTest);
  EXPECT_TRUE(e.Name.empty());
}

// The cases show several read rules. alTop is read as Top. A margins object fills only the sides
// it names and leaves the rest 0, so {left 1, bottom -2} becomes {1,0,0,-2}. A single inset number
// goes to all four sides. A gradient stop is [colour, offset]. A sides list sets left as the first
// field and bottom as the fourth, whatever order it lists them in. A control element's sides land
// in HeaderSides.
TEST(StyleSet, ReadsEveryPropertyGroup) {
  const TStyleElement e = ReadStyleElement(R"({"kind": "box", "children": [
    {"kind": "rectangle", "name": "body", "align": "alTop", "height": 21, "margins": {"left": 1, "bottom": -2},
     "inset": 3, "fill": {"gradient": [["xFF585858", 0], ["xFF494949", 1]]},
     "frame": {"color": "xFFE6E6E6", "sides": ["bottom", "left"], "dash": "dot"}, "radius": 4, "opacity": 0.5,
     "visible": false, "clip": true, "hittest": false},
    {"kind": "text", "text": "ファイル", "color": "claWhite", "wordwrap": false, "halign": "leading", "font": {"size": 9, "bold": true}},
    {"kind": "path", "points": [[0, 0], [1, 0.5], [0, 1]]},
    {"kind": "glow", "color": "xFF65C8E0", "softness": 0.3, "opacity": 1, "enabled": false, "trigger": {"IsFocused": true}},
    {"kind": "keyframeanimation", "property": "opacity", "keys": [[0, 1], [0.5, 0.25], [1, 1]], "duration": 1,
     "trigger": {"IsVisible": true}},
    {"kind": "control", "name": "header", "class": "THeader", "style": "headerstyle", "sides": ["bottom"]}]})");
  const TStyleElement& r = e.Children[0];
  EXPECT_EQ(r.Align, TAlignLayout::Top);
  EXPECT_EQ(r.Height, 21);
  EXPECT_EQ(r.Margins, (TBounds{1, 0, 0, -2}));
  EXPECT_EQ(r.Inset, (TBounds{3, 3, 3, 3}));
  ASSERT_EQ(r.Fill.Stops.size(), 2u);
  EXPECT_EQ(r.Fill.Stops[1], (TGradientStop{0xFF494949, 1}));
  EXPECT_EQ(r.Frame.Sides, (TSides{true, false, false, true}));
  EXPECT_EQ(r.Frame.Dash, TDash::Dot);
  EXPECT_FALSE(r.Visible);
  EXPECT_TRUE(r.ClipChildren);
  EXPECT_FALSE(r.HitTest);
  EXPECT_EQ(e.Children[1].Text, u"ファイル");
  EXPECT_TRUE(e.Children[1].Font.Bold);
  EXPECT_EQ(e.Children[2].Points.size(), 3u);
  EXPECT_FALSE(e.Children[3].Enabled);
  EXPECT_EQ(e.Children[4].Keys.size(), 3u);
  EXPECT_EQ(e.Children[5].HeaderSides, (TSides{false, false, false, true}));
  // FindPart finds the child named header when asked for HEADER, so part names ignore case.
  EXPECT_EQ(FindPart(e, u"HEADER"), &e.Children[5]);
}

// Each bad set must throw EStyleError with a message that contains the says phrase. A read without
// a throw fails the case, and an exception of any other type escapes and fails the whole test.
TEST(StyleSet, RejectsWhatItCannotRead) {
  struct Case {
    const char* json;
    const char* says;
  };
  // memostyle and MemoStyle collide once case is ignored. A single gradient stop and an opacity
  // colour animation are refused, as well as plain syntax errors.
  const Case cases[] = {
      {R"({"format": "renvelo-style 1", "styles": [
          {"style": "memostyle", "root": {"kind": "box"}}, {"style": "MemoStyle", "root": {"kind": "box"}}]})",
       "twice"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "box", "fill": "xFF000000"}}]})",
       "\"fill\" is not a property of a box"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangle", "fill": "#FF0000"}}]})",
       "colour expected"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangel"}}]})", "unknown kind"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangle", "children": [
          {"kind": "coloranimation", "property": "opacity", "start": "xFF000000", "stop": "xFF000000", "trigger": {"IsPressed": true}}]}}]})",
       "cannot move"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangle", "children": [
          {"kind": "coloranimation", "property": "fill", "start": "xFF000000", "stop": "xFF000000"}]}}]})",
       "without \"trigger\""},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangle", "children": [
          {"kind": "coloranimation", "property": "fill", "start": "xFF000000", "stop": "xFF000000", "trigger": {"IsHovered": true}}]}}]})",
       "unknown state"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangle", "margins": {"middle": 1}}}]})",
       "unknown side"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "rectangle", "fill": {"gradient": [["xFF000000", 0]]}}}]})",
       "two stops"},
      {R"({"format": "renvelo-style 1", "styles": [{"style": "a", "root": {"kind": "control"}}]})", "without \"class\""},
      {R"({"format": "renvelo-style 2", "styles": []})", "unknown format"},
      {R"({"format": "renvelo-style 1", "styles": [)", "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      TStyleSet::Read(c.json);
      ADD_FAILURE() << "read without complaint: " << c.json;
    } catch (const EStyleError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

// Find ignores case but not length, so linefil misses linefill. Names keeps each name as stored,
// capitals and order included.
TEST(StyleSet, NamesCompareWithoutRegardToCase) {
  const TStyleSet set = TStyleSet::Read(R"({"format": "renvelo-style 1", "styles": [
      {"style": "ExpanderButtonStyle", "root": {"kind": "box", "name": "a"}},
      {"style": "linefill", "root": {"kind": "box", "name": "b"}}]})");
  ASSERT_NE(set.Find(u"expanderbuttonstyle"), nullptr);
  EXPECT_EQ(set.Find(u"expanderbuttonstyle")->Name, u"a");
  EXPECT_EQ(set.Find(u"LineFill")->Name, u"b");
  EXPECT_EQ(set.Find(u"linefil"), nullptr);
  EXPECT_EQ(set.Names(), (std::vector<String>{u"ExpanderButtonStyle", u"linefill"}));
}

// The window's own set, as the program carries it.

TEST(WindowStyleSet, HoldsExactlyTheSeventyFiveNamesInStoredOrder) {
  // Any added, removed, renamed or reordered entry fails this list. ExpanderButtonStyle keeps its
  // capitals because Names returns the stored spelling.
  const std::vector<String> expected = {
      u"switchstyle", u"calendarstyle", u"calendarlabelstyle", u"imagecontrolstyle", u"framedscrollboxstyle",
      u"backgroundstyle", u"panelstyle", u"calloutpanelstyle", u"statusbarstyle", u"toolbarstyle",
      u"ExpanderButtonStyle", u"expanderstyle", u"groupboxstyle", u"speedbuttonstyle", u"splitterstyle",
      u"labelstyle", u"valuelabelstyle", u"tabitemstyle", u"tabcontrolstyle", u"checkboxstyle",
      u"radiobuttonstyle", u"progressbarstyle", u"sizegripstyle", u"combopopupstyle", u"treeviewstyle",
      u"treeviewitemstyle", u"treeviewexpanderbuttonstyle", u"trackbarstyle", u"numberboxstyle", u"editstyle",
      u"spinboxstyle", u"clearingeditstyle", u"memostyle", u"buttonstyle", u"colorbuttonstyle",
      u"cornerbuttonstyle", u"popupboxstyle", u"arcdialstyle", u"thumbbarstyle", u"scrollbarvtrackstyle",
      u"scrollbarhtrackstyle", u"scrollbarleftbutton", u"scrollbarrightbutton", u"scrollbartopbutton",
      u"scrollbarbottombutton", u"hthumbstyle", u"vthumbstyle", u"comboboxstyle", u"comboeditstyle",
      u"trackstyle", u"listboxstyle", u"transparentlistboxstyle", u"transparentbuttonstyle",
      u"transparentcirclebuttonstyle", u"listboxitemstyle", u"colorlistboxitemstyle", u"scrollbarstyle",
      u"smallscrollbarvtrackstyle", u"smallscrollbarhtrackstyle", u"smallscrollbarstyle", u"droptargetstyle",
      u"gridstyle", u"headeritemstyle", u"textcellstyle", u"checkcellstyle", u"popupcellstyle",
      u"progresscellstyle", u"imagecellstyle", u"menubarstyle", u"menuviewstyle", u"menuitemstyle",
      u"menuseparatorstyle", u"aniindicatorstyle", u"timeeditstyle", u"spineditbutton",
  };
  // Checks the list itself first, so a miscount fails before the comparison.
  ASSERT_EQ(expected.size(), 75u);
  EXPECT_EQ(WindowStyles().Names(), expected);
}

// Gathers every colour the tree can paint with: a solid fill's colour and every gradient stop, and
// the frame colour only when the frame is shown. It also takes the own colour of text and effect
// elements, both end values of a colour animation and any colour key of a keyframe animation. Then
// it recurses into the children.
void CollectColors(const TStyleElement& e, std::set<TAlphaColor>& out) {
  const auto brush = [&](const TStyleBrush& b) {
    if (b.Kind == TStyleBrush::TKind::Solid) out.insert(b.Color);
    for (const TGradientStop& s : b.Stops) out.insert(s.Color);
  };
  brush(e.Fill);
  if (e.Frame.Shown) out.insert(e.Frame.Color);
  if (e.Kind == TElementKind::Text || IsEffect(e.Kind)) out.insert(e.Color);
  // Start and Stop are read as colours only for a colour animation, so std::get is reached just
  // for that kind.
  for (const TAnimationValue* v : {&e.Start, &e.Stop}) {
    if (e.Kind == TElementKind::ColorAnimation) out.insert(std::get<TAlphaColor>(*v));
  }
  for (const TAnimationKey& k : e.Keys) {
    if (const auto* c = std::get_if<TAlphaColor>(&k.Value)) out.insert(*c);
  }
  for (const TStyleElement& c : e.Children) CollectColors(c, out);
}

// Each entry is checked on its own, so a failure names the entry and the colour in stored
// notation. Any colour outside these 49 fails.
TEST(WindowStyleSet, PaintsOnlyWithThePaletteColours) {
  const std::set<TAlphaColor> palette = {
      0xFF343434, 0xFF484848, 0xFF383838, 0xFF585858, 0xFF1C1C1C, 0xFF595959, 0xFF515151, 0xFF494949,
      0xFF6A6A6A, 0xFF424242, 0xFF191919, 0xFF393939, 0xFF181818, 0xFF202020, 0x802B798C, 0x802B6E7F,
      0x802B6472, 0xFF65C8E0, 0xFFDEDEDE, 0xFFFFFFFF, 0xFFEAEAEA, 0xFF000000, 0x00000000, 0xFF4F4848,
      0xFFE0E0E0, 0x00E0E0E0, 0xFFE8E8E8, 0xFFE6E6E6, 0xFFF1F1F1, 0xFFF3F3F3, 0xFFF8F8F8, 0xFFFDFDFD,
      0xFFCACACA, 0xFFD0D0D0, 0xFFD3D3D3, 0xFF808080, 0xFFC0C0C0, 0xFF686868, 0x00808080, 0xAF808080,
      0xFF333333, 0xFF222222, 0xFF1F1F1F, 0xFF3D3D3D, 0xFF2672B8, 0xFF064575, 0x002672B8, 0xB92081D3,
      0x00085188,
  };
  for (const auto& entry : WindowStyles().Entries()) {
    std::set<TAlphaColor> used;
    CollectColors(entry.Root, used);
    for (TAlphaColor c : used) {
      EXPECT_TRUE(palette.contains(c)) << StringToUtf8(entry.Name) << " paints with " << ColorToString(c);
    }
  }
}

}  // namespace
