/*
 * Draws a tab control as its style panel with a row of header looks along the top, and turns left
 * presses on a header into a change of the control's tab index. Each header look is held in
 * headers_ at its tab's index; SyncHeaderLooks adds looks for new tabs and keeps each look's
 * selected state in line with its tab. Mouse moves, leaving the widget and the pointer entering a
 * child page all update which header is lit. Refresh shows or hides the pages, moves the keyboard
 * to a newly selected page and then syncs the header looks.
 */
#include "qt/TabControlView.h"

#include <cmath>

#include <QChildEvent>
#include <QMouseEvent>
#include <QPainter>

#include "forms/Forms.h"
#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"

TabControlView::TabControlView(TTabControl& tabs, QWidget* parent)
    : QWidget(parent),
      ControlView(tabs, *this),
      tabs_(tabs),
      look_(StyleLook(tabs, u"TTabControl")),
      shownTab_(tabs.TabIndex()) {
  setMouseTracking(true);  // the header under the pointer lights up
  SyncHeaderLooks();
}

// Null for an index outside headers_, and also for a tab whose look StyleLook could not supply,
// since headers_ keeps those as empty pointers.
TStyleInstance* TabControlView::HeaderLook(int index) const {
  return index >= 0 && index < static_cast<int>(headers_.size()) ? headers_[static_cast<size_t>(index)].get()
                                                                  : nullptr;
}

void TabControlView::SyncHeaderLooks() {
  // Styling a header runs its selected or not-selected animations once.
  while (static_cast<int>(headers_.size()) < tabs_.TabCount()) {
    TStyleStates states;
    states.Set(TStyleState::IsSelected, tabs_.Tabs(static_cast<int>(headers_.size()))->IsSelected());
    headers_.push_back(StyleLook(tabs_, u"TTabItem", states));
    if (headers_.back()) PaintWhileAnimating(*this, *headers_.back());
  }
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    // SetLookState leaves a look alone when its selected state already matches, so only changed
    // tabs repaint and animate.
    SetLookState(*this, HeaderLook(i), TStyleState::IsSelected, tabs_.Tabs(i)->IsSelected());
  }
}

// Widths are summed from tab 0 on every call. For example, with text advances of 40.3 and 30 and
// margins of 12, tab 0 is 53 wide at x 0 and tab 1 is 42 wide at x 53. An index past the last tab
// gives an empty rect.
QRect TabControlView::HeaderRect(int index) const {
  int x = 0;
  const int h = qRound(tabs_.TabHeight());
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    // As wide as the text with the margins of the look's `text` around it.
    float margins = 0;
    if (const TStyleInstance* look = HeaderLook(i)) {
      if (const TStyleElement* text = look->FindPart(u"text")) margins = text->Margins.Left + text->Margins.Right;
    }
    const qreal advance = fontMetrics().horizontalAdvance(ToQString(tabs_.Tabs(i)->Text()));
    const int w = static_cast<int>(std::ceil(advance + margins));
    if (i == index) return QRect(x, 0, w, h);
    x += w;
  }
  return {};
}

int TabControlView::HeaderAt(QPoint p) const {
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    if (HeaderRect(i).contains(p)) return i;
  }
  // -1 when p lies over no header, such as the page area or the strip beyond the last header.
  return -1;
}

void TabControlView::Refresh() {
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    if (ControlView* page = ViewOf(tabs_.Tabs(i))) page->Widget().setVisible(tabs_.Tabs(i)->Visible());
  }
  // Keyboard focus moves only when the selected tab has changed since the last Refresh, not on
  // every refresh.
  if (tabs_.TabIndex() != shownTab_) {
    shownTab_ = tabs_.TabIndex();
    FocusPage(shownTab_);
  }
  SyncHeaderLooks();
  update();
}

void TabControlView::FocusPage(int index) {
  if (index < 0 || index >= tabs_.TabCount()) return;
  const ControlView* page = ViewOf(tabs_.Tabs(index));
  if (!page) return;
  // Qt's focus chain follows the order the views were made in, the
  // definition's order.
  QWidget& pageWidget = page->Widget();
  // The walk stops when it comes back round to the page itself. If no descendant is visible,
  // enabled and takes Tab focus, the focus stays where it was.
  for (QWidget* w = pageWidget.nextInFocusChain(); w && w != &pageWidget; w = w->nextInFocusChain()) {
    if (pageWidget.isAncestorOf(w) && w->isVisibleTo(&pageWidget) && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus)) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void TabControlView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = HeaderAt(event->position().toPoint());
  if (index < 0) return;
  // The tab index is set through Application->Dispatch rather than within the press handler.
  Application->Dispatch([this, index] { tabs_.SetTabIndex(index); });
}

void TabControlView::mouseMoveEvent(QMouseEvent* event) {
  PointerOver(HeaderAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void TabControlView::leaveEvent(QEvent* event) {
  PointerOver(-1);
  QWidget::leaveEvent(event);
}

void TabControlView::childEvent(QChildEvent* event) {
  // Each child widget added gets this filter, so the pointer entering a page clears the lit header
  // through eventFilter.
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QWidget::childEvent(event);
}

bool TabControlView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) PointerOver(-1);
  return QWidget::eventFilter(watched, event);
}

void TabControlView::PointerOver(int index) {
  for (int i = 0; i < static_cast<int>(headers_.size()); ++i) {
    // An index of -1 clears the mouse-over state on every header.
    SetLookState(*this, HeaderLook(i), TStyleState::IsMouseOver, i == index);
  }
}

void TabControlView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The panel under everything, the strip of headers included.
  if (look_) PaintStyle(painter, *look_, QRectF(rect()));
  for (int i = 0; i < tabs_.TabCount(); ++i) {
    if (const TStyleInstance* header = HeaderLook(i)) {
      // Headers are painted over the panel in tab order, with the tab's text filling the look's
      // `text` part.
      PaintStyle(painter, *header, QRectF(HeaderRect(i)), {{u"text", tabs_.Tabs(i)->Text()}});
    }
  }
}
