#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "support/TempTree.h"
#include "rename/RenameStep.h"
#include "rtl/Utf.h"

namespace {

using Entries = std::map<std::string, std::string>;

String Text(const std::string& utf8) { return Utf8ToString(utf8); }

void RunRows(const std::vector<std::pair<std::string, std::string>>& rows) {
  RenameStep step;
  for (const auto& [from, to] : rows) step(Text(from), Text(to));
  step.RenameAll();
}

TEST(RenameStep, TakesDownTheBytesRenameFileWouldHandOver) {
  // Directories change from row to row and between the two sides; surrogates
  // sit next to the "/" where a path is cut for its name.
  const std::vector<std::pair<String, String>> rows = {
      {u"/写真/a", u"/写真/b"},
      {u"/写真/c", u"/other/c"},
      {u"/other/d", u"/写真/d"},
      {String(u"/x\xD83D") + u"/\xDE00y", String(u"/x\xD83D\xDE00/z")},
      {u"relative", String(u"/\U0001F600/") + Utf8ToString("\x83\x65")},
      {u"/写真/e", u"/写真/"},
      {u"", u"/"},
  };
  RenameStep step;
  for (const auto& [from, to] : rows) step(from, to);
  ASSERT_EQ(step.Rows().Size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(step.Rows().Old(i), StringToUtf8(rows[i].first)) << i;
    EXPECT_EQ(step.Rows().New(i), StringToUtf8(rows[i].second)) << i;
  }
}

TEST(RenameStep, ARingThatCannotCompleteIsUndone) {
  // One link of the ring crosses to another volume: the rename there is refused
  // after the others have moved, and each item must find its way back.
  TempTree disk;
  std::unique_ptr<TempTree> other;
  struct stat a {
  }, b{};
  if (::access("/dev/shm", W_OK) == 0 && ::stat("/dev/shm", &b) == 0 && ::stat(disk.Root().c_str(), &a) == 0 &&
      a.st_dev != b.st_dev) {
    other = std::make_unique<TempTree>("/dev/shm");
  }
  if (!other) GTEST_SKIP() << "no second volume at /dev/shm that this user may write to";
  disk.Make({{"a", "A"}, {"x", "X"}});
  other->Make("b", "B");
  RunRows({{disk.Path("a"), other->Path("b")}, {other->Path("b"), disk.Path("x")}, {disk.Path("x"), disk.Path("a")}});
  EXPECT_EQ(disk.Snapshot(), (Entries{{"a", "A"}, {"x", "X"}}));
  EXPECT_EQ(other->Snapshot(), (Entries{{"b", "B"}}));
}

TEST(RenameStep, AnItemGoneFromARingLeavesItsNameFree) {
  const struct {
    std::string gone;
    Entries after;
  } cases[] = {
      {"a", {{"a", "C"}, {"c", "B"}}},
      {"b", {{"a", "C"}, {"b", "A"}}},
      {"c", {{"b", "A"}, {"c", "B"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gone);
    TempTree tree;
    Entries before = {{"a", "A"}, {"b", "B"}, {"c", "C"}};
    before.erase(c.gone);
    tree.Make(before);
    RunRows({{tree.Path("a"), tree.Path("b")}, {tree.Path("b"), tree.Path("c")}, {tree.Path("c"), tree.Path("a")}});
    EXPECT_EQ(tree.Snapshot(), c.after);
  }
}

// Two spellings of one path name one item: the plan sees the tie, so no item
// moves twice in a run, while each rename still goes to the kernel as spelled.
// "l" is a symlink to the directory "d", "e" one to "d/s".
TEST(RenameStep, AnItemMovesAtMostOnceHoweverItsPathIsSpelled) {
  const Entries abd = {{"d/", ""}, {"d/a", "A"}, {"d/b", "B"}, {"d/s/", ""}, {"l", "?"}, {"e", "?"}};
  const Entries ad = {{"d/", ""}, {"d/a", "A"}, {"d/s/", ""}, {"l", "?"}, {"e", "?"}};
  const auto with = [](Entries entries, const Entries& changes) {
    for (const auto& [name, content] : changes) {
      if (content == "-") {
        entries.erase(name);
      } else {
        entries[name] = content;
      }
    }
    return entries;
  };
  const struct {
    const char* what;
    Entries before;
    std::vector<std::pair<std::string, std::string>> rows;  // below the temporary directory
    Entries after;
  } cases[] = {
      // The first row's new path is the second row's old path, spelled another way:
      // the second row goes first and finds nothing, then the first moves.
      {"\"./\" in a new name", ad, {{"d/a", "d/./b"}, {"d/b", "d/c"}}, with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"\"../\" in a new name", ad, {{"d/a", "d/../d/b"}, {"d/b", "d/c"}}, with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"\"//\" in a new name", ad, {{"d/a", "d//b"}, {"d/b", "d/c"}}, with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"a directory cell with \"//\"", ad, {{"d/a", "d/b"}, {"d//b", "d//c"}}, with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"a directory cell with \"/./\"",
       ad,
       {{"d/a", "d/b"}, {"d/./b", "d/./c"}},
       with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"a directory cell through a symlink",
       ad,
       {{"d/a", "d/b"}, {"l/b", "l/c"}},
       with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"\"..\" after a symlink goes up from where the link points",
       ad,
       {{"d/a", "e/../b"}, {"d/b", "d/c"}},
       with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"\"/./\" higher up", ad, {{"d/a", "d/b"}, {"./d/b", "d/c"}}, with(ad, {{"d/a", "-"}, {"d/b", "A"}})},
      {"a trailing \"/\" names the same folder",
       ad,
       {{"d/s", "d/t/"}, {"d/t", "d/u"}},
       with(ad, {{"d/s/", "-"}, {"d/t/", ""}})},
      {"an item named twice: the upper row wins",
       ad,
       {{"d//a", "d/x"}, {"l/a", "d/y"}},
       with(ad, {{"d/a", "-"}, {"d/x", "A"}})},
      {"a new path named twice: the upper row wins",
       abd,
       {{"d/a", "d/./t"}, {"d/b", "l/t"}},
       with(abd, {{"d/a", "-"}, {"d/t", "A"}})},
      {"a row between two spellings of one path has nothing to do and claims nothing",
       ad,
       {{"d/a", "l/./a"}, {"d/a", "d/x"}},
       with(ad, {{"d/a", "-"}, {"d/x", "A"}})},
      // Rows that wait for each other, each link spelled another way, still go round.
      {"a swap", abd, {{"d/a", "d/./b"}, {"l/b", "d//a"}}, with(abd, {{"d/a", "B"}, {"d/b", "A"}})},
      {"a ring of three",
       with(abd, {{"d/c", "C"}}),
       {{"l/a", "d/b"}, {"d/./b", "e/../c"}, {"d//c", "l/a"}},
       with(abd, {{"d/a", "C"}, {"d/b", "A"}, {"d/c", "B"}})},
      {"a shift", abd, {{"l/a", "d/./b"}, {"d//b", "l/c"}}, with(abd, {{"d/a", "-"}, {"d/b", "A"}, {"d/c", "B"}})},
      // The kernel still sees each path as spelled.
      {"a new path through a missing directory is refused", ad, {{"d/a", "d/nosuch/../b"}}, ad},
      {"an old path through a missing directory is refused", ad, {{"d/nosuch/../a", "d/b"}}, ad},
      {"\".\" or \"..\" as the last step is refused",
       ad,
       {{"d/s/.", "d/t"}, {"d/s/..", "d/t"}, {"d/a", "d/s/."}, {"d/a", "d/s/.."}},
       ad},
      {"a symlink's own name is moved, not what it points to",
       ad,
       {{"l", "m"}, {"d/a", "d/b"}},
       {{"d/", ""}, {"d/b", "A"}, {"d/s/", ""}, {"m", "?"}, {"e", "?"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempTree tree;
    Entries files;
    for (const auto& [name, content] : c.before)
      if (content != "?") files[name] = content;
    tree.Make(files);
    std::filesystem::create_directory_symlink("d", tree.Path("l"));
    std::filesystem::create_directory_symlink("d/s", tree.Path("e"));
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& [from, to] : c.rows) rows.emplace_back(tree.Path(from), tree.Path(to));
    RunRows(rows);
    EXPECT_EQ(tree.Snapshot(), c.after);
  }
}

// Whatever the rows say, every file is still there exactly once, no directory
// appeared or went, and no temporary name is left behind.
TEST(RenameStep, RandomRunsNeverLoseOrAddAnything) {
  // One level down, so that "../" stays inside the temporary directory.
  const Entries tree0 = {{"t/", ""},      {"t/f0", "0"},    {"t/f1", "1"},     {"t/f2", "2"},
                         {"t/d0/", ""},   {"t/d0/f0", "3"}, {"t/d0/f1", "4"},  {"t/d1/", ""},
                         {"t/d1/e/", ""}, {"t/d1/f2", "5"}, {"t/d1/e/f0", "6"}};
  const std::vector<std::string> dirs = {"t/", "t/d0/", "t/d1/", "t/d1/e/", "t/d0", "t/d1/e"};
  const std::vector<std::string> core = {"f0", "f1", "f2", "d0"};
  const std::vector<std::string> names = {"f0", "f1", "f2", "f3", "d0", "d1", "e", "", "/f1"};
  const std::vector<std::string> newNames = {"f0", "f1",    "f2",    "f3",    "d0",   "d1",    "e",
                                             "",   "d0/f0", "d1/f9", "../f1", "e/f0", "d0/d1", "d1/e/f2"};
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> chance(0, 1);
  const auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  const auto census = [](const Entries& entries) {
    std::vector<std::string> files;
    size_t folders = 0;
    for (const auto& [name, content] : entries) {
      EXPECT_EQ(name.find(".renvelo2-"), std::string::npos) << name;
      EXPECT_NE(content, "?") << name;
      if (name.back() == '/') {
        ++folders;
      } else {
        files.push_back(content);
      }
    }
    std::sort(files.begin(), files.end());
    return std::make_pair(files, folders);
  };
  const auto expected = census(tree0);
  for (int iteration = 0; iteration < 300; ++iteration) {
    TempTree tree;
    tree.Make(tree0);
    std::vector<std::pair<std::string, std::string>> rows;
    const auto row = [&](const std::string& dir, const std::string& name, const std::string& newName) {
      rows.emplace_back(tree.Root() + "/" + dir + name, tree.Root() + "/" + dir + newName);
    };
    // Half the lists give names of one directory a random new order, which
    // makes shifts and rings; random rows in between make them collide.
    if (chance(random) < 0.5) {
      std::vector<std::string> from = names;
      std::shuffle(from.begin(), from.end(), random);
      from.resize(std::uniform_int_distribution<size_t>(2, 5)(random));
      std::vector<std::string> to = from;
      std::shuffle(to.begin(), to.end(), random);
      if (chance(random) < 0.3) to.back() = pick(newNames);
      for (size_t i = 0; i < from.size(); ++i) row(dirs[0], from[i], to[i]);
    }
    const int extra = std::uniform_int_distribution<int>(rows.empty() ? 1 : 0, 4)(random);
    for (int i = 0; i < extra; ++i) {
      const std::string dir = chance(random) < 0.6 ? dirs[0] : pick(dirs);
      const std::string name = chance(random) < 0.7 ? pick(core) : pick(names);
      const std::string newName = chance(random) < 0.7 ? pick(core) : pick(newNames);
      const auto at =
          rows.begin() + std::uniform_int_distribution<ptrdiff_t>(0, static_cast<ptrdiff_t>(rows.size()))(random);
      rows.insert(at, {tree.Root() + "/" + dir + name, tree.Root() + "/" + dir + newName});
    }
    std::string listing;
    for (const auto& [from, to] : rows)
      listing += "  " + from.substr(tree.Root().size()) + " -> " + to.substr(tree.Root().size()) + "\n";
    const int runs = std::uniform_int_distribution<int>(1, 2)(random);
    for (int run = 0; run < runs; ++run) RunRows(rows);
    const Entries after = tree.Snapshot();
    const bool intact = census(after) == expected;
    ASSERT_TRUE(intact) << "iteration " << iteration << ", " << runs << " run(s) of\n" << listing;
  }
}

}  // namespace
