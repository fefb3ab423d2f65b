/*
 * Draws the grid's column header from one style look per column plus a trailing filler look.
 * Painting and hit-testing walk the visible sections alike, so the filler starts after the
 * rightmost one; a left press marks its cell's look as pressed until release.
 */
#include "qt/GridHeaderView.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "style/Parts.h"

GridHeaderView::GridHeaderView(const TStyleInstance* gridLook, const TStringGrid& grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
  const TStyleElement* bar = gridLook ? gridLook->FindPart(u"header") : nullptr;
  const TSides sides = bar ? bar->HeaderSides : TSides{};
  // The loop runs ColumnCount+1 times; the extra look, last in cells_, is the filler, and only
  // cell 0 is told it is first.
  for (int i = 0; i <= grid.ColumnCount(); ++i) {
    cells_.push_back(StyleLook(grid, u"THeaderItem"));
    if (cells_.back()) ApplyHeaderCellSides(*cells_.back(), sides, i == 0);
  }
}

TStyleInstance* GridHeaderView::CellLook(int index) const {
  return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(index)].get() : nullptr;
}

void GridHeaderView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect area = event->rect();
  const int height = viewport()->height();
  const int columns = std::min(count(), static_cast<int>(cells_.size()) - 1);
  int end = 0;
  for (int i = 0; i < columns; ++i) {
    if (isSectionHidden(i)) continue;
    const QRect cell(sectionViewportPosition(i), 0, sectionSize(i), height);
    // end tracks the rightmost section edge even for sections outside the repaint rect, so the
    // filler is placed correctly on partial repaints.
    end = std::max(end, cell.right() + 1);
    if (!cell.intersects(area) || !cells_[static_cast<size_t>(i)]) continue;
    const String text = FromQString(model() ? model()->headerData(i, orientation()).toString() : QString());
    PaintStyle(painter, *cells_[static_cast<size_t>(i)], QRectF(cell), {{u"text", text}});
  }
  // The filler cell takes the rest of the bar, with no text.
  if (end < viewport()->width() && cells_.back()) {
    PaintStyle(painter, *cells_.back(), QRectF(end, 0, viewport()->width() - end, height), {{u"text", u""}});
  }
}

int GridHeaderView::CellAt(QPoint p) const {
  const int grip = style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, this);
  const int columns = std::min(count(), static_cast<int>(cells_.size()) - 1);
  int end = 0;
  for (int i = 0; i < columns; ++i) {
    if (isSectionHidden(i)) continue;
    const int left = sectionViewportPosition(i), right = left + sectionSize(i);
    end = std::max(end, right);
    if (p.x() < left || p.x() >= right) continue;
    // A press within grip pixels of an edge resizes the section, so it presses no cell; the first
    // section's left edge is exempt. With grip 4 and a section from 0 to 100, x 97 returns -1 and
    // x 2 returns 0.
    const bool onEdge = (i > 0 && p.x() < left + grip) || p.x() >= right - grip;
    return onEdge ? -1 : i;
  }
  if (p.x() >= end + grip) return columns;  // the filler
  return -1;
}

void GridHeaderView::Press(int cell) {
  if (cell == pressed_) return;
  // CellLook gives nullptr for -1, so a press on an edge or a release only clears the previous
  // cell.
  SetLookState(*viewport(), CellLook(pressed_), TStyleState::IsPressed, false);
  pressed_ = cell;
  SetLookState(*viewport(), CellLook(pressed_), TStyleState::IsPressed, true);
}

void GridHeaderView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Press(CellAt(event->position().toPoint()));
  QHeaderView::mousePressEvent(event);
}

void GridHeaderView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Press(-1);
  QHeaderView::mouseReleaseEvent(event);
}
