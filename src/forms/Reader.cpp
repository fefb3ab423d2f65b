/*
 * Reads a form's stored JSON definition into live components. A registry filled on first use maps
 * each class name, without regard to ASCII case, to a factory, a parent class and setters for its
 * properties. TReader walks the tree from the root form, creating and parenting each child and
 * then applying its properties; references to other components wait as fixups until every
 * component exists. After the walk it runs the fixups, stores components into the form's named
 * fields, calls Loaded on each created component and then on the form, and realigns the form.
 */
#include "forms/Reader.h"

#include <algorithm>

#include "forms/Controls.h"
#include "forms/StyleBook.h"
#include "rtl/Names.h"
#include "rtl/Resources.h"
#include "rtl/Utf.h"

void RaiseReadError(const String& message) { throw EReadError(message); }

namespace {

template <class C>
TPropertySetter On(std::function<void(C&, const Json&, TReader&)> set) {
  // The static_cast holds because a setter is only found through the class it was registered on or
  // a descendant, and the component was made by that class.
  return [set](TComponent& c, const Json& v, TReader& r) { set(static_cast<C&>(c), v, r); };
}

// A value only the design tool uses: kept in the definition, no effect here.
void DesignTime(TComponent&, const Json&, TReader&) {}

std::map<String, TComponentClass>& Registry() {
  // A function-local static exists before the first registration, whatever the order of static
  // initialization.
  static std::map<String, TComponentClass> registry;
  return registry;
}

TComponentClass& Define(const String& name, const TComponentClass* parent, std::function<TComponent*(TComponent*)> create) {
  // The key is lowercased for lookup while Name keeps the given spelling for messages; defining a
  // name again replaces its parent and factory but keeps the properties already registered.
  TComponentClass& cls = Registry()[LowerCaseAscii(name)];
  cls.Name = name;
  cls.Parent = parent;
  cls.Create = std::move(create);
  return cls;
}

template <class C>
std::function<TComponent*(TComponent*)> Maker() {
  return [](TComponent* owner) -> TComponent* { return new C(owner); };
}

void Prop(TComponentClass& cls, const String& name, TPropertySetter set) { cls.Properties[LowerCaseAscii(name)] = std::move(set); }

void RegisterStandardClasses() {
  // TComponent, TControl and TForm get no factory, so a definition cannot create them as children;
  // ReadComponent reports them as not found.
  TComponentClass& component = Define(u"TComponent", nullptr, nullptr);

  TComponentClass& control = Define(u"TControl", &component, nullptr);
  Prop(control, u"Align", On<TControl>([](TControl& c, const Json& v, TReader&) {
         TAlignLayout a;
         if (!ParseAlign(JsonString(v), a)) RaiseJsonError("unknown alignment " + v.dump());
         c.SetAlign(a);
       }));
  // Each axis keeps the other coordinate, so Position.X and Position.Y may arrive in either order.
  Prop(control, u"Position.X", On<TControl>([](TControl& c, const Json& v, TReader&) { c.SetPosition({JsonNumber(v), c.Position().Y}); }));
  Prop(control, u"Position.Y", On<TControl>([](TControl& c, const Json& v, TReader&) { c.SetPosition({c.Position().X, JsonNumber(v)}); }));
  const TPropertySetter width = On<TControl>([](TControl& c, const Json& v, TReader&) { c.SetWidth(JsonNumber(v)); });
  const TPropertySetter height = On<TControl>([](TControl& c, const Json& v, TReader&) { c.SetHeight(JsonNumber(v)); });
  Prop(control, u"Width", width);
  Prop(control, u"Height", height);
  // Size.Width and Width share one setter, as do the heights, so either spelling sets the same
  // value.
  Prop(control, u"Size.Width", width);
  Prop(control, u"Size.Height", height);
  Prop(control, u"Size.PlatformDefault", DesignTime);
  const struct {
    const char16_t* side;
    float TBounds::*member;
  } kSides[] = {{u"Left", &TBounds::Left}, {u"Top", &TBounds::Top}, {u"Right", &TBounds::Right}, {u"Bottom", &TBounds::Bottom}};
  for (const auto& s : kSides) {
    const auto member = s.member;
    // Together the loop registers eight properties, Margins.Left through Padding.Bottom, each
    // writing one member.
    Prop(control, String(u"Margins.") + s.side, On<TControl>([member](TControl& c, const Json& v, TReader&) { c.Margins().*member = JsonNumber(v); }));
    Prop(control, String(u"Padding.") + s.side, On<TControl>([member](TControl& c, const Json& v, TReader&) { c.Padding().*member = JsonNumber(v); }));
  }
  Prop(control, u"TabOrder", On<TControl>([](TControl& c, const Json& v, TReader&) { c.SetTabOrder(static_cast<int>(JsonNumber(v))); }));
  Prop(control, u"Visible", On<TControl>([](TControl& c, const Json& v, TReader&) { c.SetVisible(JsonBoolean(v)); }));

  TComponentClass& form = Define(u"TForm", &control, nullptr);
  Prop(form, u"Caption", On<TForm>([](TForm& f, const Json& v, TReader&) { f.SetCaption(JsonString(v)); }));
  Prop(form, u"ClientWidth", width);
  Prop(form, u"ClientHeight", height);
  Prop(form, u"StyleBook", On<TForm>([](TForm& f, const Json& v, TReader& r) {
         const String name = JsonString(v);
         // The style book may be read after the form's properties, so its name is resolved by a
         // fixup once every component exists.
         r.AddFixup([&f, &r, name] { f.SetStyleBook(r.Reference<TStyleBook>(name)); });
       }));
  for (const char16_t* name : {u"Left", u"Top", u"FormFactor.Width", u"FormFactor.Height", u"FormFactor.Devices",
                               u"DesignerMobile", u"DesignerWidth", u"DesignerHeight", u"DesignerDeviceName",
                               u"DesignerOrientation", u"DesignerOSVersion"}) {
    Prop(form, name, DesignTime);
  }

  TComponentClass& tabControl = Define(u"TTabControl", &control, Maker<TTabControl>());
  // TabIndex is read before the tab control's children, and AddTab's sync applies the index to
  // each tab as it arrives.
  Prop(tabControl, u"TabIndex", On<TTabControl>([](TTabControl& t, const Json& v, TReader&) { t.SetTabIndex(static_cast<int>(JsonNumber(v))); }));
  // The handler is looked up by name in the form's class table; an unknown name raises EReadError.
  Prop(tabControl, u"OnChange", On<TTabControl>([](TTabControl& t, const Json& v, TReader& r) { t.OnChange = r.Handler<TNotifyEvent>(JsonString(v)); }));

  TComponentClass& tabItem = Define(u"TTabItem", &control, Maker<TTabItem>());
  Prop(tabItem, u"Text", On<TTabItem>([](TTabItem& t, const Json& v, TReader&) { t.SetText(JsonString(v)); }));
  Prop(tabItem, u"IsSelected", On<TTabItem>([](TTabItem& t, const Json& v, TReader&) { t.SetIsSelected(JsonBoolean(v)); }));
  Prop(tabItem, u"WordWrap", On<TTabItem>([](TTabItem& t, const Json& v, TReader&) { t.SetWordWrap(JsonBoolean(v)); }));

  TComponentClass& grid = Define(u"TStringGrid", &control, Maker<TStringGrid>());
  Prop(grid, u"RowCount", On<TStringGrid>([](TStringGrid& g, const Json& v, TReader&) { g.SetRowCount(static_cast<int>(JsonNumber(v))); }));
  Prop(grid, u"RowHeight", On<TStringGrid>([](TStringGrid& g, const Json& v, TReader&) { g.SetRowHeight(JsonNumber(v)); }));
  Prop(grid, u"OnDragOver", On<TStringGrid>([](TStringGrid& g, const Json& v, TReader& r) { g.OnDragOver = r.Handler<TDragOverEvent>(JsonString(v)); }));
  Prop(grid, u"OnDragDrop", On<TStringGrid>([](TStringGrid& g, const Json& v, TReader& r) { g.OnDragDrop = r.Handler<TDragDropEvent>(JsonString(v)); }));

  TComponentClass& column = Define(u"TStringColumn", &control, Maker<TStringColumn>());
  Prop(column, u"Header", On<TStringColumn>([](TStringColumn& c, const Json& v, TReader&) { c.SetHeader(JsonString(v)); }));
  // Column widths pass through SetColumnWidth, so the minimum applies; this entry shadows
  // TControl's Width for columns.
  Prop(column, u"Width", On<TStringColumn>([](TStringColumn& c, const Json& v, TReader&) { c.SetColumnWidth(JsonNumber(v)); }));
  // The grid places its columns itself.
  Prop(column, u"Position.X", DesignTime);
  // Shadowing these TControl setters with DesignTime keeps stored design positions and heights
  // from moving a column.
  Prop(column, u"Height", DesignTime);

  TComponentClass& memo = Define(u"TMemo", &control, Maker<TMemo>());
  Prop(memo, u"Touch.InteractiveGestures", DesignTime);

  Define(u"TToolBar", &control, Maker<TToolBar>());

  TComponentClass& speedButton = Define(u"TSpeedButton", &control, Maker<TSpeedButton>());
  Prop(speedButton, u"Action", On<TSpeedButton>([](TSpeedButton& b, const Json& v, TReader& r) {
         const String name = JsonString(v);
         // Resolved after the whole tree is read, so the action may be declared after the button.
         r.AddFixup([&b, &r, name] { b.SetAction(r.Reference<TAction>(name)); });
       }));

  TComponentClass& styleBook = Define(u"TStyleBook", &component, Maker<TStyleBook>());
  Prop(styleBook, u"ResourcesBin", On<TStyleBook>([](TStyleBook& s, const Json& v, TReader&) {
         try {
           s.SetResource(FindResource(JsonString(v)));
         } catch (const EResNotFound&) {
           // Only a missing resource becomes a read error naming the style set; any other
           // exception passes unchanged.
           RaiseReadError(u"Style set " + JsonString(v) + u" not found");
         }
       }));
  Prop(styleBook, u"Left", DesignTime);
  Prop(styleBook, u"Top", DesignTime);

  TComponentClass& actionList = Define(u"TActionList", &component, Maker<TActionList>());
  Prop(actionList, u"Left", DesignTime);
  Prop(actionList, u"Top", DesignTime);

  TComponentClass& action = Define(u"TAction", &component, Maker<TAction>());
  Prop(action, u"Text", On<TAction>([](TAction& a, const Json& v, TReader&) { a.SetText(JsonString(v)); }));
  Prop(action, u"OnExecute", On<TAction>([](TAction& a, const Json& v, TReader& r) { a.OnExecute = r.Handler<TNotifyEvent>(JsonString(v)); }));
}

std::map<String, TComponentClass>& Classes() {
  // A static's initializer runs once, even with concurrent first calls, so the classes are
  // registered exactly once.
  static const bool registered = (RegisterStandardClasses(), true);
  (void)registered;
  return Registry();
}

}  // namespace

const TComponentClass* FindClass(StringView name) {
  auto& classes = Classes();
  const auto it = classes.find(LowerCaseAscii(name));
  return it == classes.end() ? nullptr : &it->second;
}

const TPropertySetter* FindProperty(const TComponentClass& cls, StringView name) {
  const String key = LowerCaseAscii(name);
  // Walks from the class up its parents, so a class's own entry wins: width on a TStringColumn
  // finds the column setter before TControl's.
  for (const TComponentClass* c = &cls; c; c = c->Parent) {
    const auto it = c->Properties.find(key);
    if (it != c->Properties.end()) return &it->second;
  }
  return nullptr;
}

std::any TReader::FindHandler(const String& name) {
  if (const TFormClassInfo* info = root_.ClassInfo()) {
    for (const auto& h : info->Handlers) {
      // Names compare without regard to ASCII case; the first match is bound to the root form.
      if (SameText(h.Name, name)) return h.Bind(root_);
    }
  }
  // RaiseReadError always throws, so a failed lookup never returns.
  RaiseReadError(u"Handler " + name + u" not found");
}

TComponent* TReader::FindReference(const String& name) {
  TComponent* c = root_.FindComponent(name);
  if (!c) RaiseReadError(u"Component " + name + u" not found");
  return c;
}

TComponent* TReader::ReadComponent(const Json& node, TControl* parent, TComponent* nonVisualParent, bool isRoot) {
  if (!node.is_object()) RaiseReadError(u"Component expected");
  // where_ names the current place for the message that Read gives a JSON error; it is refined as
  // soon as the name is known.
  where_ = u"Component";
  const String className = JsonString(node.value("class", Json()), "class");
  // The name is optional; without one the component is named with an empty string.
  const String name = node.contains("name") ? JsonString(node["name"], "name") : String();
  where_ = u"Component " + name;

  TComponent* component = nullptr;
  const TComponentClass* cls = nullptr;
  if (isRoot) {
    const TFormClassInfo* info = root_.ClassInfo();
    // The root is the form itself, never created. A form with a class table only accepts a
    // definition for that class, while a plain form accepts any class name. Either way the TForm
    // properties apply.
    if (info && !SameText(info->ClassName, className)) RaiseReadError(u"Definition is for " + className + u", not " + info->ClassName);
    cls = FindClass(u"TForm");
    component = &root_;
  } else {
    cls = FindClass(className);
    if (!cls || !cls->Create) RaiseReadError(u"Class " + className + u" not found");
    if (root_.FindComponent(name)) RaiseReadError(u"A component named " + name + u" already exists");
    // The root form owns each component from creation, so components made before a later failure
    // stay owned by the form.
    component = cls->Create(&root_);
    if (auto* control = dynamic_cast<TControl*>(component)) {
      // A control needs an enclosing control. An action takes the enclosing non-visual component
      // as its list, and gets nullptr when that component is not an action list.
      if (!parent) RaiseReadError(u"Control " + name + u" has no parent control");
      control->SetParent(parent);
    } else if (auto* action = dynamic_cast<TAction*>(component)) {
      action->SetActionList(dynamic_cast<TActionList*>(nonVisualParent));
    }
    // Kept in reading order, parents before their children, for field assignment and Loaded.
    created_.push_back(component);
  }
  component->SetName(name);

  if (node.contains("properties")) {
    const Json& props = node["properties"];
    if (!props.is_object()) RaiseReadError(u"Properties of " + name + u" expected");
    for (const auto& [key, value] : props.items()) {
      const String prop = Utf8ToString(key);
      const TPropertySetter* set = FindProperty(*cls, prop);
      if (!set) RaiseReadError(u"Property " + prop + u" of " + cls->Name + u" not found");
      // Set before the setter runs, so a JSON type error inside it is reported with the property
      // and the component.
      where_ = u"Property " + prop + u" of " + name;
      (*set)(*component, value, *this);
    }
  }
  if (node.contains("children")) {
    const Json& children = node["children"];
    if (!children.is_array()) RaiseReadError(u"Children of " + name + u" expected");
    // A non-control component passes nullptr as parent control, so any control among its children
    // is rejected, while its non-visual children still see it.
    auto* asControl = dynamic_cast<TControl*>(component);
    for (const Json& child : children) ReadComponent(child, asControl, component, false);
  }
  return component;
}

void TReader::Read(const Json& definition) {
  try {
    ReadComponent(definition, nullptr, nullptr, true);
  } catch (const EJsonError& e) {
    // Only JSON errors are wrapped with the place; an EReadError from the walk passes unchanged.
    RaiseReadError(where_ + u": " + e.Message());
  }
  // Fixups run after the whole tree exists, so a reference may name a component declared later.
  for (auto& fixup : fixups_) fixup();
  if (const TFormClassInfo* info = root_.ClassInfo()) {
    for (TComponent* c : created_) {
      for (const auto& field : info->Fields) {
        // Every field whose name matches is assigned; the root form itself is never stored in a
        // field.
        if (!SameText(field.Name, c->Name())) continue;
        if (!field.Assign(root_, c)) RaiseReadError(u"Field " + field.Name + u" does not fit its component's class");
      }
    }
  }
  // Loaded runs for children in reading order, then for the form, and only then is the form laid
  // out.
  for (TComponent* c : created_) c->Loaded();
  root_.Loaded();
  root_.Realign();
}

void TForm::ReadDefinition(std::string_view data) {
  Json definition;
  try {
    definition = ParseJson(data);
  } catch (const EJsonError& e) {
    // A definition that is not valid JSON is reported as EReadError, the error type ReadDefinition
    // promises.
    RaiseReadError(u"Definition cannot be read: " + e.Message());
  }
  // The reader lives only for this call; the fixups capture it by reference, and all of them run
  // inside Read.
  TReader reader(*this);
  reader.Read(definition);
}
