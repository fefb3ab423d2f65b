#pragma once
#include <memory>

#include <QAbstractButton>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "style/Instance.h"

// A toolbar button: shows its action's text, runs its action, takes no focus.
// Its look follows the pointer over it and the press: pressed lasts from the
// press to the release, wherever the pointer goes meanwhile.
class SpeedButtonView : public QAbstractButton, public ControlView {
 public:
  SpeedButtonView(TSpeedButton& button, QWidget* parent);
  void Refresh() override;
  TStyleInstance* Look() const { return look_.get(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TSpeedButton& button_;
  std::unique_ptr<TStyleInstance> look_;
};
