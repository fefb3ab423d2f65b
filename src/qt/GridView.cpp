/*
 * Shows a TStringGrid as a Qt table whose cells are painted from the grid's style look rather than
 * by the table. The item model serves rows and columns, the header view draws the header, and the
 * delegate edits one cell at a time. Column widths flow both ways: the constructor sizes the
 * sections from the grid's columns, and a resize by the user writes back. Drags over the rows go
 * to the drag intake in grid coordinates, and Refresh brings the model's row count and the
 * control's visibility up to date.
 */
#include "qt/GridView.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>

#include "qt/LineMarks.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"

GridView::GridView(TStringGrid& grid, QWidget* parent)
    : QTableView(parent),
      ControlView(grid, *this),
      grid_(grid),
      model_(grid, *this),
      look_(StyleLook(grid, u"TStringGrid")),
      cellLook_(StyleLook(grid, u"TTextCell")) {
  header_ = new GridHeaderView(look_.get(), grid, this);
  setHorizontalHeader(header_);
  // The header stands where the grid's look puts it, not where the table
  // would: its height is fixed, so a change of its geometry asks nothing of
  // the table (which would put it back).
  disconnect(header_, &QHeaderView::geometriesChanged, this, nullptr);
  setModel(&model_);
  delegate_ = new CellDelegate(model_, cellLook_.get(), this);
  setItemDelegate(delegate_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  // The grid's heights are floats and the table's sizes are ints, so they are rounded: a row
  // height of 20.6 gives sections 21 pixels high.
  verticalHeader()->setDefaultSectionSize(qRound(grid.RowHeight()));
  header_->setSectionResizeMode(QHeaderView::Interactive);
  header_->setStretchLastSection(false);
  header_->setMinimumSectionSize(qRound(TStringColumn::kMinWidth));
  header_->setHighlightSections(false);
  header_->setFixedHeight(qRound(grid.RowHeight()));
  // This runs after setModel, so the header already has one section per column to resize.
  for (int i = 0; i < grid.ColumnCount(); ++i) header_->resizeSection(i, qRound(grid.Columns(i)->Width()));
  // The connection is made after the initial sizing, so the rounded widths set above are not
  // written back into the columns. The range check ignores sections the grid has no column for.
  connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section < 0 || section >= grid_.ColumnCount()) return;
    grid_.Columns(section)->SetColumnWidth(static_cast<float>(size));
  });
  // The view itself takes no item drags, but the viewport accepts drops, so drags over the rows
  // and the empty space below them reach the handlers below.
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(true);
  // The header's height, the bars and the frame from the look (when there is one).
  if (look_) area_ = std::make_unique<ScrollAreaLook>(*this, *look_, header_);
}

GridView::~GridView() = default;

// Adds the viewport's offset inside the view (frame and header) to the point. With the viewport at
// (1, 25), the viewport point (10, 5) becomes (11, 30).
TPointF GridView::GridPoint(QPointF viewportPoint) const {
  const QPointF p = viewportPoint + QPointF(viewport()->mapTo(this, QPoint(0, 0)));
  return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// Entering is checked as a move, so the first position already meets the open-cell test.
void GridView::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void GridView::dragMoveEvent(QDragMoveEvent* event) {
  // The only child widget of the viewport checked for here is the editor of the open cell.
  if (viewport()->childAt(event->position().toPoint())) {
    intake_.Refuse(*event);  // the cell open for editing
    return;
  }
  intake_.Over(*event, grid_, GridPoint(event->position()));
}

void GridView::dragLeaveEvent(QDragLeaveEvent*) { intake_.Leave(); }

void GridView::dropEvent(QDropEvent* event) { intake_.Drop(*event, grid_, GridPoint(event->position())); }

// Sync runs first, so Qt knows the current row count before the view is shown.
void GridView::Refresh() {
  model_.Sync();
  setVisible(grid_.Visible());
}

void GridView::hideEvent(QHideEvent* event) {
  if (QWidget* editor = indexWidget(delegate_->OpenCell())) closeEditor(editor, QAbstractItemDelegate::NoHint);
  QTableView::hideEvent(event);
}

// The base places the header and the bars first; the look then puts them where it wants them.
void GridView::updateGeometries() {
  QTableView::updateGeometries();
  if (area_) area_->Place();
}

// Paint events of the view itself (not its viewport) draw the look's frame in place of the
// table's. Viewport paints still go to paintEvent.
bool GridView::event(QEvent* event) {
  if (event->type() != QEvent::Paint || !area_) return QTableView::event(event);
  QPainter painter(this);
  area_->PaintFrame(painter);
  return true;
}

QRect GridView::CellRect(int row, int col) const {
  return QRect(columnViewportPosition(col), rowViewportPosition(row), columnWidth(col), rowHeight(row));
}

// The base paintEvent is never called: lines, band, current-cell box and texts are all drawn here.
void GridView::paintEvent(QPaintEvent* event) {
  const int rows = model_.rowCount(), columns = model_.columnCount();
  if (rows == 0 || columns == 0 || !look_) return;
  const QRect area = event->rect();
  const int first = rowAt(area.top());
  if (first < 0) return;  // below the last row: only the panel shows there
  int last = rowAt(area.bottom());
  // A repaint area that runs past the last row ends at it. With 5 rows, the last row drawn is 4.
  if (last < 0) last = rows - 1;

  QPainter painter(viewport());
  const TStyleElement look = look_->Current();
  const int left = columnViewportPosition(0);
  const int right = columnViewportPosition(columns - 1) + columnWidth(columns - 1);
  const int top = rowViewportPosition(first), bottom = rowViewportPosition(last) + rowHeight(last);

  // Lines on the last pixel row of each row and column of each column.
  if (const TStyleElement* fill = FindPart(look, u"LineFill")) {
    for (int r = first; r <= last; ++r) {
      // With a row at y = 40 and 21 high, its line is at y = 60.
      const QRect line(left, rowViewportPosition(r) + rowHeight(r) - 1, right - left, 1);
      PaintStyleFill(painter, fill->Fill, line);
    }
    for (int c = 0; c < columns; ++c) {
      const QRect line(columnViewportPosition(c) + columnWidth(c) - 1, top, 1, bottom - top);
      if (line.intersects(area)) PaintStyleFill(painter, fill->Fill, line);
    }
  }

  // One band per run of selected rows, across the row and at least the visible width.
  if (const TStyleElement* band = FindPart(look, u"selection")) {
    std::vector<std::pair<int, int>> runs;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
      if (range.bottom() >= first && range.top() <= last) runs.emplace_back(range.top(), range.bottom());
    }
    std::sort(runs.begin(), runs.end());
    // The band covers at least the viewport. It starts left of 0 when the table is scrolled
    // sideways, and runs past the columns when they are narrower than the viewport: columns 300
    // wide in a viewport 500 wide give a band from 0 to 500.
    const int bandLeft = std::min(left, 0), bandRight = std::max(right, viewport()->width());
    for (size_t i = 0; i < runs.size(); ++i) {
      auto [from, to] = runs[i];
      while (i + 1 < runs.size() && runs[i + 1].first <= to + 1) to = std::max(to, runs[++i].second);
      const int y = rowViewportPosition(from), y2 = rowViewportPosition(to) + rowHeight(to);
      PaintStyleTemplate(painter, *band, QRectF(bandLeft, y, bandRight - bandLeft, y2 - y));
    }
  }

  const QModelIndex current = currentIndex();
  if (const TStyleElement* focus = FindPart(look, u"focus");
      focus && current.isValid() && current.row() >= first && current.row() <= last) {
    // The look's box is opaque; faint, it marks the cell without hiding the
    // band of a selected row beneath it.
    constexpr qreal kCurrentCellOpacity = 0.4;
    PaintStyleTemplate(painter, *focus, QRectF(CellRect(current.row(), current.column())), kCurrentCellOpacity);
  }

  // Each cell only its text, in the cells' colour.
  const auto text = cellLook_ ? cellLook_->Brush(u"foreground") : std::nullopt;
  // Without a foreground brush in the cell look, no texts are drawn.
  if (!text) return;
  const QPersistentModelIndex& open = delegate_->OpenCell();
  painter.setFont(font());
  for (int r = first; r <= last; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QRect cell = CellRect(r, c);
      // The open cell is skipped so its text does not show beneath the editor.
      if (!cell.intersects(area) || (open.isValid() && open.row() == r && open.column() == c)) continue;
      const StringView value = grid_.CellView(c, r);
      if (value.empty()) continue;
      // ShownLine puts a mark in place of each break, so a name stays on one line within its cell.
      PaintStyleTextLine(painter, ShownLine(value), *text, CellContentRect(cellLook_.get(), cell));
    }
  }
}
