// The exhibition's mode select and hero select, built from the content: the hero buttons from the hero
// list, the tabs, the difficulty, the chosen hero and its panels, and the start into the stage.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/design_data/csv_reader.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/modes/exhibition/velmont_mode_select_manager.h"
#include "game/modes/exhibition/vitrine_hero_list.h"
#include "game/modes/exhibition/vitrine_hero_select_slot.h"
#include "game/modes/exhibition/vitrine_lobby_manager.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/player_info_test_access.h"

namespace {

// Loads the exhibition lobby with every hero owned and hands its two managers to the tests. The
// tests then press the lobby's buttons through the managers' methods and read the outcome from the
// player's record and the scene's objects. Most rely on the lobby scene being active; the list
// parser at the end is tested without the fixture.
class VitrineLobbyTest : public stage_test::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // This must come before the scene is loaded: the mode select fills in heroes the record
        // lacks at the visitor's growth, and leaves those it already holds alone.
        for (int32_t h = 0; h < static_cast<int32_t>(data->heroInfo.size()); ++h) {
            userHeroInfo& hero = PlayerInfoTestAccess::Edit(*player).userHeroInfo[h];
            hero.hasHero = true;
            hero.heroIdx = h;
        }
        engine::SceneManager::LoadScene("Vitrine_Lobby");
        // The managers are looked up only after two frames have run, when the requested scene is
        // up.
        StepFrames(2);
        lobby = VitrineLobbyManager::instance;
        ASSERT_NE(lobby, nullptr);
        modes = engine::FindObjectOfType<VelmontModeSelectManager>();
        ASSERT_NE(modes, nullptr);
    }

    // Both point into the loaded lobby scene and are not owned here, so they must not be used once
    // a test has moved on to another scene.
    VitrineLobbyManager* lobby = nullptr;
    VelmontModeSelectManager* modes = nullptr;
};

// Slots keep the order of the list's rows, which is why the two can be compared index by index.
TEST_F(VitrineLobbyTest, EveryListedHeroGetsAButtonInTheListOfItsAttackType) {
    const VitrineHeroList list = VitrineHeroList::Load();
    ASSERT_TRUE(list.ok()) << list.error;
    ASSERT_EQ(lobby->slots().size(), list.rows.size());
    for (size_t i = 0; i < list.rows.size(); ++i) {
        const VitrineHeroSelectSlot* slot = lobby->slots()[i].get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->heroIdx, list.rows[i].heroIdx);
        EXPECT_EQ(slot->skinIdx, list.rows[i].skinIdx);
        // Attack types run from 1 to 3 while the list contents are indexed from 0, so type 1
        // belongs under content 0.
        const engine::Transform* expected =
            lobby->heroSlotContents[static_cast<size_t>(list.rows[i].attackType - 1)].get();
        EXPECT_EQ(slot->transform()->parent(), expected) << "row " << i;
        ASSERT_NE(slot->heroImage->sprite, nullptr);
    }
    // The test sets neither of these itself: opening the lobby gives the visitor the fixed PvP
    // points and turns the exhibition edition on.
    EXPECT_EQ(player->Record().pvp_point, VelmontModeSelectManager::kVisitorPvpPoint);
    ASSERT_NE(ScenesManager::instance, nullptr);
    EXPECT_TRUE(ScenesManager::instance->exhibitionEdition);
}

TEST_F(VitrineLobbyTest, TheDifficultyOpensTheHeroSelectOnItsSecondTab) {
    modes->OpenDifficultyPanel(VelmontModeSelectManager::kStageGameType);
    EXPECT_TRUE(lobby->difficultyPanel->activeSelf());
    // Leaves the third tab selected on purpose, so that the second tab seen below can only come
    // from choosing a difficulty.
    lobby->TouchHeroCategory(2);
    modes->SelectDifficulty(2000);
    EXPECT_EQ(player->Record().selectedChapterDifficulty, 2000);
    EXPECT_FALSE(lobby->difficultyPanel->activeSelf());
    EXPECT_TRUE(lobby->heroSelectPanel->activeSelf());
    EXPECT_TRUE(lobby->heroSlotContents[1]->gameObject()->activeSelf());
    EXPECT_FALSE(lobby->heroSlotContents[2]->gameObject()->activeSelf());
    EXPECT_EQ(lobby->heroSlotContent->sizeDelta().y, 1195.0f);
}

// Choosing a tab shows one list and hides the other two, fits the scroll content's height to it
// and scrolls back to the top.
TEST_F(VitrineLobbyTest, TabsShowTheirListSizeAndBackground) {
    struct Case {
        int32_t tab;
        float height;
    };
    // Tab 1 comes last so that its height, 1195, is the one standing when the unknown tab 5 is
    // touched afterwards.
    for (const Case c : {Case{0, 900.0f}, Case{2, 640.0f}, Case{1, 1195.0f}}) {
        // Scrolls the list away first; otherwise the return to 0 could not be told from a position
        // that was never changed.
        lobby->heroSlotContent->SetAnchoredPosition(engine::Vector2(0.0f, 300.0f));
        lobby->TouchHeroCategory(c.tab);
        EXPECT_EQ(lobby->heroSlotContent->sizeDelta(), engine::Vector2(920.0f, c.height)) << c.tab;
        EXPECT_EQ(lobby->heroSlotContent->anchoredPosition(), engine::Vector2(0.0f, 0.0f)) << c.tab;
        for (int32_t t = 0; t < 3; ++t) {
            EXPECT_EQ(lobby->heroSlotContents[static_cast<size_t>(t)]->gameObject()->activeSelf(),
                      t == c.tab);
            // Sprite 0 is the background of a tab not chosen, and tab t has its own at t + 1. With
            // tab 2 chosen, the three images show sprites 0, 0 and 3.
            EXPECT_EQ(lobby->heroCategoryBackgroundImages[static_cast<size_t>(t)]->sprite,
                      lobby->backgroundSprites[static_cast<size_t>(t == c.tab ? t + 1 : 0)]);
        }
    }
    // Another tab only changes the lists shown, not the size.
    lobby->TouchHeroCategory(5);
    EXPECT_EQ(lobby->heroSlotContent->sizeDelta().y, 1195.0f);
}

// A button carries both a hero and a skin, and touching it writes both to the player's record
// before the name and figure are checked.
TEST_F(VitrineLobbyTest, ATouchedButtonMakesItsHeroAndSkinCurrent) {
    const VitrineHeroSelectSlot* skinned = nullptr;
    // No early exit: the last skinned button of the list is the one used. A skin index of -1 means
    // the hero wears none.
    for (const auto& slot : lobby->slots())
        if (slot && slot->skinIdx >= 0) skinned = slot.get();
    ASSERT_NE(skinned, nullptr) << "the hero list holds a skinned button";
    // The slot was found through a const pointer, but the object itself is not const, so the cast
    // is allowed for this call.
    const_cast<VitrineHeroSelectSlot*>(skinned)->TouchSlot();
    EXPECT_EQ(player->Record().currentHeroIdx, skinned->heroIdx);
    EXPECT_EQ(player->Hero(skinned->heroIdx)->heroSkin, skinned->skinIdx);
    // With a skin, the skin's name replaces the hero's first name. Without one, as for hero 2
    // below, first and last name are shown.
    const std::string expected = data->heroSkinInfo.at(skinned->skinIdx).skinName + " " +
                                 data->heroInfo.at(skinned->heroIdx).heroLastName;
    EXPECT_EQ(lobby->heroNameText->text, expected);
    EXPECT_EQ(lobby->heroSpine->animationName, "normal");

    // Passing -1 also takes the skin off in the record, not just in the picture.
    lobby->InitHeroSpine(2, -1);
    EXPECT_EQ(player->Hero(2)->heroSkin, -1);
    EXPECT_EQ(lobby->heroNameText->text,
              data->heroInfo.at(2).heroFirstName + " " + data->heroInfo.at(2).heroLastName);
    EXPECT_EQ(lobby->boostMark->activeSelf(), data->heroInfo.at(2).heroGrade >= 6);
}

TEST_F(VitrineLobbyTest, TheTwoStarLineGoesWithThePassiveExceptForHero14) {
    struct Case {
        int32_t hero, type;
        bool shown;
    };
    // Type 0 shows the star line for hero 3 and type 1 hides it; for hero 14 the two are the other
    // way round.
    for (const Case c : {Case{3, 0, true}, Case{3, 1, false}, Case{14, 0, false}, Case{14, 1, true}}) {
        lobby->InitHeroSpine(c.hero, -1);
        lobby->OpenSkillPanel(c.type);
        EXPECT_TRUE(lobby->skillDetailPanel->activeSelf());
        EXPECT_EQ(lobby->skillUpgradeStar->gameObject()->activeSelf(), c.shown) << c.hero << "/" << c.type;
    }
    // Two stars is the threshold for the lit colour, and one star is the nearest value below it.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo.at(3).heroStar = 2;
    lobby->InitHeroSpine(3, -1);
    lobby->OpenSkillPanel(0);
    EXPECT_EQ(lobby->skillUpgradeStar->color, lobby->starColorOn);
    PlayerInfoTestAccess::Edit(*player).userHeroInfo.at(3).heroStar = 1;
    // The panel is reopened without choosing the hero again, so the star must be read from the
    // record at each opening and not kept from InitHeroSpine.
    lobby->OpenSkillPanel(0);
    EXPECT_EQ(lobby->skillUpgradeStar->color, lobby->starColorOff);
}

TEST_F(VitrineLobbyTest, TheStartButtonPlaysTheStageWithTheHerosWeapon) {
    lobby->InitHeroSpine(0, -1);
    // A chapter left over from elsewhere; starting has to put it back to 0.
    PlayerInfoTestAccess::Edit(*player).selectedChapterIdx = 320;
    lobby->TouchStartButton();
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
    EXPECT_EQ(player->Record().playerAttackType, 2);
    EXPECT_EQ(player->Record().playerWeaponType, 3);
    EXPECT_EQ(player->Record().selectedChapterIdx, 0);
    // The target scene index is set as soon as the button is touched, while the scene itself
    // becomes active only after more frames, hence the wait that follows.
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kVitrineStage);
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Vitrine_Stage"; }, 3000));
}

// Refusal has to leave no trace: the scene index keeps its old value and no load is begun. Setting
// the index to the lobby first gives a known value to compare with.
TEST_F(VitrineLobbyTest, TheExhibitionScenesAreRefusedOutsideTheEdition) {
    ScenesManager::instance->exhibitionEdition = false;
    ScenesManager::instance->sceneIdx = ScenesManager::kLobby;
    ScenesManager::instance->LoadScene(ScenesManager::kVitrineStage);
    EXPECT_EQ(ScenesManager::instance->sceneIdx, ScenesManager::kLobby);
    EXPECT_FALSE(ScenesManager::instance->isLoading);
}

// The record is cut down to one hero at level 7, which separates the two rules: what is held
// stays, what is absent is added.
TEST_F(VitrineLobbyTest, AVisitorsRecordGetsEveryHeroItLacksAtTheVisitorsGrowth) {
    PlayerInfoTestAccess::Edit(*player).userHeroInfo.clear();
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hasHero = true;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroIdx = 3;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroLevel = 7;
    // The scene's own manager has already run in SetUp, when no hero was missing, so a fresh one
    // is needed. Its level and star must be set before the next frame, in which it fills the
    // record.
    auto* visit = engine::GameObject::Create("Visit")->AddComponent<VelmontModeSelectManager>();
    visit->visitorHeroLevel = 100;
    visit->visitorHeroStar = 5;
    StepFrames(1);
    ASSERT_EQ(player->Record().userHeroInfo.size(), data->heroInfo.size());
    EXPECT_EQ(player->Hero(3)->heroLevel, 7) << "a hero the record holds is left as it is";
    EXPECT_TRUE(player->Hero(0)->hasHero);
    EXPECT_EQ(player->Hero(0)->heroLevel, 100);
    EXPECT_EQ(player->Hero(21)->heroStar, 5);
}

TEST(VitrineHeroList, AFaultyRowRefusesTheWholeList) {
    struct Case {
        const char* text;
        const char* fault;  // "" for a sound list
    };
    const Case cases[] = {
        {"Hero_Idx,Hero_Skin_Idx,Hero_Attack_Type\n1,-1,1\n2,3,3\n", ""},
        {"Hero_Idx,Hero_Skin_Idx,Hero_Attack_Type\n1,-1,1\n2,-1,4\n", "line 3, column Hero_Attack_Type"},
        {"Hero_Idx,Hero_Skin_Idx,Hero_Attack_Type\n1,-2,1\n", "column Hero_Skin_Idx"},
        {"Hero_Idx,Hero_Skin_Idx\n1,-1\n", "column Hero_Attack_Type: missing"},
        {"Hero_Idx,Hero_Skin_Idx,Hero_Attack_Type\n30,-1,1\n", "column Hero_Idx: out of range"},
        {"Hero_Idx,Hero_Skin_Idx,Hero_Attack_Type\nx,-1,1\n", "column Hero_Idx: not a number"},
    };
    for (const Case& c : cases) {
        // The second argument bounds the hero index, which is why hero 30 is out of range with 22.
        const VitrineHeroList list = VitrineHeroList::FromRows(CSVReader::ReadText(c.text), 22);
        if (std::string(c.fault).empty()) {
            EXPECT_TRUE(list.ok()) << list.error;
            ASSERT_EQ(list.rows.size(), 2u);
            EXPECT_EQ(list.rows[1].attackType, 3);
            EXPECT_EQ(list.rows[1].skinIdx, 3);
        } else {
            // Only a part of the message is compared, so the rest of its wording may change as
            // long as it names the column and the list.
            EXPECT_NE(list.error.find(c.fault), std::string::npos) << list.error;
            EXPECT_NE(list.error.find("GAME_SHOW_HERO_INFO"), std::string::npos);
            // The first row of the second case is sound, yet it must not survive: a list is taken
            // whole or not at all.
            EXPECT_TRUE(list.rows.empty());
        }
    }
}

}  // namespace
