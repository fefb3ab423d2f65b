/*
 * Paints the toolbar's look over the whole widget; without a look from the window's style set,
 * nothing is painted and no background is filled.
 */
#include "qt/ToolBarView.h"

#include <QPainter>

#include "qt/StylePainter.h"
#include "qt/StyledView.h"

ToolBarView::ToolBarView(TToolBar& toolbar, QWidget* parent)
    : QWidget(parent), ControlView(toolbar, *this), look_(StyleLook(toolbar, u"TToolBar")) {
  setAutoFillBackground(false);
}

void ToolBarView::paintEvent(QPaintEvent*) {
  if (!look_) return;
  QPainter painter(this);
  PaintStyle(painter, *look_, QRectF(rect()));
}
