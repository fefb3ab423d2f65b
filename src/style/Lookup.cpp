/*
 * Looks up the style kind of a class name in a fixed table and forms the style names a kind asks
 * for. It then searches the window's set and the platform default for a part's style object.
 * FindStyleObject uses StyleKindOf's result through KindStyleName, and takes the parent class's
 * default name for its last step. The search is one chain of short-circuited lookups, so the first
 * hit wins and later sources are not consulted.
 */
#include "style/Lookup.h"

#include "rtl/Names.h"

namespace {

// The kinds of this program's parts and of the controls that style objects
// embed. Most derive from the plain styled control; a few from a closer kind.
const TStyleKind kKinds[] = {
    {u"TForm", u"", u"backgroundstyle"},
    {u"TTabControl", u"TStyledControl", u""},
    {u"TTabItem", u"TTextControl", u"", true},
    {u"TToolBar", u"TStyledControl", u""},
    {u"TSpeedButton", u"TButton", u""},
    {u"TButton", u"TTextControl", u""},
    {u"TStringGrid", u"TGrid", u"gridstyle"},
    {u"TGrid", u"TStyledControl", u""},
    {u"THeader", u"TStyledControl", u""},
    {u"THeaderItem", u"TButton", u"headeritemstyle"},
    {u"TStringColumn", u"TColumn", u""},
    {u"TTextCell", u"TEdit", u""},
    {u"TEdit", u"TStyledControl", u""},
    {u"TMemo", u"TStyledControl", u""},
    {u"TScrollBar", u"TStyledControl", u""},
    {u"TSmallScrollBar", u"TScrollBar", u""},
    {u"TTrack", u"TStyledControl", u""},
    {u"TThumb", u"TStyledControl", u""},
    {u"TCheckBox", u"TTextControl", u""},
    {u"TListBox", u"TStyledControl", u""},
    {u"TPopupBox", u"TButton", u""},
};

}  // namespace

// Linear scan with SameText, so "tmemo" finds the TMemo row. A class missing from the table gets
// an empty parent and an empty style name. KindStyleName then falls back to the default name, and
// FindStyleObject skips the parent step.
TStyleKind StyleKindOf(StringView className) {
  for (const TStyleKind& k : kKinds) {
    if (SameText(k.ClassName, className)) return k;
  }
  return {String(className), u"", u""};
}

String DefaultStyleName(StringView className) {
  StringView base = className;
  // Only one leading T or t is dropped: "TMemo" -> "Memo" -> "memostyle". A name without it keeps
  // every letter ("Grid" -> "gridstyle"), and an empty name gives "style".
  if (!base.empty() && (base.front() == u'T' || base.front() == u't')) base.remove_prefix(1);
  return LowerCaseAscii(base) + u"style";
}

String KindStyleName(const TStyleKind& kind) {
  // The TForm row carries "backgroundstyle", so it returns that; the TMemo row has none, so it
  // returns "memostyle".
  return kind.StyleName.empty() ? DefaultStyleName(kind.ClassName) : kind.StyleName;
}

TStyleFound FindStyleObject(const TStyleSources& sources, const TStyleKind& kind, StringView styleLookup) {
  // Returns false for a null set or an empty name, so an empty styleLookup or a kind without a
  // parent drops out of the chain. Name is taken from the entry whose Root is the found object, so
  // it comes in the set's stored spelling, not the case asked for.
  const auto seek = [](const TStyleSet* set, StringView name, bool window, TStyleFound& found) {
    if (!set || name.empty()) return false;
    const TStyleElement* object = set->Find(name);
    if (!object) return false;
    found.Object = object;
    found.FromWindowSet = window;
    for (const auto& entry : set->Entries()) {
      if (&entry.Root == object) found.Name = entry.Name;
    }
    return true;
  };
  TStyleFound found;
  const String kindName = KindStyleName(kind);
  // Always the parent's default name, never the parent's own StyleName: TStringGrid's parent TGrid
  // gives "gridstyle".
  const String parentName = kind.ParentClassName.empty() ? String() : DefaultStyleName(kind.ParentClassName);
  // The parent name is tried only in the platform default, not in the window's set.
  if (seek(sources.WindowSet, styleLookup, true, found) || seek(sources.PlatformDefault, styleLookup, false, found) ||
      seek(sources.WindowSet, kindName, true, found) || seek(sources.PlatformDefault, kindName, false, found) ||
      seek(sources.PlatformDefault, parentName, false, found)) {
    return found;
  }
  // Nothing found in any step: Object is nullptr, Name empty, FromWindowSet false.
  return {};
}
