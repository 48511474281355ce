// Text as Windows tools save it in UTF-16 (PowerShell 5's '>' writes little-endian): a byte-order
// mark, then each unit as it stands, lone surrogates included.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf16WithMark(std::u16string_view units, bool bigEndian = false) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : units) {
        const char hi = static_cast<char>(unit >> 8);
        const char lo = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
}
