#pragma once
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "forms/Forms.h"
#include "rtl/Json.h"

// What a property setter has at hand while a definition is read.
class TReader {
 public:
  explicit TReader(TForm& root) : root_(root) {}
  TForm& Root() { return root_; }
  // Runs once every component of the definition exists (references by name).
  void AddFixup(std::function<void()> fixup) { fixups_.push_back(std::move(fixup)); }
  // The form's handler of that name, as the event type E; raises EReadError
  // when there is none of that name or it does not fit the event.
  template <class E>
  E Handler(const String& name);
  // The component of that name and class C; raises EReadError otherwise.
  template <class C>
  C* Reference(const String& name);

  void Read(const Json& definition);

 private:
  std::any FindHandler(const String& name);
  TComponent* FindReference(const String& name);
  TComponent* ReadComponent(const Json& node, TControl* parent, TComponent* nonVisualParent, bool isRoot);

  TForm& root_;
  String where_;  // the component or property being read, for messages
  std::vector<std::function<void()>> fixups_;
  std::vector<TComponent*> created_;
};

using TPropertySetter = std::function<void(TComponent&, const Json&, TReader&)>;

// A class the reader can make by name, with its properties by name.
struct TComponentClass {
  String Name;
  const TComponentClass* Parent = nullptr;
  std::function<TComponent*(TComponent* owner)> Create;  // empty for the form classes
  std::map<String, TPropertySetter> Properties;          // names in lower case
};

// The class of that name (case-insensitive), or nullptr.
const TComponentClass* FindClass(StringView name);
// The setter for a property of a class or its ancestors, or nullptr.
const TPropertySetter* FindProperty(const TComponentClass& cls, StringView name);

// A setter raises EJsonError (rtl/Json.h) for a value it cannot take; the
// reader adds the component and property. Names that lead nowhere raise this.
[[noreturn]] void RaiseReadError(const String& message);

template <class E>
E TReader::Handler(const String& name) {
  std::any bound = FindHandler(name);
  if (E* typed = std::any_cast<E>(&bound)) return *typed;
  RaiseReadError(u"Handler " + name + u" does not fit its event");
}

template <class C>
C* TReader::Reference(const String& name) {
  C* typed = dynamic_cast<C*>(FindReference(name));
  if (!typed) RaiseReadError(u"Component " + name + u" is not of the expected class");
  return typed;
}
