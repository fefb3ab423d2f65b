/*
 * Checks the window's style set against tables of expected values and part names, all read from
 * the one set WindowStyles returns. The first test walks kChecks row by row: it finds the style by
 * name, reaches an element with Navigate and compares Describe's text with the expected text. The
 * second asks FindPart which names each style offers and which it lacks. The third walks every
 * entry's whole tree and requires that no shape, text or image takes hit testing.
 */
#include <gtest/gtest.h>

#include "StyleTestUtil.h"
#include "rtl/Utf.h"

// The window's own objects carry the values of its look.

namespace {

// One row of the value table: a style, a place inside it, a property and the text Describe has to
// produce for that property.
struct Check {
  // Name of a style in the window's set, converted from UTF-8 and passed to TStyleSet::Find.
  const char* style;
  // A Navigate path below the style's root, empty for the root itself. Rows often first check a
  // child by position with "name" and then address it by that name, as "#0/#6" and "text" do in
  // tabitemstyle.
  const char* path;
  // A key that Describe knows. A misspelled key returns the unknown-property text, so the row
  // fails rather than passing unnoticed.
  const char* property;
  // Expected text in Describe's format: numbers through %.7g, bounds as left,top,right,bottom,
  // frames as a color or "none", and gradients as color@offset stops.
  const char* value;
};

// Gradient texts shared by several rows, each with three stops in Brush's color@offset form.
// kRaised serves speedbuttonstyle and headeritemstyle.
const char* const kRaised = "xFF585858@0 xFF515151@0.4748201 xFF494949@1";
// Serves the selection parts of gridstyle, textcellstyle and memostyle.
const char* const kSelection = "x802B798C@0 x802B6E7F@0.4856115 x802B6472@1";

// Rows are grouped by style. A changed child order or part name fails a row at the path check,
// before its value is compared. Durations such as 0.0001, 1e-05 and 1e-06 are written exactly as
// Num prints them after the cast to float. An "effects" or "animations" count of "0" covers the
// element and its whole subtree.
const Check kChecks[] = {
    {"backgroundstyle", "", "kind", "rectangle"},
    {"backgroundstyle", "", "fill", "xFF343434"},
    {"backgroundstyle", "", "frame", "none"},

    {"tabcontrolstyle", "", "kind", "box"},
    {"tabcontrolstyle", "#0", "align", "contents"},
    {"tabcontrolstyle", "#0", "fill", "xFF484848"},
    {"tabcontrolstyle", "#0", "frame", "xFF1C1C1C"},
    {"tabcontrolstyle", "#0/#0", "align", "client"},
    {"tabcontrolstyle", "#0/#0", "margins", "1,1,1,1"},
    {"tabcontrolstyle", "#0/#0", "fill", "none"},
    {"tabcontrolstyle", "#0/#0", "frame", "xFF595959"},

    {"tabitemstyle", "#0", "align", "contents"},
    {"tabitemstyle", "#0", "fill", "xFF484848"},
    {"tabitemstyle", "#0", "frame", "xFF1C1C1C"},
    {"tabitemstyle", "#0", "sides", "left,top,right"},
    {"tabitemstyle", "#0/#0", "animation", "fill xFF484848->xFF383838 0.0001 IsMouseOver=true,IsSelected=false"},
    {"tabitemstyle", "#0/#1", "animation", "fill xFF383838->xFF484848 0.0001 IsMouseOver=false,IsSelected=false"},
    {"tabitemstyle", "#0/#2", "animation", "fill xFF383838->xFF484848 1e-06 IsSelected=false"},
    {"tabitemstyle", "#0/#3", "animation", "fill xFF484848->xFF585858 1e-05 IsSelected=true"},
    {"tabitemstyle", "#0/#4", "animation", "margins 0,1,-1,0->0,0,-1,0 1e-05 IsSelected=true"},
    {"tabitemstyle", "#0/#5", "animation", "margins 0,1,-1,0->0,0,-1,0 1e-05 IsSelected=false reversed"},
    {"tabitemstyle", "#0/#6", "name", "text"},
    {"tabitemstyle", "text", "align", "client"},
    {"tabitemstyle", "text", "margins", "8,3,8,2"},
    {"tabitemstyle", "text", "color", "xFFDEDEDE"},
    {"tabitemstyle", "text", "wordwrap", "false"},
    {"tabitemstyle", "text", "halign", "center"},

    {"toolbarstyle", "", "kind", "rectangle"},
    {"toolbarstyle", "", "fill", "xFF484848"},
    {"toolbarstyle", "", "frame", "xFF1C1C1C"},
    {"toolbarstyle", "", "clip", "true"},
    {"toolbarstyle", "#0", "align", "client"},
    {"toolbarstyle", "#0", "margins", "1,1,1,1"},
    {"toolbarstyle", "#0", "fill", "none"},
    {"toolbarstyle", "#0", "frame", "xFF595959"},

    {"speedbuttonstyle", "#0", "name", "background"},
    {"speedbuttonstyle", "background", "align", "contents"},
    {"speedbuttonstyle", "background", "margins", "2,2,2,2"},
    {"speedbuttonstyle", "background", "fill", kRaised},
    {"speedbuttonstyle", "background", "frame", "xFF6A6A6A"},
    {"speedbuttonstyle", "background/#0", "animation", "fill xFF585858->xFF484848 0.2 IsMouseOver=true,IsPressed=false"},
    {"speedbuttonstyle", "background/#1", "animation", "fill xFF484848->xFF585858 0.2 IsMouseOver=false,IsPressed=false"},
    {"speedbuttonstyle", "background/#2", "animation", "fill xFF484848->xFF424242 0.2 IsMouseOver=false,IsPressed=true"},
    {"speedbuttonstyle", "background/#3", "animation", "fill xFF424242->xFF484848 0.2 IsMouseOver=true,IsPressed=true"},
    {"speedbuttonstyle", "background/#4", "align", "client"},
    {"speedbuttonstyle", "background/#4", "margins", "-2,-2,-2,-2"},
    {"speedbuttonstyle", "background/#4", "fill", "none"},
    {"speedbuttonstyle", "background/#4", "frame", "xFF515151"},
    {"speedbuttonstyle", "background/#4/#0", "margins", "1,1,1,1"},
    {"speedbuttonstyle", "background/#4/#0", "fill", "none"},
    {"speedbuttonstyle", "background/#4/#0", "frame", "xFF1C1C1C"},
    {"speedbuttonstyle", "#1", "name", "text"},
    {"speedbuttonstyle", "text", "margins", "6,2,6,2"},
    {"speedbuttonstyle", "text", "color", "xFFFFFFFF"},
    {"speedbuttonstyle", "text", "halign", "center"},
    {"speedbuttonstyle", "text", "wordwrap", "true"},
    {"speedbuttonstyle", "", "effects", "0"},

    {"gridstyle", "", "clip", "true"},
    {"gridstyle", "#0", "name", "linefill"},
    {"gridstyle", "linefill", "kind", "brush"},
    {"gridstyle", "linefill", "fill", "xFF202020"},
    {"gridstyle", "#1", "name", "background"},
    {"gridstyle", "background", "align", "contents"},
    {"gridstyle", "background", "fill", "xFF484848"},
    {"gridstyle", "background", "frame", "xFF1C1C1C"},
    {"gridstyle", "background", "inset", "1,1,1,1"},
    {"gridstyle", "background", "effects", "0"},
    {"gridstyle", "background/#0", "align", "client"},
    {"gridstyle", "header", "class", "THeader"},
    {"gridstyle", "header", "align", "top"},
    {"gridstyle", "header", "height", "21"},
    {"gridstyle", "header", "headersides", "bottom"},
    {"gridstyle", "content", "align", "client"},
    {"gridstyle", "content", "margins", "1,1,1,1"},
    {"gridstyle", "content", "clip", "true"},
    {"gridstyle", "content/selection", "fill", kSelection},
    {"gridstyle", "content/selection", "frame", "none"},
    {"gridstyle", "content/focus", "margins", "1,1,1,1"},
    {"gridstyle", "content/focus", "fill", "xFF191919"},
    {"gridstyle", "content/focus", "frame", "xFF393939"},
    {"gridstyle", "vscrollbar", "class", "TScrollBar"},
    {"gridstyle", "vscrollbar", "align", "right"},
    {"gridstyle", "vscrollbar", "width", "15"},
    {"gridstyle", "hscrollbar", "align", "bottom"},
    {"gridstyle", "hscrollbar", "height", "15"},
    {"gridstyle", "vsmallscrollbar", "class", "TSmallScrollBar"},
    {"gridstyle", "vsmallscrollbar", "align", "right"},
    {"gridstyle", "vsmallscrollbar", "width", "8"},
    {"gridstyle", "vsmallscrollbar", "margins", "0,1,1,1"},
    {"gridstyle", "vsmallscrollbar", "visible", "false"},
    {"gridstyle", "hsmallscrollbar", "align", "bottom"},
    {"gridstyle", "hsmallscrollbar", "height", "8"},
    {"gridstyle", "hsmallscrollbar", "margins", "1,0,1,1"},
    {"gridstyle", "hsmallscrollbar", "visible", "false"},
    {"gridstyle", "#2", "kind", "glow"},
    {"gridstyle", "#2", "color", "xFF65C8E0"},
    {"gridstyle", "#2", "softness", "0.3"},
    {"gridstyle", "#2", "opacity", "1"},
    {"gridstyle", "#2", "enabled", "false"},
    {"gridstyle", "#2", "trigger", "IsFocused=true"},

    {"headeritemstyle", "background", "align", "contents"},
    {"headeritemstyle", "background", "fill", kRaised},
    {"headeritemstyle", "background", "frame", "xFF1C1C1C"},
    {"headeritemstyle", "background", "radius", "0"},
    {"headeritemstyle", "background/#0", "kind", "innerglow"},
    {"headeritemstyle", "background/#0", "color", "xFF4F4848"},
    {"headeritemstyle", "background/#0", "softness", "0.4"},
    {"headeritemstyle", "background/#0", "opacity", "0.9"},
    {"headeritemstyle", "background/#0", "enabled", "false"},
    {"headeritemstyle", "background/#0", "trigger", "IsPressed=true"},
    {"headeritemstyle", "text", "margins", "5,2,5,2"},
    {"headeritemstyle", "text", "color", "xFFFFFFFF"},
    {"headeritemstyle", "text", "halign", "center"},
    {"headeritemstyle", "text", "wordwrap", "true"},
    {"headeritemstyle", "", "animations", "0"},

    {"textcellstyle", "foreground", "kind", "brush"},
    {"textcellstyle", "foreground", "fill", "xFFEAEAEA"},
    {"textcellstyle", "selection", "kind", "brush"},
    {"textcellstyle", "selection", "fill", kSelection},
    {"textcellstyle", "content", "kind", "box"},
    {"textcellstyle", "content", "align", "contents"},
    {"textcellstyle", "content", "margins", "3,3,3,3"},

    {"memostyle", "", "clip", "true"},
    {"memostyle", "background", "align", "contents"},
    {"memostyle", "background", "fill", "xFF191919"},
    {"memostyle", "background", "frame", "xFF393939"},
    {"memostyle", "background", "inset", "1,1,1,1"},
    {"memostyle", "background/#0", "align", "client"},
    {"memostyle", "background/#0", "fill", "none"},
    {"memostyle", "background/#0", "frame", "xFF595959"},
    {"memostyle", "background/#1", "align", "client"},
    {"memostyle", "background/#1/content", "align", "client"},
    {"memostyle", "background/#1/content", "margins", "1,1,1,1"},
    {"memostyle", "background/#1/vscrollbar", "width", "15"},
    {"memostyle", "background/#1/vscrollbar", "align", "right"},
    {"memostyle", "background/#1/hscrollbar", "height", "15"},
    {"memostyle", "background/#1/vsmallscrollbar", "margins", "0,1,1,1"},
    {"memostyle", "background/#1/vsmallscrollbar", "visible", "false"},
    {"memostyle", "background/#1/hsmallscrollbar", "margins", "1,0,1,1"},
    {"memostyle", "background/#1/hsmallscrollbar", "visible", "false"},
    {"memostyle", "#1", "name", "foreground"},
    {"memostyle", "foreground", "fill", "xFFEAEAEA"},
    {"memostyle", "#2", "name", "selection"},
    {"memostyle", "selection", "fill", kSelection},
    {"memostyle", "#3", "kind", "glow"},
    {"memostyle", "#3", "color", "xFF65C8E0"},
    {"memostyle", "#3", "softness", "0.3"},
    {"memostyle", "#3", "trigger", "IsFocused=true"},

    {"scrollbarstyle", "background", "align", "contents"},
    {"scrollbarstyle", "background", "fill", "none"},
    {"scrollbarstyle", "background", "frame", "none"},
    {"scrollbarstyle", "leftbutton", "align", "left"},
    {"scrollbarstyle", "leftbutton", "width", "18"},
    {"scrollbarstyle", "leftbutton", "style", "scrollbarleftbutton"},
    {"scrollbarstyle", "htrack", "class", "TTrack"},
    {"scrollbarstyle", "htrack", "align", "client"},
    {"scrollbarstyle", "htrack", "style", "scrollbarhtrackstyle"},
    {"scrollbarstyle", "rightbutton", "align", "right"},
    {"scrollbarstyle", "rightbutton", "style", "scrollbarrightbutton"},
    {"scrollbarstyle", "vtrack", "style", "scrollbarvtrackstyle"},
    {"scrollbarstyle", "topbutton", "align", "top"},
    {"scrollbarstyle", "topbutton", "height", "18"},
    {"scrollbarstyle", "topbutton", "style", "scrollbartopbutton"},
    {"scrollbarstyle", "bottombutton", "align", "bottom"},
    {"scrollbarstyle", "bottombutton", "style", "scrollbarbottombutton"},

    {"scrollbarleftbutton", "", "margins", "2,1,1,1"},
    {"scrollbarleftbutton", "", "fill", "xFF484848"},
    {"scrollbarleftbutton", "", "frame", "xFF1C1C1C"},
    {"scrollbarleftbutton", "#0", "margins", "1,1,1,1"},
    {"scrollbarleftbutton", "#0", "frame", "xFF595959"},
    {"scrollbarleftbutton", "#0", "fill", "none"},
    {"scrollbarleftbutton", "#1", "animation", "fill xFF484848->xFF585858 0.2 IsMouseOver=true inverse IsMouseOver=false"},
    {"scrollbarleftbutton", "arrow", "align", "center"},
    {"scrollbarleftbutton", "arrow", "width", "7"},
    {"scrollbarleftbutton", "arrow", "height", "8"},
    {"scrollbarleftbutton", "arrow", "points", "(1,0) (1,1) (0,0.5)"},
    {"scrollbarleftbutton", "arrow", "fill", "xFF000000"},
    {"scrollbarleftbutton", "arrow", "frame", "none"},
    {"scrollbarrightbutton", "", "margins", "1,1,2,1"},
    {"scrollbarrightbutton", "arrow", "points", "(0,0) (0,1) (1,0.5)"},
    {"scrollbarrightbutton", "#1", "animation", "fill xFF484848->xFF585858 0.2 IsMouseOver=true inverse IsMouseOver=false"},
    {"scrollbartopbutton", "", "margins", "1,2,1,1"},
    {"scrollbartopbutton", "arrow", "width", "8"},
    {"scrollbartopbutton", "arrow", "height", "7"},
    {"scrollbartopbutton", "arrow", "points", "(0,1) (1,1) (0.5,0)"},
    {"scrollbarbottombutton", "", "margins", "1,1,1,2"},
    {"scrollbarbottombutton", "arrow", "points", "(0,0) (1,0) (0.5,1)"},
    {"scrollbarbottombutton", "#0", "frame", "xFF595959"},

    {"scrollbarvtrackstyle", "", "fill", "none"},
    {"scrollbarvtrackstyle", "", "frame", "none"},
    {"scrollbarvtrackstyle", "", "margins", "1,0,1,0"},
    {"scrollbarvtrackstyle", "#0", "align", "client"},
    {"scrollbarvtrackstyle", "#0", "fill", "xFF484848"},
    {"scrollbarvtrackstyle", "#0", "frame", "xFF1C1C1C"},
    {"scrollbarvtrackstyle", "#0", "margins", "0,-2,0,-2"},
    {"scrollbarvtrackstyle", "#1", "name", "thumb"},
    {"scrollbarvtrackstyle", "thumb", "class", "TThumb"},
    {"scrollbarvtrackstyle", "thumb", "style", "vthumbstyle"},
    {"scrollbarvtrackstyle", "thumb", "margins", "0,0,2,0"},
    {"scrollbarhtrackstyle", "", "margins", "0,1,0,1"},
    {"scrollbarhtrackstyle", "#0", "margins", "-2,0,-2,0"},
    {"scrollbarhtrackstyle", "thumb", "style", "hthumbstyle"},
    {"scrollbarhtrackstyle", "thumb", "margins", "0,0,0,2"},

    {"vthumbstyle", "background", "align", "client"},
    {"vthumbstyle", "background", "margins", "0,-1,0,-1"},
    {"vthumbstyle", "background", "fill", "xFF484848"},
    {"vthumbstyle", "background", "frame", "xFF1C1C1C"},
    {"vthumbstyle", "background/#0", "margins", "1,1,1,1"},
    {"vthumbstyle", "background/#0", "frame", "xFF595959"},
    {"vthumbstyle", "background/#0", "fill", "none"},
    {"vthumbstyle", "background/#1", "animation", "fill xFF484848->xFF585858 0.1 IsMouseOver=true inverse IsMouseOver=false"},
    {"hthumbstyle", "background", "margins", "-1,0,-1,0"},
    {"hthumbstyle", "background/#1", "animation", "fill xFF484848->xFF585858 0.1 IsMouseOver=true inverse IsMouseOver=false"},

    {"smallscrollbarstyle", "htrack", "align", "client"},
    {"smallscrollbarstyle", "htrack", "style", "smallscrollbarhtrackstyle"},
    {"smallscrollbarstyle", "vtrack", "style", "smallscrollbarvtrackstyle"},
    {"smallscrollbarvtrackstyle", "", "fill", "none"},
    {"smallscrollbarvtrackstyle", "", "frame", "none"},
    {"smallscrollbarvtrackstyle", "#0", "align", "client"},
    {"smallscrollbarvtrackstyle", "#0", "fill", "xFF484848"},
    {"smallscrollbarvtrackstyle", "#0", "frame", "xFF1C1C1C"},
    {"smallscrollbarvtrackstyle", "thumb", "style", "vthumbstyle"},
    {"smallscrollbarvtrackstyle", "thumb", "margins", "0,1,0,1"},
    {"smallscrollbarhtrackstyle", "thumb", "style", "hthumbstyle"},
    {"smallscrollbarhtrackstyle", "thumb", "margins", "1,0,1,0"},
};

// ASSERT_NE ends the whole test at the first style or path that is not found, so later rows go
// unchecked in that run. A wrong value only records a failure through EXPECT_EQ, and the loop goes
// on.
TEST(WindowObjects, CarryTheValuesOfTheLook) {
  for (const Check& c : kChecks) {
    // The style is looked up again for each row, even when consecutive rows share it.
    const TStyleElement* object = WindowStyles().Find(Utf8ToString(c.style));
    ASSERT_NE(object, nullptr) << c.style;
    const TStyleElement* e = Navigate(*object, c.path);
    ASSERT_NE(e, nullptr) << c.style << " " << c.path;
    // The streamed style, path and property identify the failing row in the message.
    EXPECT_EQ(Describe(*e, c.property), c.value) << c.style << " " << c.path << " " << c.property;
  }
}

// Which part names each object offers, and which names the parts seek in vain.
TEST(WindowObjects, OfferTheirPartsAndLackTheOthers) {
  // Every name in found has to resolve through FindPart on the style's root, and no name in absent
  // may. Either list may be empty, as tabcontrolstyle's found list is, and then checks nothing.
  struct Case {
    const char* style;
    std::vector<const char*> found;
    std::vector<const char*> absent;
  };
  // gridstyle lists "LineFill" here, while kChecks reaches that style's part through the path
  // "linefill". Both lookups go through FindPart, and both have to succeed.
  const Case cases[] = {
      {"tabcontrolstyle", {}, {"background", "FullSize", "TabHeight"}},
      {"tabitemstyle", {"text"}, {"top", "bottom", "icon", "foreground", "textshadow"}},
      {"speedbuttonstyle", {"text", "background"}, {"foreground", "textshadow"}},
      {"gridstyle",
       {"background", "content", "vscrollbar", "hscrollbar", "vsmallscrollbar", "hsmallscrollbar", "header", "focus",
        "selection", "LineFill"},
       {"sizegrip", "AlternatingRowBackground"}},
      {"headeritemstyle", {"background", "text"}, {"SecondBackground", "foreground", "textshadow"}},
      {"textcellstyle", {"content", "selection", "foreground"}, {"buttons", "prompt", "caretcolor", "font"}},
      {"memostyle",
       {"background", "content", "vscrollbar", "hscrollbar", "vsmallscrollbar", "hsmallscrollbar", "selection",
        "foreground"},
       {"sizegrip", "font", "caretcolor"}},
      {"scrollbarstyle", {"htrack", "vtrack", "leftbutton", "rightbutton", "topbutton", "bottombutton"}, {}},
      {"smallscrollbarstyle", {"htrack", "vtrack"}, {"leftbutton", "rightbutton", "topbutton", "bottombutton"}},
      {"scrollbarvtrackstyle", {"thumb"}, {}},
      {"smallscrollbarhtrackstyle", {"thumb"}, {}},
  };
  // Every name is searched from the style's root rather than by a path, so parts nested deeper,
  // such as memostyle's content below background, count as offered.
  for (const Case& c : cases) {
    const TStyleElement* object = WindowStyles().Find(Utf8ToString(c.style));
    ASSERT_NE(object, nullptr) << c.style;
    for (const char* name : c.found) EXPECT_NE(FindPart(*object, Utf8ToString(name)), nullptr) << c.style << " " << name;
    for (const char* name : c.absent) EXPECT_EQ(FindPart(*object, Utf8ToString(name)), nullptr) << c.style << " " << name;
  }
}

// Pointer and drop events pass through every shape and text of the set to the
// control beneath.
TEST(WindowObjects, NoShapeOrTextTakesPointerInput) {
  // Held in a std::function so the lambda can call itself through the captured reference, since a
  // plain auto lambda cannot name itself in its own body. The entry's name is passed down
  // unchanged, so a failure reports the top-level style along with the element's own name.
  const std::function<void(const TStyleElement&, const String&)> walk = [&](const TStyleElement& e, const String& style) {
    // Only shapes, text and images are checked here. Boxes, effects, animations and embedded
    // controls are not.
    if (IsShape(e.Kind) || e.Kind == TElementKind::Text || e.Kind == TElementKind::Image) {
      EXPECT_FALSE(e.HitTest) << StringToUtf8(style) << " " << StringToUtf8(e.Name);
    }
    for (const TStyleElement& c : e.Children) walk(c, style);
  };
  // Walks every entry of the set, including styles that the two tables above never mention.
  for (const auto& entry : WindowStyles().Entries()) walk(entry.Root, entry.Name);
}

}  // namespace
