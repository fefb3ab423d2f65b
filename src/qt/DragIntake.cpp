#include "qt/DragIntake.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>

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
  bool accept = false;
  // Built inside the guard: a list of a million paths can run out of memory.
  Application->Dispatch([&] {
    const TDragObject drag = DragObjectFromMime(*event.mimeData(), source);
    accept = grid.DragOver(drag, point);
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
  accepted_ = false;
  event.ignore();
}

void GridDragIntake::Leave() { accepted_ = false; }

bool GridDragIntake::Drop(QDropEvent& event, TStringGrid& grid, TPointF point, TObject* source) {
  if (!accepted_) {
    event.ignore();
    return false;
  }
  accepted_ = false;
  Application->Dispatch([&] {
    const TDragObject drag = DragObjectFromMime(*event.mimeData(), source);
    grid.DragDrop(drag, point);
  });
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}
