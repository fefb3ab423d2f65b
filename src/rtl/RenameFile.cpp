#include "rtl/RenameFile.h"

#include <cstdio>

#include "rtl/Utf.h"

bool RenameFile(StringView oldName, StringView newName) {
  const std::string from = StringToUtf8(oldName);
  const std::string to = StringToUtf8(newName);
  return std::rename(from.c_str(), to.c_str()) == 0;
}
