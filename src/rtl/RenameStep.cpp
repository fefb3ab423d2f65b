/*
 * Converts each whole path to UTF-8 and queues the pair until RenameAll.
 */
#include "rtl/RenameStep.h"

#include "rtl/Utf.h"

void RenameStep::operator()(StringView oldPath, StringView newPath) {
  rows_.Add(StringToUtf8(oldPath), StringToUtf8(newPath));
}

void RenameStep::RenameAll() { RenamePlan(rows_).Perform(); }
