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
    // Counts the focus reports, so a move can tell whether the toolkit reported it at once.
    unsigned long focusReports = 0;
};

} // namespace forms
