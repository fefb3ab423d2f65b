#include "qt/StyledView.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include "forms/Forms.h"
#include "forms/StyleBook.h"

const TForm* FormOf(const TControl& control) {
  for (const TComponent* c = &control; c; c = c->Owner()) {
    if (const auto* form = dynamic_cast<const TForm*>(c)) return form;
  }
  return nullptr;
}

std::unique_ptr<TStyleInstance> StyleLook(const TControl& control, StringView kind, const TStyleStates& states) {
  const TForm* form = FormOf(control);
  const TStyleSources sources = form ? StyleSourcesOf(*form) : TStyleSources{};
  return TStyleInstance::Create(sources, StyleClock(), StyleKindOf(kind), {}, states);
}

namespace {

// Frames for the widgets whose looks are moving.
class AnimationTicker : public QObject {
 public:
  static AnimationTicker& Instance() {
    static QPointer<AnimationTicker> ticker;
    if (!ticker) ticker = new AnimationTicker(qApp);  // goes with the application
    return *ticker;
  }

  void Watch(QWidget& widget, const TStyleInstance& look) {
    widget.update();
    const auto same = [&](const Entry& e) { return e.widget == &widget && e.look == &look; };
    if (std::none_of(entries_.begin(), entries_.end(), same)) entries_.push_back({&widget, &look});
    if (!timer_.isActive()) timer_.start();
  }

 private:
  struct Entry {
    QPointer<QWidget> widget;
    const TStyleInstance* look;  // asked only while the widget is there
  };

  explicit AnimationTicker(QObject* parent) : QObject(parent) {
    timer_.setInterval(16);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  }

  void Tick() {
    // The last frame of an animation is painted too: a widget leaves the list
    // after the repaint that shows where its looks came to rest.
    auto done = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
      if (!e.widget) return true;
      e.widget->update();
      return !e.look->Animating();
    });
    entries_.erase(done, entries_.end());
    if (entries_.empty()) timer_.stop();
  }

  QTimer timer_;
  std::vector<Entry> entries_;
};

}  // namespace

void PaintWhileAnimating(QWidget& widget, const TStyleInstance& look) {
  if (!qApp) return;
  AnimationTicker::Instance().Watch(widget, look);
}

void SetLookState(QWidget& widget, TStyleInstance* look, TStyleState state, bool value) {
  if (!look || look->State(state) == value) return;
  look->SetState(state, value);
  PaintWhileAnimating(widget, *look);
}
