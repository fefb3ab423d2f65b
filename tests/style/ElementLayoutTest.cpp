/*
 * Checks where the style layout puts element boxes and which embedded control lies under the
 * pointer. Each case either lays out a tree read from JSON with LayoutElement, or creates a styled
 * control from the window's set and takes a Snapshot in a box. It then compares the boxes it finds
 * by path. Scroll bars must first be given their orientation through ShowScrollBarParts, since
 * that decides which of their parts are visible. All expected boxes are absolute, in the
 * coordinates of the given box.
 */
#include <gtest/gtest.h>

#include "StyleTestUtil.h"
#include "style/ElementLayout.h"
#include "style/Parts.h"

namespace {

struct Placed {
  const char* path;
  TRectF box;
};

// ASSERT_NE returns from this helper, so once a path finds nothing the remaining cases of that
// call are skipped instead of dereferencing null. A wrong box prints its four edges.
void ExpectBoxes(const TStyleElement& tree, std::initializer_list<Placed> cases) {
  for (const Placed& c : cases) {
    const TStyleElement* e = Navigate(tree, c.path);
    ASSERT_NE(e, nullptr) << c.path;
    EXPECT_EQ(e->Box, c.box) << c.path << ": " << e->Box.Left << "," << e->Box.Top << "," << e->Box.Right << ","
                             << e->Box.Bottom;
  }
}

// The inset of 4 leaves {104,54,296,146}. Top takes 10 rows plus its bottom margin of 2, so the
// rest starts at 66, and bottom takes 141..146. Left, with margin 1, covers 105..125 and leaves x
// from 126; right takes 281..296. Client fills the remainder {126,66,281,141}, pushed out to 123
// by its -3 margin. Center is centred in that same remainder: (126+281)/2 = 203.5, less half of 8,
// gives 199.5. The hidden box takes no room.
TEST(ElementLayout, EveryAlignmentWithMarginsAndInset) {
  TStyleElement tree = ReadStyleElement(R"({"kind": "box", "inset": 4, "children": [
    {"kind": "box", "name": "top", "align": "top", "height": 10, "margins": {"bottom": 2}},
    {"kind": "box", "name": "bottom", "align": "bottom", "height": 5},
    {"kind": "box", "name": "left", "align": "left", "width": 20, "margins": 1},
    {"kind": "box", "name": "right", "align": "right", "width": 15},
    {"kind": "box", "name": "client", "align": "client", "margins": {"left": -3}},
    {"kind": "box", "name": "contents", "align": "contents", "margins": 2},
    {"kind": "box", "name": "center", "align": "center", "width": 8, "height": 6},
    {"kind": "box", "name": "none", "x": 30, "y": 40, "width": 5, "height": 7},
    {"kind": "box", "name": "hidden", "align": "top", "height": 50, "visible": false},
    {"kind": "brush", "name": "brush", "brush": "xFF000000"}]})");
  // Laid out in a box away from the origin: every box is in its coordinates.
  LayoutElement(tree, {100, 50, 300, 150});
  // The box named none is offset from the outer box's corner, not from the inset one: 100+30 and
  // 50+40.
  ExpectBoxes(tree, {
                        {"", {100, 50, 300, 150}},
                        {"top", {104, 54, 296, 64}},          // inside the inset
                        {"bottom", {104, 141, 296, 146}},
                        {"left", {105, 67, 125, 140}},        // below the top's bottom margin
                        {"right", {281, 66, 296, 141}},
                        {"client", {123, 66, 281, 141}},      // a negative margin reaches out
                        {"contents", {102, 52, 298, 148}},    // ignores inset and siblings
                        {"center", {199.5f, 100.5f, 207.5f, 106.5f}},
                        {"none", {130, 90, 135, 97}},         // at its stored place
                        {"brush", {100, 50, 300, 150}},       // not placed: its holder's box
                    });
}

// The root's margins shrink {0,0,18,15} to {2,1,17,14}. The 7 by 8 arrow is centred in its holder
// {3,2,16,13}: (3+16)/2 = 9.5 gives 6..13, and (2+13)/2 = 7.5 gives 3.5..11.5.
TEST(ElementLayout, ARootFillsItsBoxLessItsMargins) {
  TStyleElement root = *WindowStyles().Find(u"scrollbarleftbutton");
  LayoutElement(root, {0, 0, 18, 15});
  ExpectBoxes(root, {{"", {2, 1, 17, 14}}, {"#0", {3, 2, 16, 13}}, {"arrow", {6, 3.5f, 13, 11.5f}}});
}

TEST(ElementLayout, SpeedButtonRingsAndBody) {
  TSteppedStyleClock clock;
  const auto button = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(u"TSpeedButton"));
  ASSERT_TRUE(button);
  ExpectBoxes(button->Snapshot({0, 0, 121, 22}), {
                                                     {"background", {2, 2, 119, 20}},
                                                     {"background/#4", {0, 0, 121, 22}},
                                                     {"background/#4/#0", {1, 1, 120, 21}},
                                                     {"text", {6, 2, 115, 20}},
                                                 });
}

// The frame leaves 1 pixel on each side. The header takes rows 1..22 and the bottom bar 393..408,
// both across the full width, and the vertical bar takes 15 columns between them. Content gets the
// remainder {1,22,624,393} less 1 on each side. The bar's buttons are 18 high, and the innermost
// track element reaches 2 past the track at both ends.
TEST(ElementLayout, GridPartsWithTheLooksOfItsBars) {
  TSteppedStyleClock clock;
  const auto grid = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(u"TStringGrid"));
  ASSERT_TRUE(grid);
  TStyleInstance* bar = grid->Embedded(u"vscrollbar");
  ASSERT_NE(bar, nullptr);
  ShowScrollBarParts(*bar, true);
  ExpectBoxes(grid->Snapshot({0, 0, 640, 409}),
              {
                  {"background", {0, 0, 640, 409}},
                  {"header", {1, 1, 639, 22}},       // across the top
                  {"hscrollbar", {1, 393, 639, 408}},  // across the bottom
                  {"vscrollbar", {624, 22, 639, 393}},  // between them
                  {"content", {2, 23, 623, 392}},    // the rest, less 1
                  {"vscrollbar/#0", {624, 22, 639, 393}},  // the bar's look fills the bar
                  {"vscrollbar/#0/topbutton", {624, 22, 639, 40}},
                  {"vscrollbar/#0/topbutton/#0", {625, 24, 638, 39}},
                  {"vscrollbar/#0/topbutton/#0/arrow", {627.5f, 28, 635.5f, 35}},
                  {"vscrollbar/#0/bottombutton", {624, 375, 639, 393}},
                  {"vscrollbar/#0/vtrack", {624, 40, 639, 375}},
                  {"vscrollbar/#0/vtrack/#0", {625, 40, 638, 375}},
                  {"vscrollbar/#0/vtrack/#0/#0", {625, 38, 638, 377}},  // 2 pixels under the buttons
              });
}

// Unlike the grid, the memo's bottom bar spans the full width, and the vertical bar stops on top
// of it at 433.
TEST(ElementLayout, MemoTextAreaInsideItsFrames) {
  TSteppedStyleClock clock;
  const auto memo = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(u"TMemo"));
  ASSERT_TRUE(memo);
  ExpectBoxes(memo->Snapshot({0, 0, 640, 449}), {
                                                    {"background", {0, 0, 640, 449}},
                                                    {"background/#0", {1, 1, 639, 448}},
                                                    {"hscrollbar", {1, 433, 639, 448}},
                                                    {"vscrollbar", {624, 1, 639, 433}},
                                                    {"content", {2, 2, 623, 432}},
                                                });
}

// The same instance is switched both ways, so the second call must undo the first. A part that the
// bar's look lacks is skipped.
TEST(ElementLayout, ScrollBarsShowThePartsOfTheirOrientation) {
  TSteppedStyleClock clock;
  for (const char16_t* kind : {u"TScrollBar", u"TSmallScrollBar"}) {
    const auto bar = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(kind));
    ASSERT_TRUE(bar);
    for (bool vertical : {false, true}) {
      ShowScrollBarParts(*bar, vertical);
      for (const char16_t* part : {u"leftbutton", u"htrack", u"rightbutton"}) {
        if (const TStyleElement* e = bar->FindPart(part)) {
          EXPECT_EQ(e->Visible, !vertical);
        }
      }
      for (const char16_t* part : {u"topbutton", u"vtrack", u"bottombutton"}) {
        if (const TStyleElement* e = bar->FindPart(part)) {
          EXPECT_EQ(e->Visible, vertical);
        }
      }
    }
  }
}

// Every cell but the first gains a left line, which is the first field of TSides, as sides read
// from JSON show. The first cell keeps the given sides unchanged.
TEST(HeaderCells, FirstCellHasNoLeftLineTheOthersAndTheFillerHaveOne) {
  const TSides bottomOnly{false, false, false, true};
  EXPECT_EQ(HeaderCellSides(bottomOnly, true), (TSides{false, false, false, true}));
  EXPECT_EQ(HeaderCellSides(bottomOnly, false), (TSides{true, false, false, true}));

  TSteppedStyleClock clock;
  const auto grid = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(u"TStringGrid"));
  const auto cell = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(u"THeaderItem"));
  ASSERT_TRUE(grid && cell);
  // The grid's header bar finds no look of its own but carries its sides.
  EXPECT_EQ(grid->Embedded(u"header"), nullptr);
  ApplyHeaderCellSides(*cell, grid->FindPart(u"header")->HeaderSides, false);
  EXPECT_EQ(cell->FindPart(u"background")->Frame.Sides, (TSides{true, false, false, true}));
}

}  // namespace

namespace {

// EmbeddedAt answers with the innermost embedded instance under the point and its box, so a bar's
// button comes back instead of the bar. A null instance means only the grid itself is hit.
TEST(ElementLayout, ThePointerReachesTheEmbeddedControlBeneathIt) {
  TSteppedStyleClock clock;
  const auto grid = TStyleInstance::Create({&WindowStyles()}, clock, StyleKindOf(u"TStringGrid"));
  TStyleInstance* vbar = grid->Embedded(u"vscrollbar");
  TStyleInstance* hbar = grid->Embedded(u"hscrollbar");
  ShowScrollBarParts(*vbar, true);
  ShowScrollBarParts(*hbar, false);
  const TRectF box{0, 0, 640, 409};
  struct Case {
    TPointF at;
    TStyleInstance* instance;
  };
  // At (635, 400) the point is in the vertical bar's columns but below its bottom at 393, so the
  // bottom bar's right button takes it.
  const Case cases[] = {
      {{630, 30}, vbar->Embedded(u"topbutton")},
      {{630, 380}, vbar->Embedded(u"bottombutton")},
      {{630, 200}, vbar->Embedded(u"vtrack")},  // its thumb not placed yet
      {{10, 400}, hbar->Embedded(u"leftbutton")},
      {{300, 200}, nullptr},                   // the cell area: the grid itself
      {{300, 10}, nullptr},                    // the header bar has no look of its own
      {{635, 400}, hbar->Embedded(u"rightbutton")},  // the bottom bar spans the whole width
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid->EmbeddedAt(box, c.at).Instance, c.instance) << c.at.X << "," << c.at.Y;
  }
  EXPECT_EQ(grid->EmbeddedAt(box, {630, 30}).Box, (TRectF{624, 22, 639, 40}));
  // A hidden bar takes nothing.
  grid->FindPart(u"vscrollbar")->Visible = false;
  EXPECT_EQ(grid->EmbeddedAt(box, {630, 30}).Instance, nullptr);
}

}  // namespace
