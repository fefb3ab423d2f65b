// The rename run over 100,000 real files, on tmpfs and on the disk, beside a
// plain loop that only calls rename(2) on the same files; and the planning
// alone, without the file system, at 10^4 to 10^6 rows.
//
// The files go back and forth between two sets of names. In every iteration
// the run takes them one way and the plain loop the other, the two taking
// turns at going first, so that both meet the same directory in the same
// state; which goes first makes a difference, so iterations are taken in
// pairs. The time shown is the run's; "loop_ms" is the loop's, "ratio" the
// run's total over the loop's and "median_ratio" the median over the pairs,
// the figure that holds best on a busy machine.
// "Apart" gives every file a name of its own; "shift" gives each file the name
// of the next, one chain through all rows that the run does from the bottom up.
// "Spelled" gives the directory cell a "./" more, a second spelling of the same
// directory, so that the run keeps a resolved path for every row; the plain loop
// still gets the plain paths.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "rename/RenamePlan.h"
#include "rename/RenameStep.h"
#include "rtl/Utf.h"

namespace {

constexpr int kFiles = 100000;

std::string NameA(int i) { return "IMG_" + std::to_string(100000 + i) + ".jpg"; }
std::string NameB(int i) { return "旅行_" + std::to_string(100000 + i) + ".jpg"; }

enum class Layout {
  Apart,  // every file to a name of its own
  Shift,  // every file to the next file's name: one chain through all rows
};

// The two ways the files go: the rows of the grid in list order, and the
// order a plain loop must take to do the same without replacing anything.
struct Way {
  std::vector<std::string> from, to;
  std::vector<int> loopOrder;
};

struct Work {
  Way there, back;
  std::vector<std::string> start;  // the names the files have at first
};

Work MakeWork(Layout layout, int n) {
  Work w;
  for (int i = 0; i < n; ++i) {
    if (layout == Layout::Apart) {
      w.there.from.push_back(NameA(i));
      w.there.to.push_back(NameB(i));
    } else {
      w.there.from.push_back(NameA(i));
      w.there.to.push_back(NameA(i + 1));
    }
  }
  w.back.from = w.there.to;
  w.back.to = w.there.from;
  w.start = w.there.from;
  for (int i = 0; i < n; ++i) {
    w.there.loopOrder.push_back(layout == Layout::Shift ? n - 1 - i : i);
    w.back.loopOrder.push_back(i);
  }
  return w;
}

class Files {
 public:
  Files(const std::string& base, const Work& work) {
    std::string pattern = base + "/renvelo2-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror(pattern.c_str());
      std::exit(1);
    }
    dir_ = pattern + "/";
    for (const std::string& name : work.start) {
      const int fd = ::open((dir_ + name).c_str(), O_CREAT | O_WRONLY | O_EXCL, 0644);
      if (fd < 0) {
        std::perror(name.c_str());
        std::exit(1);
      }
      ::close(fd);
    }
  }
  ~Files() { std::filesystem::remove_all(dir_); }
  const std::string& Dir() const { return dir_; }
  bool Has(const std::string& name) const { return ::access((dir_ + name).c_str(), F_OK) == 0; }

 private:
  std::string dir_;
};

void FillGrid(const std::string& dir, const Way& way) {
  TStringGrid* grid = Form1->StringGrid1;
  const String directory = Utf8ToString(dir);
  const int n = static_cast<int>(way.from.size());
  grid->SetRowCount(n);
  for (int i = 0; i < n; ++i) {
    grid->SetCells(0, i, directory);
    grid->SetCells(1, i, Utf8ToString(way.from[static_cast<size_t>(i)]));
    grid->SetCells(2, i, Utf8ToString(way.to[static_cast<size_t>(i)]));
  }
}

// What the plain loop works from: the directory and the names in UTF-8, in
// the order it must take.
struct Paths {
  std::string dir;
  std::vector<std::string> from, to;
};

Paths LoopPaths(const std::string& dir, const Way& way) {
  Paths p{dir, {}, {}};
  for (int k : way.loopOrder) {
    p.from.push_back(way.from[static_cast<size_t>(k)]);
    p.to.push_back(way.to[static_cast<size_t>(k)]);
  }
  return p;
}

double Seconds(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

double TimeRun() {
  const auto t0 = std::chrono::steady_clock::now();
  Form1->ActionRenameExecuteExecute(Form1->ActionRenameExecute);
  return Seconds(t0, std::chrono::steady_clock::now());
}

// The least any run must do: copy the strings into the two paths, call rename(2).
double TimeLoop(const Paths& p) {
  const auto t0 = std::chrono::steady_clock::now();
  std::string from, to;
  for (size_t i = 0; i < p.from.size(); ++i) {
    from.assign(p.dir).append(p.from[i]);
    to.assign(p.dir).append(p.to[i]);
    std::rename(from.c_str(), to.c_str());
  }
  return Seconds(t0, std::chrono::steady_clock::now());
}

void RenameRun(benchmark::State& state, const char* base, Layout layout, const char* spelling) {
  const Work work = MakeWork(layout, kFiles);
  const Files files(base, work);
  const Paths loopThere = LoopPaths(files.Dir(), work.there);
  const Paths loopBack = LoopPaths(files.Dir(), work.back);
  MakeWindow(false);
  double run = 0, loop = 0;
  std::vector<double> pairRatios;
  double pairRun = 0, pairLoop = 0;
  bool runFirst = true;
  for (auto _ : state) {
    // Not timed: the grid gets the rows of the way the run takes.
    FillGrid(files.Dir() + spelling, runFirst ? work.there : work.back);
    double thisRun = 0, thisLoop = 0;
    if (runFirst) {
      thisRun = TimeRun();
      thisLoop = TimeLoop(loopBack);
    } else {
      thisLoop = TimeLoop(loopThere);
      thisRun = TimeRun();
    }
    state.SetIterationTime(thisRun);
    if (!files.Has(work.start.front()) || !files.Has(work.start.back())) {
      state.SkipWithError("the files did not come back: a rename was refused");
      break;
    }
    run += thisRun;
    loop += thisLoop;
    pairRun += thisRun;
    pairLoop += thisLoop;
    if (!runFirst) {
      pairRatios.push_back(pairRun / pairLoop);
      pairRun = pairLoop = 0;
    }
    runFirst = !runFirst;
  }
  FreeWindow();
  std::sort(pairRatios.begin(), pairRatios.end());
  state.counters["loop_ms"] = benchmark::Counter(loop * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = run / loop;
  state.counters["median_ratio"] = pairRatios.empty() ? 0 : pairRatios[pairRatios.size() / 2];
}

// Taking the rows down and planning, no file system: rows apart, with a
// shift of five and a swap in every hundred.
void Planning(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<String> from, to;
  const String dir = u"/home/someone/Pictures/holiday-2024/set-";
  for (int i = 0; i < n; ++i) {
    const int inBlock = i % 100;
    const String folder = dir + IntToStr(i / 1000) + u"/";
    from.push_back(folder + Utf8ToString(NameA(i)));
    if (inBlock < 5) {
      to.push_back(folder + Utf8ToString(NameA(i + 1)));  // a chain of five
    } else if (inBlock == 10) {
      to.push_back(folder + Utf8ToString(NameA(i + 1)));  // a swap with the next row
    } else if (inBlock == 11) {
      to.push_back(folder + Utf8ToString(NameA(i - 1)));
    } else {
      to.push_back(folder + Utf8ToString(NameB(i)));
    }
  }
  for (auto _ : state) {
    RenameStep step;
    for (int i = 0; i < n; ++i) step(from[static_cast<size_t>(i)], to[static_cast<size_t>(i)]);
    const RenamePlan plan(step.Rows());
    benchmark::DoNotOptimize(plan.Actions().data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

BENCHMARK_CAPTURE(RenameRun, tmpfs_apart, "/dev/shm", Layout::Apart, "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(RenameRun, tmpfs_shift, "/dev/shm", Layout::Shift, "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(RenameRun, tmpfs_shift_spelled, "/dev/shm", Layout::Shift, "./")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(RenameRun, disk_apart, "/var/tmp", Layout::Apart, "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
BENCHMARK_CAPTURE(RenameRun, disk_shift, "/var/tmp", Layout::Shift, "")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
BENCHMARK(Planning)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
