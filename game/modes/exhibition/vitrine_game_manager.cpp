/*
 * Plays one exhibition run from scene creation to the return to the lobby. Awake registers the
 * manager, copies the value tables, picks the set for the difficulty and places the hero; Start
 * prepares the strip, the gates and the boss list. `currentStage` then steers everything:
 * EnterRoomOf chooses a move, the move sets `currentStageInfo`, and the enemy values and the clear
 * check read that room. A cleared room opens the gate, brings the devil's offer or ends the run,
 * and a fallen hero goes through the revive countdown first.
 */
#include "game/modes/exhibition/vitrine_game_manager.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/run/pending_run_result.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// Tolerates an unset reference, so callers can pass optional scene objects without a check of
// their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

int32_t ClampToInt(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Returns null when no mode manager exists or when the registered game manager is of another type,
// so callers must check the result.
VitrineGameManager* VitrineGameManager::Current() {
    GameModeManager* modes = GameModeManager::instance;
    return modes ? dynamic_cast<VitrineGameManager*>(modes->gameManager.get()) : nullptr;
}

// ---- scene creation ----

void VitrineGameManager::Awake() {
    if (GameModeManager* modes = GameModeManager::instance) {
        modes->gameManager = this;
        modes->gameMode = GameMode::Normal;
    }
    // Only the exhibition edition reaches this scene: its changes to the exhibition scenes go through.
    if (ScenesManager* scenes = ScenesManager::instance) scenes->exhibitionEdition = true;
    engine::Application::SetTargetFrameRate(60);
    tempAcquiredGoods.fill(0);
    tempCurrentStage = 0;
    hasSaveData = false;
    killEnemyCount = 0;
    PlayerInfo* player = PlayerInfo::instance;
    chapterIdx = player ? player->Record().selectedChapterIdx : 0;
    chapterDifficulty = player ? player->Record().selectedChapterDifficulty : 0;

    // Copies damage and HP of one table set into the members, so later reads go to this manager's
    // own arrays.
    const auto fill = [](std::array<float, vitrine_rules::kSections>& damage,
                         std::array<float, vitrine_rules::kSections>& hp, int32_t set) {
        damage = vitrine_rules::Table(set).damage;
        hp = vitrine_rules::Table(set).hp;
    };
    fill(chapterDamage0, chapterHp0, 0);
    fill(chapterDamage1, chapterHp1, 1);
    fill(chapterDamage2, chapterHp2, 2);
    valueSet_ = vitrine_rules::SetOfDifficulty(chapterDifficulty);
    // The set follows from the difficulty read above, so this has to come after it. Any set other
    // than 1 or 2 uses the arrays of set 0. The copies chosen here are what SetEnemyStatusFactor
    // and the summon getters index by section.
    chapterDamage = valueSet_ == 2 ? chapterDamage2 : (valueSet_ == 1 ? chapterDamage1 : chapterDamage0);
    chapterHp = valueSet_ == 2 ? chapterHp2 : (valueSet_ == 1 ? chapterHp1 : chapterHp0);

    SpawnHero();
    gameState = GameState::Loading;
    ChangeMap();
    itemDropPercent = 1.0f;
    healingBallDropRate = 1;
    // An empty seed also makes EndGame skip its search for a kept result.
    randomSeed_Server.clear();
    isFirstResult = true;
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
    if (player && player->Record().currentHeroIdx == 9) engine::PlayerPrefs::SetInt("Passive9", 1);
    if (player && player->Record().currentHeroIdx == 14) engine::PlayerPrefs::SetInt("Passive14", 1);
}

void VitrineGameManager::OnDestroy() {
    GameModeManager* modes = GameModeManager::instance;
    // Another manager may have registered itself before this one is destroyed; clearing without
    // the comparison would remove that newer registration.
    if (modes && modes->gameManager.get() == this) modes->gameManager = nullptr;
}

void VitrineGameManager::SpawnHero() {
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* heroInfo = player ? player->Hero(player->Record().currentHeroIdx) : nullptr;
    // Skin 0 counts as a skin; only a negative value falls back to the hero's own portrait.
    const bool skin = heroInfo && heroInfo->heroSkin >= 0;
    if (PlaceRecordHero(engine::Vector3(0.0f, 0.0f, 9.0f)) && playerController && joystick)
        playerController->joyStick = joystick;
    UIManager* ui = UIManager::instance;
    const int32_t weapon = player ? player->Record().playerWeaponType : 0;
    // Weapon types count from 1 and the images from 0: type 3 shows ultimateImages[2]. Type 0 or a
    // type past the list leaves the sprite as it is.
    if (ui && ui->ultimateBackgroundImgae && weapon >= 1 &&
        static_cast<size_t>(weapon) <= ultimateImages.size())
        ui->ultimateBackgroundImgae->sprite = ultimateImages[static_cast<size_t>(weapon - 1)];
    if (levelHeroImage && heroInfo && player) {
        levelHeroImage->sprite = skin ? AtlasManager::Find(13, heroInfo->heroSkin)
                                      : AtlasManager::Find(6, player->Record().currentHeroIdx);
    }
}

// ---- scene start ----

void VitrineGameManager::Start() {
    // The two lists run in parallel, so acquiredItemSlotPos needs a position for every slot in
    // acquiredItemSlotRTs.
    for (size_t i = 0; i < acquiredItemSlotRTs.size(); ++i) {
        if (acquiredItemSlotRTs[i]) acquiredItemSlotRTs[i]->SetAnchoredPosition(acquiredItemSlotPos[i]);
    }
    // Empty places are added up front so that boss k can be stored at index k - 1 whatever has
    // been loaded before it.
    for (int32_t i = 0; i < vitrine_rules::kBossRooms; ++i) bossStageInfos.emplace_back();
    // Index of the next normal room; MoveToNormalStage takes the room there and moves it on.
    stageInfosIdx = 0;
    Trigger(gateAnimators[2], "Clear");
    Trigger(gateAnimators[3], "Clear");
    Trigger(arrowAnimators[1], "Clear");
    SetSlotWalls(1, true);
    SetStageUI();
    FinishLoading();
    // Replaces the 1.0 set in Awake once the record can be read: a sum of 50 gives 1.5, and the
    // cap of 10 is reached at 900.
    if (PlayerInfo::instance)
        itemDropPercent = std::min(10.0f, 1.0f + static_cast<float>(PlayerStatus::RunSumCalc(47)) / 100.0f);
    isOption_focus = true;
}

// ---- the chapter dressing ----

void VitrineGameManager::ChangeMap() {
    // Before the first room the chapter taken from the player's record stands; from then on the
    // room number decides.
    if (currentStage > 0) chapterIdx = vitrine_rules::ChapterOfRoom(currentStage);
    for (const auto& decoration : chapterMapDecArr) Show(decoration, false);
    const size_t c = static_cast<size_t>(std::clamp(chapterIdx, 0, 7));
    DressChapterMap(c);
    // A chapter owns two neighbouring decorations: chapter 3 shows entries 6 and 7. Everything was
    // hidden above, so the previous chapter's pair does not stay on. A list that is too short
    // simply shows fewer.
    for (size_t half = 0; half < 2; ++half) {
        const size_t d = 2 * c + half;
        if (d < chapterMapDecArr.size()) Show(chapterMapDecArr[d], true);
    }
    if (SoundManager::instance)
        SoundManager::instance->ChangeBGMClip(ScenesManager::kChapterMusic, chapterIdx);
}

// ---- moving between rooms ----

void VitrineGameManager::EnterRoomOf(int32_t r) {
    // A boss room must be loaded before the move, because both boss moves return without doing
    // anything when its place in `bossStageInfos` is empty. The division turns the room number
    // into a boss number counted from 1, so the last room of the third section loads boss 3.
    switch (vitrine_rules::KindOfRoom(r)) {
        case vitrine_rules::RoomKind::Normal:
            MoveToNormalStage();
            break;
        case vitrine_rules::RoomKind::Boss:
            LoadBossStage(r / vitrine_rules::kRoomsPerSection);
            MoveToBossStage();
            break;
        case vitrine_rules::RoomKind::RaidBoss:
            LoadBossStage(r / vitrine_rules::kRoomsPerSection);
            MoveToBossStageRaid();
            break;
    }
}

void VitrineGameManager::AfterRoomWait(int32_t r) {
    if (vitrine_rules::RedressesAfterWait(r)) ChangeMap();
}

// Last shared step of the three moves. The slot picks both the hero's start and the room's
// position, so the two must come from the same SlotOf result. The target search follows both
// placements, and control returns to the player at the end. The callers activate the room only
// after this.
void VitrineGameManager::EnterRoom(StageInfo& room, engine::BoxCollider* camArea) {
    const int32_t slot = SlotOf(&room);
    if (playerController) {
        const engine::Vector3 at = startPos[static_cast<size_t>(slot)];
        playerController->MovePlayerNextStage(at.x, at.y, at.z);
    }
    room.transform()->SetPosition(mapPos[static_cast<size_t>(slot)]);
    if (playerController) playerController->FindTarget();
    if (mainCam) mainCam->SetCamArea(camArea);
    if (playerController) playerController->canMove = true;
}

void VitrineGameManager::MoveToNormalStage() {
    const int32_t r = currentStage;
    // With the list used up, the call returns and the current room stays as it was.
    if (stageInfosIdx < 0 || stageInfosIdx >= static_cast<int32_t>(stageInfos.size())) return;
    currentStageInfo = stageInfos[static_cast<size_t>(stageInfosIdx)];
    // Advanced before the null check, so an unset entry is passed over by the next call instead of
    // blocking the list.
    ++stageInfosIdx;
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    const int32_t slot = SlotOf(room);
    SetGateLook(slot, vitrine_rules::BossGateLook(r));
    // Has to follow the assignment of `currentStageInfo`, which it reads, and precede the HP bars,
    // so that the enemies already hold their section's maximum when the bars are set up.
    SetEnemyStatusFactor();
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    EnterRoom(*room, camAreas[static_cast<size_t>(slot)].get());
    room->gameObject()->SetActive(true);
}

// Builds boss `idx`, counted from 1, and leaves it inactive in its place in the list. On a bad
// index or a missing prefab that place keeps its old content, and the move that follows checks for
// an empty one.
void VitrineGameManager::LoadBossStage(int32_t idx) {
    if (idx < 1 || idx > vitrine_rules::kBossRooms) return;
    // The path is looked up by room number, not boss number, hence the multiplication.
    const engine::Prefab* prefab =
        engine::Resources::LoadPrefab(vitrine_rules::BossPath(idx * vitrine_rules::kRoomsPerSection));
    if (!prefab) {
        std::fprintf(stderr, "exhibition: no boss room %d\n", idx);
        return;
    }
    engine::GameObject* made = engine::Instantiate(*prefab, mapSpawnPos, engine::Quaternion::identity);
    StageInfo* stage = made->GetComponent<StageInfo>();
    if (!stage) return;
    for (EnemyStatus* enemy : made->GetComponentsInChildren<EnemyStatus>(true)) stage->AddEnemy(enemy);
    // IsClearStage takes a positive count as enemies left, so the count has to match the list just
    // filled.
    stage->livingEnemyCount = static_cast<int32_t>(stage->enemyList.size());
    // Covers a list that Start has not filled yet; the index below needs the full length.
    if (bossStageInfos.size() < static_cast<size_t>(vitrine_rules::kBossRooms))
        bossStageInfos.resize(static_cast<size_t>(vitrine_rules::kBossRooms));
    bossStageInfos[static_cast<size_t>(idx - 1)] = stage;
    // Stays hidden until the move has set the bars and placed the room.
    made->SetActive(false);
}

// Chooses the HP the boss bar starts from. With `firstOnly`, or for a first enemy of type 1, it is
// that enemy's maximum; for type 2 it is the sum over the room, so three enemies of 1000 open a
// bar of 3000. Another type opens no bar, yet the level display is hidden in any case.
void VitrineGameManager::OpenBossBar(const StageInfo& room, bool firstOnly) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    if (!room.enemyList.empty() && room.enemyList[0]) {
        const BattleEnemy& first = *room.enemyList[0];
        if (firstOnly || first.enemyType == 1) {
            ui->OnBossHpBar(first.maxHp);
        } else if (first.enemyType == 2) {
            // Summed in 64 bits and clamped afterwards, so several large maximums cannot wrap; an
            // unset entry adds 0.
            int64_t sum = 0;
            for (const auto& e : room.enemyList) sum += e ? e->maxHp : 0;
            ui->OnBossHpBar(ClampToInt(sum));
        }
    }
    ui->OffPlayerLevelUI();
}

void VitrineGameManager::MoveToBossStage() {
    // Reverses the numbering of LoadBossStage: the room that ends section k gives index k - 1.
    const int32_t i = currentStage / vitrine_rules::kRoomsPerSection - 1;
    if (i < 0 || i >= static_cast<int32_t>(bossStageInfos.size()) || !bossStageInfos[static_cast<size_t>(i)])
        return;
    currentStageInfo = bossStageInfos[static_cast<size_t>(i)];
    StageInfo* room = currentStageInfo.get();
    const int32_t slot = SlotOf(room);
    // No SetEnemyStatusFactor call in this move: the section tables are applied to normal rooms
    // only, so changing them does not alter a boss here.
    SetGateLook(slot, false);
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    OpenBossBar(*room, false);
    EnterRoom(*room, camAreas[static_cast<size_t>(slot)].get());
    room->gameObject()->SetActive(true);
}

void VitrineGameManager::MoveToBossStageRaid() {
    const int32_t i = currentStage / vitrine_rules::kRoomsPerSection - 1;
    if (i < 0 || i >= static_cast<int32_t>(bossStageInfos.size()) || !bossStageInfos[static_cast<size_t>(i)])
        return;
    currentStageInfo = bossStageInfos[static_cast<size_t>(i)];
    StageInfo* room = currentStageInfo.get();
    SetGateLook(SlotOf(room), false);
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    // The raid bar follows the first enemy alone, whatever its type or the number of others in the
    // room.
    OpenBossBar(*room, true);
    // The raid has a map and a camera area of its own, so the slot's area is not used, although
    // the slot still decides where hero and room stand.
    Show(map21, false);
    Show(mapRaid, true);
    EnterRoom(*room, mapRaidCamArea.get());
    room->gameObject()->SetActive(true);
}

// ---- enemy values ----

int32_t VitrineGameManager::SectionIndex() const {
    // Keeps the index inside the damage and HP arrays: chapters past the last section go on using
    // that section's values.
    return std::clamp(chapterIdx, 0, vitrine_rules::kSections - 1);
}

void VitrineGameManager::SetEnemyStatusFactor() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    const size_t s = static_cast<size_t>(SectionIndex());
    for (const auto& enemy : room->enemyList) {
        if (!enemy) continue;
        enemy->damage = vitrine_rules::Stat(chapterDamage[s], enemy->isSplit);
        enemy->maxHp = vitrine_rules::Stat(chapterHp[s], enemy->isSplit);
        // Fills the enemy up to its new maximum, so running this in the middle of a fight would
        // heal the whole room.
        enemy->currentHp = enemy->maxHp;
    }
}

// Summoned enemies get the same reduced-or-not value as a split enemy of the section, since the
// flag passed is the one `isSplit` supplies in SetEnemyStatusFactor.
int32_t VitrineGameManager::GetSummonEnemyDamage() {
    return vitrine_rules::Stat(chapterDamage[static_cast<size_t>(SectionIndex())], true);
}

int32_t VitrineGameManager::GetSummonEnemyHp() {
    return vitrine_rules::Stat(chapterHp[static_cast<size_t>(SectionIndex())], true);
}

// ---- clearing a room ----

void VitrineGameManager::IsClearStage() {
    // Assumed clear until the check below says otherwise.
    clearStage = true;
    StageInfo* room = currentStageInfo.get();
    const bool enemiesLeft = room && (room->livingEnemyCount > 0 || room->HasLivingEnemy());
    // Experience balls still out hold the room open too: with the last enemy dead and three balls
    // left, the call ends here and a later one has to finish the clear.
    if (enemiesLeft || expBallCount > 0) {
        clearStage = false;
        dropItemBoxes.clear();
        return;
    }
    // Once the state is Clear or End, a further call skips the clear steps, so the offer and the
    // end of the run are not started again from here.
    if (gameState != GameState::Clear && gameState != GameState::End) {
        BeginRoomClear();
        const int32_t r = currentStage;
        // Tested before the section ends, so that the last room ends the run even if its number
        // would also match the next branch.
        if (r == vitrine_rules::kLastRoom) {
            EndGame(true);
        } else if (r > 0 && r % vitrine_rules::kRoomsPerSection == 0) {
            // An offer already on show, devil or roulette, keeps the devil from being placed
            // again. The gate is not opened in this branch.
            const bool offerShown = (devil && devil->gameObject()->activeSelf()) ||
                                    (rouletteBox && rouletteBox->gameObject()->activeSelf());
            if (devil && !offerShown) {
                // The devil has to appear in the slot being played: z 6 for slot 1, z 74
                // otherwise.
                devil->transform()->SetPosition(SlotOf(room) == 1 ? engine::Vector3(0, 0, 6)
                                                                  : engine::Vector3(0, 0, 74));
                devil->gameObject()->SetActive(true);
            }
            if (UIManager* ui = UIManager::instance) {
                // Undoes OpenBossBar, and does so even when no new offer is placed.
                ui->OffBossHpBar();
                ui->OnPlayerLevelUI();
            }
        } else {
            OpenGate();
        }
    }
    dropItemBoxes.clear();
}

void VitrineGameManager::DropItem(const engine::Vector3& /*_pos*/) {}

// ---- the room strip ----

void VitrineGameManager::SetStageUI() {
    // An index outside the list gives null, which blanks the image instead of reading past the
    // end.
    auto sprite = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
    };
    for (int32_t i = 0; i < 5; ++i) {
        const vitrine_rules::StripCell cell = vitrine_rules::StripCellOf(currentStage, i);
        engine::Image* marker = stageImages[static_cast<size_t>(i)].get();
        engine::Image* background = stageBackgroundImages[static_cast<size_t>(i)].get();
        if (engine::Text* text = stageTexts[static_cast<size_t>(i)].get()) text->text = cell.text;
        if (marker) marker->sprite = sprite(stageSprites, cell.stageSprite);
        if (background) {
            // The value -2 borrows from the stage sprites instead of the background list; any
            // other negative value leaves the background untouched.
            if (cell.backgroundSprite == -2)
                background->sprite = sprite(stageSprites, 0);
            else if (cell.backgroundSprite >= 0)
                background->sprite = sprite(stageBackgroundSprites, cell.backgroundSprite);
        }
    }
}

// ---- the end ----

void VitrineGameManager::EndGame(bool _isRuby) {
    // The base call comes first because it is what keeps the result; a search made before it would
    // find nothing to clear.
    GameManager::EndGame(_isRuby);
    // The stage core keeps a chapter result for the backend when a signed-in player's run ends; the
    // exhibition's run is never sent, so a result it kept would later be credited as a chapter clear.
    if (!randomSeed_Server.empty() && PendingRunResult::Find(randomSeed_Server))
        PendingRunResult::Clear(randomSeed_Server);
}

void VitrineGameManager::ExitChapter_Ready() {
    if (exitButton) exitButton->interactable = true;
}

void VitrineGameManager::ExitStage() {
    // The time scale applies to the whole game, so a paused or slowed run would otherwise carry
    // its speed into the lobby.
    engine::Time::SetTimeScale(1.0f);
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(ScenesManager::kVitrineLobby);
    }
}

// ---- the revive ----

void VitrineGameManager::OnRubyResurrectionPanel() {
    isRevive = true;
    UIManager* ui = UIManager::instance;
    if (ui) {
        Show(ui->rubyResurrectionPanel, true);
        ui->canOpenPause = false;
    }
    // Stops a countdown still running from an earlier call; two at once would both reach EndGame.
    StopCoroutine(revive_);
    revive_ = StartCoroutine(ReviveCountdown());
}

// Shows the images from index 3 down to 0 with one wait after each, four waits of `oneSec` in
// total. If TouchRubyResurrectionBUtton does not stop it in that time, it closes the panel and
// ends the run.
engine::Routine VitrineGameManager::ReviveCountdown() {
    UIManager* ui = UIManager::instance;
    if (ui && ui->rubyResurrectionAnimator) ui->rubyResurrectionAnimator->SetTrigger("On");
    for (int32_t c = 4; c >= 1; --c) {
        // Fetched again after each wait, because the UI manager may have gone while the routine
        // was suspended.
        ui = UIManager::instance;
        if (ui && ui->rubyResurrectionTimeImgae && static_cast<size_t>(c) <= resurrectionCountImages.size())
            ui->rubyResurrectionTimeImgae->sprite = resurrectionCountImages[static_cast<size_t>(c - 1)];
        co_await engine::WaitForSeconds(oneSec);
    }
    ui = UIManager::instance;
    if (ui) {
        Show(ui->rubyResurrectionPanel, false);
        ui->canOpenPause = true;
    }
    isRevive = false;
    EndGame(true);
}

void VitrineGameManager::TouchRubyResurrectionBUtton() {
    UIManager* ui = UIManager::instance;
    if (ui) {
        Show(ui->rubyResurrectionPanel, false);
        ui->canOpenPause = true;
    }
    // Must stop the countdown, or it would run on and end the game for a hero who has just been
    // revived.
    StopCoroutine(revive_);
    isRevive = false;
    gameState = GameState::Start;
    if (PlayerStatus::instance) PlayerStatus::instance->Resurrection(true);
}
