#include "rtl/StringList.h"

#include <string>

#include "rtl/Exception.h"

namespace {

[[noreturn]] void RaiseIndexError(int index) {
  String message = u"リストのインデックスが範囲を超えています (";
  message += IntToStr(index);
  message += u")";
  throw EStringListError(message);
}


}  // namespace

const String& TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) RaiseIndexError(index);
  return items_[static_cast<size_t>(index)];
}

int TStringList::Add(String text) {
  std::erase(text, u'\0');
  items_.push_back(std::move(text));
  Changed();
  return Count() - 1;
}

void TStringList::Clear() {
  if (items_.empty()) return;
  items_.clear();
  items_.shrink_to_fit();
  Changed();
}

String TStringList::Text() const {
  size_t size = items_.empty() ? 0 : items_.size() - 1;
  for (const String& s : items_) size += s.size();
  String text;
  text.reserve(size);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) text.push_back(u'\n');
    text += items_[i];
  }
  return text;
}

void TStringList::Assign(std::vector<String> lines) {
  for (String& s : lines) std::erase(s, u'\0');
  items_ = std::move(lines);
  Changed();
}

std::vector<String> SplitLines(StringView text) {
  std::vector<String> lines;
  if (text.empty()) return lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(u'\n', start);
    if (end == StringView::npos) {
      lines.emplace_back(text.substr(start));
      return lines;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}
