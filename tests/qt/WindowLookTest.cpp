// The real window's look, read back from grabs of the window offscreen, with
// the style clock stepped to the ends of the animations.
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <string>

#include "QtWindowFixture.h"
#include "qt/SpeedButtonView.h"
#include "rtl/Resources.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb Split(QRgb c) { return {qRed(c), qGreen(c), qBlue(c)}; }

// A grey of the window's palette with neither hue nor alpha.
bool IsGrey(QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); }

class WindowLookTest : public QtWindowFixture {
 protected:
  void SetUp() override {
    SetStyleClock(&clock);
    QtWindowFixture::SetUp();
    Settle();
  }
  void TearDown() override {
    QtWindowFixture::TearDown();
    SetStyleClock(nullptr);
  }

  // Runs the animations to their ends and lets the window catch up.
  void Settle(double seconds = 1) {
    clock.Advance(seconds);
    QApplication::processEvents();
  }
  QImage Shot() const { return Window().grab().toImage(); }
  QRgb Pixel(QPoint p) const { return Shot().pixel(p) | 0xFF000000u; }
  QPoint InWindow(QWidget& w, QPoint p) const { return w.mapTo(&Window(), p); }
  // The brightest pixel of a region (text shows there in its own colour).
  static QRgb Brightest(const QImage& image, const QRect& region, int* count = nullptr, int above = 0xC0) {
    QRgb best = 0;
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
      for (int x = region.left(); x <= region.right(); ++x) {
        const QRgb c = image.pixel(x, y);
        if (qGray(c) > qGray(best)) best = c;
        n += qGray(c) > above ? 1 : 0;
      }
    }
    if (count) *count = n;
    return best | 0xFF000000u;
  }
  // The pointer moved onto a widget as the window system reports it: Qt
  // makes the enter, leave and hover events of the widgets it crosses.
  static void PointerTo(QWidget& widget, QPoint p) {
    // Qt passes on no move to where the pointer already is.
    QTest::mouseMove(&widget, p + QPoint(1, 1));
    QTest::mouseMove(&widget, p);
    QApplication::processEvents();
  }
  // The pointer moved off the tabs and the toolbar, into the tab's page below.
  void PointerAway() { PointerTo(Window(), QPoint(320, 300)); }
  std::vector<String> Paths(int n) {
    std::vector<String> paths;
    for (int i = 0; i < n; ++i) paths.push_back(u"/d/file" + IntToStr(i) + u".txt");
    return paths;
  }

  TSteppedStyleClock clock;
};

// Text drawn in that colour: its brightest pixels are that colour, or a shade
// under it where no stroke covers a pixel whole.
::testing::AssertionResult TextIn(QRgb brightest, QRgb colour) {
  // The brightest pixel of anti-aliased text is the text colour, give or take
  // the little the background shows through at small sizes.
  const auto near = [](int a, int b) { return a >= b - 8 && a <= b + 8; };
  const bool shade = IsGrey(brightest) == IsGrey(colour) && near(qRed(brightest), qRed(colour)) &&
                     near(qGreen(brightest), qGreen(colour)) && near(qBlue(brightest), qBlue(colour));
  if (shade) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hex << "brightest " << brightest << " for text in " << colour;
}

struct Spot {
  const char* what;
  QPoint at;
  QRgb color;
};

void ExpectSpots(const QImage& image, std::initializer_list<Spot> spots) {
  for (const Spot& s : spots) {
    EXPECT_EQ(image.pixel(s.at) | 0xFF000000u, s.color)
        << s.what << " at " << s.at.x() << "," << s.at.y() << ": " << std::hex << image.pixel(s.at);
  }
}

TEST_F(WindowLookTest, EveryPartAtRestInItsOwnColours) {
  Grid().clearFocus();  // the grid takes the focus when the window opens
  QApplication::processEvents();
  const QRect first = Tabs().HeaderRect(0), second = Tabs().HeaderRect(1);
  const QImage shot = Shot();
  ExpectSpots(shot, {
                        // The tab control's panel covers the header strip too.
                        {"tab panel top line", {400, 0}, 0xFF1C1C1C},
                        {"tab panel light line", {400, 1}, 0xFF595959},
                        {"tab panel", {400, 12}, 0xFF484848},
                        {"tab panel right line", {639, 12}, 0xFF1C1C1C},
                        // The selected tab reaches the top of its box and has no bottom line.
                        {"selected tab top line", {first.left() + 3, 0}, 0xFF1C1C1C},
                        {"selected tab", {first.left() + 3, 1}, 0xFF585858},
                        {"selected tab bottom", {first.left() + 3, 23}, 0xFF585858},
                        {"selected tab left line", {first.left(), 12}, 0xFF1C1C1C},
                        // The other one starts a pixel lower.
                        {"unselected tab, panel above it", {second.left() + 3, 0}, 0xFF1C1C1C},
                        {"unselected tab top line", {second.left() + 3, 1}, 0xFF1C1C1C},
                        {"unselected tab", {second.left() + 3, 2}, 0xFF484848},
                        {"unselected tab left line", {second.left(), 12}, 0xFF1C1C1C},
                        // The toolbar: dark frame, light line inside, panel.
                        {"toolbar top line", {400, 24}, 0xFF1C1C1C},
                        {"toolbar light line", {400, 25}, 0xFF595959},
                        {"toolbar", {400, 40}, 0xFF484848},
                        // A speed button from its edge inwards.
                        {"button outer ring", {8, 43}, 0xFF515151},
                        {"button inner ring", {9, 43}, 0xFF1C1C1C},
                        {"button body line", {10, 43}, 0xFF6A6A6A},
                        // The grid's panel: dark frame, no light line, nothing on it without rows.
                        {"grid top line", {300, 64}, 0xFF1C1C1C},
                        {"grid left line", {0, 300}, 0xFF1C1C1C},
                        {"grid right line", {639, 300}, 0xFF1C1C1C},
                        {"grid bottom line", {300, 472}, 0xFF1C1C1C},
                        {"grid panel", {1, 300}, 0xFF484848},
                        {"grid panel below the header", {300, 300}, 0xFF484848},
                        // Header cells: a line along the bottom and between cells, none left of the first.
                        {"header bottom line", {300, 85}, 0xFF1C1C1C},
                        {"line left of the second header cell", {1 + 41, 75}, 0xFF1C1C1C},
                        {"line left of the third header cell", {1 + 274, 75}, 0xFF1C1C1C},
                        {"line left of the filler cell", {1 + 538, 75}, 0xFF1C1C1C},
                    });
  // The raised gradient in the header cells, the first one without a left line.
  EXPECT_TRUE(IsGrey(shot.pixel(1, 75)));
  EXPECT_NE(shot.pixel(1, 75) | 0xFF000000u, 0xFF1C1C1Cu);
  EXPECT_NEAR(qGreen(shot.pixel(300, 65)), 0x58, 1);
  EXPECT_NEAR(qGreen(shot.pixel(300, 84)), 0x4A, 1);
  EXPECT_NEAR(qGreen(shot.pixel(600, 65)), 0x58, 1) << "the filler cell";
  // Texts in their colours: tabs xFFDEDEDE, buttons and header cells white.
  EXPECT_TRUE(TextIn(Brightest(shot, first.adjusted(8, 3, -8, -2)), 0xFFDEDEDE));
  EXPECT_TRUE(TextIn(Brightest(shot, QRect(140, 34, 72, 18)), 0xFFFFFFFF)) << "実行";
  EXPECT_TRUE(TextIn(Brightest(shot, QRect(12, 34, 113, 18)), 0xFFFFFFFF)) << "ファイルリストの消去";
  EXPECT_TRUE(TextIn(Brightest(shot, QRect(48, 67, 220, 17)), 0xFFFFFFFF)) << "現在のファイル名";
  int filler = 0;
  Brightest(shot, QRect(545, 66, 90, 18), &filler);
  EXPECT_EQ(filler, 0) << "the filler cell shows no text";
  // A text too long for its box stays one whole line, in the middle of the
  // button, rather than wrapping into two lines cut at the button's edges.
  int nearEdges = 0;
  Brightest(shot, QRect(8, 32, 121, 4), &nearEdges, 0x80);
  EXPECT_EQ(nearEdges, 0) << "ファイルリストの消去";
  Brightest(shot, QRect(8, 50, 121, 4), &nearEdges, 0x80);
  EXPECT_EQ(nearEdges, 0) << "ファイルリストの消去";
  // Nothing glows while nothing has the focus.
  Grid().clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(Pixel({0, 300}), 0xFF1C1C1Cu);
}

TEST_F(WindowLookTest, TheWindowBackgroundLiesUnderTheTabControl) {
  Tabs().hide();
  EXPECT_EQ(Pixel({300, 200}), 0xFF343434u);
}

TEST_F(WindowLookTest, TabHeadersFollowSelectionAndPointer) {
  const QRect first = Tabs().HeaderRect(0), second = Tabs().HeaderRect(1);
  struct Case {
    const char* what;
    int select;   // tab made active first
    int pointer;  // header under the pointer, -1 for none
    QRgb firstFill, secondFill;
    bool firstLower, secondLower;
  };
  const Case cases[] = {
      {"at start", 0, -1, 0xFF585858, 0xFF484848, false, true},
      {"pointer over the unselected tab", 0, 1, 0xFF585858, 0xFF383838, false, true},
      {"pointer over the selected tab", 0, 0, 0xFF585858, 0xFF484848, false, true},
      {"second tab selected", 1, -1, 0xFF484848, 0xFF585858, true, false},
      {"second selected, pointer over the first", 1, 0, 0xFF383838, 0xFF585858, true, false},
      {"first selected again", 0, -1, 0xFF585858, 0xFF484848, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (form->TabControl1->TabIndex() != c.select) ClickTab(c.select);
    if (c.pointer >= 0) {
      PointerTo(Tabs(), (c.pointer == 0 ? first : second).center());
    } else {
      PointerAway();
    }
    Settle();
    const QImage shot = Shot();
    EXPECT_EQ(shot.pixel(first.left() + 3, 12) | 0xFF000000u, c.firstFill);
    EXPECT_EQ(shot.pixel(second.left() + 3, 12) | 0xFF000000u, c.secondFill);
    EXPECT_EQ(shot.pixel(first.left() + 3, 1) | 0xFF000000u, c.firstLower ? 0xFF1C1C1Cu : c.firstFill);
    EXPECT_EQ(shot.pixel(second.left() + 3, 1) | 0xFF000000u, c.secondLower ? 0xFF1C1C1Cu : c.secondFill);
  }
}

TEST_F(WindowLookTest, SpeedButtonTopStopFollowsPointerAndPress) {
  auto& button = static_cast<SpeedButtonView&>(ViewWidget(form->SpeedButton2));
  const QPoint inside(40, 11), outside(40, -30);
  // The body's first row below its line, in window coordinates: the
  // gradient's top stop moved 1.5 of 18 pixels towards the middle stop.
  const QPoint body = InWindow(button, QPoint(5, 3));
  const auto expected = [](int top) { return top + (0x51 - top) * (1.5 / 18) / 0.4748201; };
  struct Step {
    const char* what;
    std::function<void()> act;
    int top;  // the top stop at the end of the 0.2 s animation
  };
  const Step steps[] = {
      {"at rest", [] {}, 0x58},
      {"pointer over", [&] { PointerTo(button, inside); }, 0x48},
      {"pressed with the pointer over", [&] { QTest::mousePress(&button, Qt::LeftButton, {}, inside); }, 0x48},
      {"pressed, pointer moved off", [&] { QTest::mouseMove(&button, outside); }, 0x42},
      {"pressed, pointer back over", [&] { QTest::mouseMove(&button, inside); }, 0x48},
      {"released over", [&] { QTest::mouseRelease(&button, Qt::LeftButton, {}, inside); }, 0x48},
      {"pointer off", [&] { PointerAway(); }, 0x58},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    Settle(0.2);
    EXPECT_NEAR(qGreen(Shot().pixel(body)), expected(s.top), 1.0);
    EXPECT_TRUE(IsGrey(Shot().pixel(body)));
  }
  // Each move takes its 0.2 s: halfway the top stop is halfway.
  PointerTo(button, inside);
  clock.Advance(0.1);
  EXPECT_NEAR(qGreen(Shot().pixel(body)), expected((0x58 + 0x48) / 2), 1.0);
  EXPECT_EQ(form->TabControl1->TabIndex(), 0);
  EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

TEST_F(WindowLookTest, PressedAnimationsStartFromTheirOwnStartValues) {
  // Pressing jumps the top stop to xFF424242 before it moves to xFF484848;
  // releasing jumps it to xFF585858 before it moves back to xFF484848.
  auto& button = static_cast<SpeedButtonView&>(ViewWidget(form->SpeedButton1));
  const QPoint inside(60, 11);
  const QPoint body = InWindow(button, QPoint(5, 3));
  const auto expected = [](int top) { return top + (0x51 - top) * (1.5 / 18) / 0.4748201; };
  PointerTo(button, inside);
  Settle();
  QTest::mousePress(&button, Qt::LeftButton, {}, inside);
  EXPECT_NEAR(qGreen(Shot().pixel(body)), expected(0x42), 1.0);
  Settle();
  QTest::mouseRelease(&button, Qt::LeftButton, {}, inside);
  EXPECT_NEAR(qGreen(Shot().pixel(body)), expected(0x58), 1.0);
  Settle();
  EXPECT_NEAR(qGreen(Shot().pixel(body)), expected(0x48), 1.0);
}

TEST_F(WindowLookTest, HeaderCellGlowsInsideOnlyWhilePressed) {
  QHeaderView& header = *Grid().horizontalHeader();
  QWidget& cells = *header.viewport();  // where the header takes the pointer
  // Inside the second cell, near its left line.
  const QPoint nearEdge = InWindow(cells, QPoint(41 + 2, 10));
  const QRgb rest = Pixel(nearEdge);
  EXPECT_TRUE(IsGrey(rest));
  // Under the pointer a header cell looks the same.
  PointerTo(cells, QPoint(150, 10));
  Settle();
  EXPECT_EQ(Pixel(nearEdge), rest);

  QTest::mousePress(&cells, Qt::LeftButton, {}, QPoint(150, 10));
  Settle();
  const QRgb pressed = Pixel(nearEdge);
  EXPECT_GT(qRed(pressed), qBlue(pressed)) << "the reddish grey xFF4F4848 over the body";
  EXPECT_TRUE(IsGrey(Pixel(InWindow(cells, QPoint(300, 10))))) << "only the pressed cell glows";
  QTest::mouseRelease(&cells, Qt::LeftButton, {}, QPoint(150, 10));
  Settle();
  EXPECT_EQ(Pixel(nearEdge), rest);
  EXPECT_EQ(header.sectionSize(1), 233) << "a press away from the edges resizes nothing";

  // A press on a cell's edge resizes the column; no cell is pressed.
  QTest::mousePress(&cells, Qt::LeftButton, {}, QPoint(41 + 233 - 1, 10));
  QTest::mouseMove(&cells, QPoint(41 + 200, 10));
  Settle();
  EXPECT_EQ(Pixel(nearEdge), rest);
  QTest::mouseRelease(&cells, Qt::LeftButton, {}, QPoint(41 + 200, 10));
  EXPECT_LT(header.sectionSize(1), 233);
}

TEST_F(WindowLookTest, CellsLinesBandAndCurrentCell) {
  Drop({u"/d/first.txt", u"/d/second.txt", u"/d/third.txt", u"/d/fourth.txt"});
  QApplication::processEvents();
  Grid().clearFocus();
  Grid().selectionModel()->clear();
  Grid().selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
  QApplication::processEvents();
  // Rows start one pixel below the header's bottom line, each 21 high.
  const int row0 = 64 + 23;
  QImage shot = Shot();
  ExpectSpots(shot, {
                        {"line under row 0", {150, row0 + 20}, 0xFF202020},
                        {"line under row 3", {150, row0 + 83}, 0xFF202020},
                        {"line right of column 0", {1 + 41, row0 + 5}, 0xFF202020},
                        {"line right of column 2", {1 + 538, row0 + 5}, 0xFF202020},
                        {"panel in an empty cell", {400, row0 + 10}, 0xFF484848},
                        {"panel right of the columns", {600, row0 + 10}, 0xFF484848},
                        {"panel below the rows", {300, row0 + 100}, 0xFF484848},
                        {"no line below the rows", {150, row0 + 104}, 0xFF484848},
                    });
  // The cells' text in xFFEAEAEA, within its cell.
  int count = 0;
  EXPECT_TRUE(TextIn(Brightest(shot, QRect(44, row0, 230, 20), &count), 0xFFEAEAEA));
  EXPECT_GT(count, 10);

  // A selected row: one band across the row and the visible width, over the panel.
  Grid().selectionModel()->select(Grid().model()->index(1, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  QApplication::processEvents();
  shot = Shot();
  for (const int x : {20, 400, 600}) {
    SCOPED_TRACE(x);
    const Rgb band = Split(shot.pixel(x, row0 + 21 + 2));
    EXPECT_LT(band.r, 0x48);
    EXPECT_GT(band.b, band.r + 0x20) << "translucent teal over the grey panel";
    EXPECT_GT(band.g, band.r + 0x18);
  }
  EXPECT_EQ(shot.pixel(600, row0 + 42 + 2) | 0xFF000000u, 0xFF484848u) << "the next row is not selected";
  // The gradient darkens down the band: x802B798C at its top, x802B6472 at its bottom.
  EXPECT_GT(qGreen(shot.pixel(600, row0 + 22)), qGreen(shot.pixel(600, row0 + 39)));

  // The current cell: the xFF191919 box with its xFF393939 frame at opacity 0.4, one pixel in.
  Grid().selectionModel()->clear();
  Grid().selectionModel()->setCurrentIndex(Grid().model()->index(2, 2), QItemSelectionModel::NoUpdate);
  QApplication::processEvents();
  shot = Shot();
  const int top = row0 + 42, left = 2 + 274;
  const double fill = 0x48 + (0x19 - 0x48) * 0.4;
  EXPECT_NEAR(qGreen(shot.pixel(left + 100, top + 10)), fill, 1);
  EXPECT_NEAR(qGreen(shot.pixel(left + 1, top + 10)), fill + (0x39 - fill) * 0.4, 1);
  EXPECT_NEAR(qGreen(shot.pixel(left + 100, top + 1)), fill + (0x39 - fill) * 0.4, 1);
  EXPECT_EQ(shot.pixel(left + 100, top) | 0xFF000000u, 0xFF484848u) << "its margin of 1";
  EXPECT_TRUE(IsGrey(shot.pixel(left + 100, top + 10)));
}

TEST_F(WindowLookTest, GridAndMemoGlowOnlyWhileFocused) {
  struct Case {
    const char* what;
    int tab;
    std::function<QWidget&()> widget;
    QPoint edge;  // the widget's outer line, in window coordinates
    QRgb line;
  };
  const Case cases[] = {
      {"grid", 0, [&]() -> QWidget& { return Grid(); }, {0, 300}, 0xFF1C1C1C},
      {"memo", 1, [&]() -> QWidget& { return Memo(); }, {0, 300}, 0xFF393939},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickTab(c.tab);
    c.widget().clearFocus();
    QApplication::processEvents();
    EXPECT_EQ(Pixel(c.edge), c.line);
    EXPECT_EQ(Pixel(c.edge + QPoint(639, 0)), c.line);

    c.widget().setFocus();
    QApplication::processEvents();
    // Light blue xFF65C8E0, strongest at the edge and fading inwards.
    for (const QPoint at : {c.edge, c.edge + QPoint(639, 0), c.edge + QPoint(300, 472 - c.edge.y())}) {
      const Rgb glow = Split(Pixel(at));
      EXPECT_GT(glow.b, glow.r + 0x20) << at.x() << "," << at.y();
      EXPECT_GT(glow.g, glow.r + 0x10) << at.x() << "," << at.y();
    }
    const int edgeBlue = qBlue(Pixel(c.edge)) - qRed(Pixel(c.edge));
    const int innerBlue = qBlue(Pixel(c.edge + QPoint(1, 0))) - qRed(Pixel(c.edge + QPoint(1, 0)));
    EXPECT_GT(edgeBlue, innerBlue);
    EXPECT_TRUE(IsGrey(Pixel(c.edge + QPoint(8, 0)))) << "the glow stays along the edge";
    // The tab control, the headers, the toolbar and the buttons never glow.
    EXPECT_EQ(Pixel({400, 0}), 0xFF1C1C1Cu);
  }
}

TEST_F(WindowLookTest, CellEditorShowsItsTextInTheCellsColoursOverThePanel) {
  Drop({u"/d/a"});
  const QModelIndex cell = Grid().model()->index(0, 2);
  Grid().setFocus();
  Grid().setCurrentIndex(cell);
  Grid().edit(cell);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  Type(editor, QStringLiteral("新しい名前"));
  EXPECT_EQ(form->StringGrid1->Cells(2, 0), u"新しい名前");
  QApplication::processEvents();
  const QImage shot = Shot();
  const QRect box(InWindow(*editor, QPoint(0, 0)), editor->size());
  int count = 0;
  EXPECT_TRUE(TextIn(Brightest(shot, box, &count), 0xFFEAEAEA));
  EXPECT_GT(count, 10);
  // No shape of its own: around the text the grid shows through.
  const Rgb beside = Split(shot.pixel(box.right() - 2, box.top() + 2));
  EXPECT_LT(beside.r, 0x48) << "the row's band under the open cell";
  EXPECT_EQ(box.left(), 2 + 274 + 3) << "the text box of the look's content";
}

TEST_F(WindowLookTest, MemoPanelTextAndSelection) {
  ClickTab(1);
  Memo().setPlainText(QStringLiteral("first line\n二行目"));
  Memo().clearFocus();
  QApplication::processEvents();
  QImage shot = Shot();
  ExpectSpots(shot, {
                        {"memo frame", {300, 24}, 0xFF393939},
                        {"memo light line", {300, 25}, 0xFF595959},
                        {"memo light line left", {1, 300}, 0xFF595959},
                        {"memo background", {300, 300}, 0xFF191919},
                        {"memo background at its edge", {2, 300}, 0xFF191919},
                    });
  const QRect lines(InWindow(*Memo().viewport(), QPoint(0, 0)), QSize(200, 30));
  int count = 0;
  EXPECT_TRUE(TextIn(Brightest(shot, lines, &count), 0xFFEAEAEA));
  EXPECT_GT(count, 10);

  Memo().selectAll();
  QApplication::processEvents();
  shot = Shot();
  // Between the letters of the first line, the selection over the background.
  int teal = 0;
  for (int x = lines.left(); x < lines.left() + 60; ++x) {
    const Rgb c = Split(shot.pixel(x, lines.top() + 2));
    teal += (c.b > c.r + 0x20 && c.g > c.r + 0x10) ? 1 : 0;
  }
  EXPECT_GT(teal, 20);
  EXPECT_GT(qGreen(Brightest(shot, lines)), 0xD0) << "selected text stays light";
}

TEST_F(WindowLookTest, FullScrollBarsLightUpUnderThePointer) {
  Drop(Paths(100));
  Grid().clearFocus();  // no glow over the bar's edge
  QApplication::processEvents();
  QApplication::processEvents();
  QScrollBar& bar = *Grid().verticalScrollBar();
  ASSERT_TRUE(bar.isVisible());
  EXPECT_EQ(bar.width(), 15);
  // Between the header and the bottom of the grid, at its right edge.
  EXPECT_EQ(InWindow(bar, QPoint(0, 0)), QPoint(624, 64 + 22));
  EXPECT_EQ(bar.height(), 409 - 22 - 1);
  EXPECT_FALSE(Grid().horizontalScrollBar()->isVisible());

  const QPoint button = InWindow(bar, QPoint(0, 0));
  const QPoint thumbInside = InWindow(bar, QPoint(5, 30));
  QImage shot = Shot();
  ExpectSpots(shot, {
                        {"arrow button frame", button + QPoint(1, 9), 0xFF1C1C1C},
                        {"arrow button light line", button + QPoint(2, 9), 0xFF595959},
                        {"arrow button", button + QPoint(3, 4), 0xFF484848},
                        {"arrow", button + QPoint(7, 11), 0xFF000000},
                        {"thumb", thumbInside, 0xFF484848},
                        {"track beside the thumb", InWindow(bar, QPoint(12, 30)), 0xFF484848},
                        {"track frame beside the thumb", InWindow(bar, QPoint(13, 30)), 0xFF1C1C1C},
                        {"bottom arrow", InWindow(bar, QPoint(7, bar.height() - 12)), 0xFF000000},
                    });

  struct Case {
    const char* what;
    QPoint pointer;
    QRgb buttonFill, thumbFill;
  };
  const Case cases[] = {
      {"over the top button", {7, 6}, 0xFF585858, 0xFF484848},
      {"over the thumb", {5, 40}, 0xFF484848, 0xFF585858},
      {"over the track below the thumb", {5, 350}, 0xFF484848, 0xFF484848},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PointerTo(bar, c.pointer);
    Settle();
    shot = Shot();
    EXPECT_EQ(shot.pixel(button + QPoint(3, 4)) | 0xFF000000u, c.buttonFill);
    EXPECT_EQ(shot.pixel(thumbInside) | 0xFF000000u, c.thumbFill);
  }
  PointerTo(*Grid().viewport(), QPoint(100, 100));
  EXPECT_EQ(Pixel(thumbInside), 0xFF484848u) << "the pointer has left the bar";

  // The look's arrow buttons, track and thumb are where Qt's bar takes clicks.
  const int before = bar.value();
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(7, bar.height() - 9));
  EXPECT_EQ(bar.value(), before + bar.singleStep()) << "the bottom arrow";
  QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(7, bar.height() - 30));
  EXPECT_GT(bar.value(), before + bar.singleStep()) << "the track below the thumb";

  // Scrolled to the end the last row shows whole, its line above the grid's bottom.
  Grid().clearFocus();  // a click on the bar gave it to the grid
  bar.setValue(bar.maximum());
  QApplication::processEvents();
  const QRect last = Grid().visualRect(Grid().model()->index(99, 1));
  const QPoint lastLine = InWindow(*Grid().viewport(), QPoint(last.left() + 5, last.bottom() + 1));
  EXPECT_LT(lastLine.y(), 472);
  EXPECT_EQ(Pixel(lastLine), 0xFF202020u);

  // A narrower window: the columns no longer fit, the bottom bar shows across the grid.
  Window().resize(400, 473);
  QApplication::processEvents();
  QScrollBar& across = *Grid().horizontalScrollBar();
  ASSERT_TRUE(across.isVisible());
  EXPECT_EQ(QRect(InWindow(across, QPoint(0, 0)), across.size()), QRect(1, 64 + 393, 398, 15));
  EXPECT_EQ(bar.height(), 409 - 22 - 1 - 15);
  shot = Shot();
  EXPECT_EQ(shot.pixel(InWindow(across, QPoint(10, 7))) | 0xFF000000u, 0xFF000000u) << "left arrow";
}

TEST_F(WindowLookTest, TheMemoHasFullScrollBarsToo) {
  Drop(Paths(100));
  ClickTab(1);
  QApplication::processEvents();
  QApplication::processEvents();
  QScrollBar& bar = *Memo().verticalScrollBar();
  ASSERT_TRUE(bar.isVisible());
  EXPECT_EQ(QRect(InWindow(bar, QPoint(0, 0)), bar.size()), QRect(624, 25, 15, 447));
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixel(InWindow(bar, QPoint(1, 9))) | 0xFF000000u, 0xFF1C1C1Cu);
  EXPECT_EQ(shot.pixel(InWindow(bar, QPoint(7, 11))) | 0xFF000000u, 0xFF000000u);
}

// The look is data: a set with other values gives the window other pixels.
class ChangedStyleTest : public WindowLookTest {
 protected:
  void SetUp() override {
    original_ = FindResource(u"tform1.style");
    changed_ = std::string(original_);
    Replace("\"xFF202020\"", "\"xFFFF0000\"");  // grid lines
    Replace("\"xFFDEDEDE\"", "\"xFF00FF00\"");  // tab texts
    Replace("\"xFF191919\"", "\"xFFFFFF00\"");  // memo background
    Replace("\"xFF595959\"", "\"xFF0000FF\"");  // light lines
    Replace("\"align\": \"right\", \"width\": 15", "\"align\": \"right\", \"width\": 25");  // vertical bars
    Replace("\"left\": 8, \"top\": 3, \"right\": 8", "\"left\": 20, \"top\": 3, \"right\": 20");  // tab text margins
    RegisterResource(u"tform1.style", changed_.data(), changed_.size());
    WindowLookTest::SetUp();
  }
  void TearDown() override {
    WindowLookTest::TearDown();
    RegisterResource(u"tform1.style", original_.data(), original_.size());
  }
  void Replace(const std::string& from, const std::string& to) {
    size_t n = 0;
    for (size_t at = changed_.find(from); at != std::string::npos; at = changed_.find(from, at + to.size())) {
      changed_.replace(at, from.size(), to);
      ++n;
    }
    ASSERT_GT(n, 0u) << from;
  }

  std::string_view original_;
  std::string changed_;
};

TEST_F(ChangedStyleTest, ColoursAndSizesComeFromTheSet) {
  Drop(Paths(100));
  QApplication::processEvents();
  QApplication::processEvents();
  const QRect first = Tabs().HeaderRect(0);
  const QImage shot = Shot();
  EXPECT_EQ(shot.pixel(150, 64 + 23 + 20) | 0xFF000000u, 0xFFFF0000u) << "grid line";
  EXPECT_EQ(shot.pixel(400, 25) | 0xFF000000u, 0xFF0000FFu) << "toolbar light line";
  EXPECT_EQ(shot.pixel(400, 1) | 0xFF000000u, 0xFF0000FFu) << "tab panel light line";
  EXPECT_TRUE(TextIn(Brightest(shot, first.adjusted(20, 3, -20, -2)), 0xFF00FF00)) << "tab text";
  EXPECT_EQ(Grid().verticalScrollBar()->width(), 25);
  EXPECT_EQ(InWindow(*Grid().verticalScrollBar(), QPoint(0, 0)).x(), 640 - 1 - 25);
  const int text = QFontMetrics(Tabs().font()).horizontalAdvance(QStringLiteral("1 ファイル一覧"));
  EXPECT_EQ(first.width(), text + 40);

  ClickTab(1);
  Memo().clearFocus();
  QApplication::processEvents();
  EXPECT_EQ(Pixel({300, 300}), 0xFFFFFF00u) << "memo background";
  EXPECT_EQ(Memo().verticalScrollBar()->width(), 25);
}

}  // namespace
