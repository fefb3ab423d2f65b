/*
 * Folds only A–Z to lower case and leaves every other code unit as it is, for both UTF-16 and byte
 * strings. SameText compares lengths first, then unit by unit.
 */
#include "rtl/Names.h"

String LowerCaseAscii(StringView s) {
  String out(s);
  for (char16_t& c : out) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return out;
}

namespace {
template <class C>
bool SameAsciiCase(std::basic_string_view<C> a, std::basic_string_view<C> b) {
  // Non-ASCII letters compare exactly, so "Ä" and "ä" differ.
  const auto lower = [](C c) { return c >= C('A') && c <= C('Z') ? static_cast<C>(c - C('A') + C('a')) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
}  // namespace

bool SameText(StringView a, StringView b) { return SameAsciiCase(a, b); }

bool SameText(std::string_view a, std::string_view b) { return SameAsciiCase(a, b); }
