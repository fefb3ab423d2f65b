#pragma once
#include <QPlainTextEdit>

#include "forms/Controls.h"
#include "qt/ControlView.h"

// The memo: plain text, no wrapping. The text document holds the lines while
// they show, and the model's copy is let go: with a million lines that copy
// alone would cost more than a hundred megabytes. A handler that reads the
// lines gets them from the document in one pass over the text, and the user's
// typing reaches the model the same way.
class MemoView : public QPlainTextEdit, public ControlView {
 public:
  MemoView(TMemo& memo, QWidget* parent);
  void ModelChanged() override;
  void Refresh() override;
  void FlushEdits() override;

 private:
  void LetGoOfModelLines();

  TMemo& memo_;
  bool userEdited_ = false;     // typed since the model last took the text
  bool linesInView_ = false;    // the model's lines are let go; the document has them
  bool modelChanged_ = true;    // a handler changed the lines since the view showed them
  bool settingText_ = false;
};
