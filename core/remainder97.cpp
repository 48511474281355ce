#include "remainder97.h"

#include "char_class.h"

#include <cstddef>

namespace subr {
namespace {

// Per byte: its value in the digit string and how many digits it adds there. A digit adds
// one, itself; a letter of either case two, its alphabet position + 9; any other byte none.
struct Expansion {
    std::array<std::uint8_t, 256> value{};
    std::array<std::uint8_t, 256> digits{};
};

constexpr Expansion MakeExpansion() {
    Expansion e;
    for (int b = 0; b < 256; ++b) {
        const char c = chars::ToUpper(static_cast<char>(b));
        if (chars::IsDigit(c)) {
            e.value[b] = static_cast<std::uint8_t>(c - '0');
            e.digits[b] = 1;
        } else if (chars::IsLetter(c)) {
            e.value[b] = static_cast<std::uint8_t>(c - 'A' + 10);
            e.digits[b] = 2;
        }
    }
    return e;
}

constexpr Expansion kExpansion = MakeExpansion();

// The text is taken a block of this many bytes at a time.
constexpr std::size_t kBlock = 64;

// 10^e mod 97 for e = 0..2 * kBlock, the most digits a block can add.
constexpr std::array<std::uint32_t, 2 * kBlock + 1> kPowers = [] {
    std::array<std::uint32_t, 2 * kBlock + 1> p{};
    std::uint32_t v = 1;
    for (std::uint32_t& x : p) {
        x = v;
        v = v * 10 % 97;
    }
    return p;
}();

// A block's share of the remainder, not yet reduced, and the digits it adds.
struct Folded {
    std::uint32_t sum;
    std::uint32_t digits;
};

// Each byte weighs 10^e, e the digits after it in the block, so the bytes are summed from the
// end without a multiplication chained from one byte to the next. The sum stays below
// 64 * 35 * 96.
Folded FoldBlock(const unsigned char* p, std::size_t n) noexcept {
    std::uint32_t sum = 0;
    std::uint32_t e = 0;
    for (std::size_t i = n; i-- > 0;) {
        sum += kExpansion.value[p[i]] * kPowers[e];
        e += kExpansion.digits[p[i]];
    }
    return {sum, e};
}

// The weights of the digits of a block of digits alone: 10^(kBlock - 1 - i) mod 97 for digit i.
constexpr std::array<std::uint16_t, kBlock> kDigitWeights = [] {
    std::array<std::uint16_t, kBlock> w{};
    for (std::size_t i = 0; i < kBlock; ++i) {
        w[i] = static_cast<std::uint16_t>(kPowers[kBlock - 1 - i]);
    }
    return w;
}();

// A whole block of digits alone, the bulk of a long reference, is summed in a loop that the
// compiler vectorises; {0, 0} when the block holds anything else.
Folded FoldDigitBlock(const unsigned char* p) noexcept {
    std::uint32_t sum = 0;
    std::uint8_t largest = 0;
    for (std::size_t i = 0; i < kBlock; ++i) {
        const auto d = static_cast<std::uint8_t>(p[i] - '0');
        largest = d > largest ? d : largest;
        sum += std::uint32_t{d} * kDigitWeights[i];
    }
    return largest <= 9 ? Folded{sum, kBlock} : Folded{0, 0};
}

} // namespace

std::uint32_t Remainder97(std::string_view data, std::uint32_t before) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data());
    std::size_t n = data.size();
    std::uint32_t acc = before % 97;
    while (n > 0) {
        const std::size_t size = n < kBlock ? n : kBlock;
        Folded block = size == kBlock ? FoldDigitBlock(p) : Folded{0, 0};
        if (block.digits == 0) {
            block = FoldBlock(p, size);
        }
        acc = (acc * kPowers[block.digits] + block.sum) % 97;
        p += size;
        n -= size;
    }
    return acc;
}

} // namespace subr
