#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <random>

#include "QtWindowFixture.h"
#include "qt/QtText.h"

namespace {

using MemoViewTest = QtWindowFixture;

std::vector<String> Paths(const std::vector<String>& names) {
  std::vector<String> paths;
  for (const String& n : names) paths.push_back(u"/d/" + n);
  return paths;
}

QString Block(QPlainTextEdit& memo, int i) { return memo.document()->findBlockByNumber(i).text(); }

// Names that hold characters the editor would break a line at, in a short
// list and in a long one, left alone or with another line edited: each stays
// one line on screen and comes back exactly as it went in.
TEST_F(MemoViewTest, ANameHoldingALineBreakStaysOneMarkedLineAndComesBackExactly) {
  const std::vector<String> odd = {u"a\nb", u"c\rd", u"e\r\nf", u"g\u2028h", u"i\u2029j", u"k\uFDD0l", u"m\uFDD1n"};
  for (const int rows : {int(odd.size()) + 1, 10'001}) {
    for (const bool editAnother : {false, true}) {
      SCOPED_TRACE(testing::Message() << rows << " rows, " << (editAnother ? "last line edited" : "nothing edited"));
      ClickButton(form->SpeedButton1);
      std::vector<String> names = odd;
      while (static_cast<int>(names.size()) < rows) {
        String name = IntToStr(static_cast<int>(names.size()));
        names.push_back(name.insert(0, 1, u'f'));
      }
      Drop(Paths(names));
      ClickTab(1);
      ASSERT_EQ(Memo().document()->blockCount(), rows);
      EXPECT_EQ(Block(Memo(), 0), QStringLiteral("a\u240Ab"));
      EXPECT_EQ(Block(Memo(), 2), QStringLiteral("e\u240D\u240Af"));
      EXPECT_EQ(Block(Memo(), rows - 1), ToQString(names.back()));
      if (editAnother) {
        QTextCursor cursor(Memo().document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("-new"));
        names.back() += u"-new";
      }
      ClickTab(0);
      for (int i = 0; i < rows; ++i) ASSERT_EQ(form->StringGrid1->Cells(2, i), names[static_cast<size_t>(i)]) << i;
    }
  }
}

// The user edits a line that shows marks: it comes back with the breaks the
// marks stand for, and the rows below keep their own names.
TEST_F(MemoViewTest, AnEditedLineComesBackAsShownWithItsMarksAsBreaks) {
  Drop(Paths({u"f0", u"a\nb", u"f2", u"f3"}));
  ClickTab(1);
  QTextCursor cursor(Memo().document()->findBlockByNumber(1));
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.insertText(QStringLiteral("-x"));
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QStringLiteral("-new"));
  ClickTab(0);
  const String expected[] = {u"f0", u"a\nb-x", u"f2", u"f3-new"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->StringGrid1->Cells(2, i), expected[i]) << i;
}

// Shift+Return, a typed U+2028 and pasted text with any kind of break all
// start a new line, exactly as Return does: one line on screen is one line.
TEST_F(MemoViewTest, EveryWayOfBreakingALineMakesANewLine) {
  Drop(Paths({u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h"}));
  ClickTab(1);
  Memo().setFocus();
  Memo().selectAll();
  QTest::keyClicks(&Memo(), QStringLiteral("1"));
  QTest::keyClick(&Memo(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(&Memo(), QStringLiteral("2"));
  QTest::keyClick(&Memo(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
  QTest::keyClicks(&Memo(), QStringLiteral("3"));
  QKeyEvent separator(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u2028"));
  QApplication::sendEvent(&Memo(), &separator);
  auto* pasted = new QMimeData;  // the clipboard takes it
  pasted->setText(QStringLiteral("4\u20295\r\n6\r7\n8"));
  QApplication::clipboard()->setMimeData(pasted);
  Memo().paste();
  QApplication::clipboard()->clear();

  EXPECT_FALSE(Memo().document()->toRawText().contains(QChar::LineSeparator));
  ASSERT_EQ(Memo().document()->blockCount(), 8);
  ClickTab(0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(form->StringGrid1->Cells(2, i), IntToStr(i + 1)) << i;
}

// Random edits of every kind (typing, breaking and joining lines, deleting
// across lines, undo and redo): after each, the model holds exactly the lines
// the editor shows.
TEST_F(MemoViewTest, TheModelFollowsEveryEditLineForLine) {
  std::vector<String> names;
  for (int i = 0; i < 60; ++i) names.push_back(u"name" + IntToStr(i));
  Drop(Paths(names));
  ClickTab(1);
  std::mt19937 rng(11);
  const QString pieces[] = {QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("ab\ncd"), QStringLiteral("名\n\n"),
                            QString()};
  for (int step = 0; step < 400; ++step) {
    QTextDocument& doc = *Memo().document();
    const int size = doc.characterCount() - 1;
    QTextCursor cursor(&doc);
    switch (rng() % 5) {
      case 0:
        Memo().undo();
        break;
      case 1:
        Memo().redo();
        break;
      default:
        cursor.setPosition(static_cast<int>(rng() % static_cast<unsigned>(size + 1)));
        cursor.setPosition(std::min(size, cursor.position() + static_cast<int>(rng() % 12)), QTextCursor::KeepAnchor);
        cursor.insertText(pieces[rng() % std::size(pieces)]);
    }
    const TMemoLines& lines = form->Memo2->Lines();
    ASSERT_EQ(std::max(lines.Count(), 1), doc.blockCount()) << "step " << step;
    for (int i = 0; i < lines.Count(); ++i) ASSERT_EQ(ToQString(lines.GetView(i)), Block(Memo(), i)) << step << " " << i;
  }
}

}  // namespace
