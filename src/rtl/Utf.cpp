/*
 * Converts between UTF-8 bytes and the program's UTF-16 String, keeping each byte that is not
 * well-formed UTF-8 as one escape unit from kByteEscapeFirst upward so that StringToUtf8 writes
 * back the same bytes. Utf8ToString checks each sequence with WellFormedLength and splits code
 * points above U+FFFF into surrogate pairs. StringToUtf8 joins pairs, turns escape units back into
 * bytes and encodes the rest. IntToStr widens the decimal digits of std::to_string.
 */
#include "rtl/Utf.h"

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is ill-formed
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t WellFormedLength(std::string_view s, size_t i, char32_t& cp) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = at(i);
  const size_t left = s.size() - i;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  if (c >= 0xC2 && c <= 0xDF) {
    if (left < 2 || !IsContinuation(at(i + 1))) return 0;
    cp = ((c & 0x1Fu) << 6) | (at(i + 1) & 0x3Fu);
    return 2;
  }
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3) return 0;
    const unsigned char c1 = at(i + 1), c2 = at(i + 2);
    // The second byte's range shuts out overlong forms after E0 (below A0 would encode under
    // U+0800) and surrogates after ED (A0 and up would give U+D800..U+DFFF). E2 82 AC passes and
    // gives 0x20AC.
    const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned char hi = c == 0xED ? 0x9F : 0xBF;
    if (c1 < lo || c1 > hi || !IsContinuation(c2)) return 0;
    cp = ((c & 0x0Fu) << 12) | ((c1 & 0x3Fu) << 6) | (c2 & 0x3Fu);
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4) return 0;
    const unsigned char c1 = at(i + 1), c2 = at(i + 2), c3 = at(i + 3);
    // Likewise F0 needs 90 or more to stay above U+FFFF, and F4 at most 8F to stay at or below
    // U+10FFFF; C0, C1 and F5..FF fall through to 0.
    const unsigned char lo = c == 0xF0 ? 0x90 : 0x80;
    const unsigned char hi = c == 0xF4 ? 0x8F : 0xBF;
    if (c1 < lo || c1 > hi || !IsContinuation(c2) || !IsContinuation(c3)) return 0;
    cp = ((c & 0x07u) << 18) | ((c1 & 0x3Fu) << 12) | ((c2 & 0x3Fu) << 6) | (c3 & 0x3Fu);
    return 4;
  }
  return 0;
}

}  // namespace

String Utf8ToString(std::string_view bytes) {
  String out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp = 0;
    const size_t n = WellFormedLength(bytes, i, cp);
    if (n == 0) {
      // Only the first byte is escaped and decoding resumes at the next one, so a cut-off E2 82
      // becomes two units. The byte is 0x80 or more here because ASCII always decodes: 0xFF maps
      // to 0xDCFF.
      out.push_back(static_cast<char16_t>(kByteEscapeFirst + (static_cast<unsigned char>(bytes[i]) - 0x80)));
      ++i;
      continue;
    }
    // Example: U+1F600 less 0x10000 is 0xF600, giving D83D then DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return out;
}

std::string StringToUtf8(StringView text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // Pairing is tried first because the escape units lie inside the low-surrogate range: D83D
    // DE00 joins to 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= kByteEscapeFirst && cp <= kByteEscapeLast) {
      out.push_back(static_cast<char>(cp - kByteEscapeFirst + 0x80));
      continue;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      out.push_back('?');
      continue;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

String IntToStr(long long value) {
  const std::string digits = std::to_string(value);
  return String(digits.begin(), digits.end());
}
