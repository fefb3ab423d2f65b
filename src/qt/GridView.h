#pragma once
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "qt/DragIntake.h"

// The grid model as Qt's item model. It shows as many rows as the grid had at
// the last refresh, so Qt always learns of added or removed rows.
class GridItemModel : public QAbstractTableModel {
 public:
  explicit GridItemModel(TStringGrid& grid);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Tells Qt what the handlers changed since the last refresh.
  void Sync();
  // The user's text for a cell, straight into the grid model.
  void WriteCell(int col, int row, const QString& text);

 private:
  TStringGrid& grid_;
  int shownRows_ = 0;
};

// Edits a cell in place; every keystroke reaches the cell at once.
class CellDelegate : public QStyledItemDelegate {
 public:
  explicit CellDelegate(GridItemModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;

 private:
  GridItemModel& model_;
};

class GridView : public QTableView, public ControlView {
 public:
  GridView(TStringGrid& grid, QWidget* parent);
  void Refresh() override;
  GridItemModel& ItemModel() { return model_; }

 protected:
  // Drags reach the grid over its rows and the empty space below them (the
  // viewport); the header, the scroll bars and the open cell take none.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  TPointF GridPoint(QPointF viewportPoint) const;
  GridDragIntake intake_;
  TStringGrid& grid_;
  GridItemModel model_;
  bool syncingWidths_ = false;
};
