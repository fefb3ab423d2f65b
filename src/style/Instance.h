#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "style/Lookup.h"

// Where animations take their time from: seconds since any fixed start.
class TStyleClock {
 public:
  virtual ~TStyleClock() = default;
  virtual double Now() const = 0;
};

// The program's clock: steady time since the clock was made.
class TSteadyStyleClock final : public TStyleClock {
 public:
  TSteadyStyleClock();
  double Now() const override;

 private:
  int64_t origin_;
};

// A clock that moves only when told, so that a test can look at an animation
// at the moment it chooses.
class TSteppedStyleClock final : public TStyleClock {
 public:
  double Now() const override { return now_; }
  void Set(double seconds) { now_ = seconds; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

// The clock the program's looks run on: a steady one, unless a test has put
// another in its place (before the parts it should drive are styled).
const TStyleClock& StyleClock();
void SetStyleClock(const TStyleClock* clock);  // nullptr: the steady one again

// One part's own copy of its style object, with the part's states and the
// animations they started. Controls embedded in the object have instances of
// their own, held here.
class TStyleInstance {
 public:
  // Styles a part of that kind: finds its object (the given style name first),
  // copies it, styles the controls it embeds, takes the part's states as they
  // are, then runs the triggers of its focused state (every part) and of its
  // selected state (kinds that ask for that) once, so that the part shows the
  // look of its state from the start. nullptr when no object is found: the part
  // then draws nothing of its own. The sources and the clock must outlive it.
  static std::unique_ptr<TStyleInstance> Create(const TStyleSources& sources, const TStyleClock& clock,
                                                const TStyleKind& kind, StringView styleLookup = {},
                                                const TStyleStates& states = {});
  ~TStyleInstance();

  const TStyleKind& Kind() const { return kind_; }
  // The name the object was found under.
  const String& StyleName() const { return styleName_; }

  bool State(TStyleState s) const { return states_.Get(s); }
  const TStyleStates& States() const { return states_; }
  // A change of a state starts every animation whose trigger names that state
  // and holds now (from its start value), and every one whose inverse trigger
  // does (the other way). Setting a state to the value it has does nothing.
  void SetState(TStyleState s, bool value);

  // The object's values before animations. The part may change values here
  // (texts, visibility, frame sides, a thumb's place) but not the tree's shape.
  TStyleElement& Root() { return root_; }
  const TStyleElement& Root() const { return root_; }
  TStyleElement* FindPart(StringView name) { return ::FindPart(root_, name); }
  const TStyleElement* FindPart(StringView name) const { return ::FindPart(root_, name); }
  // The instance of the embedded control of that part name (first in tree
  // order); nullptr when there is no such part or it found no object.
  TStyleInstance* Embedded(StringView partName) const;

  // The innermost embedded control shown under the point, when the look is
  // laid out in `box`, and where it lies: pointer input passes through every
  // shape, text and box of a look to the control beneath. Instance nullptr
  // when the point falls on none (the part itself takes it).
  struct THit {
    TStyleInstance* Instance = nullptr;
    TRectF Box;
  };
  THit EmbeddedAt(const TRectF& box, TPointF point) const;

  // The tree with each animated value and effect as it is now; each embedded
  // control holds its own look (as now) as its one child.
  TStyleElement Current() const;
  // Current(), laid out in the box the part gives its object.
  TStyleElement Snapshot(const TRectF& box) const;
  // The fill of a brush object or shape of that part name, as it is now.
  std::optional<TStyleBrush> Brush(StringView partName) const;
  // Some animation here or in an embedded control has not reached its end:
  // the part should be drawn again.
  bool Animating() const;

 private:
  struct Run {
    bool Started = false;
    bool Backwards = false;
    double Start = 0;
    uint64_t Sequence = 0;  // later starts win over earlier ones on the same property
  };

  TStyleInstance(const TStyleSources& sources, const TStyleClock& clock, TStyleKind kind, String styleName,
                 const TStyleElement& object, const TStyleStates& states, std::vector<String>& chain);
  static std::unique_ptr<TStyleInstance> Make(const TStyleSources& sources, const TStyleClock& clock,
                                              const TStyleKind& kind, StringView styleLookup,
                                              const TStyleStates& states, std::vector<String>& chain);
  void RunTriggers(TStyleState s);
  void Resolve(TStyleElement& tree) const;

  const TStyleClock& clock_;
  TStyleKind kind_;
  String styleName_;
  TStyleElement root_;
  TStyleStates states_;
  std::vector<Run> runs_;  // one per animation, in tree order
  std::vector<std::unique_ptr<TStyleInstance>> embedded_;  // one per control element, in tree order
  uint64_t sequence_ = 0;
};
