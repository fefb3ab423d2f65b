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

TEST(StringList, SplitLinesGivesOneMoreLineThanLineFeeds) {
  EXPECT_EQ(SplitLines(u""), std::vector<String>{});
  EXPECT_EQ(SplitLines(u"a"), std::vector<String>{u"a"});
  EXPECT_EQ(SplitLines(u"a\n"), (std::vector<String>{u"a", u""}));
  EXPECT_EQ(SplitLines(u"\n\n"), (std::vector<String>{u"", u"", u""}));
}

}  // namespace
