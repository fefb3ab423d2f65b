#pragma once
#include <vector>

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "style/Instance.h"

// A full scroll bar drawn from its look (`vscrollbar` or `hscrollbar` of the
// area's look): arrow buttons, track and thumb, each lit under the pointer.
// Qt's own scroll bar does the rest; its hit tests and thumb arithmetic use
// the places the look gives the parts. Takes no drops, like any scroll bar.
class StyledScrollBar : public QScrollBar {
 public:
  // extent: the bar's width across (from the area's look).
  StyledScrollBar(Qt::Orientation orientation, TStyleInstance& look, int extent);

  QSize sizeHint() const override;
  int Extent() const { return extent_; }
  // Where the part lies in this widget, for the given state of the bar.
  QRect PartRect(QStyle::SubControl part, const QStyleOptionSlider& option) const;
  QStyle::SubControl PartAt(QPoint p, const QStyleOptionSlider& option) const;

  // Forgets the look, which goes before the bar does: the bar draws nothing more.
  void Detach();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Parts {
    QRect subLine, addLine, groove, slider;
    QPoint trackOrigin;  // where the track's look starts: the thumb is placed from there
  };
  Parts Layout(const QStyleOptionSlider& option) const;
  void PlaceThumb(const QStyleOptionSlider& option) const;
  void Hover(const QPointF* at);

  TStyleInstance* look_;
  TStyleInstance* track_ = nullptr;
  std::vector<TStyleInstance*> lit_;  // the parts that light up under the pointer
  int extent_;
};
