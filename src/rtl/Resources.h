#pragma once
#include <string_view>

#include "rtl/String.h"

// Data files compiled into the executable, found by name (case-insensitive).
bool RegisterResource(StringView name, const char* data, size_t size);
// The resource's bytes; raises EResNotFound when there is none of that name.
std::string_view FindResource(StringView name);
