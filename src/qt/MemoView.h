#pragma once
#include <QPlainTextEdit>

#include "forms/Controls.h"
#include "qt/ControlView.h"

// The memo: plain text, no wrapping. The user's typing reaches the model's
// lines when a handler next reads them, in one pass over the text.
class MemoView : public QPlainTextEdit, public ControlView {
 public:
  MemoView(TMemo& memo, QWidget* parent);
  void Refresh() override;
  void FlushEdits() override;

 private:
  TMemo& memo_;
  bool userEdited_ = false;
  bool settingText_ = false;
};
