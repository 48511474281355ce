// One input line of the classifier mode: five codes separated by ';' or a tab, read in pieces
// of any size with constant memory.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

class ClassifierLine {
public:
    void Feed(std::string_view piece);

    // Fields seen so far: separators + 1.
    std::size_t Fields() const noexcept { return separators_ + 1; }

    // The 20-digit reference of the five fields; meaningful only when Fields() is 5.
    std::string Reference() const;

private:
    std::size_t separators_ = 0;
    // Per field only the digits that its normalisation can keep: the first `width` of a field
    // filled on the right, the last `width` of one filled on the left. Normalising them gives
    // the same code as normalising the whole field.
    std::array<std::string, 5> digits_;
};

} // namespace cli
