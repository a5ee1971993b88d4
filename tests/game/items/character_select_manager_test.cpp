// The hero page: the stat formulas per level, star and talent 8, the list order, the active hero and its
// stored setting, the level-up, the star-up and the token unlock with their checks and replies.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/animation/animation_events.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/resources.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/pointer_event_data.h"
#include "game/items/combine_hero_panel.h"
#include "game/items/growth_ui.h"
#include "game/items/hero_material_manager.h"
#include "game/items/hero_skin_manager.h"
#include "game/items/touch_character_animation_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/hero_figure.h"
#include "tests/game/items/growth_fixture.h"
#include "tests/support/player_info_test_access.h"
#include "tests/support/record_items.h"

namespace items_test {
namespace {

// The three actions have separate routes, and tests count requests per route with Sent. A count of
// 0 shows that the page's own check stopped the action before anything went out.
constexpr const char* kLevelUp = "/User/Upgrade_Item_New";
constexpr const char* kStarUp = "/User/Upgrade_Hero_Star";
constexpr const char* kUnlock = "/User/Combine_Hero";

// The helpers write design tables and the player record directly, and the tests then drive the
// page through its button methods. Tables and ownership are usually set before Open and Preview,
// because the page draws from them; a test that changes them later has to call something that
// draws again.
class HeroPageTest : public GrowthTest {
protected:
    // The star tab's animation events reach the page as they do in the game, which registers them at start.
    HeroPageTest() { content::animation::RegisterAnimationEvents(); }
    // The lookup uses at, so the hero must already be in the table. Name, weapon and other design
    // fields keep their loaded values.
    void SetHero(int32_t h, int32_t grade, int32_t damage, int32_t damageUp, int32_t hp, int32_t hpUp) {
        HeroInfo& design = data->heroInfo.at(h);
        design.heroGrade = grade;
        design.heroDamage = damage;
        design.heroDamageUp = damageUp;
        design.heroHp = hp;
        design.heroHpUp = hpUp;
    }
    // Opens the change view and picks a hero there. This only shows the hero: the active hero
    // stays the same until TouchSelectButton.
    void Preview(int32_t h) {
        heroes->TouchCharacterChangeButton();
        heroes->TouchCharacterButton(h);
    }
    // Figure placements: hero i stands at (i, 2i), skin k at (1000 + k, 0); each with its own data.
    void Placements() {
        data->heroSpinePosInfos.assign(22, HeroSpinePosInfo{});
        for (int32_t i = 0; i < 22; ++i) {
            HeroSpinePosInfo& info = data->heroSpinePosInfos[static_cast<size_t>(i)];
            // Each placement owns a separate skeleton object, so comparing pointers tells exactly
            // which entry a figure was drawn from.
            info.spinData =
                std::make_shared<SpineSkeletonData>(SpineSkeletonData{"Hero" + std::to_string(i)});
            info.localPos = engine::Vector2(static_cast<float>(i), 2.0f * static_cast<float>(i));
            info.sizeDelta = engine::Vector2(300.0f, 400.0f);
            info.localScale = engine::Vector3(2.0f, 2.0f, 1.0f);
        }
        data->heroSkinSpinePosInfos.assign(26, HeroSpinePosInfo{});
        for (int32_t k = 0; k < 26; ++k) {
            HeroSpinePosInfo& info = data->heroSkinSpinePosInfos[static_cast<size_t>(k)];
            info.spinData =
                std::make_shared<SpineSkeletonData>(SpineSkeletonData{"Skin" + std::to_string(k)});
            info.localPos = engine::Vector2(1000.0f + static_cast<float>(k), 0.0f);
        }
    }
    Hero_Material_Manager* ModelLooks() const {
        // Looks the component up on the current model at each call, because changing hero or skin
        // can replace the model and a kept pointer would belong to the old one. Gives null when no
        // model stands on the page.
        return heroes->selectedCharacter
                   ? heroes->selectedCharacter->GetComponentInChildren<Hero_Material_Manager>()
                   : nullptr;
    }
    // A lobby hub holding the click tutorials and the captain figure's voices.
    LobbyManager* MakeLobby() {
        auto* lobby = engine::GameObject::Create("LobbyManager")->AddComponent<LobbyManager>();
        lobby->lobbyClickTutorialManager =
            engine::GameObject::Create("Click Tutorial")->AddComponent<LobbyClickTutorialManager>();
        lobby->lobbyHeroSpineManager =
            engine::GameObject::Create("Hero Spine")->AddComponent<LobbyHeroSpineManager>();
        auto* voice = engine::GameObject::Create("Hero Voice")->AddComponent<engine::AudioSource>();
        // Nothing may play by itself, so that a later isPlaying proves the reveal started the
        // voice.
        voice->playOnAwake = false;
        lobby->lobbyHeroSpineManager->spineAudioSource = voice;
        return lobby;
    }
};

// Brings an angle into 0 to 360. The full turn is added first because fmod keeps the sign of its
// input: -10 becomes 350, and 370 becomes 10.
float Yaw(const engine::Transform* t) {
    return std::fmod(t->eulerAngles().y + 360.0f, 360.0f);
}

// Both stats are (base + rise x (level - 1) + star bonus) x (100 + talent level x talent rise) /
// 100. Level 11 with talent 8 at 3 x 2 gives 200 x 106 / 100 = 212. Level 65 with five stars gives
// 755 x 110 / 100 = 830.5, shown as 830; adding the stars after the factor would give 829.
TEST_F(HeroPageTest, StatFormulasPerLevelStarAndTalentEight) {
    struct Case {
        const char* name;
        int32_t level, stars, talent8, rise;
        int32_t attack, hp;
    };
    // Base attack 100 (+10 a level), HP 1000 (+50 a level); stars add 3 attack and 20 HP each.
    const Case cases[] = {
        {"level 1, nothing else", 1, 0, 0, 2, 100, 1000},
        {"level 11 with talent 8 at 3 x 2", 11, 0, 3, 2, 212, 1590},
        {"two stars", 1, 2, 0, 2, 106, 1040},
        {"level 65, five stars, factor 110", 65, 5, 5, 2, 830, 4730},
    };
    SetHero(0, 3, 100, 10, 1000, 50);
    // The star table is keyed by hero index plus one and star number, so {1, s} belongs to hero 0.
    for (int32_t s = 1; s <= 5; ++s) data->heroStarInfo[{1, s}] = HeroStarInfo{3, 20, ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->abilityInfo[8].abilityRise = c.rise;
        PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo[8] = c.talent8;
        // Own comes after the talent edit and sets level and stars anew, so no case inherits the
        // previous one's values.
        Own(0, c.level, c.stars);
        EXPECT_EQ(heroes->Calc_Hero_Atk(0), c.attack);
        EXPECT_EQ(heroes->Calc_Hero_Hp(0), c.hp);
    }
    // The product comes before the division, which truncates: 103 x 33 / 100 = 33.99 shows 33.
    SetHero(0, 3, 33, 0, 33, 0);
    data->abilityInfo[8].abilityRise = 3;
    PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo[8] = 1;
    Own(0, 1, 0);
    EXPECT_EQ(heroes->Calc_Hero_Atk(0), 33);
}

// Ownership sorts first, then the lower grade, then the lower index. Heroes 2 and 5 share grade 4,
// so only the index separates them.
TEST_F(HeroPageTest, ListPutsOwnedHeroesFirstThenGradeThenIndex) {
    SetHero(2, 4, 1, 1, 1, 1);
    SetHero(9, 3, 1, 1, 1, 1);
    SetHero(5, 4, 1, 1, 1, 1);
    Own(2);
    Own(9);
    Own(5);
    const std::vector<int32_t> order = heroes->HeroListOrder();
    // The slice below takes four entries and would run past the end of a shorter list.
    ASSERT_GE(order.size(), 4u);
    // Hero 0 (owned) has its own grade; among the owned, a grade-3 hero 9 comes before grade-4 heroes 2, 5.
    std::vector<int32_t> owned(order.begin(), order.begin() + 4);
    // A hero missing from the first four gets position 4. The loop at the end would then meet it
    // as an owned hero among the rest and fail.
    const auto pos = [&](int32_t h) { return std::find(owned.begin(), owned.end(), h) - owned.begin(); };
    EXPECT_LT(pos(9), pos(2));
    EXPECT_LT(pos(2), pos(5));
    for (size_t i = 4; i < order.size(); ++i)
        EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[order[i]].hasHero);
}

TEST_F(HeroPageTest, ActiveHeroIsStoredOnBothPathsAndArrowsWrapAround) {
    // The account number is part of the setting's key, so it has to be in place before the first
    // change of hero.
    PlayerInfoTestAccess::Edit(*player).userID = 1234;
    Own(3);
    Own(5);
    Open();
    // This path changes the active hero directly, with the new hero as second argument. The other
    // path goes through the preview and the select button.
    heroes->ChangeHero_2(0, 5);
    EXPECT_EQ(player->Record().currentHeroIdx, 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Selected_Hero_Index1234", -1), 5);
    Preview(3);
    // The button shows for an owned hero who is not the active one, and goes away once the choice
    // is made.
    EXPECT_TRUE(Shown(heroes->selectButton));
    heroes->TouchSelectButton();
    EXPECT_EQ(player->Record().currentHeroIdx, 3);
    // The choice is held in two record fields and in the stored setting, and all three must name
    // the same hero.
    EXPECT_EQ(player->Record().selected_hero_index, 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Selected_Hero_Index1234", -1), 3);
    EXPECT_FALSE(Shown(heroes->selectButton));
    heroes->TouchExitButton();

    heroes->ChangeHero_2(0, 5);
    heroes->Change_Character_Next();  // 5 is the highest owned: back to hero 0
    EXPECT_EQ(player->Record().currentHeroIdx, 0);
    heroes->Change_Character_Prev();  // 0 is the lowest owned: to the highest
    EXPECT_EQ(player->Record().currentHeroIdx, 5);
    // Heroes without ownership are skipped, so one step back from 5 lands on 3 and not on 4.
    heroes->Change_Character_Prev();
    EXPECT_EQ(player->Record().currentHeroIdx, 3);
}

TEST_F(HeroPageTest, LevelUpChecksInOrderAndOnlyOkChangesTheRecord) {
    // The costs are read from the table's level 10 row, so the cases just below them stay one
    // short even when the table's numbers change.
    const UpgradeItemInfo& row = data->upgradeHeroInfo.at(10);
    struct Case {
        const char* name;
        int32_t level;
        int64_t gold;
        int32_t scrolls;
        const char* reply;  // nullptr: no request may go out
        const char* notice;
        bool goldPanel;
    };
    // The first three cases are stopped by the page itself and send nothing. The last three have
    // enough of everything, so the request goes out and the refusal comes from the reply.
    const Case cases[] = {
        {"level 65", 65, 1000000, 99, nullptr, "Upgrade_Lots_Notice", false},
        {"too little gold", 10, row.requireGold - 1, 99, nullptr, nullptr, true},
        {"too few scrolls", 10, 1000000, row.requireIngredient - 1, nullptr, "Lobby_Ingredient_Lack_Detail",
         false},
        {"server GOLD", 10, 1000000, 99, "GOLD", nullptr, true},
        {"server SCROLL", 10, 1000000, 99, "SCROLL", "Lobby_Ingredient_Lack_Detail", false},
        {"server MAX", 10, 1000000, 99, "MAX", "Lobby_ServerError_Detail", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level, gold and scrolls are set again in each pass, which lets the checks below compare
        // with the case's own values.
        Own(0, c.level);
        PlayerInfoTestAccess::Edit(*player).userGold = c.gold;
        player->SetScrollCount(0, c.scrolls);
        scripted->ClearLog();
        // Where no request is expected the script still answers OK. A request that slipped through
        // would then raise the level and take the price, and fail more than the count.
        Reply(kLevelUp, c.reply ? c.reply : "OK");
        heroes->TouchCharacterLevelUpButton();
        Answer();
        EXPECT_EQ(Sent(kLevelUp), c.reply ? 1 : 0);
        EXPECT_EQ(ShownNotice(), c.notice ? Notice(c.notice) : std::string("<none>"));
        EXPECT_EQ(GoldLackOpen(), c.goldPanel);
        // A refusal of either kind must leave level, gold, scrolls, the mission count and the
        // hero's combat value as they were.
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroLevel, c.level);
        EXPECT_EQ(player->Record().userGold, c.gold);
        EXPECT_EQ(player->Record().userScrollInfo[0], c.scrolls);
        EXPECT_EQ(player->Record().userDailyMissionInfo[4], 0);
        EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 0);
        if (c.notice) CloseNotice();
        // The gold panel has to go before the next pass, which would otherwise find it open.
        if (c.goldPanel) {
            popups->goldLackPanel->close = true;
            popups->goldLackPanel->FastClose();
        }
    }
}

// The cost is the row of the level being left, 64, and not of the level reached. At 65 there is no
// further step, so both price texts turn to MAX.
TEST_F(HeroPageTest, ConfirmedLevelUpTakesThePriceOfTheOldLevel) {
    SetHero(0, 4, 100, 10, 1000, 50);
    Own(0, 64);
    // Hero 2 stands level with hero 0 at 64, and the request must still report hero 0's step to 65
    // as the highest.
    Own(2, 64);
    PlayerInfoTestAccess::Edit(*player).userGold = 1000000;
    player->SetScrollCount(0, 500);
    Open();
    const UpgradeItemInfo& row = data->upgradeHeroInfo.at(64);
    Reply(kLevelUp, "OK");
    heroes->TouchCharacterLevelUpButton();
    Answer();
    // The body carries its values as quoted text, with a capital T in True. A plain JSON boolean
    // or number would not match these searches.
    EXPECT_NE(LastBody(kLevelUp).find("\"ishighest\":\"True\""), std::string::npos);
    EXPECT_NE(LastBody(kLevelUp).find("\"item_type\":\"0\""), std::string::npos);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroLevel, 65);
    EXPECT_EQ(player->Record().userGold, 1000000 - row.requireGold);
    EXPECT_EQ(player->Record().userScrollInfo[0], 500 - row.requireIngredient);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 13);  // one grade-4 step
    EXPECT_EQ(player->Record().userDailyMissionInfo[4], 1);
    EXPECT_EQ(player->Record().userAchieveInfo[6], 1);
    EXPECT_EQ(heroes->lvGoldText->text, "MAX");
    EXPECT_EQ(heroes->lvIngredientText->text, "MAX");
    // The attack in the status has to follow the new level at once: its base part is now 100 + 64
    // x 10 = 740 before stars and the talent factor.
    EXPECT_EQ(player->Record().statusInfo[0].statusBasic, heroes->Calc_Hero_Atk(0));
}

// Gold and tokens are ample throughout, so the level alone decides: the fifth star is refused at
// 49 and granted at 50.
TEST_F(HeroPageTest, StarUpNeedsTheLevelAndOkRaisesTheStar) {
    SetHero(0, 5, 100, 10, 1000, 50);
    Own(0, 49, 4);
    PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 999;
    Open();
    Preview(0);
    heroes->Open_Upgrade_Panel();
    // Selects the star tab, which holds the star-up button and the animations that end the step.
    heroes->Click_Hero_Upgrade(1);
    // OK is scripted before the press that must be refused, so a request sent by mistake would
    // raise the star and be noticed.
    Reply(kStarUp, "OK");
    heroes->TouchCharacterStarUpButton();
    Answer();
    EXPECT_EQ(Sent(kStarUp), 0);
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Level_Star"));
    CloseNotice();

    Own(0, 50, 4);
    // The price row goes by the stars already held, so the step from 4 to 5 is paid from row 4.
    const UpgradeInfo& row = data->upgradeHeroStarInfo.at(4);
    heroes->TouchCharacterStarUpButton();
    // The input block goes up with the press, before the answer, so a second press cannot fall in
    // between.
    EXPECT_TRUE(Shown(heroes->block_panel));
    Answer();
    EXPECT_EQ(Sent(kStarUp), 1);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroStar, 5);
    EXPECT_EQ(player->Record().userHeroTokenInfo[0], 999 - row.requireIngredient);
    EXPECT_EQ(player->Record().userGold, 10000000 - row.requireGold);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hero_combat, 200);  // one grade-5 star step
    EXPECT_EQ(player->Record().userAchieveInfo[8], 1);
    EXPECT_EQ(heroes->star_material_text->text, "MAX");
    EXPECT_TRUE(Shown(heroes->star_max_btn));
    // The new star's animation runs before the input block comes down.
    EXPECT_TRUE(Shown(heroes->block_panel));
    StepSeconds(2.0f);
    EXPECT_FALSE(Shown(heroes->block_panel));
    // At five stars the button does nothing.
    heroes->TouchCharacterStarUpButton();
    Answer();
    // The log was not cleared, so the one request counted here is still the earlier one.
    EXPECT_EQ(Sent(kStarUp), 1);
}

// The star-up's end goes through the star tab's animations: "Star_Up" of the new star, then the removal
// of its lock block, whose end hides the block and its effect and drops the input block. An animator
// without its state sends no end event, so the page finishes that step at once instead of staying blocked.
TEST_F(HeroPageTest, StarUpPlaysTheStarAndBlockAnimationsBeforeTheInputBlockDrops) {
    struct Case {
        const char* name;
        bool starAnimation;
        bool blockAnimation;
    };
    // Each pass takes away at most one controller, so each of the two shortcuts is tried on its
    // own against the full sequence.
    for (const Case c : {Case{"both animations", true, true}, Case{"no star animation", false, true},
                         Case{"no block animation", true, false}}) {
        SCOPED_TRACE(c.name);
        // Puts the hero back to one star, as the pass before left two.
        Own(0, 50, 1);
        PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 999;
        Open();
        Preview(0);
        // The star-up button sits on the upgrade panel's star tab.
        heroes->Open_Upgrade_Panel();
        heroes->Click_Hero_Upgrade(1);
        const size_t j = 1;  // the second star
        engine::Animator* star = heroes->star_anims[j].get();
        engine::Animator* block = heroes->star_block_anims[j].get();
        ASSERT_NE(star, nullptr);
        ASSERT_NE(block, nullptr);
        // The same page objects serve all passes, so the controllers are kept here and put back at
        // the end. Otherwise the next case would run with an animation missing.
        const auto starController = star->runtimeAnimatorController();
        const auto blockController = block->runtimeAnimatorController();
        if (!c.starAnimation) star->SetRuntimeAnimatorController(nullptr);
        if (!c.blockAnimation) block->SetRuntimeAnimatorController(nullptr);
        // The second star is not reached yet, so its lock must be visible; without this the later
        // check that it is hidden would prove nothing.
        EXPECT_TRUE(Shown(heroes->hero_star_blocks[j]));
        Reply(kStarUp, "OK");
        heroes->TouchCharacterStarUpButton();
        Answer();
        ASSERT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroStar, 2);
        EXPECT_TRUE(Shown(heroes->hero_stars_upgrade[j]));
        if (c.starAnimation) {
            // The star pops in while the block and the input block wait for its end.
            EXPECT_TRUE(star->GetCurrentAnimatorStateInfo(0).IsName("Star_Up"));
            EXPECT_TRUE(Shown(heroes->block_effects[j]));
            EXPECT_TRUE(Shown(heroes->hero_star_blocks[j]));
            EXPECT_TRUE(Shown(heroes->block_panel));
            // Long enough for Star_Up to end. Its end event is what starts the removal of the
            // lock, checked next.
            StepSeconds(0.85f);
        }
        // When the star has no animation, no time has passed since the answer and the removal must
        // already be running.
        if (c.blockAnimation) {
            EXPECT_TRUE(block->GetCurrentAnimatorStateInfo(0).IsName("Star_Block_Remove"));
            EXPECT_TRUE(Shown(heroes->hero_star_blocks[j]));
            EXPECT_TRUE(Shown(heroes->block_panel));
            StepSeconds(0.55f);
        }
        // With no removal animation this holds right after the star's end, without a further time
        // step.
        EXPECT_FALSE(Shown(heroes->hero_star_blocks[j]));
        EXPECT_FALSE(Shown(heroes->block_effects[j]));
        EXPECT_FALSE(Shown(heroes->block_panel));
        star->SetRuntimeAnimatorController(starController);
        block->SetRuntimeAnimatorController(blockController);
    }
}

TEST_F(HeroPageTest, StarRowsShowReachedStarsAndTintEveryLockBlock) {
    struct Case {
        int32_t stars;
    };
    SetHero(0, 5, 100, 10, 1000, 50);
    Own(0, 50, 0);
    Open();
    Preview(0);
    for (const Case c : {Case{0}, Case{2}, Case{5}}) {
        SCOPED_TRACE(c.stars);
        // The star count is written straight into the record, so the rows only follow when
        // Init_Upgrade_Panel draws them again.
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroStar = c.stars;
        // A finished removal animation leaves a block faded; drawing the rows tints it again.
        for (const auto& block : heroes->hero_star_blocks) {
            ASSERT_NE(block->GetComponent<engine::Image>(), nullptr);
            block->GetComponent<engine::Image>()->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        }
        heroes->Init_Upgrade_Panel();
        for (int32_t j = 0; j < CharacterSelectManager::kMaxStar; ++j) {
            SCOPED_TRACE(j);
            // The rows count from 0: with two stars, rows 0 and 1 are reached and rows 2 to 4 stay
            // locked.
            const bool reached = j < c.stars;
            engine::GameObject* block = heroes->hero_star_blocks[static_cast<size_t>(j)].get();
            // The tint is checked on reached rows too, although their block is hidden there.
            EXPECT_EQ(block->GetComponent<engine::Image>()->color, heroes->color_block);
            EXPECT_EQ(block->activeSelf(), !reached);
            EXPECT_EQ(heroes->hero_stars_upgrade[static_cast<size_t>(j)]->activeSelf(), reached);
            EXPECT_EQ(heroes->hero_star_detail[static_cast<size_t>(j)]->color,
                      reached ? heroes->color_true : heroes->color_false);
        }
    }
    // The lock's alpha is 128 of 255, about half, so the star behind it still shows through.
    EXPECT_FLOAT_EQ(heroes->color_block.a, 128.0f / 255.0f);
}

// The page's own count of 999 tokens passes the local check, yet the server answers TOKEN. The
// reply wins: nothing is taken, and the input block raised by the press comes down.
TEST_F(HeroPageTest, RefusedStarUpChangesNothingAndDropsTheBlock) {
    Own(0, 50, 0);
    PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 999;
    Open();
    Preview(0);
    Reply(kStarUp, "TOKEN");
    heroes->TouchCharacterStarUpButton();
    Answer();
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Token"));
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroStar, 0);
    EXPECT_EQ(player->Record().userHeroTokenInfo[0], 999);
    EXPECT_EQ(player->Record().userAchieveInfo[8], 0);
    EXPECT_FALSE(Shown(heroes->block_panel));
}

// A grade 4 hero costs 40 tokens. With 39 the page refuses without a request, and with exactly 40
// the unlock goes through and leaves 0.
TEST_F(HeroPageTest, UnlockNeedsTheGradesTokensAndOkMakesTheHeroOwned) {
    SetHero(4, 4, 100, 10, 1000, 50);
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[4] = 39;
    Open();
    Preview(4);
    EXPECT_TRUE(Shown(heroes->summonButton));
    // The OK is ready before the first press, so only the page's own check keeps the hero locked
    // there.
    ReplyBody(kUnlock, "{\"msg\":\"OK\"}");
    heroes->TouchSummonButton();
    Answer();
    EXPECT_EQ(Sent(kUnlock), 0);
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Token"));
    CloseNotice();

    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[4] = 40;
    heroes->TouchSummonButton();
    Answer();
    EXPECT_EQ(Sent(kUnlock), 1);
    EXPECT_TRUE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[4].hasHero);
    EXPECT_EQ(player->Record().userHeroTokenInfo[4], 0);
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[4].hero_combat, 250);
    EXPECT_EQ(player->Record().userAchieveInfo[7], 1);
    EXPECT_FALSE(popups->close);  // the reveal panel holds the back key
    heroes->Close_Combine_Panel();
    EXPECT_TRUE(popups->close);
    EXPECT_EQ(CharacterSelectManager::TokensToUnlock(2), 99);
    EXPECT_EQ(CharacterSelectManager::TokensToUnlock(6), 50);
}

// A NO from the server shows the same notice as too few tokens. No reveal panel opens on this
// path, so nothing may be left holding the back key, and the tokens stay.
TEST_F(HeroPageTest, FailedUnlockLeavesTheBackKeyWorking) {
    SetHero(4, 3, 100, 10, 1000, 50);
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[4] = 30;
    Open();
    Preview(4);
    ReplyBody(kUnlock, "{\"msg\":\"NO\"}");
    heroes->TouchSummonButton();
    Answer();
    EXPECT_EQ(ShownNotice(), Notice("Popup_Lack_Token"));
    EXPECT_FALSE(PlayerInfoTestAccess::Edit(*player).userHeroInfo[4].hasHero);
    EXPECT_EQ(player->Record().userHeroTokenInfo[4], 30);
    EXPECT_TRUE(popups->close);
}

// Gold stays at 0 all the way, so each true below shows that the dot looks only at ownership,
// level and ingredient.
TEST_F(HeroPageTest, RedDotsIgnoreGoldButNeedTheIngredient) {
    Own(0, 10, 0);
    PlayerInfoTestAccess::Edit(*player).userGold = 0;
    player->SetScrollCount(0, 0);
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 0;
    EXPECT_FALSE(heroes->CanLevelUpHero(0));
    player->SetScrollCount(0, 99);
    EXPECT_TRUE(heroes->CanLevelUpHero(0));
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[0] = 999;
    EXPECT_TRUE(heroes->CanStarUpHero(0));
    // The first star needs level 10: the dot was on at level 10 and goes off at 9 with the same
    // 999 tokens.
    Own(0, 9, 0);
    EXPECT_FALSE(heroes->CanStarUpHero(0));
    EXPECT_FALSE(heroes->CanLevelUpHero(1));  // not owned
}

TEST_F(HeroPageTest, InfoShowsTheUniqueSkillOnlyForGradeSixAndTheWeaponKindOrItsMark) {
    struct Case {
        int32_t hero, grade, weapon;
        bool unique, weaponIcon;
    };
    // Weapon 0 has no picture and shows the mark instead. The grades cover 6, which shows the
    // unique skill, and 5 and 3, which do not.
    const Case cases[] = {{3, 6, 3, true, true}, {4, 5, 1, false, true}, {5, 3, 0, false, false}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hero);
        SetHero(c.hero, c.grade, 100, 10, 1000, 50);
        data->heroInfo.at(c.hero).heroWeapon = c.weapon;
        // Each of the three heroes gets a skill entry, so a hidden block comes from the grade and
        // not from an empty table.
        data->heroSkillInfo[c.hero] = HeroSkillInfo{"Skill " + std::to_string(c.hero), ""};
        Preview(c.hero);
        EXPECT_EQ(Shown(heroes->uniqueSkillBlock), c.unique);
        if (c.unique) {
            EXPECT_EQ(heroes->uniqueSkillText->text, "Skill " + std::to_string(c.hero));
        }
        EXPECT_EQ(heroes->weapon_Type_Image->gameObject()->activeSelf(), c.weaponIcon);
        EXPECT_EQ(Shown(heroes->weapon_Type_RODI), !c.weaponIcon);
        if (c.weaponIcon) {
            // Pictures are stored from 0 while weapon kinds count from 1, so kind 3 uses entry 2.
            // Kind 0 would reach entry -1, which is why it is left out here.
            EXPECT_EQ(heroes->weapon_Type_Image->sprite, heroes->weapon_Type_Sprites[c.weapon - 1]);
        }
        const HeroInfo& design = data->heroInfo.at(c.hero);
        EXPECT_EQ(heroes->heroDetailNameText->text, design.heroFirstName + " " + design.heroLastName);
    }
    // A title 200 units wide gives ornaments 116 wide and 55 high.
    heroes->heroTitleText->gameObject()->GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
    heroes->heroTitleText->rectTransform()->SetSizeDelta(engine::Vector2(200.0f, 60.0f));
    heroes->SetCharacterInfo();
    EXPECT_EQ(heroes->titleOrnamentLeft->sizeDelta(), engine::Vector2(116.0f, 55.0f));
    EXPECT_EQ(heroes->titleOrnamentRight->sizeDelta(), engine::Vector2(116.0f, 55.0f));
    // Server switch 3 hides the skin button.
    service->serverFlags[3] = true;
    heroes->SetCharacterInfo();
    EXPECT_FALSE(Shown(heroes->skinButton));
}

// Type 1 is the unique skill and type 0 the passive one. The condition text depends on the hero:
// 16 shows it with 150, 14 with 100, and 3 leaves the text untouched, while the passive view
// empties it.
TEST_F(HeroPageTest, SkillPanelConditionAndStarLineByHeroAndType) {
    struct Case {
        int32_t hero, type, stars;
        std::string condition;  // "" = emptied, "keep" = left as it was
        bool starShown, starOn;
    };
    const std::string cond = growth_ui::Text("Hero_Skill_Condition") + "\n";
    const std::string two = growth_ui::Text("Hero_Skill_Condition_2");
    // For hero 2 the passive star line lights up at two stars and is dark at one. Hero 14 has the
    // line on the unique view only, lit at two stars, and hero 16 shows it unlit at none.
    const Case cases[] = {
        {16, 1, 0, cond + engine::Format(two, 150), true, false},
        {14, 1, 2, cond + engine::Format(two, 100), true, true},
        {3, 1, 2, "keep", false, false},
        {14, 0, 2, "", false, false},
        {2, 0, 2, "", true, true},
        {2, 0, 1, "", true, false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " type " + std::to_string(c.type));
        Own(c.hero, 1, c.stars);
        // The doubled backslash puts the two characters backslash and n into the table, as text.
        // The panel must turn them into a real line break, which the detail check below looks for.
        data->heroSkillInfo[c.hero] = HeroSkillInfo{"Unique", "line\\nnext"};
        // The key again uses hero index plus one, here for the line about the second star.
        data->heroStarInfo[{c.hero + 1, 2}] = HeroStarInfo{1, 1, "Two stars " + std::to_string(c.hero)};
        heroes->TouchCharacterChangeButton();
        heroes->TouchCharacterButton(c.hero);
        // The marker goes in after the hero is picked and just before the panel opens, so "keep"
        // surviving means Open_Skill_Panel itself did not write the text.
        heroes->skillConditionText->text = "keep";
        heroes->Open_Skill_Panel(c.type);
        EXPECT_EQ(heroes->skillConditionText->text, c.condition);
        EXPECT_EQ(heroes->skillTypeText->text,
                  growth_ui::Text(c.type == 1 ? "Hero_Skill_Unique" : "Hero_Skill_Passive"));
        if (c.type == 1) {
            EXPECT_EQ(heroes->skillDetailText->text, "line\nnext");
        }
        EXPECT_EQ(heroes->skillStarText->gameObject()->activeSelf(), c.starShown);
        if (c.starShown) {
            EXPECT_EQ(heroes->skillStarText->text, "Two stars " + std::to_string(c.hero));
            EXPECT_EQ(heroes->skillStarText->color, c.starOn ? heroes->skillStarOn : heroes->skillStarOff);
        }
        EXPECT_TRUE(heroes->skillPanel->gameObject()->activeSelf());
        // Panel and preview are both closed, so the next case opens its hero from the plain page.
        heroes->skillPanel->FastClose();
        heroes->TouchExitButton();
    }
}

// Worn skins take their placement from the skin table, others from the hero table. Skin 7
// therefore stands at (1007, 0), and hero 5 without a skin at (5, 10).
TEST_F(HeroPageTest, FigureFollowsTheSkinPlacementAndTheDetailPanelReusesIt) {
    Placements();
    Own(3);
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroSkin = 7;
    Open();
    Preview(3);
    // One figure object serves the whole test. Picking another hero changes its skeleton and
    // placement in place.
    HeroFigure* figure = heroes->heroSpine.get();
    EXPECT_EQ(figure->skeletonDataAsset, data->heroSkinSpinePosInfos[7].spinData);
    EXPECT_EQ(figure->transform()->localPosition(), engine::Vector3(1007.0f, 0.0f, 0.0f));
    EXPECT_EQ(figure->animationName, "normal");
    EXPECT_TRUE(figure->loop);
    heroes->TouchCharacterButton(0);
    EXPECT_EQ(figure->skeletonDataAsset, data->heroSpinePosInfos[0].spinData);
    heroes->TouchCharacterButton(5);
    EXPECT_EQ(figure->transform()->localPosition(), engine::Vector3(5.0f, 10.0f, 0.0f));
    EXPECT_EQ(figure->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 1.0f));

    // The detail panel has a figure of its own, which must take over the placement data of the
    // hero now shown, hero 5.
    heroes->ShowHeroDetail();
    EXPECT_EQ(heroes->detailSpine->skeletonDataAsset, data->heroSpinePosInfos[5].spinData);
    EXPECT_EQ(heroes->detailSpine->animationName, "normal");
    EXPECT_TRUE(heroes->storyPanel->gameObject()->activeSelf());
    // The width is fixed, while the height is the story text's height plus 600, so longer stories
    // make a taller panel.
    EXPECT_EQ(heroes->storyPanel->sizeDelta().x, 1850.0f);
    EXPECT_EQ(heroes->storyPanel->sizeDelta().y,
              heroes->heroDetailStoryText->rectTransform()->rect().height + 600.0f);
    EXPECT_TRUE(Shown(heroes->storyCloseButton));
    EXPECT_FALSE(Shown(heroes->storyOpenButton));
    // Closing the story swaps the two buttons, so the open button is there again.
    heroes->StoryOpen(false);
    EXPECT_FALSE(heroes->storyPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(heroes->storyOpenButton));
}

// Account level 5 still gets the tutorials and level 6 no longer does. The list belongs to
// tutorial 0 and the skin panel to tutorial 4.
TEST_F(HeroPageTest, ClickTutorialsStartOnlyForYoungAccountsThatHaveNotSeenThem) {
    LobbyManager* lobby = MakeLobby();
    Open();
    // Reads the list anew at each call, so every check sees what has started up to then.
    const auto started = [&] { return lobby->lobbyClickTutorialManager->startedTutorials; };
    PlayerInfoTestAccess::Edit(*player).userLevel = 6;
    heroes->TouchCharacterChangeButton();
    heroes->OpenHeroSkinPanel();
    EXPECT_TRUE(started().empty());
    heroes->TouchExitButton();
    PlayerInfoTestAccess::Edit(*player).userLevel = 5;
    // A stored 1 marks tutorial 4 as seen, so opening the skin panel adds nothing and only 0 is in
    // the list.
    engine::PlayerPrefs::SetInt("ClickTutorial4", 1);
    heroes->TouchCharacterChangeButton();
    heroes->OpenHeroSkinPanel();
    EXPECT_EQ(started(), std::vector<int32_t>{0});
    EXPECT_EQ(heroes->heroSkinManager->selectedHeroIdx, 0);
    // With the mark cleared the skin panel starts tutorial 4. The hero list is not opened again,
    // so 0 stays in the list once.
    engine::PlayerPrefs::SetInt("ClickTutorial4", 0);
    heroes->OpenHeroSkinPanel();
    EXPECT_EQ(started(), (std::vector<int32_t>{0, 4}));
}

TEST_F(HeroPageTest, RevealPanelShowsTheNewHeroAndItsEventsDriveTheVoice) {
    // The clip is registered under the path for hero 4, and its name then proves that the voice
    // was chosen by the revealed hero's index.
    engine::Resources::Register<engine::AudioClip>("Voice/Summon/4",
                                                   engine::AudioClip::Create("Voice/Summon/4", 2.0f));
    LobbyManager* lobby = MakeLobby();
    Placements();
    SetHero(4, 5, 100, 10, 1000, 50);
    data->heroSpeechInfo[4].summonString = "At your side!";
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[4].heroSkin =
        2;  // a stale skin of a hero not owned: the reveal uses the base figure
    // Exactly the price of a grade 5 hero, so the unlock passes the page's own check.
    PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo[4] = 50;
    Open();
    Preview(4);
    ReplyBody(kUnlock, "{\"msg\":\"OK\"}");
    heroes->TouchSummonButton();
    Answer();
    Combine_Hero_Panel* reveal = heroes->combine_hero.get();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(heroes->combine_hero_panel->gameObject()->activeSelf());
    EXPECT_EQ(reveal->hero_index, 4);
    const HeroInfo& design = data->heroInfo.at(4);
    EXPECT_EQ(reveal->hero_name->text, design.heroFirstName + " " + design.heroLastName);
    EXPECT_EQ(reveal->hero_ment->text, "At your side!");
    EXPECT_EQ(reveal->hero_spine->skeletonDataAsset, data->heroSpinePosInfos[4].spinData);
    // Unlike the page's figure, the reveal's figure is given no looping animation name.
    EXPECT_TRUE(reveal->hero_spine->animationName.empty());
    EXPECT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[4].hero_combat, 500);

    // The reveal speaks the hero's summon voice on the captain's voice channel, and stops it with the music.
    engine::AudioSource* voice = lobby->lobbyHeroSpineManager->spineAudioSource.get();
    // The events are sent by hand, so no animation has to run. They reach the panel by name only
    // because the fixture's constructor registered them.
    engine::AnimationEvents::Send(*reveal->gameObject(), "PlaySummonVoice");
    ASSERT_NE(voice->clip(), nullptr);
    EXPECT_EQ(voice->clip()->name(), "Voice/Summon/4");
    EXPECT_TRUE(voice->isPlaying());
    engine::AnimationEvents::Send(*reveal->gameObject(), "Sound_BGM_Replay");
    EXPECT_FALSE(voice->isPlaying());
    heroes->Close_Combine_Panel();
    EXPECT_FALSE(heroes->combine_hero_panel->gameObject()->activeSelf());
    EXPECT_TRUE(popups->close);
}

// Follows one hero's model through a colour variant, back to the plain look and into a skin. The
// variant's order, not its key, picks the material.
TEST_F(HeroPageTest, ModelTemplatesAreLoadedOnceAndWearTheColourVariantOfTheBaseLook) {
    Own(3);
    // Variant 5 belongs to hero 3, so the material to expect is entry 2, its order, and not entry
    // 5.
    data->chromaInfo[5] = ChromaInfo{3, -1, 2, 300};
    Open();
    // Open has already loaded the active hero's model, so the count starts from here.
    const int32_t first = heroes->prefabLoads;  // the active hero's model
    Preview(3);
    heroes->TouchCharacterButton(0);
    heroes->TouchCharacterButton(3);
    // Hero 3 was shown twice and hero 0 once, but only hero 3's first look needed a load, as hero
    // 0 was already there from Open.
    EXPECT_EQ(heroes->prefabLoads, first + 1);

    // Chroma 5 (order 2) on the base look.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hero_chroma = 5;
    heroes->TouchCharacterButton(3);
    ASSERT_NE(ModelLooks(), nullptr);
    EXPECT_EQ(ModelLooks()->body, ModelLooks()->hero_materials[2]);
    // The stored look and the mesh are checked separately, because body could change while the
    // mesh went on showing the old material.
    EXPECT_EQ(ModelLooks()->body_meshes[0]->sharedMaterial(), ModelLooks()->hero_materials[2]);
    // Back to no colour variant: order 0.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hero_chroma = -1;
    // The record now says -1, and that decides: the model goes back to entry 0 although 5 is
    // passed in.
    heroes->ChangeHeroChroma(5);
    EXPECT_EQ(ModelLooks()->body, ModelLooks()->hero_materials[0]);

    // A skin model keeps its own look, whatever the chroma.
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].heroSkin = 3;
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[3].hero_chroma = 5;
    heroes->ChangeHeroSkin(3);
    // Comparing prefab pointers shows that the page switched to the skin's own model and did not
    // repaint the base one.
    EXPECT_EQ(heroes->tmp_character_obj, engine::Resources::LoadPrefab("EquipTapCharacter/Skin/3"));
    EXPECT_EQ(ModelLooks()->body_meshes[0]->sharedMaterial(), ModelLooks()->hero_materials[0]);
    // Asking for the variant again must not reach through to the skin's model.
    heroes->ChangeHeroChroma(5);
    EXPECT_EQ(ModelLooks()->body_meshes[0]->sharedMaterial(), ModelLooks()->hero_materials[0]);
}

// Walks the loaded tables against the model prefabs, so a new hero, skin or colour variant without
// its model or material fails here with its index in the trace.
TEST_F(HeroPageTest, EveryHeroAndSkinHasAModelWithEveryColourVariantItsTableNames) {
    for (const auto& [h, design] : data->heroInfo) {
        SCOPED_TRACE(h);
        const engine::Prefab* model = engine::Resources::LoadPrefab("EquipTapCharacter/" + std::to_string(h));
        ASSERT_NE(model, nullptr);
        // The components are looked up on a copy made in the scene, since the prefab is only the
        // template.
        engine::GameObject* copy = engine::Instantiate(*model, canvas->transform());
        auto* looks = copy->GetComponentInChildren<Hero_Material_Manager>();
        ASSERT_NE(looks, nullptr);
        EXPECT_EQ(looks->hero_index, h);
        EXPECT_NE(copy->GetComponentInChildren<engine::Animator>(), nullptr);
        for (const auto& [k, chroma] : data->chromaInfo) {
            if (chroma.chroma_hero == h) {
                // The list must be longer than the order: a variant of order 2 needs three
                // materials, entries 0 to 2.
                EXPECT_GT(looks->hero_materials.size(), static_cast<size_t>(chroma.chroma_order));
            }
        }
    }
    for (const auto& [k, skin] : data->heroSkinInfo) {
        SCOPED_TRACE(k);
        EXPECT_NE(engine::Resources::LoadPrefab("EquipTapCharacter/Skin/" + std::to_string(k)), nullptr);
    }
}

// Each drag event turns the model by a fixed 10 degrees, and only the direction of the move
// counts. A move of 300 to the right gives -10, written as start + 350 within a full turn.
TEST_F(HeroPageTest, DraggingTurnsTheModelTenDegreesAgainstTheFingersDirection) {
    Open();
    engine::Transform* model = heroes->selectedCharacter->transform();
    TouchCharacterAnimationManager* drag = heroes->characterAniManager.get();
    engine::PointerEventData event;
    const float start = Yaw(model);
    event.position = engine::Vector2(100.0f, 0.0f);
    drag->OnPointerDown(event);
    event.position = engine::Vector2(400.0f, 0.0f);  // right, by any amount
    drag->OnDrag(event);
    EXPECT_NEAR(Yaw(model), std::fmod(start + 350.0f, 360.0f), 0.01f);
    drag->OnDrag(event);  // no horizontal move
    // The second event has the same position and turns the model back by 10. So each event is
    // compared with the one before it and not with the first touch, from which 400 would still
    // count as a move right.
    EXPECT_NEAR(Yaw(model), start, 0.01f);
    drag->OnPointerUp(event);
    // Lifting the finger clears the remembered position, so the next drag does not start from an
    // old one.
    EXPECT_EQ(drag->inputXPos, 0.0f);
}

TEST_F(HeroPageTest, AccessoryMaterialOnlyForHeroesThirteenFifteenAndSeventeen) {
    for (const int32_t hero : {13, 14, 15, 16, 17}) {
        SCOPED_TRACE(hero);
        // The component is built by hand instead of from a prefab, so all five heroes have
        // identical parts and only hero_index can make a difference.
        auto* looks = engine::GameObject::Create("Model")->AddComponent<Hero_Material_Manager>();
        looks->hero_index = hero;
        auto* acc = engine::GameObject::Create("Acc")->AddComponent<engine::MeshRenderer>();
        // The mesh starts with a material found in none of the lists, so an untouched accessory
        // can be told from one that was set.
        const auto own = std::make_shared<engine::Material>();
        acc->SetSharedMaterial(own);
        looks->acc_mesh = acc;
        // Two entries per list let Set_Materials(1) show that it uses the order asked for and not
        // just the first entry.
        for (int32_t order = 0; order < 2; ++order) {
            looks->hero_materials.push_back(std::make_shared<engine::Material>());
            looks->hero_face_materials.push_back(std::make_shared<engine::Material>());
            looks->hero_acc_materials.push_back(std::make_shared<engine::Material>());
        }
        looks->Set_Materials(1);
        const bool wears = hero == 13 || hero == 15 || hero == 17;
        EXPECT_EQ(acc->sharedMaterial(), wears ? looks->hero_acc_materials[1] : own);
    }
}

// A level-up works out the attack again from the hero's level. The flat bonus from the worn
// sword's random option is kept apart in statusOption and must come through unchanged.
TEST_F(HeroPageTest, LevelUpKeepsTheWornItemsOptionFlats) {
    int32_t weapon = -1;
    // Takes the first item of type 2 in the table, so the test does not depend on a particular
    // index. The check that follows stops it when there is none.
    for (const auto& [idx, item] : data->itemInfo)
        if (item.itemType == 2 && weapon < 0) weapon = idx;
    ASSERT_GE(weapon, 0);
    data->itemRandomOptionInfo[90] = ItemRandomOptionInfo{90, 0, "", 1, 0, -40};  // attack +40 flat
    const int32_t sword = AddItem(weapon, 1, 1);
    // Only the first option place holds the entry made above. It is stored as -40 and arrives in
    // the status as 40.
    record_items::Edit(*player, sword, [&](InvenItem& edited) { edited.randomOption = {90, 0, 0}; });
    Wear(0, sword);
    Own(0, 10);
    PlayerInfoTestAccess::Edit(*player).userGold = 10000000;
    player->SetScrollCount(0, 500);
    Open();
    // Held as a reference into the record, so the checks after the level-up read the new values
    // through it.
    const PlayerStatusInfo& attack = player->Record().statusInfo[0];
    ASSERT_EQ(attack.statusOption, 40);
    Reply(kLevelUp, "OK");
    heroes->TouchCharacterLevelUpButton();
    Answer();
    ASSERT_EQ(PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].heroLevel, 11);
    EXPECT_EQ(attack.statusBasic, heroes->Calc_Hero_Atk(0));
    EXPECT_EQ(attack.statusOption, 40);
    // The total must be made of all three parts: the hero's attack at level 11, the 40 from the
    // option and the sword's own amount. Losing the option would leave it 40 short.
    EXPECT_EQ(player->SumCalcValue(0), heroes->Calc_Hero_Atk(0) + 40 + attack.statusItem);
}

}  // namespace
}  // namespace items_test
