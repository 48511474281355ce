// Tables of runs of the real pozmod-cli: each case's arguments and standard input, and what it
// must write, say and return.
#pragma once

#include "process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cli_cases {

inline testing_process::Result RunCli(std::vector<std::string> args, const std::string& input = {}) {
    args.insert(args.begin(), POZMOD_CLI);
    return testing_process::Run(args, input);
}

struct Case {
    std::string what;
    std::vector<std::string> args;
    std::string input;
    std::string out;
    std::string err = {};
    int status = 0;
};

inline void ExpectEach(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testing_process::Result r = RunCli(c.args, c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

} // namespace cli_cases
