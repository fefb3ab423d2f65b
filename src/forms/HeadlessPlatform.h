#pragma once
#include <vector>

#include "forms/Forms.h"

// The platform without a window system: no loop, message boxes recorded, so a
// handler can run in a test and the test can see what the user would have seen.
class THeadlessPlatform : public TPlatform {
 public:
  void ShowForm(TForm& form) override { shown = &form; }
  void RunLoop() override {}
  void Terminate() override { terminated = true; }
  void ShowMessage(const String& text) override { messages.push_back(text); }

  TForm* shown = nullptr;
  bool terminated = false;
  std::vector<String> messages;
};
