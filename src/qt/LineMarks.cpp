#include "qt/LineMarks.h"

#include <algorithm>

#include "qt/QtText.h"

namespace {

char16_t MarkOf(char16_t c) {
  for (const auto& m : kLineMarks) {
    if (m.Break == c) return m.Mark;
  }
  return c;
}

char16_t BreakOf(char16_t c) {
  for (const auto& m : kLineMarks) {
    if (m.Mark == c) return m.Break;
  }
  return c;
}

bool IsBreak(char16_t c) { return MarkOf(c) != c; }

}  // namespace

void AppendShownLine(QString& shown, StringView line) {
  if (std::none_of(line.begin(), line.end(), IsBreak)) {
    shown.append(ToQString(line));
    return;
  }
  for (const char16_t c : line) shown.append(QChar(MarkOf(c)));
}

String ShownLine(StringView line) {
  String shown(line);
  for (char16_t& c : shown) c = MarkOf(c);
  return shown;
}

String LineFromShown(const QString& shown) {
  String line = FromQString(shown);
  for (char16_t& c : line) c = BreakOf(c);
  return line;
}

bool HoldsBreak(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return IsBreak(c.unicode()); });
}

QString BreaksAsNewLines(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QChar& c : text) {
    if (IsBreak(c.unicode())) c = QLatin1Char('\n');
  }
  return text;
}
