/*
 * Keeps the list's lines as rows of a one-column TTextTable and strips U+0000 from every incoming
 * line. Each call of Add or Replace, and each Clear of a non-empty list, ends with Changed. Text
 * and Items read views from the table and copy them before returning, so no write can move the
 * buffer under them.
 */
#include "rtl/StringList.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "rtl/Exception.h"

namespace {

[[noreturn]] void RaiseIndexError(int index) {
  String message = u"リストのインデックスが範囲を超えています (";
  message += IntToStr(index);
  message += u")";
  throw EStringListError(message);
}

bool HoldsNul(StringView text) { return text.find(u'\0') != StringView::npos; }

String WithoutNul(StringView text) {
  String kept(text);
  std::erase(kept, u'\0');
  return kept;
}

}  // namespace

StringView TStringList::GetView(int index) const {
  if (index < 0 || index >= Count()) RaiseIndexError(index);
  return lines_.Get(0, static_cast<size_t>(index));
}

int TStringList::Add(StringView text) {
  const int index = Count();
  String copy;
  if (HoldsNul(text)) {
    copy = WithoutNul(text);
    // text now views the local copy, which outlives the SpliceRows call that reads it.
    text = copy;
  }
  lines_.SpliceRows(static_cast<size_t>(index), 0, {&text, 1});
  Changed();
  return index;
}

void TStringList::Replace(int first, int removed, std::span<const String> lines) {
  // Out-of-range arguments are clamped, not rejected: with 3 lines, Replace(5, 2, x) becomes first
  // 3 and removed 0, which is an append.
  first = std::clamp(first, 0, Count());
  removed = std::clamp(removed, 0, Count() - first);
  // A line that holds U+0000 goes in from a copy without it, viewed once no
  // copy moves any more.
  std::vector<StringView> texts(lines.begin(), lines.end());
  std::vector<std::pair<size_t, String>> copies;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (HoldsNul(lines[i])) copies.emplace_back(i, WithoutNul(lines[i]));
  }
  for (const auto& [i, copy] : copies) texts[i] = copy;
  lines_.SpliceRows(static_cast<size_t>(first), static_cast<size_t>(removed), texts);
  Changed();
}

void TStringList::Clear() {
  // Returns early, so clearing an empty list does not call Changed.
  if (Count() == 0) return;
  lines_.SetRows(0);
  Changed();
}

String TStringList::Text() const {
  const int count = Count();
  // Reserves the exact length, the line lengths plus count − 1 separators: lines "ab" and "c" give
  // 2 + 1 + 1 = 4.
  size_t size = count == 0 ? 0 : static_cast<size_t>(count) - 1;
  for (int i = 0; i < count; ++i) size += GetView(i).size();
  String text;
  text.reserve(size);
  for (int i = 0; i < count; ++i) {
    if (i > 0) text.push_back(u'\n');
    text += GetView(i);
  }
  return text;
}

std::vector<String> TStringList::Items() const {
  std::vector<String> items;
  items.reserve(static_cast<size_t>(Count()));
  for (int i = 0; i < Count(); ++i) items.emplace_back(GetView(i));
  return items;
}
