/*
 * Checks that ExtractFilePath keeps everything up to and including the last '/' and
 * ExtractFileName keeps everything after it, treating backslashes, spaces, percent signs and lone
 * surrogates as ordinary characters.
 */
#include <gtest/gtest.h>

#include "rtl/Path.h"

namespace {

TEST(Path, SplitsAtTheLastSlash) {
  struct Case {
    String path, dir, name;
  };
  const Case cases[] = {
      {u"/Users/u/Docs/a", u"/Users/u/Docs/", u"a"},
      {u"/", u"/", u""},
      {u"a/", u"a/", u""},
      {u"name", u"", u"name"},
      {u"", u"", u""},
      {u"/写真/旅行 2024/富士山.jpg", u"/写真/旅行 2024/", u"富士山.jpg"},
      {u"/tmp/100% done ", u"/tmp/", u"100% done "},
      {u"/tmp/a\\b", u"/tmp/", u"a\\b"},
      {String{u'/', u'd', u'/', 0xDC83, 0xDC65}, u"/d/", String{0xDC83, 0xDC65}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.path), c.dir);
    EXPECT_EQ(ExtractFileName(c.path), c.name);
    // For every case, the two halves rebuild the input.
    EXPECT_EQ(ExtractFilePath(c.path) + ExtractFileName(c.path), c.path);
  }
}

}  // namespace
