#pragma once
#include <memory>
#include <vector>

#include <QWidget>

#include "forms/Controls.h"
#include "qt/ControlView.h"
#include "style/Instance.h"

// The tab headers in a row along the top, each as wide as its text; the
// pages below. A press on another tab's header selects it. The control's
// panel covers its whole box; each header has a look of its own, which
// follows its tab's selection and the pointer over it.
class TabControlView : public QWidget, public ControlView {
 public:
  TabControlView(TTabControl& tabs, QWidget* parent);
  void Refresh() override;
  // The header of tab i, in this widget's coordinates.
  QRect HeaderRect(int index) const;
  int HeaderAt(QPoint p) const;
  TStyleInstance* HeaderLook(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  // The pointer going from a header into a page leaves no event here: the
  // pages tell.
  void childEvent(QChildEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SyncHeaderLooks();
  void PointerOver(int index);
  // The keyboard goes with the page: to its first control that takes it.
  void FocusPage(int index);

  TTabControl& tabs_;
  std::unique_ptr<TStyleInstance> look_;
  std::vector<std::unique_ptr<TStyleInstance>> headers_;
  int shownTab_;
};
