/*
 * Checks DisplayMessage, which ends a message with a period only when its last character sorts
 * after '.', and which shows the innermost nested exception's message unless that message is
 * empty.
 */
#include <gtest/gtest.h>

#include "rtl/Exception.h"

namespace {

TEST(Exception, DisplayMessageAppendsPeriodOnlyAfterCharactersBeyondIt) {
  struct Case {
    String message, shown;
  };
  const Case cases[] = {
      {u"リストのインデックスが範囲を超えています (1)", u"リストのインデックスが範囲を超えています (1)"},
      {u"Disk full", u"Disk full."},
      {u"Done.", u"Done."},
      {u"Really?", u"Really?."},  // "?" comes after "."
      {u"a-", u"a-"},             // "-" comes before "."
      {u"", u""},
  };
  // Each message is wrapped in an Exception before being shown; ")" and "-" sort below ".", so
  // those messages stay bare.
  for (const Case& c : cases) EXPECT_EQ(DisplayMessage(Exception(c.message)), c.shown);
}

TEST(Exception, DisplayMessageTakesTheInnermostMessageUnlessEmpty) {
  std::exception_ptr inner;
  try {
    throw Exception(u"inner cause");
  } catch (...) {
    inner = std::current_exception();
  }
  const Exception outer(u"outer", inner);
  EXPECT_EQ(DisplayMessage(outer), u"inner cause.");

  std::exception_ptr empty;
  try {
    throw Exception(u"");
  } catch (...) {
    empty = std::current_exception();
  }
  EXPECT_EQ(DisplayMessage(Exception(u"own", empty)), u"own.");
}

}  // namespace
