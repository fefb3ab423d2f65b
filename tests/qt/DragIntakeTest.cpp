#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <optional>

#include "app/Main.h"
#include "forms/HeadlessPlatform.h"
#include "qt/DragIntake.h"
#include "support/RawUriList.h"
#include "support/WindowFixture.h"

namespace {


RawUriList* UriList(const QByteArray& payload, const QString& text = {}) {
  auto* mime = new RawUriList(payload);
  if (!text.isNull()) mime->setText(text);
  return mime;
}

TEST(DragObjectFromMime, TakesTheRawListBytesAndThePlainText) {
  std::unique_ptr<QMimeData> mime(
      UriList("file:///d/%83%65.txt\r\nfile:///d/bad%zz\r\nfile:///d/%E6%97%A5\r\n", "some text"));
  const TDragObject drag = DragObjectFromMime(*mime);
  EXPECT_EQ(drag.Source, nullptr);
  EXPECT_EQ(drag.Files, (std::vector<String>{{u'/', u'd', u'/', 0xDC83, u'e', u'.', u't', u'x', u't'}, u"/d/日"}));
  EXPECT_EQ(drag.Data, u"some text");

  TObject inside;
  EXPECT_EQ(DragObjectFromMime(*mime, &inside).Source, &inside);
}

TEST(DragObjectFromMime, ReadsTheListQtItselfWrites) {
  // What another Qt program puts on the wire for awkward names.
  const QStringList names = {"/tmp/a b#c%d?.txt", "/tmp/日本語/", "/", "/tmp/x;y=z&w+v"};
  QList<QUrl> urls;
  for (const QString& n : names) urls << QUrl::fromLocalFile(n);
  QMimeData mime;
  mime.setUrls(urls);
  std::vector<String> expected;
  for (const QString& n : names) expected.push_back(String(reinterpret_cast<const char16_t*>(n.utf16()), n.size()));
  const TDragObject drag = DragObjectFromMime(mime);
  EXPECT_EQ(drag.Files, expected);
  // Qt's text() would offer the URLs as text; the drag carries none.
  EXPECT_TRUE(drag.Data.empty());
}

TEST(DragObjectFromMime, ATextOnlyDragHasNoFiles) {
  QMimeData mime;
  mime.setText(QStringLiteral("file:///looks/like/a/path"));
  const TDragObject drag = DragObjectFromMime(mime);
  EXPECT_TRUE(drag.Files.empty());
  EXPECT_EQ(drag.Data, u"file:///looks/like/a/path");
}

// A grid whose handlers record what they were given.
class IntakeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = new THeadlessPlatform;
    app.emplace(std::unique_ptr<TPlatform>(platform));
    grid = new TStringGrid(Application);
    grid->OnDragOver = [this](TObject* sender, const TDragObject& data, const TPointF& point, bool& accept) {
      overs.push_back({sender, data.Files, point, accept});
      if (throwInOver) throw Exception(u"over failed");
      accept = acceptDrags;
    };
    grid->OnDragDrop = [this](TObject* sender, const TDragObject& data, const TPointF& point) {
      drops.push_back({sender, data.Files, point, false});
      if (throwInDrop) throw Exception(u"drop failed");
    };
  }
  void TearDown() override { app.reset(); }

  struct Call {
    TObject* sender;
    std::vector<String> files;
    TPointF point;
    bool acceptOnEntry;
  };

  bool Enter(const QMimeData* mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    QDragEnterEvent e(QPoint(5, 30), actions, mime, Qt::LeftButton, Qt::NoModifier);
    const bool accepted = intake.Over(e, *grid, {5, 30});
    EXPECT_EQ(e.isAccepted(), accepted);
    if (accepted) {
      EXPECT_EQ(e.dropAction(), Qt::CopyAction);
    }
    return accepted;
  }
  bool Move(const QMimeData* mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    QDragMoveEvent e(QPoint(7, 40), actions, mime, Qt::LeftButton, Qt::NoModifier);
    const bool accepted = intake.Over(e, *grid, {7, 40});
    EXPECT_EQ(e.isAccepted(), accepted);
    return accepted;
  }
  // Whether the drop counted as performed, with the copy action.
  bool Drop(const QMimeData* mime, Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
    QDropEvent e(QPointF(7, 40), actions, mime, Qt::NoButton, Qt::NoModifier);
    intake.Drop(e, *grid, {7, 40});
    return e.isAccepted() && e.dropAction() == Qt::CopyAction;
  }

  std::optional<ApplicationScope> app;
  THeadlessPlatform* platform = nullptr;
  TStringGrid* grid = nullptr;
  GridDragIntake intake;
  bool acceptDrags = true;
  bool throwInOver = false;
  bool throwInDrop = false;
  std::vector<Call> overs;
  std::vector<Call> drops;
};

TEST_F(IntakeTest, EveryStepAsksTheHandlerAndTheDropFollowsAnAcceptedOne) {
  std::unique_ptr<RawUriList> mime(UriList("file:///d/a\r\nfile:///d/b\r\n"));
  EXPECT_TRUE(Enter(mime.get()));
  EXPECT_TRUE(Move(mime.get()));
  EXPECT_TRUE(Drop(mime.get()));

  ASSERT_EQ(overs.size(), 2u);
  for (const Call& c : overs) {
    EXPECT_EQ(c.sender, grid);
    EXPECT_EQ(c.files, (std::vector<String>{u"/d/a", u"/d/b"}));
    EXPECT_FALSE(c.acceptOnEntry) << "Accept must be false before the handler runs";
  }
  EXPECT_EQ(overs[0].point.Y, 30);
  EXPECT_EQ(overs[1].point.Y, 40);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].sender, grid);
  EXPECT_EQ(drops[0].files, (std::vector<String>{u"/d/a", u"/d/b"}));
  EXPECT_EQ(drops[0].point.X, 7);
  EXPECT_TRUE(platform->messages.empty());
}

// Qt hands every drag from another program the same QMimeData: here one object
// whose list changes between drags, and within one, to tell the readings apart.
TEST_F(IntakeTest, ADragIsReadOnceFromItsEntryToItsLeaveOrDrop) {
  std::unique_ptr<RawUriList> mime(UriList("file:///d/a\r\n"));
  const std::vector<String> a{u"/d/a"}, b{u"/d/b"}, c{u"/d/c"};

  // Read at the enter; the steps after it, one over the open cell among them,
  // and the drop are given what was read then.
  EXPECT_TRUE(Enter(mime.get()));
  mime->SetBytes("file:///d/x\r\n");
  EXPECT_TRUE(Move(mime.get()));
  QDragMoveEvent overOpenCell(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  intake.Refuse(overOpenCell);
  EXPECT_TRUE(Move(mime.get()));
  EXPECT_TRUE(Drop(mime.get()));
  ASSERT_EQ(overs.size(), 3u);
  for (const Call& call : overs) EXPECT_EQ(call.files, a);
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].files, a);

  // After a drop, the next drag is read afresh; after it leaves, the next too.
  mime->SetBytes("file:///d/b\r\n");
  EXPECT_TRUE(Enter(mime.get()));
  EXPECT_EQ(overs.back().files, b);
  intake.Leave();
  mime->SetBytes("file:///d/c\r\n");
  EXPECT_TRUE(Enter(mime.get()));
  EXPECT_TRUE(Drop(mime.get()));
  EXPECT_EQ(overs.back().files, c);
  EXPECT_EQ(drops.back().files, c);

  // A drag that enters over the open cell is another drag, read at its first
  // step over the rows, even when the one before it never left.
  EXPECT_TRUE(Enter(mime.get()));
  mime->SetBytes("file:///d/a\r\n");
  QDragEnterEvent enterOpenCell(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  intake.Refuse(enterOpenCell);
  EXPECT_TRUE(Move(mime.get()));
  EXPECT_EQ(overs.back().files, a);

  // A drop the grid refused lets its drag go as well.
  EXPECT_TRUE(Enter(mime.get()));
  intake.Refuse(overOpenCell);
  EXPECT_FALSE(Drop(mime.get()));
  mime->SetBytes("file:///d/b\r\n");
  EXPECT_TRUE(Move(mime.get()));
  EXPECT_EQ(overs.back().files, b);
}

TEST_F(IntakeTest, NoDropWithoutAnAcceptedDragOver) {
  std::unique_ptr<QMimeData> mime(UriList("file:///d/a\r\n"));
  // Never asked.
  EXPECT_FALSE(Drop(mime.get()));
  // Refused by the handler.
  acceptDrags = false;
  EXPECT_FALSE(Enter(mime.get()));
  EXPECT_FALSE(Drop(mime.get()));
  // Accepted, then the pointer went over a part that takes no drop.
  acceptDrags = true;
  EXPECT_TRUE(Enter(mime.get()));
  QDragMoveEvent overHeader(QPoint(5, 5), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  overHeader.accept();
  intake.Refuse(overHeader);
  EXPECT_FALSE(overHeader.isAccepted());
  EXPECT_FALSE(Drop(mime.get()));
  // Accepted, then the drag left the grid.
  EXPECT_TRUE(Move(mime.get()));
  intake.Leave();
  EXPECT_FALSE(Drop(mime.get()));
  // One drop per accepted drag.
  EXPECT_TRUE(Move(mime.get()));
  EXPECT_TRUE(Drop(mime.get()));
  EXPECT_FALSE(Drop(mime.get()));
  EXPECT_EQ(drops.size(), 1u);
}

TEST_F(IntakeTest, NeverAnswersMoveSoTheSourceKeepsItsFiles) {
  std::unique_ptr<QMimeData> mime(UriList("file:///d/a\r\n"));
  EXPECT_FALSE(Enter(mime.get(), Qt::MoveAction));
  EXPECT_FALSE(Drop(mime.get(), Qt::MoveAction));
  EXPECT_TRUE(drops.empty());
  // Offered copy among others, the answer is copy whatever the source proposes.
  QDragMoveEvent e(QPoint(7, 40), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, mime.get(), Qt::LeftButton,
                   Qt::NoModifier);
  e.setDropAction(Qt::MoveAction);
  EXPECT_TRUE(intake.Over(e, *grid, {7, 40}));
  EXPECT_EQ(e.dropAction(), Qt::CopyAction);
}

TEST_F(IntakeTest, AFailingHandlerIsReportedAndTheDropStillCountsAsPerformed) {
  std::unique_ptr<QMimeData> mime(UriList("file:///d/a\r\n"));
  throwInOver = true;
  EXPECT_FALSE(Enter(mime.get())) << "an over step that failed accepted nothing";
  throwInOver = false;
  EXPECT_TRUE(Move(mime.get())) << "the drag goes on";
  throwInDrop = true;
  EXPECT_TRUE(Drop(mime.get()));
  EXPECT_EQ(drops.size(), 1u);
  EXPECT_EQ(platform->messages, (std::vector<String>{u"over failed.", u"drop failed."}));
}

TEST_F(IntakeTest, ATextOnlyDragIsAcceptedAndDroppedWithoutFiles) {
  QMimeData mime;
  mime.setText(QStringLiteral("hello"));
  EXPECT_TRUE(Enter(&mime));
  EXPECT_TRUE(Drop(&mime));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_TRUE(drops[0].files.empty());
}

// The program's own window and handlers behind the intake.
class WindowIntakeTest : public WindowFixture {
 protected:
  void DropList(const QByteArray& payload) {
    std::unique_ptr<QMimeData> mime(UriList(payload));
    QDragEnterEvent enter(QPoint(5, 30), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(intake.Over(enter, *form->StringGrid1, {5, 30}));
    QDropEvent drop(QPointF(5, 30), Qt::CopyAction, mime.get(), Qt::NoButton, Qt::NoModifier);
    ASSERT_TRUE(intake.Drop(drop, *form->StringGrid1, {5, 30}));
  }

  GridDragIntake intake;
};

TEST_F(WindowIntakeTest, DroppedFilesBecomeRowsInTheDragsOrder) {
  DropList(
      "# from a file manager\r\n"
      "file:///home/u/Docs/b%20c.txt\r\n"
      "http://example.invalid/x\r\n"
      "file:///home/u/Docs/\r\n"
      "file:///home/u/%83%65\r\n");
  DropList("file:///\r\nfile:///home/u/Docs/b%20c.txt\r\n");
  EXPECT_EQ(Rows(), (std::vector<std::vector<String>>{
                        {u"/home/u/Docs/", u"b c.txt", u""},
                        {u"/home/u/Docs/", u"", u""},
                        {u"/home/u/", String{0xDC83, u'e'}, u""},
                        {u"/", u"", u""},
                        {u"/home/u/Docs/", u"b c.txt", u""},
                    }));
  EXPECT_TRUE(platform->messages.empty());
}

}  // namespace
