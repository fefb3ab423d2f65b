#include "qt/FormWindow.h"

#include <algorithm>
#include <iterator>

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>

#include "forms/Controls.h"
#include "qt/GridView.h"
#include "qt/MemoView.h"
#include "qt/PanelView.h"
#include "qt/QtText.h"
#include "qt/SpeedButtonView.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "qt/TabControlView.h"
#include "qt/ToolBarView.h"

namespace {

// How the view of each kind of control is made: one line per kind, as the
// class registry has one per model class. The first line whose model type
// fits makes the view, so a class comes before those it derives from; a
// control of no kind here only holds others.
struct ViewKind {
  bool (*Fits)(const TControl& control);
  QWidget* (*Make)(TControl& control, QWidget* parent);
  // The view shows the control's children itself (the grid its columns, the
  // memo its lines) and is shown with its parent: it gets no child views.
  bool ShowsOwnChildren;
};

template <class Model, class View>
constexpr ViewKind Kind(bool showsOwnChildren) {
  return {[](const TControl& control) { return dynamic_cast<const Model*>(&control) != nullptr; },
          [](TControl& control, QWidget* parent) -> QWidget* { return new View(static_cast<Model&>(control), parent); },
          showsOwnChildren};
}

constexpr ViewKind kViewKinds[] = {
    Kind<TTabControl, TabControlView>(false),
    Kind<TStringGrid, GridView>(true),
    Kind<TMemo, MemoView>(true),
    Kind<TSpeedButton, SpeedButtonView>(false),
    Kind<TToolBar, ToolBarView>(false),
};

}  // namespace

QWidget* MakeView(TControl& control, QWidget* parent) {
  const auto kind = std::find_if(std::begin(kViewKinds), std::end(kViewKinds),
                                 [&](const ViewKind& k) { return k.Fits(control); });
  const bool known = kind != std::end(kViewKinds);
  QWidget* widget = known ? kind->Make(control, parent) : new PanelView(control, parent);
  if (known && kind->ShowsOwnChildren) return widget;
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
