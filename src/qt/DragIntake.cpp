#include "qt/DragIntake.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <utility>

#include "forms/Forms.h"
#include "qt/UriList.h"
#include "rtl/Utf.h"

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
const QString kText = QStringLiteral("text/plain");

std::string_view Bytes(const QByteArray& a) { return {a.constData(), static_cast<size_t>(a.size())}; }

}  // namespace

TDragObject DragObjectFromMime(const QMimeData& mime, TObject* source) {
  TDragObject drag;
  drag.Source = source;
  if (mime.hasFormat(kUriList)) drag.Files = FilePathsFromUriList(Bytes(mime.data(kUriList)));
  // Only text the drag really carries: QMimeData::text() would make some up
  // from the file list, through QUrl, several times slower than reading it.
  if (mime.hasFormat(kText)) drag.Data = Utf8ToString(Bytes(mime.data(kText)));
  return drag;
}

bool GridDragIntake::Over(QDragMoveEvent& event, TStringGrid& grid, TPointF point, TObject* source) {
  Arrive(event);
  bool accept = false;
  // Read inside the guard: a list of a million paths can run out of memory.
  Application->Dispatch([&] {
    if (!drag_) drag_ = DragObjectFromMime(*event.mimeData(), source);
    accept = grid.DragOver(*drag_, point);
  });
  accepted_ = accept && (event.possibleActions() & Qt::CopyAction);
  if (accepted_) {
    event.setDropAction(Qt::CopyAction);
    event.accept();
  } else {
    event.ignore();
  }
  return accepted_;
}

void GridDragIntake::Refuse(QDragMoveEvent& event) {
  Arrive(event);
  accepted_ = false;
  event.ignore();
}

void GridDragIntake::Leave() {
  accepted_ = false;
  drag_.reset();
}

bool GridDragIntake::Drop(QDropEvent& event, TStringGrid& grid, TPointF point) {
  // The drag ends here, dropped or not: its paths go with it.
  const std::optional<TDragObject> drag = std::exchange(drag_, std::nullopt);
  if (!std::exchange(accepted_, false)) {
    event.ignore();
    return false;
  }
  // An accepted step had the drag read.
  Application->Dispatch([&] { grid.DragDrop(*drag, point); });
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

void GridDragIntake::Arrive(const QDragMoveEvent& event) {
  if (event.type() == QEvent::DragEnter) drag_.reset();
}
