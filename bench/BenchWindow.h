#pragma once
// The program's window for benchmarks: made from its stored definition, on
// Qt offscreen (with its views) or on the headless platform (models only).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>
#include <memory>
#include <optional>

#include "app/Main.h"
#include "forms/HeadlessPlatform.h"
#include "qt/QtPlatform.h"
#include "rtl/Path.h"

// The benchmark's one application object, from MakeWindow to FreeWindow.
inline std::optional<ApplicationScope>& BenchApplication() {
  static std::optional<ApplicationScope> app;
  return app;
}

inline void MakeWindow(bool onScreen) {
  if (onScreen) {
    BenchApplication().emplace(std::make_unique<QtPlatform>());
  } else {
    BenchApplication().emplace(std::make_unique<THeadlessPlatform>());
  }
  Application->CreateForm(Form1);
  Application->CreateForms();
  if (onScreen) Application->Platform().ShowForm(*Form1);
}

// Rows as a drop of these paths leaves them, shown by the views.
inline void FillRows(int rows, const std::function<String(int)>& path) {
  TStringGrid* grid = Form1->StringGrid1;
  grid->SetRowCount(rows);
  for (int i = 0; i < rows; ++i) {
    const String p = path(i);
    grid->SetCells(0, i, ExtractFilePath(p));
    grid->SetCells(1, i, ExtractFileName(p));
    grid->SetCells(2, i, String());
  }
  Application->Platform().AfterEvent();
  if (QApplication::instance()) QApplication::processEvents();
}

inline void FreeWindow() {
  BenchApplication().reset();
  Form1 = nullptr;
}

// main() of a benchmark program that needs Qt (offscreen unless told otherwise).
inline int RunQtBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qtArgc = 1;
  static char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
