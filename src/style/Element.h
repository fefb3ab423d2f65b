#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "layout/Layout.h"
#include "rtl/Geometry.h"
#include "rtl/String.h"

// A colour as the style set stores it: 32 bits, alpha in the top byte
// (0xFF343434 is opaque dark grey, 0x80... half transparent).
using TAlphaColor = uint32_t;

// Reads "xFF343434" (x and eight hex digits) or one of the named colours
// claWhite, claBlack, claNull, claLightgray, claSilver, claGray (any case).
bool ParseColor(std::string_view text, TAlphaColor& color);
// "xFF343434": the stored notation, for messages and test output.
std::string ColorToString(TAlphaColor color);
// Each channel, alpha included, moved the fraction t of the way from one to the other.
TAlphaColor InterpolateColor(TAlphaColor from, TAlphaColor to, double t);

struct TGradientStop {
  TAlphaColor Color = 0;
  float Offset = 0;  // 0 at the top, 1 at the bottom
  bool operator==(const TGradientStop&) const = default;
};

// A fill, or the value of a brush object: nothing, one colour, or a gradient
// running from top (offset 0) to bottom (offset 1).
struct TStyleBrush {
  enum class TKind { None, Solid, Gradient };
  TKind Kind = TKind::None;
  TAlphaColor Color = 0;              // Solid
  std::vector<TGradientStop> Stops;   // Gradient, in stored order

  // What a colour animation moves: the solid colour, or only the top stop of a
  // gradient (the other stops stay where they are).
  TAlphaColor AnimatedColor() const;
  void SetAnimatedColor(TAlphaColor color);
  bool operator==(const TStyleBrush&) const = default;
};

struct TSides {
  bool Left = true;
  bool Top = true;
  bool Right = true;
  bool Bottom = true;
  bool operator==(const TSides&) const = default;
};

enum class TDash { Solid, Dash, Dot, DashDot, DashDotDot };

// The frame line of a shape: 1 pixel wide when shown.
struct TStyleFrame {
  bool Shown = false;
  TAlphaColor Color = 0;
  TSides Sides;
  TDash Dash = TDash::Solid;
  bool operator==(const TStyleFrame&) const = default;
};

// The states of a control that triggers can name.
enum class TStyleState {
  IsMouseOver,
  IsPressed,
  IsSelected,
  IsFocused,
  IsChecked,
  IsExpanded,
  IsDropDown,
  IsDragOver,
  IsVisible,
};
constexpr size_t kStyleStateCount = 9;

// "IsMouseOver" and so on, any case.
bool ParseStyleState(std::string_view name, TStyleState& state);
const char* StyleStateName(TStyleState state);

struct TStyleStates {
  TStyleStates() { Values[static_cast<size_t>(TStyleState::IsVisible)] = true; }
  bool Get(TStyleState s) const { return Values[static_cast<size_t>(s)]; }
  void Set(TStyleState s, bool v) { Values[static_cast<size_t>(s)] = v; }
  std::array<bool, kStyleStateCount> Values{};
};

// One or more states, each with the value it must have.
struct TTrigger {
  std::vector<std::pair<TStyleState, bool>> Conditions;

  bool Empty() const { return Conditions.empty(); }
  bool Names(TStyleState s) const;
  bool Holds(const TStyleStates& states) const;
};

enum class TElementKind {
  Box,        // holds and places its children
  Rectangle,
  Ellipse,
  Path,       // points in a unit box, stretched to the element's box
  Text,
  Image,
  Brush,      // a named fill that the control reads; draws nothing
  Tag,        // a named value that the control reads; draws nothing
  Glow,       // effects on the element that holds them
  InnerGlow,
  Shadow,
  ColorAnimation,  // animations of a property of the element that holds them
  NumberAnimation,
  RectAnimation,
  KeyFrameAnimation,
  Control,    // a control inside the object, styled by its own object
};

bool IsShape(TElementKind k);
bool IsEffect(TElementKind k);
bool IsAnimation(TElementKind k);
// Takes part in its parent's layout (boxes, shapes, texts, images, controls).
bool IsPlaced(TElementKind k);

enum class TTextAlign { Leading, Center, Trailing };

// Size 0 leaves the size to the control (the set fixes none for this window).
struct TStyleFont {
  float Size = 0;
  bool Bold = false;
  bool Italic = false;
  bool operator==(const TStyleFont&) const = default;
};

// The property of the holding element that an animation moves.
enum class TAnimatedProperty {
  Fill,     // colour: the solid fill or a gradient's top stop
  Frame,    // colour of the frame line
  Color,    // colour of a text, brush object or effect
  Opacity,
  Softness,
  Radius,
  X,
  Y,
  Width,
  Height,
  Margins,  // rectangle animations
  Inset,
};

enum class TAnimationValueKind { Color, Number, Rect };
TAnimationValueKind ValueKindOf(TAnimatedProperty p);

using TAnimationValue = std::variant<TAlphaColor, float, TBounds>;

struct TAnimationKey {
  float Time = 0;  // fraction of the duration, 0 to 1
  TAnimationValue Value;
};

// One node of a style object. Each kind uses the fields of its group; the
// others keep their defaults.
struct TStyleElement {
  TElementKind Kind = TElementKind::Box;
  String Name;  // part name; empty for an element that only draws

  // Placement.
  TAlignLayout Align = TAlignLayout::None;
  TPointF Position;
  float Width = 0;
  float Height = 0;
  TBounds Margins;
  TBounds Inset;  // kept free inside for the aligned children
  bool Visible = true;
  bool ClipChildren = false;
  bool HitTest = true;  // boxes never take pointer input, whatever this says
  float Opacity = 1;    // of the element, or of an effect

  // Shapes.
  TStyleBrush Fill;  // also the value of a brush object
  TStyleFrame Frame;
  float Radius = 0;
  std::vector<TPointF> Points;

  // Texts; Color is also the colour of an effect.
  String Text;
  TAlphaColor Color = 0xFF000000;
  bool WordWrap = true;
  TTextAlign HAlign = TTextAlign::Center;
  TTextAlign VAlign = TTextAlign::Center;
  TStyleFont Font;

  String Source;  // image: the name of an embedded picture
  String Value;   // style tag

  // Effects. One with a trigger is on exactly while its trigger holds.
  float Softness = 0.3f;
  float Distance = 3;    // shadow offset
  float Direction = 45;  // shadow direction in degrees, clockwise from the x axis
  bool Enabled = true;
  TTrigger Trigger;      // effects and animations

  // Animations.
  TAnimatedProperty Property = TAnimatedProperty::Fill;
  TAnimationValue Start = TAlphaColor{0};
  TAnimationValue Stop = TAlphaColor{0};
  std::vector<TAnimationKey> Keys;  // key-frame animations
  double Duration = 0.2;           // seconds
  bool Reversed = false;           // runs from Stop to Start
  TTrigger InverseTrigger;         // runs it the other way

  // Embedded controls.
  String ControlClass;  // "TScrollBar", ...
  String StyleLookup;   // the style name the control asks for first
  TSides HeaderSides;   // a header bar's: which sides its cells frame

  std::vector<TStyleElement> Children;

  // Where the last layout placed the element, in the coordinates of the box
  // the layout was given.
  TRectF Box;
};

// The first element of that part name in tree order (the element itself
// first), any case; nullptr when there is none.
TStyleElement* FindPart(TStyleElement& root, StringView name);
const TStyleElement* FindPart(const TStyleElement& root, StringView name);
