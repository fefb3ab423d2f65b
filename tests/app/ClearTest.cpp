/*
 * Checks clearing the file lists: on a fresh window, after twenty dropped files and a tab switch,
 * and with a new drop afterwards.
 */
#include "support/WindowFixture.h"

namespace {

using ClearTest = WindowFixture;

TEST_F(ClearTest, ClearEmptiesBothListsAndAFreshDropStartsOver) {
  Application->Dispatch([&] { form->SpeedButton1->Click(); });  // a fresh window: nothing fails
  EXPECT_EQ(form->StringGrid1->RowCount(), 0);

  std::vector<String> twenty;
  for (int i = 0; i < 20; ++i) twenty.push_back(u"/old/f" + IntToStr(i));
  Drop(twenty);
  // Switches pages before clearing; after the click the file list page must be active.
  SelectTab(1);
  SelectTab(0);
  Application->Dispatch([&] { form->SpeedButton1->Click(); });
  EXPECT_EQ(form->StringGrid1->RowCount(), 0);
  EXPECT_EQ(form->Memo2->Lines().Count(), 0);
  EXPECT_EQ(form->TabControl1->ActiveTab(), form->TabItemFileList);

  Drop({u"/new/x", u"/new/y"});
  // Each row holds the folder with its trailing slash, the file name, and an empty new name.
  EXPECT_EQ(Rows(), (std::vector<std::vector<String>>{{u"/new/", u"x", u""}, {u"/new/", u"y", u""}}));
  SelectTab(1);
  EXPECT_EQ(form->Memo2->Text(), u"x\ny");
  EXPECT_TRUE(platform->messages.empty());
}

}  // namespace
