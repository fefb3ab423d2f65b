#include "qt/MemoView.h"

#include <QTextDocument>

#include "qt/QtText.h"
#include "rtl/StringList.h"

MemoView::MemoView(TMemo& memo, QWidget* parent) : QPlainTextEdit(parent), ControlView(memo, *this), memo_(memo) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(false);
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!settingText_) userEdited_ = true;
  });
  Refresh();
}

void MemoView::FlushEdits() {
  if (!userEdited_) return;
  userEdited_ = false;
  // The raw text keeps every character as typed (non-breaking spaces too);
  // blocks are separated by U+2029.
  QString text = document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  memo_.TakeUserLines(SplitLines(FromQString(text)));
}

void MemoView::Refresh() {
  userEdited_ = false;  // the model is the truth once a handler has changed it
  settingText_ = true;
  setPlainText(ToQString(memo_.Lines().Text()));
  settingText_ = false;
  setVisible(memo_.Visible());
}
