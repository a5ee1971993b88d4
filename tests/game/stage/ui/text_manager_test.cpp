/*
 * Sends damage, status and head-shot texts through one TextManager and follows them frame by
 * frame. A Set call takes the first free text in its list or adds one; the text is marked used,
 * animates over stepped frames and frees itself at the end. The frame counts between calls
 * therefore decide whether a text is reused, and with that which list entry a test has to read.
 * Two tests register a template first, to have marker or image objects to look at.
 */
#include "game/stage/ui/text_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "game/stage/ui/normal_text.h"
#include "tests/support/engine_test.h"

namespace {

// The floating texts over a scene without a camera (every text lands at the screen's origin), with the
// pools starting empty and growing from the built-in objects.
class TextManagerTest : public test_support::EngineTest {
protected:
    // Fourteen colours are seven pairs; a damage type uses entry 2 x type and the one after it.
    // The first channel differs per entry, so a wrong pair shows up as a different gradient.
    TextManagerTest() {
        texts = engine::GameObject::Create<engine::RectTransform>("Texts")->AddComponent<TextManager>();
        for (int32_t i = 0; i < 14; ++i) {
            const auto v = static_cast<uint8_t>(10 * i);
            texts->damageTextColor.push_back(engine::Color32(v, 1, 2, 255));
            texts->nomalTextColor.push_back(engine::Color32(v, 3, 4, 255));
        }
    }

    TextManager* texts = nullptr;
};

TEST(TextManagerSplit, PartsAreTruncatedSeparately) {
    struct Case {
        int32_t dmg, main, bonus;
    };
    // Both parts are cut down on their own, so they need not add up: 5 / 1.1 gives 4 and 5 / 11
    // gives 0, while 100 becomes 90 and 9.
    for (const Case& c :
         {Case{110, 100, 10}, Case{5, 4, 0}, Case{100, 90, 9}, Case{11, 10, 1}, Case{0, 0, 0}}) {
        EXPECT_EQ(TextManager::SplitMain(c.dmg), c.main) << c.dmg;
        EXPECT_EQ(TextManager::SplitBonus(c.dmg), c.bonus) << c.dmg;
    }
}

TEST_F(TextManagerTest, ASplitNumberShowsBothPartsInTheBonusColours) {
    texts->SetDamageText2(engine::Vector3::zero, 110, 0, false);
    ASSERT_EQ(texts->damageTextList.size(), 1u);
    DamageText* text = texts->damageTextList[0].get();
    EXPECT_EQ(text->textMesh->text, "100");
    ASSERT_TRUE(text->additionalTextMesh);
    EXPECT_EQ(text->additionalTextMesh->text, "10");
    EXPECT_EQ(text->additionalGradient,
              TextGradient::Vertical(texts->hero16PassiveColor0, texts->hero16PassiveColor1));
    // The bonus appears from the fifth frame, grows to 145 and is back at 45 by the fifteenth.
    StepFrames(3);
    EXPECT_FALSE(text->additionalTextMesh->gameObject()->activeSelf());
    // Nine frames in all, between the fifth and the fifteenth, while the bonus is still enlarged.
    StepFrames(6);
    EXPECT_TRUE(text->additionalTextMesh->gameObject()->activeSelf());
    EXPECT_GT(text->additionalTextMesh->fontSize, 100);
    StepFrames(8);
    EXPECT_EQ(text->additionalTextMesh->fontSize, 45);
    StepFrames(30);
    EXPECT_FALSE(text->used);
    EXPECT_FALSE(text->additionalTextMesh->gameObject()->activeSelf());
}

TEST_F(TextManagerTest, PoolsGrowOnlyWhenEveryTextIsBusy) {
    for (int32_t i = 0; i < 41; ++i) {
        texts->SetDamageText(engine::Vector3::zero, i, 0, false);
        // Frames pass only for odd i, 20 in total, so the first text is still busy at hit 41 and
        // the list has to grow.
        if (i < 40) StepFrames(i % 2);  // 41 hits within 40 frames
    }
    EXPECT_EQ(texts->damageTextList.size(), 41u);
    StepFrames(45);
    for (const auto& t : texts->damageTextList) EXPECT_FALSE(t->used);
    texts->SetDamageText(engine::Vector3::zero, 7, 1, false);
    EXPECT_EQ(texts->damageTextList.size(), 41u);
    EXPECT_TRUE(texts->damageTextList[0]->used);  // the first free one in list order
    EXPECT_EQ(texts->damageTextList[0]->textMesh->text, "7");
}

TEST_F(TextManagerTest, OnlyACriticalHitOfTypeZeroShowsTheMarker) {
    struct Case {
        int32_t type;
        bool critical;
        bool marker;
        TextGradient colours;
    };
    engine::RegisterTemplate("Tests/DamageText", [](engine::GameObject& root) {
        auto* t = root.AddComponent<DamageText>();
        t->textMesh = engine::GameObject::Create<engine::RectTransform>("N", root.transform())
                          ->AddComponent<engine::Text>();
        t->criticalGO = engine::GameObject::Create<engine::RectTransform>("C", root.transform());
        t->criticalGO->SetActive(false);
    });
    // Set before the first text, since an empty pool creates its entries from this prefab.
    texts->damageTextPrefab = engine::Resources::LoadPrefab("Tests/DamageText");
    const auto& c = texts->damageTextColor;
    // The critical colours replace the pair of type 0 alone: a critical hit of type 3 keeps
    // entries 6 and 7 and shows no marker.
    const Case cases[] = {
        {0, true, true, TextGradient::Vertical(texts->criticalColor1, texts->criticalColor2)},
        {0, false, false, TextGradient::Vertical(c[0], c[1])},
        {3, true, false, TextGradient::Vertical(c[6], c[7])},
        {1, false, false, TextGradient::Vertical(c[2], c[3])},
    };
    for (const Case& k : cases) {
        texts->SetDamageText(engine::Vector3::zero, 50, k.type, k.critical);
        // No frames pass between the rows, so every earlier text is busy and the new one is at the
        // back.
        DamageText* text = texts->damageTextList.back().get();
        EXPECT_EQ(text->criticalGO->activeSelf(), k.marker) << k.type;
        EXPECT_EQ(text->gradient, k.colours) << k.type;
    }
}

TEST_F(TextManagerTest, StatusTextsReadAndLastByType) {
    struct Case {
        int32_t type, value;
        const char* text;
        int32_t frames;
    };
    const Case cases[] = {
        {0, 0, "miss", 120},         {1, 35, "+ 35", 120}, {2, 100, "Max HP + 100", 120},
        {3, 40, "Max HP - 40", 120}, {4, 0, "", 120},      {5, 0, "Ultimate Available", 120},
        {6, 0, "Resurrection", 60},  {7, 0, "Block", 120}};
    for (const Case& c : cases) {
        texts->SetNormalText(engine::Vector3::zero, c.value, c.type);
        NormalText* text = texts->normalTextList.back().get();
        EXPECT_EQ(text->textMesh->text, c.text);
        // Checks either side of the end: with 60 frames the text is used at 58 and free at 61.
        StepFrames(c.frames - 2);
        EXPECT_TRUE(text->used) << c.type;
        StepFrames(3);
        EXPECT_FALSE(text->used) << c.type;
        EXPECT_FALSE(text->textMesh->enabled());
        // A reused text starts again from the template's size.
        EXPECT_EQ(text->textMesh->fontSize, 50) << c.type;
    }
    // Each text ended before the next was asked for, so all eight rows shared one entry.
    EXPECT_EQ(texts->normalTextList.size(), 1u);
}

TEST_F(TextManagerTest, BlockHasItsOwnColoursNewOrReused) {
    const TextGradient block = TextGradient::Vertical(texts->hero19PassiveColor0, texts->hero19PassiveColor1);
    texts->SetNormalText(engine::Vector3::zero, 0, 7);
    EXPECT_EQ(texts->normalTextList[0]->gradient, block);
    // 125 frames outlast the 120 of a status text, so entry 0 is free again.
    StepFrames(125);
    // The same entry goes from Block to type 1 and back, so the colours must be set on reuse too
    // and not just on creation.
    texts->SetNormalText(engine::Vector3::zero, 10, 1);
    EXPECT_NE(texts->normalTextList[0]->gradient, block);
    StepFrames(125);
    texts->SetNormalText(engine::Vector3::zero, 0, 7);
    EXPECT_EQ(texts->normalTextList.size(), 1u);
    EXPECT_EQ(texts->normalTextList[0]->gradient, block);
}

TEST_F(TextManagerTest, TheLevelUpTextHidesItsImageWhenItEnds) {
    engine::RegisterTemplate("Tests/NormalText", [](engine::GameObject& root) {
        auto* t = root.AddComponent<NormalText>();
        t->textMesh = engine::GameObject::Create<engine::RectTransform>("T", root.transform())
                          ->AddComponent<engine::Text>();
        t->levelUpImage = engine::GameObject::Create<engine::RectTransform>("L", root.transform());
        t->levelUpImage->SetActive(false);
    });
    texts->normalTextPrefab = engine::Resources::LoadPrefab("Tests/NormalText");
    // Type 4 has an empty string, so the image is what this text has to show.
    texts->SetNormalText(engine::Vector3::zero, 0, 4);
    NormalText* text = texts->normalTextList[0].get();
    EXPECT_TRUE(text->levelUpImage->activeSelf());
    StepFrames(125);
    EXPECT_FALSE(text->levelUpImage->activeSelf());
}

TEST_F(TextManagerTest, TheHeadShotLabelPlaysThirtyFrames) {
    texts->SetHeadShotText(engine::Vector3::zero);
    HeadShotText* text = texts->headShotTextList[0].get();
    EXPECT_TRUE(text->headShotImage->enabled());
    StepFrames(9);
    EXPECT_NEAR(text->headShotImage->transform()->localScale().x, 1.6f, 0.07f);
    // 32 frames in all, just past the label's thirty.
    StepFrames(23);
    EXPECT_FALSE(text->used);
    EXPECT_FALSE(text->headShotImage->enabled());
}

}  // namespace
