/*
 * Checks how AlignItems places items in a parent of a given size and padding. It covers docking
 * order, margins, padding, centring, hidden items, boxes that would overflow, and how alignment
 * names are parsed.
 */
#include <gtest/gtest.h>

#include "layout/Layout.h"

namespace {

// Stored holds only the size, at the origin; AlignItems reads the width or height that the
// alignment keeps.
TLayoutItem Item(TAlignLayout a, float w, float h, TBounds m = {}) {
  TLayoutItem it;
  it.Align = a;
  it.Stored = {0, 0, w, h};
  it.Margins = m;
  return it;
}

TEST(Layout, DockedItemsGoTopBottomLeftRightThenClient) {
  // Listed client first: the docked ones still take their edges before it.
  const TLayoutItem items[] = {
      Item(TAlignLayout::Client, 0, 0),  Item(TAlignLayout::Right, 15, 0), Item(TAlignLayout::Bottom, 0, 15),
      Item(TAlignLayout::Top, 0, 21),    Item(TAlignLayout::Contents, 0, 0),
  };
  // Traced in a 100 by 80 area: Top takes y 0 to 21 and Bottom y 65 to 80. Right takes x 85 to 100
  // between them, and Client gets what is left. Contents ignores the others and spans the whole
  // area.
  const auto boxes = AlignItems(100, 80, {}, items);
  EXPECT_EQ(boxes[3], (TRectF{0, 0, 100, 21}));
  EXPECT_EQ(boxes[2], (TRectF{0, 65, 100, 80}));
  EXPECT_EQ(boxes[1], (TRectF{85, 21, 100, 65}));
  EXPECT_EQ(boxes[0], (TRectF{0, 21, 85, 65}));
  EXPECT_EQ(boxes[4], (TRectF{0, 0, 100, 80}));
}

TEST(Layout, MarginsInsetsAndCentre) {
  struct Case {
    TLayoutItem item;
    TBounds padding;
    TRectF box;
  };
  // Negative margins push the box outside the parent. Contents keeps its margins but ignores
  // padding. Center gives (100-8)/2 = 46 and (80-7)/2 = 36.5. Left with margins {2,1,1,1} spans x
  // 2 to 2+18 and y 1 to 80-1. None stays at its stored box.
  const Case cases[] = {
      {Item(TAlignLayout::Client, 0, 0, {1, 1, 1, 1}), {}, {1, 1, 99, 79}},
      {Item(TAlignLayout::Client, 0, 0, {-2, -2, -2, -2}), {}, {-2, -2, 102, 82}},
      {Item(TAlignLayout::Client, 0, 0), {1, 1, 1, 1}, {1, 1, 99, 79}},
      {Item(TAlignLayout::Contents, 0, 0, {2, 2, 2, 2}), {5, 5, 5, 5}, {2, 2, 98, 78}},
      {Item(TAlignLayout::Center, 8, 7), {}, {46, 36.5f, 54, 43.5f}},
      {Item(TAlignLayout::Left, 18, 0, {2, 1, 1, 1}), {}, {2, 1, 20, 79}},
      {Item(TAlignLayout::None, 0, 0), {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto boxes = AlignItems(100, 80, c.padding, std::span(&c.item, 1));
    EXPECT_EQ(boxes[0], c.box);
  }
}

TEST(Layout, HiddenItemsTakeNoRoomAndBoxesNeverTurnInsideOut) {
  TLayoutItem hidden = Item(TAlignLayout::Top, 0, 30);
  hidden.Visible = false;
  // The hidden Top takes no room, so the visible Top starts at 0. Its height of 500 overflows the
  // 80 available, yet the client box must not get a negative size.
  const TLayoutItem items[] = {hidden, Item(TAlignLayout::Client, 0, 0), Item(TAlignLayout::Top, 0, 500)};
  const auto boxes = AlignItems(100, 80, {}, items);
  EXPECT_EQ(boxes[2].Top, 0);
  EXPECT_GE(boxes[1].Height(), 0);
  EXPECT_GE(boxes[1].Width(), 0);
}

TEST(Layout, AlignNames) {
  TAlignLayout a;
  // The "al" prefix is optional, and an unknown name returns false.
  EXPECT_TRUE(ParseAlign(u"alClient", a));
  EXPECT_EQ(a, TAlignLayout::Client);
  EXPECT_TRUE(ParseAlign(u"Contents", a));
  EXPECT_EQ(a, TAlignLayout::Contents);
  EXPECT_FALSE(ParseAlign(u"alSideways", a));
}

}  // namespace
