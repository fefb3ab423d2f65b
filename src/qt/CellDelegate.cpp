#include "qt/CellDelegate.h"

#include <QLineEdit>

#include "qt/StylePainter.h"

QRect CellContentRect(const TStyleInstance* cellLook, const QRect& cell) {
  const TStyleElement* content = cellLook ? cellLook->FindPart(u"content") : nullptr;
  if (!content) return cell;
  const TBounds& m = content->Margins;
  return cell.adjusted(qRound(m.Left), qRound(m.Top), -qRound(m.Right), -qRound(m.Bottom));
}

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
  const auto write = [this, cell](const QString& text) {
    if (cell.isValid()) model_.WriteCell(cell.column(), cell.row(), text);
  };
  connect(editor, &QLineEdit::textEdited, editor, write);
  // Escape (Qt's RevertModelCache) puts back the cell's text from before the
  // editor opened, the key that opened it included; any other close keeps
  // what was typed, already in the cell.
  connect(this, &QAbstractItemDelegate::closeEditor, editor,
          [editor, write, opened = index.data(Qt::EditRole).toString()](
              QWidget* closed, QAbstractItemDelegate::EndEditHint hint) {
            if (closed == editor && hint == RevertModelCache) write(opened);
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
  editor->setGeometry(CellContentRect(cellLook_, option.rect));
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  open_ = QPersistentModelIndex();
  QStyledItemDelegate::destroyEditor(editor, index);
}
