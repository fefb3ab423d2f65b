/*
 * Checks that FilePathsFromUriList turns a text/uri-list payload into local file paths. Accepted
 * entries are percent-decoded into paths, and every other entry is dropped: other hosts, other
 * schemes, queries, fragments, broken escapes and NUL. Comments and blank lines are skipped, while
 * order and duplicates are kept. A byte that is not valid UTF-8 becomes the code unit 0xDC00 plus
 * the byte, e.g. 0xFF gives 0xDCFF. The second argument names the local host; without it, the
 * machine's own name is used.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>

#include "qt/UriList.h"

namespace {

// One row of the table: a label printed on failure, the raw payload, and the exact paths expected,
// empty when no entry is accepted.
struct Case {
  const char* what;
  std::string payload;
  std::vector<String> paths;
};

// "thishost" stands for the machine's own host name in this table.
const Case kCases[] = {
    {"root", "file:///", {u"/"}},
    {"folder with its final slash", "file:///a/", {u"/a/"}},
    {"plain file", "file:///home/u/a.txt", {u"/home/u/a.txt"}},
    {"localhost, any case", "file://localhost/x\nfile://LocalHost/y", {u"/x", u"/y"}},
    {"this machine by name", "file://thishost/x\nfile://THISHOST/y", {u"/x", u"/y"}},
    {"scheme in capitals", "FILE:///x", {u"/x"}},
    {"short form without authority", "file:/x", {u"/x"}},
    {"spaces", "file:///tmp/a%20b%20.txt", {u"/tmp/a b .txt"}},
    {"percent sign itself", "file:///tmp/100%25%2541", {u"/tmp/100%%41"}},
    {"escaped # and ?", "file:///tmp/a%23b%3Fc", {u"/tmp/a#b?c"}},
    {"Japanese, escaped", "file:///tmp/%E6%97%A5%E6%9C%AC%E8%AA%9E.txt", {u"/tmp/日本語.txt"}},
    {"Japanese, raw UTF-8", "file:///tmp/\xE6\x97\xA5\xE6\x9C\xAC", {u"/tmp/日本"}},
    {"lower-case hex", "file:///tmp/%e6%97%a5", {u"/tmp/日"}},
    {"Shift_JIS bytes keep their bytes", "file:///tmp/%83%65%83%58%83%67", {{u'/', u't', u'm', u'p', u'/', 0xDC83, u'e', 0xDC83, u'X', 0xDC83, u'g'}}},
    {"raw byte that is not UTF-8", "file:///a\xFF", {{u'/', u'a', 0xDCFF}}},
    {"escaped slash splits like any slash", "file:///a%2Fb", {u"/a/b"}},
    {"accented, decomposed form kept", "file:///cafe%CC%81", {u"/cafe\u0301"}},

    {"empty payload", "", {}},
    {"only a comment", "# file:///x\r\n", {}},
    {"a name with no slash", "name", {}},
    {"a bare path is not a URL", "/tmp/x", {}},
    {"relative file URL", "file:x", {}},
    {"file URL without path", "file://", {}},
    {"host without path", "file://localhost", {}},
    {"another host", "file://otherhost/x", {}},
    {"host with port", "file://localhost:80/x", {}},
    {"other schemes", "http://localhost/x\nsmb://server/share/x\nftp:///x\ntrash:///x", {}},
    {"escape cut short", "file:///a%2", {}},
    {"escape not hex", "file:///a%zz", {}},
    {"NUL in the name", "file:///a%00b", {}},
    {"query", "file:///a?b", {}},
    {"fragment", "file:///a#b", {}},
};

TEST(UriList, EachEntryBecomesItsPathOrNothing) {
  for (const Case& c : kCases) {
    // Passing "thishost" as the local name keeps the host-name rows independent of the machine
    // running the test; the whole vector is compared, so order counts.
    EXPECT_EQ(FilePathsFromUriList(c.payload, "thishost"), c.paths) << c.what;
  }
}

TEST(UriList, KeepsTheDragsOrderAcrossLineEndsCommentsAndSkippedEntries) {
  // Mixes CRLF and LF ends, a comment, a blank line, another scheme and another host; only the
  // four local entries survive, with "/d/a" twice because duplicates are not merged.
  const std::string payload =
      "# dragged from a file manager\r\n"
      "file:///d/c\r\n"
      "http://example/x\r\n"
      "file:///d/a\n"
      "\r\n"
      "file://otherhost/d/z\n"
      "file:///d/b\r\n"
      "file:///d/a";  // last line without an end, listed twice
  EXPECT_EQ(FilePathsFromUriList(payload, "thishost"), (std::vector<String>{u"/d/c", u"/d/a", u"/d/b", u"/d/a"}));
}

TEST(UriList, ToleratesTheNulSomeClientsEndTheDataWith) {
  using namespace std::string_literals;
  // The s suffix keeps the trailing "\0" inside the payload; a plain literal would end at it.
  EXPECT_EQ(FilePathsFromUriList("file:///a\r\nfile:///b\r\n\0"s, "h"), (std::vector<String>{u"/a", u"/b"}));
  EXPECT_EQ(FilePathsFromUriList("file:///a\0"s, "h"), (std::vector<String>{u"/a"}));
}

TEST(UriList, TakesThisMachinesOwnHostNameAsLocal) {
  char name[HOST_NAME_MAX + 1] = {};
  // The buffer is one longer than the size given, so its last zero byte stays a terminator even if
  // the name fills the space.
  ASSERT_EQ(gethostname(name, sizeof name - 1), 0);
  if (name[0] == '\0') GTEST_SKIP() << "no host name";
  // Without a host argument the call must find this machine's name itself; the reserved ".invalid"
  // name stands for a foreign host.
  EXPECT_EQ(FilePathsFromUriList("file://" + std::string(name) + "/x\nfile://otherhost.invalid/y"),
            (std::vector<String>{u"/x"}));
}

}  // namespace
