/*
 * Keeps two trees of raw pointers: owners free what they own, newest first, and parents list child
 * controls, which Realign lays out level by level.
 */
#include "forms/Classes.h"

#include <algorithm>

#include "rtl/Names.h"

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  // Each child is popped and loses its owner before deletion, so it never calls back into this
  // list; destroying_ makes any other Remove a no-op meanwhile.
  destroying_ = true;
  while (!components_.empty()) {
    TComponent* c = components_.back();
    components_.pop_back();
    c->owner_ = nullptr;
    delete c;
  }
  if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* c) {
  if (destroying_) return;
  components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

TComponent* TComponent::FindComponent(StringView name) const {
  // Only directly owned components are searched; the first SameText match wins, else null.
  for (TComponent* c : components_) {
    if (SameText(c->Name(), name)) return c;
  }
  return nullptr;
}

TControl::~TControl() {
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  // Children are only detached here; freeing them is the owner's job.
  for (TControl* child : controls_) child->parent_ = nullptr;
}

void TControl::SetParent(TControl* parent) {
  // Re-setting the same parent would otherwise move this control to the end of the list, changing
  // its place in the layout.
  if (parent_ == parent) return;
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
}

void TControl::Realign() {
  const TRectF content = ContentRect();
  std::vector<TLayoutItem> items;
  items.reserve(controls_.size());
  for (TControl* c : controls_) {
    TLayoutItem item;
    item.Align = c->align_;
    // Boxes are relative to the content rect: with content Left 10, a child at X 15 of width 30
    // gets Left 5 and Right 35.
    item.Stored = {c->position_.X - content.Left, c->position_.Y - content.Top,
                   c->position_.X - content.Left + c->width_, c->position_.Y - content.Top + c->height_};
    item.Margins = c->margins_;
    item.Visible = c->visible_;
    items.push_back(item);
  }
  const auto boxes = AlignItems(content.Width(), content.Height(), padding_, items);
  for (size_t i = 0; i < controls_.size(); ++i) {
    TControl* c = controls_[i];
    // Only aligned, visible children take the computed box, but every child still lays out its own
    // children.
    if (c->align_ != TAlignLayout::None && c->visible_) {
      c->position_ = {boxes[i].Left + content.Left, boxes[i].Top + content.Top};
      c->width_ = boxes[i].Width();
      c->height_ = boxes[i].Height();
    }
    c->Realign();
  }
}
