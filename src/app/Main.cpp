/*
 * Gives the main form its handlers, all working on StringGrid1's rows: a drop appends a row per
 * path, tab switches carry new names between the third column and Memo2 line by line, and the
 * rename action hands every row's old and new path to one RenameStep.
 */
#include "app/Main.h"

#include "rtl/Path.h"
#include "rename/RenameStep.h"

TForm1* Form1 = nullptr;

const TFormClassInfo* TForm1::ClassInfo() const {
  // Built once, on the first call, and shared by every TForm1; each string pairs with the member
  // or handler it names.
  static const TFormClassInfo info{
      u"TForm1",
      {
          Field(u"TabControl1", &TForm1::TabControl1),
          Field(u"TabItemFileList", &TForm1::TabItemFileList),
          Field(u"TabItemFileNameEdit", &TForm1::TabItemFileNameEdit),
          Field(u"StringGrid1", &TForm1::StringGrid1),
          Field(u"StringColumn1", &TForm1::StringColumn1),
          Field(u"StringColumn2", &TForm1::StringColumn2),
          Field(u"Memo2", &TForm1::Memo2),
          Field(u"ToolBar1", &TForm1::ToolBar1),
          Field(u"SpeedButton1", &TForm1::SpeedButton1),
          Field(u"ActionList1", &TForm1::ActionList1),
          Field(u"ActionRenameExecute", &TForm1::ActionRenameExecute),
          Field(u"StringColumn3", &TForm1::StringColumn3),
          Field(u"ActionFilesListClear", &TForm1::ActionFilesListClear),
          Field(u"SpeedButton2", &TForm1::SpeedButton2),
          Field(u"StyleBook1", &TForm1::StyleBook1),
      },
      {
          Handler(u"StringGrid1DragOver", &TForm1::StringGrid1DragOver),
          Handler(u"StringGrid1DragDrop", &TForm1::StringGrid1DragDrop),
          Handler(u"TabControl1Change", &TForm1::TabControl1Change),
          Handler(u"ActionRenameExecuteExecute", &TForm1::ActionRenameExecuteExecute),
          Handler(u"ActionFilesListClearExecute", &TForm1::ActionFilesListClearExecute),
      }};
  return &info;
}

void TForm1::StringGrid1DragOver(TObject* Sender, const TDragObject& Data, const TPointF& Point, bool& Accept) {
  // Every drag is accepted, whatever its paths or point.
  Accept = true;
}

void TForm1::StringGrid1DragDrop(TObject* Sender, const TDragObject& Data, const TPointF& Point) {
  // New rows go after the existing ones: with 3 rows and 2 paths, rows 3 and 4 are filled and the
  // count becomes 5, each new-name cell starting empty.
  const int n = StringGrid1->RowCount();
  const int m = static_cast<int>(Data.Files.size());
  StringGrid1->SetRowCount(n + m);
  for (int k = 0; k < m; ++k) {
    const String& path = Data.Files[static_cast<size_t>(k)];
    const int r = n + k;
    StringGrid1->SetCells(0, r, ExtractFilePath(path));
    StringGrid1->SetCells(1, r, ExtractFileName(path));
    StringGrid1->SetCells(2, r, String());
  }
}

void TForm1::TabControl1Change(TObject* Sender) {
  // Back on the list, memo line i becomes row i's new name, so the memo is expected to hold a line
  // per row; an empty memo leaves the column untouched.
  if (TabControl1->ActiveTab() == TabItemFileList && !Memo2->TextIsEmpty()) {
    const int n = StringGrid1->RowCount();
    for (int i = 0; i < n; ++i) StringGrid1->SetCells(2, i, Memo2->Lines()[i]);
  }
  if (TabControl1->ActiveTab() == TabItemFileNameEdit) {
    // Memo line i shows row i's new name, or its current name where none is set, keeping lines and
    // rows in step.
    Memo2->Lines().Clear();
    const int n = StringGrid1->RowCount();
    for (int i = 0; i < n; ++i) {
      if (StringGrid1->Cells(2, i).empty()) {
        Memo2->Lines().Add(StringGrid1->Cells(1, i));
      } else {
        Memo2->Lines().Add(StringGrid1->Cells(2, i));
      }
    }
  }
}

void TForm1::ActionRenameExecuteExecute(TObject* Sender) {
  // The step sees every row before the first rename, so names shifted or
  // swapped between rows work and no item is ever put in another's place.
  RenameStep step;
  // Plain concatenation with no separator added: "/a/" and "b.jpg" give "/a/b.jpg".
  const auto join = [](StringView dir, StringView name) {
    String path;
    path.reserve(dir.size() + name.size());
    path.append(dir).append(name);
    return path;
  };
  const int n = StringGrid1->RowCount();
  for (int i = 0; i < n; ++i) {
    const String newPath = join(StringGrid1->CellView(0, i), StringGrid1->CellView(2, i));
    const String oldPath = join(StringGrid1->CellView(0, i), StringGrid1->CellView(1, i));
    step(oldPath, newPath);
  }
  step.RenameAll();
}

void TForm1::ActionFilesListClearExecute(TObject* Sender) {
  // Emptying the memo as well means the next switch to the file list finds it empty and leaves the
  // cleared grid alone.
  StringGrid1->SetRowCount(0);
  Memo2->Lines().Clear();
}
