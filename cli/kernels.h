// The per-line work of the ordinary and the check modes over blocks of whole lines, the bulk of
// a billing run. Each routine has a vector form, used on processors with AVX-512 VBMI2 for lines
// of up to kVectorLine bytes, and a plain form that calls the core; both give the same bytes,
// which the tests compare against the core.
//
// A block holds whole lines, each ending in '\n' (a '\r' before it is not part of the line), and
// 64 bytes past its end must be readable.
#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

inline constexpr std::size_t kVectorLine = 32;

// Whether this processor runs the vector forms.
bool VectorKernels() noexcept;

// The ordinary mode: for each line, ControlNumber97(LettersAndDigits(line)) followed by
// LettersAndDigits(line) and '\n'. Returns the bytes written to `dst`, at most 3 * size of the
// block; `dst` must have room for that plus 64 bytes (a vector store may reach past its data).
std::size_t WriteOrdinaryLines(char* dst, std::string_view block);
std::size_t WriteOrdinaryLinesPlain(char* dst, std::string_view block);

// One line (any length, nothing readable past it needed) the plain way; returns bytes written,
// line.size() + 3 at most.
std::size_t WriteOrdinaryLine(char* dst, std::string_view line);

// The check mode's quick path: writes "valid\n" for each line from the start of the block that
// is certainly valid under subr::CheckReference, and stops before the first line that it cannot
// vouch for (an invalid one, a long one, or any line without the vector unit), which the caller
// then checks with the core. Never vouches for a line that the core calls invalid.
struct QuickCheck {
    std::size_t consumed = 0; // bytes of the block taken: whole lines
    std::size_t written = 0;  // bytes written to dst, at most 2 * consumed
};
QuickCheck WriteQuickValidLines(char* dst, std::string_view block);

} // namespace cli
