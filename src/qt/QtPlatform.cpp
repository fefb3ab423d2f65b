#include "qt/QtPlatform.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "qt/FormWindow.h"
#include "qt/QtText.h"
#include "rtl/Utf.h"

namespace {
QtPlatform* gInstance = nullptr;
}

QtPlatform::QtPlatform(std::function<void()> windowShown) : windowShown_(std::move(windowShown)) {
  gInstance = this;
}

QtPlatform::~QtPlatform() {
  window_.reset();
  if (gInstance == this) gInstance = nullptr;
}

QtPlatform* QtPlatform::Instance() { return gInstance; }

void QtPlatform::ShowForm(TForm& form) {
  window_ = std::make_unique<FormWindow>(form);
  window_->show();
  if (windowShown_) std::exchange(windowShown_, {})();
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

namespace {

// Start-up's report: one line on standard error, whatever the text holds
// (each run of line breaks in it becomes one space).
int Report(const std::string& text) {
  std::string line;
  for (const char c : text) {
    const bool isBreak = c == '\n' || c == '\r';
    if (!isBreak) {
      line += c;
    } else if (line.empty() || line.back() != ' ') {
      line += ' ';
    }
  }
  std::fprintf(stderr, "renvelo2: %s\n", line.c_str());
  return 1;
}

// Holds Qt's messages from the making of the Qt application until the window
// has shown. When no window can open (a display that is not there, a platform
// that does not exist, a framebuffer platform with no screen), Qt writes
// several lines and aborts; the user gets one line naming the cause and status
// 1 instead. Once the window has shown, the held messages go out as they would
// have.
class PlatformOpening {
 public:
  PlatformOpening() {
    std::lock_guard lock(mutex_);
    holding_ = true;
    previous_ = qInstallMessageHandler(&Hold);
  }
  ~PlatformOpening() { Opened(); }
  PlatformOpening(const PlatformOpening&) = delete;
  PlatformOpening& operator=(const PlatformOpening&) = delete;

  void Opened() {
    std::vector<Held> held;
    {
      std::lock_guard lock(mutex_);
      if (!holding_) return;
      holding_ = false;
      qInstallMessageHandler(previous_);
      held.swap(held_);
    }
    for (const Held& m : held) {
      const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str());
      previous_(m.type, context, m.text);
    }
  }

 private:
  struct Held {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
  };

  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt's own threads (the X connection's reader among them) may speak too,
    // also just after the window has shown.
    std::unique_lock lock(mutex_);
    if (!holding_) {
      lock.unlock();
      previous_(type, context, text);
      return;
    }
    if (type != QtFatalMsg) {
      held_.push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                       context.function ? context.function : "", context.line, text});
      return;
    }
    // The platform layer's first warning names the cause ("could not connect
    // to display :1"); Qt's closing text only says that it failed.
    QString cause = text;
    for (const Held& m : held_) {
      if (m.category.starts_with("qt.qpa") && m.type != QtDebugMsg && m.type != QtInfoMsg) {
        cause = m.text;
        break;
      }
    }
    Report("no window can open: " + cause.toStdString());
    std::fflush(nullptr);
    // Not exit(): the Qt application is half made, and its globals must not be
    // torn down from inside its constructor.
    std::_Exit(1);
  }

  static inline std::mutex mutex_;
  static inline bool holding_ = false;
  static inline QtMessageHandler previous_ = nullptr;
  static inline std::vector<Held> held_;
};

}  // namespace

int RunOnPlatform(const std::function<void()>& body) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    return Report("no display to open the window on (DISPLAY is not set)");
  }
  // The program reads no command line: Qt gets the program's name alone.
  static char name[] = "renvelo2";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  try {
    PlatformOpening opening;
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Declared after the Qt application, so the windows go before it does.
    ApplicationScope app(std::make_unique<QtPlatform>([&opening] { opening.Opened(); }));
    body();
    return 0;
  } catch (const std::exception& e) {  // the program's Exception among them
    return Report(e.what());
  } catch (...) {
    return Report("Unknown exception");
  }
}
