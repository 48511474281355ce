// A randomized, model-based test of the calculator window: a seeded random user types, presses
// Enter, Tab and the arrows, clicks, pastes and switches to another program, on the real window
// and on a model of the window written from its documented behaviour; after every event both
// must show the same texts, enabled controls, mode, focus and selection, and no handler may
// have failed. The test program of each backend compiles this file with its window driver
// (tests/window/window_driver.h), which opens the window and carries the events out.
//
// Settings (environment; see model_run.h): POZMOD_MODEL_SEED, POZMOD_MODEL_EVENTS (default
// 100000), POZMOD_MODEL_RUNS. A failure prints its seed, the events that led to it and the
// settings that replay it.
//
// A soak of a million events, about four minutes on two idle cores (one command line):
//   POZMOD_MODEL_SEED=$(date +%s) POZMOD_MODEL_EVENTS=1000000 POZMOD_MODEL_RUNS=100
//   build/release/tests/model/window_model_tests --gtest_filter='*RandomUser*'
#include "model_run.h"
#include "model_texts.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <ostream>

namespace model {

// A run is shown by its seed and length.
void PrintTo(const Plan& plan, std::ostream* os) {
    *os << "seed " << plan.seed << ", " << plan.events << " events";
}

} // namespace model

namespace {

// The model's arithmetic is its own; these are the documented examples it must reproduce.
TEST(ModelControlNumber, MatchesTheWorkedExamples) {
    const struct {
        const char* name;
        std::u32string data;
        std::u32string control;
    } cases[] = {
        {"digits only", U"12345", U"20"},
        {"letters count as 10 to 35 after cleaning", U"ab-12 c", U"11"},
        {"a single letter", U"A", U"68"},
        {"remainder 96 keeps the leading zero", U"32", U"02"},
        {"the classifier example", U"000014231000101001", U"69"},
        {"empty data", U"", U"98"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(model::ToUtf8(model::ControlNumber(c.data)), model::ToUtf8(c.control));
    }
}

// The window's texts reach the model through this decoding; the random user types nothing
// outside the Basic Multilingual Plane and no window should return broken UTF-8, so the run
// itself reaches neither.
TEST(ModelUtf8, DecodesWholeCharactersAndReplacesBrokenBytes) {
    const struct {
        const char* name;
        std::string utf8;
        std::u32string characters;
    } cases[] = {
        {"one to four bytes", "a\u010D\u20AC\U0001D11E", U"a\u010D\u20AC\U0001D11E"},
        {"a sequence cut short", "a\xC4", U"a\uFFFD"},
        {"an overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"a byte that starts nothing",
         "a\xFF"
         "b",
         U"a\uFFFDb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(model::FromUtf8(c.utf8) == c.characters);
    }
    EXPECT_EQ(model::ToUtf8(U"a\u010D\u20AC\U0001D11E"), "a\u010D\u20AC\U0001D11E");
}

class RandomUser : public testing::TestWithParam<model::Plan> {};

TEST_P(RandomUser, AgreesWithTheModel) {
    const model::Plan plan = GetParam();
    const model::Outcome outcome = model::RunRandomUser(plan);
    ASSERT_TRUE(outcome.failure.empty()) << outcome.failure;
    const model::Reached& r = outcome.reached;
    std::cout << "seed " << plan.seed << ": " << plan.events << " events agreed in " << std::fixed
              << std::setprecision(1) << outcome.seconds << " s; " << r.computes << " computes, "
              << r.modeChanges << " mode changes, " << r.normalisedOnLeaving
              << " fields normalised on leaving, " << r.refusedByWidth
              << " characters refused by a full field, longest entry " << r.longestEntry << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Window, RandomUser, testing::ValuesIn(model::PlannedRuns()),
                         [](const testing::TestParamInfo<model::Plan>& info) {
                             return "Seed" + std::to_string(info.param.seed);
                         });

} // namespace
