/*
 * Works out the numbers of an event run and keeps no state between calls: room numbers, table rows
 * and counters go in, plain values come out. Room helpers sort a room number into its kind,
 * section or tier, the pool builders filter the enemy tables for the boss draw, and the result and
 * token functions turn final counters into payouts. The gold and experience of a kill and of the
 * result are widened to 64 bits first and clamped last.
 */
#include "game/modes/event/event_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/math/mathf.h"

namespace event_rules {

namespace {

constexpr int32_t kEnemyTemplates = 103;
constexpr int32_t kBossRooms = 40;

// Callers must do the arithmetic in 64 bits before calling; a 32-bit product would have overflowed
// before the clamp could saturate it.
int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool BossExcludedFromBossEvent(int32_t b) {
    switch (b) {
        case 1:
        case 5:
        case 9:
        case 10:
        case 15:
        case 20:
        case 25:
        case 30:
        case 35:
        case 45:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Multiples of 10 are multiples of 5 too, so the boss test has to come first: 20 is Boss, 15
// Angel, 14 Normal.
RoomKind KindOfRoom(int32_t room) {
    if (room % 10 == 0) return RoomKind::Boss;
    if (room % 5 != 0) return RoomKind::Normal;
    return RoomKind::Angel;
}

bool ChangesChapter(int32_t room) {
    return room == 11 || room == 21;
}

// The melee factor multiplies the draw as well: gold 10, u -1 and factor 3 pay 27, not 29.
BallReward KillBallReward(Kind kind, int32_t gold, int32_t exp, int32_t u, int32_t meleeGoldFactor,
                          int32_t meleeExpFactor) {
    if (kind == Kind::Melee) {
        return {Clamp32(static_cast<int64_t>(meleeGoldFactor) * (static_cast<int64_t>(gold) + u)),
                Clamp32(static_cast<int64_t>(meleeExpFactor) * exp)};
    }
    return {Clamp32(static_cast<int64_t>(gold) + u), exp};
}

// The boss branch never calls `draw`, so it takes no number from the caller's sequence. Its
// division drops the remainder, and a requirement below 5 gives 0.
int32_t InRunBallExp(Kind kind, int32_t requireExp, const Draw& draw) {
    return kind == Kind::Boss ? requireExp / 5 : draw(20, 40);
}

int32_t RoomCount(Kind kind) {
    return kind == Kind::Boss ? 10 : 30;
}

// The result stays within 0 to 2, the index range of the section arrays: room 9 gives 0, 10 gives
// 1, 30 and above give 2.
int32_t SectionOf(int32_t room) {
    if (room < 0) return 0;
    return room < 30 ? room / 10 : 2;
}

int32_t ScaleTruncated(int32_t value, float factor) {
    const float product = static_cast<float>(value) * factor;
    // Only NaN differs from itself. It has to be caught before the cast, because converting NaN to
    // an integer is undefined.
    if (!(product == product)) return 0;
    // As a float this limit is 2147483648, the first value that does not fit, hence >= rather than
    // >.
    if (product >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(std::trunc(product));
}

SectionValues MakeSectionValues(const EventStageEnemyInfo& row) {
    SectionValues v;
    // Truncation shows on small stats: a base of 15 becomes 15, 16 and 19 over the three sections.
    const float factors[3] = {1.0f, 1.1f, 1.3f};
    for (size_t s = 0; s < 3; ++s) {
        v.enemyBaseDamage[s] = ScaleTruncated(row.enemyBaseDamage, factors[s]);
        v.enemyBaseHp[s] = ScaleTruncated(row.enemyBaseHp, factors[s]);
        v.bossBaseDamage[s] = ScaleTruncated(row.bossBaseDamage, factors[s]);
        v.bossBaseHp[s] = ScaleTruncated(row.bossBaseHp, factors[s]);
        v.enemyGold[s] = row.enemyGold;
        v.enemyExp[s] = row.enemyExp;
        v.bossGold[s] = row.bossGold;
        v.bossExp[s] = row.bossExp;
        v.dropValue[s] = {row.dropMin, row.dropMax};
    }
    return v;
}

std::pair<int32_t, int32_t> EnemyCountRange(int32_t layout, int32_t currentStage, bool melee) {
    // Adding 3 makes the count step up at stages 7, 17 and 27. Melee in stage 17 has a = 2 and m =
    // 1: 6 to 7 enemies in layout 0, 7 to 9 in the other.
    const int32_t a = (std::max(currentStage, 0) + 3) / 10;
    const int32_t m = melee ? 1 : 0;
    if (layout == 0) return {a + m + 3, a + m + 4};
    return {a + m + 4, a + 2 * m + 5};
}

int32_t DecorationSection(int32_t buildNumber) {
    const int32_t q = buildNumber + buildNumber / 5;
    return SectionOf(q);
}

// Taking 1 off first keeps five consecutive numbers together: bosses 6 to 10 are chapter 1, where
// StageOfBoss numbers them 1 to 5.
int32_t ChapterOfBoss(int32_t boss) {
    return std::clamp((boss - 1) / 5, 0, 7);
}

int32_t StageOfBoss(int32_t boss) {
    return boss - 5 * ((boss - 1) / 5);
}

int32_t BossEventTier(int32_t room) {
    return room < 9 ? std::max(room, 0) / 3 : 2;
}

std::vector<int32_t> EnemyPool(Kind kind, const std::vector<EnemyInfo>& enemies) {
    std::vector<int32_t> pool;
    if (kind == Kind::Boss) return pool;
    for (const EnemyInfo& e : enemies) {
        if (e.enemyIdx < 1 || e.enemyIdx > kEnemyTemplates) continue;
        const bool fits = kind == Kind::Melee ? e.enemyAttackType <= 999 : e.enemyAttackType >= 1000;
        if (fits) pool.push_back(e.enemyIdx);
    }
    return pool;
}

std::vector<int32_t> BossPool(Kind kind, const std::vector<EnemyInfo>& bosses) {
    std::vector<int32_t> pool;
    for (const EnemyInfo& e : bosses) {
        const int32_t b = e.enemyIdx;
        if (b < 1 || b > kBossRooms) continue;
        // Melee and ranged each accept one exact attack type and leave out bosses 1 and 9; the
        // boss event accepts the whole 2000 to 2999 band less its own exclusion list.
        bool fits = false;
        if (kind == Kind::Melee)
            fits = e.enemyAttackType == 2000 && b != 1 && b != 9;
        else if (kind == Kind::Range)
            fits = e.enemyAttackType == 2001 && b != 1 && b != 9;
        else
            fits = e.enemyAttackType >= 2000 && e.enemyAttackType <= 2999 && !BossExcludedFromBossEvent(b);
        if (fits) pool.push_back(b);
    }
    return pool;
}

std::vector<int32_t> DrawBosses(Kind kind, std::vector<int32_t> pool) {
    std::vector<int32_t> bosses;
    if (pool.empty()) return bosses;
    const int32_t n = static_cast<int32_t>(pool.size());
    if (kind != Kind::Boss) {
        std::vector<int32_t> left;
        for (int32_t i = 0; i < 3; ++i) {
            // Refilled only once used up: with a pool of two, the third draw starts from a full
            // copy again and repeats one of them.
            if (left.empty()) left = pool;
            const int32_t at = engine::Random::Range(0, static_cast<int32_t>(left.size()));
            bosses.push_back(left[static_cast<size_t>(at)]);
            left.erase(left.begin() + at);
        }
        return bosses;
    }
    for (int32_t i = 0; i < 60; ++i) {
        const int32_t a = engine::Random::Range(0, n);
        const int32_t b = engine::Random::Range(0, n);
        std::swap(pool[static_cast<size_t>(a)], pool[static_cast<size_t>(b)]);
    }
    for (int32_t i = 0; i < 10; ++i) bosses.push_back(pool[static_cast<size_t>(i % n)]);
    // Range excludes its upper bound, so this gives 5, 10 and so on up to 40. It replaces the
    // pool's tenth pick without consulting the pool.
    bosses[9] = 5 * engine::Random::Range(1, 9);
    return bosses;
}

int32_t DrawEquipmentIndex() {
    return engine::Random::Range(0, 100) < 30 ? engine::Random::Range(1, 7) : engine::Random::Range(7, 33);
}

ResultFigures MakeResultFigures(const ResultInput& in) {
    ResultFigures out;
    out.stageCount = in.currentStage;
    out.currentStage = in.currentStage;
    // The room in which an uncleared run ended does not count: ending in room 12 reports 11.
    if (!in.endedCleared) {
        out.stageCount -= 1;
        out.currentStage -= 1;
    }
    out.stageCount = std::max(out.stageCount, 0);
    out.currentStage = std::max(out.currentStage, 0);
    // With an increase of 100 and the bonus on, the rate is 120 percent, so 500 gold becomes 600.
    const int64_t goldPercent = static_cast<int64_t>(in.goldIncrease) + (in.noPassBonus ? 0 : 20);
    out.gold = Clamp32(std::max<int64_t>(0, static_cast<int64_t>(in.gold) * goldPercent / 100));
    out.exp = Clamp32(std::max<int64_t>(0, static_cast<int64_t>(in.exp) * in.userExpIncrease / 100));
    if (in.kind == Kind::Melee) {
        // The tiers test the already reduced stage, highest first. A melee run lost in room 10
        // counts as 9 and earns no bonus; one counted as 20 adds 3 percent of the level's
        // experience, 30 for 1000.
        float percent = 0.0f;
        if (out.currentStage >= 30)
            percent = 0.05f;
        else if (out.currentStage >= 20)
            percent = 0.03f;
        else if (out.currentStage >= 10)
            percent = 0.01f;
        if (percent > 0.0f) {
            const int32_t bonus = engine::Mathf::RoundToInt(static_cast<float>(in.levelExp) * percent);
            out.exp = Clamp32(static_cast<int64_t>(out.exp) + bonus);
        }
    }
    return out;
}

std::pair<int32_t, int32_t> SpecialTokens(Kind kind, int32_t stageCount, int32_t dailyBefore) {
    // The boss event pays 2 tokens a stage, the others 5 for each full ten: 25 stages give 10.
    // With 95 already earned that day, only 5 of them are granted and the total stops at 100.
    const int32_t a = kind == Kind::Boss ? std::max(stageCount, 0) * 2 : (std::max(stageCount, 0) / 10) * 5;
    const int32_t room = std::max(0, 100 - dailyBefore);
    const int32_t granted = std::min(a, room);
    const int32_t daily = std::min(Clamp32(static_cast<int64_t>(dailyBefore) + a), 100);
    return {granted, daily};
}

StripCell StripCellOf(Kind kind, int32_t currentStage, int32_t slot) {
    StripCell cell;
    // Slot 2 is the current room, so in room 1 the slots stand for -1 to 3 and the first two come
    // out empty.
    const int32_t v = currentStage + slot - 2;
    const int32_t last = RoomCount(kind);
    if (v < 1 || v > last) {
        cell.stageSprite = 0;
        cell.backgroundSprite = -2;  // the stage sprite 0 on the background too
        return cell;
    }
    if (v % 10 == 0) {
        cell.stageSprite = 2;
        // Slots 0 and 1 are rooms already passed; their background stays at -1.
        if (slot >= 2) cell.backgroundSprite = 3;
        return cell;
    }
    if (kind != Kind::Boss && v % 5 == 0) {
        cell.stageSprite = 1;
        if (slot >= 2) cell.backgroundSprite = 2;
        return cell;
    }
    cell.text = std::to_string(v);
    cell.stageSprite = 0;
    cell.backgroundSprite = slot == 2 ? 0 : (slot > 2 ? 1 : 4);
    return cell;
}

}  // namespace event_rules
