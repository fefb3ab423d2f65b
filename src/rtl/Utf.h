#pragma once
#include <string>
#include <string_view>

#include "rtl/String.h"

// A Linux file name is bytes. Bytes that do not form valid UTF-8 travel through
// the program as lone low surrogates U+DC80..U+DCFF (one per byte), so that the
// very same bytes come out again when the name goes back to the file system.
constexpr char16_t kByteEscapeFirst = 0xDC80;
constexpr char16_t kByteEscapeLast = 0xDCFF;

// Strict UTF-8 decoding; every byte of an ill-formed sequence becomes U+DC80 + byte.
String Utf8ToString(std::string_view bytes);

// UTF-16 to UTF-8 by the Unicode rules. A lone U+DC80..U+DCFF gives back the byte
// it stands for; any other unpaired surrogate becomes "?". No normalisation.
std::string StringToUtf8(StringView text);
