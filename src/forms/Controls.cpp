/*
 * Implements tab pages, a text grid with its columns, the memo's change hook and buttons bound to
 * actions. Tab items and grid columns register with their parent in SetParent and unregister when
 * moved or destroyed, so each parent's list follows the control tree. The tab control keeps every
 * page's selected flag and visibility in step with its index. The grid records the range of rows
 * written since a view last took the changes, so that view can redraw only those rows.
 */
#include "forms/Controls.h"

#include <algorithm>

// --- tab control ---------------------------------------------------------

void TTabControl::SetTabIndex(int index) {
  // The early return on an equal index is what keeps OnChange from firing when the current index
  // is set again.
  if (index == tabIndex_) return;
  tabIndex_ = index;
  // Pages are synced before Changed and OnChange, so a handler already sees the new page shown and
  // the others hidden.
  SyncSelection();
  Changed();
  if (OnChange) OnChange(this);
}

TTabItem* TTabControl::ActiveTab() const {
  // Covers -1, the index before any tab is chosen, and an index that lies past the last tab.
  if (tabIndex_ < 0 || tabIndex_ >= TabCount()) return nullptr;
  return tabs_[static_cast<size_t>(tabIndex_)];
}

void TTabControl::Realign() {
  const TRectF content = ContentRect();
  for (TTabItem* tab : tabs_) {
    tab->SetPosition({content.Left, content.Top});
    tab->SetSize(content.Width(), content.Height());
    tab->Realign();
  }
}

void TTabControl::AddTab(TTabItem* tab) {
  tabs_.push_back(tab);
  // A tab added after the index was set is shown or hidden at once: with index 1 already set, the
  // second tab added becomes the visible one.
  SyncSelection();
}

void TTabControl::RemoveTab(TTabItem* tab) { tabs_.erase(std::remove(tabs_.begin(), tabs_.end(), tab), tabs_.end()); }

void TTabControl::SyncSelection() {
  for (int i = 0; i < TabCount(); ++i) {
    TTabItem* t = tabs_[static_cast<size_t>(i)];
    // Only the tab at the index is selected and visible; with index -1 every tab is hidden.
    t->isSelected_ = (i == tabIndex_);
    t->SetVisible(i == tabIndex_);
  }
}

TTabItem::~TTabItem() {
  if (tabControl_) tabControl_->RemoveTab(this);
}

void TTabItem::SetParent(TControl* parent) {
  // Leaving the old tab control first keeps a tab from being listed twice, or by two controls.
  if (tabControl_) tabControl_->RemoveTab(this);
  TControl::SetParent(parent);
  // For a parent that is not a tab control this yields nullptr, and the item stays a plain
  // control.
  tabControl_ = dynamic_cast<TTabControl*>(parent);
  if (tabControl_) {
    tabControl_->AddTab(this);
    SetAlign(TAlignLayout::Client);
  }
}

void TTabItem::SetIsSelected(bool s) {
  // The stored flag marks the header only; the tab control's index decides
  // which page shows, and a stored flag raises no event.
  if (!tabControl_) isSelected_ = s;
}

// --- grid ------------------------------------------------------------------

TStringColumn::~TStringColumn() {
  if (auto* grid = dynamic_cast<TStringGrid*>(Parent())) grid->RemoveColumn(this);
}

void TStringColumn::SetParent(TControl* parent) {
  // Parent() still returns the old parent here, because TControl::SetParent has not yet replaced
  // it.
  if (auto* old = dynamic_cast<TStringGrid*>(Parent())) old->RemoveColumn(this);
  TControl::SetParent(parent);
  if (auto* grid = dynamic_cast<TStringGrid*>(parent)) grid->AddColumn(this);
}

// A requested width of 4 becomes kMinWidth, 10.
void TStringColumn::SetColumnWidth(float w) { SetWidth(std::max(w, kMinWidth)); }

void TStringGrid::AddColumn(TStringColumn* c) {
  columns_.push_back(c);
  cells_.SetColumns(columns_.size());
}

void TStringGrid::RemoveColumn(TStringColumn* c) {
  const auto it = std::find(columns_.begin(), columns_.end(), c);
  if (it == columns_.end()) return;
  const size_t gone = static_cast<size_t>(it - columns_.begin());
  columns_.erase(it);
  // The table gets the removed column's position as well as the new count; removing the second of
  // three columns passes 2 and 1.
  cells_.SetColumns(columns_.size(), gone);
}

void TStringGrid::SetRowCount(int count) {
  count = std::max(count, 0);
  if (count == RowCount()) return;
  // Keeps the written range inside the new rows: LastRow 9 with a new count of 5 becomes 4.
  if (count < RowCount()) changes_.LastRow = std::min(changes_.LastRow, count - 1);
  cells_.SetRows(static_cast<size_t>(count));
  Changed();
}

StringView TStringGrid::CellView(int col, int row) const {
  if (!Inside(col, row)) return {};
  return cells_.Get(static_cast<size_t>(col), static_cast<size_t>(row));
}

void TStringGrid::SetCells(int col, int row, StringView text) {
  if (!Inside(col, row)) return;
  cells_.Set(static_cast<size_t>(col), static_cast<size_t>(row), text);
  // LastRow below FirstRow marks an empty range, as TakeChanges leaves it. The first write starts
  // the range at its row and later writes widen it; writes to rows 7 and then 3 give rows 3 to 7.
  if (changes_.LastRow < changes_.FirstRow) {
    changes_.FirstRow = changes_.LastRow = row;
  } else {
    changes_.FirstRow = std::min(changes_.FirstRow, row);
    changes_.LastRow = std::max(changes_.LastRow, row);
  }
  Changed();
}

TStringGrid::Changes TStringGrid::TakeChanges() {
  Changes taken = changes_;
  // Records the row count the view now has and leaves the written range empty, as 0 to -1.
  changes_ = Changes{RowCount(), 0, -1};
  return taken;
}

bool TStringGrid::DragOver(const TDragObject& data, TPointF point) {
  // Starts false, so a drag is refused when no handler is bound.
  bool accept = false;
  if (OnDragOver) OnDragOver(this, data, point, accept);
  return accept;
}

void TStringGrid::DragDrop(const TDragObject& data, TPointF point) {
  if (OnDragDrop) OnDragDrop(this, data, point);
}

// --- memo ------------------------------------------------------------------

void TMemoLines::Changed() { memo_.Changed(); }

// --- buttons and actions ----------------------------------------------------

String TSpeedButton::Text() const { return action_ ? action_->Text() : String(); }

void TSpeedButton::Click() {
  if (action_) action_->Execute();
}

void TAction::Execute() {
  if (OnExecute) OnExecute(this);
}
