#pragma once
#include <span>
#include <vector>

#include "rtl/String.h"
#include "rtl/TextTable.h"

// An ordered list of texts, indexed from 0, kept in one buffer (a line costs
// 8 bytes and its characters). A change that throws (out of memory) leaves the
// list as it was.
class TStringList {
 public:
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(lines_.Rows()); }
  // Line i; raises EStringListError for an index outside the list.
  String Get(int index) const { return String(GetView(index)); }
  String operator[](int index) const { return Get(index); }
  // The same without a copy; valid until the list is next written.
  StringView GetView(int index) const;
  // Appends exactly one line, the text without its U+0000 characters, also
  // when it holds a line feed. Returns the new line's index.
  int Add(StringView text);
  // Puts the lines in place of `removed` lines from `first` on (U+0000
  // characters kept out as in Add).
  void Replace(int first, int removed, std::span<const String> lines);
  void Clear();
  // The lines joined with a line feed between neighbours, none after the last.
  String Text() const;
  // Text().empty() without the join: no line, or one empty line.
  bool TextIsEmpty() const { return Count() == 0 || (Count() == 1 && GetView(0).empty()); }
  std::vector<String> Items() const;

 protected:
  // Called after every change; a list that backs a control tells its view.
  virtual void Changed() {}

 private:
  TTextTable lines_{1};
};
