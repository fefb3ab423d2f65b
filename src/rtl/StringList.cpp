#include "rtl/StringList.h"

#include <algorithm>

#include "rtl/Exception.h"

namespace {

[[noreturn]] void RaiseIndexError(int index) {
  String message = u"リストのインデックスが範囲を超えています (";
  message += IntToStr(index);
  message += u")";
  throw EStringListError(message);
}

}  // namespace

StringView TStringList::GetView(int index) const {
  if (index < 0 || index >= Count()) RaiseIndexError(index);
  return lines_.Get(0, static_cast<size_t>(index));
}

void TStringList::Store(int index, StringView text) {
  if (text.find(u'\0') == StringView::npos) {
    lines_.Set(0, static_cast<size_t>(index), text);
    return;
  }
  String kept(text);
  std::erase(kept, u'\0');
  lines_.Set(0, static_cast<size_t>(index), kept);
}

int TStringList::Add(StringView text) {
  const int index = Count();
  lines_.SetRows(static_cast<size_t>(index) + 1);
  Store(index, text);
  Changed();
  return index;
}

void TStringList::Replace(int first, int removed, std::span<const String> lines) {
  first = std::clamp(first, 0, Count());
  removed = std::clamp(removed, 0, Count() - first);
  lines_.SpliceRows(static_cast<size_t>(first), static_cast<size_t>(removed), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) Store(first + static_cast<int>(i), lines[i]);
  Changed();
}

void TStringList::Clear() {
  if (Count() == 0) return;
  lines_.SetRows(0);
  Changed();
}

String TStringList::Text() const {
  const int count = Count();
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
