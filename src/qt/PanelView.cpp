/*
 * Empty container widget; refreshing only shows or hides it with its model.
 */
#include "qt/PanelView.h"

PanelView::PanelView(TControl& control, QWidget* parent) : QWidget(parent), ControlView(control, *this) {}

void PanelView::Refresh() { setVisible(Model().Visible()); }
