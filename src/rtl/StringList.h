#pragma once
#include <vector>

#include "rtl/String.h"

// An ordered list of texts, indexed from 0.
class TStringList {
 public:
  virtual ~TStringList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Line i; raises EStringListError for an index outside the list.
  const String& Get(int index) const;
  const String& operator[](int index) const { return Get(index); }
  // Appends exactly one line, the text without its U+0000 characters.
  // Returns the new line's index.
  int Add(String text);
  void Clear();
  // The lines joined with a line feed between neighbours, none after the last.
  String Text() const;
  // Replaces every line at once (U+0000 characters kept out as in Add).
  void Assign(std::vector<String> lines);
  const std::vector<String>& Items() const { return items_; }

 protected:
  // Called after every change; a list that backs a control tells its view.
  virtual void Changed() {}

 private:
  std::vector<String> items_;
};

// Splits text at line feeds; n line feeds give n + 1 lines (an empty text gives none).
std::vector<String> SplitLines(StringView text);
