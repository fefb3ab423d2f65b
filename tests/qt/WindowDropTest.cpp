// Drops arrive at the window as the window system delivers them; Qt finds the
// widget under the pointer. Only the grid's own area may take them.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QWindow>

#include "QtWindowFixture.h"

namespace {

class WindowDropTest : public QtWindowFixture {
 protected:
  // A drag from another program onto the window at p (window coordinates):
  // enter, move, drop. Returns whether the drag-over was answered with copy.
  bool DragAndDrop(QPoint p, const QByteArray& uriList, const QString& text = {}) {
    QMimeData mime;
    if (!uriList.isEmpty()) mime.setData(QStringLiteral("text/uri-list"), uriList);
    if (!text.isEmpty()) mime.setText(text);
    QWindow* window = Window().windowHandle();
    QDragEnterEvent enter(p, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(p, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    const bool accepted = move.isAccepted() && move.dropAction() == Qt::CopyAction;
    QDropEvent drop(p, Qt::CopyAction | Qt::MoveAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QApplication::processEvents();
    return accepted;
  }
  QPoint InWindow(QWidget& w, QPoint p) const { return w.mapTo(&Window(), p); }
};

const QByteArray kTwoFiles = "file:///tmp/a%20b.txt\r\nfile:///tmp/%E5%86%99%E7%9C%9F/c\r\n";

TEST_F(WindowDropTest, OverTheRowsAndBelowThemFilesBecomeRows) {
  EXPECT_TRUE(DragAndDrop(QPoint(100, 120), kTwoFiles));
  ASSERT_EQ(form->StringGrid1->RowCount(), 2);
  EXPECT_EQ(form->StringGrid1->Cells(1, 0), u"a b.txt");
  EXPECT_EQ(form->StringGrid1->Cells(0, 1), u"/tmp/写真/");
  EXPECT_EQ(Grid().model()->rowCount(), 2) << "the view shows the new rows";
  // Over the first row now, then a text-only drag: accepted, no row.
  EXPECT_TRUE(DragAndDrop(QPoint(100, 90), "file:///x\r\n"));
  EXPECT_TRUE(DragAndDrop(QPoint(100, 200), {}, QStringLiteral("plain text")));
  EXPECT_EQ(form->StringGrid1->RowCount(), 3);
}

TEST_F(WindowDropTest, EveryOtherPartOfTheWindowRefuses) {
  // Enough rows for a vertical scroll bar.
  std::vector<String> paths(100, u"/d/f");
  Drop(paths);
  QApplication::processEvents();  // the view learns of the rows
  QApplication::processEvents();  // and shows its scroll bar
  QScrollBar* bar = Grid().verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());

  struct Case {
    const char* where;
    QPoint at;
  };
  const Case cases[] = {
      {"column header", InWindow(*Grid().horizontalHeader(), QPoint(60, 10))},
      {"scroll bar", InWindow(*bar, QPoint(5, 40))},
      {"tab header", Tabs().HeaderRect(1).center()},
      {"toolbar", QPoint(300, 40)},
      {"toolbar button", QPoint(20, 40)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    EXPECT_FALSE(DragAndDrop(c.at, kTwoFiles));
    EXPECT_EQ(form->StringGrid1->RowCount(), 100);
  }
}

TEST_F(WindowDropTest, TheOpenCellRefusesAndTakesNoText) {
  Drop({u"/d/a", u"/d/b"});
  const QModelIndex cell = Grid().model()->index(1, 2);
  Grid().setFocus();
  Grid().setCurrentIndex(cell);
  Grid().edit(cell);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor, &Grid());
  QApplication::processEvents();  // places the editor over its cell
  EXPECT_FALSE(DragAndDrop(InWindow(*editor, QPoint(5, 5)), kTwoFiles, QStringLiteral("/tmp/a b.txt")));
  EXPECT_EQ(form->StringGrid1->RowCount(), 2);
  EXPECT_EQ(form->StringGrid1->Cells(2, 1), u"");
  EXPECT_TRUE(static_cast<QLineEdit*>(editor)->text().isEmpty());
  // Beside the open cell the grid still takes drops.
  EXPECT_TRUE(DragAndDrop(QPoint(600, 300), kTwoFiles));
  EXPECT_EQ(form->StringGrid1->RowCount(), 4);
}

TEST_F(WindowDropTest, WithTheEditTabShowingNoDropReachesTheGrid) {
  ClickTab(1);
  EXPECT_FALSE(DragAndDrop(QPoint(100, 120), kTwoFiles, QStringLiteral("/tmp/a b.txt")));
  EXPECT_EQ(form->StringGrid1->RowCount(), 0);
  EXPECT_TRUE(Memo().toPlainText().isEmpty()) << "the memo does not insert dropped paths";
}

}  // namespace
