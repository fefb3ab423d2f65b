#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "rename/RenamePlan.h"

namespace {

using Kind = RenameAction::Kind;
using Actions = std::vector<RenameAction>;

RenameRows Rows(std::initializer_list<std::pair<std::string_view, std::string_view>> rows) {
  RenameRows r;
  for (const auto& [from, to] : rows) r.Add(from, to);
  return r;
}

Actions Moves(std::initializer_list<uint32_t> rows) {
  Actions a;
  for (uint32_t r : rows) a.push_back({r, Kind::Move});
  return a;
}

TEST(RenamePlan, RowsKeepListOrderAndAWaitingRowGoesRightAfterTheOneItWaitsFor) {
  const RenameRows rows = Rows({{"d/a", "d/b"}, {"d/x", "d/y"}, {"d/b", "d/c"}, {"d/z", "d/w"}});
  EXPECT_EQ(RenamePlan(rows).Actions(), Moves({1, 2, 0, 3}));

  const RenameRows shift = Rows({{"f1", "f2"}, {"f2", "f3"}, {"f3", "f4"}, {"g", "h"}});
  EXPECT_EQ(RenamePlan(shift).Actions(), Moves({2, 1, 0, 3}));

  const RenameRows freedAbove = Rows({{"b", "c"}, {"a", "b"}});
  EXPECT_EQ(RenamePlan(freedAbove).Actions(), Moves({0, 1}));

  // Only the rows above that waited go with it; one further down goes in its turn.
  const RenameRows mixed = Rows({{"a", "b"}, {"b", "c"}, {"x", "y"}, {"c", "d"}, {"z", "a"}});
  EXPECT_EQ(RenamePlan(mixed).Actions(), Moves({2, 3, 1, 0, 4}));
}

TEST(RenamePlan, ARingGoesRoundFromItsTopmostRowWhenTheScanReachesIt) {
  const RenameRows rows = Rows({{"x", "y"}, {"b", "c"}, {"q", "r"}, {"a", "b"}, {"c", "a"}});
  EXPECT_EQ(RenamePlan(rows).Actions(), (Actions{{0, Kind::Move},
                                                 {1, Kind::Park},
                                                 {3, Kind::RingMove},
                                                 {4, Kind::RingMove},
                                                 {1, Kind::Unpark},
                                                 {2, Kind::Move}}));
  const RenameRows swap = Rows({{"a", "b"}, {"b", "a"}});
  EXPECT_EQ(RenamePlan(swap).Actions(), (Actions{{0, Kind::Park}, {1, Kind::RingMove}, {0, Kind::Unpark}}));
}

TEST(RenamePlan, EachItemAndEachNewPathIsClaimedOnceByTheUpperRow) {
  const std::string nul("f\0g", 3);
  const RenameRows rows = Rows({{"a", "b"},     // moves
                                {"a", "c"},     // the same item again
                                {"d", "b"},     // the same new path again
                                {"e", "e"},     // nothing to do
                                {nul, "g"},     // holds a NUL
                                {"h", nul},     // holds a NUL
                                {"./a", "x"},   // the same item, spelled another way
                                {"j", "./b/"},  // the same new path, spelled another way
                                {"k", "k/"},    // nothing to do, spelled another way
                                {"h", "i"}});
  EXPECT_EQ(RenamePlan(rows).Actions(), Moves({0, 9}));

  // A refused row claims nothing: the item's next row speaks for it.
  const RenameRows next = Rows({{"x", "t"}, {"a", "t"}, {"a", "u"}});
  EXPECT_EQ(RenamePlan(next).Actions(), Moves({0, 2}));

  // The lower row that would close a ring has lost its new path to an upper
  // row: no ring, and the chain fails on the item still at b.
  const RenameRows lost = Rows({{"c", "a"}, {"a", "b"}, {"b", "a"}});
  EXPECT_EQ(RenamePlan(lost).Actions(), Moves({1, 0}));
}

TEST(RenamePlan, PathsAreToldApartByTheItemTheyNameNotByTheirBytes) {
  // The new path of the upper row is the old path of the lower: it waits.
  for (const char* spelling : {"d/./b", "d//b", "d/../d/b", "./d/b", "d/x/../b", "d/x/y/../../b", "d/b/"}) {
    SCOPED_TRACE(spelling);
    EXPECT_EQ(RenamePlan(Rows({{"d/a", spelling}, {"d/b", "d/c"}})).Actions(), Moves({1, 0}));
  }
  // A relative path is the same as the absolute one.
  const std::filesystem::path here = std::filesystem::current_path();
  const std::string roundabout = here.native() + "/../" + here.filename().native();
  EXPECT_EQ(RenamePlan(Rows({{"a", "b"}, {here.native() + "/b", "c"}})).Actions(), Moves({1, 0}));
  EXPECT_EQ(RenamePlan(Rows({{"a", "b"}, {roundabout + "/b", "c"}})).Actions(), Moves({1, 0}));

  // A shift through hundreds of rows, some of them spelled otherwise on one
  // side or both, still goes from the bottom up.
  RenameRows shift;
  Actions bottomUp;
  for (uint32_t i = 0; i < 300; ++i) {
    shift.Add((i % 3 ? "d/f" : "d/./f") + std::to_string(i), (i % 7 ? "d/f" : "d//f") + std::to_string(i + 1));
    bottomUp.insert(bottomUp.begin(), {i, Kind::Move});
  }
  EXPECT_EQ(RenamePlan(shift).Actions(), bottomUp);

  const RenameRows swap = Rows({{"a", "./b"}, {"b", "x//../a"}});
  EXPECT_EQ(RenamePlan(swap).Actions(), (Actions{{0, Kind::Park}, {1, Kind::RingMove}, {0, Kind::Unpark}}));

  // An empty last name, "." or "..": rename refuses them, so does the plan.
  const RenameRows last = Rows({{"d/.", "x"}, {"y", "d/.."}, {"", "z"}, {"w", "/"}, {"d/./", "v"}, {"d/a", "d/u"}});
  EXPECT_EQ(RenamePlan(last).Actions(), Moves({5}));
}

}  // namespace
