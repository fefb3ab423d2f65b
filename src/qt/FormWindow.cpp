#include "qt/FormWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>

#include "forms/Controls.h"
#include "qt/GridView.h"
#include "qt/MemoView.h"
#include "qt/PanelView.h"
#include "qt/SpeedButtonView.h"
#include "qt/ToolBarView.h"
#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "qt/TabControlView.h"

QWidget* MakeView(TControl& control, QWidget* parent) {
  QWidget* widget = nullptr;
  if (auto* tabs = dynamic_cast<TTabControl*>(&control)) {
    widget = new TabControlView(*tabs, parent);
  } else if (auto* grid = dynamic_cast<TStringGrid*>(&control)) {
    // The grid shows its columns itself.
    return new GridView(*grid, parent);
  } else if (auto* memo = dynamic_cast<TMemo*>(&control)) {
    return new MemoView(*memo, parent);
  } else if (auto* button = dynamic_cast<TSpeedButton*>(&control)) {
    widget = new SpeedButtonView(*button, parent);
  } else if (auto* toolbar = dynamic_cast<TToolBar*>(&control)) {
    widget = new ToolBarView(*toolbar, parent);
  } else {
    widget = new PanelView(control, parent);
  }
  for (TControl* child : control.Controls()) MakeView(*child, widget);
  widget->setVisible(control.Visible());
  return widget;
}

FormWindow::FormWindow(TForm& form)
    : QWidget(nullptr), ControlView(form, *this), form_(form), look_(StyleLook(form, u"TForm")) {
  setWindowTitle(ToQString(form.Caption()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The style set fixes no font. At 11 pixels the longest toolbar text,
  // "ファイルリストの消去", fits its 121-pixel button on one line.
  QFont small = font();
  small.setPixelSize(11);
  setFont(small);
  for (TControl* child : form.Controls()) MakeView(*child, this);
  resize(qRound(form.ClientWidth()), qRound(form.ClientHeight()));
  Relayout();
  // The desktop's own keys for closing the window and quitting.
  for (const auto key : {QKeySequence::Close, QKeySequence::Quit}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] { close(); });
  }
}

void FormWindow::Relayout() {
  form_.SetSize(static_cast<float>(width()), static_cast<float>(height()));
  form_.Realign();
  for (TControl* child : form_.Controls()) {
    if (ControlView* v = ViewOf(child)) v->ApplyGeometry();
  }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Relayout();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program: nothing is asked, nothing saved.
  event->accept();
  if (Application) Application->Terminate();
}

void FormWindow::paintEvent(QPaintEvent*) {
  if (!look_) return;
  QPainter painter(this);
  PaintStyle(painter, *look_, QRectF(rect()));
}
