/*
 * Checks the link between the file grid and the name editor Memo2. Selecting tab 1 fills the memo
 * with one line per row: the new name if one is set, otherwise the current name. Selecting tab 0
 * copies the memo lines back into the new-name column, row by row. A memo shorter than the grid
 * stops the copy with an index-error message after the rows it did reach. The memo itself is never
 * changed by the copy.
 */
#include "support/WindowFixture.h"

namespace {

using NameEditingTest = WindowFixture;
using Rows3 = std::vector<std::vector<String>>;

TEST_F(NameEditingTest, TheEditTabShowsNewNamesOrCurrentNames) {
  SelectTab(1);
  EXPECT_EQ(form->Memo2->Lines().Count(), 0) << "an empty list gives no line";
  SetRows({{u"/d/", u"a", u""}, {u"/d/", u"b", u"B"}, {u"/d/", u"c", u""}});
  form->Memo2->Lines().Add(u"leftover");
  SelectTab(0);  // one line for three rows: the index error, row 0 took the line
  // The message is dropped and row 0 is emptied again, so the editor below is rebuilt from
  // untouched rows.
  platform->messages.clear();
  form->StringGrid1->SetCells(2, 0, u"");
  SelectTab(1);
  EXPECT_EQ(form->Memo2->Lines().Items(), (std::vector<String>{u"a", u"B", u"c"}));
}

TEST_F(NameEditingTest, CopyBackCases) {
  struct Case {
    const char* what;
    std::vector<String> lines;  // the memo's lines when the file-list tab is selected
    Rows3 before, after;
    std::vector<String> messages;
  };
  const Rows3 three = {{u"/d/", u"a", u""}, {u"/d/", u"b", u"old"}, {u"/d/", u"c", u""}};
  // In the short-memo cases, the number in the message is the first missing line index, 1 and 2
  // here. Every row from that index down keeps its old new name; row 1's "old" shows whether the
  // copy reached it.
  const Case cases[] = {
      {"no line: nothing copied", {}, three, three, {}},
      {"one empty line: nothing copied", {u""}, three, three, {}},
      {"lines verbatim",
       {u" x ", u"sub/y", u"c"},
       three,
       {{u"/d/", u"a", u" x "}, {u"/d/", u"b", u"sub/y"}, {u"/d/", u"c", u"c"}},
       {}},
      {"all empty lines", {u"", u"", u""}, three, {{u"/d/", u"a", u""}, {u"/d/", u"b", u""}, {u"/d/", u"c", u""}}, {}},
      {"extra lines ignored", {u"1", u"2", u"3", u"4"}, three, {{u"/d/", u"a", u"1"}, {u"/d/", u"b", u"2"}, {u"/d/", u"c", u"3"}}, {}},
      {"one line for three rows",
       {u"first"},
       three,
       {{u"/d/", u"a", u"first"}, {u"/d/", u"b", u"old"}, {u"/d/", u"c", u""}},
       {u"リストのインデックスが範囲を超えています (1)"}},
      {"two lines for three rows",
       {u"", u"second"},
       three,
       {{u"/d/", u"a", u""}, {u"/d/", u"b", u"second"}, {u"/d/", u"c", u""}},
       {u"リストのインデックスが範囲を超えています (2)"}},
      {"text typed into an empty list", {u"typed"}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    form->TabControl1->SetTabIndex(1);  // straight, no handler: the memo keeps our lines
    SetRows(c.before);
    form->Memo2->Lines().Clear();
    for (const String& line : c.lines) form->Memo2->Lines().Add(line);
    platform->messages.clear();
    // The handler is attached only after the memo holds the case's lines, so only the switch to
    // tab 0 runs it. It is detached at the end so that the next case's SetTabIndex(1) runs
    // nothing.
    form->TabControl1->OnChange = [this](TObject* s) { form->TabControl1Change(s); };
    SelectTab(0);
    EXPECT_EQ(Rows(), c.after);
    EXPECT_EQ(platform->messages, c.messages);
    EXPECT_EQ(form->TabControl1->ActiveTab(), form->TabItemFileList);
    EXPECT_EQ(form->Memo2->Lines().Items(), c.lines) << "the name list is never altered by the copy back";
    form->TabControl1->OnChange = nullptr;
  }
}

TEST_F(NameEditingTest, AfterTheIndexErrorTheWindowWorksOnAndTheEditorIsRebuilt) {
  SetRows({{u"/d/", u"a", u""}, {u"/d/", u"b", u""}, {u"/d/", u"c", u""}});
  SelectTab(1);
  form->Memo2->Lines().Clear();
  form->Memo2->Lines().Add(u"A");
  SelectTab(0);
  ASSERT_EQ(platform->messages.size(), 1u);
  // Returning to the editor rebuilds it from the grid: row 0 now holds "A", and rows 1 and 2 show
  // their current names.
  SelectTab(1);
  EXPECT_EQ(form->Memo2->Lines().Items(), (std::vector<String>{u"A", u"b", u"c"}));
  SelectTab(0);
  EXPECT_EQ(platform->messages.size(), 1u);
  EXPECT_EQ(Rows()[2][2], u"c") << "a round trip with no edit sets every new name to what showed";
}

TEST_F(NameEditingTest, PressingTheTabAlreadyShowingRunsNothing) {
  SetRows({{u"/d/", u"a", u"keep"}});
  SelectTab(0);
  EXPECT_EQ(Rows()[0][2], u"keep");
  SelectTab(1);
  form->Memo2->Lines().Add(u"typed");
  SelectTab(1);
  EXPECT_EQ(form->Memo2->Lines().Count(), 2);
}

}  // namespace
