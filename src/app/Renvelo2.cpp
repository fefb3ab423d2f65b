/*
 * Runs the program on RunOnPlatform: set up the application, create Form1, then run.
 */
#include "app/Main.h"
#include "qt/QtPlatform.h"

int main() {
  return RunOnPlatform([] {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
  });
}
