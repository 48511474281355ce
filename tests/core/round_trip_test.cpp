// Every reference computed in either mode checks valid, and model 97 catches every change of one
// character into another of its kind, so such a change must make the reference invalid.
#include "check.h"
#include "classifiers.h"
#include "subr.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A digit stays one digit and a letter always expands to two (A is 10, Z is 35), so a swap within
// one of these sets keeps the length of the number that is divided.
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The fixed seed makes each call return the same list, so both tests work on the same references.
std::vector<std::string> ComputedReferences() {
    std::mt19937 random(97);
    const std::string raw = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ -/.\xC4";
    std::vector<std::string> references;
    while (references.size() < 400) {
        // Lengths run from 0 to 24; a text that cleans to nothing is skipped and does not count
        // towards the 400.
        std::string text(random() % 25, ' ');
        for (char& c : text) {
            c = raw[random() % raw.size()];
        }
        const std::string data = subr::LettersAndDigits(text);
        if (!data.empty()) { // control digits alone are no reference
            references.push_back(subr::ControlNumber97(data) + data);
        }
    }
    for (int i = 0; i < 100; ++i) {
        std::string codes[5];
        for (std::string& code : codes) {
            code = std::to_string(random() % 10000000);
        }
        references.push_back(subr::ClassifierReference({codes[0], codes[1], codes[2], codes[3], codes[4]}));
    }
    // The boundaries: control numbers 98, 97 and 02.
    for (const std::string data : {"0", "65", "32", "97"}) {
        // 6500 leaves 1 on division by 97, giving 98 - 1 = 97; 3200 leaves 96, giving 02; 0 and
        // 9700 leave 0, giving 98.
        references.push_back(subr::ControlNumber97(data) + data);
    }
    return references;
}

// The reference as a person may write it: spaces and dashes anywhere, letters in either case.
std::string AsWritten(const std::string& reference, std::mt19937& random) {
    std::string written;
    for (const char c : reference) {
        // Drawn afresh after each separator, so runs of several can occur, also ahead of the first
        // character.
        while (random() % 4 == 0) {
            written += random() % 2 == 0 ? ' ' : '-';
        }
        const bool lower = c >= 'A' && c <= 'Z' && random() % 2 == 0;
        written += lower ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (random() % 4 == 0) {
        written += random() % 2 == 0 ? " " : "-";
    }
    return written;
}

bool IsSeparator(char c) {
    return c == ' ' || c == '-';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

TEST(RoundTrip, EveryComputedReferenceChecksValidHoweverItIsWritten) {
    std::mt19937 random(7);
    for (const std::string& reference : ComputedReferences()) {
        for (int variant = 0; variant < 3; ++variant) {
            // Variant 0 is the bare reference; the other two are scattered and re-cased at random.
            const std::string written = variant == 0 ? reference : AsWritten(reference, random);
            SCOPED_TRACE(written);
            const subr::CheckResult result = subr::CheckReference(written);
            EXPECT_TRUE(result.valid()) << subr::DescribeCheck(result);
        }
    }
}

TEST(RoundTrip, ChangingOneCharacterToAnotherOfItsKindMakesItInvalid) {
    std::mt19937 random(11);
    for (const std::string& reference : ComputedReferences()) {
        const std::string written = AsWritten(reference, random);
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (IsSeparator(written[i])) {
                continue;
            }
            // A lower-case letter is not among the digits, so it falls to kLetters like an
            // upper-case one.
            const std::string_view kind =
                kDigits.find(written[i]) != std::string_view::npos ? kDigits : kLetters;
            for (const char other : kind) {
                // Case does not count, so putting 'B' for 'b' would leave the reference valid.
                if (other == Upper(written[i])) {
                    continue;
                }
                std::string changed = written;
                changed[i] = other;
                SCOPED_TRACE(written + " -> " + changed);
                // The number shifts by a difference of at most 25 times a power of ten, which the
                // prime 97 cannot divide: 1234520 leaves 1, but 1234620 leaves 4.
                EXPECT_FALSE(subr::CheckReference(changed).valid());
            }
        }
    }
}

} // namespace
