// The program's main block: one window, run until it is closed. The program reads no command
// line, no settings and no files; which toolkit draws the window is decided at link time.
#include "Upozmod.h"
#include "application.h"

int main() {
    forms::Application().Initialize();
    forms::Application().CreateForm(Fpozmod);
    forms::Application().Run();
    return 0;
}
