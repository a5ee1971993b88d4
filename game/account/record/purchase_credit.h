#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/account/record/inven_item.h"
#include "game/account/record/run_credit.h"

// What a purchase brought and what it cost, credited to the player record in one step once the backend has
// confirmed it. The shop names the price and the mission counts when it asks; the reply handler adds what
// the backend drew or sold, and the record takes the whole.
struct PurchaseCredit {
    // What the price is paid in; None for a purchase that costs nothing (an advertisement's box).
    enum class Currency { None, Rubies, GoldKeys, RubyKeys, SummonCards };
    Currency currency = Currency::None;
    int32_t price = 0;
    // New items the backend created, all or none: one that does not fit refuses the whole purchase.
    std::vector<InvenItem> items;
    // Heroes granted, each with its starting combat power (none: the hero keeps the power it had).
    struct Hero {
        int32_t hero = 0;
        std::optional<int32_t> combat;
    };
    std::vector<Hero> heroes;
    // Tokens of a hero drawn again.
    struct Tokens {
        int32_t hero = 0;
        int32_t amount = 0;
    };
    std::vector<Tokens> tokens;
    // Gold bought, and the energy balance the backend states after an energy purchase.
    int32_t gold = 0;
    std::optional<int32_t> energy;
    // Mission counts: `value` counted onto the entry, or the entry set to `value`.
    struct MissionCount {
        MissionCounter list = MissionCounter::Daily;
        int32_t index = 0;
        int32_t value = 1;
        bool set = false;
    };
    std::vector<MissionCount> missions;
};
