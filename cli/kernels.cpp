#include "kernels.h"

#include "line_reader.h"
#include "subr.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define POZMOD_CLI_VECTOR 1
#include <immintrin.h>
#else
#define POZMOD_CLI_VECTOR 0
#endif

namespace cli {

std::size_t WriteOrdinaryLine(char* dst, std::string_view line) {
    const std::string cleaned = subr::LettersAndDigits(line);
    const std::string control = subr::ControlNumber97(cleaned);
    std::memcpy(dst, control.data(), 2);
    std::memcpy(dst + 2, cleaned.data(), cleaned.size());
    dst[2 + cleaned.size()] = '\n';
    return cleaned.size() + 3;
}

std::size_t WriteOrdinaryLinesPlain(char* dst, std::string_view block) {
    std::size_t written = 0;
    ForEachLine(block, [&](std::string_view line) { written += WriteOrdinaryLine(dst + written, line); });
    return written;
}

#if POZMOD_CLI_VECTOR

// GCC 12 warns inside its own AVX-512 headers, whose intrinsics start from a deliberately
// undefined register (_mm512_undefined_epi32); the warning says nothing about this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

namespace {

#define POZMOD_VECTOR_TARGET                                                                                 \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt")))

// Weights of the digits of an m-digit string followed by "00": 10^(m+1-j) mod 97 for digit j.
// The table holds 10^(N+1-t) mod 97 for t = 0..N-1, then N zeros; loading from its start + N - m
// gives the weights aligned to the string's last digit, and 0 past it.
template <int N> constexpr std::array<std::int8_t, 2 * N> MakeWeights() {
    std::array<std::int8_t, 2 * N> w{};
    int p = 100 % 97;
    for (int t = N - 1; t >= 0; --t) {
        w[static_cast<std::size_t>(t)] = static_cast<std::int8_t>(p);
        p = p * 10 % 97;
    }
    return w;
}
constexpr std::array<std::int8_t, 64> kWeights32 = MakeWeights<32>();
constexpr std::array<std::int8_t, 128> kWeights64 = MakeWeights<64>();

// For the bytes '0'..'Z' (index byte - '0'): the two digits a letter expands to ('A' = 1 0 ..
// 'Z' = 3 5); for a digit, itself as the units digit.
constexpr std::array<std::int8_t, 64> MakeExpansion(bool tens) {
    std::array<std::int8_t, 64> t{};
    for (int i = 0; i < 10; ++i) {
        t[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(tens ? 0 : i);
    }
    for (int i = 0; i < 26; ++i) {
        const int v = 10 + i;
        t[static_cast<std::size_t>('A' - '0' + i)] = static_cast<std::int8_t>(tens ? v / 10 : v % 10);
    }
    return t;
}
constexpr std::array<std::int8_t, 64> kTens = MakeExpansion(true);
constexpr std::array<std::int8_t, 64> kUnits = MakeExpansion(false);

// Interleaves tens and units: slot 2k takes byte k of the low half, slot 2k+1 byte k of the high.
constexpr std::array<std::int8_t, 64> kInterleave = [] {
    std::array<std::int8_t, 64> t{};
    for (int k = 0; k < 32; ++k) {
        t[static_cast<std::size_t>(2 * k)] = static_cast<std::int8_t>(k);
        t[static_cast<std::size_t>(2 * k + 1)] = static_cast<std::int8_t>(32 + k);
    }
    return t;
}();

// The weighted sum of a digit string of at most 32 digits stays below 32 * 9 * 96 + 1; for each
// such sum, the control number 98 - (sum mod 97) as two characters. The table (54 KiB) spares
// the common path a division.
constexpr std::size_t kSumLimit = 32 * 9 * 96 + 1;
struct ControlPair {
    char tens;
    char units;
};
constexpr std::array<ControlPair, kSumLimit> kControlBySum = [] {
    std::array<ControlPair, kSumLimit> t{};
    for (std::size_t sum = 0; sum < kSumLimit; ++sum) {
        const auto c = static_cast<int>(98 - sum % 97);
        t[sum] = {static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10)};
    }
    return t;
}();

// The check's weights for a reference of n <= 32 digits, control number first: the data digits
// weigh as in DigitsControl, the two control digits in front 10 and 1, so that a valid reference
// has a weighted sum that leaves 1 modulo 97. Zero past the n-th digit.
constexpr std::array<std::array<std::int8_t, 32>, 33> kCheckWeights = [] {
    std::array<std::array<std::int8_t, 32>, 33> t{};
    for (std::size_t n = 2; n <= 32; ++n) {
        t[n][0] = 10;
        t[n][1] = 1;
        for (std::size_t j = 2; j < n; ++j) {
            t[n][j] = kWeights32[32 - n + j];
        }
    }
    return t;
}();

// Whether sum leaves 1 modulo 97, by a multiplication instead of a division or a table: s is a
// multiple of 97 exactly when s times the inverse of 97 modulo 2^32 is at most (2^32 - 1) / 97.
constexpr std::uint32_t kInverseOf97 = [] {
    std::uint32_t x = 97; // Newton's step doubles the correct low bits: 5 steps give 32 or more
    for (int i = 0; i < 5; ++i) {
        x *= 2 - 97 * x;
    }
    return x;
}();
static_assert(kInverseOf97 * 97U == 1U);

constexpr bool LeavesOne(std::uint32_t sum) noexcept {
    return (sum - 1) * kInverseOf97 <= 0xFFFFFFFFU / 97; // sum 0 wraps to 2^32 - 1: not a multiple
}

POZMOD_VECTOR_TARGET inline __m256i Load32(const void* p) noexcept {
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

struct Classified {
    __m256i upper;   // the bytes with 'a'..'z' made 'A'..'Z'
    __mmask32 digit; // the masks cover the line's bytes only
    __mmask32 letter;
    __mmask32 separator;
};

// The vector constants of the line loop. GCC 12 would rebuild each one from an immediate in
// every pass (a broadcast, on the shuffle port that the loop is short of); hiding their values
// behind an empty asm statement keeps them in registers instead.
struct Constants {
    __m256i caseBit, lowerA, zero, nine, ten, twentySix, space, dash, ones16;
};

POZMOD_VECTOR_TARGET inline __m256i Opaque(__m256i v) noexcept {
    asm("" : "+v"(v));
    return v;
}

POZMOD_VECTOR_TARGET inline Constants MakeConstants() noexcept {
    return {Opaque(_mm256_set1_epi8(0x20)), Opaque(_mm256_set1_epi8('a')), Opaque(_mm256_set1_epi8('0')),
            Opaque(_mm256_set1_epi8(9)),    Opaque(_mm256_set1_epi8(10)),  Opaque(_mm256_set1_epi8(26)),
            Opaque(_mm256_set1_epi8(' ')),  Opaque(_mm256_set1_epi8('-')), Opaque(_mm256_set1_epi16(1))};
}

POZMOD_VECTOR_TARGET inline Classified Classify(const Constants& k, const char* line,
                                                std::size_t size) noexcept {
    const __m256i x = Load32(line);
    const __mmask32 inLine = _bzhi_u32(~0U, static_cast<unsigned>(size));
    const __m256i folded = _mm256_or_si256(x, k.caseBit); // 'A'..'Z' become 'a'..'z'
    const __mmask32 letter =
        _mm256_mask_cmplt_epu8_mask(inLine, _mm256_sub_epi8(folded, k.lowerA), k.twentySix);
    const __mmask32 digit = _mm256_mask_cmplt_epu8_mask(inLine, _mm256_sub_epi8(x, k.zero), k.ten);
    const __m256i upper = _mm256_mask_sub_epi8(x, letter, folded, k.caseBit);
    const __mmask32 separator =
        _mm256_mask_cmpeq_epi8_mask(inLine, x, k.space) | _mm256_mask_cmpeq_epi8_mask(inLine, x, k.dash);
    return {upper, digit, letter, separator};
}

POZMOD_VECTOR_TARGET inline std::uint32_t HorizontalSum(__m256i v) noexcept {
    __m128i s = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
    s = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0xB1));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(s));
}

// The control number of a string of n <= 32 digits, packed at the start of `tokens` as ASCII:
// one weighted sum of bytes, whose weights include the "00" appended. The ordinary mode also
// passes lines with letters, whose result it then discards; capping every value at 9 keeps their
// sum inside the table all the same.
POZMOD_VECTOR_TARGET inline ControlPair DigitsControl(const Constants& k, __m256i tokens,
                                                      unsigned n) noexcept {
    const __m256i digits = _mm256_min_epu8(_mm256_sub_epi8(tokens, k.zero), k.nine);
    const __m256i weights = Load32(kWeights32.data() + 32 - n);
    return kControlBySum[HorizontalSum(_mm256_madd_epi16(_mm256_maddubs_epi16(digits, weights), k.ones16))];
}

// The control number of n <= 32 tokens, digits and letters A..Z packed at the start of `tokens`,
// whose digit string (a letter stands for two digits) has up to 64 digits: the tokens are spread
// to a tens and a units slot each, the slots in use packed, and the weighted sum taken.
POZMOD_VECTOR_TARGET inline ControlPair LettersControl(const Constants& k, __m256i tokens,
                                                       unsigned n) noexcept {
    const __mmask32 letter = _mm256_cmpge_epu8_mask(tokens, _mm256_set1_epi8('A')) & _bzhi_u32(~0U, n);
    const __m256i index = _mm256_sub_epi8(tokens, k.zero);
    const __m256i tens = _mm256_permutex2var_epi8(Load32(kTens.data()), index, Load32(kTens.data() + 32));
    const __m256i units = _mm256_permutex2var_epi8(Load32(kUnits.data()), index, Load32(kUnits.data() + 32));
    const __m512i slots = _mm512_permutexvar_epi8(_mm512_loadu_si512(kInterleave.data()),
                                                  _mm512_inserti64x4(_mm512_castsi256_si512(tens), units, 1));
    // Every token uses its units slot; a letter its tens slot as well.
    const std::uint64_t used = (_bzhi_u64(~std::uint64_t{0}, 2 * n) & 0xAAAAAAAAAAAAAAAAULL) |
                               _pdep_u64(std::uint64_t{letter}, 0x5555555555555555ULL);
    const __m512i digits = _mm512_maskz_compress_epi8(used, slots);
    const auto m = static_cast<unsigned>(_mm_popcnt_u64(used));
    const __m512i weights = _mm512_loadu_si512(kWeights64.data() + 64 - m);
    const __m512i sums = _mm512_madd_epi16(_mm512_maddubs_epi16(digits, weights), _mm512_set1_epi16(1));
    return kControlBySum[HorizontalSum(_mm256_add_epi32(_mm512_castsi512_si256(sums),
                                                        _mm512_extracti64x4_epi64(sums, 1))) %
                         97];
}

// The lines of a block are taken a stretch at a time. The line ends of a stretch are listed first,
// eight per 64 bytes without a branch (more only for very short lines), and the lines then taken
// from the list in one loop: a loop per 64 bytes would end at an unpredictable line and cost a
// mispredicted branch every few lines. For the same reason the ordinary mode does not tell a line
// with letters (a few in a billing run, at random places) apart by a branch: every line takes the
// digits' way, and the lines with letters are listed and done again the letters' way at the end
// of the stretch.
constexpr std::size_t kStretch = 4096;
using LineEnds = std::array<std::uint32_t, kStretch + 8>;

// Lists the offsets of the '\n's of stretch[0, size), size <= kStretch; returns how many.
POZMOD_VECTOR_TARGET inline std::size_t ListLineEnds(const char* stretch, std::size_t size,
                                                     LineEnds& ends) noexcept {
    const __m256i nl = _mm256_set1_epi8('\n');
    std::size_t count = 0;
    for (std::size_t at = 0; at < size; at += 64) {
        std::uint64_t mask = static_cast<std::uint64_t>(_mm256_cmpeq_epi8_mask(Load32(stretch + at), nl)) |
                             static_cast<std::uint64_t>(_mm256_cmpeq_epi8_mask(Load32(stretch + at + 32), nl))
                                 << 32;
        mask = _bzhi_u64(mask, static_cast<unsigned>(size - at < 64 ? size - at : 64));
        const auto found = static_cast<std::size_t>(_mm_popcnt_u64(mask));
        for (std::size_t i = 0; i < 8; ++i) { // unused entries are overwritten or never read
            ends[count + i] = static_cast<std::uint32_t>(at + _tzcnt_u64(mask));
            mask = _blsr_u64(mask);
        }
        for (std::size_t i = 8; i < found; ++i) {
            ends[count + i] = static_cast<std::uint32_t>(at + _tzcnt_u64(mask));
            mask = _blsr_u64(mask);
        }
        count += found;
    }
    return count;
}

// The length of the line from `begin` to the '\n' at `nl`, without a '\r' before the '\n'.
inline std::size_t LineLength(const char* begin, const char* nl) noexcept {
    return static_cast<std::size_t>(nl - begin) - (nl > begin && nl[-1] == '\r');
}

POZMOD_VECTOR_TARGET std::size_t OrdinaryLinesVector(char* dst, std::string_view block) {
    const Constants k = MakeConstants();
    LineEnds ends;
    std::array<char*, kStretch> withLetters; // where the output of such a line starts
    char* out = dst;
    const char* begin = block.data();
    for (std::size_t from = 0; from < block.size(); from += kStretch) {
        const char* const stretch = block.data() + from;
        const std::size_t count = ListLineEnds(stretch, std::min(block.size() - from, kStretch), ends);
        std::size_t letterLines = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char* nl = stretch + ends[i];
            const std::size_t size = LineLength(begin, nl);
            if (size > kVectorLine) {
                out += WriteOrdinaryLine(out, std::string_view(begin, size));
            } else {
                const Classified c = Classify(k, begin, size);
                const __mmask32 keep = c.digit | c.letter;
                const __m256i tokens = _mm256_maskz_compress_epi8(keep, c.upper);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2), tokens);
                const auto n = static_cast<unsigned>(_mm_popcnt_u32(keep));
                const ControlPair control = DigitsControl(k, tokens, n);
                out[0] = control.tens;
                out[1] = control.units;
                out[2 + n] = '\n';
                withLetters[letterLines] = out;
                letterLines += c.letter != 0;
                out += n + 3;
            }
            begin = nl + 1;
        }
        for (std::size_t i = 0; i < letterLines; ++i) {
            char* line = withLetters[i];
            const __m256i tokens = Load32(line + 2);
            const auto n =
                static_cast<unsigned>(_tzcnt_u32(_mm256_cmpeq_epi8_mask(tokens, _mm256_set1_epi8('\n'))));
            const ControlPair control =
                LettersControl(k, _mm256_maskz_mov_epi8(_bzhi_u32(~0U, n), tokens), n);
            line[0] = control.tens;
            line[1] = control.units;
        }
    }
    return static_cast<std::size_t>(out - dst);
}

// The check of a line. A reference in good form has nothing but digits, letters and separators,
// and at least two characters, the first two digits: its control number c. Without letters in
// its data D, it is valid when D followed by c leaves remainder 1 modulo 97, which one weighted
// sum over all its digits tells, and c is none of 00, 01 and 99, which leave the same remainder
// as 97, 98 and 02. With letters, the control number of the data is computed and compared.
// The letters' way is taken by a branch: deferring those lines as the ordinary mode does measured
// slower here, the per-line work being larger.

// Whether the digits (values 0..9) of a reference of n digits, packed at the start of `digits`,
// with anything past them, make a valid reference whose control number is written as `control`.
POZMOD_VECTOR_TARGET inline bool DigitsValid(const Constants& k, __m256i digits, std::size_t n,
                                             std::uint16_t control) noexcept {
    const __m256i weights = Load32(kCheckWeights[n].data());
    return LeavesOne(HorizontalSum(_mm256_madd_epi16(_mm256_maddubs_epi16(digits, weights), k.ones16))) &&
           control != ('0' | '0' << 8) && control != ('0' | '1' << 8) && control != ('9' | '9' << 8);
}

POZMOD_VECTOR_TARGET inline bool MixedValid(const Constants& k, const char* line, std::size_t size) noexcept {
    const Classified c = Classify(k, line, size);
    const __mmask32 keep = c.digit | c.letter;
    const __mmask32 data = _blsr_u32(_blsr_u32(keep));
    const __mmask32 control = keep ^ data; // the first two characters
    if ((keep | c.separator) != _bzhi_u32(~0U, static_cast<unsigned>(size)) || _mm_popcnt_u32(control) != 2 ||
        (c.digit & control) != control) {
        return false;
    }
    const __m256i tokens = _mm256_maskz_compress_epi8(keep, c.upper);
    const auto n = static_cast<unsigned>(_mm_popcnt_u32(keep));
    const auto written = static_cast<std::uint16_t>(_mm256_cvtsi256_si32(tokens));
    if ((c.letter & data) == 0) {
        return DigitsValid(k, _mm256_sub_epi8(tokens, k.zero), n, written);
    }
    const ControlPair expected = LettersControl(k, _mm256_maskz_compress_epi8(~0U << 2, tokens), n - 2);
    return expected.tens == static_cast<char>(written) && expected.units == static_cast<char>(written >> 8);
}

// The references of a billing run are mostly digits alone, as the ordinary mode writes them: such
// a line is told apart first, by one comparison, and checked on its bytes as they stand, without
// sorting out separators and letters.
POZMOD_VECTOR_TARGET inline bool QuickValid(const Constants& k, const char* line, std::size_t size) noexcept {
    const __m256i x = Load32(line);
    const __m256i digits = _mm256_sub_epi8(x, k.zero);
    const __mmask32 inLine = _bzhi_u32(~0U, static_cast<unsigned>(size));
    if (_mm256_mask_cmplt_epu8_mask(inLine, digits, k.ten) == inLine && size >= 2) {
        return DigitsValid(k, digits, size, static_cast<std::uint16_t>(_mm256_cvtsi256_si32(x)));
    }
    return MixedValid(k, line, size);
}

POZMOD_VECTOR_TARGET QuickCheck QuickValidLinesVector(char* dst, std::string_view block) {
    const Constants k = MakeConstants();
    LineEnds ends;
    QuickCheck done;
    const char* begin = block.data();
    for (std::size_t from = 0; from < block.size(); from += kStretch) {
        const char* const stretch = block.data() + from;
        const std::size_t count = ListLineEnds(stretch, std::min(block.size() - from, kStretch), ends);
        for (std::size_t i = 0; i < count; ++i) {
            const char* nl = stretch + ends[i];
            const std::size_t size = LineLength(begin, nl);
            if (size > kVectorLine || !QuickValid(k, begin, size)) {
                return done;
            }
            std::memcpy(dst + done.written, "valid\n\n\n",
                        8); // one store; the last two bytes are overwritten
            done.written += 6;
            done.consumed = static_cast<std::size_t>(nl + 1 - block.data());
            begin = nl + 1;
        }
    }
    return done;
}

bool DetectVector() noexcept {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
           __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt");
}

const bool kVector = DetectVector();

} // namespace

bool VectorKernels() noexcept {
    return kVector;
}

std::size_t WriteOrdinaryLines(char* dst, std::string_view block) {
    return kVector ? OrdinaryLinesVector(dst, block) : WriteOrdinaryLinesPlain(dst, block);
}

QuickCheck WriteQuickValidLines(char* dst, std::string_view block) {
    return kVector ? QuickValidLinesVector(dst, block) : QuickCheck{};
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#else

bool VectorKernels() noexcept {
    return false;
}

std::size_t WriteOrdinaryLines(char* dst, std::string_view block) {
    return WriteOrdinaryLinesPlain(dst, block);
}

QuickCheck WriteQuickValidLines(char*, std::string_view) {
    return {};
}

#endif

} // namespace cli
