#pragma once
#include <QPersistentModelIndex>
#include <QRect>
#include <QStyledItemDelegate>

#include "qt/GridItemModel.h"
#include "style/Instance.h"

// Edits a cell in place; every keystroke reaches the cell at once, and Escape
// puts back the text the cell had when its editor opened. The editor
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

// The cells' text box: the cell less the margins of the look's `content`. The
// grid draws a cell's text there and the editor stands there, so that the
// text does not move when its cell opens.
QRect CellContentRect(const TStyleInstance* cellLook, const QRect& cell);
