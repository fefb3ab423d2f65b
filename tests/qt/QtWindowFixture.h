#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <functional>
#include <optional>

#include "app/Main.h"
#include "qt/FormWindow.h"
#include "qt/GridView.h"
#include "qt/MemoView.h"
#include "qt/QtPlatform.h"
#include "qt/TabControlView.h"

// The program's real window on Qt's offscreen platform.
class QtWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  FormWindow& Window() const;
  TabControlView& Tabs() const;
  GridView& Grid() const;
  MemoView& Memo() const;
  QWidget& ViewWidget(TControl* control) const;
  // A left click on tab i's header, as the user does it.
  void ClickTab(int index);
  void ClickButton(TSpeedButton* button);
  // Types text into a widget one key at a time, Japanese included.
  static void Type(QWidget* widget, const QString& text);
  // Drops paths through the model handlers, as the drag intake does.
  void Drop(const std::vector<String>& paths);
  // Runs action while answering the message box it opens: returns its text and
  // the texts of its buttons (empty when no box opened).
  struct Box {
    QString title, text;
    QStringList buttons;
  };
  Box ExpectMessageBox(const std::function<void()>& action);

  std::optional<ApplicationScope> app;
  TForm1* form = nullptr;
};
