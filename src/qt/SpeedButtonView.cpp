/*
 * Binds a TSpeedButton to a Qt button widget. The widget shows the button's text and paints it
 * with the TSpeedButton look through PaintStyle. Qt's clicked signal becomes the model's Click,
 * handed to Application->Dispatch. Pointer events set the look's IsMouseOver and IsPressed states
 * through SetLookState, and Refresh re-reads the text after the model changes.
 */
#include "qt/SpeedButtonView.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "forms/Forms.h"
#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"

SpeedButtonView::SpeedButtonView(TSpeedButton& button, QWidget* parent)
    : QAbstractButton(parent),
      ControlView(button, *this),
      button_(button),
      look_(StyleLook(button, u"TSpeedButton")) {
  // With no focus policy, a click on the button leaves keyboard focus on whichever widget held it.
  setFocusPolicy(Qt::NoFocus);
  setText(ToQString(button.Text()));
  connect(this, &QAbstractButton::clicked, this, [this] {
    // The model's Click is handed to Application->Dispatch rather than called from inside Qt's
    // signal emission.
    Application->Dispatch([this] { button_.Click(); });
  });
}

void SpeedButtonView::Refresh() { setText(ToQString(button_.Text())); }

void SpeedButtonView::paintEvent(QPaintEvent*) {
  // If no look was found for TSpeedButton, the widget paints nothing at all.
  if (!look_) return;
  QPainter painter(this);
  // The look's part named "text" shows the widget's current text in place of its placeholder;
  // TextFor matches that name in any case.
  PaintStyle(painter, *look_, QRectF(rect()), {{u"text", FromQString(text())}});
}

void SpeedButtonView::enterEvent(QEnterEvent* event) {
  SetLookState(*this, look_.get(), TStyleState::IsMouseOver, true);
  QAbstractButton::enterEvent(event);
}

void SpeedButtonView::leaveEvent(QEvent* event) {
  SetLookState(*this, look_.get(), TStyleState::IsMouseOver, false);
  QAbstractButton::leaveEvent(event);
}

void SpeedButtonView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Qt grabs the pointer on a press and holds back leaving until the
    // release: the pointer's place tells whether it is over the button.
    SetLookState(*this, look_.get(), TStyleState::IsMouseOver, rect().contains(event->position().toPoint()));
    SetLookState(*this, look_.get(), TStyleState::IsPressed, true);
  }
  QAbstractButton::mousePressEvent(event);
}

void SpeedButtonView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) {
    // Only while the left button is held: the pointer's position then decides hover, as the press
    // comment explains.
    SetLookState(*this, look_.get(), TStyleState::IsMouseOver, rect().contains(event->position().toPoint()));
  }
  QAbstractButton::mouseMoveEvent(event);
}

void SpeedButtonView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Pressed is cleared first; hover then follows where the release happened, so releasing
    // outside leaves the button unlit.
    SetLookState(*this, look_.get(), TStyleState::IsPressed, false);
    SetLookState(*this, look_.get(), TStyleState::IsMouseOver, rect().contains(event->position().toPoint()));
  }
  QAbstractButton::mouseReleaseEvent(event);
}
