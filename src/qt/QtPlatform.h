#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "forms/Forms.h"

class FormWindow;
class ControlView;

// The platform behind TApplication on Qt Widgets.
class QtPlatform : public TPlatform {
 public:
  // windowShown, if given, is called once, when the first window has shown.
  explicit QtPlatform(std::function<void()> windowShown = {});
  ~QtPlatform() override;

  void ShowForm(TForm& form) override;
  void RunLoop() override;
  void Terminate() override;
  void ShowMessage(const String& text) override;
  void AfterEvent() override;

  // A view whose model changed; it refreshes after the running handler, or on
  // the next turn of the event loop when no handler runs.
  void ScheduleRefresh(ControlView* view);
  void Forget(ControlView* view);
  FormWindow* MainWindow() const { return window_.get(); }

  static QtPlatform* Instance();

 private:
  void RefreshPending();

  std::function<void()> windowShown_;
  std::unique_ptr<FormWindow> window_;
  // In the order the models changed: a page shows before the memo on it
  // takes its new text.
  std::vector<ControlView*> pending_;
  bool refreshQueued_ = false;
};

// The program's start-up on this platform: makes the Qt application and the
// application object, runs body (Initialize, CreateForm, Run), and frees the
// application object when the event loop has ended. When no window can open,
// or any exception escapes, the user gets one line on standard error,
// "renvelo2: " and the cause, and the status is 1.
int RunOnPlatform(const std::function<void()>& body);
