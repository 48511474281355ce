// A form that writes a text longer than its field's limit, which the calculator never does (its
// handlers write each classifier field exactly to its width): one field limited to two
// characters and a button that writes five into it. Built by the web build beside the site, so
// that the site's tests see what the browser backend makes of a text the program writes.
#include "application.h"
#include "form.h"

namespace {

forms::FormDescription ProbeDescription() {
    forms::FormDescription f;
    f.className = "TPROBE";
    f.caption = "Limits";
    f.width = 300;
    f.height = 120;
    forms::ControlDescription limited;
    limited.name = "limited";
    limited.kind = forms::ControlKind::Edit;
    limited.left = 8;
    limited.top = 8;
    limited.width = 100;
    limited.height = 24;
    limited.maxLength = 2;
    limited.tabOrder = 0;
    forms::ControlDescription write = limited;
    write.name = "write";
    write.kind = forms::ControlKind::Button;
    write.top = 40;
    write.height = 33;
    write.maxLength = 0;
    write.text = "Write";
    write.tabOrder = 1;
    write.onClick = "writeClick";
    f.controls = {limited, write};
    return f;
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
