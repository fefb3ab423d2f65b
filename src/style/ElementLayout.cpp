/*
 * Lays out a style element tree. LayoutElement removes the element's margins from the given box,
 * and Place then recursively sets every Box, using AlignItems for the children that take part in
 * layout.
 */
#include "style/ElementLayout.h"

#include <algorithm>
#include <vector>

namespace {

void Place(TStyleElement& element, const TRectF& box) {
  element.Box = box;
  if (element.Children.empty()) return;

  std::vector<TLayoutItem> items;
  std::vector<TStyleElement*> placed;
  for (TStyleElement& child : element.Children) {
    // A control's children are its look: each is laid out in the control's whole box less its own
    // margins, not aligned as siblings.
    if (element.Kind == TElementKind::Control) {
      LayoutElement(child, box);
      continue;
    }
    if (!IsPlaced(child.Kind)) {
      Place(child, box);
      continue;
    }
    TLayoutItem item;
    item.Align = child.Align;
    item.Stored = {child.Position.X, child.Position.Y, child.Position.X + child.Width, child.Position.Y + child.Height};
    item.Margins = child.Margins;
    item.Visible = child.Visible;
    items.push_back(item);
    placed.push_back(&child);
  }
  // The boxes come back in the order of items and relative to the box's top left, hence the offset
  // below.
  const std::vector<TRectF> boxes = AlignItems(box.Width(), box.Height(), element.Inset, items);
  for (size_t i = 0; i < placed.size(); ++i) {
    const TRectF& b = boxes[i];
    Place(*placed[i], {box.Left + b.Left, box.Top + b.Top, box.Left + b.Right, box.Top + b.Bottom});
  }
}

}  // namespace

void LayoutElement(TStyleElement& element, const TRectF& box) {
  const TBounds& m = element.Margins;
  TRectF inner{box.Left + m.Left, box.Top + m.Top, box.Right - m.Right, box.Bottom - m.Bottom};
  // Margins wider than the box leave an empty rectangle: width 10 with margins 6 and 6 gives width
  // 0.
  inner.Right = std::max(inner.Right, inner.Left);
  inner.Bottom = std::max(inner.Bottom, inner.Top);
  Place(element, inner);
}
