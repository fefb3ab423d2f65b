#include <gtest/gtest.h>

#include "app/Main.h"
#include "forms/HeadlessPlatform.h"
#include "style/StyleBook.h"

namespace {

// The program's window, made from its stored definition on the headless platform.
class ProgramWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    Application = new TApplication(std::make_unique<THeadlessPlatform>());
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    ASSERT_NE(Form1, nullptr);
  }
  void TearDown() override {
    delete Application;
    Form1 = nullptr;
  }
};

TEST_F(ProgramWindow, TakesItsLooksFromItsOwnStyleBook) {
  const TStyleSet* set = StyleSetOf(*Form1);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Size(), 75u);
  EXPECT_EQ(StyleSetOf(*Form1), set);  // read once
  const TStyleFound found = FindStyleObject(StyleSourcesOf(*Form1), StyleKindOf(u"TForm"));
  EXPECT_TRUE(found.FromWindowSet);
  EXPECT_EQ(found.Name, u"backgroundstyle");
}

TEST(StyleBook, AFormWithoutOneHasNoSetAndTakesTheDefault) {
  TForm form(nullptr);
  EXPECT_EQ(StyleSetOf(form), nullptr);
  const TStyleFound found = FindStyleObject(StyleSourcesOf(form), StyleKindOf(u"TForm"));
  ASSERT_NE(found.Object, nullptr);
  EXPECT_FALSE(found.FromWindowSet);
}

}  // namespace
