#pragma once
#include <any>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "forms/Classes.h"
#include "rtl/Exception.h"

class TForm;
class TStyleBook;

// A window class's table of its published fields and handlers, by name: the
// definition reader stores each component in the field of its name and binds
// each event to the handler of the stored name.
struct TFormClassInfo {
  struct FieldEntry {
    String Name;
    // Stores the component; false when it is not of the field's class.
    std::function<bool(TForm&, TComponent*)> Assign;
  };
  struct HandlerEntry {
    String Name;
    // The handler bound to the form, as the std::function of its event type.
    std::function<std::any(TForm&)> Bind;
  };
  String ClassName;
  std::vector<FieldEntry> Fields;
  std::vector<HandlerEntry> Handlers;
};

template <class F, class C>
TFormClassInfo::FieldEntry Field(String name, C* F::*member) {
  return {std::move(name), [member](TForm& form, TComponent* c) {
            C* typed = dynamic_cast<C*>(c);
            if (!typed) return false;
            static_cast<F&>(form).*member = typed;
            return true;
          }};
}

template <class F, class... A>
TFormClassInfo::HandlerEntry Handler(String name, void (F::*method)(A...)) {
  return {std::move(name), [method](TForm& form) {
            F* self = static_cast<F*>(&form);
            return std::any(std::function<void(A...)>([self, method](A... a) { (self->*method)(a...); }));
          }};
}

class TForm : public TControl {
 public:
  using TControl::TControl;

  // The table of the concrete window class; nullptr for a plain form.
  virtual const TFormClassInfo* ClassInfo() const { return nullptr; }

  const String& Caption() const { return caption_; }
  void SetCaption(String c) { caption_ = std::move(c); }
  float ClientWidth() const { return Width(); }
  float ClientHeight() const { return Height(); }
  TStyleBook* StyleBook() const { return styleBook_; }
  void SetStyleBook(TStyleBook* s) { styleBook_ = s; }

  // Reads the stored definition: components, properties, fields and events.
  // Raises EResNotFound or EReadError; what was made stays owned by the form.
  void ReadDefinition(std::string_view data);

 private:
  String caption_;
  TStyleBook* styleBook_ = nullptr;
};

// What the application object runs on: the real window system, or a headless
// stand-in for tests.
class TPlatform {
 public:
  virtual ~TPlatform() = default;
  // Makes the form's window and shows it.
  virtual void ShowForm(TForm& form) = 0;
  // Runs the event loop until the application terminates.
  virtual void RunLoop() = 0;
  // Ends the event loop.
  virtual void Terminate() = 0;
  // A modal message box: no heading, the text, one button "OK".
  virtual void ShowMessage(const String& text) = 0;
  // After each event: views show what the handler changed.
  virtual void AfterEvent() {}
};

class TApplication : public TComponent {
 public:
  explicit TApplication(std::unique_ptr<TPlatform> platform);

  void Initialize() {}
  // Registers a window class and its variable; the window is made by Run.
  template <class T>
  void CreateForm(T*& reference);
  // Makes the registered windows (the variable refers to each from the start of
  // its construction, and is empty again if that fails).
  void CreateForms();
  // Makes the windows, shows the main one and runs the event loop.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  TForm* MainForm() const { return mainForm_; }

  // The default handling of the exception in flight: EAbort is dropped, any
  // other is shown. Call it from inside a catch block.
  void HandleException(TObject* Sender);
  void ShowException(const Exception& e);

  // The one door from the platform into the program's handlers: runs f, hands
  // any exception to HandleException, and lets the views catch up.
  template <class F>
  void Dispatch(F&& f) noexcept {
    try {
      f();
    } catch (...) {
      HandleException(nullptr);
    }
    try {
      platform_->AfterEvent();
    } catch (...) {
      HandleException(nullptr);
    }
  }

  TPlatform& Platform() { return *platform_; }

 private:
  struct Registration {
    std::function<TForm*(TApplication&)> create;
  };
  std::unique_ptr<TPlatform> platform_;
  std::vector<Registration> registrations_;
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
  bool created_ = false;
};

extern TApplication* Application;

// The one owner of the application object: it is the global `Application`
// from here until the scope ends, however the scope ends, and the global is
// empty again before the object and its windows go.
class ApplicationScope {
 public:
  explicit ApplicationScope(std::unique_ptr<TPlatform> platform);
  ~ApplicationScope();
  ApplicationScope(const ApplicationScope&) = delete;
  ApplicationScope& operator=(const ApplicationScope&) = delete;

 private:
  std::unique_ptr<TApplication> app_;
};

// Reads the window class's definition, found by the class name (resource
// "tform1" for TForm1).
void InitInheritedComponent(TForm& form);

template <class T>
void TApplication::CreateForm(T*& reference) {
  registrations_.push_back({[&reference](TApplication& app) -> TForm* {
    void* memory = ::operator new(sizeof(T));
    reference = static_cast<T*>(memory);
    T* form = nullptr;
    try {
      form = new (memory) T(&app);
    } catch (...) {
      reference = nullptr;
      ::operator delete(memory);
      throw;
    }
    try {
      InitInheritedComponent(*form);
    } catch (...) {
      reference = nullptr;
      delete form;
      throw;
    }
    return form;
  }});
  if (created_) {
    auto make = registrations_.back().create;
    registrations_.pop_back();
    make(*this);
  }
}
