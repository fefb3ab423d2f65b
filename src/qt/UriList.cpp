#include "qt/UriList.h"

#include <unistd.h>

#include <climits>
#include <optional>
#include <string>

#include "rtl/Utf.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The path of a local file URL, decoded to the bytes the file system knows it
// by; nothing when the URL names no local file.
std::optional<std::string> LocalFilePath(std::string_view url, std::string_view thisHost) {
  constexpr std::string_view scheme = "file:";
  if (url.size() < scheme.size() || !EqualsIgnoringCase(url.substr(0, scheme.size()), scheme)) return std::nullopt;
  std::string_view rest = url.substr(scheme.size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !EqualsIgnoringCase(host, "localhost") &&
        (thisHost.empty() || !EqualsIgnoringCase(host, thisHost))) {
      return std::nullopt;
    }
    rest.remove_prefix(slash);
  }
  // "file:/p" is the short form of a local path; "file:p" is relative.
  if (!rest.starts_with('/')) return std::nullopt;

  std::string path;
  path.reserve(rest.size());
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    // A raw "?" or "#" would start a query or fragment: not part of any file's
    // name, and cutting the name there could point at another file.
    if (c == '?' || c == '#' || c == '\0') return std::nullopt;
    if (c != '%') {
      path.push_back(c);
      continue;
    }
    if (i + 2 >= rest.size()) return std::nullopt;
    const int hi = HexValue(rest[i + 1]);
    const int lo = HexValue(rest[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    const char byte = static_cast<char>(hi * 16 + lo);
    if (byte == '\0') return std::nullopt;  // no file name holds NUL
    path.push_back(byte);
    i += 2;
  }
  return path;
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
  while (!payload.empty()) {
    const size_t end = payload.find('\n');
    std::string_view line = payload.substr(0, end);
    payload.remove_prefix(end == std::string_view::npos ? payload.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    if (auto path = LocalFilePath(line, thisHost)) paths.push_back(Utf8ToString(*path));
  }
  return paths;
}
