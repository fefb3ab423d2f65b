// The program's start-up on Qt (offscreen), with bodies that fail as the
// program's own start-up could.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "qt/QtPlatform.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(RunOnPlatformTest, WhateverEscapesTheStartUpEndsInOneLineAndStatusOne) {
  struct Case {
    const char* what;
    std::function<void()> body;
    std::string line;
  };
  const Case cases[] = {
      {"the program's exception", [] { throw EResNotFound(u"Resource tform1 not found"); },
       "renvelo2: Resource tform1 not found\n"},
      {"a standard exception", [] { throw std::runtime_error("broken"); }, "renvelo2: broken\n"},
      {"no exception class at all", [] { throw 42; }, "renvelo2: Unknown exception\n"},
      {"a message over lines", [] { throw Exception(u"first\nsecond\r\nthird"); }, "renvelo2: first second third\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool hadApplication = false;
    testing::internal::CaptureStderr();
    const int status = RunOnPlatform([&] {
      hadApplication = Application != nullptr;
      c.body();
    });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    // Qt may have spoken before (a note on the run-time directory, say); the
    // report is the last line, and the only one of the program.
    EXPECT_TRUE(err.ends_with(c.line) && (err.size() == c.line.size() || err[err.size() - c.line.size() - 1] == '\n'))
        << err;
    EXPECT_EQ(Count(err, "renvelo2: "), 1u) << err;
    EXPECT_TRUE(hadApplication);
    EXPECT_EQ(Application, nullptr);
  }
}

TEST(RunOnPlatformTest, AStartUpThatReturnsEndsWithStatusZeroAndNoApplicationLeft) {
  testing::internal::CaptureStderr();
  const int status = RunOnPlatform([] { ASSERT_NE(Application, nullptr); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(Count(err, "renvelo2: "), 0u) << err;
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Application, nullptr);
}

}  // namespace
