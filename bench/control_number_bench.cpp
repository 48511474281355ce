// Throughput of ControlNumber97 beside two yardsticks measured on the same buffers:
//   baseline  the rule done literally: clean, expand letters into a digit string, append "00",
//             then one remainder step per digit;
//   memchr    a search for a byte that is absent, the fastest a single pass over the bytes gets.
// After the table it prints the ratios that matter: fast / baseline and fast / memchr.
#include "subr.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// Relies on LettersAndDigits leaving only digits and capitals: for anything else find returns
// npos, which wraps round to 9 once 10 is added.
std::string BaselineControlNumber97(std::string_view data) {
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string cleaned = subr::LettersAndDigits(data);
    std::string digits;
    for (const char c : cleaned) {
        if (c >= '0' && c <= '9') {
            digits += c;
        } else {
            // A is at index 0 and becomes 10, Z at 25 becomes 35, so each letter adds two digits.
            digits += std::to_string(alphabet.find(c) + 1 + 9);
        }
    }
    // The two zeros hold the place of the control number. For 12345 the remainder of 1234500 is
    // 78, and 98 - 78 gives 20.
    digits += "00";
    int r = 0;
    for (const char d : digits) {
        // r stays at most 96, so the step never exceeds 969, however long the text is.
        r = (r * 10 + (d - '0')) % 97;
    }
    // 98 - r runs from 2 to 98; padding turns 2 into 02.
    return subr::PadLeft(std::to_string(98 - r), 2, '0');
}

// The fixed seed gives the same bytes on each run, so results can be compared between runs.
std::string MakeDigits(std::size_t n) {
    std::mt19937_64 rng(1);
    std::string s(n, '0');
    for (auto& c : s) {
        c = static_cast<char>('0' + rng() % 10);
    }
    return s;
}

std::string MakeMixed(std::size_t n) {
    static const char kPool[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::mt19937_64 rng(2);
    std::string s(n, '0');
    for (auto& c : s) {
        // sizeof counts the literal's closing zero byte; taking 1 off keeps it out of the text.
        c = kPool[rng() % (sizeof kPool - 1)];
    }
    return s;
}

// The first call builds all four buffers, both 64 MiB ones included. The map is not changed
// afterwards, so the references stay valid; an unknown name throws std::out_of_range.
const std::string& Buffer(const std::string& name) {
    static std::map<std::string, std::string> buffers = {
        {"reference20", "97-2024/00017 ab-12c"},
        {"text1KiB", MakeMixed(1024)},
        {"digits64MiB", MakeDigits(64u << 20)},
        {"mixed64MiB", MakeMixed(64u << 20)},
    };
    return buffers.at(name);
}

void Fast(benchmark::State& state, const std::string& name) {
    // Fetched before the timed loop, so that building the buffers is not measured.
    const std::string& data = Buffer(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(subr::ControlNumber97(data));
    }
    // This yields the bytes_per_second counter that RatioReporter looks up; without it the run
    // would have no ratio.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

void Baseline(benchmark::State& state, const std::string& name) {
    const std::string& data = Buffer(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BaselineControlNumber97(data));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

void Memchr(benchmark::State& state, const std::string& name) {
    const std::string& data = Buffer(name);
    for (auto _ : state) {
        // The buffers hold ASCII only, so 0xff is not found and the search reads to the end.
        benchmark::DoNotOptimize(std::memchr(data.data(), '\xff', data.size()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}

// Keeps every run's bytes per second, so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The base call prints the usual table. Rates are kept under the full benchmark name, and a
    // later run of the same name replaces the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            const auto it = run.counters.find("bytes_per_second");
            if (it != run.counters.end()) {
                rates_[run.benchmark_name()] = it->second.value;
            }
        }
    }

    void PrintRatios() const {
        std::printf("\nRatios (bytes per second, same run):\n");
        // These names must match the ones main registers, or Rate finds nothing and the line is
        // left out.
        for (const char* name : {"reference20", "text1KiB", "digits64MiB", "mixed64MiB"}) {
            const double fast = Rate(std::string("fast/") + name);
            const double base = Rate(std::string("baseline/") + name);
            const double floor = Rate(std::string("memchr/") + name);
            // A benchmark that did not run has rate 0; the test skips it and avoids dividing by
            // zero.
            if (fast > 0 && base > 0) {
                std::printf("  %-12s fast / baseline = %6.2f x", name, fast / base);
                // Only the 64MiB buffers have a memchr run, so the short ones end after the first
                // ratio.
                if (floor > 0) {
                    std::printf("   fast / memchr floor = %5.1f %%", 100.0 * fast / floor);
                }
                std::printf("\n");
            }
        }
    }

private:
    // Returns 0 for a name without a recorded rate, which PrintRatios takes as not measured.
    double Rate(const std::string& name) const {
        const auto it = rates_.find(name);
        return it == rates_.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> rates_;
};

} // namespace

int main(int argc, char** argv) {
    for (const char* name : {"reference20", "text1KiB", "digits64MiB", "mixed64MiB"}) {
        const std::string n = name;
        benchmark::RegisterBenchmark(("fast/" + n).c_str(), Fast, n);
        benchmark::RegisterBenchmark(("baseline/" + n).c_str(), Baseline, n);
        if (n.find("64MiB") != std::string::npos) {
            benchmark::RegisterBenchmark(("memchr/" + n).c_str(), Memchr, n);
        }
    }
    // Initialize takes the library's own flags out of argv; whatever is left over is reported as
    // unrecognized and ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which is what fills the reporter's rates.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
