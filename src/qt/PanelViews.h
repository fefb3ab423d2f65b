#pragma once
#include <QAbstractButton>
#include <QWidget>

#include "forms/Controls.h"
#include "qt/ControlView.h"

// A control that only holds others (a tab's page).
class PanelView : public QWidget, public ControlView {
 public:
  PanelView(TControl& control, QWidget* parent);
  void Refresh() override;
};

class ToolBarView : public QWidget, public ControlView {
 public:
  ToolBarView(TToolBar& toolbar, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A toolbar button: shows its action's text, runs its action, takes no focus.
class SpeedButtonView : public QAbstractButton, public ControlView {
 public:
  SpeedButtonView(TSpeedButton& button, QWidget* parent);
  void Refresh() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TSpeedButton& button_;
};
