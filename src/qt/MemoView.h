#pragma once
#include <memory>

#include <QPlainTextEdit>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "qt/ScrollAreaView.h"
#include "style/Instance.h"

// The memo: plain text, no wrapping. The text document holds the lines while
// they show, and the model's copy is let go: with a million lines that copy
// alone would cost more than a hundred megabytes. A handler that reads the
// lines gets them from the document in one pass over the text, and the user's
// typing reaches the model the same way. Its frame, text colours, selection,
// bars and focus glow come from its look.
class MemoView : public QPlainTextEdit, public ControlView {
 public:
  MemoView(TMemo& memo, QWidget* parent);
  ~MemoView() override;
  void ModelChanged() override;
  void Refresh() override;
  void FlushEdits() override;

 protected:
  bool event(QEvent* event) override;  // the frame

 private:
  void LetGoOfModelLines();

  TMemo& memo_;
  // Declared before what draws it, so that it goes last.
  std::unique_ptr<TStyleInstance> look_;
  std::unique_ptr<ScrollAreaLook> area_;
  bool userEdited_ = false;     // typed since the model last took the text
  bool linesInView_ = false;    // the model's lines are let go; the document has them
  bool modelChanged_ = true;    // a handler changed the lines since the view showed them
  bool settingText_ = false;
};
