/*
 * Builds the program's window on the headless platform before each test and drives the grid and
 * tabs through Application->Dispatch. SetUp keeps a raw pointer to the platform that
 * ApplicationScope owns, and TearDown ends the scope and clears the Form1 global.
 */
#include "support/WindowFixture.h"

void WindowFixture::SetUp() {
  platform = new THeadlessPlatform;
  app.emplace(std::unique_ptr<TPlatform>(platform));
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->Run();
  form = Form1;
  ASSERT_NE(form, nullptr);
}

void WindowFixture::TearDown() {
  app.reset();
  Form1 = nullptr;
}

void WindowFixture::Drop(const std::vector<String>& paths) {
  TDragObject data;
  data.Files = paths;
  bool accepted = false;
  Application->Dispatch([&] { accepted = form->StringGrid1->DragOver(data, {5, 5}); });
  // A refusal from DragOver at point (5,5) fails the test here, so the drop is never dispatched.
  ASSERT_TRUE(accepted);
  Application->Dispatch([&] { form->StringGrid1->DragDrop(data, {5, 5}); });
}

void WindowFixture::SelectTab(int index) {
  Application->Dispatch([&] { form->TabControl1->SetTabIndex(index); });
}

std::vector<std::vector<String>> WindowFixture::Rows() const {
  std::vector<std::vector<String>> rows;
  for (int r = 0; r < form->StringGrid1->RowCount(); ++r) {
    rows.push_back({form->StringGrid1->Cells(0, r), form->StringGrid1->Cells(1, r), form->StringGrid1->Cells(2, r)});
  }
  return rows;
}

// Each row needs at least three entries. The row count is set first so that every cell written
// exists.
void WindowFixture::SetRows(const std::vector<std::vector<String>>& rows) {
  form->StringGrid1->SetRowCount(static_cast<int>(rows.size()));
  for (size_t r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < 3; ++c) form->StringGrid1->SetCells(c, static_cast<int>(r), rows[r][static_cast<size_t>(c)]);
  }
}
