/*
 * Checks when a tab control raises OnChange and how it shows and lays out its pages.
 */
#include <gtest/gtest.h>

#include "forms/Controls.h"

namespace {

TEST(TabControl, ChangeIsRaisedOnlyForAnotherIndexAfterTheTabIsActive) {
  TComponent owner(nullptr);
  auto* tabs = new TTabControl(&owner);
  auto* first = new TTabItem(&owner);
  auto* second = new TTabItem(&owner);
  first->SetParent(tabs);
  second->SetParent(tabs);
  std::vector<TTabItem*> seen;
  // Records the active tab at each change, so the vector lists the changes in order.
  tabs->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, tabs);
    seen.push_back(tabs->ActiveTab());
  };
  tabs->SetTabIndex(0);
  tabs->SetTabIndex(1);
  // Setting the index already active raises nothing, which is why three changes are expected, not
  // four.
  tabs->SetTabIndex(1);
  tabs->SetTabIndex(0);
  EXPECT_EQ(seen, (std::vector<TTabItem*>{first, second, first}));
  EXPECT_TRUE(first->IsSelected());
  EXPECT_TRUE(first->Visible());
  EXPECT_FALSE(second->Visible());
  // An index past the last tab leaves no tab active.
  tabs->SetTabIndex(5);
  EXPECT_EQ(tabs->ActiveTab(), nullptr);
}

TEST(TabControl, PagesFillTheAreaBelowTheHeaders) {
  TComponent owner(nullptr);
  auto* tabs = new TTabControl(&owner);
  auto* page = new TTabItem(&owner);
  page->SetParent(tabs);
  tabs->SetSize(640, 473);
  tabs->Realign();
  // The headers take the top 24 units, and the page fills the rest of the 640 by 473 area.
  EXPECT_EQ(page->BoundsRect(), (TRectF{0, 24, 640, 473}));
}

}  // namespace
