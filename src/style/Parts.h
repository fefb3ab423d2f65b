#pragma once
#include "style/Instance.h"

// Rules by which a control fits the looks of its embedded parts to itself.

// The frame sides a header bar gives one of its cells: the bar's own sides,
// plus a dividing line on the left of every cell after the first (the filler
// cell after the last column included).
TSides HeaderCellSides(const TSides& headerSides, bool firstCell);
// Sets those sides on the frame of the cell's `background`.
void ApplyHeaderCellSides(TStyleInstance& cell, const TSides& headerSides, bool firstCell);

// A scroll bar shows the arrow buttons and track of its own orientation and
// hides the others (a thin bar has tracks only).
void ShowScrollBarParts(TStyleInstance& bar, bool vertical);
