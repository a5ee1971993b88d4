#pragma once

#include <string>
#include <string_view>

// The seed a run sends with its result and its paid revive, which the backend uses to tell a repeated
// request from a new one: eight characters, each drawn uniformly from the 62 letters and digits.
//
// Each draw must differ from every earlier one of any installation, including a run that plays exactly
// like an earlier one (the same gameplay seed, the same script). So it never comes from the run's seeded
// generator, and drawing it leaves that generator untouched: it mixes the installation's identifier, the
// moment of the draw, a number from the system's random source and a count of the draws of this process.
class RunSeed {
public:
    RunSeed() = delete;

    // The seed's characters: the letters a to z, each lower-case then upper-case, then 1 to 9 and 0.
    static constexpr std::string_view kCharacters =
        "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ1234567890";
    static constexpr size_t kLength = 8;

    static std::string Draw();
    // Whether `text` has the seed's form.
    static bool IsSeed(std::string_view text);
};
