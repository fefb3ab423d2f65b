/*
 * Drives the program's real window on Qt's offscreen platform. SetUp creates the application, its
 * forms and the shown window, and TearDown destroys them. The helpers click tabs and buttons, type
 * text, run drops through the grid's model handlers, and answer message boxes the way a user
 * would. Each helper that clicks processes pending events afterwards, so the model reflects the
 * click before the test checks it.
 */
#include "QtWindowFixture.h"

#include <QAbstractButton>
#include <QTest>
#include <QKeyEvent>
#include <QTimer>

#include "qt/QtText.h"

// Processing events after showing the form lets the widgets exist and lay out before any test
// touches them.
void QtWindowFixture::SetUp() {
  app.emplace(std::make_unique<QtPlatform>());
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->CreateForms();
  form = Form1;
  ASSERT_NE(form, nullptr);
  Application->Platform().ShowForm(*form);
  QApplication::processEvents();
}

void QtWindowFixture::TearDown() {
  // The application is destroyed first; Form1 is a global pointer that would otherwise be left
  // pointing at the destroyed form.
  app.reset();
  Form1 = nullptr;
}

FormWindow& QtWindowFixture::Window() const { return *QtPlatform::Instance()->MainWindow(); }
QWidget& QtWindowFixture::ViewWidget(TControl* control) const { return ViewOf(control)->Widget(); }
// The cast assumes TabControl1's view widget is a TabControlView, and likewise for the grid and
// memo below.
TabControlView& QtWindowFixture::Tabs() const { return static_cast<TabControlView&>(ViewWidget(form->TabControl1)); }
GridView& QtWindowFixture::Grid() const { return static_cast<GridView&>(ViewWidget(form->StringGrid1)); }
MemoView& QtWindowFixture::Memo() const { return static_cast<MemoView&>(ViewWidget(form->Memo2)); }

void QtWindowFixture::ClickTab(int index) {
  QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tabs().HeaderRect(index).center());
  QApplication::processEvents();
}

void QtWindowFixture::ClickButton(TSpeedButton* button) {
  QTest::mouseClick(&ViewWidget(button), Qt::LeftButton);
  QApplication::processEvents();
}

// Each QChar is one UTF-16 unit, sent as a press and release carrying text with Key_unknown, so
// the widget takes the text rather than a key code.
void QtWindowFixture::Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }
}

void QtWindowFixture::Drop(const std::vector<String>& paths) {
  TDragObject data;
  data.Files = paths;
  Application->Dispatch([&] {
    // Mirrors the drag intake: DragDrop runs only when DragOver accepted, both with an empty
    // point.
    if (form->StringGrid1->DragOver(data, {})) form->StringGrid1->DragDrop(data, {});
  });
}

QtWindowFixture::Box QtWindowFixture::ExpectMessageBox(const std::function<void()>& action) {
  Box seen;
  // The zero-time timer is queued before the action, so it fires inside the modal box's own event
  // loop. If no modal widget is active then, the returned Box stays empty.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton* b : box->buttons()) seen.buttons << b->text();
    // Clicking the first button closes the box, so the action can return.
    box->buttons().first()->click();
  });
  action();
  // Runs the queued timer when the action opened no box, so it cannot fire during a later test
  // step.
  QApplication::processEvents();
  return seen;
}
