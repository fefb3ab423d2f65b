#include "style/StyleSet.h"

std::string_view PlatformDefaultStyleData();

const TStyleSet& PlatformDefaultStyles() {
  static const TStyleSet set = TStyleSet::Read(PlatformDefaultStyleData());
  return set;
}
