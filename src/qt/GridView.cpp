#include "qt/GridView.h"

#include <algorithm>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "forms/Forms.h"
#include "qt/QtText.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "style/Parts.h"

GridItemModel::GridItemModel(TStringGrid& grid, ControlView& view) : grid_(grid), view_(view) {
  grid_.TakeChanges();
  shownRows_ = grid_.RowCount();
}

int GridItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int GridItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColumnCount(); }

QVariant GridItemModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return ToQString(grid_.CellView(index.column(), index.row()));
}

bool GridItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid()) return false;
  WriteCell(index.column(), index.row(), value.toString());
  return true;
}

QVariant GridItemModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= grid_.ColumnCount()) return {};
  return ToQString(grid_.Columns(section)->Header());
}

Qt::ItemFlags GridItemModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void GridItemModel::Sync() {
  const TStringGrid::Changes changes = grid_.TakeChanges();
  const int rows = grid_.RowCount();
  if (rows > shownRows_) {
    beginInsertRows({}, shownRows_, rows - 1);
    shownRows_ = rows;
    endInsertRows();
  } else if (rows < shownRows_) {
    beginRemoveRows({}, rows, shownRows_ - 1);
    shownRows_ = rows;
    endRemoveRows();
  }
  const int last = std::min(changes.LastRow, shownRows_ - 1);
  if (changes.FirstRow <= last && grid_.ColumnCount() > 0) {
    emit dataChanged(index(changes.FirstRow, 0), index(last, grid_.ColumnCount() - 1));
  }
}

void GridItemModel::WriteCell(int col, int row, const QString& text) {
  view_.WriteUserInput([&] { grid_.SetCells(col, row, FromQString(text)); });
}

namespace {

// The cells' text box: the cell less the margins of the look's `content`.
QRect ContentOf(const TStyleInstance* cellLook, const QRect& cell) {
  const TStyleElement* content = cellLook ? cellLook->FindPart(u"content") : nullptr;
  if (!content) return cell;
  const TBounds& m = content->Margins;
  return cell.adjusted(qRound(m.Left), qRound(m.Top), -qRound(m.Right), -qRound(m.Bottom));
}

}  // namespace

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  // Dropped paths must never end up typed into a name: drags over the open
  // cell reach the grid's view, which refuses them there.
  editor->setAcceptDrops(false);
  editor->setFrame(false);
  editor->setAutoFillBackground(false);
  if (cellLook_) {
    QPalette palette = editor->palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    if (const auto text = cellLook_->Brush(u"foreground")) {
      palette.setBrush(QPalette::Text, ToQBrushPerShape(*text));
      palette.setBrush(QPalette::HighlightedText, ToQBrushPerShape(*text));
    }
    if (const auto selection = cellLook_->Brush(u"selection")) {
      palette.setBrush(QPalette::Highlight, ToQBrushPerShape(*selection));
    }
    editor->setPalette(palette);
  }
  const QPersistentModelIndex cell(index);
  open_ = cell;
  connect(editor, &QLineEdit::textEdited, editor, [this, cell](const QString& text) {
    if (cell.isValid()) model_.WriteCell(cell.column(), cell.row(), text);
  });
  return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // Only a change from elsewhere may reset the text under the caret.
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (line->text() != text) line->setText(text);
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex&) const {
  editor->setGeometry(ContentOf(cellLook_, option.rect));
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  open_ = QPersistentModelIndex();
  QStyledItemDelegate::destroyEditor(editor, index);
}

GridHeaderView::GridHeaderView(const TStyleInstance* gridLook, const TStringGrid& grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {
  const TStyleElement* bar = gridLook ? gridLook->FindPart(u"header") : nullptr;
  const TSides sides = bar ? bar->HeaderSides : TSides{};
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
    const bool onEdge = (i > 0 && p.x() < left + grip) || p.x() >= right - grip;
    return onEdge ? -1 : i;
  }
  if (p.x() >= end + grip) return columns;  // the filler
  return -1;
}

void GridHeaderView::Press(int cell) {
  if (cell == pressed_) return;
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
  verticalHeader()->setDefaultSectionSize(qRound(grid.RowHeight()));
  header_->setSectionResizeMode(QHeaderView::Interactive);
  header_->setStretchLastSection(false);
  header_->setMinimumSectionSize(qRound(TStringColumn::kMinWidth));
  header_->setHighlightSections(false);
  header_->setFixedHeight(qRound(grid.RowHeight()));
  for (int i = 0; i < grid.ColumnCount(); ++i) header_->resizeSection(i, qRound(grid.Columns(i)->Width()));
  connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section < 0 || section >= grid_.ColumnCount()) return;
    grid_.Columns(section)->SetColumnWidth(static_cast<float>(size));
  });
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(true);
  // The header's height, the bars and the frame from the look (when there is one).
  if (look_) area_ = std::make_unique<ScrollAreaLook>(*this, *look_, header_);
}

GridView::~GridView() = default;

TPointF GridView::GridPoint(QPointF viewportPoint) const {
  const QPointF p = viewportPoint + QPointF(viewport()->mapTo(this, QPoint(0, 0)));
  return {static_cast<float>(p.x()), static_cast<float>(p.y())};
}

void GridView::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void GridView::dragMoveEvent(QDragMoveEvent* event) {
  if (viewport()->childAt(event->position().toPoint())) {
    intake_.Refuse(*event);  // the cell open for editing
    return;
  }
  intake_.Over(*event, grid_, GridPoint(event->position()));
}

void GridView::dragLeaveEvent(QDragLeaveEvent*) { intake_.Leave(); }

void GridView::dropEvent(QDropEvent* event) { intake_.Drop(*event, grid_, GridPoint(event->position())); }

void GridView::Refresh() {
  model_.Sync();
  setVisible(grid_.Visible());
}

void GridView::hideEvent(QHideEvent* event) {
  if (QWidget* editor = indexWidget(delegate_->OpenCell())) closeEditor(editor, QAbstractItemDelegate::NoHint);
  QTableView::hideEvent(event);
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  if (area_) area_->Place();
}

bool GridView::event(QEvent* event) {
  if (event->type() != QEvent::Paint || !area_) return QTableView::event(event);
  QPainter painter(this);
  area_->PaintFrame(painter);
  return true;
}

QRect GridView::CellRect(int row, int col) const {
  return QRect(columnViewportPosition(col), rowViewportPosition(row), columnWidth(col), rowHeight(row));
}

void GridView::paintEvent(QPaintEvent* event) {
  const int rows = model_.rowCount(), columns = model_.columnCount();
  if (rows == 0 || columns == 0 || !look_) return;
  const QRect area = event->rect();
  const int first = rowAt(area.top());
  if (first < 0) return;  // below the last row: only the panel shows there
  int last = rowAt(area.bottom());
  if (last < 0) last = rows - 1;

  QPainter painter(viewport());
  const TStyleElement look = look_->Current();
  const int left = columnViewportPosition(0);
  const int right = columnViewportPosition(columns - 1) + columnWidth(columns - 1);
  const int top = rowViewportPosition(first), bottom = rowViewportPosition(last) + rowHeight(last);

  // Lines on the last pixel row of each row and column of each column.
  if (const TStyleElement* fill = FindPart(look, u"LineFill")) {
    for (int r = first; r <= last; ++r) {
      const QRect line(left, rowViewportPosition(r) + rowHeight(r) - 1, right - left, 1);
      painter.fillRect(line, ToQBrush(fill->Fill, line));
    }
    for (int c = 0; c < columns; ++c) {
      const QRect line(columnViewportPosition(c) + columnWidth(c) - 1, top, 1, bottom - top);
      if (line.intersects(area)) painter.fillRect(line, ToQBrush(fill->Fill, line));
    }
  }

  // One band per run of selected rows, across the row and at least the visible width.
  if (const TStyleElement* band = FindPart(look, u"selection")) {
    std::vector<std::pair<int, int>> runs;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
      if (range.bottom() >= first && range.top() <= last) runs.emplace_back(range.top(), range.bottom());
    }
    std::sort(runs.begin(), runs.end());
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
    PaintStyleTemplate(painter, *focus, QRectF(CellRect(current.row(), current.column())), 0.4);
  }

  // Each cell only its text, in the cells' colour.
  const auto text = cellLook_ ? cellLook_->Brush(u"foreground") : std::nullopt;
  if (!text) return;
  const QPersistentModelIndex& open = delegate_->OpenCell();
  painter.setFont(font());
  for (int r = first; r <= last; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QRect cell = CellRect(r, c);
      if (!cell.intersects(area) || (open.isValid() && open.row() == r && open.column() == c)) continue;
      const StringView value = grid_.CellView(c, r);
      if (value.empty()) continue;
      const QRect box = ContentOf(cellLook_.get(), cell);
      painter.save();
      painter.setClipRect(box);
      painter.setPen(QPen(ToQBrush(*text, box), 1));
      painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ToQString(value));
      painter.restore();
    }
  }
}
