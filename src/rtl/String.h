#pragma once
// The program's text type: UTF-16 code units, as the window layer hands them over.
#include <string>
#include <string_view>

using String = std::u16string;
using StringView = std::u16string_view;

// Decimal text of an integer, for messages.
String IntToStr(long long value);
