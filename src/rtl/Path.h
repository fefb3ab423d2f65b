#pragma once
#include "rtl/String.h"

// A path splits at its last "/": the directory keeps the "/", the name is the
// rest. Directory followed by name is always the path itself.
String ExtractFilePath(StringView path);
String ExtractFileName(StringView path);
