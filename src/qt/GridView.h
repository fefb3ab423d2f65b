#pragma once
#include <memory>
#include <vector>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "qt/DragIntake.h"
#include "qt/ScrollAreaView.h"
#include "style/Instance.h"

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

// Edits a cell in place; every keystroke reaches the cell at once. The editor
// has no shape of its own: it shows its text in the cells' look over the
// grid's panel, band and current-cell box.
class CellDelegate : public QStyledItemDelegate {
 public:
  CellDelegate(GridItemModel& model, const TStyleInstance* cellLook, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), cellLook_(cellLook) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
  // The cell whose editor is open (its text is the editor's to show).
  const QPersistentModelIndex& OpenCell() const { return open_; }

 private:
  GridItemModel& model_;
  const TStyleInstance* cellLook_;
  mutable QPersistentModelIndex open_;
};

// The column header: one cell per column and a filler cell after the last,
// each drawn from a look of its own; a cell pressed shows it.
class GridHeaderView : public QHeaderView {
 public:
  GridHeaderView(const TStyleInstance* gridLook, const TStringGrid& grid, QWidget* parent);
  // Cell i's look (the filler's at ColumnCount), or nullptr.
  TStyleInstance* CellLook(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int CellAt(QPoint p) const;  // -1 over a section's edge, where a press resizes
  void Press(int cell);

  std::vector<std::unique_ptr<TStyleInstance>> cells_;
  int pressed_ = -1;
};

class GridView : public QTableView, public ControlView {
 public:
  GridView(TStringGrid& grid, QWidget* parent);
  ~GridView() override;
  void Refresh() override;
  GridItemModel& ItemModel() { return model_; }
  GridHeaderView& Header() const { return *header_; }

 protected:
  bool event(QEvent* event) override;  // the frame
  // The cells over the panel: grid lines, selection band, current-cell box, texts.
  void paintEvent(QPaintEvent* event) override;
  void updateGeometries() override;
  // A hidden grid keeps no cell open: keys typed on the other tab must not
  // reach it. What was typed there is in the cell already.
  void hideEvent(QHideEvent* event) override;
  // Drags reach the grid over its rows and the empty space below them (the
  // viewport); the header, the scroll bars and the open cell take none.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  TPointF GridPoint(QPointF viewportPoint) const;
  QRect CellRect(int row, int col) const;

  GridDragIntake intake_;
  TStringGrid& grid_;
  GridItemModel model_;
  // Declared before the helper that draws with them, so that it goes first.
  std::unique_ptr<TStyleInstance> look_;      // gridstyle
  std::unique_ptr<TStyleInstance> cellLook_;  // textcellstyle: the cells have no states to tell apart
  std::unique_ptr<ScrollAreaLook> area_;
  GridHeaderView* header_ = nullptr;
  CellDelegate* delegate_ = nullptr;
};
