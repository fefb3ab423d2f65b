#pragma once
#include "forms/Forms.h"
#include "style/Lookup.h"

// The style set that the form's style book carries, read on first use and
// kept for the life of the program (the resource it comes from lives as long);
// nullptr when the form names no style book or the book holds no set.
// Raises EStyleError for a set that cannot be read.
const TStyleSet* StyleSetOf(const TForm& form);

// Where the form's parts look for their objects: its own set, then the
// platform's default look.
TStyleSources StyleSourcesOf(const TForm& form);
