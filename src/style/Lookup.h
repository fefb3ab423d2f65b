#pragma once
#include <vector>

#include "style/StyleSet.h"

// What a part is, as far as finding its look goes.
struct TStyleKind {
  String ClassName;        // "TMemo"
  String ParentClassName;  // the kind it derives from; empty for none
  String StyleName;        // the name it asks for instead of the default one; empty for none
  bool StylesSelected = false;  // styling runs its selected state once (tab headers)
};

// The kind of that class name, any case. Kinds the style layer does not know
// are their own, with no parent.
TStyleKind StyleKindOf(StringView className);

// The name formed from a class: "TMemo" -> "memostyle".
String DefaultStyleName(StringView className);
// The name a kind asks for: its own (the window's "backgroundstyle") or the default.
String KindStyleName(const TStyleKind& kind);

// Where a part looks for its object: the window's set (may be null) before the
// platform's default look.
struct TStyleSources {
  const TStyleSet* WindowSet = nullptr;
  const TStyleSet* PlatformDefault = &PlatformDefaultStyles();
};

struct TStyleFound {
  const TStyleElement* Object = nullptr;  // nullptr: the part draws nothing of its own
  String Name;                            // the name it was found under, as the set stores it
  bool FromWindowSet = false;
};

// A part's object: the given name first (set, then default), then the kind's
// name (set, then default), then in the default the parent kind's name.
TStyleFound FindStyleObject(const TStyleSources& sources, const TStyleKind& kind, StringView styleLookup = {});
