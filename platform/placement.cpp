#include "placement.h"

#include <algorithm>

namespace forms {

Point CentredOnDesktop(Size desktop, Size window) {
    return {std::max(0, (desktop.width - window.width) / 2),
            std::max(0, (desktop.height - window.height) / 2)};
}

} // namespace forms
