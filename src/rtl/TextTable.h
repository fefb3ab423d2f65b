#pragma once
#include <cstdint>
#include <span>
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
  // Takes out `removed` rows at `at` and puts rows holding `texts` there (row
  // by row, Columns() texts to a row, in a table with columns); the rows after
  // them keep their texts. A splice that throws (out of memory, the buffer's
  // limit) leaves every row as it was.
  void SpliceRows(size_t at, size_t removed, std::span<const StringView> texts);
  // Valid until the next write.
  StringView Get(size_t col, size_t row) const { return View(refs_[row * columns_ + col]); }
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
  StringView View(Ref r) const { return StringView(chars_.data() + r.offset, r.length); }
  // Room in the buffer for `count` more characters, compacting it first when
  // most of it is dead or the limit would be passed; raises EOutOfMemory, and
  // changes no text, past the limit. Returns the buffer it replaced, if any:
  // a text read from it stays readable while the caller keeps it.
  [[nodiscard]] std::vector<char16_t> MakeRoom(size_t count);
  // Writes another text into a cell, within the room made for it: nothing
  // throws.
  void Write(size_t slot, StringView text);
  // Copies the live texts into a fresh buffer with room for `room` more
  // characters, dropping overwritten ones. Returns the old buffer.
  std::vector<char16_t> Compact(size_t room = 0);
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
