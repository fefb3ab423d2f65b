/*
 * Checks the main window as its definition builds it. Covered are its caption and size, its owned
 * components, the grid's columns, the layout before and after resizing, and the buttons and their
 * actions. It also checks that the form's looks come from its own style book through StyleSetOf
 * and FindStyleObject.
 */
#include "support/WindowFixture.h"

namespace {

using DefinitionTest = WindowFixture;

TEST_F(DefinitionTest, TheWindowStartsOnTheFileListWithEmptyListsAndNoHandlerRun) {
  EXPECT_EQ(form->Caption(), u"Renvelo! 2");
  EXPECT_EQ(form->ClientWidth(), 640);
  EXPECT_EQ(form->ClientHeight(), 473);
  EXPECT_EQ(form->TabControl1->ActiveTab(), form->TabItemFileList);
  EXPECT_EQ(form->StringGrid1->RowCount(), 0);
  EXPECT_EQ(form->Memo2->Lines().Count(), 0);
  EXPECT_TRUE(platform->messages.empty());
  EXPECT_EQ(form->StyleBook(), form->StyleBook1);
}

TEST_F(DefinitionTest, TheWindowTakesItsLooksFromItsOwnStyleBook) {
  const TStyleSet* set = StyleSetOf(*form);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Size(), 75u);
  EXPECT_EQ(StyleSetOf(*form), set);  // read once
  // TForm's kind asks for "backgroundstyle", which the window's own set holds, so the platform
  // default is not consulted.
  const TStyleFound found = FindStyleObject(StyleSourcesOf(*form), StyleKindOf(u"TForm"));
  EXPECT_TRUE(found.FromWindowSet);
  EXPECT_EQ(found.Name, u"backgroundstyle");
}

TEST_F(DefinitionTest, EveryFieldIsFilledFromTheDefinition) {
  const TComponent* fields[] = {form->TabControl1,    form->TabItemFileList,     form->TabItemFileNameEdit,
                                form->StringGrid1,    form->StringColumn1,       form->StringColumn2,
                                form->Memo2,          form->ToolBar1,            form->SpeedButton1,
                                form->ActionList1,    form->ActionRenameExecute, form->StringColumn3,
                                form->ActionFilesListClear, form->SpeedButton2,  form->StyleBook1};
  for (const TComponent* c : fields) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Owner(), form);
  }
  // Fifteen components in all, so the listed fields are every component the form owns.
  EXPECT_EQ(form->ComponentCount(), 15);
}

TEST_F(DefinitionTest, ColumnsStandInStoredOrderWithTheirHeadersAndWidths) {
  TStringGrid* grid = form->StringGrid1;
  ASSERT_EQ(grid->ColumnCount(), 3);
  // Columns stand in stored order, not field-name order: StringColumn3 comes first.
  EXPECT_EQ(grid->Columns(0), form->StringColumn3);
  EXPECT_EQ(grid->Columns(1), form->StringColumn1);
  EXPECT_EQ(grid->Columns(2), form->StringColumn2);
  const String headers[] = {u"パス", u"現在のファイル名", u"新しいファイル名"};
  const float widths[] = {41, 233, 264};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(grid->Columns(i)->Header(), headers[i]);
    EXPECT_EQ(grid->Columns(i)->Width(), widths[i]);
  }
  EXPECT_EQ(grid->RowHeight(), 21);
}

TEST_F(DefinitionTest, LayoutAtTheStoredSizeAndAfterResizing) {
  EXPECT_EQ(form->TabControl1->BoundsRect(), (TRectF{0, 0, 640, 473}));
  EXPECT_EQ(form->ToolBar1->BoundsRect(), (TRectF{0, 0, 640, 40}));  // in its page, which starts at y 24
  EXPECT_EQ(form->TabItemFileList->BoundsRect(), (TRectF{0, 24, 640, 473}));
  // The grid starts below the 40-high tool bar and ends at the page's height, 473 - 24 = 449.
  EXPECT_EQ(form->StringGrid1->BoundsRect(), (TRectF{0, 40, 640, 449}));
  EXPECT_EQ(form->Memo2->BoundsRect(), (TRectF{0, 0, 640, 449}));
  EXPECT_EQ(form->SpeedButton1->BoundsRect(), (TRectF{8, 8, 129, 30}));
  EXPECT_EQ(form->SpeedButton2->BoundsRect(), (TRectF{136, 8, 216, 30}));

  form->SetSize(900, 600);
  form->Realign();
  // After resizing, the page is 600 - 24 = 576 high and the grid fills it; the column keeps its
  // stored width of 264.
  EXPECT_EQ(form->StringGrid1->BoundsRect(), (TRectF{0, 40, 900, 576}));
  EXPECT_EQ(form->Memo2->BoundsRect(), (TRectF{0, 0, 900, 576}));
  EXPECT_EQ(form->StringColumn2->Width(), 264);
}

TEST_F(DefinitionTest, ButtonsShowTheirActionsAndTakeNoFocus) {
  EXPECT_EQ(form->SpeedButton1->Text(), u"ファイルリストの消去");
  EXPECT_EQ(form->SpeedButton2->Text(), u"実行");
  // Neither button can take focus.
  EXPECT_FALSE(form->SpeedButton1->CanFocus());
  EXPECT_FALSE(form->SpeedButton2->CanFocus());
  EXPECT_EQ(form->SpeedButton1->Action(), form->ActionFilesListClear);
  EXPECT_EQ(form->SpeedButton2->Action(), form->ActionRenameExecute);
}

}  // namespace
