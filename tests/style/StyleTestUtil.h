#pragma once
#include <string>

#include "style/Instance.h"

// Text forms of element values, so that tables of cases read like the data.
std::string Describe(const TStyleElement& e, const std::string& property);
// An element by a path of part names (first in tree order below the current
// element) and child positions ("#2"), separated by "/"; the root for "".
// nullptr when a step finds nothing.
const TStyleElement* Navigate(const TStyleElement& root, const std::string& path);
// The window's own style set, read from the program's embedded resource.
const TStyleSet& WindowStyles();
