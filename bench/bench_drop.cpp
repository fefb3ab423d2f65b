// A drop of many paths: through the real window (Qt offscreen, from the drag's
// uri-list bytes to the painted grid) and through the handlers alone, each
// beside a baseline that only copies the same strings; and the reading of a
// uri-list on its own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWindow>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "qt/DragIntake.h"
#include "qt/FormWindow.h"
#include "qt/UriList.h"
#include "rtl/Utf.h"
#include "support/RawUriList.h"

namespace {

String Path(int i) {
  return u"/home/someone/Pictures/holiday-2024/set-" + IntToStr(i % 97) + u"/IMG_" + IntToStr(100000 + i) +
         u"_写真 copy.jpg";
}

std::vector<String> Paths(int n) {
  std::vector<String> paths;
  paths.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) paths.push_back(Path(i));
  return paths;
}

// The uri-list a file manager would send for the paths.
std::string UriListOf(const std::vector<String>& paths) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const String& p : paths) {
    out += "file://";
    for (unsigned char c : StringToUtf8(p)) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                         c == '.' || c == '-' || c == '_';
      if (plain) {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
    out += "\r\n";
  }
  return out;
}

// Back to the rows the list had before the drop, outside the timing.
void TrimTo(benchmark::State& state, int rows, bool onScreen) {
  state.PauseTiming();
  Application->Dispatch([rows] { Form1->StringGrid1->SetRowCount(rows); });
  if (onScreen) QApplication::processEvents();
  state.ResumeTiming();
}

// Arg 0: paths dropped; arg 1: rows already listed.
void BM_Drop_View(benchmark::State& state) {
  const int dropped = static_cast<int>(state.range(0));
  const int listed = static_cast<int>(state.range(1));
  MakeWindow(true);
  FillRows(listed, Path);
  const std::string bytes = UriListOf(Paths(dropped));
  RawUriList mime(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QWindow* window = QtPlatform::Instance()->MainWindow()->windowHandle();
  const QPoint overRows(200, 200);
  for (auto _ : state) {
    // The drag's arrival over the rows, then the drop, as the window system
    // delivers them; then the view repaints.
    QDragEnterEvent enter(overRows, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDropEvent drop(overRows, Qt::CopyAction | Qt::MoveAction, &mime, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QApplication::processEvents();
    state.PauseTiming();
    if (Form1->StringGrid1->RowCount() != listed + dropped) state.SkipWithError("the drop added the wrong rows");
    state.ResumeTiming();
    TrimTo(state, listed, true);
  }
  FreeWindow();
}

// One step of a drag over the rows after it entered: the handler asked with
// the paths read at the enter, so the step costs the same for a thousand paths
// as for a million. Arg 0: paths dragged; arg 1: rows listed.
void BM_DragStep_View(benchmark::State& state) {
  const int dropped = static_cast<int>(state.range(0));
  MakeWindow(true);
  FillRows(static_cast<int>(state.range(1)), Path);
  const std::string bytes = UriListOf(Paths(dropped));
  RawUriList mime(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  QWindow* window = QtPlatform::Instance()->MainWindow()->windowHandle();
  QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &enter);
  int y = 200;
  for (auto _ : state) {
    y = y == 200 ? 201 : 200;
    QDragMoveEvent move(QPoint(200, y), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (!move.isAccepted()) state.SkipWithError("the grid refused the drag");
  }
  FreeWindow();
}

void BM_DragObjectFromMime(benchmark::State& state) {
  const std::string bytes = UriListOf(Paths(static_cast<int>(state.range(0))));
  RawUriList mime(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  for (auto _ : state) {
    TDragObject drag = DragObjectFromMime(mime);
    benchmark::DoNotOptimize(drag.Files.data());
  }
}

// The handlers alone: drag-over and drop with the paths already read.
void BM_Drop_Model(benchmark::State& state) {
  const int dropped = static_cast<int>(state.range(0));
  const int listed = static_cast<int>(state.range(1));
  MakeWindow(false);
  FillRows(listed, Path);
  TDragObject drag;
  drag.Files = Paths(dropped);
  for (auto _ : state) {
    bool accepted = false;
    Application->Dispatch([&] { accepted = Form1->StringGrid1->DragOver(drag, {200, 200}); });
    if (accepted) Application->Dispatch([&] { Form1->StringGrid1->DragDrop(drag, {200, 200}); });
    TrimTo(state, listed, false);
  }
  state.SetItemsProcessed(state.iterations() * dropped);
  FreeWindow();
}

// The least work a drop can do: copy every path once.
void BM_Baseline_CopyPaths(benchmark::State& state) {
  const std::vector<String> paths = Paths(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<String> copy;
    copy.reserve(paths.size());
    for (const String& p : paths) copy.push_back(p);
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadUriList(benchmark::State& state) {
  const std::string bytes = UriListOf(Paths(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::vector<String> paths = FilePathsFromUriList(bytes);
    benchmark::DoNotOptimize(paths.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The least work reading it can do: cut the lines into strings.
void BM_Baseline_SplitLines(benchmark::State& state) {
  const std::string bytes = UriListOf(Paths(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < bytes.size();) {
      const size_t end = bytes.find('\n', at);
      lines.emplace_back(bytes, at, end - at);
      at = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

constexpr auto kUnit = benchmark::kMillisecond;
BENCHMARK(BM_Baseline_CopyPaths)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit);
BENCHMARK(BM_Drop_Model)->Args({10'000, 0})->Args({100'000, 0})->Args({1'000'000, 0})->Args({100'000, 100'000})
    ->Unit(kUnit);
BENCHMARK(BM_Drop_View)->Args({100'000, 100'000})->Unit(kUnit)->Iterations(5);
BENCHMARK(BM_DragStep_View)->Args({1'000, 100'000})->Args({1'000'000, 100'000})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_SplitLines)->Arg(100'000)->Unit(kUnit);
BENCHMARK(BM_ReadUriList)->Arg(100'000)->Unit(kUnit);
BENCHMARK(BM_DragObjectFromMime)->Arg(100'000)->Unit(kUnit);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
