/*
 * Puts a calculator window and a model of it through one seeded event stream and stops at the
 * first step where they differ. PlannedRuns turns environment settings into plans, and
 * RunRandomUser carries out one plan. Observe reads the window into a WindowState for comparison
 * with the model's own. On a difference, Report joins the problems, the lines held in RecentEvents
 * and a replay command.
 */
#include "model_run.h"

#include "model_texts.h"
#include "random_events.h"
#include "window_driver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>

namespace model {

namespace {

// An unset or empty variable gives the fallback; text that does not parse to its end, as "12x" in
// base 10, ends the program.
std::uint64_t Setting(const char* name, std::uint64_t fallback, int base = 10) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(value, &end, base);
    // strtoull would wrap "-1" to a huge number without complaint, so a leading minus sign is
    // refused separately.
    if (*end != '\0' || *value == '-') {
        std::fprintf(stderr, "%s is not a whole number: %s\n", name, value);
        std::exit(EXIT_FAILURE);
    }
    return parsed;
}

// The last events of a run, for the failure report.
class RecentEvents {
public:
    void Add(std::int64_t number, const std::string& description) {
        // With 80 lines held, adding event #81 first drops #1.
        if (lines_.size() == kKept) {
            lines_.pop_front();
        }
        lines_.push_back("  #" + std::to_string(number) + " " + description);
    }
    std::string Lines() const {
        std::string all;
        for (const std::string& line : lines_) {
            all += (all.empty() ? "" : "\n") + line;
        }
        return all;
    }

private:
    static constexpr std::size_t kKept = 80;
    std::deque<std::string> lines_;
};

// Texts, enabled states, the selected item, the focus and the focused field's selection.
WindowState Observe(const window_test::WindowDriver& window) {
    WindowState s;
    for (int i = 0; i < kControls; ++i) {
        const auto control = static_cast<Control>(i);
        const auto k = static_cast<std::size_t>(i);
        s.enabled[k] = window.Enabled(NameOf(control));
        if (IsEdit(control)) {
            s.texts[k] = FromUtf8(window.Text(NameOf(control)));
        }
    }
    s.itemIndex = window.Checked(NameOf(Control::Item1)) ? 1 : 0;
    s.focus = window.Focused();
    if (const std::optional<window_test::Selection> selection = window.EditSelection()) {
        s.selection = Selection{selection->start, selection->length, selection->caret};
    }
    return s;
}

std::string Report(const Plan& plan, std::int64_t at, const std::vector<std::string>& problems,
                   const RecentEvents& recent) {
    std::string report = "window with seed " + std::to_string(plan.seed) + ", after event #" +
                         std::to_string(at) + " of " + std::to_string(plan.events) + ":";
    for (const std::string& problem : problems) {
        report += "\n  - " + problem;
    }
    // A single run takes the printed seed unchanged, since window 0 adds nothing to it, and its
    // last step is the one that failed.
    report += "\nthe last events:\n" + recent.Lines() +
              "\nreplay: POZMOD_MODEL_SEED=" + std::to_string(plan.seed) +
              " POZMOD_MODEL_RUNS=1 POZMOD_MODEL_EVENTS=" + std::to_string(at) +
              " <this test program> --gtest_filter='*RandomUser*'";
    return report;
}

} // namespace

std::vector<Plan> PlannedRuns() {
    const std::uint64_t seed = Setting("POZMOD_MODEL_SEED", 20240611);
    const std::uint64_t events = Setting("POZMOD_MODEL_EVENTS", 100000);
    // At least one, since the count divides the events below.
    const std::uint64_t runs = std::max<std::uint64_t>(1, Setting("POZMOD_MODEL_RUNS", 20));
    const std::uint64_t longestPaste = Setting("POZMOD_MODEL_LONGEST_PASTE", 100000);
    const auto highest = static_cast<char32_t>(
        std::min<std::uint64_t>(Setting("POZMOD_MODEL_HIGHEST_CHARACTER", 0x10FFFF, 16), 0x10FFFF));
    std::vector<Plan> plans;
    for (std::uint64_t r = 0; r < runs; ++r) {
        // The first events % runs windows take one event more, so the shares add up: 10 events
        // over 3 runs give 4, 3 and 3.
        const std::uint64_t share = events / runs + (r < events % runs ? 1 : 0);
        plans.push_back({seed + r, static_cast<std::int64_t>(share), longestPaste, highest});
    }
    return plans;
}

Outcome RunRandomUser(const Plan& plan) {
    const auto started = std::chrono::steady_clock::now();
    Outcome outcome;
    const std::unique_ptr<window_test::WindowDriver> window = window_test::OpenWindow();
    WindowModel expected;
    EventSource source(plan.seed, plan.longestPaste, plan.highestCharacter);
    RecentEvents recent;

    // The bound is inclusive, so even a plan of 0 events compares the opening state once.
    for (std::int64_t i = 0; i <= plan.events; ++i) {
        // Step 0 is the window as it first became active.
        if (i > 0) {
            const Event e = source.Next();
            // Recorded before it is applied, so the failing event ends the list in the report.
            recent.Add(i, Describe(e));
            ApplyTo(*window, e);
            ApplyTo(expected, e);
        }
        const WindowState actual = Observe(*window);
        // A selection the model cannot tell is taken over from the window before the comparison,
        // or it could count as a difference. If the focus differs, it would belong to another
        // field and is not adopted.
        if (!expected.KnowsSelection() && actual.selection && actual.focus == expected.State().focus) {
            expected.AdoptSelection(*actual.selection);
        }
        std::vector<std::string> problems = Differences(expected.State(), actual);
        const std::vector<std::string> troubles = window->Troubles();
        problems.insert(problems.end(), troubles.begin(), troubles.end());
        if (!problems.empty()) {
            outcome.failure = Report(plan, i, problems, recent);
            break;
        }
    }
    outcome.reached = expected.Counts();
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return outcome;
}

} // namespace model
