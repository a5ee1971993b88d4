/*
 * Holds the tower's rules as functions without state of their own, so the same arguments and draws
 * give the same result. Randomness comes in only through the Draw argument, which makes the number
 * and order of draws part of each result. DrawPathTypes and MakeBossOrder lay out a run; the
 * others turn a floor, a grade or a time into a number or text.
 */
#include "game/modes/tower/tower_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace tower_rules {

namespace {

std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

int64_t WholeSeconds(float seconds) {
    // The negated test also catches NaN, which a plain seconds <= 0 would let through. The cap
    // below keeps the cast within the range of int64_t.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<int64_t>(std::min(seconds, 9.0e15f));
}

}  // namespace

std::array<int32_t, kPathLength> DrawPathTypes(int32_t topPoint, int32_t devilStageCnt, int32_t bossStageCnt,
                                               const Draw& draw) {
    std::array<int32_t, kPathLength> types;
    types.fill(kNormal);
    size_t i = 0;
    // The special room: 40 in 100, or 40 in 60 once the run holds 1500 points.
    const int32_t b = topPoint >= 1500 ? draw(0, 60) : draw(0, 100);
    if (b < 40) {
        // No devil room after three of them: the draw then stops short of the devil's share.
        const int32_t c = devilStageCnt < 3 ? draw(0, 100) : draw(0, 70);
        // With the shorter draw c is at most 69, so the devil's share from 70 up can't be reached.
        types[0] = c < 40 ? kMerchant : c < 70 ? kAngel : kDevil;
        i = 1;
    }
    // Elites: one (50 %), two (20 %) or none.
    const int32_t d = draw(0, 100);
    if (d < 50) {
        types[i++] = kElite;
    } else if (d < 70) {
        types[i++] = kElite;
        types[i++] = kElite;
    }
    // The hidden node; a path never holds both merchant kinds, and no random boss after four.
    if (draw(0, 100) < 50) {
        // Works only before the shuffle, while the special room is still at index 0. The upper
        // bound is exclusive: kRandomBoss + 1 lets the random boss in, kRandomBoss stops at the
        // hidden elite.
        const int32_t lo = types[0] == kMerchant ? kHiddenNormal : kSaleMerchant;
        const int32_t hi = bossStageCnt < 4 ? kRandomBoss + 1 : kRandomBoss;
        types[i] = draw(lo, hi);
    }
    for (int32_t k = 0; k < 60; ++k) {
        const int32_t x = draw(0, kPathLength);
        const int32_t y = draw(0, kPathLength);
        std::swap(types[static_cast<size_t>(x)], types[static_cast<size_t>(y)]);
    }
    return types;
}

// Types 1 to 5 have a pair of sprites each, so an elite (2) gives 4 passed and 5 open. From 6 up
// all types share 12 and 13, so the mark doesn't reveal what a hidden node holds.
int32_t NodeSprite(int32_t nodeType, bool passed) {
    if (nodeType >= kSaleMerchant) return passed ? 12 : 13;
    return passed ? 2 * nodeType : 2 * nodeType + 1;
}

BossOrder MakeBossOrder(std::vector<int32_t>& bossList, const std::function<int32_t(int32_t)>& difficultyOf,
                        const Draw& draw, const std::array<int32_t, 3>& fixedBosses,
                        const std::array<int32_t, 3>& fixedSections) {
    BossOrder order;
    const int32_t n = static_cast<int32_t>(bossList.size());
    if (n > 0) {
        for (int32_t k = 0; k < 60; ++k) {
            const int32_t a = draw(0, n);
            const int32_t b = draw(0, n);
            std::swap(bossList[static_cast<size_t>(a)], bossList[static_cast<size_t>(b)]);
        }
    }
    // Sections beyond the end of a short list get 0, meaning no boss.
    for (size_t k = 0; k < order.bossIdx.size(); ++k)
        order.bossIdx[k] = k < bossList.size() ? bossList[k] : 0;
    for (size_t f = 0; f < fixedBosses.size(); ++f)
        order.bossIdx[static_cast<size_t>(fixedSections[f])] = fixedBosses[f];
    // Only bosses after the tenth become random bosses, so none of them is also drawn for a
    // section. Difficulties other than 0 and 1 go in neither list.
    for (size_t k = order.bossIdx.size(); k < bossList.size(); ++k) {
        const int32_t difficulty = difficultyOf(bossList[k]);
        if (difficulty == 0) order.randomBosses0.push_back(bossList[k]);
        if (difficulty == 1) order.randomBosses1.push_back(bossList[k]);
    }
    return order;
}

std::string BossRoomPath(int32_t a) {
    static const char* const kChapters[] = {"Stage/Ch1/", "Stage/Ch2/", "Stage/Ch3/", "Stage/Ch4/",
                                            "Stage/Ch5/", "Stage/Ch6/", "Stage/Ch7/", "Stage/Ch8/"};
    if (a < 1 || a > 40) return {};
    // Five bosses to a chapter: id 13 gives c = 12 / 5 + 1 = 3 and boss 13 - 10 = 3, so
    // "Stage/Ch3/Boss3".
    const int32_t c = (a - 1) / 5 + 1;
    return std::string(kChapters[c - 1]) + "Boss" + std::to_string(a - 5 * (c - 1));
}

int32_t KillBallPoints(int32_t floor, bool isBoss, bool eliteNode, bool reused, const Draw& draw) {
    if (!reused) return isBoss ? floor / 10 * 50 + 50 : draw(-1, 2) + 10;
    if (isBoss) return 100;
    if (floor % 10 != 0 && eliteNode) return draw(-1, 2) + 20;
    return draw(-1, 2) + 10;
}

float MaxHpPercentFactor(int32_t floor) {
    if (floor < 50) return 0.0f;
    if (floor >= 100) return 0.1f;
    // Rises by 0.01 every ten floors: 0.01 at floor 50, 0.05 at 90 to 99, then a jump to 0.1 at
    // 100.
    return 0.01f * static_cast<float>(floor / 10 - 4);
}

int32_t SummonRow(int32_t floor) {
    int32_t row = std::min(floor, kTopFloor);
    // Applied after the cap, so floor 100 and everything above it use row 99.
    if (row % 10 == 0) row -= 1;
    return row;
}

int32_t HalfToEven(int32_t value) {
    // nearbyint follows the current rounding mode, which is to even by default: 5 gives 2 and 7
    // gives 4.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(value) * 0.5));
}

int32_t RaidTokens(int32_t f) {
    // The steps grow with the floor: 49 gives 9, 50 gives 10, 79 gives 15, 80 gives 17 and 99
    // gives 23.
    if (f < 50) return std::max(f, 0) / 10 + 5;
    if (f < 80) return (f - 50) / 5 + 10;
    if (f < 100) return (f - 80) / 5 * 2 + 17;
    return 25;
}

std::string RecordText(float seconds) {
    const int64_t t = WholeSeconds(seconds);
    return TwoDigits(t / 3600) + ":" + TwoDigits(t / 60 % 60) + ":" + TwoDigits(t % 60);
}

std::string ClockText(float seconds) {
    const int64_t t = WholeSeconds(seconds);
    return TwoDigits(t / 3600) + " : " + TwoDigits(t / 60 % 60) + " : " + TwoDigits(t % 60);
}

std::string SkillListText(const std::vector<int32_t>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ",";
        text += std::to_string(ids[i]);
    }
    return text;
}

int32_t GoodsPrice(int32_t goodsType, bool sale) {
    static constexpr int32_t kNormal[] = {200, 500, 300};
    static constexpr int32_t kSale[] = {160, 400, 240};
    // A skill (type 3) also gets 0 here, as its price depends on the grade and comes from
    // SkillPrice.
    if (goodsType < 0 || goodsType > 2) return 0;
    return sale ? kSale[goodsType] : kNormal[goodsType];
}

int32_t SkillPrice(int32_t grade, bool sale) {
    static constexpr int32_t kNormal[] = {200, 300, 500, 800, 1000};
    static constexpr int32_t kSale[] = {160, 240, 400, 640, 800};
    const int32_t g = std::clamp(grade, 1, 5);
    return sale ? kSale[g - 1] : kNormal[g - 1];
}

int32_t RoomEnemyCount(int32_t floor, int32_t slot, const Draw& draw) {
    // Floor 20 and slot 5 give a = 1, so 6 or 7 enemies. The cap of 12 first matters at a = 7,
    // where the draw could give 13.
    const int32_t a = (floor + slot) / 15;
    return std::min(draw(a + 5, a + 7), 12);
}

}  // namespace tower_rules
