/*
 * Translates between names that hold line-break characters and the editor's one-line-per-name
 * display, using the kLineMarks table in both directions. A name goes into the editor through
 * AppendShownLine. Once the text is in a block, FlagBreakMarks tags the marks that stand for
 * breaks, and LineFromBlock later turns only those tagged marks back into breaks.
 */
#include "qt/LineMarks.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextCursor>

#include "qt/QtText.h"

namespace {

// A character that is not a break comes back unchanged, which is what IsBreak tests.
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
bool IsMark(char16_t c) { return BreakOf(c) != c; }

}  // namespace

bool AppendShownLine(QString& shown, StringView line) {
  // The fast path leaves the line as it is. It returns false, so the caller skips flagging.
  if (std::none_of(line.begin(), line.end(), IsBreak)) {
    shown.append(ToQString(line));
    return false;
  }
  for (const char16_t c : line) shown.append(QChar(MarkOf(c)));
  return true;
}

String ShownLine(StringView line) {
  String shown(line);
  for (char16_t& c : shown) c = MarkOf(c);
  return shown;
}

void FlagBreakMarks(const QTextBlock& block, StringView line) {
  QTextCharFormat flag;
  flag.setProperty(kBreakMarkProperty, true);
  QTextCursor cursor(block);
  // The block shows the line character for character; a run of breaks takes
  // its flag at once.
  for (size_t i = 0; i < line.size();) {
    if (!IsBreak(line[i])) {
      ++i;
      continue;
    }
    // Each run of breaks gets a single merge. In "a\r\nb", positions 1 to 3 are flagged in one
    // call.
    size_t end = i + 1;
    while (end < line.size() && IsBreak(line[end])) ++end;
    // Block positions match indices into line because each break shows as exactly one mark.
    cursor.setPosition(block.position() + static_cast<int>(i));
    cursor.setPosition(block.position() + static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(flag);
    i = end;
  }
}

String LineFromBlock(const QTextBlock& block) {
  const QString shown = block.text();
  // Without any mark, no character can be flagged, so the text reads back as it is.
  if (!HoldsMark(shown)) return FromQString(shown);
  String line;
  line.reserve(static_cast<size_t>(shown.size()));
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment part = it.fragment();
    const bool flagged = part.charFormat().boolProperty(kBreakMarkProperty);
    for (const QChar c : part.text()) line.push_back(flagged ? BreakOf(c.unicode()) : c.unicode());
  }
  return line;
}

bool HoldsBreak(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return IsBreak(c.unicode()); });
}

bool HoldsMark(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return IsMark(c.unicode()); });
}

QString BreaksAsNewLines(QString text) {
  // The pair is replaced first so that it starts one line, not two: "a\r\nb" becomes "a\nb", not
  // "a\n\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  for (QChar& c : text) {
    if (IsBreak(c.unicode())) c = QLatin1Char('\n');
  }
  return text;
}
