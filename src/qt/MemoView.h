#pragma once
#include <memory>

#include <QPlainTextEdit>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "qt/ScrollAreaLook.h"
#include "style/Instance.h"

// The memo: plain text, no wrapping, one line of the model on each line of the
// screen. The model holds the lines; the view shows them when a handler has
// changed them and writes back the lines the user changes. A line reads back
// as exactly the name it stands for (see LineMarks.h), so a line the user
// leaves alone, or whose edit is undone, comes back as it went in, whatever
// it holds. Its frame, text colours, selection, bars and focus glow come from
// its look.
class MemoView : public QPlainTextEdit, public ControlView {
 public:
  MemoView(TMemo& memo, QWidget* parent);
  ~MemoView() override;
  void ModelChanged() override;
  void Refresh() override;

 protected:
  bool event(QEvent* event) override;  // the frame
  // Every way text comes in starts a new line at a break, as Return does:
  // Shift+Return and a typed or pasted U+2028 would otherwise break the line
  // on screen inside one line of the model.
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void TakeUserChange(int position, int added);
  // Text typed or pasted that holds a mark, which is then the character itself.
  void InsertAsTyped(const QString& text);

  TMemo& memo_;
  // Declared before what draws it, so that it goes last.
  std::unique_ptr<TStyleInstance> look_;
  std::unique_ptr<ScrollAreaLook> area_;
  bool modelChanged_ = true;  // a handler changed the lines since the view showed them
  bool settingText_ = false;
};
