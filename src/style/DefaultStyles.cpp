/*
 * Reads the default style resource once, on first use, and shares it.
 */
#include "rtl/Resources.h"
#include "style/StyleSet.h"

const TStyleSet& PlatformDefaultStyles() {
  static const TStyleSet set = TStyleSet::Read(FindResource(u"default.style"));
  return set;
}
