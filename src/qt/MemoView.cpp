#include "qt/MemoView.h"

#include <QPainter>
#include <QTextDocument>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "rtl/StringList.h"

namespace {
// Below this many lines the model's copy costs too little to be worth letting go.
constexpr int kLinesWorthLettingGo = 10'000;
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
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!settingText_) userEdited_ = true;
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

void MemoView::FlushEdits() {
  if (!userEdited_ && !linesInView_) return;
  userEdited_ = false;
  linesInView_ = false;
  // The raw text keeps every character as typed (non-breaking spaces too);
  // blocks are separated by U+2029.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  memo_.TakeUserLines(SplitLines(FromQString(text)));
  modelChanged_ = false;
  // Once the handler is done, the copy can go again if it left the lines alone.
  ControlView::ModelChanged();
}

void MemoView::Refresh() {
  if (!modelChanged_) {
    if (!linesInView_) LetGoOfModelLines();
    return;
  }
  userEdited_ = false;  // the model is the truth once a handler has changed it
  modelChanged_ = false;
  const TMemoLines& lines = memo_.Lines();
  qsizetype size = lines.Count();
  for (const String& line : lines.Items()) size += static_cast<qsizetype>(line.size());
  QString text;
  text.reserve(size);
  for (int i = 0; i < lines.Count(); ++i) {
    if (i > 0) text.append(QLatin1Char('\n'));
    text.append(ToQString(lines.Items()[static_cast<size_t>(i)]));
  }
  settingText_ = true;
  setPlainText(text);
  settingText_ = false;
  LetGoOfModelLines();
}

void MemoView::LetGoOfModelLines() {
  const int count = memo_.Lines().Count();
  if (count < kLinesWorthLettingGo) return;
  memo_.TakeUserLines({});
  linesInView_ = true;
#ifdef __GLIBC__
  // A million freed lines would otherwise stay resident as free heap.
  malloc_trim(0);
#endif
}
