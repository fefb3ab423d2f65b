#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "qt/StylePainter.h"
#include "rtl/Resources.h"
#include "style/Parts.h"

// Looks of the window's own set painted offscreen, read back pixel by pixel.

namespace {


const TStyleSet& Styles() {
  static const TStyleSet set = TStyleSet::Read(FindResource(u"tform1.style"));
  return set;
}

class Painted : public ::testing::Test {
 protected:
  std::unique_ptr<TStyleInstance> Part(const char16_t* kind, TStyleStates states = {}) {
    return TStyleInstance::Create({&Styles(), &empty_}, clock, StyleKindOf(kind), {}, states);
  }
  // The look painted on a transparent image, the part's box `margin` pixels in.
  static QImage Paint(const TStyleInstance& part, int width, int height, int margin = 0, const TStyleTexts& texts = {}) {
    QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintStyle(painter, part, QRectF(margin, margin, width, height), texts);
    return image;
  }
  static int Gray(const QImage& image, int x, int y) { return qGreen(image.pixel(x, y)); }
  // Pixels of the region brighter than the look's darkest text colour could
  // come from: the text's own.
  static int BrightPixels(const QImage& image, const QRect& region) {
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
      for (int x = region.left(); x <= region.right(); ++x) n += qGray(image.pixel(x, y)) > 0xA0 ? 1 : 0;
    }
    return n;
  }

  TSteppedStyleClock clock;

 private:
  TStyleSet empty_;
};

TEST_F(Painted, SpeedButtonRingsBodyAndText) {
  const auto button = Part(u"TSpeedButton");
  const QImage image = Paint(*button, 121, 22, 0, {{u"text", u"Clear"}});
  struct Pixel {
    int x, y;
    QRgb color;
  };
  // From the edge inwards on every side: xFF515151, xFF1C1C1C, then the body's xFF6A6A6A line.
  for (const Pixel& p : {Pixel{0, 11, 0xFF515151}, {60, 0, 0xFF515151}, {120, 11, 0xFF515151}, {60, 21, 0xFF515151},
                         Pixel{1, 11, 0xFF1C1C1C}, {60, 1, 0xFF1C1C1C}, {119, 11, 0xFF1C1C1C}, {60, 20, 0xFF1C1C1C},
                         Pixel{2, 11, 0xFF6A6A6A}, {60, 2, 0xFF6A6A6A}, {118, 11, 0xFF6A6A6A}, {60, 19, 0xFF6A6A6A}}) {
    EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
  }
  // The raised gradient from xFF585858 at the body's top to xFF494949 at its bottom.
  EXPECT_NEAR(Gray(image, 4, 3), 0x57, 1);
  EXPECT_NEAR(Gray(image, 4, 11), 0x51, 1);
  EXPECT_NEAR(Gray(image, 4, 18), 0x4A, 1);
  EXPECT_EQ(qAlpha(image.pixel(4, 3)), 0xFF);
  // The action's text in white within the text box, nothing of it outside.
  EXPECT_GT(BrightPixels(image, QRect(6, 2, 109, 18)), 10);
  EXPECT_EQ(BrightPixels(image, QRect(3, 3, 3, 16)), 0);
  // The placeholder is what shows without a text of the part's own.
  EXPECT_EQ(BrightPixels(Paint(*button, 121, 22, 0, {{u"TEXT", u""}}), QRect(0, 0, 121, 22)), 0);
  EXPECT_GT(BrightPixels(Paint(*button, 121, 22), QRect(0, 0, 121, 22)), 10);
}

TEST_F(Painted, SpeedButtonTopStopFollowsItsStates) {
  const auto button = Part(u"TSpeedButton");
  button->SetState(TStyleState::IsPressed, true);  // pressed with the pointer off it
  clock.Advance(0.2);
  EXPECT_NEAR(Gray(Paint(*button, 121, 22), 4, 3), 0x45, 1);
  button->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.2);
  EXPECT_NEAR(Gray(Paint(*button, 121, 22), 4, 3), 0x4A, 1);
  // The bottom stop never moves.
  EXPECT_NEAR(Gray(Paint(*button, 121, 22), 4, 18), 0x4A, 1);
}

TEST_F(Painted, TabHeadersFrameTopLeftAndRightOnly) {
  TStyleStates selected;
  selected.Set(TStyleState::IsSelected, true);
  const auto first = Part(u"TTabItem", selected);
  const auto second = Part(u"TTabItem");
  clock.Advance(0.001);
  const QImage a = Paint(*first, 87, 24, 2), b = Paint(*second, 53, 24, 2);
  // (2, 2) is the header box's top-left corner.
  EXPECT_EQ(a.pixel(40, 2), 0xFF1C1C1Cu);        // top line at the top of the box
  EXPECT_EQ(a.pixel(6, 12), 0xFF585858u);
  EXPECT_EQ(a.pixel(6, 25), 0xFF585858u);        // no bottom line
  EXPECT_EQ(a.pixel(2 + 87, 12), 0xFF1C1C1Cu);   // the right line 1 pixel beyond the box
  EXPECT_EQ(qAlpha(b.pixel(20, 2)), 0);          // unselected: 1 pixel lower
  EXPECT_EQ(b.pixel(20, 3), 0xFF1C1C1Cu);
  EXPECT_EQ(b.pixel(6, 12), 0xFF484848u);
  EXPECT_GT(BrightPixels(b, QRect(10, 5, 37, 19)), 5);  // the placeholder text xFFDEDEDE
  EXPECT_EQ(b.pixel(2, 12), 0xFF1C1C1Cu);
}

TEST_F(Painted, FocusGlowOutsideTheGridOnlyWhileFocused) {
  const auto grid = Part(u"TStringGrid");
  const int margin = 8;
  const QImage rest = Paint(*grid, 100, 60, margin);
  EXPECT_EQ(qAlpha(rest.pixel(margin - 2, 30)), 0);
  EXPECT_EQ(rest.pixel(margin, 30), 0xFF1C1C1Cu);
  EXPECT_EQ(rest.pixel(margin + 1, 30), 0xFF484848u);  // no inner light line

  grid->SetState(TStyleState::IsFocused, true);
  const QImage focused = Paint(*grid, 100, 60, margin);
  const QRgb halo = focused.pixel(margin - 2, 30);
  EXPECT_GT(qAlpha(halo), 0x20);
  EXPECT_GT(qBlue(halo), qRed(halo));   // light blue xFF65C8E0, fading
  EXPECT_EQ(focused.pixel(margin, 30), 0xFF1C1C1Cu);  // the grid itself drawn over its glow
  EXPECT_LT(qAlpha(focused.pixel(margin - 2, 30)), qAlpha(focused.pixel(margin - 1, 30)) + 1);
}

TEST_F(Painted, HeaderCellInnerGlowWhilePressed) {
  const auto cell = Part(u"THeaderItem");
  ApplyHeaderCellSides(*cell, TSides{false, false, false, true}, true);
  const QImage rest = Paint(*cell, 60, 21);
  EXPECT_EQ(rest.pixel(30, 20), 0xFF1C1C1Cu);  // bottom line
  EXPECT_NE(rest.pixel(0, 10), 0xFF1C1C1Cu);   // no left line on the first cell
  cell->SetState(TStyleState::IsPressed, true);
  const QImage pressed = Paint(*cell, 60, 21);
  // Near the edge the glow's reddish grey xFF4F4848 shows over the grey body.
  EXPECT_GT(qRed(pressed.pixel(2, 10)), qBlue(pressed.pixel(2, 10)));
  EXPECT_EQ(qRed(rest.pixel(2, 10)), qBlue(rest.pixel(2, 10)));
}

TEST_F(Painted, ScrollArrowIsAPathStretchedToItsBox) {
  const auto bar = Part(u"TScrollBar");
  ShowScrollBarParts(*bar, true);
  const QImage image = Paint(*bar, 15, 60);
  // The top button's look: margins 1, 2, 1, 1 in its 15 x 18 box.
  EXPECT_EQ(image.pixel(1, 10), 0xFF1C1C1Cu);
  EXPECT_EQ(image.pixel(7, 2), 0xFF1C1C1Cu);
  EXPECT_EQ(image.pixel(2, 10), 0xFF595959u);
  EXPECT_EQ(image.pixel(3, 10), 0xFF484848u);
  EXPECT_EQ(image.pixel(1, 2), 0xFF1C1C1Cu);  // a sharp corner
  // The arrow points up: black near the centre of its base, grey beside its tip.
  EXPECT_EQ(image.pixel(7, 12), 0xFF000000u);
  EXPECT_EQ(image.pixel(4, 7), 0xFF484848u);
  // The pointer over the button lights it.
  bar->Embedded(u"topbutton")->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.2);
  EXPECT_EQ(Paint(*bar, 15, 60).pixel(3, 10), 0xFF585858u);
}

TEST_F(Painted, TemplatesAtTheirControlsPlaceAndOpacity) {
  const auto grid = Part(u"TStringGrid");
  const TStyleElement* focus = grid->FindPart(u"focus");
  ASSERT_NE(focus, nullptr);
  QImage image(40, 21, QImage::Format_ARGB32);
  image.fill(0xFF484848);
  QPainter painter(&image);
  PaintStyleTemplate(painter, *focus, QRectF(0, 0, 40, 21), 0.4);
  painter.end();
  EXPECT_EQ(image.pixel(0, 10), 0xFF484848u);  // its margin of 1
  // xFF191919 over xFF484848 at opacity 0.4, and the xFF393939 frame over that.
  const double fill = 0x48 + (0x19 - 0x48) * 0.4;
  EXPECT_NEAR(qGreen(image.pixel(20, 10)), fill, 1);
  EXPECT_NEAR(qGreen(image.pixel(1, 10)), fill + (0x39 - fill) * 0.4, 1);
}

// What a control lays out itself (the grid's lines and cell texts) it paints
// with its look's brushes in the boxes it chose: a gradient spans that box,
// a text stays one line inside it.
TEST_F(Painted, FillsAndTextLinesInTheControlsBoxes) {
  TStyleBrush ramp;
  ramp.Kind = TStyleBrush::TKind::Gradient;
  ramp.Stops = {{0xFF000000, 0}, {0xFFFFFFFF, 1}};
  QImage image(40, 80, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintStyleFill(painter, ramp, QRectF(10, 20, 5, 40));
  painter.end();
  EXPECT_LT(Gray(image, 12, 20), 0x08);
  EXPECT_NEAR(Gray(image, 12, 40), 0x80, 4);
  EXPECT_GT(Gray(image, 12, 59), 0xF6);
  for (const QPoint outside : {QPoint(12, 19), QPoint(12, 60), QPoint(9, 40), QPoint(15, 40)}) {
    EXPECT_EQ(qAlpha(image.pixel(outside)), 0) << outside.x() << "," << outside.y();
  }

  TStyleBrush white;
  white.Kind = TStyleBrush::TKind::Solid;
  white.Color = 0xFFFFFFFF;
  const QRect box(10, 10, 30, 20);
  image = QImage(80, 40, QImage::Format_ARGB32);
  image.fill(Qt::black);
  painter.begin(&image);
  PaintStyleTextLine(painter, u"WWWWWWWWWWWWWWWW WWWWWWWWWWWWWWWW", white, QRectF(box));
  painter.end();
  EXPECT_GT(BrightPixels(image, QRect(box.left(), box.top(), 4, box.height())), 0) << "from the box's left";
  EXPECT_EQ(BrightPixels(image, QRect(box.right() + 1, 0, 80 - box.right() - 1, 40)), 0) << "cut off at its right";
  EXPECT_EQ(BrightPixels(image, QRect(0, 0, 80, box.top())), 0) << "one line, nothing above";
  EXPECT_EQ(BrightPixels(image, QRect(0, box.bottom() + 1, 80, 40 - box.bottom() - 1)), 0) << "nor below";
  // Centred from top to bottom: as many text rows in the box's top half as in its bottom half, give or take one.
  int topRows = 0, bottomRows = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    if (BrightPixels(image, QRect(box.left(), y, box.width(), 1)) == 0) continue;
    (y < box.center().y() + 0.5 ? topRows : bottomRows) += 1;
  }
  EXPECT_GT(topRows + bottomRows, 4);
  EXPECT_LE(std::abs(topRows - bottomRows), 2);
}

}  // namespace
