#pragma once
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QPointer>

#include "qt/StyledScrollBar.h"
#include "style/Instance.h"

// The grid and the memo are Qt scroll areas drawn from their looks: the
// frame, the scroll bars and the focus glow come from the look, Qt keeps the
// scrolling, and every widget sits where the look lays its part out.

// A scroll area's look: the frame under its children, the bars, the glow over
// all of them while the area has the keyboard focus (a child of it included),
// and the places of viewport, bars and header. The area's viewport must be
// transparent: the look's panel shows through it.
class ScrollAreaLook : public QObject {
 public:
  // header: the grid's column header, placed at the look's `header` part.
  ScrollAreaLook(QAbstractScrollArea& area, TStyleInstance& look, QHeaderView* header = nullptr);
  ~ScrollAreaLook() override;

  // The look as now in the area's box, laid out with the bars that show.
  TStyleElement Layout() const;
  // Draws the look less what the bars and the glow draw over it.
  void PaintFrame(QPainter& painter) const;
  // Lays the parts out again; the area calls it after Qt placed its children.
  void Place();
  bool Focused() const { return look_.State(TStyleState::IsFocused); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Glow;
  void PlaceOnce();
  void FocusMoved(QWidget* now);

  QAbstractScrollArea& area_;
  TStyleInstance& look_;
  QPointer<QHeaderView> header_;
  QPointer<QWidget> glow_;
  QPointer<StyledScrollBar> bars_[2];  // horizontal, vertical
  QPointer<QWidget> containers_[2];    // Qt's holders of the bars: shown when Qt would show the bar
  bool placing_ = false;
  bool again_ = false;
};
