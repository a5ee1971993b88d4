#pragma once

#include <cstdint>
#include <string>

// What an event stage's result request sends. The three event kinds share the members; each sends its
// own of them in this order: the gold event the common ones, the upgrade event also the eight scroll
// counts (sword to necklace), the elite event also the hero scrolls and the found items.
struct EventResultRequest {
    int32_t user_index = 0;
    int32_t event_level = 0;
    int32_t clear_stage = 0;
    int32_t result_gold = 0;
    int32_t result_exp = 0;
    int32_t result_scroll_sword = 0;
    int32_t result_scroll_bow = 0;
    int32_t result_scroll_magic = 0;
    int32_t result_scroll_armor = 0;
    int32_t result_scroll_ring = 0;
    int32_t result_scroll_bracelet = 0;
    int32_t result_scroll_earring = 0;
    int32_t result_scroll_necklace = 0;
    int32_t result_scroll_hero = 0;
    std::string result_item{};
    int32_t weapon_type = 0;
    std::string random_seed{};
};

// What the upgrade event's clear-ticket sweep sends: the stage level and the eight scroll counts.
struct EventUpgradeSweepRequest {
    int32_t stage_level = 0;
    int32_t result_scroll_sword = 0;
    int32_t result_scroll_bow = 0;
    int32_t result_scroll_magic = 0;
    int32_t result_scroll_armor = 0;
    int32_t result_scroll_ring = 0;
    int32_t result_scroll_bracelet = 0;
    int32_t result_scroll_earring = 0;
    int32_t result_scroll_necklace = 0;
};
