// The panels of the stage interface that only some modes use: the dungeon's and survival's story
// panels, the tower path map and the raid's skill panel, damage list and time bar.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector2.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/account/record/user_hero_info.h"
#include "game/battle_core/stage_info.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/raid_skill_panel_manager.h"
#include "game/stage/ui/side_story_mode.h"
#include "game/stage/ui_manager.h"

namespace {

// Null both without a mode manager and without a registered game, so callers have a single case to
// test.
GameManager* Game() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

template <typename Mode>
Mode* RunningMode() {
    // A dynamic_cast of null gives null, so no game and a game of another mode look the same to
    // the caller: the mode's own steps are skipped.
    return dynamic_cast<Mode*>(Game());
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// The hero's HP bar and the room in play, shown again when a boss story ends.
void ShowHeroAndRoom(const PlayerController* controller, GameManager* game) {
    if (controller && controller->playerStatus && controller->playerStatus->myHpBar)
        controller->playerStatus->myHpBar->gameObject()->SetActive(true);
    if (game && game->currentStageInfo) game->currentStageInfo->gameObject()->SetActive(true);
}

// A hero's portrait: atlas 6 by the hero, or atlas 13 by its skin.
std::shared_ptr<engine::Sprite> HeroPortrait(int32_t hero) {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* info = player ? player->Hero(hero) : nullptr;
    // A negative heroSkin means that no skin is worn; skin 0 is a real one. A hero without a
    // record gets the plain portrait.
    if (info && info->heroSkin >= 0) return AtlasManager::Find(13, info->heroSkin);
    return AtlasManager::Find(6, hero);
}

std::string Grouped(int64_t value) {
    // The last 0 in the pattern keeps a digit for zero: 0 prints as "0" and 1234567 as
    // "1,234,567".
    return engine::Format("{0:#,##0}", value);
}

}  // namespace

// ---- side-story panels ----

void UIManager::OnStoryPanel_Dungeon(int32_t idx) {
    // These three stay set until OffStoryPanel_Dungeon resets them, so each opening needs its
    // closing call, made with the same index.
    OnUIPanel = true;
    isStoryBossStop = true;
    dungeonStoryIdx = idx;
    if (SideStoryMode* dungeon = RunningMode<DungeonStageMode>()) dungeon->InitSubStoryPanel(idx);
}

void UIManager::OffStoryPanel_Dungeon(int32_t idx) {
    GameManager* game = Game();
    SideStoryMode* dungeon = RunningMode<DungeonStageMode>();
    // The flags go first: the follow-ups (play begins, the boss fight resumes, the result) read them.
    if (playerCtrl) {
        playerCtrl->canRotate = true;
        playerCtrl->canMove = true;
        playerCtrl->useUltimate = false;
    }
    Show(storyInputPanel, false);
    isStoryBossStop = false;
    OnUIPanel = false;
    dungeonStoryIdx.reset();
    // The index chooses the follow-up: 0 begins play, 1 and 2 return to the boss fight with the HP
    // bar and room shown again, and 4 ends the run. The story panel itself is closed by the mode,
    // if it is running.
    switch (idx) {
        case 0:
            if (dungeon) dungeon->OffSubStoryPanel();
            if (ScenesManager::instance) ScenesManager::instance->InitInGame();
            break;
        case 1:
        case 2:
            ShowHeroAndRoom(playerCtrl.get(), game);
            if (dungeon) {
                dungeon->OffSubStoryPanel();
                dungeon->OffBossAppearStory();
            }
            break;
        case 4:
            if (game) game->EndGame(true);
            break;
        default:
            break;
    }
}

void UIManager::OnStoryPanel_Survival(int32_t idx) {
    OnUIPanel = true;
    isStoryBossStop = true;
    survivalStoryIdx = idx;
    if (SideStoryMode* survival = RunningMode<SurvivalStageMode>()) survival->InitSubStoryPanel(idx);
}

void UIManager::OffStoryPanel_Survival(int32_t idx) {
    GameManager* game = Game();
    SurvivalStageMode* survival = RunningMode<SurvivalStageMode>();
    isStoryBossStop = false;
    OnUIPanel = false;
    survivalStoryIdx.reset();
    // The indices differ from the dungeon's: here 2 ends the run and 1 is the one boss story, so
    // an index of one mode must not be passed to the other's method.
    switch (idx) {
        case 2:
            if (game) game->EndGame(true);
            break;
        case 1:
            ShowHeroAndRoom(playerCtrl.get(), game);
            if (survival) {
                survival->OffSubStoryPanel();
                survival->OffBossAppearStory();
                // The boss bar comes up when the story has been put away, filled from the mode's
                // own maximum.
                OnBossHpBar(survival->BossMaxHp());
            }
            break;
        case 0:
            if (survival) survival->OffSubStoryPanel();
            if (ScenesManager::instance) ScenesManager::instance->InitInGame();
            break;
        default:
            break;
    }
}

// ---- tower path map ----

int32_t UIManager::NextBossFloor(int32_t currentFloor) {
    // Integer division drops the last digit: floor 7 gives 0 + 10 = 10, and floor 23 gives 20 + 10
    // = 30. A boss floor points to the following one, so 10 gives 20.
    return currentFloor / 10 * 10 + 10;
}

void UIManager::OnTopPathPanel(bool _isSelect) {
    TowerPathStageMode* path = RunningMode<TowerPathStageMode>();
    // 1. While a path must be chosen the back key cannot close the map.
    if (_isSelect) {
        if (pathDesStageText)
            pathDesStageText->text = std::to_string(NextBossFloor(path ? path->CurrentFloor() : 0));
        canOnPathPanel = false;
    } else {
        canOnPathPanel = true;
    }
    // 2, 3.
    isOnPathPanel = true;
    const PlayerInfo* player = PlayerInfo::instance;
    if (pathHeroImage && player) pathHeroImage->sprite = HeroPortrait(player->Record().currentHeroIdx);
    // 4, 5. The hero's health and ultimate charges.
    if (const PlayerStatus* hero = PlayerStatus::instance) {
        // The casts come before the division, because 300 / 400 in integers would be 0. As floats
        // it is 0.75, which makes the health bar 0.75 * 260 = 195 wide. A maximum of 0 gives an
        // empty bar instead of a division by zero.
        const auto share = [](int32_t part, int32_t whole) {
            return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
        };
        if (pathHpBarRect)
            pathHpBarRect->SetSizeDelta(
                engine::Vector2(share(hero->CurrentHp(), hero->MaxHp()) * 260.0f, 43.0f));
        if (pathManaBarRect)
            pathManaBarRect->SetSizeDelta(
                engine::Vector2(share(hero->CurrentUltimateCount(), hero->UltimateCount) * 248.0f, 25.0f));
        if (pathHpText) pathHpText->text = std::to_string(hero->CurrentHp());
        if (pathManaText)
            pathManaText->text =
                std::to_string(hero->CurrentUltimateCount()) + " / " + std::to_string(hero->UltimateCount);
    }
    if (pathPointText) pathPointText->text = "x " + std::to_string(path ? path->TowerPoints() : 0);
    // 6, 7.
    if (path) {
        // The map's marker and node size are brought up to date before the panel is shown, so it
        // does not open on the previous position.
        path->SetCurrentPosEffect();
        path->SetCurrentPathNodeSize(_isSelect);
    }
    Show(topPathPanel, true);
    SetPlayerCannotMove();
}

// Also lifts the lock on the back key that OnTopPathPanel(true) sets while a path must be chosen.
void UIManager::OffTopPathPanel() {
    Show(topPathPanel, false);
    isOnPathPanel = false;
    canOnPathPanel = true;
    OnUIPanel = false;
}

// ---- raid panels ----

void UIManager::OnRaidSkillPanel(bool /*_hasSaveData*/) {
    // The panel is filled while still hidden, and the joystick's drag is ended so that the hero
    // does not keep a movement begun before the panel opened.
    if (raidSkillPanelManager) raidSkillPanelManager->InitSkillPanel();
    if (GameManager* game = Game(); game && game->joystick) game->joystick->EndDrag();
    SetPlayerCannotMove();
    Show(raidSkillPanel, true);
}

void UIManager::OffRaidSkillPanel() {
    Show(raidSkillPanel, false);
    OnUIPanel = false;
    const PlayerInfo* player = PlayerInfo::instance;
    // Attack type 1 is the jump attack; a jump left pending when the panel came up is finished
    // here, as OffSkillSelectPanel does.
    if (player && player->Record().playerAttackType == 1 && playerCtrl) playerCtrl->EndJumpAttack();
}

void UIManager::SetRaidSkillPanelSpine() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && raidSkillPanelHeroImage)
        raidSkillPanelHeroImage->sprite = HeroPortrait(player->Record().currentHeroIdx);
}

// Puts the damage list back to its starting state. The image and text arrays are read with the
// same index as raidHeroDamages, so they must be at least as long.
void UIManager::InitHeroDamagePanel() {
    const PlayerInfo* player = PlayerInfo::instance;
    for (size_t i = 0; i < raidHeroDamages.size(); ++i) {
        // A slot past the end of the selection is treated like one holding -1, and both are
        // hidden. With three slots and two chosen heroes, the third disappears.
        const int32_t hero = player && i < player->Record().selectedRaidHeroIdx.size()
                                 ? player->Record().selectedRaidHeroIdx[i]
                                 : -1;
        Show(raidHeroDamages[i], hero != -1);
        if (hero != -1 && raidHeroImages[i]) raidHeroImages[i]->sprite = HeroPortrait(hero);
        if (raidHeroDamgeTexts[i]) raidHeroDamgeTexts[i]->text.assign(1, '0');
    }
}

// Replaces the shown number and does not add to it, so _dmg has to be the hero's sum so far. An
// index outside the list is ignored.
void UIManager::UpdateHeroDamage(int32_t _idx, int32_t _dmg) {
    if (_idx < 0 || _idx >= static_cast<int32_t>(raidHeroDamgeTexts.size())) return;
    if (const auto& label = raidHeroDamgeTexts[static_cast<size_t>(_idx)]) label->text = Grouped(_dmg);
}

void UIManager::UpdateRaidTotalDamage() {
    const RaidStageMode* raid = RunningMode<RaidStageMode>();
    if (raid && totalDamageText) totalDamageText->text = Grouped(raid->RaidTotalDamage());
}

void UIManager::UpdateRaidBossTime(float _value) {
    // The width follows _value directly: 0.25 gives 175 of 700. Nothing is clamped here, so the
    // caller keeps the value between 0 and 1.
    if (raidTimeRectT) raidTimeRectT->SetSizeDelta(engine::Vector2(_value * 700.0f, 29.0f));
}

// ---- the raid's result ----

UIManager::RaidReward UIManager::RaidResultReward(int64_t totalDamage) {
    // A negative total counts as 0 and earns the lowest reward, {5, 50}.
    const int64_t d = std::max<int64_t>(totalDamage, 0);
    if (d <= 99'999) return {5, 50};
    // Tokens round up and rubies round down. 100,000 gives 299,999 / 200,000 + 5 = 6 tokens and 51
    // rubies; 999,999 gives 10 and 59.
    if (d <= 999'999) return {(d + 199'999) / 200'000 + 5, d / 100'000 + 50};
    // One token and one ruby more for each full million: 1,000,000 gives 11 and 60, and 9,999,999
    // gives 19 and 68.
    if (d <= 9'999'999) return {d / 1'000'000 + 10, (d - 1'000'000) / 1'000'000 + 60};
    // The division comes before the multiplication by 5, so rubies rise in steps of 5 for each
    // full two million: 13,000,000 gives 6 + 15 = 21 tokens and 1 * 5 + 75 = 80 rubies.
    if (d <= 19'999'999) return {d / 2'000'000 + 15, (d - 10'000'000) / 2'000'000 * 5 + 75};
    return {25, 100};
}

void UIManager::ShowRaidReward() {
    const PlayerInfo* player = PlayerInfo::instance;
    const RaidStageMode* raid = RunningMode<RaidStageMode>();
    RaidStageMode::Paid shown;
    // A reward already paid is shown as it was paid; the amount is worked out from the total
    // damage only when there is none.
    if (const std::optional<RaidStageMode::Paid> paid = raid ? raid->RaidPaidReward() : std::nullopt) {
        shown = *paid;
    } else {
        const RaidReward reward = RaidResultReward(raid ? raid->RaidTotalDamage() : 0);
        shown.tokens = reward.tokens;
        shown.rubies = reward.rubies;
        // A player without a raid ranking yet gets the first-ranking bonus.
        if (player && player->Record().my_ranking_raid[0] &&
            player->Record().my_ranking_raid[0]->ranking == 99999) {
            // The bonus is added to the rubies and also kept apart, so the ruby text shows the
            // full sum and the bonus text can name the part included in it.
            shown.rubies += kRaidFirstRankingRubies;
            shown.bonusRubies = kRaidFirstRankingRubies;
        }
    }
    if (raidResultTokenText) raidResultTokenText->text = "+ " + std::to_string(shown.tokens);
    if (raidResultRubyText) raidResultRubyText->text = "+ " + std::to_string(shown.rubies);
    if (raidResultBonusText) {
        // The bonus line is switched off as well as on, so it does not linger from an earlier
        // result.
        raidResultBonusText->gameObject()->SetActive(shown.bonusRubies > 0);
        LocalizationService* texts = LocalizationService::Instance();
        if (shown.bonusRubies > 0 && texts)
            raidResultBonusText->text = engine::Format(texts->GetTextByKey("Raid_First_Bonus_Included"),
                                                       engine::Format("{0:N0}", shown.bonusRubies));
    }
}

void UIManager::ShowRaidResult() {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    const RaidStageMode* raid = RunningMode<RaidStageMode>();
    int32_t mvp = -1;
    int64_t most = 0;
    for (size_t i = 0; i < raidResultSlots.size(); ++i) {
        const int32_t hero = player && i < player->Record().selectedRaidHeroIdx.size()
                                 ? player->Record().selectedRaidHeroIdx[i]
                                 : -1;
        Show(raidResultSlots[i], hero != -1);
        Show(raidResultSlotParent[i], hero != -1);
        if (hero == -1) continue;
        // A hero other than -1 can come only from a player's record, so player is not null from
        // here on.
        const userHeroInfo* owned = player->Hero(hero);
        const int32_t skin = owned ? owned->heroSkin : -1;
        if (raidResultHeroImages[i]) raidResultHeroImages[i]->sprite = HeroPortrait(hero);
        const HeroInfo* record = nullptr;
        if (data) {
            const auto found = data->heroInfo.find(hero);
            if (found != data->heroInfo.end()) record = &found->second;
        }
        std::string firstName = record ? record->heroFirstName : std::string();
        if (skin >= 0 && data) {
            const auto worn = data->heroSkinInfo.find(skin);
            // A worn skin's name takes the place of the first name; the last name below still
            // comes from the hero's own entry.
            if (worn != data->heroSkinInfo.end()) firstName = worn->second.skinName;
        }
        if (raidHeroFirstNameTexts[i]) raidHeroFirstNameTexts[i]->text = firstName;
        if (raidHeroLastNameTexts[i]) raidHeroLastNameTexts[i]->text = record ? record->heroLastName : "";
        const int64_t dealt = raid ? raid->RaidHeroDamage(static_cast<int32_t>(i)) : 0;
        if (raidResultDamageTexts[i]) raidResultDamageTexts[i]->text = Grouped(dealt);
        // The first hero with the strictly greatest damage.
        if (mvp == -1 || dealt > most) {
            // The test for -1 lets the first shown hero lead even with no damage, and a tie keeps
            // the earlier slot: 500, 800, 800 gives slot 1.
            mvp = static_cast<int32_t>(i);
            most = dealt;
        }
    }
    const int64_t total = raid ? raid->RaidTotalDamage() : 0;
    if (raidResultTotalDamageText) raidResultTotalDamageText->text = engine::Format("{0:N0}", total);
    ShowRaidReward();
    // With no hero shown mvp is still -1, which matches no slot, so the badges are all hidden.
    for (size_t i = 0; i < raidMvps.size(); ++i) Show(raidMvps[i], static_cast<int32_t>(i) == mvp);
    Show(raidResultPanel, true);
    Show(exitButton, true);
}
