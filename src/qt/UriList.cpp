#include "qt/UriList.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>

#include "rtl/Hex.h"
#include "rtl/Names.h"
#include "rtl/Utf.h"

namespace {

bool NeedsALook(char c) { return c == '%' || c == '?' || c == '#' || c == '\0'; }

// Decodes the path of a local file URL into path, as the bytes the file system
// knows it by; false when the URL names no local file.
bool LocalFilePath(std::string_view url, std::string_view thisHost, std::string& path) {
  constexpr std::string_view scheme = "file:";
  if (url.size() < scheme.size() || !SameText(url.substr(0, scheme.size()), scheme)) return false;
  std::string_view rest = url.substr(scheme.size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !SameText(host, "localhost") &&
        (thisHost.empty() || !SameText(host, thisHost))) {
      return false;
    }
    rest.remove_prefix(slash);
  }
  // "file:/p" is the short form of a local path; "file:p" is relative.
  if (!rest.starts_with('/')) return false;

  path.clear();
  size_t i = 0;
  while (i < rest.size()) {
    // Copy the run of plain bytes up to the next one that needs a look.
    size_t end = i;
    while (end < rest.size() && !NeedsALook(rest[end])) ++end;
    path.append(rest.data() + i, end - i);
    if (end == rest.size()) break;
    // A raw "?" or "#" would start a query or fragment: not part of any file's
    // name, and cutting the name there could point at another file.
    if (rest[end] != '%' || end + 2 >= rest.size()) return false;
    const int hi = HexDigit(rest[end + 1]);
    const int lo = HexDigit(rest[end + 2]);
    if (hi < 0 || lo < 0) return false;
    const char byte = static_cast<char>(hi * 16 + lo);
    if (byte == '\0') return false;  // no file name holds NUL
    path.push_back(byte);
    i = end + 3;
  }
  return true;
}

std::string ThisHostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

}  // namespace

std::vector<String> FilePathsFromUriList(std::string_view payload) {
  return FilePathsFromUriList(payload, ThisHostName());
}

std::vector<String> FilePathsFromUriList(std::string_view payload, std::string_view thisHost) {
  std::vector<String> paths;
  // Some X clients end the selection data with a NUL.
  while (payload.ends_with('\0')) payload.remove_suffix(1);
  paths.reserve(static_cast<size_t>(std::count(payload.begin(), payload.end(), '\n')) + 1);
  std::string path;  // one buffer for every line's bytes
  while (!payload.empty()) {
    const size_t end = payload.find('\n');
    std::string_view line = payload.substr(0, end);
    payload.remove_prefix(end == std::string_view::npos ? payload.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    if (LocalFilePath(line, thisHost, path)) paths.push_back(Utf8ToString(path));
  }
  return paths;
}
