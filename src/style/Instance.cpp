/*
 * Builds and runs per-part style instances. Make finds a style object, guards against embedding
 * loops and constructs an instance that copies the object and creates instances for embedded
 * controls in turn. A state change starts animations through RunTriggers, which records a Run with
 * the clock time and a sequence number. Current copies the stored tree and Resolve applies running
 * animations, effect triggers and embedded looks to that copy, which Snapshot then lays out. runs_
 * and embedded_ are matched to elements only by tree-order position, so every walk over the tree
 * must count animations and controls the same way.
 */
#include "style/Instance.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "rtl/Names.h"
#include "style/ElementLayout.h"

namespace {

int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Visits every element below `e` in tree order with the element that holds it.
template <class E, class F>
void ForEachChild(E& e, F&& f) {
  // Does not visit e itself, so the style object's root is never treated as an animation or
  // control.
  for (auto& child : e.Children) {
    f(e, child);
    ForEachChild(child, f);
  }
}

float Lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }

TAnimationValue Interpolate(const TAnimationValue& from, const TAnimationValue& to, double t) {
  // Both ends must hold the same alternative; std::get throws std::bad_variant_access otherwise.
  if (const auto* a = std::get_if<TAlphaColor>(&from)) return InterpolateColor(*a, std::get<TAlphaColor>(to), t);
  if (const auto* a = std::get_if<float>(&from)) return Lerp(*a, std::get<float>(to), t);
  const TBounds& a = std::get<TBounds>(from);
  const TBounds& b = std::get<TBounds>(to);
  return TBounds{Lerp(a.Left, b.Left, t), Lerp(a.Top, b.Top, t), Lerp(a.Right, b.Right, t),
                 Lerp(a.Bottom, b.Bottom, t)};
}

// The animation's value at `progress` (0 at its start value, 1 at its stop value).
TAnimationValue ValueAt(const TStyleElement& anim, double progress) {
  if (anim.Kind != TElementKind::KeyFrameAnimation) return Interpolate(anim.Start, anim.Stop, progress);
  const auto& keys = anim.Keys;
  // Before the first key the first value holds, and after the last key the last value. Keys at 0,
  // 0.5 and 1 with values 0, 10 and 20 give 5 at progress 0.25, half of the first span. Two keys
  // at the same time give the later value.
  if (progress <= keys.front().Time) return keys.front().Value;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (progress <= keys[i].Time) {
      const double span = keys[i].Time - keys[i - 1].Time;
      return Interpolate(keys[i - 1].Value, keys[i].Value, span <= 0 ? 1 : (progress - keys[i - 1].Time) / span);
    }
  }
  return keys.back().Value;
}

void Apply(TStyleElement& target, TAnimatedProperty property, const TAnimationValue& v) {
  switch (property) {
    case TAnimatedProperty::Fill:
      target.Fill.SetAnimatedColor(std::get<TAlphaColor>(v));
      break;
    case TAnimatedProperty::Frame:
      target.Frame.Color = std::get<TAlphaColor>(v);
      break;
    case TAnimatedProperty::Color:
      // A brush object's colour is its brush.
      if (target.Kind == TElementKind::Brush) {
        target.Fill.SetAnimatedColor(std::get<TAlphaColor>(v));
      } else {
        target.Color = std::get<TAlphaColor>(v);
      }
      break;
    case TAnimatedProperty::Opacity:
      // Opacity and softness are held to 0..1 whatever value the animation reaches; other numbers
      // are applied as they come.
      target.Opacity = std::clamp(std::get<float>(v), 0.0f, 1.0f);
      break;
    case TAnimatedProperty::Softness:
      target.Softness = std::clamp(std::get<float>(v), 0.0f, 1.0f);
      break;
    case TAnimatedProperty::Radius:
      target.Radius = std::get<float>(v);
      break;
    case TAnimatedProperty::X:
      target.Position.X = std::get<float>(v);
      break;
    case TAnimatedProperty::Y:
      target.Position.Y = std::get<float>(v);
      break;
    case TAnimatedProperty::Width:
      target.Width = std::get<float>(v);
      break;
    case TAnimatedProperty::Height:
      target.Height = std::get<float>(v);
      break;
    case TAnimatedProperty::Margins:
      target.Margins = std::get<TBounds>(v);
      break;
    case TAnimatedProperty::Inset:
      target.Inset = std::get<TBounds>(v);
      break;
  }
}

}  // namespace

TSteadyStyleClock::TSteadyStyleClock() : origin_(SteadyNanoseconds()) {}

double TSteadyStyleClock::Now() const { return static_cast<double>(SteadyNanoseconds() - origin_) * 1e-9; }

namespace {
const TStyleClock* programClock = nullptr;
}  // namespace

const TStyleClock& StyleClock() {
  static const TSteadyStyleClock steady;
  // The steady clock is made on the first call, so its times count from then.
  return programClock ? *programClock : steady;
}

void SetStyleClock(const TStyleClock* clock) { programClock = clock; }

std::unique_ptr<TStyleInstance> TStyleInstance::Create(const TStyleSources& sources, const TStyleClock& clock,
                                                       const TStyleKind& kind, StringView styleLookup,
                                                       const TStyleStates& states) {
  std::vector<String> chain;
  return Make(sources, clock, kind, styleLookup, states, chain);
}

std::unique_ptr<TStyleInstance> TStyleInstance::Make(const TStyleSources& sources, const TStyleClock& clock,
                                                     const TStyleKind& kind, StringView styleLookup,
                                                     const TStyleStates& states, std::vector<String>& chain) {
  const TStyleFound found = FindStyleObject(sources, kind, styleLookup);
  if (!found.Object) return nullptr;
  // An object that embeds a control styled by itself (directly or further
  // down) would never end: that control stays without a look.
  const String key = LowerCaseAscii(found.Name);
  // chain holds the lower-cased names of the objects being built on the current embedding path: an
  // object A that embeds a control styled A finds A here and gets nullptr. The name is popped
  // after construction, so siblings may still share a style.
  if (std::find(chain.begin(), chain.end(), key) != chain.end()) return nullptr;
  chain.push_back(key);
  std::unique_ptr<TStyleInstance> instance(
      new TStyleInstance(sources, clock, kind, found.Name, *found.Object, states, chain));
  chain.pop_back();
  return instance;
}

TStyleInstance::TStyleInstance(const TStyleSources& sources, const TStyleClock& clock, TStyleKind kind,
                               String styleName, const TStyleElement& object, const TStyleStates& states,
                               std::vector<String>& chain)
    : clock_(clock), kind_(std::move(kind)), styleName_(std::move(styleName)), root_(object), states_(states) {
  ForEachChild(root_, [&](const TStyleElement&, const TStyleElement& e) {
    // Each Run begins unstarted. Embedded controls get default states, with only IsVisible set,
    // and a null entry is kept for a control with no object so that the indexes stay aligned.
    if (IsAnimation(e.Kind)) runs_.emplace_back();
    if (e.Kind == TElementKind::Control) {
      embedded_.push_back(Make(sources, clock, StyleKindOf(e.ControlClass), e.StyleLookup, {}, chain));
    }
  });
  RunTriggers(TStyleState::IsFocused);
  if (kind_.StylesSelected) RunTriggers(TStyleState::IsSelected);
}

TStyleInstance::~TStyleInstance() = default;

void TStyleInstance::SetState(TStyleState s, bool value) {
  if (states_.Get(s) == value) return;
  states_.Set(s, value);
  RunTriggers(s);
}

void TStyleInstance::RunTriggers(TStyleState s) {
  const double now = clock_.Now();
  size_t index = 0;
  ForEachChild(root_, [&](const TStyleElement&, const TStyleElement& e) {
    if (!IsAnimation(e.Kind)) return;
    // The index moves for every animation, triggered or not, so it stays aligned with runs_.
    Run& run = runs_[index++];
    bool backwards;
    if (e.Trigger.Names(s) && e.Trigger.Holds(states_)) {
      backwards = e.Reversed;
    } else if (e.InverseTrigger.Names(s) && e.InverseTrigger.Holds(states_)) {
      backwards = !e.Reversed;
    } else {
      return;
    }
    // A run that is already going restarts from its beginning. When both triggers hold, the
    // trigger wins over the inverse trigger. The growing sequence number marks this start as the
    // newest.
    run = {true, backwards, now, ++sequence_};
  });
}

TStyleInstance* TStyleInstance::Embedded(StringView partName) const {
  size_t index = 0;
  TStyleInstance* result = nullptr;
  bool found = false;
  ForEachChild(root_, [&](const TStyleElement&, const TStyleElement& e) {
    if (e.Kind != TElementKind::Control) return;
    // The index counts every control element, found or not, so it matches embedded_; the first
    // match wins.
    if (!found && SameText(e.Name, partName)) {
      result = embedded_[index].get();
      found = true;
    }
    ++index;
  });
  return result;
}

TStyleInstance::THit TStyleInstance::EmbeddedAt(const TRectF& box, TPointF point) const {
  const TStyleElement tree = Snapshot(box);
  THit hit;
  size_t control = 0;
  // Later siblings are drawn over earlier ones, so the last match is on top.
  const std::function<void(const TStyleElement&, bool)> walk = [&](const TStyleElement& e, bool shown) {
    for (const TStyleElement& child : e.Children) {
      const bool childShown = shown && child.Visible;
      // A control element's children are its look from Current and are not walked, so this counter
      // only meets this instance's own controls.
      if (child.Kind == TElementKind::Control) {
        TStyleInstance* inner = embedded_[control++].get();
        if (inner && childShown && child.Box.Contains(point)) hit = {inner, child.Box};
        continue;  // its look belongs to its own instance
      }
      walk(child, childShown);
    }
  };
  walk(tree, tree.Visible);
  if (!hit.Instance) return hit;
  // The search continues in the hit control's look, laid out in its box, and keeps the outer hit
  // when nothing deeper lies under the point.
  const THit deeper = hit.Instance->EmbeddedAt(hit.Box, point);
  return deeper.Instance ? deeper : hit;
}

void TStyleInstance::Resolve(TStyleElement& tree) const {
  const double now = clock_.Now();
  struct Pending {
    TStyleElement* target;
    const TStyleElement* animation;
    const Run* run;
  };
  std::vector<Pending> pending;
  std::vector<std::pair<TStyleElement*, const TStyleInstance*>> looks;
  size_t animation = 0, control = 0;
  ForEachChild(tree, [&](TStyleElement& parent, TStyleElement& e) {
    if (IsAnimation(e.Kind)) {
      // The tree is a copy of root_ with the same shape, so these counters match runs_ and
      // embedded_.
      const Run& run = runs_[animation++];
      if (run.Started) pending.push_back({&parent, &e, &run});
    } else if (IsEffect(e.Kind) && !e.Trigger.Empty()) {
      // Effects without a trigger keep their stored Enabled value.
      e.Enabled = e.Trigger.Holds(states_);
    } else if (e.Kind == TElementKind::Control) {
      if (const TStyleInstance* inner = embedded_[control].get()) looks.emplace_back(&e, inner);
      ++control;
    }
  });
  // A stable sort by start order applies the newest start on a property last, so it wins.
  std::stable_sort(pending.begin(), pending.end(),
                   [](const Pending& a, const Pending& b) { return a.run->Sequence < b.run->Sequence; });
  for (const Pending& p : pending) {
    const double d = p.animation->Duration;
    // Example: with Duration 0.2, a start at 1.0 and now at 1.05, progress is 0.25, or 0.75 when
    // backwards. A finished run stays at its end value because Started is never cleared, and a
    // zero duration jumps there at once.
    double progress = d <= 0 ? 1.0 : std::clamp((now - p.run->Start) / d, 0.0, 1.0);
    if (p.run->Backwards) progress = 1.0 - progress;
    Apply(*p.target, p.animation->Property, ValueAt(*p.animation, progress));
  }
  // Last, so that the walk above stays in this object's own tree; from the
  // back, so that no addition moves an element still waiting for its look.
  for (auto it = looks.rbegin(); it != looks.rend(); ++it) it->first->Children.push_back(it->second->Current());
}

TStyleElement TStyleInstance::Current() const {
  // A fresh copy on each call, so root_ never carries animated values.
  TStyleElement tree = root_;
  Resolve(tree);
  return tree;
}

TStyleElement TStyleInstance::Snapshot(const TRectF& box) const {
  TStyleElement tree = Current();
  LayoutElement(tree, box);
  return tree;
}

std::optional<TStyleBrush> TStyleInstance::Brush(StringView partName) const {
  const TStyleElement tree = Current();
  const TStyleElement* part = ::FindPart(tree, partName);
  // The part is found in the resolved tree, so the fill includes animations; other kinds give
  // nullopt.
  if (!part || !(part->Kind == TElementKind::Brush || IsShape(part->Kind))) return std::nullopt;
  return part->Fill;
}

bool TStyleInstance::Animating() const {
  const double now = clock_.Now();
  size_t index = 0;
  bool moving = false;
  ForEachChild(root_, [&](const TStyleElement&, const TStyleElement& e) {
    if (!IsAnimation(e.Kind)) return;
    const Run& run = runs_[index++];
    // A zero or negative duration never counts as moving.
    if (run.Started && now < run.Start + e.Duration) moving = true;
  });
  if (moving) return true;
  // Null embedded entries are skipped.
  return std::any_of(embedded_.begin(), embedded_.end(), [](const auto& e) { return e && e->Animating(); });
}
