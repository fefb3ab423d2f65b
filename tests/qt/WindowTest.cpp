/*
 * Tests of the main window, driven through real Qt widgets while the form's own objects
 * (StringGrid1, Memo2, TabControl1) are checked alongside them. Drop fills the file-list grid,
 * ClickTab(1) shows the memo with one new-name line per row, and ClickTab(0) copies those lines
 * back into column 2. Each test checks both the widget and the form cell, so a keystroke or close
 * that reaches one and not the other fails.
 */
#include <QAbstractButton>
#include <QHeaderView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "QtWindowFixture.h"
#include "qt/QtText.h"
#include "rtl/Utf.h"
#include "support/TempTree.h"

namespace {

using WindowTest = QtWindowFixture;

// Maps the widget's origin into its top-level window, so expected rectangles are in window
// coordinates however deeply the widget is nested.
QRect Geometry(QWidget& w) { return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()); }

TEST_F(WindowTest, OpensWithItsTitleTabsToolbarAndEmptyGrid) {
  EXPECT_EQ(Window().windowTitle(), QStringLiteral("Renvelo! 2"));
  EXPECT_EQ(Window().size(), QSize(640, 473));
  EXPECT_EQ(Tabs().HeaderRect(0).topLeft(), QPoint(0, 0));
  EXPECT_EQ(Tabs().HeaderRect(0).height(), 24);
  // QRect::right() is left+width-1, so the +1 means tab 1 starts at the very next pixel with no
  // gap or overlap.
  EXPECT_EQ(Tabs().HeaderRect(1).left(), Tabs().HeaderRect(0).right() + 1);
  // The toolbar starts at y 24, right under the 24-pixel tab header, and is 40 high, so the grid
  // starts at 24+40 = 64.
  EXPECT_EQ(Geometry(ViewWidget(form->ToolBar1)), QRect(0, 24, 640, 40));
  EXPECT_EQ(Geometry(ViewWidget(form->SpeedButton1)), QRect(8, 32, 121, 22));
  EXPECT_EQ(Geometry(ViewWidget(form->SpeedButton2)), QRect(136, 32, 80, 22));
  EXPECT_EQ(static_cast<QAbstractButton&>(ViewWidget(form->SpeedButton1)).text(), QStringLiteral("ファイルリストの消去"));
  EXPECT_EQ(static_cast<QAbstractButton&>(ViewWidget(form->SpeedButton2)).text(), QStringLiteral("実行"));
  // The grid fills the rest of the 473-pixel window: 473-64 = 409.
  EXPECT_EQ(Geometry(Grid()), QRect(0, 64, 640, 409));
  EXPECT_TRUE(Grid().isVisible());
  EXPECT_FALSE(Memo().isVisible());
  EXPECT_EQ(Grid().model()->rowCount(), 0);
  const QString headers[] = {QStringLiteral("パス"), QStringLiteral("現在のファイル名"), QStringLiteral("新しいファイル名")};
  const int widths[] = {41, 233, 264};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Grid().model()->headerData(i, Qt::Horizontal).toString(), headers[i]);
    EXPECT_EQ(Grid().horizontalHeader()->sectionSize(i), widths[i]);
  }
  // Section 2 starts where the first two end: 41+233 = 274.
  EXPECT_EQ(Grid().horizontalHeader()->sectionPosition(2), 274);
  EXPECT_EQ(Grid().horizontalHeader()->height(), 21);
}

// Dropped paths split into a directory part and a name, so row 1's column 1 holds just "b".
TEST_F(WindowTest, TabClicksMoveNamesToTheMemoAndBack) {
  Drop({u"/d/a", u"/d/b"});
  EXPECT_EQ(Grid().model()->rowCount(), 2);
  EXPECT_EQ(Grid().model()->index(1, 1).data().toString(), QStringLiteral("b"));
  EXPECT_EQ(Grid().verticalHeader()->sectionSize(0), 21);

  ClickTab(1);
  EXPECT_EQ(form->TabControl1->ActiveTab(), form->TabItemFileNameEdit);
  EXPECT_TRUE(Memo().isVisible());
  EXPECT_FALSE(Grid().isVisible());
  EXPECT_FALSE(ViewWidget(form->ToolBar1).isVisible());
  EXPECT_EQ(Memo().toPlainText(), QStringLiteral("a\nb"));
  // With the toolbar hidden, the memo fills everything under the tab header: 473-24 = 449.
  EXPECT_EQ(Geometry(Memo()), QRect(0, 24, 640, 449));

  Memo().setFocus();
  Memo().selectAll();
  Type(&Memo(), QStringLiteral("新しい名前"));
  QTest::keyClick(&Memo(), Qt::Key_Return);
  // The leading, trailing and no-break spaces check that line i goes into row i of column 2
  // untrimmed.
  Type(&Memo(), QStringLiteral("  spaced\u00a0name "));
  ClickTab(0);
  EXPECT_EQ(form->StringGrid1->Cells(2, 0), u"新しい名前");
  EXPECT_EQ(form->StringGrid1->Cells(2, 1), u"  spaced\u00a0name ") << "typed text reaches the cell unaltered";
  EXPECT_EQ(Grid().model()->index(0, 2).data().toString(), QStringLiteral("新しい名前"));

  // Clicking the tab already shown must not copy again; a second copy would still give the same
  // cell, so this checks nothing was cleared.
  ClickTab(0);  // the tab already showing: nothing runs
  EXPECT_EQ(form->StringGrid1->Cells(2, 0), u"新しい名前");
}

// The keyboard follows the page that shows: keys typed right after a switch
// land in the memo on "2 編集" and never in the hidden grid or a cell it had
// open, and the grid has them again on "1 ファイル一覧".
TEST_F(WindowTest, KeysGoToTheShownPageRightAfterASwitch) {
  Drop({u"/d/a", u"/d/b"});
  Window().activateWindow();
  const QModelIndex cell = Grid().model()->index(1, 1);
  // The first round switches with plain grid focus, the second with a cell editor open, where keys
  // could otherwise stay in the hidden editor.
  for (const bool cellOpen : {false, true}) {
    Grid().setFocus();
    Grid().setCurrentIndex(cell);
    if (cellOpen) {
      Grid().edit(cell);
      ASSERT_NE(Grid().indexWidget(cell), nullptr);
      // End moves the caret past "b" so "-x" appends, giving "b-x".
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-x"));
      ASSERT_EQ(form->StringGrid1->Cells(1, 1), u"b-x");
    }
    ClickTab(1);
    EXPECT_EQ(QApplication::focusWidget(), &Memo());
    EXPECT_EQ(Grid().indexWidget(cell), nullptr) << "the open cell closes with its page";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zz"));
    EXPECT_EQ(form->StringGrid1->Cells(1, 1), cellOpen ? u"b-x" : u"b") << "what was typed in the cell stays";
    // The memo's caret sits at the start, so the typed "zz" prefixes its first line.
    EXPECT_TRUE(Memo().toPlainText().startsWith(QStringLiteral("zz")));

    ClickTab(0);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Focus may land on a child of the grid, such as its viewport, so either counts.
    EXPECT_TRUE(QApplication::focusWidget() == &Grid() || Grid().isAncestorOf(QApplication::focusWidget()));
    // The copy back gave row 0 the typed line; put the names back for the next round.
    form->StringGrid1->SetCells(2, 0, u"");
  }
}

TEST_F(WindowTest, EveryKeystrokeInACellReachesTheGridBeforeTheEditorCloses) {
  Drop({u"/d/a"});
  for (int col = 0; col < 3; ++col) {
    const QModelIndex cell = Grid().model()->index(0, col);
    Grid().setFocus();
    Grid().setCurrentIndex(cell);
    Grid().edit(cell);
    // Some styles keep the editor out of indexWidget, so the focused widget is used then.
    auto* editor = qobject_cast<QLineEdit*>(Grid().indexWidget(cell) ? Grid().indexWidget(cell)
                                                                     : QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(editor, QStringLiteral("x"));
    EXPECT_EQ(form->StringGrid1->Cells(col, 0), u"x");
    Type(editor, QStringLiteral("年"));
    EXPECT_EQ(form->StringGrid1->Cells(col, 0), u"x年");
    // "x年" is two UTF-16 units, so a caret at 2 means it was not reset by the cell update.
    EXPECT_EQ(editor->cursorPosition(), 2) << "the caret stays where the user types";

    // The run button takes no focus: the cell stays open for typing.
    ClickButton(form->SpeedButton2);
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // Return closes this column's editor before the next column opens its own.
    QTest::keyClick(editor, Qt::Key_Return);
  }
}

// Escape closes a cell's editor and puts back the text the cell had when the
// editor opened, in every column and however it opened (the key that opens it
// already replaces the text); then "実行" uses that text. Return, a click on
// another cell and a tab switch keep what was typed.
TEST_F(WindowTest, EscapeInACellPutsBackItsTextAndEveryOtherCloseKeepsTheTypedText) {
  // Enumerator order must match openNames and closeNames, which are indexed by the cast value.
  enum class Open { DoubleClick, EditKey, TypedKey };
  enum class Close { Escape, Return, ClickOnAnotherCell, TabSwitch };
  const char* const openNames[] = {"double-click", "F2", "typed key"};
  const char* const closeNames[] = {"Escape", "Return", "click on another cell", "tab switch"};
  Window().activateWindow();
  // 3 openings × 4 closings × 3 columns = 36 cases, each with its own temporary file.
  for (const Open open : {Open::DoubleClick, Open::EditKey, Open::TypedKey}) {
    for (const Close close : {Close::Escape, Close::Return, Close::ClickOnAnotherCell, Close::TabSwitch}) {
      for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(testing::Message() << "opened by " << openNames[static_cast<int>(open)] << ", closed by "
                                        << closeNames[static_cast<int>(close)] << ", column " << col);
        TempTree files;
        files.Make("e1", "E1");
        // Clearing first leaves the dropped file as row 0, whatever earlier cases left.
        ClickButton(form->SpeedButton1);
        Drop({Utf8ToString(files.Path("e1"))});
        // Column 2 needs a target name for the run after Escape; for column 2 itself this is the
        // text Escape restores.
        form->StringGrid1->SetCells(2, 0, u"renamed");
        QApplication::processEvents();
        // Taken before the editor opens, so it is the text Escape must bring back.
        const String original = form->StringGrid1->Cells(col, 0);
        const QModelIndex cell = Grid().model()->index(0, col);

        Grid().setFocus();
        switch (open) {
          case Open::DoubleClick:
            // QTest's double click is the second click's event alone.
            QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(cell).center());
            QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(cell).center());
            break;
          case Open::EditKey:
            Grid().setCurrentIndex(cell);
            QTest::keyClick(&Grid(), Qt::Key_F2);
            break;
          case Open::TypedKey:
            Grid().setCurrentIndex(cell);
            // The typed "E" both opens the editor and replaces the text, so "SC" below completes
            // "ESC".
            QTest::keyClicks(&Grid(), QStringLiteral("E"));
            break;
        }
        QWidget* editor = Grid().indexWidget(cell);
        ASSERT_NE(editor, nullptr);
        if (open == Open::TypedKey) {
          QTest::keyClicks(editor, QStringLiteral("SC"));
        } else {
          // Ctrl+A selects the old text so the typing replaces it, matching the typed-key case.
          QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClicks(editor, QStringLiteral("ESC"));
        }
        ASSERT_EQ(form->StringGrid1->Cells(col, 0), u"ESC") << "every keystroke reaches the cell at once";

        switch (close) {
          case Close::Escape:
            QTest::keyClick(editor, Qt::Key_Escape);
            break;
          case Close::Return:
            QTest::keyClick(editor, Qt::Key_Return);
            break;
          case Close::ClickOnAnotherCell:
            QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {},
                              Grid().visualRect(Grid().model()->index(0, (col + 1) % 3)).center());
            break;
          case Close::TabSwitch:
            ClickTab(1);
            break;
        }
        QApplication::processEvents();
        EXPECT_EQ(Grid().indexWidget(cell), nullptr) << "the editor closed";
        const String shown = close == Close::Escape ? original : u"ESC";
        EXPECT_EQ(form->StringGrid1->Cells(col, 0), shown);
        EXPECT_EQ(FromQString(Grid().model()->index(0, col).data().toString()), shown);
        // Returns to the grid so the next case starts on the file list.
        if (close == Close::TabSwitch) ClickTab(0);
        if (close == Close::Escape) {
          ClickButton(form->SpeedButton2);
          // Snapshot maps names to contents: e1 must now be "renamed" with its content E1, proving
          // the restored text, not "ESC", was used.
          EXPECT_EQ(files.Snapshot(), (std::map<std::string, std::string>{{"renamed", "E1"}}))
              << "the run uses the text put back";
        }
      }
    }
  }
}

TEST_F(WindowTest, TheClearButtonEmptiesGridAndMemo) {
  Drop({u"/d/a", u"/d/b", u"/d/c"});
  ClickTab(1);
  ClickTab(0);
  ClickButton(form->SpeedButton1);
  EXPECT_EQ(form->StringGrid1->RowCount(), 0);
  EXPECT_EQ(Grid().model()->rowCount(), 0);
  EXPECT_EQ(form->Memo2->Lines().Count(), 0);
  EXPECT_TRUE(Memo().toPlainText().isEmpty());
  Drop({u"/n/x", u"/n/y"});
  EXPECT_EQ(Grid().model()->rowCount(), 2);
  // Column 0 holds the directory with its trailing slash.
  EXPECT_EQ(Grid().model()->index(0, 0).data().toString(), QStringLiteral("/n/"));
}

TEST_F(WindowTest, TheIndexErrorShowsInAPlainBoxAndTheWindowWorksOn) {
  Drop({u"/d/a", u"/d/b", u"/d/c"});
  ClickTab(1);
  Memo().setPlainText(QStringLiteral("only one"));
  // Three rows but one memo line: copying back row 1 fails, and the box reports that index.
  const Box box = ExpectMessageBox([&] { ClickTab(0); });
  EXPECT_EQ(box.text, QStringLiteral("リストのインデックスが範囲を超えています (1)"));
  EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
  EXPECT_TRUE(box.title.isEmpty());
  EXPECT_EQ(form->TabControl1->ActiveTab(), form->TabItemFileList);
  EXPECT_TRUE(Grid().isVisible());
  EXPECT_EQ(Grid().model()->index(0, 2).data().toString(), QStringLiteral("only one"));
  EXPECT_EQ(form->StringGrid1->Cells(2, 1), u"");

  ClickTab(1);
  // Memo lines come from column 2, falling back to the current names b and c for empty cells.
  EXPECT_EQ(Memo().toPlainText(), QStringLiteral("only one\nb\nc"));
}

TEST_F(WindowTest, ResizingFollowsTheWindowWhileColumnsKeepTheirWidths) {
  Window().resize(900, 600);
  QApplication::processEvents();
  // Grid and toolbar stretch with the window: 600-64 = 536 high, while buttons keep their place.
  EXPECT_EQ(Geometry(Grid()), QRect(0, 64, 900, 536));
  EXPECT_EQ(Geometry(ViewWidget(form->ToolBar1)), QRect(0, 24, 900, 40));
  EXPECT_EQ(Geometry(ViewWidget(form->SpeedButton2)), QRect(136, 32, 80, 22));
  EXPECT_EQ(Grid().horizontalHeader()->sectionSize(2), 264);
  ClickTab(1);
  EXPECT_EQ(Geometry(Memo()), QRect(0, 24, 900, 576));

  ClickTab(0);
  Grid().horizontalHeader()->resizeSection(0, 3);
  // A width under 10 is raised to 10, and the form column follows.
  EXPECT_EQ(Grid().horizontalHeader()->sectionSize(0), 10);
  // Grid section 0 is the form's StringColumn3, and section 1 is StringColumn1.
  EXPECT_EQ(form->StringColumn3->Width(), 10);
  Grid().horizontalHeader()->resizeSection(1, 300);
  EXPECT_EQ(form->StringColumn1->Width(), 300);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheApplicationWithoutAsking) {
  Drop({u"/d/a"});
  bool asked = false;
  // Runs once the event loop turns, so it sees any modal dialog that close() opened.
  QTimer::singleShot(0, [&] { asked = QApplication::activeModalWidget() != nullptr; });
  Window().close();
  QApplication::processEvents();
  EXPECT_FALSE(asked);
  EXPECT_TRUE(Application->Terminated());
}

}  // namespace
