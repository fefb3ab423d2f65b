/*
 * Declares the toolbar view, which fetches one look when it is built and owns it for its whole
 * life.
 */
#pragma once
#include <memory>

#include <QWidget>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "style/Instance.h"

// The toolbar: its look under its buttons.
class ToolBarView : public QWidget, public ControlView {
 public:
  ToolBarView(TToolBar& toolbar, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::unique_ptr<TStyleInstance> look_;
};
