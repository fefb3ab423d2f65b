#pragma once
#include "rtl/String.h"

// Gives the item at oldName the path newName, but never in place of another
// item: when something already stands at newName the rename is refused and both
// stay as they were. The one exception is the item itself under a second
// spelling (the very same path, or a case-only change on a volume that ignores
// case): that rename goes ahead. A path holding U+0000 is refused rather than cut
// short at it. True exactly when the item now stands at newName.
bool RenameFile(StringView oldName, StringView newName);

// The same for NUL-terminated paths already in the bytes the file system sees.
// Returns 0, or the error number of the refusal (EEXIST when something else
// stands at newPath).
int RenamePathNoReplace(const char* oldPath, const char* newPath);

// What RenamePathNoReplace falls back to where the file system cannot refuse by
// itself: a look at newPath right before a plain rename. Same results.
int RenamePathAfterLook(const char* oldPath, const char* newPath);
