// PadLeft and PadRight on any text, fill and width. Input layout: byte 0 is the fill, bytes 1
// and 2 the width as a signed 16-bit little-endian number (negative and zero widths included,
// large ones kept to a size that runs fast), the rest the text.
#include "fuzz_check.h"
#include "subr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool IsAll(std::string_view text, char fill) {
    return text.find_first_not_of(fill) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const char fill = static_cast<char>(bytes[0]);
    const int width = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[1] | bytes[2] << 8));
    const std::string_view text(reinterpret_cast<const char*>(bytes + 3), size - 3);

    const std::string left = subr::PadLeft(text, width, fill);
    const std::string right = subr::PadRight(text, width, fill);
    if (width <= 0) {
        POZMOD_CHECK(left.empty() && right.empty());
        return 0;
    }
    POZMOD_CHECK(left.size() == static_cast<std::size_t>(width));
    POZMOD_CHECK(right.size() == static_cast<std::size_t>(width));

    // Of the trimmed text, PadLeft keeps the last `kept` characters behind the fill, PadRight
    // the first `kept` in front of it.
    const std::string trimmed = subr::Trim(text);
    const std::size_t kept = std::min(trimmed.size(), static_cast<std::size_t>(width));
    const std::size_t filled = static_cast<std::size_t>(width) - kept;
    POZMOD_CHECK(IsAll(std::string_view(left).substr(0, filled), fill));
    POZMOD_CHECK(left.substr(filled) == trimmed.substr(trimmed.size() - kept));
    POZMOD_CHECK(right.substr(0, kept) == trimmed.substr(0, kept));
    POZMOD_CHECK(IsAll(std::string_view(right).substr(kept), fill));
    return 0;
}
