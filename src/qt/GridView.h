#pragma once
#include <memory>

#include <QTableView>

#include "forms/Controls.h"
#include "qt/CellDelegate.h"
#include "qt/ControlView.h"
#include "qt/DragIntake.h"
#include "qt/GridHeaderView.h"
#include "qt/GridItemModel.h"
#include "qt/ScrollAreaLook.h"
#include "style/Instance.h"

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
