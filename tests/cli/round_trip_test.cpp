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

// The two alphabets are the kinds a character is swapped within. A swap inside one changes the
// number by d times a power of ten, with d at most 9 for digits and 25 for letters (A is 10, Z is
// 35), which the prime 97 cannot divide. A swap across kinds would also change the number of
// digits, so it is not tried.
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::vector<std::string> ComputedReferences() {
    // The fixed seed gives both tests the same references on every run, so a failure can be
    // repeated.
    std::mt19937 random(97);
    const std::string raw = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ -/.\xC4";
    std::vector<std::string> references;
    for (int i = 0; i < 400; ++i) {
        // Lengths run from 0 to 24, and cleaning may leave less, even nothing.
        std::string text(random() % 25, ' ');
        for (char& c : text) {
            c = raw[random() % raw.size()];
        }
        const std::string data = subr::LettersAndDigits(text);
        references.push_back(subr::ControlNumber97(data) + data);
    }
    for (int i = 0; i < 100; ++i) {
        std::string codes[5];
        for (std::string& code : codes) {
            code = std::to_string(random() % 10000000);
        }
        references.push_back(subr::ClassifierReference({codes[0], codes[1], codes[2], codes[3], codes[4]}));
    }
    // The boundaries: control numbers 98 (empty data), 97 and 02.
    for (const std::string data : {"", "0", "65", "32", "97"}) {
        references.push_back(subr::ControlNumber97(data) + data);
    }
    return references;
}

TEST(RoundTrip, EveryComputedReferenceChecksValid) {
    for (const std::string& reference : ComputedReferences()) {
        SCOPED_TRACE(reference);
        const subr::CheckResult result = subr::CheckReference(reference);
        EXPECT_TRUE(result.valid()) << subr::DescribeCheck(result);
    }
}

TEST(RoundTrip, ChangingOneCharacterToAnotherOfItsKindMakesItInvalid) {
    for (const std::string& reference : ComputedReferences()) {
        // The two control digits are changed too, not only the data after them.
        for (std::size_t i = 0; i < reference.size(); ++i) {
            const std::string_view kind =
                kDigits.find(reference[i]) != std::string_view::npos ? kDigits : kLetters;
            for (const char other : kind) {
                // Putting the same character back would leave the reference valid.
                if (other == reference[i]) {
                    continue;
                }
                std::string changed = reference;
                changed[i] = other;
                SCOPED_TRACE(reference + " -> " + changed);
                EXPECT_FALSE(subr::CheckReference(changed).valid());
            }
        }
    }
}

} // namespace
