/*
 * Checks that Utf8ToString and StringToUtf8 round-trip valid UTF-8. Each byte that is not valid
 * UTF-8 is carried through as a lone surrogate from 0xDC80 to 0xDCFF, and other unpaired
 * surrogates are written as '?'.
 */
#include <gtest/gtest.h>

#include "rtl/Utf.h"

namespace {

TEST(Utf, ValidTextRoundTrips) {
  const std::string samples[] = {"", "plain", "ファイル一覧", "caf\xC3\xA9", "\xF0\x9F\x98\x80 emoji", "a b%c"};
  for (const std::string& s : samples) EXPECT_EQ(StringToUtf8(Utf8ToString(s)), s) << s;
  EXPECT_EQ(Utf8ToString("\xF0\x9F\x98\x80"), (String{0xD83D, 0xDE00}));
}

TEST(Utf, BytesThatAreNotUtf8ComeBackUnchanged) {
  // Shift_JIS "テスト", a lone continuation byte, an overlong "/", an encoded
  // surrogate, a sequence cut short at the end.
  const std::string samples[] = {"\x83\x65\x83\x58\x83\x67.txt", "a\x80z", "\xC0\xAF", "\xED\xA0\x80", "ok\xE3\x81"};
  for (const std::string& s : samples) {
    const String text = Utf8ToString(s);
    for (char16_t c : text) EXPECT_FALSE(c >= 0xD800 && c < 0xDC80) << "only byte escapes expected";
    EXPECT_EQ(StringToUtf8(text), s);
  }
  // The escape for a byte b is 0xDC00 + b, so the byte 0x80 becomes 0xDC80.
  EXPECT_EQ(Utf8ToString("a\x80z"), (String{u'a', 0xDC80, u'z'}));
}

TEST(Utf, UnpairedSurrogatesOtherThanByteEscapesBecomeQuestionMarks) {
  EXPECT_EQ(StringToUtf8(String{u'a', 0xD800, u'b'}), "a?b");
  EXPECT_EQ(StringToUtf8(String{0xDE00}), "?");
  // 0xDC7F lies just below the escape range, so it is an ordinary lone surrogate.
  EXPECT_EQ(StringToUtf8(String{0xDC7F}), "?");
  EXPECT_EQ(StringToUtf8(String{0xD83D}), "?");
  EXPECT_EQ(StringToUtf8(String{0xDCFF}), "\xFF");
}

}  // namespace
