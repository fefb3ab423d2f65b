#include "rtl/RenameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "rtl/Utf.h"

namespace {

#ifndef RENAME_NOREPLACE
constexpr unsigned RENAME_NOREPLACE = 1u << 0;
#endif

int RenameNoReplaceCall(const char* from, const char* to) {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 28))
  const int result = renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
  const int result = static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE));
#endif
  return result == 0 ? 0 : errno;
}

int PlainRename(const char* from, const char* to) { return std::rename(from, to) == 0 ? 0 : errno; }

// Two spellings of one directory entry: a case-only change on a volume that
// ignores case, or a path written another way ("d//a", "d/./a").
bool SameItem(const char* a, const char* b) {
  struct stat sa {};
  struct stat sb {};
  return ::lstat(a, &sa) == 0 && ::lstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

}  // namespace

int RenamePathAfterLook(const char* oldPath, const char* newPath) {
  struct stat st {};
  if (::lstat(newPath, &st) == 0) return SameItem(oldPath, newPath) ? PlainRename(oldPath, newPath) : EEXIST;
  // Anything but "nothing there" means we cannot tell, and then we do not risk it.
  if (errno != ENOENT) return errno;
  return PlainRename(oldPath, newPath);
}

int RenamePathNoReplace(const char* oldPath, const char* newPath) {
  if (std::strcmp(oldPath, newPath) == 0) return PlainRename(oldPath, newPath);
  const int error = RenameNoReplaceCall(oldPath, newPath);
  if (error == 0) return 0;
  if (error == EEXIST) return SameItem(oldPath, newPath) ? PlainRename(oldPath, newPath) : EEXIST;
  // The volume (or the kernel) does not know the no-replace flag.
  if (error == EINVAL || error == ENOSYS) return RenamePathAfterLook(oldPath, newPath);
  return error;
}

bool RenameFile(StringView oldName, StringView newName) {
  const std::string from = StringToUtf8(oldName);
  const std::string to = StringToUtf8(newName);
  if (from.find('\0') != std::string::npos || to.find('\0') != std::string::npos) return false;
  return RenamePathNoReplace(from.c_str(), to.c_str()) == 0;
}
