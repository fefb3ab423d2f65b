/*
 * Parses alignment names and computes child boxes. Docked items peel strips off the padded parent
 * area in a fixed order, then client, centre, contents and unaligned items are placed. Every box
 * is finally clamped so that its right and bottom never fall before its left and top.
 */
#include "layout/Layout.h"

#include <algorithm>

#include "rtl/Names.h"

bool ParseAlign(StringView name, TAlignLayout& align) {
  String n = LowerCaseAscii(name);
  // The prefix is optional, so "alTop" and "top" both map to Top after lowering.
  if (n.starts_with(u"al")) n = n.substr(2);
  static const struct {
    const char16_t* name;
    TAlignLayout align;
  } kNames[] = {{u"none", TAlignLayout::None},     {u"top", TAlignLayout::Top},
                {u"bottom", TAlignLayout::Bottom}, {u"left", TAlignLayout::Left},
                {u"right", TAlignLayout::Right},   {u"client", TAlignLayout::Client},
                {u"contents", TAlignLayout::Contents}, {u"center", TAlignLayout::Center}};
  for (const auto& entry : kNames) {
    if (n == entry.name) {
      align = entry.align;
      return true;
    }
  }
  return false;
}

std::vector<TRectF> AlignItems(float parentWidth, float parentHeight, const TBounds& padding,
                               std::span<const TLayoutItem> items) {
  std::vector<TRectF> boxes(items.size());
  // The area is held as edges, not as origin and size: width 100 with padding 5 on each side gives
  // Left 5 and Right 95.
  TRectF area{padding.Left, padding.Top, parentWidth - padding.Right, parentHeight - padding.Bottom};

  const auto dock = [&](TAlignLayout which) {
    for (size_t i = 0; i < items.size(); ++i) {
      const TLayoutItem& it = items[i];
      if (it.Align != which || !it.Visible) continue;
      const TBounds& m = it.Margins;
      const float w = it.Stored.Width(), h = it.Stored.Height();
      TRectF& b = boxes[i];
      switch (which) {
        case TAlignLayout::Top:
          b = {area.Left + m.Left, area.Top + m.Top, area.Right - m.Right, area.Top + m.Top + h};
          // Clamping at the opposite edge keeps the area from inverting: with area Top 0 and
          // Bottom 20, a 30-high item with no margins leaves Top at 20, not 30.
          area.Top = std::min(area.Bottom, area.Top + m.Top + h + m.Bottom);
          break;
        case TAlignLayout::Bottom:
          b = {area.Left + m.Left, area.Bottom - m.Bottom - h, area.Right - m.Right, area.Bottom - m.Bottom};
          area.Bottom = std::max(area.Top, area.Bottom - m.Bottom - h - m.Top);
          break;
        case TAlignLayout::Left:
          b = {area.Left + m.Left, area.Top + m.Top, area.Left + m.Left + w, area.Bottom - m.Bottom};
          area.Left = std::min(area.Right, area.Left + m.Left + w + m.Right);
          break;
        case TAlignLayout::Right:
          b = {area.Right - m.Right - w, area.Top + m.Top, area.Right - m.Right, area.Bottom - m.Bottom};
          area.Right = std::max(area.Left, area.Right - m.Right - w - m.Left);
          break;
        default:
          break;
      }
    }
  };
  dock(TAlignLayout::Top);
  dock(TAlignLayout::Bottom);
  dock(TAlignLayout::Left);
  dock(TAlignLayout::Right);

  // This runs after all docking, so Client and Center see the final remaining area; docked items
  // were set above and only get the clamp here.
  for (size_t i = 0; i < items.size(); ++i) {
    const TLayoutItem& it = items[i];
    const TBounds& m = it.Margins;
    TRectF& b = boxes[i];
    if (!it.Visible) {
      b = it.Stored;
      continue;
    }
    switch (it.Align) {
      case TAlignLayout::Client:
        b = {area.Left + m.Left, area.Top + m.Top, area.Right - m.Right, area.Bottom - m.Bottom};
        break;
      case TAlignLayout::Contents:
        b = {m.Left, m.Top, parentWidth - m.Right, parentHeight - m.Bottom};
        break;
      case TAlignLayout::Center: {
        const float w = it.Stored.Width(), h = it.Stored.Height();
        // The centre is taken within the remaining area less the margins: area Left 10 and Right
        // 110 with no margins gives cx 60, so a 40-wide item spans 40 to 80.
        const float cx = (area.Left + m.Left + area.Right - m.Right) / 2;
        const float cy = (area.Top + m.Top + area.Bottom - m.Bottom) / 2;
        b = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
        break;
      }
      case TAlignLayout::None:
        b = it.Stored;
        break;
      default:
        break;  // docked above
    }
    // A box never turns inside out when its parent gets too small for it.
    b.Right = std::max(b.Right, b.Left);
    b.Bottom = std::max(b.Bottom, b.Top);
  }
  return boxes;
}
