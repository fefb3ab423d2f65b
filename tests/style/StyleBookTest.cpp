/*
 * Checks that a form reads its style set from its own style book once, handing back the same
 * pointer on a second StyleSetOf. It also checks that a form without a book yields no set, so its
 * lookups take the platform default.
 */
#include <gtest/gtest.h>

#include "support/WindowFixture.h"
#include "style/StyleBook.h"

namespace {

using ProgramWindow = WindowFixture;

TEST_F(ProgramWindow, TakesItsLooksFromItsOwnStyleBook) {
  const TStyleSet* set = StyleSetOf(*Form1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Size(), 75u);
  EXPECT_EQ(StyleSetOf(*Form1), set);  // read once
  const TStyleFound found = FindStyleObject(StyleSourcesOf(*Form1), StyleKindOf(u"TForm"));
  EXPECT_TRUE(found.FromWindowSet);
  EXPECT_EQ(found.Name, u"backgroundstyle");
}

TEST(StyleBook, AFormWithoutOneHasNoSetAndTakesTheDefault) {
  TForm form(nullptr);
  EXPECT_EQ(StyleSetOf(form), nullptr);
  const TStyleFound found = FindStyleObject(StyleSourcesOf(form), StyleKindOf(u"TForm"));
  ASSERT_NE(found.Object, nullptr);
  EXPECT_FALSE(found.FromWindowSet);
}

}  // namespace
