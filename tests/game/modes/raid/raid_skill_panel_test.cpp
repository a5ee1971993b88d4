/*
 * Checks how the skill panel fills its two rows from the raid pool and what taking a row does.
 * Make builds by hand the few objects the panel works with, with no scene loaded. A test then
 * opens the offer with InitSkillPanel, reads the slots, and calls SelectSkillSet, whose effect
 * shows in the hero's skill levels and the raid manager's timer flag. Make must come first, since
 * the pointers are null until then.
 */
#include "game/modes/raid/raid_skill_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "game/account/record/player_info.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/raid/raid_game_manager.h"
#include "game/modes/raid/raid_skill_slot.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace {

// The offer panel with two rows of eleven slots, a skill manager holding a raid pool of the given maximum
// levels (skill ids 1 to n), the hero and a raid manager whose timer the choice starts.
class RaidOffer : public test_support::EngineTest {
protected:
    // The position in maxLevels decides the skill id: {1, 2, 1} gives skill 1 one level, skill 2
    // two and skill 3 one. Hero and skin are parameters because the row length depends on them.
    void Make(const std::vector<int32_t>& maxLevels, int32_t heroIdx = 3, int32_t skin = -1) {
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).currentHeroIdx = heroIdx;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[heroIdx].heroSkin = skin;
        hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        raid = modes->gameObject()->AddComponent<RaidGameManager>();
        modes->raidGameManager = raid;
        skills = engine::GameObject::Create("Skills")->AddComponent<SkillManager>();
        // One entry more than there are skills, because ids start at 1 and are used directly as
        // indices; entry 0 stays a blank Skill.
        skills->skillInfoes.assign(maxLevels.size() + 1, Skill{});
        skills->skillsRaid.clear();
        for (size_t i = 0; i < maxLevels.size(); ++i) {
            skills->skillInfoes[i + 1].Random_Skill_Index = static_cast<int32_t>(i + 1);
            skills->skillInfoes[i + 1].Random_Skill_Max_Level = maxLevels[i];
            skills->skillsRaid.push_back(static_cast<int32_t>(i + 1));
        }
        panel = engine::GameObject::Create("Panel")->AddComponent<RaidSkillPanel>();
        for (int32_t r = 0; r < 2; ++r) {
            auto& slots = r == 0 ? panel->raidSkillSlots0 : panel->raidSkillSlots1;
            for (auto& slot : slots) slot = engine::GameObject::Create("Slot")->AddComponent<RaidSkillSlot>();
        }
    }
    // Counts the slots whose object is active, which is how the panel marks a slot as part of the
    // row.
    static int32_t Shown(const std::array<engine::Ref<RaidSkillSlot>, RaidSkillPanel::kSlots>& slots) {
        return static_cast<int32_t>(std::count_if(
            slots.begin(), slots.end(), [](const auto& s) { return s->gameObject()->activeSelf(); }));
    }

    PlayerInfo* player = nullptr;
    PlayerStatus* hero = nullptr;
    GameModeManager* modes = nullptr;
    RaidGameManager* raid = nullptr;
    SkillManager* skills = nullptr;
    RaidSkillPanel* panel = nullptr;
};

TEST_F(RaidOffer, RowsOfTenOrElevenHighestIdFirstAndAWholeRowIsTaken) {
    struct Case {
        int32_t hero, skin, shown;
    };
    // Of these three, only hero 0 with skin 2 gets eleven slots; another skin or another hero gets
    // ten. The pool holds 1+2+3+1+2+3+1+2 = 15 levels, enough to fill either length.
    for (const Case c : {Case{3, -1, 10}, Case{0, 2, 11}, Case{0, 1, 10}}) {
        SCOPED_TRACE(testing::Message() << c.hero << "/" << c.skin);
        Make({1, 2, 3, 1, 2, 3, 1, 2}, c.hero, c.skin);
        panel->InitSkillPanel();
        EXPECT_EQ(Shown(panel->raidSkillSlots0), c.shown);
        EXPECT_EQ(Shown(panel->raidSkillSlots1), c.shown);
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < c.shown; ++i)
            ids.push_back(panel->raidSkillSlots0[static_cast<size_t>(i)]->skillIdx);
        // Equal neighbours pass this check on purpose: a skill may fill several slots of a row, up
        // to its maximum level, which the next loop verifies.
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end(), std::greater<int32_t>()));
        for (const int32_t id : ids)
            EXPECT_LE(std::count(ids.begin(), ids.end(), id),
                      skills->skillInfoes[static_cast<size_t>(id)].Random_Skill_Max_Level);
        EXPECT_FALSE(raid->canUpdateTime);
        int32_t granted = 0;
        // Subtracting the levels before the choice and adding them after leaves just what the
        // choice granted: one level for each slot shown.
        for (int32_t level : hero->playerSkills) granted -= level;
        panel->SelectSkillSet(0);
        for (int32_t level : hero->playerSkills) granted += level;
        EXPECT_EQ(granted, c.shown);
        EXPECT_TRUE(raid->canUpdateTime);
        // Each round calls Make again, so the old objects are destroyed and a frame is stepped
        // before new ones are created.
        engine::Destroy(modes->gameObject());
        engine::Destroy(player->gameObject());
        engine::Destroy(hero->gameObject());
        engine::Destroy(skills->gameObject());
        engine::Destroy(panel->gameObject());
        StepFrames(1);
    }
}

// The pool holds 1+2+1 = 4 levels, fewer than ten, so a row ends at 4 slots. Both rows reach 4,
// which shows that each draws on the full pool and the first does not use up skills for the
// second.
TEST_F(RaidOffer, APoolThatCannotFillARowOffersAShorterOne) {
    Make({1, 2, 1});
    panel->InitSkillPanel();
    EXPECT_EQ(Shown(panel->raidSkillSlots0), 4);
    EXPECT_EQ(Shown(panel->raidSkillSlots1), 4);
    int32_t granted = 0;
    for (int32_t level : hero->playerSkills) granted -= level;
    panel->SelectSkillSet(5);  // no such row: nothing granted
    for (int32_t level : hero->playerSkills) granted += level;
    EXPECT_EQ(granted, 0);
}

}  // namespace
