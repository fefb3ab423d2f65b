/*
 * Splits at the last "/": "a/b.txt" gives "a/" and "b.txt"; "b.txt" gives "" and "b.txt".
 */
#include "rtl/Path.h"

namespace {
size_t NameStart(StringView path) {
  const size_t slash = path.rfind(u'/');
  return slash == StringView::npos ? 0 : slash + 1;
}
}  // namespace

String ExtractFilePath(StringView path) { return String(path.substr(0, NameStart(path))); }

String ExtractFileName(StringView path) { return String(path.substr(NameStart(path))); }
