#pragma once
#include <QWidget>

#include "forms/Controls.h"
#include "qt/ControlView.h"

// The tab headers in a row along the top, each as wide as its text; the
// pages below. A press on another tab's header selects it.
class TabControlView : public QWidget, public ControlView {
 public:
  TabControlView(TTabControl& tabs, QWidget* parent);
  void Refresh() override;
  // The header of tab i, in this widget's coordinates.
  QRect HeaderRect(int index) const;
  int HeaderAt(QPoint p) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TTabControl& tabs_;
};
