/*
 * Works only from the screens and size passed in, and asks the platform nothing.
 */
#include "placement.h"

#include <algorithm>

namespace forms {

Point CentredOnPrimaryScreen(std::span<const Screen> screens, Size window) {
    if (screens.empty()) {
        return {};
    }
    const auto primary =
        std::find_if(screens.begin(), screens.end(), [](const Screen& s) { return s.primary; });
    const Screen& screen = primary != screens.end() ? *primary : screens.front();
    // A 301-wide window on a 1920-wide screen starting at x 1280 opens at 1280 + 809 = 2089.
    return {screen.origin.x + std::max(0, (screen.size.width - window.width) / 2),
            screen.origin.y + std::max(0, (screen.size.height - window.height) / 2)};
}

} // namespace forms
