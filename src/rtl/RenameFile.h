#pragma once
#include "rtl/String.h"

// Gives the item at oldName the path newName; true when it succeeded.
bool RenameFile(StringView oldName, StringView newName);
