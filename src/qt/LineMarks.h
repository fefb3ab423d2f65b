#pragma once
#include <QString>
#include <QTextFormat>

#include "rtl/String.h"

class QTextBlock;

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

// Set in the character format of just the marks that stand for breaks, once
// the text is in the editor. Qt carries a character's format with it through
// typing around it, splits, joins, moves and undo, so which mark is a break is
// never guessed from the text: a name that really holds ␊ keeps it.
inline constexpr int kBreakMarkProperty = QTextFormat::UserProperty + 1;

// The line as the editor shows it, appended to shown; true when it held a
// break (and so needs FlagBreakMarks once it is in the editor).
bool AppendShownLine(QString& shown, StringView line);
// The same on its own, for a grid cell: a name shows alike everywhere.
String ShownLine(StringView line);
// Flags the marks of block that stand for the breaks of line, the name the
// block was made from.
void FlagBreakMarks(const QTextBlock& block, StringView line);
// The name a block of the editor stands for: each flagged mark the break it
// stands for, every other character itself.
String LineFromBlock(const QTextBlock& block);
// Text that comes into the editor (pasted, typed, composed): every break in it
// starts a new line, as Return does.
QString BreaksAsNewLines(QString text);
bool HoldsBreak(const QString& text);
// Marks typed or pasted are the characters themselves, and must not take the
// flag of a mark they are typed next to.
bool HoldsMark(const QString& text);
