// A form that writes a text longer than its field's limit, which the calculator never does (its
// handlers write each classifier field exactly to its width): one field limited to two
// characters and a button that writes five into it. Built by the web build beside the site, so
// that the site's tests see what the browser backend makes of a text the program writes.
#include "application.h"
#include "form.h"

namespace {

forms::FormDescription ProbeDescription() {
    return {.className = "TPROBE",
            .caption = "Limits",
            .width = 300,
            .height = 120,
            .controls = {{.name = "limited",
                          .kind = forms::ControlKind::Edit,
                          .left = 8,
                          .top = 8,
                          .width = 100,
                          .height = 24,
                          .maxLength = 2,
                          .tabOrder = 0},
                         {.name = "write",
                          .kind = forms::ControlKind::Button,
                          .left = 8,
                          .top = 40,
                          .width = 100,
                          .height = 33,
                          .text = "Write",
                          .tabOrder = 1,
                          .onClick = "writeClick"}}};
}

class TProbe : public forms::TForm {
public:
    explicit TProbe(forms::TApplication& application) : TForm(application, ProbeDescription()) {
        BindHandlers(
            {{{"writeClick", [this](forms::TObject*) { Find<forms::TEdit>("limited")->SetText("12345"); }}},
             {}});
    }
};

TProbe* probe = nullptr;

} // namespace

int main() {
    forms::Application().Initialize();
    forms::Application().CreateForm(probe);
    forms::Application().Run();
    return 0;
}
