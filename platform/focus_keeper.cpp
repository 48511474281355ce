#include "focus_keeper.h"

#include <utility>

namespace forms {

bool FocusKeeper::Ask(TControl& control, bool selectAll, bool windowHoldsFocus) {
    if (windowHoldsFocus) {
        return true;
    }
    kept_ = Request{&control, selectAll};
    return false;
}

void FocusKeeper::Deactivating(TControl* focused) {
    if (focused != nullptr) {
        kept_ = Request{focused, false};
    }
}

std::optional<FocusKeeper::Request> FocusKeeper::Activated() {
    return std::exchange(kept_, std::nullopt);
}

} // namespace forms
