#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "layout/Layout.h"
#include "rtl/Geometry.h"
#include "rtl/String.h"

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component belongs to its owner, which frees it (newest first) when it goes.
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const String& Name() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
  TComponent* FindComponent(StringView name) const;

  // Runs once the definition that created this component has been read whole.
  virtual void Loaded() {}

 private:
  void Insert(TComponent* c) { components_.push_back(c); }
  void Remove(TComponent* c);

  String name_;
  TComponent* owner_ = nullptr;
  std::vector<TComponent*> components_;
  bool destroying_ = false;
};

// What a model tells the view that shows it. Models change only inside handlers
// or the view's own writes, so a view refreshes once, after the handler.
class TControlView {
 public:
  virtual ~TControlView() = default;
  // The model's data or state changed; show it (at the latest after the handler).
  virtual void ModelChanged() = 0;
};

// A visual component: has a parent, is placed by the alignment layout.
class TControl : public TComponent {
 public:
  using TComponent::TComponent;
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  virtual void SetParent(TControl* parent);
  const std::vector<TControl*>& Controls() const { return controls_; }

  TAlignLayout Align() const { return align_; }
  void SetAlign(TAlignLayout a) { align_ = a; }
  TPointF Position() const { return position_; }
  void SetPosition(TPointF p) { position_ = p; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetSize(float w, float h) {
    width_ = w;
    height_ = h;
  }
  void SetWidth(float w) { width_ = w; }
  void SetHeight(float h) { height_ = h; }
  TBounds& Margins() { return margins_; }
  TBounds& Padding() { return padding_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int t) { tabOrder_ = t; }
  bool CanFocus() const { return canFocus_; }
  void SetCanFocus(bool v) { canFocus_ = v; }

  // Box in the parent's coordinates, as the last layout placed it.
  TRectF BoundsRect() const { return {position_.X, position_.Y, position_.X + width_, position_.Y + height_}; }
  // Places the children inside this control's box, then their children.
  virtual void Realign();
  // The part of this control's box that its aligned children share.
  virtual TRectF ContentRect() const { return {0, 0, width_, height_}; }

  TControlView* View() const { return view_; }
  void SetView(TControlView* v) { view_ = v; }
  // Runs a write that the view makes from the user's input: the view already
  // shows it, so the model does not tell it back.
  template <class F>
  void WriteFromView(F&& write) {
    struct Quiet {
      TControl& control;
      TControlView* view;
      ~Quiet() { control.view_ = view; }
    } quiet{*this, std::exchange(view_, nullptr)};
    write();
  }

 protected:
  void Changed() const {
    if (view_) view_->ModelChanged();
  }

 private:
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  TAlignLayout align_ = TAlignLayout::None;
  TPointF position_;
  float width_ = 0;
  float height_ = 0;
  TBounds margins_;
  TBounds padding_;
  bool visible_ = true;
  int tabOrder_ = -1;
  bool canFocus_ = true;
  TControlView* view_ = nullptr;
};
