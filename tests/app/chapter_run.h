// A whole chapter stage run, headless: started in the "Stage" scene with a fresh run, the scripted player
// of content/data/scripts/chapter1_run.txt fights through the twenty rooms to the boss and the result.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class EnemyController;

struct RunOutcome {
    std::vector<std::string> log;
    int32_t roomsReached = 0;
    bool ended = false;
    bool cleared = false;
    std::string failure;
    // What the run's result reports: rooms cleared, kills, the run's goods (scroll kinds 0 to 8, gold,
    // experience), the stage's two scroll kinds and the found items.
    int32_t roomsCleared = 0;
    int32_t kills = 0;
    std::array<int32_t, 11> goods{};
    int32_t scrollKind1 = 0;
    int32_t scrollKind2 = 0;
    std::string items;
    // The enemy kinds of the rooms before the boss room, as they came into play.
    std::set<int32_t> minionKinds;
    // The boss of room 20: its enemy id and kind (its controller's class), the attacks it started (the
    // clip of each) and whether it fell.
    int32_t bossId = -1;
    std::string bossKind;
    std::vector<std::string> bossAttacks;
    bool bossFell = false;
};

// One stage run of chapter index `chapter`, stage index `stage` (both from 0), by the scripted player
// with a hero of the given attack and maximum HP, on a fresh engine seeded with `seed`. The log names
// each room as it comes into play with its enemies; in room 20 the boss, each attack it starts and its
// fall; and the end of the run.
RunOutcome RunStage(int32_t chapter, int32_t stage, uint32_t seed, int32_t attack, int32_t maxHp);
// The run of the chapter's first stage.
RunOutcome RunChapter(int32_t chapter, uint32_t seed, int32_t attack = 300, int32_t maxHp = 6000);

// The kind of an enemy as the run log names it: its controller's class, or "EnemyController" for the
// framework's plain controller.
std::string EnemyKindName(const EnemyController& controller);

// The log a run of seed 7 wrote when it was recorded (tests/app/data/<name>): a change to the battle code
// that is meant to leave the game as it plays must leave this log as it is.
std::vector<std::string> RecordedLog(const std::string& name);
