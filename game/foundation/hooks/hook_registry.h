#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every hook slot of the game, by the place it is declared, and whether any screen or mode has set it
// since the program started. A slot that nothing sets is a call into the void: the service asks and no
// screen ever answers. The screen tour reads this list after it has opened every scene, so that such a
// slot is found the day it is declared rather than when a player misses what it should have done.
class HookRegistry {
public:
    // A slot was made at this place (a static slot once, a slot of an object with each object).
    static void Declared(const char* file, uint32_t line);
    // A slot made at this place was set.
    static void WasSet(const char* file, uint32_t line);
    // The slots declared but never set, as "game/…/x_hooks.h name" (as "game/…/x_hooks.h:18" where the
    // source cannot be read), in order of place.
    static std::vector<std::string> NeverSet();
    // The place a declaration reads as: the path from its "game/" folder on, and its line.
    static std::string Place(const char* file, uint32_t line);
};
