// The page's font list is a static style sheet (hashed into the page's policy), so it cannot
// take the toolkit's fallback faces from the code: this holds the two lists equal.
#include "Upozmod.h"
#include "font_families.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The families of the body's font-family rule in the page's source, unquoted.
std::vector<std::string> PageFontFamilies() {
    std::ifstream file(POZMOD_SITE_PAGE);
    std::stringstream page;
    page << file.rdbuf();
    const std::string text = page.str();
    std::smatch rule;
    if (!std::regex_search(text, rule, std::regex(R"(\nbody \{[^}]*font-family: ([^;}]*);)"))) {
        return {};
    }
    std::vector<std::string> families;
    std::stringstream list(rule[1].str());
    for (std::string family; std::getline(list, family, ',');) {
        family = std::regex_replace(family, std::regex(R"(^\s*"?|"?\s*$)"), "");
        families.push_back(family);
    }
    return families;
}

TEST(PageFonts, AreTheFormsFontThenTheFallbackFacesThenAnySansSerif) {
    std::vector<std::string> expected{TFPOZMOD().fontName};
    expected.insert(expected.end(), forms::kFallbackFontFamilies.begin(), forms::kFallbackFontFamilies.end());
    expected.emplace_back("sans-serif");
    EXPECT_EQ(PageFontFamilies(), expected);
}

} // namespace
