#include "qt/GridView.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QLineEdit>

#include "forms/Forms.h"
#include "qt/QtText.h"

GridItemModel::GridItemModel(TStringGrid& grid) : grid_(grid) {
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
  // The view already shows what the user typed: the grid must not echo it back.
  TControlView* view = grid_.View();
  grid_.SetView(nullptr);
  const auto write = [&] { grid_.SetCells(col, row, FromQString(text)); };
  // The editor commits once more while the window is being torn down.
  if (Application) {
    Application->Dispatch(write);
  } else {
    write();
  }
  grid_.SetView(view);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  // Dropped paths must never end up typed into a name: drags over the open
  // cell reach the grid's view, which refuses them there.
  editor->setAcceptDrops(false);
  editor->setFrame(false);
  const QPersistentModelIndex cell(index);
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

GridView::GridView(TStringGrid& grid, QWidget* parent)
    : QTableView(parent), ControlView(grid, *this), grid_(grid), model_(grid) {
  setModel(&model_);
  setItemDelegate(new CellDelegate(model_, this));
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
  QHeaderView* header = horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setStretchLastSection(false);
  header->setMinimumSectionSize(qRound(TStringColumn::kMinWidth));
  header->setHighlightSections(false);
  header->setFixedHeight(qRound(grid.RowHeight()));
  for (int i = 0; i < grid.ColumnCount(); ++i) header->resizeSection(i, qRound(grid.Columns(i)->Width()));
  connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section < 0 || section >= grid_.ColumnCount()) return;
    grid_.Columns(section)->SetColumnWidth(static_cast<float>(size));
  });
  setDragDropMode(QAbstractItemView::NoDragDrop);
  setAcceptDrops(false);
  viewport()->setAcceptDrops(true);
}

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
