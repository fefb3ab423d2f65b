/*
 * Gives test tables a text form for each element property and a path syntax for reaching elements.
 * Describe picks a formatter by property key from small helpers and enum name tables; Navigate
 * walks part names and child positions from a root; WindowStyles parses the style set once and
 * hands the same set to every caller.
 */
#include "StyleTestUtil.h"

#include <cstdio>

#include "rtl/Resources.h"
#include "rtl/Utf.h"

namespace {

// Prints seven significant digits and drops trailing zeros, so 21.0f gives "21" and 0.0001f gives
// "0.0001", while 0.00001f switches to "1e-05" because %g uses an exponent below -4.
std::string Num(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  return buf;
}

std::string Bounds(const TBounds& b) {
  return Num(b.Left) + "," + Num(b.Top) + "," + Num(b.Right) + "," + Num(b.Bottom);
}

// Gradients leave the switch and fall into the loop below. Each stop is its color and offset
// joined by "@", with a space between stops. A gradient with no stops gives an empty string.
std::string Brush(const TStyleBrush& b) {
  switch (b.Kind) {
    case TStyleBrush::TKind::None:
      return "none";
    case TStyleBrush::TKind::Solid:
      return ColorToString(b.Color);
    case TStyleBrush::TKind::Gradient:
      break;
  }
  std::string s;
  for (const TGradientStop& stop : b.Stops) {
    if (!s.empty()) s += ' ';
    s += ColorToString(stop.Color) + "@" + Num(stop.Offset);
  }
  return s;
}

// Names the sides that are on in the fixed order left, top, right, bottom, separated by commas, so
// left, top and right give "left,top,right". With no side on, the result is an empty string.
std::string Sides(const TSides& s) {
  std::string out;
  for (auto [on, name] : {std::pair{s.Left, "left"}, {s.Top, "top"}, {s.Right, "right"}, {s.Bottom, "bottom"}}) {
    if (!on) continue;
    if (!out.empty()) out += ',';
    out += name;
  }
  return out;
}

// Writes each condition as State=true or State=false in the order the trigger holds them,
// separated by commas, e.g. "IsMouseOver=true,IsSelected=false".
std::string Trigger(const TTrigger& t) {
  std::string out;
  for (const auto& [state, value] : t.Conditions) {
    if (!out.empty()) out += ',';
    out += StyleStateName(state);
    out += value ? "=true" : "=false";
  }
  return out;
}

// Anything that is neither a color nor a number is read as bounds.
std::string Value(const TAnimationValue& v) {
  if (const auto* c = std::get_if<TAlphaColor>(&v)) return ColorToString(*c);
  if (const auto* n = std::get_if<float>(&v)) return Num(*n);
  return Bounds(std::get<TBounds>(v));
}

// This table and the two below are indexed by the enum's integer value, so their entries have to
// stay in the order of the enum's members.
const char* PropertyName(TAnimatedProperty p) {
  static const char* const kNames[] = {"fill", "frame", "color", "opacity", "softness", "radius",
                                       "x",    "y",     "width", "height",  "margins",  "inset"};
  return kNames[static_cast<int>(p)];
}

const char* KindName(TElementKind k) {
  static const char* const kNames[] = {"box",          "rectangle",      "ellipse",         "path",
                                       "text",         "image",          "brush",           "tag",
                                       "glow",         "innerglow",      "shadow",          "coloranimation",
                                       "numberanimation", "rectanimation", "keyframeanimation", "control"};
  return kNames[static_cast<int>(k)];
}

const char* AlignName(TAlignLayout a) {
  static const char* const kNames[] = {"none", "top", "bottom", "left", "right", "client", "contents", "center"};
  return kNames[static_cast<int>(a)];
}

// Counts the element itself and every descendant, depth first, whose kind passes the test.
int Count(const TStyleElement& e, bool (*is)(TElementKind)) {
  int n = is(e.Kind) ? 1 : 0;
  for (const TStyleElement& c : e.Children) n += Count(c, is);
  return n;
}

}  // namespace

// An unknown key yields a marked text instead of failing, so a mistyped property shows up as a
// value mismatch in the test message.
std::string Describe(const TStyleElement& e, const std::string& p) {
  const auto text = [](const String& s) { return StringToUtf8(s); };
  if (p == "kind") return KindName(e.Kind);
  if (p == "name") return text(e.Name);
  if (p == "align") return AlignName(e.Align);
  if (p == "width") return Num(e.Width);
  if (p == "height") return Num(e.Height);
  if (p == "margins") return Bounds(e.Margins);
  if (p == "inset") return Bounds(e.Inset);
  if (p == "visible") return e.Visible ? "true" : "false";
  if (p == "clip") return e.ClipChildren ? "true" : "false";
  if (p == "hittest") return e.HitTest ? "true" : "false";
  if (p == "opacity") return Num(e.Opacity);
  if (p == "fill") return Brush(e.Fill);
  if (p == "frame") return e.Frame.Shown ? ColorToString(e.Frame.Color) : "none";
  if (p == "sides") return Sides(e.Frame.Sides);
  if (p == "radius") return Num(e.Radius);
  if (p == "points") {
    std::string s;
    for (const TPointF& pt : e.Points) {
      if (!s.empty()) s += ' ';
      s += '(';
      s += Num(pt.X);
      s += ',';
      s += Num(pt.Y);
      s += ')';
    }
    return s;
  }
  if (p == "text") return text(e.Text);
  if (p == "color") return ColorToString(e.Color);
  if (p == "wordwrap") return e.WordWrap ? "true" : "false";
  if (p == "halign") return e.HAlign == TTextAlign::Center ? "center" : e.HAlign == TTextAlign::Leading ? "leading" : "trailing";
  if (p == "softness") return Num(e.Softness);
  if (p == "duration") return Num(static_cast<float>(e.Duration));
  if (p == "enabled") return e.Enabled ? "true" : "false";
  if (p == "trigger") return Trigger(e.Trigger);
  if (p == "class") return text(e.ControlClass);
  if (p == "style") return text(e.StyleLookup);
  if (p == "headersides") return Sides(e.HeaderSides);
  // Built as property, start->stop, duration and trigger, then " reversed" and " inverse" plus the
  // inverse trigger when those are set, e.g. "fill xFF484848->xFF585858 0.2 IsMouseOver=true
  // inverse IsMouseOver=false".
  if (p == "animation") {
    std::string s = std::string(PropertyName(e.Property)) + " " + Value(e.Start) + "->" + Value(e.Stop) + " " +
                    Num(static_cast<float>(e.Duration)) + " " + Trigger(e.Trigger);
    if (e.Reversed) s += " reversed";
    if (!e.InverseTrigger.Empty()) s += " inverse " + Trigger(e.InverseTrigger);
    return s;
  }
  if (p == "effects") return std::to_string(Count(e, IsEffect));
  if (p == "animations") return std::to_string(Count(e, IsAnimation));
  return "<unknown property " + p + ">";
}

// Each step up to the next "/" is either "#n", meaning the nth child, or a part name looked up
// with FindPart. The walk stops once a step finds nothing. For "background/#4/#0" it finds the
// part background, then that part's fifth child, then that child's first child.
const TStyleElement* Navigate(const TStyleElement& root, const std::string& path) {
  const TStyleElement* at = &root;
  size_t pos = 0;
  while (at && pos < path.size()) {
    const size_t end = std::min(path.find('/', pos), path.size());
    const std::string step = path.substr(pos, end - pos);
    if (!step.empty() && step[0] == '#') {
      const size_t i = std::stoul(step.substr(1));
      at = i < at->Children.size() ? &at->Children[i] : nullptr;
    } else {
      at = FindPart(*at, Utf8ToString(step));
    }
    pos = end + 1;
  }
  return at;
}

// A function-local static, so the resource is read and parsed on the first call only and every
// later call returns the same set.
const TStyleSet& WindowStyles() {
  static const TStyleSet set = TStyleSet::Read(FindResource(u"tform1.style"));
  return set;
}
