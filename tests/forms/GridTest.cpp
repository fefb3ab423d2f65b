#include <gtest/gtest.h>

#include "forms/Controls.h"

namespace {

struct GridFixture : ::testing::Test {
  TComponent owner{nullptr};
  TStringGrid* grid = new TStringGrid(&owner);
  void SetUp() override {
    for (int i = 0; i < 3; ++i) (new TStringColumn(&owner))->SetParent(grid);
  }
};

TEST_F(GridFixture, RowCountKeepsRowsBelowBothCountsAndNewRowsReadEmpty) {
  grid->SetRowCount(2);
  grid->SetCells(0, 0, u"/a/");
  grid->SetCells(2, 1, u"new");
  grid->SetRowCount(4);
  EXPECT_EQ(grid->Cells(0, 0), u"/a/");
  EXPECT_EQ(grid->Cells(2, 1), u"new");
  EXPECT_EQ(grid->Cells(1, 3), u"");
  grid->SetRowCount(1);
  grid->SetRowCount(2);
  EXPECT_EQ(grid->Cells(0, 0), u"/a/");
  EXPECT_EQ(grid->Cells(2, 1), u"") << "a dropped row must not come back";
  grid->SetRowCount(2);
  EXPECT_EQ(grid->RowCount(), 2);
  grid->SetRowCount(-5);
  EXPECT_EQ(grid->RowCount(), 0);
}

TEST_F(GridFixture, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
  grid->SetRowCount(1);
  grid->SetCells(3, 0, u"x");
  grid->SetCells(0, 1, u"x");
  grid->SetCells(-1, 0, u"x");
  EXPECT_EQ(grid->Cells(3, 0), u"");
  EXPECT_EQ(grid->Cells(0, 1), u"");
  EXPECT_EQ(grid->Cells(0, -1), u"");
  grid->SetCells(2, 0, u"written");
  grid->SetCells(2, 0, u"");
  EXPECT_EQ(grid->Cells(2, 0), u"");
}

TEST_F(GridFixture, ColumnsKeepAMinimumWidth) {
  grid->Columns(0)->SetColumnWidth(3);
  EXPECT_EQ(grid->Columns(0)->Width(), TStringColumn::kMinWidth);
  grid->Columns(0)->SetColumnWidth(41);
  EXPECT_EQ(grid->Columns(0)->Width(), 41);
}

TEST_F(GridFixture, ChangesTellTheViewWhatToRedraw) {
  grid->TakeChanges();
  grid->SetRowCount(5);
  grid->SetCells(1, 3, u"a");
  grid->SetCells(1, 1, u"b");
  auto c = grid->TakeChanges();
  EXPECT_EQ(c.OldRowCount, 0);
  EXPECT_EQ(c.FirstRow, 1);
  EXPECT_EQ(c.LastRow, 3);
  c = grid->TakeChanges();
  EXPECT_EQ(c.OldRowCount, 5);
  EXPECT_GT(c.FirstRow, c.LastRow);
}

TEST(Memo, UserLinesReachTheModelWithoutEchoingToTheView) {
  struct View : TControlView {
    int changes = 0, flushes = 0;
    TMemo* memo = nullptr;
    void ModelChanged() override { ++changes; }
    void FlushEdits() override {
      ++flushes;
      memo->TakeUserLines({u"typed", u"lines"});
    }
  } view;
  TComponent owner(nullptr);
  auto* memo = new TMemo(&owner);
  view.memo = memo;
  memo->SetView(&view);
  EXPECT_EQ(memo->Text(), u"typed\nlines");
  EXPECT_EQ(view.changes, 0);
  memo->SetView(nullptr);
  memo->Lines().Add(u"more");
  memo->SetView(&view);
  EXPECT_EQ(view.changes, 0);
}

}  // namespace
