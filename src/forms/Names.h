#pragma once
#include "rtl/String.h"

// Component, class, property and style names compare without regard to ASCII case.
String LowerCaseAscii(StringView s);
bool SameText(StringView a, StringView b);
