#include "qt/ScrollAreaView.h"

#include <algorithm>
#include <cstdint>

#include <QApplication>
#include <QEvent>
#include <QHoverEvent>
#include <QPainter>
#include <QProxyStyle>

#include "qt/StylePainter.h"
#include "qt/StyledView.h"
#include "style/Parts.h"

namespace {

QRect ToQRect(const TRectF& r) { return ToQRectF(r).toRect(); }

// The margins around the viewport of an area framed by its look.
constexpr char kLookFrame[] = "lookFrameMargins";

// Qt's scroll bar asks its style where the arrows, the track and the thumb
// are; a styled bar answers from its look. A scroll area asks it how wide its
// frame is on each side; one framed by its look answers with the margins that
// put the viewport at the look's `content`. Everything else is the
// application style's.
class LookStyle : public QProxyStyle {
 public:
  static LookStyle* Instance() {
    static QPointer<LookStyle> style;
    if (!style) {
      style = new LookStyle;
      style->setParent(qApp);  // goes with the application
    }
    return style;
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    if ((element == SE_ShapedFrameContents || element == SE_FrameContents) && widget && option) {
      const QVariant frame = widget->property(kLookFrame);
      if (frame.isValid()) return option->rect.marginsRemoved(frame.value<QMargins>());
    }
    return QProxyStyle::subElementRect(element, option, widget);
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    // The bars stand inside the look's frame, beside the viewport.
    if (hint == SH_ScrollView_FrameOnlyAroundContents && widget && widget->property(kLookFrame).isValid()) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override {
    const auto* bar = dynamic_cast<const StyledScrollBar*>(widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar && slider) return bar->PartRect(part, *slider);
    return QProxyStyle::subControlRect(control, option, part, widget);
  }

  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                   const QWidget* widget) const override {
    const auto* bar = dynamic_cast<const StyledScrollBar*>(widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control == CC_ScrollBar && bar && slider) return bar->PartAt(point, *slider);
    return QProxyStyle::hitTestComplexControl(control, option, point, widget);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const auto* bar = dynamic_cast<const StyledScrollBar*>(widget);
    if (metric == PM_ScrollBarExtent && bar) return bar->Extent();
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

StyledScrollBar::StyledScrollBar(Qt::Orientation orientation, TStyleInstance& look, int extent)
    : QScrollBar(orientation), look_(&look), extent_(extent) {
  const bool vertical = orientation == Qt::Vertical;
  ShowScrollBarParts(look, vertical);
  track_ = look.Embedded(vertical ? u"vtrack" : u"htrack");
  for (const char16_t* name : {vertical ? u"topbutton" : u"leftbutton", vertical ? u"bottombutton" : u"rightbutton"}) {
    if (TStyleInstance* button = look.Embedded(name)) lit_.push_back(button);
  }
  if (track_) {
    lit_.push_back(track_);
    if (TStyleInstance* thumb = track_->Embedded(u"thumb")) lit_.push_back(thumb);
  }
  setStyle(LookStyle::Instance());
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
  return orientation() == Qt::Vertical ? QSize(extent_, qt.height()) : QSize(qt.width(), extent_);
}

StyledScrollBar::Parts StyledScrollBar::Layout(const QStyleOptionSlider& option) const {
  Parts parts;
  if (!look_) return parts;
  const bool vertical = orientation() == Qt::Vertical;
  const TStyleElement tree = look_->Snapshot(ToRectF(QRectF(rect())));
  const auto box = [&](StringView name) {
    const TStyleElement* e = FindPart(tree, name);
    return e && e->Visible ? ToQRect(e->Box) : QRect();
  };
  parts.subLine = box(vertical ? u"topbutton" : u"leftbutton");
  parts.addLine = box(vertical ? u"bottombutton" : u"rightbutton");
  const TStyleElement* track = FindPart(tree, vertical ? u"vtrack" : u"htrack");
  if (!track) return parts;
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
  const int64_t range = static_cast<int64_t>(option.maximum) - option.minimum;
  if (range > 0) {
    const int least = std::min(length, style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, this));
    const int64_t page = std::max(option.pageStep, 0);
    thumb = std::clamp(static_cast<int>(length * page / (range + page)), least, length);
  }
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
  thumb->Position = {static_cast<float>(parts.slider.left() - parts.trackOrigin.x()),
                     static_cast<float>(parts.slider.top() - parts.trackOrigin.y())};
  thumb->Width = static_cast<float>(parts.slider.width());
  thumb->Height = static_cast<float>(parts.slider.height());
}

void StyledScrollBar::paintEvent(QPaintEvent*) {
  if (!look_) return;
  QStyleOptionSlider option;
  initStyleOption(&option);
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
  return QScrollBar::event(event);
}

void StyledScrollBar::Hover(const QPointF* at) {
  if (!look_) return;
  TStyleInstance* under = nullptr;
  if (at) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    PlaceThumb(option);
    under = look_->EmbeddedAt(ToRectF(QRectF(rect())), {static_cast<float>(at->x()), static_cast<float>(at->y())})
                .Instance;
  }
  for (TStyleInstance* part : lit_) SetLookState(*this, part, TStyleState::IsMouseOver, part == under);
}

// The area's focus glow, over everything the area shows; the pointer and
// drops pass through it to the widgets beneath.
class ScrollAreaLook::Glow : public QWidget {
 public:
  Glow(QWidget* parent, const TStyleInstance& look) : QWidget(parent), look_(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    hide();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintStyleGlowInside(painter, look_, QRectF(rect()));
  }

 private:
  const TStyleInstance& look_;
};

ScrollAreaLook::ScrollAreaLook(QAbstractScrollArea& area, TStyleInstance& look, QHeaderView* header)
    : area_(area), look_(look), header_(header) {
  area.viewport()->setAutoFillBackground(false);

  // The full bars: the thin ones stay hidden, as the look keeps them.
  int extents[2] = {area.horizontalScrollBar()->sizeHint().height(), area.verticalScrollBar()->sizeHint().width()};
  for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
    const bool vertical = o == Qt::Vertical;
    const char16_t* name = vertical ? u"vscrollbar" : u"hscrollbar";
    TStyleElement* part = look.FindPart(name);
    TStyleInstance* barLook = look.Embedded(name);
    if (!part || !barLook) continue;  // Qt's own bar, then
    const int extent = qRound(vertical ? part->Width : part->Height);
    auto* bar = new StyledScrollBar(o, *barLook, extent);
    if (vertical) {
      area.setVerticalScrollBar(bar);
    } else {
      area.setHorizontalScrollBar(bar);
    }
    // Qt keeps its bars in holders that it places and shows as its own
    // layout wants; the bar leaves its holder and stands where the look puts
    // it, shown whenever Qt shows the holder. The empty holder lets the
    // pointer and drops through.
    QWidget* holder = bar->parentWidget();
    bar->setParent(&area);
    const int i = vertical ? 1 : 0;
    bars_[i] = bar;
    containers_[i] = holder;
    if (holder) {
      holder->setAttribute(Qt::WA_TransparentForMouseEvents);
      holder->installEventFilter(this);
    }
    extents[i] = extent;
  }
  area.installEventFilter(this);

  // Qt puts the viewport inside the area's frame, beside the bars and below
  // the header: a frame of these widths makes that the look's `content`.
  int headerHeight = 0;
  if (const TStyleElement* part = look.FindPart(u"header"); part && header) {
    headerHeight = qRound(part->Height);
    header->setFixedHeight(headerHeight);
  }
  TStyleElement* bars[2] = {look.FindPart(u"hscrollbar"), look.FindPart(u"vscrollbar")};
  bool shown[2] = {};
  for (int i = 0; i < 2; ++i) {
    if (!bars[i]) continue;
    shown[i] = bars[i]->Visible;
    bars[i]->Visible = true;
  }
  constexpr float kWidth = 400, kHeight = 300;  // any box the parts fit in
  const TStyleElement tree = look.Snapshot({0, 0, kWidth, kHeight});
  for (int i = 0; i < 2; ++i) {
    if (bars[i]) bars[i]->Visible = shown[i];
  }
  QMargins frame;
  if (const TStyleElement* content = FindPart(tree, u"content")) {
    const TRectF& c = content->Box;
    frame = QMargins(qRound(c.Left), qRound(c.Top) - headerHeight,
                     qRound(kWidth - c.Right) - (bars[1] ? extents[1] : 0),
                     qRound(kHeight - c.Bottom) - (bars[0] ? extents[0] : 0));
  }
  area.setProperty(kLookFrame, QVariant::fromValue(frame));
  area.setStyle(LookStyle::Instance());
  area.setFrameShape(QFrame::StyledPanel);  // a frame of those widths; the look draws it

  glow_ = new Glow(&area, look);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusMoved(now); });
  FocusMoved(QApplication::focusWidget());
}

ScrollAreaLook::~ScrollAreaLook() {
  // The looks go with the view, before Qt takes its children down.
  for (StyledScrollBar* bar : bars_) {
    if (bar) bar->Detach();
  }
  delete glow_.data();
}

TStyleElement ScrollAreaLook::Layout() const { return look_.Snapshot(ToRectF(QRectF(area_.rect()))); }

void ScrollAreaLook::PaintFrame(QPainter& painter) const {
  TStyleElement tree = Layout();
  // The bars' widgets draw the bars, the glow's widget the glow.
  for (const char16_t* name : {u"vscrollbar", u"hscrollbar", u"vsmallscrollbar", u"hsmallscrollbar"}) {
    if (TStyleElement* bar = FindPart(tree, name)) bar->Children.clear();
  }
  for (TStyleElement& child : tree.Children) {
    if (IsEffect(child.Kind)) child.Enabled = false;
  }
  PaintStyleTree(painter, tree);
}

void ScrollAreaLook::Place() {
  // A change made here may make Qt lay the area out again, and call here
  // once more: that call only asks for another round.
  if (placing_) {
    again_ = true;
    return;
  }
  placing_ = true;
  for (int round = 0; round < 3; ++round) {
    again_ = false;
    PlaceOnce();
    if (!again_) break;
  }
  placing_ = false;
  area_.update();
}

void ScrollAreaLook::PlaceOnce() {
  const char16_t* names[2] = {u"hscrollbar", u"vscrollbar"};
  bool shown[2] = {};
  for (int i = 0; i < 2; ++i) {
    shown[i] = bars_[i] && containers_[i] && !containers_[i]->isHidden();
    if (TStyleElement* bar = look_.FindPart(names[i])) bar->Visible = shown[i];
  }
  const TStyleElement tree = Layout();
  for (int i = 0; i < 2; ++i) {
    if (!bars_[i]) continue;
    const TStyleElement* bar = FindPart(tree, names[i]);
    if (shown[i] && bar) bars_[i]->setGeometry(ToQRect(bar->Box));
    bars_[i]->setVisible(shown[i]);
  }
  if (header_) {
    // Header and cells each sit in their own box of the look: a header cell's
    // left line falls on the last pixel column of the cell to its left, where
    // that cell's grid line is.
    if (const TStyleElement* bar = FindPart(tree, u"header"); bar && bar->Visible) header_->setGeometry(ToQRect(bar->Box));
  }
  if (glow_) {
    glow_->setGeometry(area_.rect());
    glow_->raise();
  }
}

bool ScrollAreaLook::eventFilter(QObject* watched, QEvent* event) {
  const bool holder = watched == containers_[0] || watched == containers_[1];
  switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (holder) Place();
      break;
    case QEvent::Resize:
      if (watched == &area_) Place();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

void ScrollAreaLook::FocusMoved(QWidget* now) {
  const bool focused = now && (now == &area_ || area_.isAncestorOf(now));
  SetLookState(area_, &look_, TStyleState::IsFocused, focused);
  if (glow_) glow_->setVisible(StyleGlowShows(look_));
}
