#include "qt/QtPlatform.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "qt/FormWindow.h"
#include "qt/QtText.h"
#include "rtl/Utf.h"

namespace {
QtPlatform* gInstance = nullptr;
}

QtPlatform::QtPlatform() { gInstance = this; }

QtPlatform::~QtPlatform() {
  window_.reset();
  if (gInstance == this) gInstance = nullptr;
}

QtPlatform* QtPlatform::Instance() { return gInstance; }

void QtPlatform::ShowForm(TForm& form) {
  window_ = std::make_unique<FormWindow>(form);
  window_->show();
}

void QtPlatform::RunLoop() { QApplication::exec(); }

void QtPlatform::Terminate() { QCoreApplication::quit(); }

void QtPlatform::ShowMessage(const String& text) {
  QMessageBox box(window_.get());
  box.setWindowTitle(QString());
  box.setIcon(QMessageBox::NoIcon);
  box.setText(ToQString(text));
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

void QtPlatform::AfterEvent() { RefreshPending(); }

void QtPlatform::ScheduleRefresh(ControlView* view) {
  // A handler that changes a model many times queues its view once.
  if (std::find(pending_.begin(), pending_.end(), view) != pending_.end()) return;
  pending_.push_back(view);
  if (refreshQueued_) return;
  refreshQueued_ = true;
  // Through the guard: a refresh must not let an exception into Qt's loop.
  QTimer::singleShot(0, [] {
    if (Application) Application->Dispatch([] {});
  });
}

void QtPlatform::Forget(ControlView* view) { std::erase(pending_, view); }

void QtPlatform::RefreshPending() {
  refreshQueued_ = false;
  auto views = std::move(pending_);
  pending_.clear();
  for (ControlView* v : views) v->Refresh();
}

int RunOnPlatform(const std::function<void()>& body) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    std::fputs("renvelo2: no display to open the window on (DISPLAY is not set)\n", stderr);
    return 1;
  }
  // The program reads no command line: Qt gets the program's name alone.
  static char name[] = "renvelo2";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  QApplication qtApp(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  Application = new TApplication(std::make_unique<QtPlatform>());
  try {
    body();
  } catch (const Exception& e) {
    std::fprintf(stderr, "renvelo2: %s\n", e.what());
    delete Application;
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "renvelo2: %s\n", e.what());
    delete Application;
    return 1;
  }
  delete Application;
  return 0;
}
