#pragma once
#include <string>

#include "rename/RenamePlan.h"
#include "rtl/String.h"

// The rename step of one run. Each call takes down one row's (old path, new
// path), in UTF-8 as RenameFile would hand them to the file system; RenameAll
// then renames the items of all rows together, so that a name one row frees can
// be taken by another while no rename ever takes the place of an item (see
// RenamePlan). Failures are silent and stop nothing. A step that is destroyed
// without RenameAll, as when an exception leaves the run, renames nothing.
class RenameStep {
 public:
  void operator()(StringView oldPath, StringView newPath);
  void RenameAll();
  const RenameRows& Rows() const { return rows_; }

 private:

  RenameRows rows_;
  String dir_[2];           // the directories last met, old and new side...
  std::string dirUtf8_[2];  // ...and their bytes
};
