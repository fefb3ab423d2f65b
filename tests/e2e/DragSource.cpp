// A drag source for the end-to-end tests: a small window that starts a drag
// when the mouse is pressed on it, carrying a "text/uri-list" made of the
// command line's entries byte for byte (one per line, CRLF after each) and,
// if given, plain text. It prints "ready" once shown and, when the drag ends,
// the action the target answered ("copy", "move", "link" or "none"); it quits
// once the target is done with the data.
//
//   e2e_drag_source [--at=X,Y] [--text=TEXT] [--] ENTRY...
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "support/RawUriList.h"

namespace {

class SourceWindow : public QWidget {
 public:
  SourceWindow(QByteArray uriList, QString text) : uriList_(std::move(uriList)), text_(std::move(text)) {
    setWindowTitle(QStringLiteral("e2e drag source"));
    setFixedSize(160, 120);
    // Never take the keyboard focus from the window under test: an open cell
    // editor there closes when its window loses the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
  }

 protected:
  void showEvent(QShowEvent*) override {
    QTimer::singleShot(0, this, [] {
      std::puts("ready");
      std::fflush(stdout);
    });
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || started_) return;
    started_ = true;
    auto* mime = new RawUriList(uriList_);
    if (!text_.isNull()) mime->setText(text_);
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The drag object goes once the target has said it is finished with the
    // data (or the drag ended without a drop): then the test may go on.
    connect(drag, &QObject::destroyed, qApp, [] { QTimer::singleShot(0, qApp, &QApplication::quit); });
    // Offer what a file manager offers; a target that answers move could
    // make a real source delete the files.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
    const char* name = action == Qt::CopyAction ? "copy"
                       : action == Qt::MoveAction ? "move"
                       : action == Qt::LinkAction ? "link"
                                                  : "none";
    std::printf("%s\n", name);
    std::fflush(stdout);
    // The target fetches the dropped data after exec has returned here; stay
    // until it is done, or give up after a while.
    QTimer::singleShot(20000, qApp, &QApplication::quit);
  }

 private:
  QByteArray uriList_;
  QString text_;
  bool started_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int x = 700, y = 100;
  QString text;
  QByteArray uriList;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (options && std::strcmp(arg, "--") == 0) {
      options = false;
    } else if (options && std::strncmp(arg, "--at=", 5) == 0) {
      if (std::sscanf(arg + 5, "%d,%d", &x, &y) != 2) return 2;
    } else if (options && std::strncmp(arg, "--text=", 7) == 0) {
      text = QString::fromUtf8(arg + 7);
    } else {
      // Bytes as given: the test decides what goes on the wire.
      if (uriList.isNull()) uriList = QByteArray("");
      uriList.append(arg).append("\r\n");
    }
  }
  SourceWindow window(uriList, text);
  window.move(x, y);
  window.show();
  return app.exec();
}
