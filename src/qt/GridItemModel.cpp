/*
 * Presents a TStringGrid as a flat Qt table. The row count is a cached shownRows_ that Sync moves
 * toward the grid's count with insert or remove notifications, then reports the rows the grid
 * marked as changed. Cell edits go back through the view's WriteUserInput.
 */
#include "qt/GridItemModel.h"

#include <algorithm>

#include "qt/QtText.h"

GridItemModel::GridItemModel(TStringGrid& grid, ControlView& view) : grid_(grid), view_(view) {
  // Discards changes made before the model existed, so the first Sync reports only later ones.
  grid_.TakeChanges();
  shownRows_ = grid_.RowCount();
}

int GridItemModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int GridItemModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.ColumnCount(); }

QVariant GridItemModel::data(const QModelIndex& index, int role) const {
  // The display and edit roles give the same text, so the editor opens with what the cell shows.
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
  // Changed rows past the shown range are cut off: FirstRow 3 and LastRow 9 with five shown rows
  // gives dataChanged for rows 3 to 4.
  const int last = std::min(changes.LastRow, shownRows_ - 1);
  if (changes.FirstRow <= last && grid_.ColumnCount() > 0) {
    emit dataChanged(index(changes.FirstRow, 0), index(last, grid_.ColumnCount() - 1));
  }
}

void GridItemModel::WriteCell(int col, int row, const QString& text) {
  view_.WriteUserInput([&] { grid_.SetCells(col, row, FromQString(text)); });
}
