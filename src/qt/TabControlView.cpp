#include "qt/TabControlView.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/Forms.h"
#include "qt/QtText.h"

namespace {
// Room on each side of a header's text.
constexpr int kHeaderTextMargin = 8;
}  // namespace

TabControlView::TabControlView(TTabControl& tabs, QWidget* parent)
    : QWidget(parent), ControlView(tabs, *this), tabs_(tabs) {}

QRect TabControlView::HeaderRect(int index) const {
  int x = 0;
  const int h = qRound(tabs_.TabHeight());
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    const int w = fontMetrics().horizontalAdvance(ToQString(tabs_.Tabs(i)->Text())) + 2 * kHeaderTextMargin;
    if (i == index) return QRect(x, 0, w, h);
    x += w;
  }
  return {};
}

int TabControlView::HeaderAt(QPoint p) const {
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    if (HeaderRect(i).contains(p)) return i;
  }
  return -1;
}

void TabControlView::Refresh() {
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    if (ControlView* page = ViewOf(tabs_.Tabs(i))) page->Widget().setVisible(tabs_.Tabs(i)->Visible());
  }
  update();
}

void TabControlView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = HeaderAt(event->position().toPoint());
  if (index < 0) return;
  Application->Dispatch([this, index] { tabs_.SetTabIndex(index); });
}

void TabControlView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    const QRect r = HeaderRect(i);
    const bool selected = tabs_.Tabs(i)->IsSelected();
    p.fillRect(r, selected ? palette().base() : palette().button());
    p.setPen(palette().mid().color());
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().text().color());
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, ToQString(tabs_.Tabs(i)->Text()));
  }
}
