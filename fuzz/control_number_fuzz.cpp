// ControlNumber97 against the rule itself: the data expanded to an explicit digit string, the
// control digits appended, and the whole divided by 97 digit by digit. The oracle is slow and
// plain on purpose; it shares nothing with the library's blocked arithmetic, which is where a
// skipped tail or an overflow would hide.
#include "fuzz_check.h"
#include "subr.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The digit string of the data: a digit stands for itself, a letter of either case for its
// alphabet position + 9 in two digits, and every other byte for nothing.
std::string ExpandToDigits(std::string_view data) {
    std::string digits;
    for (const char ch : data) {
        const auto c = static_cast<unsigned char>(ch);
        const unsigned char upper = c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
        if (upper >= '0' && upper <= '9') {
            digits.push_back(static_cast<char>(upper));
        } else if (upper >= 'A' && upper <= 'Z') {
            const int number = upper - 'A' + 10;
            digits.push_back(static_cast<char>('0' + number / 10));
            digits.push_back(static_cast<char>('0' + number % 10));
        }
    }
    return digits;
}

// Long division: the remainder never exceeds 96 * 10 + 9 between digits.
int RemainderMod97(std::string_view digits) {
    int remainder = 0;
    for (const char d : digits) {
        remainder = (remainder * 10 + (d - '0')) % 97;
    }
    return remainder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view data(reinterpret_cast<const char*>(bytes), size);
    const std::string control = subr::ControlNumber97(data);

    POZMOD_CHECK(control.size() == 2);
    POZMOD_CHECK(control[0] >= '0' && control[0] <= '9' && control[1] >= '0' && control[1] <= '9');
    const int value = (control[0] - '0') * 10 + (control[1] - '0');
    POZMOD_CHECK(value >= 2 && value <= 98);

    POZMOD_CHECK(RemainderMod97(ExpandToDigits(data) + control) == 1);

    // The routine cleans its argument itself, so cleaning it first changes nothing.
    POZMOD_CHECK(subr::ControlNumber97(subr::LettersAndDigits(data)) == control);
    return 0;
}
