#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "forms/Classes.h"
#include "rtl/StringList.h"
#include "rtl/TextTable.h"

class TAction;
class TTabItem;
class TStringColumn;

// One drag as the platform describes it to a drag handler.
struct TDragObject {
  TObject* Source = nullptr;  // set only for drags begun inside the program
  std::vector<String> Files;  // full paths, in the order the drag listed them
  String Data;                // the drag's plain text, if any
};

using TDragOverEvent =
    std::function<void(TObject* Sender, const TDragObject& Data, const TPointF& Point, bool& Accept)>;
using TDragDropEvent = std::function<void(TObject* Sender, const TDragObject& Data, const TPointF& Point)>;

class TTabControl : public TControl {
 public:
  using TControl::TControl;

  int TabIndex() const { return tabIndex_; }
  // Makes the tab at that position active; OnChange follows only when the
  // index takes another value, once the new tab is the active one.
  void SetTabIndex(int index);
  // The tab at TabIndex, or nullptr when TabIndex lies outside the tabs.
  TTabItem* ActiveTab() const;
  int TabCount() const { return static_cast<int>(tabs_.size()); }
  TTabItem* Tabs(int index) const { return tabs_.at(static_cast<size_t>(index)); }
  float TabHeight() const { return tabHeight_; }

  TRectF ContentRect() const override { return {0, tabHeight_, Width(), Height()}; }
  // Every page takes the content area, the hidden ones too, so that a page
  // shows at its right size the moment it is selected.
  void Realign() override;

  TNotifyEvent OnChange;

 private:
  friend class TTabItem;
  void AddTab(TTabItem* tab);
  void RemoveTab(TTabItem* tab);
  void SyncSelection();

  std::vector<TTabItem*> tabs_;
  int tabIndex_ = -1;
  float tabHeight_ = 24;
};

// A page of a tab control; its children show only while it is the active tab.
class TTabItem : public TControl {
 public:
  using TControl::TControl;
  ~TTabItem() override;
  void SetParent(TControl* parent) override;

  const String& Text() const { return text_; }
  void SetText(String t) {
    text_ = std::move(t);
    Changed();
  }
  bool IsSelected() const { return isSelected_; }
  void SetIsSelected(bool s);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w) { wordWrap_ = w; }
  TTabControl* TabControl() const { return tabControl_; }

 private:
  friend class TTabControl;
  String text_;
  bool isSelected_ = false;
  bool wordWrap_ = false;
  TTabControl* tabControl_ = nullptr;
};

class TStringColumn : public TControl {
 public:
  static constexpr float kMinWidth = 10;
  using TControl::TControl;
  ~TStringColumn() override;
  void SetParent(TControl* parent) override;

  const String& Header() const { return header_; }
  void SetHeader(String h) { header_ = std::move(h); }
  // Never narrower than kMinWidth.
  void SetColumnWidth(float w);

 private:
  String header_;
};

// The grid of text cells. Cells are addressed column first, then row; the
// columns are its TStringColumn children in stored order.
class TStringGrid : public TControl {
 public:
  using TControl::TControl;

  int RowCount() const { return static_cast<int>(cells_.Rows()); }
  // Keeps the rows below the new count, drops the others; new rows read as empty.
  void SetRowCount(int count);
  // The text last written to the cell; empty text outside the grid.
  String Cells(int col, int row) const { return String(CellView(col, row)); }
  // The same text without a copy; valid until the grid is next written.
  StringView CellView(int col, int row) const;
  void SetCells(int col, int row, StringView text);
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  TStringColumn* Columns(int index) const { return columns_.at(static_cast<size_t>(index)); }
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float h) { rowHeight_ = h; }

  // The platform's drag handling calls these. DragOver answers whether the
  // drag is accepted (false before the handler runs).
  bool DragOver(const TDragObject& data, TPointF point);
  void DragDrop(const TDragObject& data, TPointF point);

  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

  // What changed since the view last took the changes: the row count it saw
  // and the range of rows whose cells were written. Reset by TakeChanges.
  struct Changes {
    int OldRowCount = 0;
    int FirstRow = 0;
    int LastRow = -1;
  };
  Changes TakeChanges();

 private:
  friend class TStringColumn;
  void AddColumn(TStringColumn* c);
  void RemoveColumn(TStringColumn* c);
  bool Inside(int col, int row) const { return col >= 0 && col < ColumnCount() && row >= 0 && row < RowCount(); }

  std::vector<TStringColumn*> columns_;
  TTextTable cells_;
  float rowHeight_ = 21;
  Changes changes_;
};

// The memo's lines; each change reaches the memo's view.
class TMemoLines : public TStringList {
 public:
  explicit TMemoLines(class TMemo& memo) : memo_(memo) {}

 protected:
  void Changed() override;

 private:
  TMemo& memo_;
};

// The name editor. Its lines live here at every size; the view shows them and
// writes back the lines the user changes.
class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner) : TControl(owner), lines_(*this) {}

  TMemoLines& Lines() { return lines_; }
  const TMemoLines& Lines() const { return lines_; }
  // The lines joined with line feeds; empty exactly when there is no line or one empty line.
  String Text() const { return lines_.Text(); }
  // Text().empty() without joining the lines.
  bool TextIsEmpty() const { return lines_.TextIsEmpty(); }
  bool WordWrap() const { return false; }

 private:
  friend class TMemoLines;
  TMemoLines lines_;
};

class TToolBar : public TControl {
 public:
  explicit TToolBar(TComponent* owner) : TControl(owner) {
    SetAlign(TAlignLayout::Top);
    SetHeight(40);
  }
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner) : TControl(owner) { SetCanFocus(false); }
  TAction* Action() const { return action_; }
  void SetAction(TAction* a) { action_ = a; }
  // The action's text when bound to one.
  String Text() const;
  // A click: runs the action.
  void Click();

 private:
  TAction* action_ = nullptr;
};

class TActionList : public TComponent {
 public:
  using TComponent::TComponent;
};

class TAction : public TComponent {
 public:
  using TComponent::TComponent;
  const String& Text() const { return text_; }
  void SetText(String t) { text_ = std::move(t); }
  TActionList* ActionList() const { return list_; }
  void SetActionList(TActionList* l) { list_ = l; }
  // Calls OnExecute with the action as Sender.
  void Execute();

  TNotifyEvent OnExecute;

 private:
  String text_;
  TActionList* list_ = nullptr;
};
