#include "rtl/TextTable.h"

#include <algorithm>
#include <limits>

#include "rtl/Exception.h"

namespace {
constexpr size_t kMaxChars = std::numeric_limits<uint32_t>::max();

// The capacity a vector's own insert grows to for `more` elements: amortised
// linear growth, and no more memory than it would take.
size_t Grown(size_t size, size_t more) { return size + std::max(size, more); }
}  // namespace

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

void TTextTable::SpliceRows(size_t at, size_t removed, std::span<const StringView> texts) {
  at = std::min(at, rows_);
  removed = std::min(removed, rows_ - at);
  const size_t inserted = texts.size() / columns_;
  // What can fail comes first: room in the buffer for the texts, and in the
  // row table for the new rows. Nothing after it throws, so a splice that
  // fails leaves every row as it was.
  size_t chars = 0;
  for (const StringView text : texts) chars += text.size();
  const std::vector<char16_t> old = MakeRoom(chars);
  if (inserted > removed) {
    const size_t more = (inserted - removed) * columns_;
    if (refs_.capacity() - refs_.size() < more) refs_.reserve(Grown(refs_.size(), more));
  }
  // Rows taken out are overwritten where they can be, so that a line edited in
  // place moves no other row.
  const size_t common = std::min(removed, inserted);
  const auto rest = refs_.begin() + static_cast<ptrdiff_t>((at + common) * columns_);
  if (removed > inserted) {
    const auto gone = refs_.begin() + static_cast<ptrdiff_t>((at + removed) * columns_);
    for (auto it = rest; it != gone; ++it) garbage_ += it->length;
    refs_.erase(rest, gone);
  } else if (rest == refs_.end()) {
    refs_.resize(refs_.size() + (inserted - removed) * columns_);  // a line added: cheaper than insert
  } else {
    refs_.insert(rest, (inserted - removed) * columns_, Ref{});
  }
  rows_ = rows_ - removed + inserted;
  for (size_t i = 0; i < texts.size(); ++i) {
    const size_t slot = at * columns_ + i;
    if (View(refs_[slot]) != texts[i]) Write(slot, texts[i]);
  }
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
  // A name copied back unchanged costs nothing.
  if (Get(col, row) == text) return;
  const std::vector<char16_t> old = MakeRoom(text.size());
  Write(row * columns_ + col, text);
}

std::vector<char16_t> TTextTable::MakeRoom(size_t count) {
  if (count == 0) return {};
  // Compacting only once half the buffer may be dead keeps writes amortised
  // linear; a list that only grows (a drop) never compacts.
  const bool mostlyDead = chars_.size() > kSmallBuffer && garbage_ > chars_.size() / 2;
  if (mostlyDead || chars_.size() + count > kMaxChars) return Compact(count);
  if (chars_.capacity() - chars_.size() >= count) return {};
  // Grown as insert would grow it, but into a fresh buffer, the old one handed
  // back: the text in hand may have been read from it.
  std::vector<char16_t> grown;
  grown.reserve(std::min(kMaxChars, Grown(chars_.size(), count)));
  grown.assign(chars_.begin(), chars_.end());
  chars_.swap(grown);
  return grown;
}

void TTextTable::Write(size_t slot, StringView text) {
  garbage_ += refs_[slot].length;
  if (text.empty()) {
    refs_[slot] = Ref{};
    return;
  }
  if (slot >= columns_) {
    const Ref above = refs_[slot - columns_];
    if (View(above) == text) {
      refs_[slot] = above;
      return;
    }
  }
  // Within the room made for it the buffer does not move, also under a text
  // read from it.
  const size_t offset = chars_.size();
  chars_.insert(chars_.end(), text.begin(), text.end());
  refs_[slot] = Ref{static_cast<uint32_t>(offset), static_cast<uint32_t>(text.size())};
}

std::vector<char16_t> TTextTable::Compact(size_t room) {
  size_t live = 0;
  for (size_t i = 0; i < refs_.size(); ++i) {
    if (i < columns_ || !(refs_[i] == refs_[i - columns_])) live += refs_[i].length;
  }
  if (live + room > kMaxChars) throw EOutOfMemory();
  std::vector<char16_t> chars;
  chars.reserve(live + room);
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
  refs_ = std::move(moved);
  chars_.swap(chars);
  garbage_ = 0;
  return chars;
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
