#pragma once
#include "style/Element.h"

// Places the element as the contents of `box` (the whole box less the
// element's own margins, whatever its alignment says: a style object's root
// fills its control so, and a template the place its control chose), then
// its children inside it with the controls' alignment layout, and theirs
// inside them. Every Box is in the coordinates of `box`. Elements that are
// not placed (brush objects, tags, effects, animations) get the box of the
// element that holds them; the look of an embedded control is placed as the
// contents of the control's box.
void LayoutElement(TStyleElement& element, const TRectF& box);
