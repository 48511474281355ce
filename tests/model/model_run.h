// One run of the random user: a new calculator window, opened through the backend's driver,
// and the model receive the same seeded events; after every event both must show the same
// texts, enabled controls, mode, focus and selection, and the driver must see no trouble.
#pragma once

#include "window_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace model {

// How much to run, from the environment: POZMOD_MODEL_SEED, the seed of the first window
// (default 20240611); POZMOD_MODEL_EVENTS, the events of the whole run (default 100000);
// POZMOD_MODEL_RUNS, the windows they are shared among (default 20), window r using seed + r;
// POZMOD_MODEL_LONGEST_PASTE, in characters (default 100000); POZMOD_MODEL_HIGHEST_CHARACTER,
// the highest code point typed or pasted, in hex as 0x4FF (default all of Unicode): a higher
// one is typed as 'x'. A value that is not a whole number stops the program: a run of some
// other length would pass for the one asked for.
struct Plan {
    std::uint64_t seed = 0;
    std::int64_t events = 0;
    std::uint64_t longestPaste = 100000; // characters
    char32_t highestCharacter = 0x10FFFF;
};
std::vector<Plan> PlannedRuns();

struct Outcome {
    // Empty when every step agreed; else what differed, the last events and how to replay.
    std::string failure;
    Reached reached;
    double seconds = 0;
};

Outcome RunRandomUser(const Plan& plan);

} // namespace model
