#include "subr.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace subr {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

constexpr bool IsBlank(unsigned char c) noexcept {
    return c < 33;
}
constexpr bool IsDigit(unsigned char c) noexcept {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(unsigned char c) noexcept {
    return kAlphabet.find(static_cast<char>(c)) != kAlphabet.npos;
}
constexpr unsigned char ToUpper(unsigned char c) noexcept {
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

// Per byte: what the byte adds to the digit string of the model 97 rule. A digit appends one
// digit (scale 10), a letter of either case two (scale 100, value position + 9), anything else
// nothing (scale 1, value 0). Folding a byte into a running value is then acc * scale + value.
struct Expansion {
    std::array<std::uint8_t, 256> scale{};
    std::array<std::uint8_t, 256> value{};
};

constexpr Expansion MakeExpansion() {
    Expansion e;
    for (int b = 0; b < 256; ++b) {
        const auto c = ToUpper(static_cast<unsigned char>(b));
        e.scale[b] = 1;
        e.value[b] = 0;
        if (IsDigit(c)) {
            e.scale[b] = 10;
            e.value[b] = static_cast<std::uint8_t>(c - '0');
        } else if (IsLetter(c)) {
            e.scale[b] = 100;
            e.value[b] = static_cast<std::uint8_t>(kAlphabet.find(static_cast<char>(c)) + 10);
        }
    }
    return e;
}

constexpr Expansion kExpansion = MakeExpansion();

// A block of this many plain digits is folded in with one multiply-add per byte and a single
// reduction, in a loop the compiler can vectorise: sum(d[i] * 10^(n-1-i) mod 97).
constexpr std::size_t kBlock = 64;

constexpr std::uint32_t PowerOf10Mod97(std::size_t exponent) {
    std::uint32_t p = 1;
    for (std::size_t i = 0; i < exponent; ++i) {
        p = p * 10 % 97;
    }
    return p;
}

constexpr std::array<std::uint16_t, kBlock> MakeBlockWeights() {
    std::array<std::uint16_t, kBlock> w{};
    for (std::size_t i = 0; i < kBlock; ++i) {
        w[i] = static_cast<std::uint16_t>(PowerOf10Mod97(kBlock - 1 - i));
    }
    return w;
}

constexpr std::array<std::uint16_t, kBlock> kBlockWeights = MakeBlockWeights();
constexpr std::uint32_t kBlockShift = PowerOf10Mod97(kBlock); // 10^64 mod 97

// Keeps the running value below 2^56, so that acc * 100 + 99 never overflows 64 bits.
constexpr std::uint64_t kReduceAt = std::uint64_t{1} << 56;

inline void PrefetchForRead([[maybe_unused]] const unsigned char* address) noexcept {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#endif
}

// Folds the bytes into the remainder one at a time; any byte is accepted.
std::uint64_t FoldBytes(std::uint64_t acc, const unsigned char* p, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i) {
        acc = acc * kExpansion.scale[p[i]] + kExpansion.value[p[i]];
        if (acc >= kReduceAt) {
            acc %= 97;
        }
    }
    return acc;
}

// The remainder modulo 97 of the digit string that `data` expands to.
std::uint32_t ExpandedRemainder(std::string_view data) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t n = data.size();
    std::uint64_t acc = 0;
    while (n >= kBlock) {
        // The blocks are folded faster than the hardware's own prefetching brings a long text
        // in from memory; asking for the data a kilobyte ahead keeps the loop fed. A prefetch
        // never faults, so reading ahead past the end is harmless.
        PrefetchForRead(p + 16 * kBlock);
        std::uint32_t sum = 0;
        std::uint8_t largest = 0;
        for (std::size_t i = 0; i < kBlock; ++i) {
            const auto d = static_cast<std::uint8_t>(p[i] - '0');
            largest = d > largest ? d : largest;
            sum += std::uint32_t{d} * kBlockWeights[i];
        }
        if (largest <= 9) {
            acc = (acc % 97) * kBlockShift + sum;
        } else {
            acc = FoldBytes(acc, p, kBlock);
        }
        p += kBlock;
        n -= kBlock;
    }
    acc = FoldBytes(acc, p, n);
    return static_cast<std::uint32_t>(acc % 97);
}

} // namespace

std::string Trim(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(static_cast<unsigned char>(text[first]))) {
        ++first;
    }
    while (last > first && IsBlank(static_cast<unsigned char>(text[last - 1]))) {
        --last;
    }
    return std::string(text.substr(first, last - first));
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
    }
    return result;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    const std::string t = Trim(text);
    const auto n = static_cast<long long>(t.size());
    if (n < width) {
        return std::string(static_cast<std::size_t>(width - n), fill) + t;
    }
    if (width <= 0) {
        return {};
    }
    return t.substr(t.size() - static_cast<std::size_t>(width));
}

std::string PadRight(std::string_view text, int width, char fill) {
    const std::string t = Trim(text);
    const auto n = static_cast<long long>(t.size());
    if (n < width) {
        return t + std::string(static_cast<std::size_t>(width - n), fill);
    }
    if (width <= 0) {
        return {};
    }
    return t.substr(0, static_cast<std::size_t>(width));
}

std::string DigitsOnly(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (IsDigit(static_cast<unsigned char>(c))) {
            result.push_back(c);
        }
    }
    return result;
}

std::string LettersAndDigits(std::string_view text) {
    // Upper-casing and then trimming before the filter would change nothing: blanks never
    // survive it. So one pass does all three.
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (kExpansion.scale[b] != 1) { // a digit or a letter of either case
            result.push_back(static_cast<char>(ToUpper(b)));
        }
    }
    return result;
}

std::string ControlNumber97(std::string_view data) {
    // The digit string is followed by "00": the remainder times 100.
    const std::uint32_t r = ExpandedRemainder(data) * 100 % 97;
    return PadLeft(std::to_string(98 - r), 2, '0');
}

} // namespace subr
