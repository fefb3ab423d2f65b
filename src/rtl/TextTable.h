#pragma once
#include <cstdint>
#include <vector>

#include "rtl/String.h"

// Rows of texts, a fixed number of columns each, in one buffer: a text costs
// 8 bytes and its characters, not a string object and a heap block of its
// own, so a million rows of paths fit in a fraction of the memory. A text
// equal to the one in the same column of the row above is stored once for
// both (the rows of one drop share their directory). The grid keeps its cells
// here, a string list its lines (one column).
class TTextTable {
 public:
  explicit TTextTable(size_t columns = 0) : columns_(columns) {}

  size_t Columns() const { return columns_; }
  // Kept apart from the columns: a table without columns still has its rows.
  size_t Rows() const { return rows_; }
  // Rows below both counts keep their texts; new rows are empty.
  void SetRows(size_t rows);
  // Takes out `removed` rows at `at` and puts `inserted` empty rows there;
  // the rows after them keep their texts.
  void SpliceRows(size_t at, size_t removed, size_t inserted);
  // Valid until the next write.
  StringView Get(size_t col, size_t row) const {
    const Ref r = refs_[row * columns_ + col];
    return StringView(chars_.data() + r.offset, r.length);
  }
  void Set(size_t col, size_t row, StringView text);
  // Reshapes to another column count, keeping each column's texts.
  void SetColumns(size_t columns, size_t removedColumn = SIZE_MAX);

  size_t BufferSize() const { return chars_.size(); }

 private:
  struct Ref {
    uint32_t offset = 0;
    uint32_t length = 0;
    bool operator==(const Ref&) const = default;
  };
  uint32_t Append(StringView text);
  // Copies the live texts into a fresh buffer, dropping overwritten ones.
  void Compact();
  void Release();

  size_t columns_;
  size_t rows_ = 0;
  std::vector<Ref> refs_;  // rows_ * columns_, row by row
  std::vector<char16_t> chars_;
  // Characters of texts written over or dropped since the last compaction (an
  // upper bound: a shared text counts once per cell that let go of it).
  size_t garbage_ = 0;
  static constexpr size_t kSmallBuffer = size_t{1} << 20;
};
