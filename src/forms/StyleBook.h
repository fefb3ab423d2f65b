#pragma once
#include <memory>
#include <string_view>

#include "forms/Forms.h"
#include "style/Lookup.h"

// Holds the window's style set: the data of an embedded style resource, and
// the set read from it on first use, kept as long as the book.
class TStyleBook : public TComponent {
 public:
  using TComponent::TComponent;

  std::string_view Resource() const { return resource_; }
  // The data must outlive the book; a set read from earlier data goes.
  void SetResource(std::string_view data);
  // The set the data holds; nullptr when the book holds no data. Raises
  // EStyleError for a set that cannot be read (and again on the next call).
  const TStyleSet* StyleSet() const;

 private:
  std::string_view resource_;
  mutable std::unique_ptr<TStyleSet> set_;  // read when first asked for
};

// The set that the form's style book carries; nullptr when the form names no
// style book or the book holds no set.
const TStyleSet* StyleSetOf(const TForm& form);

// Where the form's parts look for their objects: its own set, then the
// platform's default look.
TStyleSources StyleSourcesOf(const TForm& form);
