#include "rename/RenameStep.h"

#include <cstring>

#include "rtl/Utf.h"

namespace {

bool Same(StringView a, const String& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

}  // namespace

// The rows of a run mostly share their directories, so the bytes of each are
// made once and only the names are converted. The cut comes after a "/", which
// no surrogate pair straddles, so the bytes are those of the whole path.
void RenameStep::operator()(StringView oldPath, StringView newPath) {
  StringView paths[2] = {oldPath, newPath};
  std::string names[2];
  for (int side = 0; side < 2; ++side) {
    const size_t cut = paths[side].rfind(u'/') + 1;  // 0 when there is no "/"
    const StringView dir = paths[side].substr(0, cut);
    if (!Same(dir, dir_[side])) {
      dir_[side].assign(dir);
      dirUtf8_[side] = StringToUtf8(dir);
    }
    names[side] = StringToUtf8(paths[side].substr(cut));
  }
  rows_.Add(dirUtf8_[0], names[0], dirUtf8_[1], names[1]);
}

void RenameStep::RenameAll() { RenamePlan(rows_).Perform(); }
