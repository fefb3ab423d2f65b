/*
 * Declares the main form: pointers to its components, which start null and are listed by name in
 * ClassInfo, and the five handlers ClassInfo names there.
 */
#pragma once
#include "forms/Controls.h"
#include "forms/Forms.h"
#include "forms/StyleBook.h"

class TForm1 : public TForm {
 public:
  using TForm::TForm;

  TTabControl* TabControl1 = nullptr;
  TTabItem* TabItemFileList = nullptr;
  TTabItem* TabItemFileNameEdit = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  TStringColumn* StringColumn1 = nullptr;
  TStringColumn* StringColumn2 = nullptr;
  TMemo* Memo2 = nullptr;
  TToolBar* ToolBar1 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;
  TActionList* ActionList1 = nullptr;
  TAction* ActionRenameExecute = nullptr;
  TStringColumn* StringColumn3 = nullptr;
  TAction* ActionFilesListClear = nullptr;
  TSpeedButton* SpeedButton2 = nullptr;
  TStyleBook* StyleBook1 = nullptr;

  void StringGrid1DragOver(TObject* Sender, const TDragObject& Data, const TPointF& Point, bool& Accept);
  void StringGrid1DragDrop(TObject* Sender, const TDragObject& Data, const TPointF& Point);
  void TabControl1Change(TObject* Sender);
  void ActionRenameExecuteExecute(TObject* Sender);
  void ActionFilesListClearExecute(TObject* Sender);

  const TFormClassInfo* ClassInfo() const override;
};

/* Starts null, and the benchmarks' FreeWindow sets it back to null. */
extern TForm1* Form1;
