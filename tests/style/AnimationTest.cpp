/*
 * Drives style instances through state changes on a stepped clock and checks the looks they
 * report. The fixture either stores one JSON object as the style of a control kind in its own set,
 * or uses the program's window styles. TStyleInstance::Create takes the sets, the clock, the kind
 * and the starting states. Tests then call SetState, move the clock with Set or Advance, and read
 * Current, Brush, Snapshot or Embedded instances, so time passes only when a test moves it. The
 * last test checks the process-wide clock that SetStyleClock can replace.
 */
#include <gtest/gtest.h>

#include "StyleTestUtil.h"
#include "style/Parts.h"

namespace {

// A set of one object under a chosen name, for instances made in the tests.
class Styled : public ::testing::Test {
 protected:
  // Replaces the fixture's set on every call, so each call starts from a set holding only this
  // object, stored under the kind's style name.
  std::unique_ptr<TStyleInstance> Make(const char* objectJson, const char16_t* kind = u"TPanel",
                                       TStyleStates states = {}) {
    set_ = TStyleSet();
    set_.Add(KindStyleName(StyleKindOf(kind)), ReadStyleElement(objectJson));
    // The instance reads time from clock, so its animations advance only through clock.Set or
    // clock.Advance.
    return TStyleInstance::Create({&set_, &empty_}, clock, StyleKindOf(kind), {}, states);
  }
  std::unique_ptr<TStyleInstance> Window(const char16_t* kind, TStyleStates states = {}) {
    // Built from WindowStyles, the program's own style set; Create yields null for a kind it finds
    // no style for.
    return TStyleInstance::Create({&WindowStyles(), &empty_}, clock, StyleKindOf(kind), {}, states);
  }
  static TAlphaColor FillOf(const TStyleInstance& i, const char16_t* part) {
    // Current builds the element tree as it looks at the clock's present time, and the colour is
    // read from the named part's fill.
    const TStyleElement tree = i.Current();
    return FindPart(tree, part)->Fill.AnimatedColor();
  }

  TSteppedStyleClock clock;

 private:
  TStyleSet set_;
  TStyleSet empty_;
};

// The fill animates from black to 0xFFC8C8C8 over one second while the pointer is over the body,
// and the inverse trigger runs it back when the pointer leaves.
const char* kHover = R"({"kind": "rectangle", "name": "body", "fill": "xFF000000", "children": [
  {"kind": "coloranimation", "property": "fill", "start": "xFF000000", "stop": "xFFC8C8C8", "duration": 1,
   "trigger": {"IsMouseOver": true}, "inverse": {"IsMouseOver": false}}]})";

TEST_F(Styled, AnAnimationJumpsToItsStartAndMovesToItsStop) {
  const auto i = Make(kHover);
  clock.Set(10);
  i->SetState(TStyleState::IsMouseOver, true);
  struct Step {
    double at;
    TAlphaColor fill;
    bool moving;
  };
  // Steps run linearly between start and stop: a quarter of the way gives 0xC8 × 0.25 = 50 = 0x32
  // per channel, and halfway gives 100 = 0x64. Animating turns false once the full second has
  // passed.
  for (const Step& s : {Step{10, 0xFF000000, true}, Step{10.25, 0xFF323232, true}, Step{10.5, 0xFF646464, true},
                        Step{11, 0xFFC8C8C8, false}, Step{30, 0xFFC8C8C8, false}}) {
    clock.Set(s.at);
    EXPECT_EQ(FillOf(*i, u"body"), s.fill) << s.at;
    EXPECT_EQ(i->Animating(), s.moving) << s.at;
  }
}

TEST_F(Styled, TheInverseTriggerRunsItTheOtherWay) {
  const auto i = Make(kHover);
  i->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.5);
  // Leaving halfway: it jumps to its stop value and moves back to its start.
  i->SetState(TStyleState::IsMouseOver, false);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFFC8C8C8u);
  // The inverse starts from the stop value, so 0.75 s later each channel is 200 × 0.25 = 50 =
  // 0x32, and the fill is black once its second is up.
  clock.Advance(0.75);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFF323232u);
  clock.Advance(1);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFF000000u);
}

TEST_F(Styled, AReversedAnimationRunsFromStopToStart) {
  const auto i = Make(R"({"kind": "rectangle", "name": "body", "children": [
    {"kind": "numberanimation", "property": "opacity", "start": 0, "stop": 1, "duration": 2, "reversed": true,
     "trigger": {"IsPressed": true}}]})");
  // A reversed animation runs from stop to start, so at 1.5 of 2 seconds the opacity is 1 − 0.75 =
  // 0.25.
  i->SetState(TStyleState::IsPressed, true);
  EXPECT_EQ(i->Current().Opacity, 1);
  clock.Advance(1.5);
  EXPECT_FLOAT_EQ(i->Current().Opacity, 0.25f);
  clock.Advance(1);
  EXPECT_EQ(i->Current().Opacity, 0);
}

TEST_F(Styled, SettingAStateToItsValueStartsNothing) {
  const auto i = Make(kHover);
  i->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.5);
  // The fill stays at the halfway value 0x64 rather than jumping back to the start.
  i->SetState(TStyleState::IsMouseOver, true);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFF646464u);
}

TEST_F(Styled, AllConditionsMustHold) {
  const auto i = Make(R"({"kind": "rectangle", "name": "body", "fill": "xFF000000", "children": [
    {"kind": "coloranimation", "property": "fill", "start": "xFF101010", "stop": "xFF202020", "duration": 0,
     "trigger": {"IsMouseOver": true, "IsPressed": false}}]})");
  // Pressed blocks the trigger, so the fill keeps its own black. Releasing satisfies both
  // conditions, and a zero duration lands on the stop value at once.
  i->SetState(TStyleState::IsPressed, true);
  i->SetState(TStyleState::IsMouseOver, true);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFF000000u);
  i->SetState(TStyleState::IsPressed, false);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFF202020u);
}

TEST_F(Styled, TheLaterStartWinsOnTheSameProperty) {
  const auto i = Make(R"({"kind": "rectangle", "name": "body", "fill": "xFF000000", "children": [
    {"kind": "coloranimation", "property": "fill", "start": "xFF101010", "stop": "xFF101010", "duration": 0,
     "trigger": {"IsPressed": true}},
    {"kind": "coloranimation", "property": "fill", "start": "xFF202020", "stop": "xFF202020", "duration": 0,
     "trigger": {"IsMouseOver": true}}]})");
  // Mouse-over starts first and pressed starts later, so the pressed animation's value shows.
  i->SetState(TStyleState::IsMouseOver, true);
  i->SetState(TStyleState::IsPressed, true);
  EXPECT_EQ(FillOf(*i, u"body"), 0xFF101010u);
}

TEST_F(Styled, KeyFramesPassThroughEveryKey) {
  const auto i = Make(R"({"kind": "rectangle", "name": "body", "children": [
    {"kind": "keyframeanimation", "property": "opacity", "keys": [[0, 1], [0.5, 0.2], [1, 0.6]], "duration": 2,
     "trigger": {"IsChecked": true}}]})");
  i->SetState(TStyleState::IsChecked, true);
  // At 0.5 s a quarter of the run has passed, halfway between the keys at 0 and 0.5, so 1 → 0.2
  // gives 0.6. At 1.5 s the value is halfway from 0.2 to 0.6, giving 0.4.
  for (auto [at, opacity] : {std::pair{0.0, 1.0f}, {0.5, 0.6f}, {1.0, 0.2f}, {1.5, 0.4f}, {2.0, 0.6f}}) {
    clock.Set(at);
    EXPECT_FLOAT_EQ(i->Current().Opacity, opacity) << at;
  }
}

TEST_F(Styled, StylingSetsTheFocusedStateOnceAndTheSelectedStateOnlyForTabs) {
  const char* object = R"({"kind": "rectangle", "name": "body", "fill": "xFF000000", "children": [
    {"kind": "coloranimation", "property": "fill", "start": "xFF111111", "stop": "xFF111111", "duration": 0,
     "trigger": {"IsFocused": false}},
    {"kind": "coloranimation", "property": "frame", "start": "xFF222222", "stop": "xFF222222", "duration": 0,
     "trigger": {"IsSelected": false}}]})";
  // The IsFocused-false trigger fires when styling for either kind. The IsSelected-false trigger
  // fires only for a tab, so the panel's frame stays 0.
  const auto panel = Make(object, u"TPanel");
  EXPECT_EQ(panel->Current().Fill.Color, 0xFF111111u);
  EXPECT_EQ(panel->Current().Frame.Color, 0u);
  const auto tab = Make(object, u"TTabItem");
  EXPECT_EQ(tab->Current().Fill.Color, 0xFF111111u);
  EXPECT_EQ(tab->Current().Frame.Color, 0xFF222222u);
}

TEST_F(Styled, AnEffectWithATriggerIsOnExactlyWhileItHolds) {
  const auto i = Make(R"({"kind": "box", "children": [
    {"kind": "glow", "name": "focus", "color": "xFF65C8E0", "enabled": false, "trigger": {"IsFocused": true}},
    {"kind": "shadow", "name": "always", "color": "claBlack"}]})");
  // Enabled reports whether an effect part is on; the untriggered shadow stays on throughout.
  const auto on = [&](const char16_t* name) { return FindPart(i->Current(), name)->Enabled; };
  EXPECT_FALSE(on(u"focus"));
  i->SetState(TStyleState::IsFocused, true);
  EXPECT_TRUE(on(u"focus"));
  i->SetState(TStyleState::IsFocused, false);
  EXPECT_FALSE(on(u"focus"));
  EXPECT_TRUE(on(u"always"));
  // Styled while focused: on from the start.
  TStyleStates focused;
  focused.Set(TStyleState::IsFocused, true);
  const auto j = Make(R"({"kind": "box", "children": [
    {"kind": "glow", "name": "focus", "enabled": false, "trigger": {"IsFocused": true}}]})", u"TPanel", focused);
  // A trigger that the starting states already meet takes effect without any SetState.
  EXPECT_TRUE(FindPart(j->Current(), u"focus")->Enabled);
}

// The window's own looks by state.

TEST_F(Styled, SpeedButtonMovesOnlyTheTopStopOfItsGradient) {
  // Hover moves the top stop from the rest colour 0x585858 to 0x484848 over 0.2 s, so at 0.1 s it
  // sits at 0x505050.
  const auto b = Window(u"TSpeedButton");
  ASSERT_TRUE(b);
  b->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.1);
  const TStyleBrush half = *b->Brush(u"background");
  EXPECT_EQ(half.Stops[0].Color, 0xFF505050u);
  EXPECT_EQ(half.Stops[1], (TGradientStop{0xFF515151, 0.4748201f}));
  EXPECT_EQ(half.Stops[2], (TGradientStop{0xFF494949, 1}));
  clock.Advance(0.1);
  EXPECT_EQ(b->Brush(u"background")->Stops[0].Color, 0xFF484848u);
  EXPECT_FALSE(b->Animating());
}

TEST_F(Styled, SpeedButtonPressAndReleaseUnderThePointer) {
  const auto b = Window(u"TSpeedButton");
  const auto top = [&] { return b->Brush(u"background")->Stops[0].Color; };
  EXPECT_EQ(top(), 0xFF585858u);  // at rest
  b->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.1);  // halfway to xFF484848
  // Pressed: jumps to its start value, not from the colour showing.
  b->SetState(TStyleState::IsPressed, true);
  EXPECT_EQ(top(), 0xFF424242u);
  clock.Advance(0.2);
  EXPECT_EQ(top(), 0xFF484848u);
  // Pointer moved off while pressed.
  b->SetState(TStyleState::IsMouseOver, false);
  // Leaving while pressed first holds the pressed end colour, then runs back to the press start
  // 0x424242 over 0.2 s.
  EXPECT_EQ(top(), 0xFF484848u);
  clock.Advance(0.2);
  EXPECT_EQ(top(), 0xFF424242u);
  // Back over it, then released there.
  b->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.2);
  b->SetState(TStyleState::IsPressed, false);
  // Releasing under the pointer jumps to the rest colour 0x585858, then runs to the hover colour
  // 0x484848.
  EXPECT_EQ(top(), 0xFF585858u);
  EXPECT_TRUE(b->Animating());
  clock.Advance(0.2);
  EXPECT_EQ(top(), 0xFF484848u);
  // Off: back to rest.
  b->SetState(TStyleState::IsMouseOver, false);
  clock.Advance(0.2);
  EXPECT_EQ(top(), 0xFF585858u);
  // Never a glow, focused or not.
  b->SetState(TStyleState::IsFocused, true);
  EXPECT_EQ(Describe(b->Current(), "effects"), "0");
}

TEST_F(Styled, EachPartHasItsOwnInstance) {
  const auto one = Window(u"TSpeedButton");
  const auto two = Window(u"TSpeedButton");
  // Only one button is pressed, and its run ends at 0x424242 while the other keeps its rest
  // colour.
  one->SetState(TStyleState::IsPressed, true);
  clock.Advance(1);
  EXPECT_EQ(one->Brush(u"background")->Stops[0].Color, 0xFF424242u);
  EXPECT_EQ(two->Brush(u"background")->Stops[0].Color, 0xFF585858u);
  // Editing one instance's part text changes neither the other instance nor the stored style in
  // WindowStyles.
  one->FindPart(u"text")->Text = u"実行";
  EXPECT_EQ(two->FindPart(u"text")->Text, u"button");
  EXPECT_EQ(WindowStyles().Find(u"speedbuttonstyle")->Children[1].Text, u"button");
}

TEST_F(Styled, TabsShowTheLookOfTheirStateFromTheStart) {
  TStyleStates selected;
  selected.Set(TStyleState::IsSelected, true);
  const auto first = Window(u"TTabItem", selected);
  const auto second = Window(u"TTabItem");
  const auto look = [&](const TStyleInstance& tab) {
    // Snapshot lays the tree out in the given 87 by 24 box; the first child's fill and box show
    // the tab's look.
    TStyleElement t = tab.Snapshot({0, 0, 87, 24});
    return std::pair{t.Children[0].Fill.Color, t.Children[0].Box};
  };
  clock.Advance(0.001);
  EXPECT_EQ(look(*first), std::pair(0xFF585858u, TRectF{0, 0, 88, 24}));   // full height, 1 beyond the right
  EXPECT_EQ(look(*second), std::pair(0xFF484848u, TRectF{0, 1, 88, 24}));  // 1 pixel lower

  first->SetState(TStyleState::IsMouseOver, true);
  second->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.001);
  EXPECT_EQ(look(*first).first, 0xFF585858u);
  EXPECT_EQ(look(*second).first, 0xFF383838u);
  second->SetState(TStyleState::IsMouseOver, false);
  first->SetState(TStyleState::IsMouseOver, false);

  // The second tab selected: they swap looks.
  second->SetState(TStyleState::IsSelected, true);
  first->SetState(TStyleState::IsSelected, false);
  clock.Advance(0.001);
  // Swapping the selection swaps fill and box, and hover now darkens the first tab, which is no
  // longer selected.
  EXPECT_EQ(look(*first), std::pair(0xFF484848u, TRectF{0, 1, 88, 24}));
  EXPECT_EQ(look(*second), std::pair(0xFF585858u, TRectF{0, 0, 88, 24}));
  first->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.001);
  EXPECT_EQ(look(*first).first, 0xFF383838u);
}

TEST_F(Styled, HeaderCellGlowsInsideOnlyWhilePressed) {
  const auto cell = Window(u"THeaderItem");
  // The glow is the first child of the background part.
  const auto glowOn = [&] { return FindPart(cell->Current(), u"background")->Children[0].Enabled; };
  const TStyleBrush rest = *cell->Brush(u"background");
  cell->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(1);
  EXPECT_EQ(*cell->Brush(u"background"), rest);
  EXPECT_FALSE(glowOn());
  cell->SetState(TStyleState::IsPressed, true);
  EXPECT_TRUE(glowOn());
  cell->SetState(TStyleState::IsPressed, false);
  EXPECT_FALSE(glowOn());
}

TEST_F(Styled, GridAndMemoGlowOnlyWhileFocusedTheOthersNever) {
  for (const char16_t* kind : {u"TStringGrid", u"TMemo"}) {
    const auto part = Window(kind);
    // The glow is the last child of the root element.
    const auto glows = [&] { return part->Current().Children.back().Enabled; };
    EXPECT_FALSE(glows());
    part->SetState(TStyleState::IsFocused, true);
    EXPECT_TRUE(glows());
    part->SetState(TStyleState::IsFocused, false);
    EXPECT_FALSE(glows());
  }
  for (const char16_t* kind : {u"TForm", u"TTabControl", u"TTabItem", u"TToolBar", u"TSpeedButton"}) {
    // These kinds' trees show no effects, read from Root rather than Current.
    EXPECT_EQ(Describe(Window(kind)->Root(), "effects"), "0");
  }
}

TEST_F(Styled, GridReadsItsBrushesByNameInAnyCase) {
  const auto grid = Window(u"TStringGrid");
  // Brush names match in any case, and a name with no brush gives an empty result.
  ASSERT_TRUE(grid->Brush(u"LineFill"));
  EXPECT_EQ(grid->Brush(u"LineFill")->Color, 0xFF202020u);
  EXPECT_FALSE(grid->Brush(u"AlternatingRowBackground"));
  const auto cell = Window(u"TTextCell");
  EXPECT_EQ(cell->Brush(u"foreground")->Color, 0xFFEAEAEAu);
  EXPECT_EQ(cell->Brush(u"selection")->Stops.size(), 3u);
}

TEST_F(Styled, EmbeddedControlsAnimateOnTheirOwn) {
  const auto grid = Window(u"TStringGrid");
  // Embedded finds by name the instance made for a control inside the style, or returns null. The
  // scroll bar, its buttons and the thumb each have their own instance.
  TStyleInstance* bar = grid->Embedded(u"vscrollbar");
  ASSERT_NE(bar, nullptr);
  TStyleInstance* top = bar->Embedded(u"topbutton");
  TStyleInstance* bottom = bar->Embedded(u"bottombutton");
  ASSERT_TRUE(top && bottom);
  EXPECT_EQ(top->StyleName(), u"scrollbartopbutton");
  TStyleInstance* thumb = bar->Embedded(u"vtrack")->Embedded(u"thumb");
  ASSERT_NE(thumb, nullptr);
  EXPECT_EQ(thumb->StyleName(), u"vthumbstyle");

  top->SetState(TStyleState::IsMouseOver, true);
  // The grid counts as animating while an embedded instance is, until the 0.2 s hover run ends.
  EXPECT_TRUE(grid->Animating());
  clock.Advance(0.2);
  EXPECT_FALSE(grid->Animating());
  EXPECT_EQ(top->Current().Fill.Color, 0xFF585858u);
  EXPECT_EQ(bottom->Current().Fill.Color, 0xFF484848u);
  thumb->SetState(TStyleState::IsMouseOver, true);
  clock.Advance(0.1);
  EXPECT_EQ(*thumb->Brush(u"background"), (TStyleBrush{TStyleBrush::TKind::Solid, 0xFF585858, {}}));
  // The grid's picture carries the looks as they are now.
  const TStyleElement now = grid->Current();
  // Navigate walks part names and #child indexes. The grid's Current carries the embedded
  // instances' present looks.
  EXPECT_EQ(Navigate(now, "vscrollbar/#0/topbutton/#0")->Fill.Color, 0xFF585858u);
  EXPECT_EQ(Navigate(now, "vscrollbar/#0/bottombutton/#0")->Fill.Color, 0xFF484848u);
}

TEST_F(Styled, APartThatFindsNothingHasNoInstance) {
  // Window yields null when no style exists for the kind.
  EXPECT_EQ(Window(u"THeader"), nullptr);
  EXPECT_EQ(Window(u"TStringColumn"), nullptr);
}

TEST_F(Styled, AnObjectThatEmbedsItselfEndsThere) {
  // The inner control names the same kind as the object it sits in, so no embedded instance is
  // made for it.
  const auto i = Make(R"({"kind": "box", "children": [{"kind": "control", "name": "inner", "class": "TPanel"}]})");
  ASSERT_TRUE(i);
  EXPECT_EQ(i->Embedded(u"inner"), nullptr);
}

}  // namespace

namespace {

TEST(StyleClock, TheProgramsClockIsSteadyUnlessATestReplacesIt) {
  // StyleClock is the steady clock unless SetStyleClock installs another; passing null restores
  // the steady one at the same address.
  const TStyleClock& steady = StyleClock();
  const double before = steady.Now();
  EXPECT_GE(steady.Now(), before);
  TSteppedStyleClock stepped;
  stepped.Set(42);
  SetStyleClock(&stepped);
  EXPECT_EQ(StyleClock().Now(), 42);
  SetStyleClock(nullptr);
  EXPECT_EQ(&StyleClock(), &steady);
}

}  // namespace
