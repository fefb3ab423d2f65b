/*
 * Maps each resource name, lower-cased in ASCII, to a view of its bytes; registering the same name
 * again replaces the earlier entry.
 */
#include "rtl/Resources.h"

#include <map>

#include "rtl/Exception.h"
#include "rtl/Names.h"

namespace {
std::map<String, std::string_view>& Table() {
  // Built on first use, so registrations made from static initialisers find it ready.
  static std::map<String, std::string_view> table;
  return table;
}
}  // namespace

bool RegisterResource(StringView name, const char* data, size_t size) {
  Table()[LowerCaseAscii(name)] = std::string_view(data, size);
  return true;
}

std::string_view FindResource(StringView name) {
  const auto it = Table().find(LowerCaseAscii(name));
  if (it == Table().end()) throw EResNotFound(u"Resource " + String(name) + u" not found");
  return it->second;
}
