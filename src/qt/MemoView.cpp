#include "qt/MemoView.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>

#include "qt/LineMarks.h"
#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "rtl/Memory.h"

namespace {
// Dropping a document this long frees enough to be worth handing back.
constexpr int kLinesWorthReturning = 10'000;
}  // namespace

MemoView::MemoView(TMemo& memo, QWidget* parent)
    : QPlainTextEdit(parent), ControlView(memo, *this), memo_(memo), look_(StyleLook(memo, u"TMemo")) {
  if (look_) {
    QPalette colours = palette();
    if (const auto text = look_->Brush(u"foreground")) {
      colours.setBrush(QPalette::Text, ToQBrushPerShape(*text));
      colours.setBrush(QPalette::HighlightedText, ToQBrushPerShape(*text));
    }
    if (const auto selection = look_->Brush(u"selection")) {
      colours.setBrush(QPalette::Highlight, ToQBrushPerShape(*selection));
    }
    setPalette(colours);
    // The text starts at the edge of the look's `content`, which the viewport is.
    document()->setDocumentMargin(0);
    area_ = std::make_unique<ScrollAreaLook>(*this, *look_);
  }
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
  connect(document(), &QTextDocument::contentsChange, this, [this](int position, int, int added) {
    if (!settingText_) TakeUserChange(position, added);
  });
  Refresh();
}

MemoView::~MemoView() = default;

bool MemoView::event(QEvent* event) {
  if (event->type() != QEvent::Paint || !area_) return QPlainTextEdit::event(event);
  QPainter painter(this);
  area_->PaintFrame(painter);
  return true;
}

void MemoView::ModelChanged() {
  modelChanged_ = true;
  ControlView::ModelChanged();
}

void MemoView::Refresh() {
  if (!modelChanged_) return;
  modelChanged_ = false;
  const TMemoLines& lines = memo_.Lines();
  const int count = lines.Count();
  qsizetype size = count;
  for (int i = 0; i < count; ++i) size += static_cast<qsizetype>(lines.GetView(i).size());
  QString text;
  text.reserve(size);
  std::vector<int> withBreaks;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text.append(QLatin1Char('\n'));
    if (AppendShownLine(text, lines.GetView(i))) withBreaks.push_back(i);
  }
  const bool longText = document()->blockCount() >= kLinesWorthReturning || count >= kLinesWorthReturning;
  // A text that brings the vertical bar in narrows the viewport, and Qt then
  // lays every line out again, which leaves a third of a kilobyte per line
  // behind. The bar goes in first, while the document is still the old one.
  const bool barComes = !verticalScrollBar()->isVisible() &&
                        static_cast<qint64>(count) * fontMetrics().lineSpacing() > viewport()->height();
  if (barComes) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  settingText_ = true;
  setPlainText(text);
  if (!withBreaks.empty()) {
    // Flagging is part of showing the text, not an edit the user could undo.
    // One edit block, so that the layout hears of one change, not of each mark.
    QTextDocument& doc = *document();
    doc.setUndoRedoEnabled(false);
    QTextCursor batch(&doc);
    batch.beginEditBlock();
    for (const int i : withBreaks) FlagBreakMarks(doc.findBlockByNumber(i), lines.GetView(i));
    batch.endEditBlock();
    doc.setUndoRedoEnabled(true);
  }
  settingText_ = false;
  if (barComes) setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  if (longText) ReturnFreedMemory();
}

void MemoView::TakeUserChange(int position, int added) {
  // The blocks from the one the change starts in to the one it ends in now
  // stand where the model has the lines the change touched: as many lines as
  // those blocks, less the blocks the change added. An empty list shows as one
  // empty line. Qt may report a change on an empty line as reaching the start
  // of the next block; reading that block back does no harm, since every
  // block reads as exactly the name it stands for.
  const QTextDocument& doc = *document();
  const QTextBlock first = doc.findBlock(position);
  QTextBlock last = doc.findBlock(position + added);
  if (!last.isValid()) last = doc.lastBlock();
  if (!first.isValid()) return;
  const int shownBefore = std::max(memo_.Lines().Count(), 1);
  const int taken = last.blockNumber() - first.blockNumber() + 1;
  const int replaced = taken - (doc.blockCount() - shownBefore);
  std::vector<String> lines;
  lines.reserve(static_cast<size_t>(taken));
  for (QTextBlock b = first;; b = b.next()) {
    lines.push_back(LineFromBlock(b));
    if (b == last) break;
  }
  WriteUserInput([&] { memo_.Lines().Replace(first.blockNumber(), replaced, lines); });
}

void MemoView::keyPressEvent(QKeyEvent* event) {
  const bool separator = event->matches(QKeySequence::InsertLineSeparator) ||
                         event->text().contains(QChar::LineSeparator) ||
                         event->text().contains(QChar::ParagraphSeparator);
  if (!separator) {
    if (HoldsMark(event->text()) && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
      InsertAsTyped(event->text());
      event->accept();
      return;
    }
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent plain(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), event->isAutoRepeat());
  QPlainTextEdit::keyPressEvent(&plain);
  event->setAccepted(plain.isAccepted());
}

void MemoView::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (!HoldsBreak(commit) && !HoldsMark(commit)) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent plain(event->preeditString(), event->attributes());
  if (HoldsMark(commit)) {
    // The composition goes on as before; what it committed goes in as typed.
    InsertAsTyped(BreaksAsNewLines(commit));
  } else {
    plain.setCommitString(BreaksAsNewLines(commit), event->replacementStart(), event->replacementLength());
  }
  QPlainTextEdit::inputMethodEvent(&plain);
  event->setAccepted(plain.isAccepted());
}

void MemoView::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText()) return;
  const QString text = BreaksAsNewLines(source->text());
  if (HoldsMark(text)) {
    InsertAsTyped(text);
    return;
  }
  QMimeData plain;
  plain.setText(text);
  QPlainTextEdit::insertFromMimeData(&plain);
}

void MemoView::InsertAsTyped(const QString& text) {
  // Qt gives inserted text the format of the character before it, so a mark
  // typed after a flagged one would be flagged too, and read as a break.
  QTextCursor cursor = textCursor();
  QTextCharFormat format = cursor.charFormat();
  format.clearProperty(kBreakMarkProperty);
  cursor.insertText(text, format);
  setTextCursor(cursor);
  ensureCursorVisible();
}
