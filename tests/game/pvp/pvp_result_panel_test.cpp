/*
 * Checks what the end-of-battle panel shows: the rating change and its count, the play time, the
 * hero list and the damage page. The fixture builds a battle and an inactive panel with just the
 * text fields these tests read. Tests that need slots, sprites or a slot template add them before
 * opening the page. For the rating, the order is SetStartPvpPoint, OnPanel, then
 * StartRatingEffect, and the shown number moves only in the last step.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/pvp/pvp_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/account/ranking/pvp_tier.h"
#include "game/pvp/screens/pvp_game_result_panel.h"
#include "tests/game/pvp/pvp_fixture.h"

namespace {

using pvp_test::PvpTest;

// The text sits on a new object of its own, named by the argument, and the caller gets only the
// component.
engine::Text* MakeText(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::Text>();
}

class PvpResultPanelTest : public PvpTest {
protected:
    PvpResultPanelTest() {
        content::pvp::RegisterPvpTemplates();
        BuildBattle();
        engine::GameObject* object = engine::GameObject::Create("GameResultPanel");
        panel = object->AddComponent<PvpGameResultPanel>();
        panel->ratingText = MakeText("Rating");
        panel->getRatingText = MakeText("GetRating");
        panel->playTimeText = MakeText("PlayTime");
        panel->userNameText = MakeText("UserName");
        // The panel starts hidden, so finding it active later shows that OnPanel opened it.
        object->SetActive(false);
    }
    PvpGameResultPanel* panel = nullptr;
};

TEST_F(PvpResultPanelTest, TheRatingCountsFromTheStartToThePanelsOwnReckoning) {
    // Results are 0 for a loss, 1 for a win and 2 for a draw. Tier 1 includes 1100 but not 1095,
    // so 1095 + 10 = 1105 triggers Up, while 1100 - 10 = 1090 triggers Down.
    const struct {
        int32_t start;
        int32_t result;
        const char* change;
        const char* shownAfter;
        const char* trigger;  // of the tier icon
    } cases[] = {
        {500, 0, "+ 0", "500", ""},  // a loss at 500 or less costs nothing and counts nothing
        {501, 0, "- 10", "491", ""},       {1095, 1, "+ 10", "1105", "Up"},  // into tier 1
        {1100, 1, "+ 10", "1110", ""},                                       // stays in tier 1
        {1100, 0, "- 10", "1090", "Down"}, {1300, 2, "+ 0", "1300", ""},     // a draw counts nothing
    };
    for (const auto& c : cases) {
        // All cases share one panel, so an "Up" left from an earlier case would spoil those that
        // expect no trigger.
        panel->tierTrigger.clear();
        panel->SetStartPvpPoint(c.start, pvp_tier::TierOf(c.start));
        panel->OnPanel(100.0f, c.result);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(panel->getRatingText->text, c.change) << c.start << " " << c.result;
        // Until the effect starts, the text still holds the starting rating, although the change
        // is already shown beside it.
        EXPECT_EQ(panel->ratingText->text, std::to_string(c.start));
        EXPECT_EQ(panel->userNameText->text, "Me");
        panel->StartRatingEffect();
        // The count has to reach its final value within these 1.2 seconds.
        StepSeconds(1.2f);
        EXPECT_EQ(panel->ratingText->text, c.shownAfter) << c.start << " " << c.result;
        EXPECT_EQ(panel->tierTrigger, c.trigger) << c.start << " " << c.result;
    }
}

// Fractions are cut, not rounded: 59.9 gives 59 seconds. Whole hours drop out: 3725 s is 1 h 2 min
// 5 s and shows as "02 : 05".
TEST_F(PvpResultPanelTest, ThePlayTimeShowsMinutesAndSecondsWithinTheHour) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{125.7f, "02 : 05"},
                 {59.9f, "00 : 59"},
                 {3725.0f, "02 : 05"},
                 {0.0f, "00 : 00"},
                 {255.3f, "04 : 15"}};
    for (const auto& c : cases) EXPECT_EQ(pvp_result::PlayTimeText(c.seconds), c.text) << c.seconds;
    panel->OnPanel(125.7f, 1);
    EXPECT_EQ(panel->playTimeText->text, "02 : 05");
}

TEST_F(PvpResultPanelTest, HeroesAreListedByStarsThenGradeThenIndex) {
    for (int32_t i = 0; i < 22; ++i) {
        auto* slot = engine::GameObject::Create("Slot")->AddComponent<PvpResultHeroSlot>();
        panel->resultSlots.emplace_back(slot);
    }
    // Stars outrank grade: hero 2 with three stars leads hero 16 although its grade is lower.
    // Between heroes 16 and 1, both at two stars, the higher grade goes first.
    mine->summonHeroStarCnt[2] = 3;   // grade 3
    mine->summonHeroStarCnt[16] = 2;  // grade 6
    mine->summonHeroStarCnt[1] = 2;   // grade 3
    panel->OnPanel(10.0f, 0);
    const int32_t first[] = {2, 16, 1, 14, 15};  // then the one-star heroes: grade 6 first (14, 15, ...)
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(panel->resultSlots[i]->heroIdx, first[i]) << i;
    EXPECT_EQ(panel->resultSlots[0]->heroStar, 3);
}

TEST_F(PvpResultPanelTest, TheDamagePageListsHeroesByDamageDealtAndIsBuiltOnce) {
    panel->damageSlotTemplate = engine::Resources::LoadPrefab("PVP_UI/DamageDetailSlot");
    panel->damageDetailPanel = engine::GameObject::Create("DamagePage");
    for (int32_t i = 0; i < 3; ++i) panel->orderSprites.push_back(std::make_shared<engine::Sprite>());
    // Damage dealt is stored as a negative number and shown without its sign, so -1500 is the
    // largest entry. Heroes 1 and 3 tie at 500.
    manager->heroDamgeValue[3] = -500;
    manager->heroDamgeValue[9] = -1500;
    manager->heroDamgeValue[1] = -500;
    manager->heroDamgeValue[12] = -20;
    panel->OnDetailPanel();
    ASSERT_EQ(panel->damageDetailSlots.size(), 22u);
    // Highest damage first, equal damage by hero index; the medals for places 1 to 3, numbers after.
    const struct {
        const char* damage;
        // Places with a medal have an empty number text. The fifth row belongs to a hero without
        // damage, which shows "-" but still gets its place number.
        const char* order;
    } rows[] = {{"1500", ""}, {"500", ""}, {"500", ""}, {"20", "4"}, {"-", "5"}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(panel->damageDetailSlots[i]->heroDamageText->text, rows[i].damage) << i;
        EXPECT_EQ(panel->damageDetailSlots[i]->orderText->text, rows[i].order) << i;
        EXPECT_EQ(panel->damageDetailSlots[i]->orderImage->gameObject()->activeSelf(), i < 3) << i;
    }
    EXPECT_EQ(panel->damageDetailSlots[0]->orderImage->sprite, panel->orderSprites[0]);
    // Opening the page again must reuse the 22 rows; building them anew would leave 44.
    panel->OnDetailPanel();
    EXPECT_EQ(panel->damageDetailSlots.size(), 22u);
    EXPECT_TRUE(panel->damageDetailPanel->activeSelf());
}

}  // namespace
