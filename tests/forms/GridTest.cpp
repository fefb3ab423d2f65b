/*
 * Exercises the grid and memo models without a window. It covers a three-column string grid's row
 * count and cell bounds, column widths, and the change record a view takes to redraw. It also
 * checks which memo edits notify the view.
 */
#include <gtest/gtest.h>

#include "forms/Controls.h"

namespace {

struct GridFixture : ::testing::Test {
  TComponent owner{nullptr};
  // Created with new and handed to owner; SetUp parents the three columns to it.
  TStringGrid* grid = new TStringGrid(&owner);
  void SetUp() override {
    for (int i = 0; i < 3; ++i) (new TStringColumn(&owner))->SetParent(grid);
  }
};

TEST_F(GridFixture, RowCountKeepsRowsBelowBothCountsAndNewRowsReadEmpty) {
  grid->SetRowCount(2);
  grid->SetCells(0, 0, u"/a/");
  // Cells and SetCells take the column first, then the row.
  grid->SetCells(2, 1, u"new");
  grid->SetRowCount(4);
  EXPECT_EQ(grid->Cells(0, 0), u"/a/");
  EXPECT_EQ(grid->Cells(2, 1), u"new");
  EXPECT_EQ(grid->Cells(1, 3), u"");
  grid->SetRowCount(1);
  grid->SetRowCount(2);
  EXPECT_EQ(grid->Cells(0, 0), u"/a/");
  // Shrinking to 1 discards row 1, so growing back gives it empty cells.
  EXPECT_EQ(grid->Cells(2, 1), u"") << "a dropped row must not come back";
  grid->SetRowCount(2);
  EXPECT_EQ(grid->RowCount(), 2);
  // A negative count is clamped to 0.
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
  // TakeChanges returns what has accumulated since the last take and starts afresh. The written
  // rows span 1 to 3, while growing from 0 to 5 rows shows only in OldRowCount.
  auto c = grid->TakeChanges();
  EXPECT_EQ(c.OldRowCount, 0);
  EXPECT_EQ(c.FirstRow, 1);
  EXPECT_EQ(c.LastRow, 3);
  c = grid->TakeChanges();
  EXPECT_EQ(c.OldRowCount, 5);
  // With nothing changed, the range is empty, marked by FirstRow above LastRow.
  EXPECT_GT(c.FirstRow, c.LastRow);
}

// A row count set before the grid has columns must hold once they come, as
// a definition may store it before them.
TEST(Grid, ARowCountSetBeforeTheColumnsHolds) {
  TComponent owner(nullptr);
  auto* grid = new TStringGrid(&owner);
  grid->SetRowCount(2);
  for (int i = 0; i < 3; ++i) (new TStringColumn(&owner))->SetParent(grid);
  ASSERT_EQ(grid->RowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) EXPECT_EQ(grid->Cells(col, row), u"");
  }
  grid->SetCells(2, 1, u"written");
  EXPECT_EQ(grid->Cells(2, 1), u"written");
}

TEST(Memo, WritesFromTheViewAreNotEchoedBackButAHandlersAre) {
  struct View : TControlView {
    int changes = 0;
    void ModelChanged() override { ++changes; }
  } view;
  TComponent owner(nullptr);
  auto* memo = new TMemo(&owner);
  memo->SetView(&view);
  const std::vector<String> typed{u"typed", u"lines"};
  // A change made inside WriteFromView comes from the view, so ModelChanged is not called back;
  // the Add below is a model change and does notify.
  memo->WriteFromView([&] { memo->Lines().Replace(0, 0, typed); });
  EXPECT_EQ(memo->Text(), u"typed\nlines");
  EXPECT_EQ(view.changes, 0);
  EXPECT_EQ(memo->View(), &view);
  memo->Lines().Add(u"more");
  EXPECT_EQ(view.changes, 1);
}

}  // namespace
