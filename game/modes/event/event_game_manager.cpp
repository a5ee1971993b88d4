/*
 * Runs an event game, whose kind (Boss, Melee or Range) comes from the player's selected mode.
 * Awake builds the enemy and boss pools, restores a saved run or draws new bosses, and loads the
 * section values; problems are collected in loadError, which Start acts on. Start prepares the
 * first rooms and the gate of slot 1, then asks the server to begin unless the run is a resumed
 * one. After that, room changes go through LeaveRoom and EnterRoomOf, and IsClearStage decides
 * between the gate, the devil and the end of the game. currentStage, currentStageInfo and
 * stageInfosIdx tie these steps together, so their order matters.
 */
#include "game/modes/event/event_game_manager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/reward_grant.h"
#include "game/backend_api/server_function_game_events.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace {

using event_rules::Kind;

int32_t Clamp32(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a running server object the switch counts as off.
bool ServerSwitch(int32_t index) {
    const ServerFunctionGameEvents* server = ServerFunctionGameEvents::Running();
    return server && server->GameServerFlag(index);
}

}  // namespace

EventGameManager* EventGameManager::Current() {
    return GameModeManager::instance ? GameModeManager::instance->eventGameManager.get() : nullptr;
}

// ---- scene creation ----

void EventGameManager::Awake() {
    GameModeManager* modes = GameModeManager::instance;
    PlayerInfo* player = PlayerInfo::instance;
    // The same number from 1 to 3 serves as Kind and as GameMode. A record outside that range is
    // pulled to the nearest one, and a missing player gives 1.
    const int32_t selected = player ? std::clamp(player->Record().selectedGameMode, 1, 3) : 1;
    kind_ = static_cast<Kind>(selected);
    if (modes) {
        modes->gameManager = this;
        modes->eventGameManager = this;
        modes->gameMode = static_cast<GameMode>(selected);
    }
    enemyPrefabCache.fill(nullptr);
    // The Boss kind meets ten bosses, the others three. -1 marks a boss not drawn yet and is
    // caught by the check for values below 1 further down.
    bossIdx.assign(kind_ == Kind::Boss ? 10 : 3, -1);
    // The pools must exist before any boss is drawn, both for a new run and for the redraw of a
    // damaged save.
    MakePools();

    engine::Application::SetTargetFrameRate(60);
    tempAcquiredGoods.fill(0);
    tempCurrentStage = 0;

    if (engine::PlayerPrefs::HasKey("HasInGameData") && engine::PlayerPrefs::GetInt("HasInGameData") == 1) {
        hasSaveData = true;
        InGameSaveManager::LoadInGameDataGameManager_Event(*this, bossIdx);
        tempCurrentStage = currentStage;
        // A saved boss that has no room (a damaged save) is drawn again rather than leaving its section
        // without a boss.
        const std::vector<int32_t> redraw = event_rules::DrawBosses(kind_, canSpawnBossIdxList);
        for (size_t i = 0; i < bossIdx.size(); ++i) {
            // Only the bad entries are replaced, each by the draw at its own position; saved
            // bosses in range stay as they were.
            if ((bossIdx[i] < 1 || bossIdx[i] > 40) && i < redraw.size()) bossIdx[i] = redraw[i];
        }
    } else {
        hasSaveData = false;
        killEnemyCount = 0;
        chapterIdx = 0;
        chapterDifficulty = 0;
        InitEventModeBoss();
        // Saved after the draw, so that a resumed run meets the same bosses.
        InGameSaveManager::SaveStartInfo_Event(*this, bossIdx);
    }
    // A boss may still be missing here when the draw gave fewer than needed. The run is not
    // stopped at once; Start sees loadError and leaves the scene.
    if (std::any_of(bossIdx.begin(), bossIdx.end(), [](int32_t b) { return b < 1; }))
        loadError = "no event bosses to draw";
    selectedDifficulty = player ? player->Record().selectedEventDifficulty : 0;

    SpawnHero();
    gameState = GameState::Loading;
    HandPlayerHpBar();
    SetUltimateButtonImage();
    itemDropPercent = 1.0f;
    healingBallDropRate = 1;
    randomSeed_Server.clear();
    isFirstResult = true;
    // Reads selectedDifficulty, so it has to follow the assignment above.
    FillSectionValues();
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
}

void EventGameManager::OnDestroy() {
    GameModeManager* modes = GameModeManager::instance;
    // Another manager may have registered itself in the meantime, so the pointer is cleared only
    // if it is still this one.
    if (modes && modes->eventGameManager.get() == this) modes->eventGameManager = nullptr;
}

void EventGameManager::MakePools() {
    const DataManager* data = DataManager::instance;
    if (!data) return;
    std::vector<EnemyInfo> enemies;
    for (const auto& [key, info] : data->enemyInfo) enemies.push_back(info);
    std::vector<EnemyInfo> bosses;
    for (const auto& [key, info] : data->enemyBossInfo) bosses.push_back(info);
    canSpawnEnemyIdxList = event_rules::EnemyPool(kind_, enemies);
    // An enemy without a template could never be placed: it is left out of the pool.
    canSpawnEnemyIdxList.erase(std::remove_if(canSpawnEnemyIdxList.begin(), canSpawnEnemyIdxList.end(),
                                              [this](int32_t e) { return LoadEnemyPrefab(e) == nullptr; }),
                               canSpawnEnemyIdxList.end());
    canSpawnBossIdxList = event_rules::BossPool(kind_, bosses);
}

void EventGameManager::InitEventModeBoss() {
    const std::vector<int32_t> drawn = event_rules::DrawBosses(kind_, canSpawnBossIdxList);
    // Stops at the shorter list; bosses left without a draw keep -1, which Awake reports as a load
    // error.
    for (size_t i = 0; i < bossIdx.size() && i < drawn.size(); ++i) bossIdx[i] = drawn[i];
}

void EventGameManager::FillSectionValues() {
    const DataManager* data = DataManager::instance;
    // The empty iterator merely gives the expression a value when there is no data; the test of
    // data below comes first, so it is not compared.
    const auto row = data ? data->eventStageEnemyInfo.find(selectedDifficulty)
                          : std::map<int32_t, EventStageEnemyInfo>::const_iterator();
    if (!data || row == data->eventStageEnemyInfo.end()) {
        // An earlier error is kept, since it was the first thing to go wrong.
        if (loadError.empty()) loadError = "no event difficulty row " + std::to_string(selectedDifficulty);
        return;
    }
    const event_rules::SectionValues v = event_rules::MakeSectionValues(row->second);
    enemyBaseDamage = v.enemyBaseDamage;
    enemyBaseHp = v.enemyBaseHp;
    bossBaseDamage = v.bossBaseDamage;
    bossBaseHp = v.bossBaseHp;
    enemyGold = v.enemyGold;
    enemyExp = v.enemyExp;
    bossGold = v.bossGold;
    bossExp = v.bossExp;
    dropValue = v.dropValue;
}

void EventGameManager::SpawnHero() {
    PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* heroInfo = player ? player->Hero(player->Record().currentHeroIdx) : nullptr;
    // A negative heroSkin means no skin is worn; the picture then comes from the hero's own index
    // instead of the skin's.
    const bool skin = heroInfo && heroInfo->heroSkin >= 0;
    if (PlaceRecordHero(engine::Vector3(0.0f, 0.0f, 9.0f)) && playerController && joystick)
        playerController->joyStick = joystick;
    if (levelHeroImage && heroInfo && player) {
        levelHeroImage->sprite = skin ? AtlasManager::Find(13, heroInfo->heroSkin)
                                      : AtlasManager::Find(6, player->Record().currentHeroIdx);
    }
}

// ---- scene start ----

void EventGameManager::Start() {
    for (size_t i = 0; i < acquiredItemSlotRTs.size(); ++i) {
        if (acquiredItemSlotRTs[i]) acquiredItemSlotRTs[i]->SetAnchoredPosition(acquiredItemSlotPos[i]);
    }
    // The time scale is restored for the scene that follows, and the saved run is deleted so that
    // the next launch does not try to resume it. Returning here leaves the scene without rooms.
    if (!loadError.empty()) {
        engine::Time::SetTimeScale(1.0f);
        InGameSaveManager::DeleteSavedRun();
        if (ScenesManager::instance) ScenesManager::instance->StartEndLoadingError();
        return;
    }
    const bool resumed = hasSaveData && currentStage != 0;
    stageInfosIdx = resumed ? 1 : 0;
    // The Boss kind prepares three boss rooms in a row. The others prepare three rooms counted
    // from the current one, plus the boss room.
    if (kind_ == Kind::Boss) {
        for (int32_t i = 0; i < 3; ++i) LoadBossStage_Event();
    } else {
        for (int32_t i = 0; i < 3; ++i) InstanciateStage(currentStage + i);
        LoadBossStage_Event();
    }
    SetChapterIdx();
    SetSlotWalls(1, true);
    if (resumed) {
        // The first prepared room stands for the room just cleared: the hero is in the start area and its
        // gate leads into the next room. It is never entered, so it holds no fight.
        StageInfo* standIn = nullptr;
        if (kind_ == Kind::Boss) {
            standIn = bossStageInfos.empty() ? nullptr : bossStageInfos[0].get();
            SetEventGateLook(1, true);
        } else {
            standIn = stageInfos.empty() ? nullptr : stageInfos[0].get();
            if (standIn) standIn->size = 1;
            // Resuming after room 9 means the next room is 10, a boss room, so the gate has to
            // show it.
            if ((currentStage + 1) % 10 == 0) SetEventGateLook(1, true);
        }
        currentStageInfo = standIn;
        if (standIn) {
            for (const auto& enemy : standIn->enemyList)
                if (enemy) enemy->gameObject()->SetActive(false);
            // IsClearStage reads this count, so it must drop to zero along with the enemies
            // switched off above.
            standIn->livingEnemyCount = 0;
        }
    }
    OpenSlotGate(1);
    ShowEventGateEffects(1, true);
    if (stageUIPanel && currentStage > 0) stageUIPanel->SetActive(true);
    SetStageUI();

    ServerFunctionGameEvents* server = ServerFunctionGameEvents::Running();
    PlayerInfo* player = PlayerInfo::instance;
    if (hasSaveData || ServerSwitch(13) || !server || !player) {
        FinishLoading();
    } else {
        // The reply may arrive after the scene has gone; the callback therefore tests the
        // reference before using it.
        engine::Ref<EventGameManager> self(this);
        // The kinds 1 to 3 are sent as 11 to 13.
        server->Game_Start_Event(player->Record().userID, static_cast<int32_t>(kind_) + 10,
                                 [self](const std::string& code) {
                                     if (self) self->StartRequestReply(code);
                                 });
    }
    // A bonus sum of 50 gives a factor of 1.5. The cap of 10 is reached at a sum of 900.
    if (player)
        itemDropPercent = std::min(10.0f, 1.0f + static_cast<float>(PlayerStatus::RunSumCalc(47)) / 100.0f);
    isOption_focus = true;
}

// Books the entry once the server has agreed. Any code other than OK ends the run the way a load
// error does: normal time, no saved run, and back out through the error path.
void EventGameManager::StartRequestReply(const std::string& code) {
    if (code != "OK") {
        engine::Time::SetTimeScale(1.0f);
        InGameSaveManager::DeleteSavedRun();
        if (ScenesManager::instance) ScenesManager::instance->StartEndLoadingError();
        return;
    }
    if (PlayerInfo* p = PlayerInfo::instance) {
        if (p->Record().userEnergy >= 10 && p->Record().userEnergy <= 19)
            p->SetCountStartTime(RewardGrant::ServerNow());
        const int32_t slot = static_cast<int32_t>(kind_) - 1;
        p->FillModeCounts(PlayerInfo::ModeCounter::Event);
        int32_t c = p->ModeCount(PlayerInfo::ModeCounter::Event, slot);
        // The first entry raises the count from 0 to 1. The next one uses up the daily adventure
        // flag and leaves the count at 1. After that an entry costs 100 rubies and raises the
        // count to 2, then to 3; from 3 on nothing more is charged or counted here.
        if (c == 0) {
            c = 1;
        } else if (!p->Record().seasonPass_daily_adventure) {
            p->SetPassDaily(PlayerInfo::PassDaily::Adventure, true);
        } else if (c == 1 || c == 2) {
            p->SpendRubiesFloored(100);
            ++c;
        }
        p->SetModeCount(PlayerInfo::ModeCounter::Event, slot, c);
    }
    FinishLoading();
}

// ---- room changes ----

void EventGameManager::LeaveRoom(int32_t r) {
    // Runs while currentStageInfo still names the room being left; EnterRoomOf replaces it.
    CloseLeftRoom(r);
    // The balls still out are withdrawn whatever the room still owed.
    ResetExpBall();
}

void EventGameManager::EnterRoomOf(int32_t r) {
    // In the Boss kind every room holds a boss, so there is no choice of room type. Moving comes
    // first and uses up one prepared room, then another is loaded, and the gate shows a boss
    // ahead.
    if (kind_ == Kind::Boss) {
        MoveToBossStage_Event();
        LoadBossStage_Event();
        SetChapterIdx();
        SetEventGateLook(SlotOf(currentStageInfo.get()), true);
        return;
    }
    switch (event_rules::KindOfRoom(r)) {
        case event_rules::RoomKind::Boss:
            MoveToBossStage();
            break;
        case event_rules::RoomKind::Normal:
            MoveToNormalStage();
            break;
        case event_rules::RoomKind::Angel:
            MoveToAngelStage();
            break;
    }
    // Prepares a room ahead of the hero, so that it is ready before its gate opens.
    InstanciateStage(r + 3);
    if (event_rules::ChangesChapter(r)) {
        SetChapterIdx();
        if (SoundManager::instance) SoundManager::instance->ChangeBGMClip(2, chapterIdx);
    }
}

void EventGameManager::CloseLeftRoom(int32_t enteredRoom) {
    StageInfo* left = currentStageInfo.get();
    // Room 1 is entered from the start area, whose gate is the one of slot 1 that Start opened.
    // For later rooms the gate belongs to the room being left.
    const int32_t slot = enteredRoom == 1 ? 1 : SlotOf(left);
    CloseSlotGate(slot);
    ShowEventGateEffects(slot, false);
    // Entering room 1 leaves no fought room behind, and the angel room is not parked, so both are
    // left out.
    if (enteredRoom != 1 && left && left != angelStageInfo.get()) ParkRoom(*left);
}

void EventGameManager::ParkRoom(StageInfo& room) {
    // The room is not destroyed here, just moved out of the way and switched off.
    room.transform()->SetPosition(mapSpawnPos);
    room.gameObject()->SetActive(false);
}

void EventGameManager::SetEventGateLook(int32_t slot, bool boss) {
    SetGateLook(slot, boss);
}

void EventGameManager::ShowEventGateEffects(int32_t slot, bool shown) {
    if (chapterIdx != 6) return;
    // Each slot has two effects side by side in the list: slot 0 uses entries 0 and 1, slot 1 uses
    // 2 and 3.
    for (int32_t h = 0; h < 2; ++h) Show(gateEffects[static_cast<size_t>(2 * slot + h)], shown);
}

// Brings hero, room and camera together in the slot the room belongs to. The hero's target is
// looked up after the room has reached its place, and control is handed back last.
void EventGameManager::EnterRoom(StageInfo& room) {
    const int32_t slot = SlotOf(&room);
    if (playerController) {
        const engine::Vector3 at = startPos[static_cast<size_t>(slot)];
        playerController->MovePlayerNextStage(at.x, at.y, at.z);
    }
    room.transform()->SetPosition(mapPos[static_cast<size_t>(slot)]);
    if (playerController) playerController->FindTarget();
    if (mainCam) mainCam->SetCamArea(camAreas[static_cast<size_t>(slot)].get());
    if (playerController) playerController->canMove = true;
}

// Takes the bar's length from the boss's maxHp, so the callers must have set the boss's stats
// already.
void EventGameManager::OpenBossBar(const StageInfo& room) {
    UIManager* ui = UIManager::instance;
    if (!ui) return;
    if (!room.enemyList.empty() && room.enemyList[0]) ui->OnBossHpBar(room.enemyList[0]->maxHp);
    ui->OffPlayerLevelUI();
}

void EventGameManager::MoveToNormalStage() {
    const int32_t r = currentStage;
    // With no prepared room left, the current room stays and nothing moves.
    if (stageInfosIdx < 0 || stageInfosIdx >= static_cast<int32_t>(stageInfos.size())) return;
    currentStageInfo = stageInfos[static_cast<size_t>(stageInfosIdx)];
    ++stageInfosIdx;
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    // Rooms 9, 19 and 29 lead to a boss room, so their gate gets the boss look.
    SetEventGateLook(SlotOf(room), (r + 1) % 10 == 0);
    SetEnemyStatusFactor();
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    EnterRoom(*room);
    // Shown last, once the enemies have the damage and hp of their section and their bars are set
    // up.
    room->gameObject()->SetActive(true);
}

void EventGameManager::MoveToAngelStage() {
    isAngelStage = true;
    // Must come before currentStageInfo is replaced below, because this resets the gate of the
    // room being left.
    SetEventGateLook(SlotOf(currentStageInfo.get()), false);
    // The gate out of the angel room opens on arrival instead of waiting for IsClearStage.
    OpenSlotGate(0);
    ShowEventGateEffects(0, true);
    currentStageInfo = angelStageInfo;
    if (playerController)
        playerController->MovePlayerNextStage(angelStagePos.x, angelStagePos.y, angelStagePos.z);
    if (angel) {
        angel->transform()->SetPosition(mapPos[static_cast<size_t>(SlotOf(angelStageInfo.get()))]);
        angel->gameObject()->SetActive(true);
    }
    if (mainCam) mainCam->SetCamArea(camAreas[static_cast<size_t>(SlotOf(angelStageInfo.get()))].get());
    SetSlotWalls(0, true);
    if (playerController) playerController->canMove = true;
}

void EventGameManager::MoveToBossStage() {
    // Rooms 10, 20 and 30 give boss 0, 1 and 2. Any other section without a prepared room leaves
    // the hero where he is.
    const int32_t i = currentStage / 10 - 1;
    if (i < 0 || i >= static_cast<int32_t>(bossStageInfos.size()) || !bossStageInfos[static_cast<size_t>(i)])
        return;
    currentStageInfo = bossStageInfos[static_cast<size_t>(i)];
    StageInfo* room = currentStageInfo.get();
    SetEventGateLook(SlotOf(room), false);
    EnterRoom(*room);
    room->gameObject()->SetActive(true);
    // The stats have to be set before the bars below are made from them.
    SetBossStatusFactor();
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    OpenBossBar(*room);
}

// The counterpart of MoveToBossStage for the Boss kind: rooms are taken in turn through
// stageInfosIdx instead of by section, and the boss's strength follows the tier of the current
// room.
void EventGameManager::MoveToBossStage_Event() {
    if (stageInfosIdx < 0 || stageInfosIdx >= static_cast<int32_t>(bossStageInfos.size())) return;
    currentStageInfo = bossStageInfos[static_cast<size_t>(stageInfosIdx)];
    ++stageInfosIdx;
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    EnterRoom(*room);
    const size_t t = static_cast<size_t>(event_rules::BossEventTier(currentStage));
    if (!room->enemyList.empty() && room->enemyList[0]) {
        EnemyStatus* boss = EnemyStatus::Of(room->enemyList[0].get());
        boss->damage = bossBaseDamage[t];
        boss->maxHp = bossBaseHp[t];
        boss->currentHp = boss->maxHp;
    }
    room->gameObject()->SetActive(true);
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    OpenBossBar(*room);
}

// ---- stats ----

void EventGameManager::SetEnemyStatusFactor() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    const size_t s = static_cast<size_t>(event_rules::SectionOf(currentStage));
    for (const auto& enemy : room->enemyList) {
        if (!enemy) continue;
        enemy->damage =
            enemy->isSplit ? event_rules::ScaleTruncated(enemyBaseDamage[s], 0.5f) : enemyBaseDamage[s];
        enemy->maxHp = enemy->isSplit ? event_rules::ScaleTruncated(enemyBaseHp[s], 0.5f) : enemyBaseHp[s];
        enemy->currentHp = enemy->maxHp;
    }
    // Comes after the base values, which would otherwise overwrite whatever an elite gains. Elites
    // appear from difficulty 10 on.
    if (selectedDifficulty > 9 && kind_ != Kind::Boss) SetEliteEnemy();
}

void EventGameManager::SetEliteEnemy() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    const int32_t r = currentStage;
    // One elite before room 10, two before room 20 and three from there on, but no more than the
    // room has enemies.
    const int32_t wanted =
        std::min(r < 10 ? 1 : (r < 20 ? 2 : 3), static_cast<int32_t>(room->enemyList.size()));
    MakeRandomElites(*room, wanted);
}

void EventGameManager::SetBossStatusFactor() {
    StageInfo* room = currentStageInfo.get();
    const int32_t i = currentStage / 10 - 1;
    // The base values cover three sections, so an index above 2 has no boss row.
    if (!room || room->enemyList.empty() || !room->enemyList[0] || i < 0 || i > 2) return;
    EnemyStatus* boss = EnemyStatus::Of(room->enemyList[0].get());
    boss->damage = bossBaseDamage[static_cast<size_t>(i)];
    boss->maxHp = bossBaseHp[static_cast<size_t>(i)];
    boss->currentHp = boss->maxHp;
}

// Summoned enemies are as strong as split ones: half the base value of the section.
int32_t EventGameManager::GetSummonEnemyDamage() {
    const size_t s = static_cast<size_t>(event_rules::SectionOf(currentStage));
    return event_rules::ScaleTruncated(enemyBaseDamage[s], 0.5f);
}

int32_t EventGameManager::GetSummonEnemyHp() {
    const size_t s = static_cast<size_t>(event_rules::SectionOf(currentStage));
    return event_rules::ScaleTruncated(enemyBaseHp[s], 0.5f);
}

// ---- clearing a room ----

void EventGameManager::IsClearStage() {
    clearStage = true;
    StageInfo* room = currentStageInfo.get();
    // The count and the enemy list are both asked, and either one can keep the room open.
    const bool enemiesLeft = room && (room->livingEnemyCount > 0 || room->HasLivingEnemy());
    // Experience balls still out hold the room open too, so the check has to be made again once
    // they are gone.
    if (enemiesLeft || expBallCount > 0) {
        clearStage = false;
        dropItemBoxes.clear();
        return;
    }
    // Keeps repeated calls from clearing the same room twice or from acting after the run has
    // ended.
    if (gameState != GameState::Clear && gameState != GameState::End) {
        BeginRoomClear();
        const int32_t r = currentStage;
        UIManager* ui = UIManager::instance;
        const auto showDevil = [&] {
            if (!devil) return;
            // The devil stands at the near end for slot 1 and at the far end for the other slots,
            // to match the room just fought in.
            devil->transform()->SetPosition(SlotOf(room) == 1 ? engine::Vector3(0, 0, 6)
                                                              : engine::Vector3(0, 0, 74));
            devil->gameObject()->SetActive(true);
        };
        if (kind_ != Kind::Boss) {
            // Room 30 is the last one. Rooms 10 and 20 end a section with the devil, and the gate
            // is not opened here; the other rooms open it directly.
            if (r == 30) {
                EndGame(true);
            } else if (r == 10 || r == 20) {
                showDevil();
                if (ui) {
                    ui->OffBossHpBar();
                    ui->OnPlayerLevelUI();
                }
            } else {
                OpenGate();
            }
        } else {
            if (ui) {
                ui->OffBossHpBar();
                ui->OnPlayerLevelUI();
            }
            // Room 0 has to be tested first, because 0 % 3 is 0 and would bring the devil. Rooms
            // 3, 6 and 9 do bring him, room 10 ends the game and the rest open the gate.
            if (r == 0)
                OpenGate();
            else if (r == 10)
                EndGame(true);
            else if (r % 3 == 0)
                showDevil();
            else
                OpenGate();
        }
    }
    dropItemBoxes.clear();
}

void EventGameManager::OpenGate() {
    const int32_t slot = SlotOf(currentStageInfo.get());
    // isActGateAni lets the gate open and the run be saved once, however often this is called for
    // the same room.
    if (!isActGateAni && gameState == GameState::Clear) {
        isActGateAni = true;
        OpenSlotGate(slot);
        ShowEventGateEffects(slot, true);
        if (InGameSaveManager::instance) InGameSaveManager::instance->SaveClearStage();
    }
    SetSlotWalls(slot, true);
}

// ---- drops ----

GameManager::ExpBallValue EventGameManager::ExpBallValueOf(bool isBoss, bool first, bool) {
    const size_t s = static_cast<size_t>(event_rules::SectionOf(currentStage));
    ExpBallValue value;
    // Only the first ball of a kill carries gold and account experience, so splitting a reward
    // over several balls does not multiply it. Every ball carries in-run experience.
    if (first) {
        // The integer range leaves out its upper bound, so u is -1, 0 or 1.
        const int32_t u = engine::Random::Range(-1, 2);
        const int32_t gold = isBoss ? bossGold[s] : enemyGold[s];
        const int32_t exp = isBoss ? bossExp[s] : enemyExp[s];
        const event_rules::BallReward reward =
            event_rules::KillBallReward(kind_, gold, exp, u, meleeGoldFactor, meleeExpFactor);
        value.gold = reward.gold;
        value.exp = reward.exp;
    }
    const PlayerStatus* status = PlayerStatus::instance;
    const auto draw = [](int32_t a, int32_t b) { return engine::Random::Range(a, b); };
    value.inRun = event_rules::InRunBallExp(kind_, status ? status->requireExp : 0, draw);
    return value;
}

void EventGameManager::DropItem(const engine::Vector3& _pos) {
    if (kind_ == Kind::Melee) return;
    const size_t s = static_cast<size_t>(event_rules::SectionOf(currentStage));
    const int32_t low = dropValue[s][0];
    // Keeps the range valid when a row has its bounds reversed: 5 and 3 give 5 for both, and the
    // amount is then 5.
    const int32_t high = std::max(dropValue[s][0], dropValue[s][1]);
    const auto makeBox = [&](int32_t type, int32_t idx, int32_t amount) {
        if (!dropItemBoxPrefab) return;
        const engine::Vector3 at = _pos + engine::Random::RangeXZ(-1.0f, 1.0f, 0.5f, -1.0f, 1.0f);
        engine::GameObject* made = engine::Instantiate(*dropItemBoxPrefab, at, engine::Quaternion::identity);
        DropItemBox* box = made->GetComponent<DropItemBox>();
        if (!box) return;
        box->isUsed = true;
        box->canMove = false;
        box->InitDropItemBox(type, idx, amount);
        box->PlayDropItemAnim();
        dropItemBoxes.emplace_back(box);
    };
    if (kind_ == Kind::Range) {
        // The factor scales the chance itself: a base of 20 with a factor of 1.5 drops in 30 of
        // 100 cases.
        if (engine::Random::Range(0.0f, 100.0f) < rangeDropPercent * itemDropPercent) {
            const int32_t t = engine::Random::Range(1, 3);
            const int32_t a = engine::Random::Range(low, high + 1);
            // AcquireItem runs as an argument, before makeBox looks for its prefab, so the goods
            // are credited even if no box can be shown.
            makeBox(t, AcquireItem(t, a), a);
        }
        return;
    }
    // Reached by the Boss kind alone: two independent rolls, each of which may give equipment,
    // goods or nothing.
    for (int32_t roll = 0; roll < 2; ++roll) {
        const float v = engine::Random::Range(0.0f, 100.0f);
        if (v < bossDropPercent[0] * itemDropPercent) {
            if (acquiredItem.size() > 4) return;
            makeBox(0, AcquireItem(0, 1), 1);
        } else if (v < bossDropPercent[1] * itemDropPercent) {
            // The second threshold includes the first. With 5 and 35 and a factor of 2, a roll
            // below 10 gives equipment, 10 up to 70 gives goods, and anything higher gives
            // nothing.
            const int32_t a = engine::Random::Range(low, high + 1);
            makeBox(3, AcquireItem(3, a), a);
        }
    }
}

// Credits a drop to the run and returns the index its box needs. Type 0 draws a piece of equipment
// and ignores the amount; types 1 and 2 pick one of the goods 1 to 4 or 5 to 8 at random; any
// other type goes to goods 0.
int32_t EventGameManager::AcquireItem(int32_t _type, int32_t _value) {
    if (_type == 0) {
        const int32_t idx = event_rules::DrawEquipmentIndex();
        acquiredItemIdx.push_back(idx);
        // The text list mirrors acquiredItemIdx with commas between entries: 12 and then 7 gives
        // "12,7".
        if (!acquiredItem.empty()) acquiredItem += ",";
        acquiredItem += std::to_string(idx);
        return idx;
    }
    int32_t k = 0;
    if (_type == 1)
        k = engine::Random::Range(1, 5);
    else if (_type == 2)
        k = engine::Random::Range(5, 9);
    // Added in 64 bits and then held at the 32-bit limits, so a very large total stops there
    // instead of turning negative.
    tempAcquiredGoods[static_cast<size_t>(k)] =
        Clamp32(static_cast<int64_t>(tempAcquiredGoods[static_cast<size_t>(k)]) + _value);
    return k;
}

// ---- the room strip ----

void EventGameManager::SetStageUI() {
    // An index outside the list gives an empty sprite, which lets a cell ask for no picture.
    auto sprite = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, int32_t i) {
        return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
    };
    for (int32_t i = 0; i < 5; ++i) {
        const event_rules::StripCell cell = event_rules::StripCellOf(kind_, currentStage, i);
        engine::Image* marker = stageImages[static_cast<size_t>(i)].get();
        engine::Image* background = stageBackgroundImages[static_cast<size_t>(i)].get();
        if (engine::Text* text = stageTexts[static_cast<size_t>(i)].get()) text->text = cell.text;
        if (marker) marker->sprite = sprite(stageSprites, cell.stageSprite);
        if (background) {
            // -2 borrows the first stage sprite as background. Other negative values leave the
            // background as it was, unlike the marker, which is set every time.
            if (cell.backgroundSprite == -2)
                background->sprite = sprite(stageSprites, 0);
            else if (cell.backgroundSprite >= 0)
                background->sprite = sprite(stageBackgroundSprites, cell.backgroundSprite);
        }
    }
}
