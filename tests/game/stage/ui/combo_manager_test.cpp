/*
 * Feeds hits one by one to a combo counter built by hand and checks the badge sprite, the text
 * gradient, the number shown and whether the counter is visible. AddCombo moves through three
 * tiers of one sprite and two colours each, and ResetCombo returns to the first tier and hides the
 * object until the next hit.
 */
#include "game/stage/ui/combo_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_test.h"

namespace {

class ComboTest : public test_support::EngineTest {
protected:
    ComboTest() {
        engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>("Combo");
        combo = root->AddComponent<ComboManager>();
        combo->comboImgae = engine::GameObject::Create<engine::RectTransform>("Badge", root->transform())
                                ->AddComponent<engine::Image>();
        combo->comboText = engine::GameObject::Create<engine::RectTransform>("Text", root->transform())
                               ->AddComponent<engine::Text>();
        for (const char* name : {"B0", "B1", "B2"})
            combo->comboSprites.push_back(engine::Sprite::Create(name, 10.0f, 10.0f, "Tests"));
        // Six different colours keep the three gradient pairs distinguishable.
        for (uint8_t i = 0; i < 6; ++i) combo->textColors.push_back(engine::Color32(i, i, i, 255));
        // The reset comes after the colours are filled in, since it sets the gradient from the
        // first pair; it also hides the counter, as the first test expects.
        combo->ResetCombo();
    }

    ComboManager* combo = nullptr;
};

TEST_F(ComboTest, TheBadgeStepsUpAtOneHundredFiftyAndThreeHundred) {
    EXPECT_EQ(ComboManager::instance, combo);
    EXPECT_FALSE(combo->gameObject()->activeSelf());
    int32_t badgeChanges = 0;
    // Starts as null, so the sprite of hit 1 counts as a change; hits 150 and 300 bring the total
    // to 3.
    std::shared_ptr<engine::Sprite> last;
    for (int32_t hit = 1; hit <= 400; ++hit) {
        combo->AddCombo();
        if (combo->comboImgae->sprite != last) {
            ++badgeChanges;
            last = combo->comboImgae->sprite;
            EXPECT_TRUE(hit == 1 || hit == 150 || hit == 300) << hit;
        }
        if (hit == 149) {
            EXPECT_EQ(combo->gradient, TextGradient::Vertical(combo->textColors[0], combo->textColors[1]));
        }
        if (hit == 299) {
            EXPECT_EQ(combo->gradient, TextGradient::Vertical(combo->textColors[2], combo->textColors[3]));
        }
    }
    EXPECT_EQ(badgeChanges, 3);
    EXPECT_EQ(combo->gradient, TextGradient::Vertical(combo->textColors[4], combo->textColors[5]));
    EXPECT_EQ(combo->comboText->text, "400");
    EXPECT_TRUE(combo->gameObject()->activeSelf());
}

TEST_F(ComboTest, AResetHidesTheCounterUntilTheNextHit) {
    // 160 hits reach the second tier, so the return to the first colours and sprite can come only
    // from the reset.
    for (int32_t i = 0; i < 160; ++i) combo->AddCombo();
    combo->ResetCombo();
    EXPECT_EQ(combo->comboCnt, 0);
    EXPECT_FALSE(combo->gameObject()->activeSelf());
    EXPECT_EQ(combo->gradient, TextGradient::Vertical(combo->textColors[0], combo->textColors[1]));
    combo->AddCombo();
    EXPECT_TRUE(combo->gameObject()->activeSelf());
    EXPECT_EQ(combo->comboImgae->sprite, combo->comboSprites[0]);
    EXPECT_EQ(combo->comboText->text, "1");
}

}  // namespace
