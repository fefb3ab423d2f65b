/*
 * Tests TApplication on the headless platform. CreateForm only records a request. Run builds the
 * form from its registered definition and shows it. Dispatch turns thrown exceptions into
 * messages, and Terminate is passed on to the platform.
 */
#include <gtest/gtest.h>

#include "forms/Controls.h"
#include "forms/HeadlessPlatform.h"
#include "rtl/Resources.h"

namespace {

const char kForm[] = R"({"name": "Form", "class": "TAppTestForm", "properties": {"Caption": "app"}})";
// Registered at static initialization under the class name in lower case, the name Run finds for
// TAppTestForm; subtracting 1 from sizeof leaves out the closing NUL.
const bool kRegistered = RegisterResource(u"tapptestform", kForm, sizeof kForm - 1);

class TAppTestForm : public TForm {
 public:
  using TForm::TForm;
  const TFormClassInfo* ClassInfo() const override {
    static const TFormClassInfo info{u"TAppTestForm", {}, {}};
    return &info;
  }
};

class TMissingForm : public TForm {
 public:
  using TForm::TForm;
  const TFormClassInfo* ClassInfo() const override {
    static const TFormClassInfo info{u"TMissingForm", {}, {}};
    return &info;
  }
};

struct AppFixture : ::testing::Test {
  // Declared before app so that it exists when app takes ownership; the raw pointer stays for
  // inspecting shown, messages and terminated.
  THeadlessPlatform* platform = new THeadlessPlatform;
  TApplication app{std::unique_ptr<TPlatform>(platform)};
};

TEST_F(AppFixture, RegisteringCreatesNothingUntilRun) {
  TAppTestForm* form = nullptr;
  app.CreateForm(form);
  EXPECT_EQ(form, nullptr);
  app.Run();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(app.MainForm(), form);
  EXPECT_EQ(platform->shown, form);
  EXPECT_EQ(form->Owner(), &app);
  EXPECT_EQ(form->Caption(), u"app");
}

TEST_F(AppFixture, AWindowWithoutDefinitionLeavesItsVariableEmpty) {
  TMissingForm* form = nullptr;
  app.CreateForm(form);
  EXPECT_THROW(app.Run(), EResNotFound);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(app.ComponentCount(), 0);
  EXPECT_EQ(platform->shown, nullptr);
}

TEST_F(AppFixture, DispatchShowsExceptionsDropsAbortAndGoesOn) {
  app.Dispatch([] { throw Exception(u"first"); });
  app.Dispatch([] { throw EAbort(u"quiet"); });
  app.Dispatch([] { throw std::bad_alloc(); });
  app.Dispatch([] { throw std::runtime_error("plain"); });
  int ran = 0;
  app.Dispatch([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  // EAbort shows nothing, the other messages gain a closing period, and bad_alloc gets its own
  // text.
  EXPECT_EQ(platform->messages, (std::vector<String>{u"first.", u"Out of memory.", u"plain."}));
}

TEST_F(AppFixture, TerminateReachesThePlatformOnce) {
  app.Terminate();
  app.Terminate();
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(platform->terminated);
}

}  // namespace
