/*
 * Drives the main window's file grid through simulated drags. Each dropped path becomes a row of
 * three cells: the directory up to and including its last "/", the name, and an empty new name.
 * New rows go below the earlier ones. Drop and Rows come from WindowFixture, and cells are
 * addressed column first, then row.
 */
#include "support/WindowFixture.h"

namespace {

using DropTest = WindowFixture;

TEST_F(DropTest, DroppedPathsBecomeRowsInOrderAndAccumulate) {
  Drop({u"/Users/u/Docs/a", u"/Users/u/Docs/b", u"/Users/u/Docs/c"});
  EXPECT_EQ(Rows(), (std::vector<std::vector<String>>{
                        {u"/Users/u/Docs/", u"a", u""}, {u"/Users/u/Docs/", u"b", u""}, {u"/Users/u/Docs/", u"c", u""}}));
  // Column 2 of row 1 is a new-name cell, and the next drop must leave this edit in place.
  form->StringGrid1->SetCells(2, 1, u"edited");
  Drop({u"/", u"plain", u"/Users/u/Docs/a"});
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1][2], u"edited");
  // "/" alone yields an empty name, and "plain" yields an empty directory.
  EXPECT_EQ(rows[3], (std::vector<String>{u"/", u"", u""}));
  EXPECT_EQ(rows[4], (std::vector<String>{u"", u"plain", u""}));
  EXPECT_EQ(rows[5], rows[0]) << "an item dropped twice is listed twice";
}

TEST_F(DropTest, ADragWithoutPathsIsAcceptedAndAddsNoRow) {
  Drop({u"/x/a"});
  TDragObject text;
  text.Data = u"just text";
  bool accepted = false;
  // The drag is accepted even though it carries only text; the drop then finds no path and leaves
  // the single earlier row.
  Application->Dispatch([&] { accepted = form->StringGrid1->DragOver(text, {}); });
  EXPECT_TRUE(accepted);
  Application->Dispatch([&] { form->StringGrid1->DragDrop(text, {}); });
  EXPECT_EQ(form->StringGrid1->RowCount(), 1);
}

TEST_F(DropTest, ADropWritesEveryCellOfItsRowsAndLeavesTheNameListAlone) {
  // Stale text in a cell beyond the row count must not show up in a new row.
  form->StringGrid1->SetRowCount(1);
  form->StringGrid1->SetCells(2, 0, u"stale");
  form->StringGrid1->SetRowCount(0);
  form->Memo2->Lines().Add(u"kept");
  Drop({u"/d/x"});
  EXPECT_EQ(Rows(), (std::vector<std::vector<String>>{{u"/d/", u"x", u""}}));
  EXPECT_EQ(form->Memo2->Text(), u"kept");
}

}  // namespace
