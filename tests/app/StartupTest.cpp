// The built program itself, started as the user starts it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>
#include <iterator>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the parent keeps of one started child: its pid (the fork result, so -1 if fork failed) and
// the file that receives its stderr.
struct Started {
  pid_t pid = -1;
  fs::path stderrFile;
};

// A variable the started program finds set to value, or unset (nullptr).
struct EnvSetting {
  const char* name;
  const char* value;
};

// Forks a child that sends stderr to stderr.txt in dir and defaults to the offscreen platform. The
// child then applies env, so a case can replace or remove that default, and runs exe with no
// arguments. The parent returns at once, and each call truncates the previous child's report.
Started Start(const fs::path& exe, const fs::path& dir, const std::vector<EnvSetting>& env = {}) {
  Started s;
  s.stderrFile = dir / "stderr.txt";
  s.pid = fork();
  if (s.pid == 0) {
    freopen(s.stderrFile.c_str(), "w", stderr);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (const EnvSetting& e : env) {
      if (e.value) {
        setenv(e.name, e.value, 1);
      } else {
        unsetenv(e.name);
      }
    }
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl failed; _exit skips atexit handlers and the stdio buffers copied from
    // the parent, and status 127 reports the failure.
    _exit(127);
  }
  return s;
}

// Waits up to the limit; the exit status, or -1 while it still runs.
int WaitExit(pid_t pid, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    int status = 0;
    // Polls without blocking every 20 ms; a death by signal maps to 128 plus the signal number,
    // e.g. SIGTERM (15) gives 143.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/renvelo2-startup-XXXXXX";
    // mkdtemp replaces the Xs and creates the directory, so each test gets a fresh one, which
    // TearDown removes along with everything in it.
    dir = mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A copy of the program with its embedded data altered by spoil.
  fs::path SpoiledCopy(const std::function<bool(std::string&)>& spoil) {
    // RENVELO2_EXE is the built program's path. spoil edits the bytes in place and reports whether
    // it found its target. The result is written to dir/renvelo2 and made executable by its owner.
    std::string bytes = ReadAll(RENVELO2_EXE);
    EXPECT_TRUE(spoil(bytes)) << "the embedded data was not found in the program";
    const fs::path copy = dir / "renvelo2";
    std::ofstream(copy, std::ios::binary) << bytes;
    fs::permissions(copy, fs::perms::owner_all);
    return copy;
  }

  fs::path dir;
};

TEST_F(StartupTest, TheProgramOpensItsWindowAndRunsUntilClosed) {
  Started s = Start(RENVELO2_EXE, dir);
  // A program still running after 1.5 s counts as a window that opened; if it exited earlier, its
  // stderr is printed.
  EXPECT_EQ(WaitExit(s.pid, std::chrono::milliseconds(1500)), -1) << ReadAll(s.stderrFile);
  kill(s.pid, SIGTERM);
  WaitExit(s.pid, std::chrono::seconds(5));
}

TEST_F(StartupTest, WhereNoWindowCanOpenTheUserGetsOneLineAndStatusOne) {
  struct Case {
    const char* what;
    std::vector<EnvSetting> env;
    const char* named;  // what the line must name
    bool onlyWithoutFramebuffer = false;
  };
  const Case cases[] = {
      {"no display at all", {{"QT_QPA_PLATFORM", nullptr}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}}, "DISPLAY"},
      {"a display that is not there",
       {{"QT_QPA_PLATFORM", nullptr}, {"DISPLAY", ":nonexistent"}, {"WAYLAND_DISPLAY", nullptr}},
       ":nonexistent"},
      {"the X platform with no display", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", nullptr}}, "display"},
      {"a platform that does not exist", {{"QT_QPA_PLATFORM", "nosuchplatform"}}, "nosuchplatform"},
      // The framebuffer platform opens without a screen; the window cannot.
      {"a framebuffer device that is not there", {{"QT_QPA_PLATFORM", "linuxfb:fb=/dev/nosuchfb"}}, "no screens"},
      {"the framebuffer platform with no framebuffer", {{"QT_QPA_PLATFORM", "linuxfb"}}, "no screens",
       true},
  };
  // Where the machine has one, the framebuffer platform finds it on its own.
  const bool hasFramebuffer = fs::exists("/dev/fb0") || fs::exists("/dev/graphics/fb0");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.onlyWithoutFramebuffer && hasFramebuffer) continue;
    Started s = Start(RENVELO2_EXE, dir, c.env);
    const int status = WaitExit(s.pid, std::chrono::seconds(20));
    // A child still running after 20 s is killed and reaped; status stays -1, so the next check
    // fails.
    if (status == -1) kill(s.pid, SIGKILL), WaitExit(s.pid, std::chrono::seconds(5));
    EXPECT_EQ(status, 1);
    const std::string report = ReadAll(s.stderrFile);
    EXPECT_EQ(report.rfind("renvelo2: ", 0), 0u) << report;
    // Exactly one newline, and that newline last (checked next), means the report is a single
    // line.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1) << report;
    EXPECT_TRUE(!report.empty() && report.back() == '\n') << report;
    EXPECT_NE(report.find(c.named), std::string::npos) << report;
  }
}

TEST_F(StartupTest, ADefinitionThatCannotBeFoundOrReadEndsWithAReportAndStatusOne) {
  const std::string form = ReadAll(FORM_JSON);
  struct Case {
    const char* what;
    std::function<bool(std::string&)> spoil;
  };
  const Case cases[] = {
      {"not found",
       [](std::string& b) {
         // The resource's name, stored as UTF-16 and ended by a NUL unit.
         const std::string name("t\0f\0o\0r\0m\0" "1\0\0\0", 14);
         const size_t at = b.find(name);
         if (at == std::string::npos) return false;
         // Changing the first byte of that name makes the lookup under it fail.
         b[at] = 'x';
         return true;
       }},
      {"cannot be read",
       [&form](std::string& b) {
         // The first 64 bytes of the form definition locate its embedded copy. A leading '#'
         // leaves data under the right name that no longer parses as JSON.
         const size_t at = b.find(form.substr(0, 64));
         if (at == std::string::npos) return false;
         b[at] = '#';
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Started s = Start(SpoiledCopy(c.spoil), dir);
    const int status = WaitExit(s.pid, std::chrono::seconds(20));
    if (status == -1) kill(s.pid, SIGKILL), WaitExit(s.pid, std::chrono::seconds(5));
    EXPECT_EQ(status, 1);
    const std::string report = ReadAll(s.stderrFile);
    EXPECT_NE(report.find("renvelo2: "), std::string::npos) << report;
    EXPECT_NE(report.find(c.what == std::string("not found") ? "not found" : "cannot be read"), std::string::npos) << report;
  }
}

}  // namespace
