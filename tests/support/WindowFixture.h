#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "app/Main.h"
#include "forms/HeadlessPlatform.h"

// The program's window made from its stored definition, on the headless
// platform: the handlers run as in the program, message boxes are recorded.
class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Drops the paths on the grid as the platform does: drag-over, then drop.
  void Drop(const std::vector<String>& paths);
  // A press on a tab header, through the platform's guard.
  void SelectTab(int index);
  // The rows as (directory, name, new name).
  std::vector<std::vector<String>> Rows() const;
  void SetRows(const std::vector<std::vector<String>>& rows);

  std::optional<ApplicationScope> app;
  THeadlessPlatform* platform = nullptr;
  TForm1* form = nullptr;
};
