#pragma once
#include <QWidget>

#include "qt/ControlView.h"

// A control that only holds others (a tab's page): it draws nothing, so the
// tab control's panel shows where its children leave room.
class PanelView : public QWidget, public ControlView {
 public:
  PanelView(TControl& control, QWidget* parent);
  void Refresh() override;
};
