/*
 * Case folding for names that lowers only A to Z; every other character, accented letters
 * included, compares exactly as it is.
 */
#include "forms/Names.h"

String LowerCaseAscii(StringView s) {
  String out(s);
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

bool SameText(StringView a, StringView b) {
  // Folding never changes the length, so texts of different lengths can never match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}
