#pragma once
#include <QString>

#include "rtl/String.h"

// The editor shows one name per line, but a name may itself hold characters
// that the editor would break the line at: line feed, carriage return, U+2028,
// U+2029 and the noncharacters U+FDD0 and U+FDD1, which Qt's text document
// keeps for its own frames. Each shows as a mark of its own instead, so the
// name stays on its line.
inline constexpr struct {
  char16_t Break, Mark;
} kLineMarks[] = {
    {u'\n', u'\u240A'},    // ␊
    {u'\r', u'\u240D'},    // ␍
    {u'\u2028', u'\u2424'},  // ␤
    {u'\u2029', u'\u204B'},  // ⁋
    {u'\uFDD0', u'\u2426'},  // ␦
    {u'\uFDD1', u'\u2425'},  // ␥
};

// The line as the editor shows it, appended to shown.
void AppendShownLine(QString& shown, StringView line);
// The same on its own, for a grid cell: a name shows alike everywhere.
String ShownLine(StringView line);
// The line an edited block of the editor stands for: marks back to breaks.
String LineFromShown(const QString& shown);
// Text that comes into the editor (pasted, typed, composed): every break in it
// starts a new line, as Return does.
QString BreaksAsNewLines(QString text);
bool HoldsBreak(const QString& text);
