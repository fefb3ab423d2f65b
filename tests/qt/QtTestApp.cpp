// Every Qt test program gets one QApplication for its whole run (offscreen:
// the tests' environment sets QT_QPA_PLATFORM).
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class QtTestApp : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
  }
  void TearDown() override { delete app_; }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] const auto* const kQtTestApp = ::testing::AddGlobalTestEnvironment(new QtTestApp);

}  // namespace
