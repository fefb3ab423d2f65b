#pragma once
#include <optional>

#include "forms/Controls.h"
#include "rtl/Geometry.h"

class QMimeData;
class QDragMoveEvent;
class QDragLeaveEvent;
class QDropEvent;

// What a drag carries, as the drag handlers see it. Files: the local files of
// the raw "text/uri-list" bytes (see UriList.h; QMimeData::urls() would lose a
// name that is not valid UTF-8), empty when there is no such list. Data: the
// "text/plain" text, if any. Source: the object that began the drag inside
// the program; nullptr for a drag from another program.
TDragObject DragObjectFromMime(const QMimeData& mime, TObject* source = nullptr);

// Drag and drop from the window system onto a TStringGrid, on behalf of the
// grid's view. One instance per view; it keeps the drag that is over the grid
// and whether its latest step was accepted.
//
//   dragEnterEvent, dragMoveEvent:
//     over the grid's own area (the rows and the empty space below them):
//       intake.Over(*event, grid, point, source)
//     over a part of the view that takes no drop from outside (a column header,
//     a scroll bar, the cell open for editing): intake.Refuse(*event)
//   dragLeaveEvent:  intake.Leave()
//   dropEvent:       intake.Drop(*event, grid, point)
//
// point: the pointer in the grid's own coordinates (origin at the grid's top
// left corner, header row included). source: the model of the control that
// began the drag when it began inside the program (the event's source() is
// then a widget of ours), else nullptr.
//
// A drag is read once: the first Over after it entered builds its TDragObject
// from the event's data, and the later steps and the drop are given that same
// object, so a step costs the same however many paths the drag carries. An
// enter event (to Over or Refuse) starts another drag, whatever the data's
// address: Qt hands every drag from another program the same QMimeData. Leave
// and Drop let the drag go; Refuse keeps it for the steps that follow.
//
// Over reads the drag, when it must, and asks the grid's OnDragOver (Accept
// false before the call) inside one Application->Dispatch, so that no
// exception, out of memory for a list of a million paths included, reaches Qt.
// When the handler accepts and the drag offers copying, the event is accepted
// with the copy action; otherwise it is ignored. Only copy is ever answered: a
// move answer would let the drag's source delete the user's files after the
// drop.
//
// Drop calls the grid's OnDragDrop once, through Application->Dispatch, and
// only when the latest Over was accepted; the event is then accepted as a copy
// (the drop counts as performed) even when the handler raised. Otherwise the
// event is ignored and no handler runs.
class GridDragIntake {
 public:
  // Returns whether the step was accepted.
  bool Over(QDragMoveEvent& event, TStringGrid& grid, TPointF point, TObject* source = nullptr);
  void Refuse(QDragMoveEvent& event);
  void Leave();
  // Returns whether the drop reached the grid's handler.
  bool Drop(QDropEvent& event, TStringGrid& grid, TPointF point);

 private:
  // An enter event forgets the drag kept.
  void Arrive(const QDragMoveEvent& event);

  std::optional<TDragObject> drag_;  // read at its first Over; set whenever accepted_ is
  bool accepted_ = false;
};
