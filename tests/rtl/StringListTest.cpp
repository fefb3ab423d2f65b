#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>

#include "rtl/Exception.h"
#include "rtl/StringList.h"

namespace {
// How many more allocations of this test program succeed before one fails;
// below zero, all do.
long gAllocationsLeft = -1;
}  // namespace

void* operator new(std::size_t size) {
  if (gAllocationsLeft == 0) throw std::bad_alloc();
  if (gAllocationsLeft > 0) --gAllocationsLeft;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Not inlined where a library container frees, or GCC takes the free() for
// one that does not match the allocation.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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

// Every allocation a change makes is made to fail in turn, the first, the
// second, and so on until the change runs through: each failure must leave
// the list as it was, and a change that runs through must have made one.
TEST(StringList, AChangeThatRunsOutOfMemoryLeavesTheListAsItWas) {
  // Longer than anything in the list, so that the buffer must grow for it.
  const String x(3000, u'x'), y(3000, u'y'), z(3000, u'z');
  const std::vector<String> before = {u"a", u"b", u"c", u"d"};
  struct Case {
    const char* what;
    std::function<void(TStringList&)> change;
    std::vector<String> after;
  };
  const Case cases[] = {
      {"a line added", [&](TStringList& l) { l.Add(x); }, {u"a", u"b", u"c", u"d", x}},
      {"a line added that holds U+0000", [&](TStringList& l) { l.Add(x + String(1, u'\0')); },
       {u"a", u"b", u"c", u"d", x}},
      {"a line in the middle edited in place", [&](TStringList& l) { l.Replace(1, 1, std::vector{x}); },
       {u"a", x, u"c", u"d"}},
      {"a line broken in three", [&](TStringList& l) { l.Replace(1, 1, std::vector{x, y, z}); },
       {u"a", x, y, z, u"c", u"d"}},
      {"three lines joined", [&](TStringList& l) { l.Replace(1, 3, std::vector{x}); }, {u"a", x}},
      {"lines pasted at the end", [&](TStringList& l) { l.Replace(4, 0, std::vector{x, y}); },
       {u"a", u"b", u"c", u"d", x, y}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (long n = 0;; ++n) {
      TStringList list;
      for (const String& line : before) list.Add(line);
      bool failed = false;
      gAllocationsLeft = n;
      try {
        c.change(list);
      } catch (const std::bad_alloc&) {
        failed = true;
      }
      gAllocationsLeft = -1;
      if (!failed) {
        EXPECT_GT(n, 0) << "the change allocated nothing";
        EXPECT_EQ(list.Items(), c.after);
        break;
      }
      ASSERT_EQ(list.Items(), before) << "allocation " << n << " failed";
    }
  }
}

}  // namespace
