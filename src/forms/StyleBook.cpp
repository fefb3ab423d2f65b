/*
 * Reads a book's style set from its resource on first request and caches it until the resource
 * changes; a form's own set comes before the platform defaults.
 */
#include "forms/StyleBook.h"

void TStyleBook::SetResource(std::string_view data) {
  resource_ = data;
  set_.reset();
}

const TStyleSet* TStyleBook::StyleSet() const {
  if (resource_.empty()) return nullptr;
  if (!set_) set_ = std::make_unique<TStyleSet>(TStyleSet::Read(resource_));
  return set_.get();
}

const TStyleSet* StyleSetOf(const TForm& form) {
  const TStyleBook* book = form.StyleBook();
  return book ? book->StyleSet() : nullptr;
}

TStyleSources StyleSourcesOf(const TForm& form) { return {StyleSetOf(form), &PlatformDefaultStyles()}; }
