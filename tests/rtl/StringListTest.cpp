#include <gtest/gtest.h>

#include "rtl/Exception.h"
#include "rtl/StringList.h"

namespace {

TEST(StringList, TextIsEmptyOnlyForNoLineOrOneEmptyLine) {
  struct Case {
    std::vector<String> lines;
    String text;
  };
  const Case cases[] = {
      {{}, u""},
      {{u""}, u""},
      {{u"a"}, u"a"},
      {{u"", u""}, u"\n"},
      {{u"a", u"", u"b"}, u"a\n\nb"},
  };
  for (const Case& c : cases) {
    TStringList list;
    for (const String& s : c.lines) list.Add(s);
    EXPECT_EQ(list.Text(), c.text);
    // The test without the join answers the same.
    EXPECT_EQ(list.TextIsEmpty(), c.text.empty()) << c.lines.size() << " lines";
  }
}

TEST(StringList, ReadingOutsideTheListRaisesTheIndexErrorWithTheIndex) {
  TStringList list;
  list.Add(u"first");
  list.Add(u"second");
  EXPECT_EQ(list[1], u"second");
  for (int bad : {2, 3, -1}) {
    try {
      (void)list[bad];
      FAIL() << "no error for " << bad;
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message(), u"リストのインデックスが範囲を超えています (" + IntToStr(bad) + u")");
    }
  }
  EXPECT_EQ(list.Count(), 2);
}

TEST(StringList, AddAppendsExactlyOneLineWithoutNulCharacters) {
  TStringList list;
  list.Add(String(u"a\0b\0", 4));
  list.Add(u"");
  list.Add(u"x\ny");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], u"ab");
  EXPECT_EQ(list[1], u"");
  EXPECT_EQ(list[2], u"x\ny");
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(list.Text().empty());
}

TEST(StringList, ReplaceSwapsARunOfLinesAndKeepsTheOthers) {
  struct Case {
    int first, removed;
    std::vector<String> lines, expected;
  };
  const Case cases[] = {
      {1, 1, {u"B"}, {u"a", u"B", u"c", u"d"}},                   // one line edited in place
      {1, 1, {u"b1", u"b2"}, {u"a", u"b1", u"b2", u"c", u"d"}},   // a line broken in two
      {1, 2, {u"bc"}, {u"a", u"bc", u"d"}},                        // two lines joined
      {0, 4, {u""}, {u""}},                                        // everything selected and deleted
      {4, 0, {u"e"}, {u"a", u"b", u"c", u"d", u"e"}},              // a line added at the end
      {3, 9, {String(u"x\0y", 3)}, {u"a", u"b", u"c", u"xy"}},    // past the end: up to the end; no NUL
  };
  for (const Case& c : cases) {
    TStringList list;
    for (const char16_t* s : {u"a", u"b", u"c", u"d"}) list.Add(s);
    list.Replace(c.first, c.removed, c.lines);
    EXPECT_EQ(list.Items(), c.expected) << c.first << " " << c.removed;
  }
}

}  // namespace
