/*
 * Runs the rename button over real directories. Each case builds a temporary tree, fills the grid
 * with rows of directory, current name and new name, and clicks SpeedButton2 one or more times. It
 * then compares the tree with the expected one. The cases cover ordering (chains, rings, swaps),
 * targets that are occupied or claimed twice, spellings with "./" and "..", folders, and non-ASCII
 * and non-UTF-8 names. The grid must come out untouched and no message may appear.
 */
#include "support/TempTree.h"
#include "support/WindowFixture.h"
#include "rtl/Utf.h"

namespace {

using RenameRunTest = WindowFixture;
using Entries = std::map<std::string, std::string>;

struct Row {
  String dir;  // after the temporary directory's path and its "/"
  String name;
  String newName;
};

struct Case {
  const char* what;
  // Maps a path relative to the tree's root to a file's contents; a key ending in "/" stands for a
  // directory and has an empty value.
  Entries before;
  std::vector<Row> rows;
  Entries after;
  // How many times the button is clicked; the grid is not refilled between clicks.
  int runs = 1;
};

// Passes a byte string through Utf8ToString, for the case whose names are not valid UTF-8.
String Bytes(const std::string& name) { return Utf8ToString(name); }

TEST_F(RenameRunTest, RunsOverRealFiles) {
  const Entries ab = {{"a", "A"}, {"b", "B"}};
  const Entries abc = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
  // For shift down, the result f2="1", f3="2", f4="3" needs f3 to reach f4 before f2 takes f3 and
  // f1 takes f2, which is the reverse of the listing order. In the swap whose closing row lost its
  // new path, row 0 claims "a" first, so "b" to "a" is dropped. "b" is then never freed, and none
  // of the three items moves.
  const Case cases[] = {
      {"empty list", ab, {}, ab},
      {"plain renames", ab, {{u"", u"a", u"x"}, {u"", u"b", u"y"}}, {{"x", "A"}, {"y", "B"}}},
      {"empty new name: refused, the rows below go on",
       ab,
       {{u"", u"a", u""}, {u"", u"b", u"y"}},
       {{"a", "A"}, {"y", "B"}}},
      {"new name equal to the current name", ab, {{u"", u"a", u"a"}}, ab},
      {"\"/\" in a new name: into an existing directory, not a missing one",
       {{"a", "A"}, {"b", "B"}, {"sub/", ""}},
       {{u"", u"a", u"sub/a2"}, {u"", u"b", u"nosuch/b"}},
       {{"b", "B"}, {"sub/", ""}, {"sub/a2", "A"}}},
      {"shift down",
       {{"f1", "1"}, {"f2", "2"}, {"f3", "3"}},
       {{u"", u"f1", u"f2"}, {u"", u"f2", u"f3"}, {u"", u"f3", u"f4"}},
       {{"f2", "1"}, {"f3", "2"}, {"f4", "3"}}},
      {"shift up",
       {{"f2", "2"}, {"f3", "3"}, {"f4", "4"}},
       {{u"", u"f2", u"f1"}, {u"", u"f3", u"f2"}, {u"", u"f4", u"f3"}},
       {{"f1", "2"}, {"f2", "3"}, {"f3", "4"}}},
      {"the row that frees the name listed first",
       ab,
       {{u"", u"b", u"c"}, {u"", u"a", u"b"}},
       {{"b", "A"}, {"c", "B"}}},
      {"swap", ab, {{u"", u"a", u"b"}, {u"", u"b", u"a"}}, {{"a", "B"}, {"b", "A"}}},
      {"three names in a ring",
       abc,
       {{u"", u"a", u"b"}, {u"", u"b", u"c"}, {u"", u"c", u"a"}},
       {{"a", "C"}, {"b", "A"}, {"c", "B"}}},
      {"swap of a folder and a file",
       {{"d/", ""}, {"d/x", "X"}, {"f", "F"}},
       {{u"", u"d", u"f"}, {u"", u"f", u"d"}},
       {{"d", "F"}, {"f/", ""}, {"f/x", "X"}}},
      {"an unlisted item at the new path stays, and the chain behind it waits in vain",
       {{"a", "A"}, {"b", "B"}, {"u", "U"}},
       {{u"", u"a", u"b"}, {u"", u"b", u"u"}},
       {{"a", "A"}, {"b", "B"}, {"u", "U"}}},
      {"two rows with the same new path: the upper wins",
       ab,
       {{u"", u"a", u"t"}, {u"", u"b", u"t"}},
       {{"b", "B"}, {"t", "A"}}},
      {"a swap whose closing row lost its new path to an upper row",
       abc,
       {{u"", u"c", u"a"}, {u"", u"a", u"b"}, {u"", u"b", u"a"}},
       abc},
      {"an item listed twice: the lower row finds nothing",
       {{"a", "A"}},
       {{u"", u"a", u"x"}, {u"", u"a", u"y"}},
       {{"x", "A"}}},
      {"a second run finds the renamed items gone",
       {{"a", "A"}, {"f1", "1"}, {"f2", "2"}},
       {{u"", u"a", u"x"}, {u"", u"f1", u"f2"}, {u"", u"f2", u"f3"}},
       {{"x", "A"}, {"f2", "1"}, {"f3", "2"}},
       2},
      {"a second run over a swap swaps back: the list still says so",
       ab,
       {{u"", u"a", u"b"}, {u"", u"b", u"a"}},
       ab,
       2},
      {"folder rows: renamed with what they hold; an empty new name refused",
       {{"sub/", ""}, {"sub/x", "X"}, {"keep/", ""}},
       {{u"", u"sub", u"sub2"}, {u"", u"keep", u""}},
       {{"keep/", ""}, {"sub2/", ""}, {"sub2/x", "X"}}},
      {"a directory cell that lost its \"/\" names the item beside it",
       {{"sub/", ""}, {"sub/x", "X"}, {"subx", "Y"}},
       {{u"sub", u"x", u"y"}},
       {{"sub/", ""}, {"sub/x", "X"}, {"suby", "Y"}}},
      {"a new name spelled with \"./\" names the old path of the row below: the item moves once",
       {{"a", "A"}},
       {{u"", u"a", u"./b"}, {u"", u"b", u"c"}},
       {{"b", "A"}}},
      {"a directory cell edited to another spelling: the item moves once",
       {{"a", "A"}},
       {{u"", u"a", u"b"}, {u".//", u"b", u"c"}},
       {{"b", "A"}}},
      {"a swap with a new name through a missing folder: refused as spelled, nothing moves",
       ab,
       {{u"", u"a", u"./b"}, {u"", u"b", u"x/../a"}},
       ab},
      {"a swap with the new names spelled otherwise goes round",
       {{"a", "A"}, {"b", "B"}, {"x/", ""}},
       {{u"", u"a", u"./b"}, {u"", u"b", u"x/../a"}},
       {{"a", "B"}, {"b", "A"}, {"x/", ""}}},
      {"Japanese names",
       {{"写真.jpg", "P"}, {"メモ", "M"}},
       {{u"", u"写真.jpg", u"旅行_01.jpg"}, {u"", u"メモ", u"写真.jpg"}},
       {{"旅行_01.jpg", "P"}, {"写真.jpg", "M"}}},
      {"an unpaired surrogate reaches the disk as \"?\"",
       {{"a", "A"}},
       {{u"", u"a", String(u"x\xD800") + u"y"}},
       {{"x?y", "A"}}},
      {"names that are not UTF-8 round-trip",
       {{"\x83\x65", "S"}, {"b", "B"}},
       {{u"", Bytes("\x83\x65"), u"renamed"}, {u"", u"b", Bytes("\x83\x58\xFF")}},
       {{"renamed", "S"}, {"\x83\x58\xFF", "B"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    tree.Make(c.before);
    // The root path plus "/" is prefixed to every directory cell. An empty directory in a case
    // therefore means the root itself, and "sub" joins onto the name beside it, as in "subx".
    const String root = Utf8ToString(tree.Root() + "/");
    std::vector<std::vector<String>> rows;
    for (const Row& r : c.rows) rows.push_back({root + r.dir, r.name, r.newName});
    SetRows(rows);
    // Each click goes through Dispatch, so a thrown exception would show up as a message and fail
    // the last check.
    for (int run = 0; run < c.runs; ++run) Application->Dispatch([&] { form->SpeedButton2->Click(); });
    EXPECT_EQ(tree.Snapshot(), c.after);
    EXPECT_EQ(Rows(), rows) << "the grid is left as it was";
    EXPECT_TRUE(platform->messages.empty());
  }
}

}  // namespace
