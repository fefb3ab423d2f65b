#pragma once
#include <string_view>

#include "rtl/String.h"

// Component, class, property and style names compare without regard to ASCII case.
String LowerCaseAscii(StringView s);
bool SameText(StringView a, StringView b);
// The same for names read as bytes (ASCII letters only fold).
bool SameText(std::string_view a, std::string_view b);
