/*
 * Builds a scroll bar whose geometry and painting come from a look rather than from Qt's own
 * style. Layout takes a snapshot of the look laid out in the widget, reads the two buttons and the
 * track from it, and works out the thumb from the slider's range, page step and position. PartRect
 * and PartAt answer Qt's sub-control questions from that layout. PlaceThumb writes the thumb's box
 * back into the look before painting and hit-testing, and Hover lights the part under the pointer.
 * After Detach clears every look pointer, painting, layout and hover do nothing.
 */
#include "qt/StyledScrollBar.h"

#include <algorithm>
#include <cstdint>

#include <QHoverEvent>
#include <QPainter>

#include "qt/LookStyle.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "style/Parts.h"

StyledScrollBar::StyledScrollBar(Qt::Orientation orientation, TStyleInstance& look, int extent)
    : QScrollBar(orientation), look_(&look), extent_(extent) {
  const bool vertical = orientation == Qt::Vertical;
  ShowScrollBarParts(look, vertical);
  // The track may be missing, leaving track_ null; the thumb is then never placed.
  track_ = look.Embedded(vertical ? u"vtrack" : u"htrack");
  for (const char16_t* name : {vertical ? u"topbutton" : u"leftbutton", vertical ? u"bottombutton" : u"rightbutton"}) {
    // lit_ holds the parts whose hover state follows the pointer; a button the look lacks is left
    // out.
    if (TStyleInstance* button = look.Embedded(name)) lit_.push_back(button);
  }
  if (track_) {
    lit_.push_back(track_);
    if (TStyleInstance* thumb = track_->Embedded(u"thumb")) lit_.push_back(thumb);
  }
  setStyle(LookStyle::Instance());
  // Without WA_Hover, Qt sends none of the hover events that event() turns into Hover calls.
  setAttribute(Qt::WA_Hover);
  setAcceptDrops(false);
}

void StyledScrollBar::Detach() {
  look_ = nullptr;
  track_ = nullptr;
  lit_.clear();
}

QSize StyledScrollBar::sizeHint() const {
  const QSize qt = QScrollBar::sizeHint();
  // extent_ fixes the bar's thickness, while its length still comes from Qt's own hint.
  return orientation() == Qt::Vertical ? QSize(extent_, qt.height()) : QSize(qt.width(), extent_);
}

StyledScrollBar::Parts StyledScrollBar::Layout(const QStyleOptionSlider& option) const {
  Parts parts;
  if (!look_) return parts;
  const bool vertical = orientation() == Qt::Vertical;
  const TStyleElement tree = look_->Snapshot(ToRectF(QRectF(rect())));
  const auto box = [&](StringView name) {
    const TStyleElement* e = FindPart(tree, name);
    // A missing or hidden part gives an empty QRect, which no point is ever inside.
    return e && e->Visible ? ToQRect(e->Box) : QRect();
  };
  parts.subLine = box(vertical ? u"topbutton" : u"leftbutton");
  parts.addLine = box(vertical ? u"bottombutton" : u"rightbutton");
  const TStyleElement* track = FindPart(tree, vertical ? u"vtrack" : u"htrack");
  if (!track) return parts;
  // The groove is the whole track box; the thumb moves along its full length.
  parts.groove = ToQRect(track->Box);
  // The thumb runs the track's length; across, it takes the track's look less
  // its own margins (it has no alignment: the bar places it).
  QRect across = parts.groove;
  TBounds margins;
  if (!track->Children.empty()) {
    const TStyleElement& trackLook = track->Children.front();
    across = ToQRect(trackLook.Box);
    parts.trackOrigin = across.topLeft();
    if (const TStyleElement* thumb = FindPart(trackLook, u"thumb")) margins = thumb->Margins;
  }
  const int length = vertical ? parts.groove.height() : parts.groove.width();
  int thumb = length;
  // 64 bits keep maximum minus minimum from overflowing, as with INT_MAX minus INT_MIN.
  const int64_t range = static_cast<int64_t>(option.maximum) - option.minimum;
  if (range > 0) {
    // The smallest thumb is capped at the track length, so the clamp's bounds stay in order.
    const int least = std::min(length, style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, this));
    const int64_t page = std::max(option.pageStep, 0);
    // The thumb gets the page's share of the length: length 200, range 900 and page 100 give 200 *
    // 100 / 1000 = 20, then raised to the style's minimum if that is larger.
    thumb = std::clamp(static_cast<int>(length * page / (range + page)), least, length);
  }
  // The offset is taken within the free travel, which is the length less the thumb.
  const int at = QStyle::sliderPositionFromValue(option.minimum, option.maximum, option.sliderPosition,
                                                 length - thumb, option.upsideDown);
  if (vertical) {
    parts.slider = QRect(across.left() + qRound(margins.Left), parts.groove.top() + at,
                         across.width() - qRound(margins.Left + margins.Right), thumb);
  } else {
    parts.slider = QRect(parts.groove.left() + at, across.top() + qRound(margins.Top), thumb,
                         across.height() - qRound(margins.Top + margins.Bottom));
  }
  return parts;
}

QRect StyledScrollBar::PartRect(QStyle::SubControl part, const QStyleOptionSlider& option) const {
  const Parts parts = Layout(option);
  const bool vertical = orientation() == Qt::Vertical;
  const QRect& g = parts.groove;
  const QRect& s = parts.slider;
  switch (part) {
    case QStyle::SC_ScrollBarSubLine:
      return parts.subLine;
    case QStyle::SC_ScrollBarAddLine:
      return parts.addLine;
    case QStyle::SC_ScrollBarGroove:
      return g;
    case QStyle::SC_ScrollBarSlider:
      return s;
    case QStyle::SC_ScrollBarSubPage:
      // The page areas lie between the groove's ends and the thumb; QRect's bottom and right are
      // inclusive, hence the +1 after the thumb.
      return vertical ? QRect(g.left(), g.top(), g.width(), s.top() - g.top())
                      : QRect(g.left(), g.top(), s.left() - g.left(), g.height());
    case QStyle::SC_ScrollBarAddPage:
      return vertical ? QRect(g.left(), s.bottom() + 1, g.width(), g.bottom() - s.bottom())
                      : QRect(s.right() + 1, g.top(), g.right() - s.right(), g.height());
    default:
      return {};
  }
}

QStyle::SubControl StyledScrollBar::PartAt(QPoint p, const QStyleOptionSlider& option) const {
  const Parts parts = Layout(option);
  // The thumb is tested first, then the buttons; any other point on the groove is a page step
  // before or after the thumb.
  if (parts.slider.contains(p)) return QStyle::SC_ScrollBarSlider;
  if (parts.subLine.contains(p)) return QStyle::SC_ScrollBarSubLine;
  if (parts.addLine.contains(p)) return QStyle::SC_ScrollBarAddLine;
  if (!parts.groove.contains(p)) return QStyle::SC_None;
  const bool before = orientation() == Qt::Vertical ? p.y() < parts.slider.top() : p.x() < parts.slider.left();
  return before ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage;
}

void StyledScrollBar::PlaceThumb(const QStyleOptionSlider& option) const {
  TStyleElement* thumb = track_ ? track_->FindPart(u"thumb") : nullptr;
  if (!thumb) return;
  const Parts parts = Layout(option);
  // Stored relative to the track look's origin, since the thumb element is placed inside that
  // look.
  thumb->Position = {static_cast<float>(parts.slider.left() - parts.trackOrigin.x()),
                     static_cast<float>(parts.slider.top() - parts.trackOrigin.y())};
  thumb->Width = static_cast<float>(parts.slider.width());
  thumb->Height = static_cast<float>(parts.slider.height());
}

void StyledScrollBar::paintEvent(QPaintEvent*) {
  if (!look_) return;
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The thumb is placed before painting, so the look draws it at the slider's current value.
  PlaceThumb(option);
  QPainter painter(this);
  PaintStyle(painter, *look_, QRectF(rect()));
}

bool StyledScrollBar::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
      const QPointF at = static_cast<QHoverEvent*>(event)->position();
      Hover(&at);
      break;
    }
    case QEvent::HoverLeave:
      Hover(nullptr);
      break;
    default:
      break;
  }
  // Hover is only observed here; every event still reaches QScrollBar.
  return QScrollBar::event(event);
}

void StyledScrollBar::Hover(const QPointF* at) {
  if (!look_) return;
  TStyleInstance* under = nullptr;
  if (at) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    // Placing the thumb first makes the hit test match where the thumb is drawn.
    PlaceThumb(option);
    under = look_->EmbeddedAt(ToRectF(QRectF(rect())), {static_cast<float>(at->x()), static_cast<float>(at->y())})
                .Instance;
  }
  // Each lit part is hovered only if it is the part under the pointer; a leave passes null and
  // clears them all.
  for (TStyleInstance* part : lit_) SetLookState(*this, part, TStyleState::IsMouseOver, part == under);
}
