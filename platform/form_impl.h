// The state a form keeps besides its description; shared by the files that implement TForm.
#pragma once

#include "form.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace forms {

struct TForm::Impl {
    std::vector<std::unique_ptr<TControl>> owned;
    std::vector<TControl*> controls;
    std::map<std::string, TControl*> byName;
    TControl* active = nullptr;
    bool activated = false;
};

} // namespace forms
