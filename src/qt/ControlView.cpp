/*
 * Ties a control model to its Qt widget. The view registers with the model when built and
 * unregisters when destroyed. It schedules refreshes through the platform when one exists, and
 * pushes layout geometry down the widget tree.
 */
#include "qt/ControlView.h"

#include <QtMath>

#include "forms/Forms.h"
#include "qt/QtPlatform.h"

ControlView::ControlView(TControl& model, QWidget& widget) : model_(model), widget_(widget) { model_.SetView(this); }

ControlView::~ControlView() {
  // Clears the model's view only if no other view has taken its place.
  if (model_.View() == this) model_.SetView(nullptr);
  if (QtPlatform* p = QtPlatform::Instance()) p->Forget(this);
}

void ControlView::ModelChanged() {
  if (QtPlatform* p = QtPlatform::Instance()) {
    p->ScheduleRefresh(this);
  } else {
    Refresh();
  }
}

void ControlView::WriteUserInput(const std::function<void()>& write) {
  const auto quiet = [&] { model_.WriteFromView(write); };
  // An editor may commit once more while the window is being torn down.
  if (Application) {
    Application->Dispatch(quiet);
  } else {
    quiet();
  }
}

void ControlView::ApplyGeometry() {
  const TRectF r = model_.BoundsRect();
  widget_.setGeometry(qRound(r.Left), qRound(r.Top), qRound(r.Width()), qRound(r.Height()));
  for (TControl* child : model_.Controls()) {
    if (ControlView* v = ViewOf(child)) v->ApplyGeometry();
  }
}

ControlView* ViewOf(const TControl* control) { return control ? dynamic_cast<ControlView*>(control->View()) : nullptr; }
