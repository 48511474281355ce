// The focus of one window kept across the times the window cannot hold it, for a backend whose
// toolkit keeps no focus of its own then (Win32: a top-level window forgets its focused child on
// losing the activation, and a focus given to a child of an inactive window activates it).
// What the backend does with the toolkit stays its own; the rules of what is kept are here.
#pragma once

#include "controls.h"

#include <optional>

namespace forms {

class FocusKeeper {
public:
    struct Request {
        TControl* control = nullptr;
        bool selectAll = false;
    };

    // The form asks for the focus on control. True when the toolkit is to give it now: the
    // window holds the focus (it is active and not minimised). Otherwise the request is kept
    // for the window's next activation, in place of any kept before, and the toolkit is left
    // alone.
    bool Ask(TControl& control, bool selectAll, bool windowHoldsFocus);
    // The window is losing the activation while focused has the toolkit's focus (nullptr: none
    // of its controls has it). That control is to have it again, its text as the user left it;
    // without one, a request kept before stands.
    void Deactivating(TControl* focused);
    // The window is active again: what the toolkit is to focus, once. The backend gives it
    // before it reports the activation to the form, so that a focus the form gives then stands.
    std::optional<Request> Activated();

private:
    std::optional<Request> kept_;
};

} // namespace forms
