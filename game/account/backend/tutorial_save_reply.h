#pragma once

#include <cstdint>
#include <string>

// The answer of a tutorial progress save: the code and, for the box step's "OK", the bag key of the
// starter item the save added (the box reveal shows it).
struct TutorialSaveReply {
    std::string msg = "ERROR";
    // 0 when the save added no item (another step, or the bag already held the starter).
    int32_t buyBoxIdx = 0;
};
