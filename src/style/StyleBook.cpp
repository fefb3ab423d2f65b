/*
 * Reads a form's style book resource into a TStyleSet once and caches it; StyleSourcesOf pairs it
 * with the platform default for FindStyleObject.
 */
#include "style/StyleBook.h"

#include <map>
#include <memory>
#include <mutex>

#include "forms/Controls.h"

const TStyleSet* StyleSetOf(const TForm& form) {
  const TStyleBook* book = form.StyleBook();
  if (!book || book->Resource().empty()) return nullptr;
  static std::mutex mutex;
  // Keyed by the resource's address and length, not its content; entries are never removed, and
  // the mutex guards the map across threads.
  static std::map<std::pair<const char*, size_t>, std::unique_ptr<TStyleSet>> read;
  const std::string_view data = book->Resource();
  std::lock_guard lock(mutex);
  auto& set = read[{data.data(), data.size()}];
  // If Read throws, the entry stays null, so a later call reads again.
  if (!set) set = std::make_unique<TStyleSet>(TStyleSet::Read(data));
  return set.get();
}

TStyleSources StyleSourcesOf(const TForm& form) { return {StyleSetOf(form), &PlatformDefaultStyles()}; }
