#pragma once
#include <memory>
#include <vector>

#include <QHeaderView>

#include "forms/Controls.h"
#include "style/Instance.h"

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
