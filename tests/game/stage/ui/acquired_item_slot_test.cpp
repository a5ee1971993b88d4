/*
 * Puts one goods slot together from bare objects, calls its init methods under different game
 * modes and reads back the name text and the item index. The caller passes no mode; the tests
 * change it on a GameModeManager before the calls. The last test uses a separate skill button and
 * steps frames to follow its press animation.
 */
#include "game/stage/ui/acquired_item_slot.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/stage/game_mode_manager.h"
#include "tests/support/engine_test.h"

namespace {

class AcquiredItemSlotTest : public test_support::EngineTest {
protected:
    AcquiredItemSlotTest() {
        modes = engine::GameObject::Create("Modes")->AddComponent<GameModeManager>();
        engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Slot");
        slot = go->AddComponent<AcquiredItemSlot>();
        slot->nameText = engine::GameObject::Create("Name", go->transform())->AddComponent<engine::Text>();
        slot->itemImgae = engine::GameObject::Create("Image", go->transform())->AddComponent<engine::Image>();
    }
    GameModeManager* modes = nullptr;
    AcquiredItemSlot* slot = nullptr;
};

TEST_F(AcquiredItemSlotTest, EventGoodsNameTheModesAmountAndOtherModesKeepTheName) {
    struct Case {
        GameMode mode;
        const char* suffix;  // nullptr: the name stays as it was
    };
    const Case cases[] = {{GameMode::Normal, " x 10"},     {GameMode::Event_Melee, " x 5"},
                          {GameMode::Event_Range, " x 5"}, {GameMode::Event_Boss, " x 2"},
                          {GameMode::Raid, nullptr},       {GameMode::Survival, nullptr}};
    for (const Case& c : cases) {
        modes->gameMode = c.mode;
        // A known name and a non-zero index go in first, so that a field the call left alone can
        // be told from one it wrote.
        slot->nameText->text = "before";
        slot->itemIndex = 9;
        slot->InitSlotEventGoods();
        // The index goes back to 0 in every listed mode, also in Raid and Survival, where the name
        // is kept.
        EXPECT_EQ(slot->itemIndex, 0);
        const std::string& name = slot->nameText->text;
        if (c.suffix) {
            // The size check comes first because a name shorter than the suffix would make the
            // subtraction wrap and substr throw; the longest suffix, " x 10", has 5 characters.
            EXPECT_TRUE(name.size() > 5 &&
                        name.substr(name.size() - std::string(c.suffix).size()) == c.suffix)
                << name;
        } else
            EXPECT_EQ(name, "before");
    }
}

TEST_F(AcquiredItemSlotTest, ModeGoodsOutsideTheirModeDoNothing) {
    modes->gameMode = GameMode::Normal;
    slot->nameText->text = "before";
    slot->itemIndex = 9;
    slot->InitSlotSurvivalGoods(3);
    slot->InitSlotDungeonGoods(3);
    EXPECT_EQ(slot->nameText->text, "before");
    EXPECT_EQ(slot->itemIndex, 9);
    // The same call with the same count now takes effect, so the mode alone decided the result
    // above.
    modes->gameMode = GameMode::Survival;
    slot->InitSlotSurvivalGoods(3);
    EXPECT_EQ(slot->itemIndex, 0);
    EXPECT_EQ(slot->nameText->text.substr(slot->nameText->text.size() - 4), " x 3");
}

TEST_F(AcquiredItemSlotTest, PressEffectShrinksToTheSelectSizeAndGrowsBack) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>("Icon");
    auto* button = go->AddComponent<AcquiredSkillButton>();
    button->myRect = static_cast<engine::RectTransform*>(go->transform());
    button->OnPointerDown();
    StepFrames(1);
    EXPECT_NEAR(go->transform()->localScale().y, 0.9f, 1e-5f);
    // Holding the button for more frames must not shrink the icon any further.
    StepFrames(3);
    EXPECT_NEAR(go->transform()->localScale().y, 0.9f, 1e-5f);
    button->OnPointerUp();
    StepFrames(1);
    EXPECT_NEAR(go->transform()->localScale().y, 1.0f, 1e-5f);
    EXPECT_FALSE(button->isUp);
}

}  // namespace
