/*
 * Exercises RenameFile on scratch trees. TempTree builds a map of entries below a fresh root,
 * where a key ending in '/' is a directory and the value is a file's content. Snapshot reads the
 * tree back into the same map form, so each case compares the whole tree after the call. The cases
 * cover refused targets of several kinds, one item named two ways, the UTF-8 bytes handed over for
 * a name, embedded NUL, and the look-then-rename path.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>

#include "support/TempTree.h"
#include "rtl/RenameFile.h"
#include "rtl/Utf.h"

namespace {

using Entries = std::map<std::string, std::string>;

// Paths are built as UTF-8 bytes and turned into String through Utf8ToString before each call.
String Text(const std::string& utf8) { return Utf8ToString(utf8); }

TEST(RenameFile, NeverTakesThePlaceOfAnotherItem) {
  struct Case {
    const char* what;
    std::string from, to;  // below the root
    bool moved;
    Entries after;
  };
  const Entries before = {{"a", "A"}, {"b", "B"}, {"d/", ""}, {"empty/", ""}, {"full/", ""}, {"full/x", "X"}};
  const Case cases[] = {
      {"free target",
       "a",
       "c",
       true,
       {{"c", "A"}, {"b", "B"}, {"d/", ""}, {"empty/", ""}, {"full/", ""}, {"full/x", "X"}}},
      {"file onto a file", "a", "b", false, before},
      {"directory onto an empty directory", "d", "empty", false, before},
      {"file onto a directory", "a", "empty", false, before},
      {"the directory holding the item (an empty new name)", "a", "", false, before},
      {"nothing at the old path", "missing", "c", false, before},
      {"into a missing directory", "a", "nowhere/a", false, before},
      {"equal paths", "a", "a", true, before},
      {"the same item spelt another way", "./a", "a", true, before},
      {"a folder into itself", "full", "full/inner", false, before},
  };
  // Each case gets a fresh tree, so a move in one case cannot change what the next one starts
  // from. An empty target resolves to the root itself, which already exists.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    tree.Make(before);
    EXPECT_EQ(RenameFile(Text(tree.Path(c.from)), Text(tree.Path(c.to))), c.moved);
    EXPECT_EQ(tree.Snapshot(), c.after);
  }
}

TEST(RenameFile, HandsTheFileSystemTheUtf8BytesOfTheText) {
  struct Case {
    const char* what;
    String name;
    std::string bytes;
  };
  const Case cases[] = {
      {"Japanese", u"写真 2024.jpg", "写真 2024.jpg"},
      {"a surrogate pair as one four-byte sequence", u"\U0001F600.txt", "\xF0\x9F\x98\x80.txt"},
      {"unpaired surrogates as \"?\"", String(u"x\xD800") + u"y\xDE00", "x?y?"},
      {"byte escapes as their bytes", Text("\x83\x65\x83\x58\x83\x67"), "\x83\x65\x83\x58\x83\x67"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    tree.Make("a", "A");
    // The target is the root as text plus the String name, so the name itself goes through the
    // conversion to file-system bytes.
    EXPECT_TRUE(RenameFile(Text(tree.Path("a")), Text(tree.Root() + "/") + c.name));
    EXPECT_EQ(tree.Snapshot(), (Entries{{c.bytes, "A"}}));
    EXPECT_TRUE(RenameFile(Text(tree.Root() + "/") + c.name, Text(tree.Path("a")))) << "and back by the same text";
  }
}

TEST(RenameFile, APathHoldingNulIsRefusedNotCutShort) {
  TempTree tree;
  tree.Make("a", "A");
  const String a = Text(tree.Path("a"));
  const String nul(1, u'\0');
  EXPECT_FALSE(RenameFile(a + nul + u"ignored", Text(tree.Path("b"))));
  EXPECT_FALSE(RenameFile(a, Text(tree.Path("b")) + nul + u"ignored"));
  // Equal paths otherwise count as a move, yet a NUL refuses them too.
  EXPECT_FALSE(RenameFile(a + nul, a + nul));
  EXPECT_EQ(tree.Snapshot(), (Entries{{"a", "A"}}));
}

// The way taken on volumes that do not know the no-replace flag, tried here on
// one that does.
TEST(RenameFile, TheLookBeforeAPlainRenameRefusesTheSameWay) {
  TempTree tree;
  tree.Make({{"a", "A"}, {"b", "B"}, {"f", "F"}});
  // The result is an errno value: EEXIST when the target exists, nonzero when the target's
  // directory cannot be looked into, and zero when both paths name the same item.
  EXPECT_EQ(RenamePathAfterLook(tree.Path("a").c_str(), tree.Path("b").c_str()), EEXIST);
  EXPECT_NE(RenamePathAfterLook(tree.Path("a").c_str(), tree.Path("f/x").c_str()), 0) << "cannot look: refused";
  EXPECT_EQ(RenamePathAfterLook(tree.Path("a").c_str(), tree.Path("./a").c_str()), 0) << "the same item";
  EXPECT_EQ(tree.Snapshot(), (Entries{{"a", "A"}, {"b", "B"}, {"f", "F"}}));
  EXPECT_EQ(RenamePathAfterLook(tree.Path("a").c_str(), tree.Path("c").c_str()), 0);
  EXPECT_EQ(tree.Snapshot(), (Entries{{"c", "A"}, {"b", "B"}, {"f", "F"}}));
}

}  // namespace
