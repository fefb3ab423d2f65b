// The two tab switches with the real views (Qt offscreen) and without them,
// each beside a baseline that only copies the same strings.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "BenchWindow.h"

namespace {

String Directory(int i) { return u"/home/someone/Pictures/holiday-2024/set-" + IntToStr(i % 97) + u"/"; }
String Name(int i) { return u"IMG_" + IntToStr(100000 + i) + u"_写真.jpg"; }
// The most the marks of "2 編集" can cost: every name holds a line feed.
String NameWithBreak(int i) { return u"IMG_" + IntToStr(100000 + i) + u"\n写真.jpg"; }

void SelectTab(int index) {
  Application->Dispatch([index] { Form1->TabControl1->SetTabIndex(index); });
}

long ResidentMB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10) / 1024;
  }
  return -1;
}

void SelectEditTab(benchmark::State& state, bool onScreen, String (*name)(int) = Name) {
  MakeWindow(onScreen);
  FillRows(static_cast<int>(state.range(0)), [name](int i) { return Directory(i) + name(i); });
  for (auto _ : state) {
    SelectTab(1);
    state.PauseTiming();
    Form1->TabControl1->SetTabIndex(0);  // back without the handler
    state.ResumeTiming();
  }
  SelectTab(1);
  state.counters["rss_MB"] = static_cast<double>(ResidentMB());
  FreeWindow();
}

void SelectFileListTab(benchmark::State& state, bool onScreen) {
  MakeWindow(onScreen);
  FillRows(static_cast<int>(state.range(0)), [](int i) { return Directory(i) + Name(i); });
  for (auto _ : state) {
    state.PauseTiming();
    SelectTab(1);
    state.ResumeTiming();
    SelectTab(0);
  }
  FreeWindow();
}

// What the lists hold and give back: resident memory with the window open
// and the list empty, after a drop and a visit to "2 編集", and after
// "ファイルリストの消去".
void BM_DropVisitClear_View(benchmark::State& state) {
  MakeWindow(true);
  const long before = ResidentMB();
  long visited = 0;
  for (auto _ : state) {
    FillRows(static_cast<int>(state.range(0)), [](int i) { return Directory(i) + Name(i); });
    SelectTab(1);
    visited = ResidentMB();
    SelectTab(0);
    Application->Dispatch([] { Form1->ActionFilesListClear->Execute(); });
    QApplication::processEvents();
  }
  state.counters["rss_before_MB"] = static_cast<double>(before);
  state.counters["rss_visited_MB"] = static_cast<double>(visited);
  state.counters["rss_cleared_MB"] = static_cast<double>(ResidentMB());
  FreeWindow();
}

void BM_SelectEditTab_View(benchmark::State& state) { SelectEditTab(state, true); }
void BM_SelectEditTab_Model(benchmark::State& state) { SelectEditTab(state, false); }
void BM_SelectEditTab_ViewAllBreaks(benchmark::State& state) { SelectEditTab(state, true, NameWithBreak); }
void BM_SelectFileListTab_View(benchmark::State& state) { SelectFileListTab(state, true); }
void BM_SelectFileListTab_Model(benchmark::State& state) { SelectFileListTab(state, false); }

// The least work a switch can do: copy every name once.
void BM_Baseline_CopyNames(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  std::vector<String> names;
  for (int i = 0; i < rows; ++i) names.push_back(Name(i));
  for (auto _ : state) {
    std::vector<String> copy;
    copy.reserve(names.size());
    for (const String& n : names) copy.push_back(n);
    benchmark::DoNotOptimize(copy.data());
  }
}

constexpr auto kUnit = benchmark::kMillisecond;
BENCHMARK(BM_Baseline_CopyNames)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit);
BENCHMARK(BM_SelectEditTab_Model)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit);
BENCHMARK(BM_SelectFileListTab_Model)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit);
BENCHMARK(BM_SelectEditTab_View)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit)->Iterations(3);
BENCHMARK(BM_SelectEditTab_ViewAllBreaks)->Arg(10'000)->Arg(100'000)->Unit(kUnit)->Iterations(3);
BENCHMARK(BM_SelectFileListTab_View)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit)->Iterations(3);
BENCHMARK(BM_DropVisitClear_View)->Arg(100'000)->Arg(1'000'000)->Unit(kUnit)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
