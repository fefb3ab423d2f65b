/*
 * Runs the application. A scope object publishes the single application through the global
 * pointer, and Run makes the registered windows, shows the first and enters the platform's loop.
 * HandleException turns the exception in flight into a message that the platform shows.
 * InitInheritedComponent loads a window's stored definition, found by its class name.
 */
#include "forms/Forms.h"

#include "rtl/Names.h"
#include "rtl/Resources.h"
#include "rtl/Utf.h"

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<TPlatform> platform) : TComponent(nullptr), platform_(std::move(platform)) {}

ApplicationScope::ApplicationScope(std::unique_ptr<TPlatform> platform)
    : app_(std::make_unique<TApplication>(std::move(platform))) {
  Application = app_.get();
}

ApplicationScope::~ApplicationScope() {
  // Whatever runs while the windows close finds no application to call into.
  Application = nullptr;
  app_.reset();
}

void TApplication::CreateForms() {
  created_ = true;
  // The list is emptied before any window is made; since created_ is already set, a CreateForm
  // call made by a window under construction builds its window at once instead of adding to this
  // list.
  auto pending = std::move(registrations_);
  registrations_.clear();
  for (auto& registration : pending) {
    TForm* form = registration.create(*this);
    // The first window made becomes the main form.
    if (!mainForm_) mainForm_ = form;
  }
}

void TApplication::Run() {
  CreateForms();
  if (!mainForm_) return;
  mainForm_->SetVisible(true);
  platform_->ShowForm(*mainForm_);
  // A Terminate called while the main form was shown skips the loop entirely.
  if (!terminated_) platform_->RunLoop();
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  platform_->Terminate();
}

void TApplication::HandleException(TObject*) {
  try {
    try {
      // Rethrows the exception in flight so the catch clauses below can sort it by type.
      throw;
    } catch (const EAbort&) {
    } catch (const Exception& e) {
      ShowException(e);
    } catch (const std::bad_alloc&) {
      ShowException(EOutOfMemory());
    } catch (const std::exception& e) {
      ShowException(Exception(Utf8ToString(e.what())));
    } catch (...) {
      ShowException(Exception(u"Unknown exception"));
    }
  } catch (...) {
    // Showing the message failed too (no memory left for it): the program goes on.
  }
}

void TApplication::ShowException(const Exception& e) { platform_->ShowMessage(DisplayMessage(e)); }

void InitInheritedComponent(TForm& form) {
  const TFormClassInfo* info = form.ClassInfo();
  if (!info) throw EResNotFound(u"A plain form has no stored definition");
  form.ReadDefinition(FindResource(LowerCaseAscii(info->ClassName)));
}
