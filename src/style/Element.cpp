/*
 * Parses and prints style colours and state names, blends colours, gives animations access to a
 * brush's colour, and sorts element kinds into groups. Colours come from the x-prefixed hex
 * notation or a small case-insensitive name table. State names map to TStyleState by their index
 * in kStateNames. FindPart searches an element tree depth first through the FindIn template, which
 * serves both the const and the non-const overload.
 */
#include "style/Element.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "rtl/Hex.h"
#include "rtl/Names.h"

namespace {

const struct {
  const char* name;
  TAlphaColor color;
} kNamedColors[] = {
    {"claWhite", 0xFFFFFFFF},     {"claBlack", 0xFF000000},  {"claNull", 0x00000000},
    {"claLightgray", 0xFFD3D3D3}, {"claSilver", 0xFFC0C0C0}, {"claGray", 0xFF808080},
};

// Must follow TStyleState's order: ParseStyleState casts the index to the enum and StyleStateName
// indexes by it.
const char* const kStateNames[kStyleStateCount] = {
    "IsMouseOver", "IsPressed", "IsSelected", "IsFocused", "IsChecked",
    "IsExpanded",  "IsDropDown", "IsDragOver", "IsVisible",
};

template <class E>
E* FindIn(E& e, StringView name) {
  // Pre-order: the element itself comes before its children, and each child's whole subtree before
  // the next child. Unnamed elements never match.
  if (!e.Name.empty() && SameText(e.Name, name)) return &e;
  for (auto& child : e.Children) {
    if (E* found = FindIn(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

bool ParseColor(std::string_view text, TAlphaColor& color) {
  // Only x plus eight hex digits qualifies; any other length falls through to the name table, so
  // "xFFF" fails. "xFF343434" shifts in one nibble per digit to reach 0xFF343434.
  if (text.size() == 9 && (text[0] == 'x' || text[0] == 'X')) {
    TAlphaColor value = 0;
    for (char c : text.substr(1)) {
      const int d = HexDigit(c);
      if (d < 0) return false;
      value = value << 4 | static_cast<TAlphaColor>(d);
    }
    color = value;
    return true;
  }
  for (const auto& named : kNamedColors) {
    if (SameText(text, named.name)) {
      color = named.color;
      return true;
    }
  }
  return false;
}

std::string ColorToString(TAlphaColor color) {
  // The x, eight digits and the terminator fit in 10 bytes.
  char buf[12];
  std::snprintf(buf, sizeof buf, "x%08X", color);
  return buf;
}

TAlphaColor InterpolateColor(TAlphaColor from, TAlphaColor to, double t) {
  t = std::clamp(t, 0.0, 1.0);
  TAlphaColor out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // Each byte, alpha included, is blended on its own and rounded: black to white at t = 0.5
    // gives 127.5 per colour channel, rounded to 0x80, so the result is 0xFF808080.
    const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    const auto c = static_cast<TAlphaColor>(std::lround(a + (b - a) * t));
    out |= c << shift;
  }
  return out;
}

TAlphaColor TStyleBrush::AnimatedColor() const {
  // A gradient without stops falls back to the solid Color field.
  if (Kind == TKind::Gradient && !Stops.empty()) return Stops.front().Color;
  return Color;
}

void TStyleBrush::SetAnimatedColor(TAlphaColor color) {
  if (Kind == TKind::Gradient && !Stops.empty()) {
    Stops.front().Color = color;
  } else {
    Color = color;
  }
}

bool ParseStyleState(std::string_view name, TStyleState& state) {
  for (size_t i = 0; i < kStyleStateCount; ++i) {
    if (SameText(name, kStateNames[i])) {
      state = static_cast<TStyleState>(i);
      return true;
    }
  }
  return false;
}

const char* StyleStateName(TStyleState state) { return kStateNames[static_cast<size_t>(state)]; }

bool TTrigger::Names(TStyleState s) const {
  return std::any_of(Conditions.begin(), Conditions.end(), [s](const auto& c) { return c.first == s; });
}

bool TTrigger::Holds(const TStyleStates& states) const {
  return std::all_of(Conditions.begin(), Conditions.end(),
                     [&](const auto& c) { return states.Get(c.first) == c.second; });
}

bool IsShape(TElementKind k) {
  return k == TElementKind::Rectangle || k == TElementKind::Ellipse || k == TElementKind::Path;
}

bool IsEffect(TElementKind k) {
  return k == TElementKind::Glow || k == TElementKind::InnerGlow || k == TElementKind::Shadow;
}

bool IsAnimation(TElementKind k) {
  return k == TElementKind::ColorAnimation || k == TElementKind::NumberAnimation ||
         k == TElementKind::RectAnimation || k == TElementKind::KeyFrameAnimation;
}

bool IsPlaced(TElementKind k) {
  return k == TElementKind::Box || IsShape(k) || k == TElementKind::Text || k == TElementKind::Image ||
         k == TElementKind::Control;
}

TAnimationValueKind ValueKindOf(TAnimatedProperty p) {
  switch (p) {
    case TAnimatedProperty::Fill:
    case TAnimatedProperty::Frame:
    case TAnimatedProperty::Color:
      return TAnimationValueKind::Color;
    case TAnimatedProperty::Margins:
    case TAnimatedProperty::Inset:
      return TAnimationValueKind::Rect;
    // Opacity, Softness, Radius, X, Y, Width and Height.
    default:
      return TAnimationValueKind::Number;
  }
}

TStyleElement* FindPart(TStyleElement& root, StringView name) { return FindIn(root, name); }
const TStyleElement* FindPart(const TStyleElement& root, StringView name) { return FindIn(root, name); }
