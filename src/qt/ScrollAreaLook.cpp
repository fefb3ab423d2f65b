#include "qt/ScrollAreaLook.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "qt/LookStyle.h"
#include "qt/StylePainter.h"
#include "qt/StyledView.h"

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
  LookStyle::FrameArea(area, frame);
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
