// The program's main block: one window, run until it is closed. The program reads no command
// line, no settings and no files; which toolkit draws the window is decided at link time.
#include "Upozmod.h"
#include "application.h"
#include "errors.h"

int main() {
    // A toolkit that cannot start (no display) has said why; nothing more is done.
    try {
        forms::Application().Initialize();
    } catch (const forms::EStartFailed&) {
        return 1;
    }
    forms::Application().CreateForm(Fpozmod);
    forms::Application().Run();
    return 0;
}
