/*
 * Tests reading a JSON form definition into a form. TTestForm's class info names the fields and
 * handlers the reader may fill. ReadDefinition builds the component tree, sets properties, and
 * binds fields and events by name. It reports each problem as an EReadError whose message names
 * the offending part. Handlers bound during loading must not fire until the form is used.
 */
#include <gtest/gtest.h>

#include "forms/Controls.h"
#include "forms/HeadlessPlatform.h"
#include "forms/Reader.h"
#include "rtl/Utf.h"

namespace {

class TTestForm : public TForm {
 public:
  using TForm::TForm;
  TTabControl* Tabs = nullptr;
  TAction* Act = nullptr;
  TSpeedButton* Button = nullptr;
  std::vector<std::string> calls;
  void TabsChange(TObject*) { calls.push_back("change"); }
  void ActExecute(TObject*) { calls.push_back("execute"); }
  const TFormClassInfo* ClassInfo() const override {
    // Each Field ties a component name in the definition to a member pointer, and each Handler
    // ties an event value such as "TabsChange" to a method.
    static const TFormClassInfo info{u"TTestForm",
                                     {Field(u"Tabs", &TTestForm::Tabs), Field(u"Act", &TTestForm::Act),
                                      Field(u"Button", &TTestForm::Button)},
                                     {Handler(u"TabsChange", &TTestForm::TabsChange),
                                      Handler(u"ActExecute", &TTestForm::ActExecute)}};
    return &info;
  }
};

const char* kDefinition = R"({
  "name": "Form", "class": "TTestForm",
  "properties": {"Caption": "テスト", "ClientWidth": 300, "ClientHeight": 200},
  "children": [
    {"name": "Tabs", "class": "TTabControl",
     "properties": {"Align": "alClient", "TabIndex": 0, "OnChange": "TabsChange"},
     "children": [
       {"name": "Page", "class": "TTabItem", "properties": {"Text": "one"},
        "children": [{"name": "Button", "class": "TSpeedButton", "properties": {"Action": "Act"}}]},
       {"name": "Page2", "class": "TTabItem", "properties": {"Text": "two"}}
     ]},
    {"name": "List", "class": "TActionList",
     "children": [{"name": "Act", "class": "TAction", "properties": {"Text": "go", "OnExecute": "ActExecute"}}]}
  ]})";

// Returns the EReadError message, or a marker text when reading succeeds; any other exception
// propagates and fails the test.
String ReadError(const std::string& definition) {
  TComponent owner(nullptr);
  auto* form = new TTestForm(&owner);
  try {
    form->ReadDefinition(definition);
  } catch (const EReadError& e) {
    return e.Message();
  }
  return u"(read without error)";
}

// Replaces only the first occurrence, and flags the case if the text is absent.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return s.replace(at, from.size(), to);
}

TEST(Reader, MakesComponentsFillsFieldsAndBindsEventsWithoutRaisingThem) {
  TComponent owner(nullptr);
  auto* form = new TTestForm(&owner);
  form->ReadDefinition(kDefinition);
  EXPECT_EQ(form->Caption(), u"テスト");
  ASSERT_NE(form->Tabs, nullptr);
  ASSERT_NE(form->Button, nullptr);
  // Button comes before Act in the definition, so its Action must be resolved once Act exists; the
  // button's text then comes from the action.
  EXPECT_EQ(form->Button->Action(), form->Act) << "a reference to a later component resolves";
  EXPECT_EQ(form->Button->Text(), u"go");
  EXPECT_TRUE(form->calls.empty()) << "loading raised an event";
  EXPECT_EQ(form->Tabs->ActiveTab()->Text(), u"one");
  // alClient fills the 300 by 200 client area.
  EXPECT_EQ(form->Tabs->BoundsRect(), (TRectF{0, 0, 300, 200}));
  form->Button->Click();
  form->Tabs->SetTabIndex(1);
  // Loading set TabIndex 0 and bound OnChange without any call, so only these two explicit steps
  // fire.
  EXPECT_EQ(form->calls, (std::vector<std::string>{"execute", "change"}));
}

TEST(Reader, LoadErrorsNameWhatIsWrong) {
  struct Case {
    std::string from, to, named;
  };
  // Each case swaps one fragment of the valid definition for a wrong one. The faults are an
  // unknown class, property, handler or component, an Action naming a tab item, an unknown enum
  // value, another form class, and values of the wrong type.
  const Case cases[] = {
      {"\"TTabControl\"", "\"TNoSuchControl\"", "TNoSuchControl"},
      {"\"Caption\"", "\"Colour\"", "Colour"},
      {"\"OnExecute\": \"ActExecute\"", "\"OnExecute\": \"Missing\"", "Missing"},
      {"\"Action\": \"Act\"", "\"Action\": \"Nowhere\"", "Nowhere"},
      {"\"Action\": \"Act\"", "\"Action\": \"Page\"", "Page"},
      {"\"alClient\"", "\"alDiagonal\"", "alDiagonal"},
      {"\"TTestForm\"", "\"TOtherForm\"", "TOtherForm"},
      {"\"ClientWidth\": 300", "\"ClientWidth\": \"wide\"", "wide"},
      {"\"TabIndex\": 0", "\"TabIndex\": \"first\"", "Property TabIndex of Tabs"},
  };
  for (const Case& c : cases) {
    const String message = ReadError(Replace(kDefinition, c.from, c.to));
    EXPECT_NE(message.find(Utf8ToString(c.named)), String::npos) << StringToUtf8(message);
  }
  EXPECT_NE(ReadError("{ not json").find(u"cannot be read"), String::npos);
  EXPECT_NE(ReadError("").find(u"cannot be read"), String::npos);
}

TEST(Reader, AFieldOfAnotherClassIsALoadError) {
  // The field Button is a speed button; here a tab control is stored under that name.
  const String message = ReadError(Replace(Replace(kDefinition, "\"name\": \"Button\"", "\"name\": \"Other\""),
                                           "\"name\": \"Tabs\"", "\"name\": \"Button\""));
  EXPECT_NE(message.find(u"Button"), String::npos);
}

}  // namespace
