/*
 * Checks the arithmetic that turns one hit into dealt damage by running a table of named rows
 * through ComputeHit. A row pairs an input and a hero with scripted rolls, and also states how
 * many rolls the calculation must draw, so a missing or extra draw fails even when the damage is
 * right. Rows build on a neutral hero and a plain hit and change just the fields under test, which
 * keeps the expected number traceable by hand. The single test gives each row its own roll source,
 * then compares result and draw counts.
 */
#include "game/battle_core/hit_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Hands out the rolls a row scripts and counts what the arithmetic drew.
class ScriptedRolls final : public HitRolls {
public:
    ScriptedRolls(std::vector<float> percents, int32_t spread)
        : percents_(std::move(percents)), spread_(spread) {}
    float Percent() override {
        // Past the end of the script the roll is 100, which misses any critical chance below 100.
        // A row that draws too often therefore carries on without reading out of bounds.
        const float roll = next_ < percents_.size() ? percents_[next_] : 100.0f;
        // Advances even when the script has run out, so the count can exceed the number of
        // scripted rolls and expose an extra draw.
        ++next_;
        return roll;
    }
    // Returns the same percentage on each call; the counter, not the value, shows whether the
    // spread was taken once, twice or not at all.
    int32_t Spread() override {
        ++spreads;
        return spread_;
    }
    size_t percentsDrawn() const { return next_; }
    int32_t spreads = 0;

private:
    std::vector<float> percents_;
    size_t next_ = 0;
    int32_t spread_;
};

// A hero in play with neutral factors, no critical chance and double critical damage.
HeroFactors Hero() {
    // Fields not set here keep the defaults of HeroFactors, and the rows rely on those adding no
    // bonus, head shot or critical rate.
    HeroFactors hero;
    hero.present = true;
    hero.heroIdx = 1;
    hero.skin = 0;
    hero.attackType = 2;
    hero.criticalDamage = 200;
    return hero;
}

// The base is a double, so the range rows can pass values such as 3e9 that no int32_t could hold.
HitInput Basic(double base) {
    HitInput in;
    in.code = 0;
    in.base = base;
    return in;
}

// The add helper fills this by position, so the field order must match its brace list; a new field
// in the middle would shift the values after it.
struct Case {
    std::string name;
    HitInput in;
    HeroFactors hero;
    std::vector<float> percents;  // the percent rolls, in order
    int32_t spread = 0;
    // What the hit comes to, and how many percent rolls and spreads it drew.
    int32_t dealt = 0;
    bool critical = false;
    bool headShot = false;
    size_t percentsDrawn = 1;
    int32_t spreads = 1;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Input and hero are taken by value, so a block can go on changing its variables after a row
    // is added without altering that row.
    auto add = [&cases](std::string name, HitInput in, HeroFactors hero, std::vector<float> percents,
                        int32_t spread, int32_t dealt, bool critical, bool headShot, size_t percentsDrawn,
                        int32_t spreads) {
        cases.push_back({std::move(name), in, hero, std::move(percents), spread, dealt, critical, headShot,
                         percentsDrawn, spreads});
    };
    // Shared baseline for all the blocks. They copy it before changing anything; an edit to it
    // directly would leak into the rows that follow.
    HeroFactors h = Hero();

    // Spread: -5 to +5 percent of the value, truncated; never below 1.
    add("plain hit", Basic(100), h, {50}, 0, 100, false, false, 1, 1);
    add("spread low end", Basic(100), h, {50}, -5, 95, false, false, 1, 1);
    add("spread high end", Basic(100), h, {50}, 5, 105, false, false, 1, 1);
    // 99 * 1.05 = 103.95, cut to 103 where rounding would give 104.
    add("spread truncates", Basic(99), h, {50}, 5, 103, false, false, 1, 1);
    add("zero base deals 1", Basic(0), h, {50}, 0, 1, false, false, 1, 1);
    add("negative base deals 1", Basic(-50), h, {50}, 5, 1, false, false, 1, 1);
    {
        HitInput in = Basic(100);
        // The factor scales the base but not the flat bonus: 100 * 0 + 7 = 7. The minimum of 1
        // does not come into play.
        in.factor = 0.0f;
        HeroFactors hero = h;
        hero.normalBonus = 7;
        add("zero factor leaves the flat bonus", in, hero, {50}, 0, 7, false, false, 1, 1);
    }

    // Head shot: a roll under the rate, by a basic or jump hit on an enemy that could die of one, and
    // nothing else drawn.
    {
        HitInput in = Basic(100);
        in.headShotChance = true;
        HeroFactors hero = h;
        hero.headShotRate = 20;
        // 19.5 is under 20, so the hit ends there: one percent roll, no spread, and 0 dealt, since
        // the minimum of 1 is not applied to a head shot.
        add("head shot under the rate", in, hero, {19.5f}, 0, 0, false, true, 1, 0);
        // The head shot comparison is strict, so 20.0 against a rate of 20 misses. The second
        // roll, 50, is then the critical roll, hence two draws.
        add("head shot roll at the rate misses", in, hero, {20.0f, 50}, 0, 100, false, false, 2, 1);
        HitInput jump = in;
        jump.code = 1;
        add("head shot by a jump attack", jump, hero, {0.0f}, 0, 0, false, true, 1, 0);
        HitInput skill = in;
        skill.code = 4;
        // The single draw here is the critical roll. A count of 2 would mean that a head shot roll
        // had been made for a hit that can't have one.
        add("no head shot by a skill", skill, hero, {99.0f}, 0, 100, false, false, 1, 1);
        HitInput shielded = in;
        shielded.headShotChance = false;
        add("no head shot without the chance", shielded, hero, {99.0f}, 0, 100, false, false, 1, 1);
        HeroFactors noRate = hero;
        noRate.headShotRate = 0;
        add("no head shot at rate 0", in, noRate, {99.0f}, 0, 100, false, false, 1, 1);
    }

    // Critical: a roll at or under the chance (the caller's and the hero's), the critical damage on the
    // value before the spread; elemental hits, ticks and lingering areas never roll.
    {
        HeroFactors hero = h;
        hero.criticalRate = 30;
        // Unlike the head shot, a critical roll equal to the rate succeeds: 30.0 against 30
        // doubles 100 to 200.
        add("critical roll at the rate", Basic(100), hero, {30.0f}, 0, 200, true, false, 1, 1);
        add("critical roll above the rate", Basic(100), hero, {30.5f}, 0, 100, false, false, 1, 1);
        HitInput extra = Basic(100);
        extra.criticalChance = 10.0f;
        // The chances add up to 10 + 30 = 40, so 39 succeeds, though it would fail against either
        // one alone.
        add("caller's chance adds to the hero's", extra, hero, {39.0f}, 0, 200, true, false, 1, 1);
        // 101 doubles to 202, and 202 * 0.95 = 191.9 gives 191. Cutting the 5 percent share (10.1)
        // to 10 first would give 192, and spreading before doubling would give 190 from a
        // truncated 95, so the row pins both the order and the place of truncation.
        add("critical then spread", Basic(101), hero, {0.0f}, -5, 191, true, false, 1, 1);
        HeroFactors half = hero;
        half.criticalDamage = 150;
        add("critical damage truncates", Basic(33), half, {0.0f}, 0, 49, true, false, 1, 1);
        HeroFactors none = hero;
        none.criticalDamage = 0;
        add("critical damage 0 deals 1", Basic(100), none, {0.0f}, 0, 1, true, false, 1, 1);
        // The scripted 0.0 would be a critical if it were drawn, so both the damage and the draw
        // count of 0 show that no roll took place.
        for (const int32_t code : {2, 3, 6}) {
            HitInput in = Basic(100);
            in.code = code;
            add("no critical roll for code " + std::to_string(code), in, hero, {0.0f}, 0, 100, false, false,
                0, 1);
        }
        HitInput forced = Basic(100);
        forced.code = 3;
        forced.forcedCritical = true;
        add("forced critical without a roll", forced, hero, {}, 0, 200, true, false, 0, 1);
        HitInput rolledAnyway = Basic(100);
        rolledAnyway.forcedCritical = true;
        // The outcome is already settled, yet the roll is still drawn. Skipping it would change
        // how many rolls a basic hit consumes and shift the ones after it.
        add("forced critical still rolls", rolledAnyway, hero, {99.0f}, 0, 200, true, false, 1, 1);
    }
    {
        // Skills 17 and 18 make a melee hero's basic and jump hits critical, no other.
        HeroFactors melee = h;
        melee.attackType = 1;
        melee.skill17Critical = true;
        add("skill 17 on a melee basic hit", Basic(100), melee, {99.0f}, 0, 200, true, false, 1, 1);
        HitInput skill = Basic(100);
        skill.code = 4;
        add("skill 17 not on a skill hit", skill, melee, {99.0f}, 0, 100, false, false, 1, 1);
        HeroFactors ranged = melee;
        ranged.attackType = 2;
        add("skill 17 not for a ranged hero", Basic(100), ranged, {99.0f}, 0, 100, false, false, 1, 1);
        HeroFactors eighteen = h;
        eighteen.attackType = 1;
        eighteen.skill18Critical = true;
        HitInput jump = Basic(100);
        jump.code = 1;
        // Set to 1 so that the 200 comes from the critical alone and not from a jump factor.
        eighteen.jumpFactor = 1.0f;
        add("skill 18 on a melee jump hit", jump, eighteen, {99.0f}, 0, 200, true, false, 1, 1);
    }
    {
        // Hero 6 in skin 11 rolls 10 more on a frozen enemy, and hero 6 hits it 1.2 times.
        HeroFactors six = h;
        six.heroIdx = 6;
        six.skin = 11;
        HitInput iced = Basic(100);
        iced.iced = true;
        // The hero's own rate is 0, so 9.5 succeeds only through the extra 10. The damage is 100 *
        // 2 * 1.2 = 240.
        add("hero 6 skin 11 on a frozen enemy", iced, six, {9.5f}, 0, 240, true, false, 1, 1);
        add("hero 6 skin 11 on a free enemy", Basic(100), six, {9.5f}, 0, 100, false, false, 1, 1);
    }

    // Factors.
    {
        HeroFactors hero = h;
        hero.fireFactor = 1.5f;
        hero.iceFactor = 2.0f;
        HitInput fire = Basic(100);
        fire.code = 2;
        fire.element = 1;
        add("fire factor on a fire hit", fire, hero, {}, 0, 150, false, false, 0, 1);
        HitInput ice = fire;
        ice.element = 2;
        add("ice factor on an ice hit", ice, hero, {}, 0, 200, false, false, 0, 1);
        HitInput tick = fire;
        tick.code = 3;
        add("no element factor on a tick", tick, hero, {}, 0, 100, false, false, 0, 1);
    }
    {
        HeroFactors hero = h;
        hero.jumpFactor = 2.0f;
        hero.magicFactor = 1.5f;
        HitInput jump = Basic(100);
        jump.code = 1;
        add("jump factor", jump, hero, {99.0f}, 0, 200, false, false, 1, 1);
        add("no magic factor for a ranged hero", Basic(100), hero, {99.0f}, 0, 100, false, false, 1, 1);
        HeroFactors magic = hero;
        magic.attackType = 3;
        add("magic factor on a basic hit", Basic(100), magic, {99.0f}, 0, 150, false, false, 1, 1);
        // The two factors don't stack: the jump gives 100 * 2.0 = 200, not 300 with the magic
        // factor on top.
        add("a magic hero's jump takes the jump factor", jump, magic, {99.0f}, 0, 200, false, false, 1, 1);
        HitInput tick = Basic(100);
        tick.code = 3;
        add("no magic factor on a tick", tick, magic, {}, 0, 100, false, false, 0, 1);
    }
    {
        HeroFactors hero = h;
        hero.explosionSkill = 2;
        HitInput blast = Basic(100);
        blast.code = 5;
        // Two levels add 2 * 0.25 to a factor of 1, so 100 becomes 150.
        add("explosion skill adds a quarter a level", blast, hero, {99.0f}, 0, 150, false, false, 1, 1);
        add("explosion skill only on explosions", Basic(100), hero, {99.0f}, 0, 100, false, false, 1, 1);
        HeroFactors succubus = h;
        succubus.heroIdx = 8;
        succubus.succubusPassive = 5;
        add("hero 8's stacks", Basic(100), succubus, {99.0f}, 0, 110, false, false, 1, 1);
        HeroFactors thirteen = h;
        thirteen.heroIdx = 13;
        thirteen.skin = 22;
        HitInput marked = Basic(100);
        marked.marked = true;
        // 1 + 0.3 in single precision lies just under 1.3.
        add("skin 22's mark", marked, thirteen, {99.0f}, 0, 129, false, false, 1, 1);
        add("skin 22 without the mark", Basic(100), thirteen, {99.0f}, 0, 100, false, false, 1, 1);
    }
    {
        // The aura: after the hero's own factors on an ordinary enemy, before the skills' on a raid boss.
        HeroFactors hero = h;
        hero.heroIdx = 16;
        hero.explosionSkill = 2;
        HitInput blast = Basic(100);
        blast.code = 5;
        blast.inAura = true;
        // The skill raises the factor to 1.5 and the aura then multiplies it by 1.1: 1.65, so 165.
        add("aura after the explosion skill", blast, hero, {99.0f}, 0, 165, false, false, 1, 1);
        HitInput raid = blast;
        raid.raidCount = true;
        // With the aura first the factor is 1.1, and the skill adds its 0.5 on top: 1.6, so 160.
        // The order matters because one step multiplies and the other adds.
        add("raid: aura before the explosion skill", raid, hero, {99.0f}, 0, 160, false, false, 1, 1);
        HitInput outside = blast;
        outside.inAura = false;
        add("no aura outside it", outside, hero, {99.0f}, 0, 150, false, false, 1, 1);
        HeroFactors skin25 = hero;
        skin25.heroIdx = 12;
        skin25.skin = 25;
        skin25.explosionSkill = 0;
        HitInput plain = Basic(100);
        plain.inAura = true;
        add("hero 12 skin 25's aura", plain, skin25, {99.0f}, 0, 110, false, false, 1, 1);
    }

    // The flat bonus: the boss bonus on bosses; on ordinary enemies the normal one and the ranged or melee
    // one; none for elemental hits and ticks.
    {
        HeroFactors hero = h;
        hero.bossBonus = 40;
        hero.normalBonus = 10;
        hero.rangedBonus = 3;
        hero.meleeBonus = 5;
        // The input keeps its default enemy attack type, which earns the melee bonus: 100 + 10 + 5
        // = 115.
        add("melee enemy bonus", Basic(100), hero, {99.0f}, 0, 115, false, false, 1, 1);
        HitInput ranged = Basic(100);
        ranged.enemyAttackType = 1;
        add("ranged enemy bonus", ranged, hero, {99.0f}, 0, 113, false, false, 1, 1);
        HitInput other = Basic(100);
        other.enemyAttackType = 2;
        add("other enemy takes the normal bonus only", other, hero, {99.0f}, 0, 110, false, false, 1, 1);
        HitInput boss = Basic(100);
        boss.enemyType = 1;
        // Just the boss bonus counts here: 100 + 40. The normal and melee bonuses, though set,
        // stay out.
        add("boss bonus", boss, hero, {99.0f}, 0, 140, false, false, 1, 1);
        HitInput elemental = boss;
        elemental.code = 2;
        elemental.element = 4;
        add("no bonus on an elemental hit", elemental, hero, {}, 0, 100, false, false, 0, 1);
        // Changes the hero for the next row only; the rows above already hold their own copies.
        hero.criticalRate = 100;
        // The bonus joins before the critical: (100 + 40) * 2 = 280. Added afterwards it would
        // give 240.
        add("critical takes the bonus too", boss, hero, {0.0f}, 0, 280, true, false, 1, 1);
    }

    // Without a hero: no head shot, no bonus, the caller's chance alone and 100 percent critical damage.
    {
        // Not marked present, so the head shot rate and boss bonus set below must have no effect.
        // The one draw is the critical roll.
        HeroFactors none;
        none.headShotRate = 50;
        none.bossBonus = 40;
        HitInput in = Basic(100);
        in.headShotChance = true;
        in.enemyType = 1;
        in.forcedCritical = true;
        // The hit is reported as critical but still deals 100, because critical damage without a
        // hero is 100 percent.
        add("no hero", in, none, {99.0f}, 0, 100, true, false, 1, 1);
        HitInput chance = Basic(100);
        chance.criticalChance = 20.0f;
        add("no hero, the caller's chance", chance, none, {20.0f}, 0, 100, true, false, 1, 1);
    }

    // The int range: an ordinary enemy clamps value plus bonus before the spread, a raid boss counts it
    // whole.
    {
        HeroFactors hero = h;
        hero.bossBonus = 10;
        HitInput big = Basic(3e9);
        big.enemyType = 1;
        // 3e9 plus the bonus is held to 2147483647, and 95 percent of that is 2040109464.65, cut
        // to 2040109464. Clamping only after the spread would leave the full int maximum.
        add("huge value clamps before the spread", big, hero, {99.0f}, -5, 2040109464, false, false, 1, 1);
        HitInput raid = big;
        raid.raidCount = true;
        // The value alone is held to 2147483647 and the bonus of 10 goes past it: 2147483657 *
        // 0.95 = 2040109474.15. The sum needs a type wider than 32 bits.
        add("raid counts value and bonus whole", raid, hero, {99.0f}, -5, 2040109474, false, false, 1, 1);
        add("huge value saturates", big, hero, {99.0f}, 5, INT32_MAX, false, false, 1, 1);
        HitInput critical = Basic(2e9);
        critical.forcedCritical = true;
        // Doubling gives 4e9, which is clamped before the spread as well, so the result matches
        // the first row of this block.
        add("critical saturates", critical, hero, {99.0f}, -5, 2040109464, true, false, 1, 1);
        add("huge negative value deals 1", Basic(-3e9), hero, {99.0f}, 0, 1, false, false, 1, 1);
    }
    return cases;
}

TEST(ComputeHit, TableOfHits) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new roll source for each row starts both counters at zero and the script at its first
        // roll.
        ScriptedRolls rolls(c.percents, c.spread);
        const HitResult r = ComputeHit(c.in, c.hero, rolls);
        // These checks don't stop at the first failure, so one run reports each field that
        // differs, labelled with the row's name.
        EXPECT_EQ(r.headShot, c.headShot);
        EXPECT_EQ(r.critical, c.critical);
        EXPECT_EQ(r.dealt, c.dealt);
        EXPECT_EQ(rolls.percentsDrawn(), c.percentsDrawn);
        EXPECT_EQ(rolls.spreads, c.spreads);
        // The result must say whether a percent roll was drawn; the spread alone does not count as
        // one.
        EXPECT_EQ(r.rolled, c.percentsDrawn > 0);
        // Guards the index below: with an expected count of 0, subtracting 1 from a size_t would
        // wrap around. A row expecting n draws must also script at least n rolls.
        if (c.percentsDrawn > 0) {
            // The last roll drawn is the one reported: for the head shot that misses at 20.0 this
            // is the critical roll of 50.
            EXPECT_EQ(r.lastRoll, c.percents[c.percentsDrawn - 1]);
        }
    }
}

}  // namespace
