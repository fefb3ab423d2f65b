/*
 * Views for a panel, a toolbar and a toolbar button. The toolbar paints a button-coloured
 * background with a line along its bottom. The button shows its model's text, draws itself as a
 * push button and hands clicks to the model.
 */
#include "qt/PanelViews.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "forms/Forms.h"
#include "qt/QtText.h"

PanelView::PanelView(TControl& control, QWidget* parent) : QWidget(parent), ControlView(control, *this) {}

void PanelView::Refresh() { setVisible(Model().Visible()); }

ToolBarView::ToolBarView(TToolBar& toolbar, QWidget* parent) : QWidget(parent), ControlView(toolbar, *this) {
  setAutoFillBackground(false);
}

void ToolBarView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().button());
  p.setPen(palette().mid().color());
  // The line is on the last pixel row, so it marks the toolbar's lower edge.
  p.drawLine(0, height() - 1, width(), height() - 1);
}

SpeedButtonView::SpeedButtonView(TSpeedButton& button, QWidget* parent)
    : QAbstractButton(parent), ControlView(button, *this), button_(button) {
  setFocusPolicy(Qt::NoFocus);
  setText(ToQString(button.Text()));
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The click reaches the model through Application->Dispatch rather than straight from Qt's
    // signal.
    Application->Dispatch([this] { button_.Click(); });
  });
}

void SpeedButtonView::Refresh() { setText(ToQString(button_.Text())); }

void SpeedButtonView::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.text = text();
  // A pressed button draws sunken and any other raised, so the look follows the press.
  if (isDown()) option.state |= QStyle::State_Sunken;
  else option.state |= QStyle::State_Raised;
  p.drawControl(QStyle::CE_PushButton, option);
}
