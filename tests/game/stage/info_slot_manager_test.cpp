#include "game/hero/info_slot_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hero/player_status.h"
#include "tests/support/engine_test.h"

namespace {

// A status row of `count` slots (slot 0 the passive's) with a hero.
class InfoSlotTest : public test_support::EngineTest {
protected:
    void Build(int32_t count) {
        hero = engine::GameObject::Create("Hero")->AddComponent<PlayerStatus>();
        row = engine::GameObject::Create("InfoSlots")->AddComponent<InfoSlotManager>();
        for (int32_t i = 0; i < count; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Slot", row->transform());
            auto* slot = go->AddComponent<InfoSlot>();
            slot->slotImage =
                engine::GameObject::Create("Image", go->transform())->AddComponent<engine::Image>();
            slot->slotText =
                engine::GameObject::Create("Text", go->transform())->AddComponent<engine::Text>();
            go->SetActive(false);
            row->infoSlots.emplace_back(slot);
        }
    }
    // What each effect slot shows: (kind, id) of a shown slot, (-1, -1) for a hidden or free one.
    std::vector<std::pair<int32_t, int32_t>> Row() const {
        std::vector<std::pair<int32_t, int32_t>> shown;
        for (size_t i = 1; i < row->infoSlots.size(); ++i) {
            const InfoSlot& s = *row->infoSlots[i];
            const bool on = s.isUsed && s.gameObject()->activeSelf();
            shown.emplace_back(on ? s.slotType : -1, on ? s.idx : -1);
        }
        return shown;
    }
    PlayerStatus* hero = nullptr;
    InfoSlotManager* row = nullptr;
};

using Icons = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(InfoSlotTest, IconsFollowEachOtherAndArePackedOnceTheRowsEndIsPassed) {
    Build(5);  // the passive and four effect slots
    row->SetSlotSkill(1, 3);
    row->SetSlotSkill(2, 0);
    row->SetSlotSkill(1, 16);
    row->OffSlotSkill(1, 3);
    EXPECT_EQ(Row(), (Icons{{-1, -1}, {2, 0}, {1, 16}, {-1, -1}}));
    row->SetSlotSkill(3, 14);  // the next slot, not the freed first one
    EXPECT_EQ(Row(), (Icons{{-1, -1}, {2, 0}, {1, 16}, {3, 14}}));
    row->SetSlotSkill(5, 72);  // past the end: packed from slot 1, the new icon after them
    EXPECT_EQ(Row(), (Icons{{2, 0}, {1, 16}, {3, 14}, {5, 72}}));
    EXPECT_EQ(row->nextSlotIdx, 5);
    // Every effect slot in use after packing: the new icon is not shown and nothing is lost.
    row->SetSlotSkill(1, 57);
    EXPECT_EQ(Row(), (Icons{{2, 0}, {1, 16}, {3, 14}, {5, 72}}));
}

TEST_F(InfoSlotTest, EndingAnEffectTwiceOrOneNeverShownChangesNothing) {
    Build(4);
    row->SetSlotSkill(2, 4);
    row->OffSlotSkill(2, 4);
    row->OffSlotSkill(2, 4);
    row->OffSlotSkill(1, 99);
    EXPECT_EQ(Row(), (Icons{{-1, -1}, {-1, -1}, {-1, -1}}));
    row->SetSlotSkill(2, 1);
    EXPECT_EQ(Row(), (Icons{{-1, -1}, {2, 1}, {-1, -1}}));
    row->ResetAllSlot();
    EXPECT_EQ(Row(), (Icons{{-1, -1}, {-1, -1}, {-1, -1}}));
}

TEST_F(InfoSlotTest, NumbersOnlyForTheSlotsThatKeepOne) {
    Build(4);
    row->SetSlotSkill(5, 72);  // a counter
    row->SetSlotSkill(1, 72);  // the same id without a counter
    row->UpdateSlotText(72, 3);
    EXPECT_EQ(row->infoSlots[1]->slotText->text, "3");
    EXPECT_TRUE(row->infoSlots[1]->slotText->gameObject()->activeSelf());
    EXPECT_FALSE(row->infoSlots[2]->slotText->gameObject()->activeSelf());
    row->infoSlots[2]->SetSlotText(9);
    EXPECT_EQ(row->infoSlots[2]->slotText->text, "");
}

TEST_F(InfoSlotTest, PassiveSlotByHero) {
    struct Case {
        int32_t hero;
        bool ready9or14;
        bool shown;
        bool number;
    };
    const Case cases[] = {
        {1, false, false, false},  // no passive icon
        {3, false, false, false},  // set up, shown later by the hero
        {4, false, true, false},  {8, false, true, true}, {17, false, true, true},
        {9, false, false, false}, {9, true, true, false}, {14, true, true, false},
    };
    Build(3);
    for (const Case& c : cases) {
        row->infoSlots[0]->gameObject()->SetActive(false);
        hero->HeroPassvie9 = c.ready9or14;
        hero->HeroPassvie14 = c.ready9or14;
        hero->succubusPassive = 6;
        row->InitSlotPassive(c.hero);
        const InfoSlot& passive = *row->infoSlots[0];
        EXPECT_EQ(passive.gameObject()->activeSelf(), c.shown) << c.hero;
        if (c.shown) {
            EXPECT_EQ(passive.slotText->gameObject()->activeSelf(), c.number) << c.hero;
        }
        if (c.hero == 8) {
            EXPECT_EQ(passive.slotText->text, "6");
        }
    }
}

}  // namespace
