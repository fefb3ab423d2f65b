#pragma once
#include <QString>

#include "rtl/String.h"

// Both sides are UTF-16, lone surrogates included, so nothing is lost either way.
inline QString ToQString(StringView s) {
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}
inline String FromQString(const QString& s) {
  return String(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}
