/*
 * Checks that a style book reads its resource only when asked, keeps that reading until it gets
 * new data, and raises on each request when the data cannot be read. It also checks that a form
 * with no readable set falls back to the default style.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/StyleBook.h"

namespace {

std::string OneStyle(const std::string& name) {
  // The name is spliced into the JSON unescaped, so it must hold no quote or backslash.
  return R"({"format": "renvelo-style 1", "styles": [{"style": ")" + name + R"(", "root": {"kind": "box"}}]})";
}

TEST(StyleBook, ReadsItsSetOnceAndAgainOnlyForNewData) {
  TForm form(nullptr);
  auto* book = new TStyleBook(&form);
  form.SetStyleBook(book);
  const std::string first = OneStyle("backgroundstyle");
  const std::string second = OneStyle("memostyle");

  book->SetResource(first);
  const TStyleSet* set = StyleSetOf(form);
  ASSERT_NE(set, nullptr);
  // The same pointer on a second call shows the set was cached, not read again.
  EXPECT_EQ(StyleSetOf(form), set) << "read once";
  const TStyleFound found = FindStyleObject(StyleSourcesOf(form), StyleKindOf(u"TForm"));
  // The form's book holds a set, so the lookup for TForm is answered from it rather than from the
  // default.
  EXPECT_TRUE(found.FromWindowSet);

  book->SetResource(second);
  ASSERT_NE(StyleSetOf(form), nullptr);
  // The new resource replaces the cached set: only the second style's name is left.
  EXPECT_EQ(StyleSetOf(form)->Names(), std::vector<String>{u"memostyle"});
}

TEST(StyleBook, ASetThatCannotBeReadRaisesWhenAskedForNotWhenGiven) {
  TStyleBook book(nullptr);
  book.SetResource("{\"format\": \"renvelo-style 1\", \"styles\": [");
  EXPECT_THROW(book.StyleSet(), EStyleError);
  // The failure is raised again on the second request, so an unreadable set is never cached as
  // read.
  EXPECT_THROW(book.StyleSet(), EStyleError);
}

TEST(StyleBook, AFormWithoutOneHasNoSetAndTakesTheDefault) {
  TForm form(nullptr);
  EXPECT_EQ(StyleSetOf(form), nullptr);
  const TStyleFound found = FindStyleObject(StyleSourcesOf(form), StyleKindOf(u"TForm"));
  ASSERT_NE(found.Object, nullptr);
  EXPECT_FALSE(found.FromWindowSet);
  // A book given no resource yields no set.
  form.SetStyleBook(new TStyleBook(&form));  // names a book that holds no set
  EXPECT_EQ(StyleSetOf(form), nullptr);
}

}  // namespace
