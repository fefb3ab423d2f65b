#pragma once
#include <memory>

#include <QWidget>

#include "forms/Forms.h"
#include "qt/ControlView.h"
#include "style/Instance.h"

// The real window of a form: its caption, its client size, and a view for
// every control of the form's tree.
class FormWindow : public QWidget, public ControlView {
 public:
  explicit FormWindow(TForm& form);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Relayout();
  TForm& form_;
  std::unique_ptr<TStyleInstance> look_;  // the window's background
};

// Makes the view of a control (and of its children) inside parent.
QWidget* MakeView(TControl& control, QWidget* parent);
