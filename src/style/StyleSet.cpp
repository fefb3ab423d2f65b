/*
 * Parses the JSON text of a style set into element trees indexed by name. Each element's keys are
 * checked against its kind and each value against its expected shape. Helpers report problems
 * through RaiseJsonError. ReadElement builds a path of element names as it descends, and the
 * public entry points catch the JSON error and rethrow it as EStyleError naming that path. Add
 * keeps a lower-case index beside the ordered entries, so Find ignores case while Entries and
 * Names keep the stored spelling.
 */
#include "style/StyleSet.h"

#include <set>

#include "rtl/Json.h"
#include "rtl/Names.h"
#include "rtl/Utf.h"

namespace {

// Only strings that ParseColor accepts pass; a number or object fails, and the message shows the
// dumped value.
TAlphaColor Color(const Json& v, const char* what) {
  TAlphaColor c = 0;
  if (!v.is_string() || !ParseColor(v.get_ref<const std::string&>(), c)) {
    RaiseJsonError(std::string(what) + ": colour expected (xAARRGGBB or a named colour), found " + v.dump());
  }
  return c;
}

// One number for every side, or {"left": .., "top": .., "right": .., "bottom": ..}.
TBounds Bounds(const Json& v, const char* what) {
  // A bare number fills all four sides: 4 gives {4, 4, 4, 4}. In the object form, sides left out
  // keep TBounds' defaults, and any other key is an error.
  if (v.is_number()) {
    const float n = v.get<float>();
    return {n, n, n, n};
  }
  if (!v.is_object()) RaiseJsonError(std::string(what) + ": a number or {left, top, right, bottom} expected");
  TBounds b;
  for (const auto& [key, value] : v.items()) {
    if (key == "left") b.Left = JsonNumber(value, what);
    else if (key == "top") b.Top = JsonNumber(value, what);
    else if (key == "right") b.Right = JsonNumber(value, what);
    else if (key == "bottom") b.Bottom = JsonNumber(value, what);
    else RaiseJsonError(std::string(what) + ": unknown side \"" + key + "\"");
  }
  return b;
}

// "none", a colour, or {"gradient": [[colour, offset], ...]}.
TStyleBrush Brush(const Json& v, const char* what) {
  TStyleBrush brush;
  // "none" returns the brush as default-constructed; any other string must be a colour and gives a
  // solid brush.
  if (v.is_string() && v.get_ref<const std::string&>() == "none") return brush;
  if (v.is_string()) {
    brush.Kind = TStyleBrush::TKind::Solid;
    brush.Color = Color(v, what);
    return brush;
  }
  // The gradient object must hold the one key "gradient" and nothing else.
  if (!v.is_object() || v.size() != 1 || !v.contains("gradient") || !v["gradient"].is_array()) {
    RaiseJsonError(std::string(what) + ": \"none\", a colour or {\"gradient\": [[colour, offset], ...]} expected");
  }
  brush.Kind = TStyleBrush::TKind::Gradient;
  for (const Json& stop : v["gradient"]) {
    if (!stop.is_array() || stop.size() != 2) {
      RaiseJsonError(std::string(what) + ": gradient stop [colour, offset] expected");
    }
    // Each offset must lie in 0 to 1; stops keep their listed order, and the offsets are not
    // compared with one another.
    const float offset = JsonNumber(stop[1], what);
    if (offset < 0 || offset > 1) RaiseJsonError(std::string(what) + ": gradient offset outside 0 to 1");
    brush.Stops.push_back({Color(stop[0], what), offset});
  }
  if (brush.Stops.size() < 2) RaiseJsonError(std::string(what) + ": a gradient needs two stops or more");
  return brush;
}

TSides Sides(const Json& v, const char* what) {
  if (!v.is_array()) RaiseJsonError(std::string(what) + ": a list of sides expected");
  // Every side starts off, so only the listed sides turn on; an empty list gives none, and a
  // repeated side is harmless.
  TSides s{false, false, false, false};
  for (const Json& side : v) {
    const std::string& n = JsonText(side, what);
    if (n == "left") s.Left = true;
    else if (n == "top") s.Top = true;
    else if (n == "right") s.Right = true;
    else if (n == "bottom") s.Bottom = true;
    else RaiseJsonError(std::string(what) + ": unknown side \"" + n + "\"");
  }
  return s;
}

// "none", a colour, or {"color": .., "sides": [..], "dash": ..}.
TStyleFrame Frame(const Json& v) {
  TStyleFrame f;
  // "none" keeps the default frame without setting Shown; every other accepted value marks it
  // shown.
  if (v.is_string() && v.get_ref<const std::string&>() == "none") return f;
  f.Shown = true;
  if (v.is_string()) {
    f.Color = Color(v, "frame");
    return f;
  }
  // The object form needs color; sides and dash left out keep their defaults.
  if (!v.is_object() || !v.contains("color")) {
    RaiseJsonError("frame: \"none\", a colour or {color, sides, dash} expected");
  }
  for (const auto& [key, value] : v.items()) {
    if (key == "color") {
      f.Color = Color(value, "frame color");
    } else if (key == "sides") {
      f.Sides = Sides(value, "frame sides");
    } else if (key == "dash") {
      static const std::pair<const char*, TDash> kDashes[] = {{"solid", TDash::Solid},
                                                              {"dash", TDash::Dash},
                                                              {"dot", TDash::Dot},
                                                              {"dashdot", TDash::DashDot},
                                                              {"dashdotdot", TDash::DashDotDot}};
      const std::string& name = JsonText(value, "frame dash");
      bool known = false;
      // The names are distinct, so at most one entry matches even though the loop runs on.
      for (const auto& [n, d] : kDashes) {
        if (name == n) {
          f.Dash = d;
          known = true;
        }
      }
      if (!known) RaiseJsonError("frame dash: unknown \"" + name + "\"");
    } else {
      RaiseJsonError("frame: unknown key \"" + key + "\"");
    }
  }
  return f;
}

TTextAlign TextAlign(const Json& v, const char* what) {
  const std::string& n = JsonText(v, what);
  if (n == "leading") return TTextAlign::Leading;
  if (n == "center") return TTextAlign::Center;
  if (n == "trailing") return TTextAlign::Trailing;
  RaiseJsonError(std::string(what) + ": leading, center or trailing expected");
}

TTrigger Trigger(const Json& v, const char* what) {
  // Rejects an empty object, so a trigger that was read always holds at least one condition.
  // Conditions keep the JSON iteration order.
  if (!v.is_object() || v.empty()) RaiseJsonError(std::string(what) + ": {\"IsMouseOver\": true, ...} expected");
  TTrigger t;
  for (const auto& [key, value] : v.items()) {
    TStyleState s;
    if (!ParseStyleState(key, s)) RaiseJsonError(std::string(what) + ": unknown state \"" + key + "\"");
    t.Conditions.emplace_back(s, JsonBoolean(value, what));
  }
  return t;
}

TAnimatedProperty Property(const Json& v) {
  static const std::pair<const char*, TAnimatedProperty> kProps[] = {
      {"fill", TAnimatedProperty::Fill},       {"frame", TAnimatedProperty::Frame},
      {"color", TAnimatedProperty::Color},     {"opacity", TAnimatedProperty::Opacity},
      {"softness", TAnimatedProperty::Softness}, {"radius", TAnimatedProperty::Radius},
      {"x", TAnimatedProperty::X},             {"y", TAnimatedProperty::Y},
      {"width", TAnimatedProperty::Width},     {"height", TAnimatedProperty::Height},
      {"margins", TAnimatedProperty::Margins}, {"inset", TAnimatedProperty::Inset},
  };
  const std::string& n = JsonText(v, "property");
  // Exact, case-sensitive match against the table.
  for (const auto& [name, p] : kProps) {
    if (n == name) return p;
  }
  RaiseJsonError("property: unknown \"" + n + "\"");
}

TAnimationValue AnimationValue(const Json& v, TAnimationValueKind kind, const char* what) {
  // Reads the value in the shape the property's value kind requires: a colour string, a number, or
  // bounds.
  switch (kind) {
    case TAnimationValueKind::Color:
      return Color(v, what);
    case TAnimationValueKind::Number:
      return JsonNumber(v, what);
    case TAnimationValueKind::Rect:
      return Bounds(v, what);
  }
  // Reached only for a value kind outside the three cases.
  return 0.0f;
}

// The keys each kind allows. "kind", "name" and "children" are handled apart from this set, so
// every kind accepts them.
struct TKindInfo {
  const char* name;
  TElementKind kind;
  std::set<std::string> keys;  // besides kind, name, children
};

// Keys shared by every placed kind; brush, tag, the effects and the animations do not take them.
const std::set<std::string> kPlacement = {"align", "x",  "y",    "width",   "height", "margins",
                                          "inset", "visible", "clip", "hittest", "opacity"};

// Takes base by value, so kPlacement itself is never changed.
std::set<std::string> With(std::set<std::string> base, std::initializer_list<const char*> more) {
  for (const char* k : more) base.insert(k);
  return base;
}

// Built on first call. ReadElement matches element kinds against these names exactly.
const std::vector<TKindInfo>& Kinds() {
  static const std::vector<TKindInfo> kinds = {
      {"box", TElementKind::Box, kPlacement},
      {"rectangle", TElementKind::Rectangle, With(kPlacement, {"fill", "frame", "radius"})},
      {"ellipse", TElementKind::Ellipse, With(kPlacement, {"fill", "frame"})},
      {"path", TElementKind::Path, With(kPlacement, {"fill", "frame", "points"})},
      {"text", TElementKind::Text, With(kPlacement, {"text", "color", "wordwrap", "halign", "valign", "font"})},
      {"image", TElementKind::Image, With(kPlacement, {"source"})},
      {"brush", TElementKind::Brush, {"brush"}},
      {"tag", TElementKind::Tag, {"value"}},
      {"glow", TElementKind::Glow, {"color", "softness", "opacity", "enabled", "trigger"}},
      {"innerglow", TElementKind::InnerGlow, {"color", "softness", "opacity", "enabled", "trigger"}},
      {"shadow", TElementKind::Shadow, {"color", "softness", "opacity", "enabled", "trigger", "distance", "direction"}},
      {"coloranimation", TElementKind::ColorAnimation, {"property", "start", "stop", "duration", "reversed", "trigger", "inverse"}},
      {"numberanimation", TElementKind::NumberAnimation, {"property", "start", "stop", "duration", "reversed", "trigger", "inverse"}},
      {"rectanimation", TElementKind::RectAnimation, {"property", "start", "stop", "duration", "reversed", "trigger", "inverse"}},
      {"keyframeanimation", TElementKind::KeyFrameAnimation, {"property", "keys", "duration", "reversed", "trigger", "inverse"}},
      {"control", TElementKind::Control, With(kPlacement, {"class", "style", "sides"})},
  };
  return kinds;
}

// Appends "/name" (or "/kind" when unnamed) to path on entry and cuts it back before returning. On
// success the caller's path is unchanged, and when an error escapes it still names the failing
// element. Keys are read in object order; animation values and required keys are checked after all
// keys, then children are read recursively.
TStyleElement ReadElement(const Json& node, std::string& path) {
  if (!node.is_object()) RaiseJsonError("an element {\"kind\": ..} expected, found " + node.dump());
  if (!node.contains("kind")) RaiseJsonError("element without \"kind\"");
  const std::string& kindName = JsonText(node["kind"], "kind");
  const TKindInfo* info = nullptr;
  for (const TKindInfo& k : Kinds()) {
    // Kind names are distinct, so at most one row matches.
    if (kindName == k.name) info = &k;
  }
  if (!info) RaiseJsonError("unknown kind \"" + kindName + "\"");

  TStyleElement e;
  e.Kind = info->kind;
  const size_t pathLength = path.size();
  // A rectangle named "background" holding an unnamed text child gives "/background/text" while
  // the child is read.
  path += "/" + (node.contains("name") ? JsonText(node["name"], "name") : kindName);

  for (const auto& [key, v] : node.items()) {
    if (key == "kind" || key == "children") continue;
    if (key == "name") {
      e.Name = Utf8ToString(JsonText(v, "name"));
      continue;
    }
    // Checked before dispatch, so every key below is allowed for the kind. start, stop and keys
    // pass this check but are not handled in this chain.
    if (!info->keys.contains(key)) RaiseJsonError("\"" + key + "\" is not a property of a " + kindName);
    if (key == "align") {
      if (!ParseAlign(Utf8ToString(JsonText(v, "align")), e.Align)) {
        RaiseJsonError("align: unknown \"" + v.dump() + "\"");
      }
    } else if (key == "x") {
      e.Position.X = JsonNumber(v, "x");
    } else if (key == "y") {
      e.Position.Y = JsonNumber(v, "y");
    } else if (key == "width") {
      e.Width = JsonNumber(v, "width");
    } else if (key == "height") {
      e.Height = JsonNumber(v, "height");
    } else if (key == "margins") {
      e.Margins = Bounds(v, "margins");
    } else if (key == "inset") {
      e.Inset = Bounds(v, "inset");
    } else if (key == "visible") {
      e.Visible = JsonBoolean(v, "visible");
    } else if (key == "clip") {
      e.ClipChildren = JsonBoolean(v, "clip");
    } else if (key == "hittest") {
      e.HitTest = JsonBoolean(v, "hittest");
    } else if (key == "opacity") {
      e.Opacity = JsonNumber(v, "opacity");
      if (e.Opacity < 0 || e.Opacity > 1) RaiseJsonError("opacity outside 0 to 1");
    } else if (key == "fill") {
      e.Fill = Brush(v, "fill");
    } else if (key == "brush") {
      // A brush element stores its value in Fill, like fill does.
      e.Fill = Brush(v, "brush");
    } else if (key == "frame") {
      e.Frame = Frame(v);
    } else if (key == "radius") {
      e.Radius = JsonNumber(v, "radius");
    } else if (key == "points") {
      // At least two points, each an [x, y] pair.
      if (!v.is_array() || v.size() < 2) RaiseJsonError("points: a list of two points or more expected");
      for (const Json& p : v) {
        if (!p.is_array() || p.size() != 2) RaiseJsonError("points: [x, y] expected, found " + p.dump());
        e.Points.push_back({JsonNumber(p[0], "points"), JsonNumber(p[1], "points")});
      }
    } else if (key == "text") {
      e.Text = Utf8ToString(JsonText(v, "text"));
    } else if (key == "color") {
      e.Color = Color(v, "color");
    } else if (key == "wordwrap") {
      e.WordWrap = JsonBoolean(v, "wordwrap");
    } else if (key == "halign") {
      e.HAlign = TextAlign(v, "halign");
    } else if (key == "valign") {
      e.VAlign = TextAlign(v, "valign");
    } else if (key == "font") {
      if (!v.is_object()) RaiseJsonError("font: {size, bold, italic} expected");
      for (const auto& [fk, fv] : v.items()) {
        if (fk == "size") e.Font.Size = JsonNumber(fv, "font size");
        else if (fk == "bold") e.Font.Bold = JsonBoolean(fv, "font bold");
        else if (fk == "italic") e.Font.Italic = JsonBoolean(fv, "font italic");
        else RaiseJsonError("font: unknown key \"" + fk + "\"");
      }
    } else if (key == "source") {
      e.Source = Utf8ToString(JsonText(v, "source"));
    } else if (key == "value") {
      // Strings are stored as they are; any other JSON is stored as its dumped text, so 3 gives
      // "3" and true gives "true".
      e.Value = Utf8ToString(v.is_string() ? v.get<std::string>() : v.dump());
    } else if (key == "softness") {
      e.Softness = JsonNumber(v, "softness");
      if (e.Softness < 0 || e.Softness > 1) RaiseJsonError("softness outside 0 to 1");
    } else if (key == "distance") {
      e.Distance = JsonNumber(v, "distance");
    } else if (key == "direction") {
      e.Direction = JsonNumber(v, "direction");
    } else if (key == "enabled") {
      e.Enabled = JsonBoolean(v, "enabled");
    } else if (key == "trigger") {
      e.Trigger = Trigger(v, "trigger");
    } else if (key == "inverse") {
      e.InverseTrigger = Trigger(v, "inverse");
    } else if (key == "property") {
      e.Property = Property(v);
    } else if (key == "duration") {
      // JsonNumber runs only for its check; its result is discarded and the value is read again as
      // a double.
      JsonNumber(v, "duration");
      e.Duration = v.get<double>();
      if (e.Duration < 0) RaiseJsonError("duration below 0");
    } else if (key == "reversed") {
      e.Reversed = JsonBoolean(v, "reversed");
    } else if (key == "class") {
      e.ControlClass = Utf8ToString(JsonText(v, "class"));
    } else if (key == "style") {
      e.StyleLookup = Utf8ToString(JsonText(v, "style"));
    } else if (key == "sides") {
      e.HeaderSides = Sides(v, "sides");
    }
    // start, stop and keys need the property first: below.
  }

  // start, stop and keys need the property's value kind, so they are read only after every key.
  // For the three typed animations the expected kind is fixed; a key-frame animation expects the
  // property's own kind, so any property passes. A numberanimation on a colour property fails.
  if (IsAnimation(e.Kind)) {
    if (!node.contains("property")) RaiseJsonError("animation without \"property\"");
    const TAnimationValueKind vk = ValueKindOf(e.Property);
    const TAnimationValueKind expected = e.Kind == TElementKind::ColorAnimation    ? TAnimationValueKind::Color
                                         : e.Kind == TElementKind::NumberAnimation ? TAnimationValueKind::Number
                                         : e.Kind == TElementKind::RectAnimation   ? TAnimationValueKind::Rect
                                                                                   : vk;
    if (vk != expected) {
      // Property has already read this value as text, so get<std::string> finds a string.
      RaiseJsonError("a " + kindName + " cannot move \"" + node["property"].get<std::string>() + "\"");
    }
    // Trigger rejects an empty object, so an empty trigger here means the key was absent.
    if (e.Trigger.Empty()) RaiseJsonError("animation without \"trigger\"");
    if (e.Kind == TElementKind::KeyFrameAnimation) {
      if (!node.contains("keys") || !node["keys"].is_array() || node["keys"].size() < 2) {
        RaiseJsonError("keys: a list of two keys [time, value] or more expected");
      }
      // last starts below 0, so any first time from 0 to 1 passes. Times may repeat but not fall:
      // 0, 0.5, 0.5, 1 passes; 0, 0.6, 0.4 fails.
      float last = -1;
      for (const Json& k : node["keys"]) {
        if (!k.is_array() || k.size() != 2) RaiseJsonError("keys: [time, value] expected, found " + k.dump());
        const float time = JsonNumber(k[0], "key time");
        if (time < 0 || time > 1 || time < last) RaiseJsonError("keys: times rise from 0 to 1");
        last = time;
        e.Keys.push_back({time, AnimationValue(k[1], vk, "key value")});
      }
    } else {
      // Both start and stop are required, though the key check alone allows leaving them out.
      if (!node.contains("start") || !node.contains("stop")) RaiseJsonError("animation without \"start\" and \"stop\"");
      e.Start = AnimationValue(node["start"], vk, "start");
      e.Stop = AnimationValue(node["stop"], vk, "stop");
    }
  }
  // Checked after the loop because keys may come in any order.
  if (e.Kind == TElementKind::Control && e.ControlClass.empty()) RaiseJsonError("control without \"class\"");
  if (e.Kind == TElementKind::Path && e.Points.empty()) RaiseJsonError("path without \"points\"");

  if (node.contains("children")) {
    const Json& children = node["children"];
    if (!children.is_array()) RaiseJsonError("children: a list expected");
    // Children share path, so an error deep in the tree names every ancestor.
    for (const Json& child : children) e.Children.push_back(ReadElement(child, path));
  }
  // Restores the caller's path; this runs only when no error escaped.
  path.resize(pathLength);
  return e;
}

// Syntax errors become EStyleError here, before any element is read, so they carry no element
// path.
Json ParseStyleJson(std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const EJsonError& e) {
    throw EStyleError(u"Style set is not valid JSON: " + e.Message());
  }
}

}  // namespace

TStyleElement ReadStyleElement(std::string_view json) {
  // Declared outside the try so the handler can read where ReadElement stopped.
  std::string path;
  try {
    return ReadElement(ParseStyleJson(json), path);
  } catch (const EJsonError& e) {
    throw EStyleError(Utf8ToString("Style element " + path + ": ") + e.Message());
  }
}

TStyleSet TStyleSet::Read(std::string_view json) {
  const Json doc = ParseStyleJson(json);
  // The document must be an object holding a "styles" array, and its format must match the one
  // accepted string exactly; a missing format reads as empty and fails.
  if (!doc.is_object() || !doc.contains("styles") || !doc["styles"].is_array()) {
    throw EStyleError(u"Style set without a list of \"styles\"");
  }
  if (doc.value("format", std::string()) != "renvelo-style 1") {
    throw EStyleError(u"Style set of an unknown format: " + Utf8ToString(doc.value("format", std::string())));
  }
  TStyleSet set;
  for (const Json& entry : doc["styles"]) {
    // Each entry has exactly two keys: "style", a string, and "root".
    if (!entry.is_object() || !entry.contains("style") || !entry["style"].is_string() || !entry.contains("root") ||
        entry.size() != 2) {
      // Only the first 80 characters of the entry are quoted in the message.
      throw EStyleError(u"Style set entry {\"style\": name, \"root\": element} expected, found " +
                        Utf8ToString(entry.dump().substr(0, 80)));
    }
    const String name = Utf8ToString(entry["style"].get<std::string>());
    // Fresh path per entry, so the message names the style and the element within it.
    std::string path;
    try {
      set.Add(name, ReadElement(entry["root"], path));
    } catch (const EJsonError& e) {
      throw EStyleError(u"Style " + name + Utf8ToString(" at " + path + ": ") + e.Message());
    }
  }
  return set;
}

// Rejects an empty name, and a name already held in any case, before anything is stored:
// "MemoStyle" then "memostyle" throws on the second.
void TStyleSet::Add(String name, TStyleElement root) {
  if (name.empty()) throw EStyleError(u"Style without a name");
  const String key = LowerCaseAscii(name);
  if (index_.contains(key)) throw EStyleError(u"Style " + name + u" is in the set twice");
  // The index records the position the entry is about to take, entries_.size() before the push.
  index_.emplace(key, entries_.size());
  entries_.push_back({std::move(name), std::move(root)});
}

// Stored spellings, in the order they were added.
std::vector<String> TStyleSet::Names() const {
  std::vector<String> names;
  names.reserve(entries_.size());
  for (const Entry& e : entries_) names.push_back(e.Name);
  return names;
}

// Lower-cases the query before looking it up. The pointer points into entries_, so a later Add
// that grows the vector can invalidate it.
const TStyleElement* TStyleSet::Find(StringView name) const {
  const auto it = index_.find(LowerCaseAscii(name));
  return it == index_.end() ? nullptr : &entries_[it->second].Root;
}
