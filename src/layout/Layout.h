#pragma once
#include <span>
#include <vector>

#include "rtl/Geometry.h"
#include "rtl/String.h"

// How a child places itself in its parent's box. The same rules place the
// window's controls and the elements of a style object.
enum class TAlignLayout {
  None,      // at its own position and size
  Top,       // docked to an edge with its own height (Top, Bottom) or width (Left, Right)
  Bottom,
  Left,
  Right,
  Client,    // what the parent's padding and the docked siblings leave
  Contents,  // the parent's whole box, ignoring padding and siblings
  Center,    // its own size, centred in what the docked siblings leave
};

// Parses "alClient", "Client", "client" and the like; false when unknown.
bool ParseAlign(StringView name, TAlignLayout& align);

struct TLayoutItem {
  TAlignLayout Align = TAlignLayout::None;
  TRectF Stored;  // position (relative to the parent box) and size as given
  TBounds Margins;
  bool Visible = true;
};

// The box of every item inside a parent box of the given size, with the parent's
// padding. Docked items take their place in this order: top, bottom, left,
// right (each group in list order), then client and centre share what is left.
// Hidden items take no room; their box is their stored one.
std::vector<TRectF> AlignItems(float parentWidth, float parentHeight, const TBounds& padding,
                               std::span<const TLayoutItem> items);
