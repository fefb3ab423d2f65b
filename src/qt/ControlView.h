#pragma once
#include <functional>

#include <QWidget>

#include "forms/Classes.h"

// A Qt widget that shows one control model. The model stays the truth: the
// view draws it and writes the user's input back into it.
class ControlView : public TControlView {
 public:
  ControlView(TControl& model, QWidget& widget);
  ~ControlView() override;

  void ModelChanged() override;
  // Shows the model's current data; runs after the handler that changed it.
  virtual void Refresh() {}

  TControl& Model() const { return model_; }
  // Writes the user's input into the model: through the application's guard,
  // and without the model telling this view what it already shows.
  void WriteUserInput(const std::function<void()>& write);
  QWidget& Widget() const { return widget_; }
  // Places the widget where the layout put the model, then its children.
  void ApplyGeometry();

 private:
  TControl& model_;
  QWidget& widget_;
};

// The view of a control in its widget, or nullptr.
ControlView* ViewOf(const TControl* control);
