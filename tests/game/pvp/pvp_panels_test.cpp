/*
 * Checks the hero detail panel and the pause roster: the numbers they show, when they open and in
 * what order the roster stands. The fixture registers the PvP templates, builds the battle and
 * hands the manager a detail panel that starts switched off. Tests open it through the manager or
 * by holding a draw slot, with StepSeconds supplying the time, and then read its active flag and
 * texts.
 */
#include <gtest/gtest.h>

#include "content/pvp/pvp_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "game/pvp/screens/pvp_draw_slots.h"
#include "game/pvp/screens/pvp_panels.h"
#include "tests/game/pvp/pvp_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

using pvp_test::PvpTest;

class PvpPanelsTest : public PvpTest {
protected:
    PvpPanelsTest() {
        // Registered up front; the pause test later loads its slot prefab by path.
        content::pvp::RegisterPvpTemplates();
        BuildBattle();
        manager->gameState = PvpGameState::Start;
        engine::GameObject* object = engine::GameObject::Create("Detail");
        detail = object->AddComponent<PvpHeroDetailPanel>();
        // The order matters: attack is entry 0 and health is entry 1.
        detail->statusTexts = {engine::GameObject::Create("Attack")->AddComponent<engine::Text>(),
                               engine::GameObject::Create("Health")->AddComponent<engine::Text>()};
        // Starts off, so an active panel later proves that something opened it.
        object->SetActive(false);
        manager->detailPanel = detail;
    }
    PvpHeroDetailPanel* detail = nullptr;
};

TEST_F(PvpPanelsTest, TheDetailShowsTheBattlesAttackAndHealth) {
    // Each upgrade adds a tenth of the base, and stars multiply attack by 1, 1.4 and 1.8 and
    // health by 1, 1.5 and 2. Two upgrades at star 2 give 1000 * 1.2 * 1.4 = 1680 and 2000 * 1.2 *
    // 1.5 = 3600.
    const struct {
        int32_t upgrades, star;
        int32_t attack, health;
    } cases[] = {{0, 1, 1000, 2000}, {2, 2, 1680, 3600}, {5, 3, 2700, 6000}, {1, 1, 1100, 2200}};
    for (const auto& c : cases) {
        const PvpDetailStats stats = PvpDetailStatsOf(1000, 2000, c.upgrades, c.star);
        EXPECT_EQ(stats.attack, c.attack) << c.upgrades << " " << c.star;
        EXPECT_EQ(stats.health, c.health) << c.upgrades << " " << c.star;
    }
    // Hero 5 (archer) at star 2 with two archer upgrades.
    mine->summonHeroStarCnt[5] = 2;
    mine->attackTypeUpgradeCnt[1] = 2;
    manager->OpenDetailPanel(5);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(manager->isOnHeroDetailPanel);
    const int32_t base = mine->GetHeroBaseAttack(5, 4, 2);
    // 1.2 stands for the two upgrades and 1.4 for star 2; the product is cut to a whole number,
    // not rounded.
    EXPECT_EQ(detail->statusTexts[0]->text,
              std::to_string(static_cast<int32_t>(1.2f * static_cast<float>(base) * 1.4f)));
    manager->BackKey();
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    EXPECT_FALSE(manager->isOnHeroDetailPanel);
}

TEST_F(PvpPanelsTest, ALongPressOpensTheDetailOnceAndNeverWhilePaused) {
    auto* slot = engine::GameObject::Create("Slot")->AddComponent<PvpHeroSlot>();
    slot->InitSlot(5, 4, 1);
    slot->PointerDown();
    StepSeconds(0.3f);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // Half a second in total: the press must open the panel somewhere after 0.3 s and by 0.5 s.
    StepSeconds(0.2f);
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_TRUE(slot->isOnDetail);
    // Closed while the pointer is still down, so the next second shows that the same press does
    // not open it again.
    detail->ClosePanel();
    StepSeconds(1.0f);
    EXPECT_FALSE(detail->gameObject()->activeSelf()) << "once per press";
    slot->PointerUp();
    engine::Time::SetTimeScale(0.0f);
    slot->PointerDown();
    StepSeconds(1.0f);
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    // The scale belongs to the engine's clock and not to this test's objects, so it is put back to
    // normal.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(PvpPanelsTest, ThePauseRosterIsBuiltAtTheFirstOpeningOnly) {
    engine::GameObject* object = engine::GameObject::Create("Pause");
    auto* pause = object->AddComponent<PvpPausePanel>();
    pause->slotTemplate = engine::Resources::LoadPrefab("PVP_UI/PauseHeroSlot");
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[7].hero_combat = 900;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[2].hero_combat = 900;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[4].hero_combat = 1200;
    pause->OpenPanel();
    // Stops the test on a wrong count, because the loop below indexes into the list.
    ASSERT_EQ(pause->rosterSlots.size(), 22u);
    // By combat power, then grade (hero 7 is of grade 4, hero 2 of grade 3); then grade 6 heroes at 0.
    const int32_t order[] = {4, 7, 2, 14};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pause->rosterSlots[i]->heroIdx, order[i]) << i;
    EXPECT_EQ(pause->rosterSlots[3]->heroCpText->text, "0");
    // Would move hero 0 to the front if the roster were built again; the second opening must still
    // show hero 4 first.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat = 5000;
    pause->OffPanel();
    pause->OpenPanel();
    EXPECT_EQ(pause->rosterSlots.size(), 22u);
    EXPECT_EQ(pause->rosterSlots[0]->heroIdx, 4);
    EXPECT_TRUE(pause->heroBuffNameText == nullptr || pause->heroBuffNameText->text.empty());
}

}  // namespace
