#pragma once
#include <QAbstractTableModel>

#include "forms/Controls.h"
#include "qt/ControlView.h"

// The grid model as Qt's item model. It shows as many rows as the grid had at
// the last refresh, so Qt always learns of added or removed rows.
class GridItemModel : public QAbstractTableModel {
 public:
  GridItemModel(TStringGrid& grid, ControlView& view);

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
  ControlView& view_;
  int shownRows_ = 0;
};
