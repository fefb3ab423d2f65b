/*
 * Fits embedded part looks to their control: header cells take the bar's frame sides plus a left
 * divider after the first cell, and scroll bars show only their own orientation's parts.
 */
#include "style/Parts.h"

TSides HeaderCellSides(const TSides& headerSides, bool firstCell) {
  TSides sides = headerSides;
  if (!firstCell) sides.Left = true;
  return sides;
}

void ApplyHeaderCellSides(TStyleInstance& cell, const TSides& headerSides, bool firstCell) {
  // A cell without a part named background is left as it was.
  if (TStyleElement* background = cell.FindPart(u"background")) {
    background->Frame.Sides = HeaderCellSides(headerSides, firstCell);
  }
}

void ShowScrollBarParts(TStyleInstance& bar, bool vertical) {
  for (const char16_t* name : {u"leftbutton", u"htrack", u"rightbutton"}) {
    if (TStyleElement* part = bar.FindPart(name)) part->Visible = !vertical;
  }
  for (const char16_t* name : {u"topbutton", u"vtrack", u"bottombutton"}) {
    if (TStyleElement* part = bar.FindPart(name)) part->Visible = vertical;
  }
}
