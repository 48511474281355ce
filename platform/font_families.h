// The faces that stand in for the form's font where the system lacks it.
#pragma once

#include <array>
#include <string_view>

namespace forms {

// The layout was made for a narrow sans-serif: where the described family is missing, the first
// of these the system has, each of about its width, keeps the captions inside their places
// better than a wide default. The page's style sheet lists the same faces after the form's own
// (a test holds the two equal, as the sheet is a static file hashed into the page's policy).
inline constexpr std::array<std::string_view, 5> kFallbackFontFamilies = {
    "Microsoft Sans Serif", "Liberation Sans", "Arial", "Nimbus Sans", "Helvetica"};

} // namespace forms
