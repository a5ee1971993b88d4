// The plaza's hero summary and stat details of the picked player.
#include "game/social/plaza/square_hero_info_manager.h"

#include <gtest/gtest.h>

#include "game/foundation/design_data/data_manager.h"
#include "game/lobby_core/hero_figure.h"

#include <string>

#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/social/plaza/square_manager.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace {

// Takes the place of the text lookup that DetailLines receives as its second argument. Slot 21
// comes back as "S21", so an expected line shows which slot was asked for and does not depend on
// any real wording.
std::string Slot(int32_t slot) {
    return "S" + std::to_string(slot);
}

TEST(SquareHeroInfoDetail, TheThirtyLinesCarryTheirSlotSeparatorAndEnding) {
    SquareHeroInfo s;
    s.attack = 100;
    s.ultimateDamage = 25;
    s.ultimateDamageFactor = 1.5f;  // 1.5 x 125 = 187.5, halves to even: 188
    // 1.25 is exact in binary, so this is a true tie at one decimal. The expected text is 1.3;
    // plain printf formatting commonly gives 1.2 for it, so swapping the formatter can break this
    // case.
    s.attackSpeed = 1.25f;
    s.ultimateCool = 7.5f;
    // Shown as a change against 1: 1.255 is 25.5 percent above it and reads 26%. The same sum for
    // a factor of 0 is (0 - 1) x 100, which is the -100% expected at position 15.
    s.fireAttack = 1.255f;
    s.evasionRate = 4;
    s.meleeAddAttack = 9;
    s.trapAddDef = 3;
    s.goldRate = 20;
    const auto lines = SquareHeroInfoManager::DetailLines(s, Slot);
    const struct {
        // Position in the returned list, which is not the slot number: position 10 carries slot 4
        // and position 11 carries slot 8. Reordering the lines therefore breaks these cases even
        // when every slot keeps its value.
        size_t line;
        const char* text;
    } cases[] = {
        {0, "S0<color=white> : 100</color>"},    {2, "S21<color=white> : 1.3</color>"},
        {3, "S22<color=white> : 7</color>"},     {4, "S23<color=white> : 4%</color>"},
        {10, "S4<color=white> : 188</color>"},   {11, "S8<color=white> : 7.5 s</color>"},
        {14, "S39+<color=white> : 26%</color>"}, {15, "S40+<color=white> : -100%</color>"},
        {18, "S26+<color=white> : 9</color>"},   {26, "S34+<color=white> : 3%</color>"},
        {28, "S46<color=white> : 20%</color>"},  {29, "S48<color=white> : 0%</color>"},
    };
    for (const auto& c : cases) EXPECT_EQ(lines[c.line], c.text) << c.line;
}

TEST(SquareHeroInfoDetail, TheKindIconFollowsTheItemNumberBands) {
    // Both ends are checked for the bands 1-2, 7-12, 13-17 and 18-22, and for 23-27. From 28 on
    // the sprite stays 8, tried up to 40. Items 4 and 5 are not tried, so the exact step from
    // sprite 2 to sprite 3 is not pinned here.
    const struct {
        int32_t item, sprite;
    } cases[] = {{0, 0},  {1, 1},  {2, 1},  {3, 2},  {6, 3},  {7, 4},  {12, 4}, {13, 5},
                 {17, 5}, {18, 6}, {22, 6}, {23, 7}, {27, 7}, {28, 8}, {40, 8}};
    for (const auto& c : cases) EXPECT_EQ(SquareHeroInfoManager::KindSprite(c.item), c.sprite) << c.item;
}

// The plaza manager with one seated player whose record may or may not have arrived.
class SquareHeroInfoTest : public lobby_test::LobbyTest {
protected:
    // Wires by hand the references that the summary and the detail panel write to. heroFigure is
    // left unset, so the button test also covers opening the summary without a portrait.
    void SetUp() override {
        BuildLobby();
        engine::GameObject* canvas = content::scenes::MakeCanvas("Square Canvas");
        plaza = engine::GameObject::Create("SquareManager")->AddComponent<SquareManager>();
        info = engine::GameObject::Create("Hero Info")->AddComponent<SquareHeroInfoManager>();
        plaza->heroInfoManager = info;
        plaza->heroInfoPanel = content::scenes::MakePopup("Hero Info Panel", canvas->transform());
        plaza->heroInfoDetailPanel = content::scenes::MakePopup("Hero Detail Panel", canvas->transform());
        info->userNameText = engine::GameObject::Create("User Name")->AddComponent<engine::Text>();
        info->attackText = engine::GameObject::Create("Attack")->AddComponent<engine::Text>();
        for (int i = 0; i < 5; ++i) info->stars.push_back(engine::GameObject::Create("Star"));
        for (int i = 0; i < 6; ++i) {
            info->itemBackgroundImages.push_back(
                engine::GameObject::Create("Bg")->AddComponent<engine::Image>());
            info->itemLevelTexts.push_back(engine::GameObject::Create("Lv")->AddComponent<engine::Text>());
        }
        // Sized from kDetailLines, so the panel has one text for each line the manager declares
        // and follows a change of that constant.
        for (size_t i = 0; i < SquareHeroInfoManager::kDetailLines; ++i)
            info->statusDetailTexts.push_back(
                engine::GameObject::Create("Line")->AddComponent<engine::Text>());
        // The nickname carries an open tag on purpose: picking uses the raw name, while the
        // summary must not show the tag as markup.
        Square_user_info other(7, "<b>Other");
        other.character_stat.attack = 321;
        other.character_stat.heroStar = 3;
        other.character_stat.equipItemType[0] = 5;
        other.character_stat.equipItemGrade[0] = 2;
        other.character_stat.equipItemLevel[0] = 11;
        // Seated under key 1 with its stats filled in but hasStat not set. Each test sets the flag
        // itself when the record should count as arrived.
        plaza->square_info[1] = other;
    }
    bool Open(const engine::Ref<PopupFade>& panel) const { return panel->gameObject()->activeSelf(); }

    SquareManager* plaza = nullptr;
    SquareHeroInfoManager* info = nullptr;
};

TEST_F(SquareHeroInfoTest, TheHeroButtonsWaitForThePickedPlayersRecord) {
    plaza->OpenSelectedHeroInfo();
    EXPECT_FALSE(Open(plaza->heroInfoPanel));
    plaza->OpenSquareChatDetail(engine::Vector2::zero, "<b>Other");
    plaza->OpenSelectedHeroInfo();
    plaza->OpenSelectedHeroInfoDetail();
    EXPECT_FALSE(Open(plaza->heroInfoPanel));
    EXPECT_FALSE(Open(plaza->heroInfoDetailPanel));
    // The flag is set on the seated entry and the player is then picked again, so the checks below
    // cover a pick made after the record arrived, not a refresh of an earlier pick.
    plaza->square_info[1].hasStat = true;
    plaza->OpenSquareChatDetail(engine::Vector2::zero, "<b>Other");
    plaza->OpenSelectedHeroInfo();
    EXPECT_TRUE(Open(plaza->heroInfoPanel));
    EXPECT_EQ(info->attackText->text, "321");
    EXPECT_EQ(info->userNameText->text.find("<b>"), std::string::npos);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
    // starts with this colour tag.
    EXPECT_EQ(info->userNameText->text.rfind("<color=#BCB2F1>", 0), 0u);
    // heroStar is 3, so indexes 0 to 2 should be lit: the last lit star and the first dark one are
    // checked.
    EXPECT_TRUE(info->stars[2]->activeSelf());
    EXPECT_FALSE(info->stars[3]->activeSelf());
    EXPECT_EQ(info->itemLevelTexts[0]->text, "Lv. 11");
    // Only item 0 was given a type, grade and level; a place left at its defaults shows an empty
    // text rather than a level.
    EXPECT_EQ(info->itemLevelTexts[1]->text, "");
    plaza->OpenSelectedHeroInfoDetail();
    EXPECT_TRUE(Open(plaza->heroInfoDetailPanel));
    EXPECT_NE(info->statusDetailTexts[0]->text.find(" : 321</color>"), std::string::npos);
}

TEST_F(SquareHeroInfoTest, ThePortraitIsTheWornSkinsFigureElseTheHeros) {
    const DataManager* data = DataManager::instance;
    ASSERT_NE(data, nullptr);
    // These stop the test before the table below takes references to elements 3 and 1, which would
    // be out of range in shorter lists.
    ASSERT_GT(data->heroSpinePosInfos.size(), 3u);
    ASSERT_GT(data->heroSkinSpinePosInfos.size(), 1u);
    info->heroFigure = engine::GameObject::Create("Hero Figure")->AddComponent<HeroFigure>();
    plaza->square_info[1].hasStat = true;
    const struct {
        int32_t hero, skin;
        // A reference into the data manager's own list, so the expected entry is compared in place
        // and not copied.
        const HeroSpinePosInfo& expected;
    } cases[] = {{3, -1, data->heroSpinePosInfos[3]}, {3, 1, data->heroSkinSpinePosInfos[1]}};
    for (const auto& c : cases) {
        plaza->square_info[1].character_stat.heroIdx = c.hero;
        plaza->square_info[1].character_stat.skinIdx = c.skin;
        plaza->OpenSquareChatDetail(engine::Vector2::zero, "<b>Other");
        plaza->OpenSelectedHeroInfo();
        EXPECT_EQ(info->heroSpinPosInfo.idx, c.expected.idx) << c.skin;
        EXPECT_EQ(info->heroFigure->skeletonDataAsset, c.expected.spinData) << c.skin;
        EXPECT_EQ(info->heroFigure->animationName, "normal");
        EXPECT_TRUE(info->heroFigure->loop);
    }
}

}  // namespace
