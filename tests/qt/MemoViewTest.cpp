#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <random>
#include <span>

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

// One random edit of every kind the editor knows: an undo, a redo, or a piece
// typed over a stretch of up to 11 characters (breaking and joining lines,
// deleting across them).
void RandomEdit(QPlainTextEdit& memo, std::mt19937& rng, std::span<const QString> pieces) {
  QTextDocument& doc = *memo.document();
  const int size = doc.characterCount() - 1;
  QTextCursor cursor(&doc);
  switch (rng() % 5) {
    case 0:
      memo.undo();
      break;
    case 1:
      memo.redo();
      break;
    default:
      cursor.setPosition(static_cast<int>(rng() % static_cast<unsigned>(size + 1)));
      cursor.setPosition(std::min(size, cursor.position() + static_cast<int>(rng() % 12)), QTextCursor::KeepAnchor);
      cursor.insertText(pieces[rng() % pieces.size()]);
  }
}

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

// Keys on the editor, as the user presses them, over names that hold real
// breaks (shown as marks) and names that hold the marks themselves: a line
// the user did not edit keeps its name exactly wherever edits move it, an
// undone edit gives the name back, an edited line keeps the break where its
// mark stands, and a mark typed or pasted is the character itself.
TEST_F(MemoViewTest, MarksStandForBreaksOnlyWhereTheNameHeldOne) {
  using Keys = std::function<void(QWidget*)>;
  const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return [=](QWidget* w) { QTest::keyClick(w, k, m); };
  };
  const auto type = [](const QString& text) { return [=](QWidget* w) { Type(w, text); }; };
  const auto paste = [](const QString& text) {
    return [=](QWidget* w) {
      auto* pasted = new QMimeData;  // the clipboard takes it
      pasted->setText(text);
      QApplication::clipboard()->setMimeData(pasted);
      static_cast<QPlainTextEdit*>(w)->paste();
      QApplication::clipboard()->clear();
    };
  };
  const Keys home = key(Qt::Key_Home, Qt::ControlModifier), down = key(Qt::Key_Down), end = key(Qt::Key_End),
             ret = key(Qt::Key_Return), del = key(Qt::Key_Delete), back = key(Qt::Key_Backspace),
             left = key(Qt::Key_Left), undo = key(Qt::Key_Z, Qt::ControlModifier);
  const String lit = u"lit\u240Ax";  // a name that really holds the mark of a line feed
  struct Case {
    const char* what;
    std::vector<String> names;
    std::vector<Keys> keys;
    std::vector<String> lines;  // what the name list then holds
  };
  const Case cases[] = {
      {"empty line added and deleted above", {u"a", lit}, {home, end, ret, del}, {u"a", lit}},
      {"return on an empty line above a mark", {u"", u"\u240A"}, {home, ret}, {u"", u"", u"\u240A"}},
      {"return on an empty line between", {u"x", u"", lit}, {home, down, ret}, {u"x", u"", u"", lit}},
      {"empty line deleted above", {u"a", u"", lit}, {home, down, del}, {u"a", lit}},
      {"line above split", {u"ab", u"m\nn"}, {home, key(Qt::Key_Right), ret}, {u"a", u"b", u"m\nn"}},
      {"line above deleted", {u"ab", u"m\nn", lit}, {home, key(Qt::Key_Down, Qt::ShiftModifier), del},
       {u"m\nn", lit}},
      {"line below joined", {u"m\nn", u"c", u"d"}, {home, down, end, del}, {u"m\nn", u"cd"}},
      {"real break edited", {u"m\nn"}, {home, end, type(QStringLiteral("-2"))}, {u"m\nn-2"}},
      {"real break joined with the line above", {u"a", u"m\nn"}, {home, down, back}, {u"am\nn"}},
      {"edit undone on a name holding a mark", {u"x\u240Ay"}, {home, end, type(QStringLiteral("z")), undo},
       {u"x\u240Ay"}},
      {"edit undone on a name holding a break", {u"x\ny"}, {home, end, type(QStringLiteral("z")), undo}, {u"x\ny"}},
      {"mark deleted and undone", {u"m\nn"}, {home, key(Qt::Key_Right), key(Qt::Key_Right), back, undo}, {u"m\nn"}},
      {"mark typed after a break", {u"m\nn"}, {home, key(Qt::Key_Right), key(Qt::Key_Right), type(QStringLiteral("\u240A"))},
       {u"m\n\u240An"}},
      {"mark typed at a line's start before a break", {u"\nq"}, {home, type(QStringLiteral("\u240D"))}, {u"\u240D\nq"}},
      {"mark pasted after a break", {u"m\nn", u"b"}, {home, key(Qt::Key_Right), key(Qt::Key_Right),
                                                       paste(QStringLiteral("\u240A\u2424"))},
       {u"m\n\u240A\u2424n", u"b"}},
      {"lines with marks edited elsewhere", {lit, u"q\r\u2028r", u"s"}, {home, down, down, end, type(QStringLiteral("!"))},
       {lit, u"q\r\u2028r", u"s!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickButton(form->SpeedButton1);
    Drop(Paths(c.names));
    ClickTab(1);
    Memo().setFocus();
    for (const Keys& k : c.keys) k(&Memo());
    EXPECT_EQ(form->Memo2->Lines().Items(), c.lines);
    // With fewer lines than rows, the rows that have a line take it before
    // the index error.
    if (c.lines.size() < c.names.size()) {
      ExpectMessageBox([&] { ClickTab(0); });
    } else {
      ClickTab(0);
    }
    for (size_t i = 0; i < std::min(c.names.size(), c.lines.size()); ++i) {
      EXPECT_EQ(form->StringGrid1->Cells(2, static_cast<int>(i)), c.lines[i]) << i;
    }
  }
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
    RandomEdit(Memo(), rng, pieces);
    const QTextDocument& doc = *Memo().document();
    const TMemoLines& lines = form->Memo2->Lines();
    ASSERT_EQ(std::max(lines.Count(), 1), doc.blockCount()) << "step " << step;
    for (int i = 0; i < lines.Count(); ++i) ASSERT_EQ(ToQString(lines.GetView(i)), Block(Memo(), i)) << step << " " << i;
  }
}

// Random edits around names that hold breaks and names that hold the marks
// themselves, then every edit undone: each name is back exactly as it was.
TEST_F(MemoViewTest, UndoingEveryEditGivesEveryNameBack) {
  std::vector<String> names;
  for (int i = 0; i < 40; ++i) {
    const String n = IntToStr(i);
    const String odd[] = {u"p" + n, u"b\n" + n, u"m\u240A" + n, u"\r" + n + u"\u2028\u240D", u"\uFDD0q\u204B" + n};
    names.push_back(odd[i % std::size(odd)]);
  }
  Drop(Paths(names));
  ClickTab(1);
  std::mt19937 rng(5);
  const QString pieces[] = {QStringLiteral("x"), QStringLiteral("\n"), QStringLiteral("ab\ncd"), QString()};
  for (int step = 0; step < 300; ++step) RandomEdit(Memo(), rng, pieces);
  while (Memo().document()->isUndoAvailable()) Memo().undo();
  EXPECT_EQ(form->Memo2->Lines().Items(), names);
  ClickTab(0);
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(form->StringGrid1->Cells(2, static_cast<int>(i)), names[i]) << i;
}

}  // namespace
