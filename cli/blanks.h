// Blanks around a field: a classifier code or a CSV value may stand between them.
#pragma once

#include "char_class.h"

#include <string_view>

namespace cli {

inline std::string_view TrimBlanks(std::string_view s) noexcept {
    while (!s.empty() && subr::chars::IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && subr::chars::IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace cli
