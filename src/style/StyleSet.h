#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "rtl/Exception.h"
#include "style/Element.h"

// A style set or style object that cannot be read.
class EStyleError : public Exception {
 public:
  using Exception::Exception;
};

// Style objects by style name. Names compare without regard to case and are
// distinct that way; the stored order is kept but has no effect on lookup.
//
// An element is a JSON object with "kind" (box, rectangle, ellipse, path,
// text, image, brush, tag, glow, innerglow, shadow, coloranimation,
// numberanimation, rectanimation, keyframeanimation, control), an optional
// part "name", optional "children" (drawn in order, later over earlier), and
// the values of its kind; every value left out keeps its default:
//   placed kinds: align, x, y, width, height, margins, inset (a number for
//     every side or {left, top, right, bottom}), visible, clip, hittest, opacity
//   rectangle, ellipse, path: fill ("none", a colour, or {"gradient":
//     [[colour, offset], ...]} top to bottom), frame ("none", a colour, or
//     {color, sides: [left, top, right, bottom], dash: solid|dash|dot|dashdot|
//     dashdotdot}), radius (rectangle), points in a unit box (path)
//   text: text, color, wordwrap, halign and valign (leading|center|trailing),
//     font {size, bold, italic}
//   image: source (a resource name); brush: brush (as fill); tag: value
//   glow, innerglow, shadow: color, softness, opacity, enabled, trigger;
//     shadow also distance, direction
//   animations: property (fill, frame, color, opacity, softness, radius, x, y,
//     width, height, margins, inset), start and stop (or keys [[time, value],
//     ...] for key frames), duration in seconds, reversed, trigger and inverse
//     ({"IsMouseOver": true, "IsPressed": false})
//   control: class ("TScrollBar"), style (the name it asks for first), sides
//     (a header bar's)
// Colours are "xAARRGGBB" or claWhite, claBlack, claNull, claLightgray,
// claSilver, claGray. Unknown kinds, values and states are load errors.
class TStyleSet {
 public:
  struct Entry {
    String Name;
    TStyleElement Root;
  };

  // Reads a set from its JSON text:
  //   {"format": "renvelo-style 1", "styles": [{"style": name, "root": element}, ...]}
  // Raises EStyleError naming the style and element at fault.
  static TStyleSet Read(std::string_view json);

  // Raises EStyleError when the set already holds the name in any case.
  void Add(String name, TStyleElement root);

  const std::vector<Entry>& Entries() const { return entries_; }
  std::vector<String> Names() const;
  size_t Size() const { return entries_.size(); }
  // The object of that name, any case; nullptr when the set holds none.
  const TStyleElement* Find(StringView name) const;

 private:
  std::vector<Entry> entries_;
  std::map<String, size_t> index_;  // lower-case name -> entry
};

// One element (and its children) from its JSON text; for small objects built
// in place, as the tests do.
TStyleElement ReadStyleElement(std::string_view json);

// The platform's default look: a few plain objects, consulted after the
// window's own set.
const TStyleSet& PlatformDefaultStyles();
