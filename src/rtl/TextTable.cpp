#include "rtl/TextTable.h"

#include <algorithm>
#include <limits>

#include "rtl/Exception.h"

namespace {
constexpr size_t kMaxChars = std::numeric_limits<uint32_t>::max();
}

void TTextTable::SetRows(size_t rows) {
  if (rows == 0) {
    Release();
    return;
  }
  const size_t old = rows_;
  for (size_t i = rows * columns_; i < refs_.size(); ++i) garbage_ += refs_[i].length;
  refs_.resize(rows * columns_);
  rows_ = rows;
  if (rows < old / 2) {
    refs_.shrink_to_fit();
    Compact();
  }
}

void TTextTable::SpliceRows(size_t at, size_t removed, size_t inserted) {
  at = std::min(at, rows_);
  removed = std::min(removed, rows_ - at);
  const auto first = refs_.begin() + static_cast<ptrdiff_t>(at * columns_);
  const auto gone = first + static_cast<ptrdiff_t>(removed * columns_);
  for (auto it = first; it != gone; ++it) garbage_ += it->length;
  // Overwrite what can be overwritten, so that a line edited in place moves
  // no other row.
  const size_t common = std::min(removed, inserted);
  std::fill(first, first + static_cast<ptrdiff_t>(common * columns_), Ref{});
  const auto rest = first + static_cast<ptrdiff_t>(common * columns_);
  if (removed > inserted) {
    refs_.erase(rest, gone);
  } else if (inserted > removed) {
    refs_.insert(rest, (inserted - removed) * columns_, Ref{});
  }
  rows_ = rows_ - removed + inserted;
}

void TTextTable::Release() {
  refs_.clear();
  refs_.shrink_to_fit();
  chars_.clear();
  chars_.shrink_to_fit();
  rows_ = 0;
  garbage_ = 0;
}

void TTextTable::Set(size_t col, size_t row, StringView text) {
  const size_t slot = row * columns_ + col;
  const Ref current = refs_[slot];
  // A name copied back unchanged costs nothing.
  if (StringView(chars_.data() + current.offset, current.length) == text) return;
  garbage_ += current.length;
  if (text.empty()) {
    refs_[slot] = Ref{};
    return;
  }
  if (row > 0) {
    const Ref above = refs_[slot - columns_];
    if (StringView(chars_.data() + above.offset, above.length) == text) {
      refs_[slot] = above;
      return;
    }
  }
  const uint32_t offset = Append(text);
  refs_[slot] = Ref{offset, static_cast<uint32_t>(text.size())};
}

uint32_t TTextTable::Append(StringView text) {
  // A text taken from this very buffer must survive the buffer growing.
  String copy;
  if (!chars_.empty() && text.data() >= chars_.data() && text.data() < chars_.data() + chars_.size()) {
    copy.assign(text);
    text = copy;
  }
  // Compacting only once half the buffer may be dead keeps writes amortised
  // linear; a list that only grows (a drop) never compacts.
  const bool mostlyDead = chars_.size() > kSmallBuffer && garbage_ > chars_.size() / 2;
  if (mostlyDead || chars_.size() + text.size() > kMaxChars) {
    Compact();
    if (chars_.size() + text.size() > kMaxChars) throw EOutOfMemory();
  }
  const size_t offset = chars_.size();
  chars_.insert(chars_.end(), text.begin(), text.end());
  return static_cast<uint32_t>(offset);
}

void TTextTable::Compact() {
  std::vector<char16_t> chars;
  size_t live = 0;
  for (size_t i = 0; i < refs_.size(); ++i) {
    if (i < columns_ || !(refs_[i] == refs_[i - columns_])) live += refs_[i].length;
  }
  chars.reserve(live);
  std::vector<Ref> moved(refs_.size());
  for (size_t i = 0; i < refs_.size(); ++i) {
    const Ref r = refs_[i];
    if (r.length == 0) continue;
    if (i >= columns_ && r == refs_[i - columns_]) {
      moved[i] = moved[i - columns_];
      continue;
    }
    moved[i] = Ref{static_cast<uint32_t>(chars.size()), r.length};
    chars.insert(chars.end(), chars_.begin() + r.offset, chars_.begin() + r.offset + r.length);
  }
  chars_ = std::move(chars);
  refs_ = std::move(moved);
  garbage_ = 0;
}

void TTextTable::SetColumns(size_t columns, size_t removedColumn) {
  std::vector<Ref> refs(rows_ * columns);
  for (size_t r = 0; r < rows_; ++r) {
    size_t to = 0;
    for (size_t c = 0; c < columns_ && to < columns; ++c) {
      if (c == removedColumn) continue;
      refs[r * columns + to++] = refs_[r * columns_ + c];
    }
  }
  columns_ = columns;
  refs_ = std::move(refs);
  Compact();
}
