// The errors the form layer raises.
#pragma once

#include <stdexcept>

namespace forms {

// A request the platform refuses: focusing a control that cannot take the focus, a handler
// name the form's handler table lacks, a control the window's code looks up under a wrong name.
class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace forms
