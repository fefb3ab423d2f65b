#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "rtl/Exception.h"
#include "style/Element.h"

// A style set or style object that cannot be read.
class EStyleError : public Exception {
 public:
  using Exception::Exception;
};

// Style objects by style name. Names compare without regard to case and are
// distinct that way; the stored order is kept but has no effect on lookup.
class TStyleSet {
 public:
  struct Entry {
    String Name;
    TStyleElement Root;
  };

  // Reads a set from its JSON text:
  //   {"format": "renvelo-style 1", "styles": [{"style": name, "root": element}, ...]}
  // Raises EStyleError naming the style and element at fault.
  static TStyleSet Read(std::string_view json);

  // Raises EStyleError when the set already holds the name in any case.
  void Add(String name, TStyleElement root);

  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<String> Names() const;
  size_t Size() const { return entries_.size(); }
  // The object of that name, any case; nullptr when the set holds none.
  const TStyleElement* Find(StringView name) const;

 private:
  std::vector<Entry> entries_;
  std::map<String, size_t> index_;  // lower-case name -> entry
};

// One element (and its children) from its JSON text; for small objects built
// in place, as the tests do.
TStyleElement ReadStyleElement(std::string_view json);

// The platform's default look: a few plain objects, consulted after the
// window's own set.
const TStyleSet& PlatformDefaultStyles();
