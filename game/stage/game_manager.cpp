/*
 * Drives a chapter run from loading to its stored result. Awake reads the chapter's data and a
 * saved run, if there is one, and places the hero; Start builds the first rooms and settles the
 * start with the backend. Then the run circles: MoveToNextStage fades to black, swaps rooms and
 * sets the fight going, and IsClearStage opens the gate, brings the devil or ends the run. Nearly
 * all methods share currentStage, currentStageInfo and gameState, so currentStage must be raised
 * before a room is entered: its scaling, elites and gate look are read from it.
 */
#include "game/stage/game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/rendering/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/reward_grant.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/battle_core/stage_info.h"
#include "game/battle_core/tower_stage_mode.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/enemies/framework/split.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/run/chapter_rules.h"
#include "game/stage/run/enemy_spawn_manager.h"
#include "game/stage/ui/acquired_item_slot.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// A single-precision product rounded to the nearest integer, halves to even, clamped to 32 bits.
int32_t RoundProduct(float product) {
    // The limits are tested on the float, because casting one that does not fit an int is
    // undefined. As a float 2147483647 becomes 2147483648, so `>=` catches the first value that is
    // too large.
    const float r = engine::Mathf::Round(product);
    if (r >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// Callers widen to 64 bits before they multiply or add, so nothing wraps ahead of the clamp:
// 1,000,000,000 times 5 ends as 2147483647 instead of a negative number.
int32_t ClampToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

void SetColliderEnabled(const engine::Ref<engine::BoxCollider>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

// Five rooms share a factor: rooms 0 to 4 use index 0, rooms 5 to 9 index 1, and so on up to index
// 4 from room 20. The clamp keeps higher room numbers inside the factor tables.
int32_t FactorIndex(int32_t room) {
    return std::clamp(room / 5, 0, 4);
}

}  // namespace

// ---- static rules ----

int32_t GameManager::SlotOf(const StageInfo* stage) {
    // Without a room the answer is slot 1, where the start room stands. Rooms made by LoadStage
    // have size 1 and so land there too.
    return (stage && stage->size == 0) ? 0 : 1;
}

// Changes the given info in place and builds on what it finds, so it may run only once on freshly
// loaded data. An attack of 100 becomes 500 and a health of 1000 becomes 5000; a second pass would
// give 900 and 25000.
void GameManager::ApplyHellFactors(StageMonsterInfo& info) {
    info.monster_atk = ClampToInt(static_cast<int64_t>(info.monster_atk) + 400);
    info.monster_hp = ClampToInt(static_cast<int64_t>(info.monster_hp) * 5);
    info.monster_gold = ClampToInt(static_cast<int64_t>(info.monster_gold) * 2);
    info.monster_exp = ClampToInt(static_cast<int64_t>(info.monster_exp) * 2);
    info.boss_gold = ClampToInt(static_cast<int64_t>(info.boss_gold) * 2);
    info.boss_exp = ClampToInt(static_cast<int64_t>(info.boss_exp) * 2);
    info.scroll_amount = ClampToInt(static_cast<int64_t>(info.scroll_amount) * 2);
}

// `n` is the stage's running number with five stages to a chapter, as LoadBossStage computes it.
// Numbers 9 to 13 give 22, for example; 34 alone gives 32, while its neighbours 33 and 35 give 30.
int32_t GameManager::BossHpMultiplier(int32_t n) {
    if (n < 9) return 20;
    if (n <= 13) return 22;
    if (n <= 18) return 24;
    if (n <= 23) return 26;
    if (n <= 28) return 28;
    if (n == 34) return 32;
    return 30;
}

int32_t GameManager::DropKindOfRoll(float r, float dropPercent, const StageMonsterInfo& info,
                                    const std::string& acquired) {
    // One roll decides both kinds, with the item range lying at the bottom of the scroll range.
    // With dropPercent 1, item_drop 20 and scroll_drop 5 the limits are 2 and 5: a roll of 1.5 is
    // an item, 3 a scroll, 7 nothing. An item roll that is refused gives nothing and does not turn
    // into a scroll.
    const float itemChance = dropPercent * static_cast<float>(info.item_drop) * 0.1f;
    const float scrollChance = dropPercent * static_cast<float>(info.scroll_drop);
    if (r < itemChance) return acquired.size() > 9 ? 0 : 1;
    if (r < scrollChance) return 2;
    return 0;
}

int32_t GameManager::ExpValueLow(int32_t k) {
    if (k < 5) return 40;
    if (k < 10) return 60;
    return 80;
}

// ---- creation and first update ----

void GameManager::Awake() {
    GameModeManager* modes = GameModeManager::instance;
    // The first manager to wake keeps the registration; a later one does not replace it. It
    // happens before the arena test, so a manager without an arena can be found as well.
    if (modes && !modes->gameManager) modes->gameManager = this;
    if (!HasArena()) return;

    engine::Application::SetTargetFrameRate(60);
    if (modes) modes->gameMode = GameMode::Normal;
    PlayerInfo* player = PlayerInfo::instance;
    DataManager* data = DataManager::instance;
    const int32_t selected = player ? player->Record().selectedChapterIdx : 0;
    // The selected index packs the chapter in the hundreds and the stage in steps of twenty: 240
    // is chapter 2, stage 2, which gives key 2 * 5 + 40 / 20 = 12. A key without data leaves
    // chapterInfo at its defaults.
    const int32_t key = (selected / 100) * 5 + (selected % 100) / 20;
    if (data) {
        auto found = data->stageInfo.find(key);
        if (found != data->stageInfo.end()) chapterInfo = found->second;
    }
    if (const engine::Prefab* spawner = engine::Resources::LoadPrefab("Stage/EnemySpawnManager")) {
        engine::GameObject* made =
            engine::Instantiate(*spawner, engine::Vector3::zero, engine::Quaternion::identity);
        enemySpawnManager = made->GetComponent<EnemySpawnManager>();
    }
    if (modes && modes->originalPlayerInfo) modes->originalPlayerInfo->Init(0);
    tempAcquiredGoods.fill(0);
    tempCurrentStage = 0;

    // Both tests must hold for a resume. A fresh run sets its counters and chapter numbers here
    // and stores them at once; a resumed run leaves that to the load call. hasSaveData stays set
    // afterwards and steers Start, the start request and the hero's entry.
    if (engine::PlayerPrefs::HasKey("HasInGameData") && engine::PlayerPrefs::GetInt("HasInGameData") == 1) {
        hasSaveData = true;
        InGameSaveManager::LoadInGameDataGameManager(*this);
    } else {
        hasSaveData = false;
        killEnemyCount = 0;
        chapterIdx = selected / 100;
        chapterStage = (selected % 100) / 20;
        chapterDifficulty = player ? player->Record().selectedChapterDifficulty : 0;
        InGameSaveManager::SaveStartInfo(*this);
    }
    // Stands after both branches because the difficulty is settled in them, and before Start,
    // where enemies begin to be built from these numbers.
    if (chapterDifficulty == 1) ApplyHellFactors(chapterInfo);

    // The hero.
    const userHeroInfo* heroInfo = player ? player->Hero(player->Record().currentHeroIdx) : nullptr;
    const bool skin = heroInfo && heroInfo->heroSkin >= 0;
    // The hero must exist before HandPlayerHpBar, which looks for PlayerStatus on it.
    // InitChapterMap likewise needs chapterIdx, set by the branches above.
    PlaceRecordHero(engine::Vector3(0.0f, 0.0f, 9.0f));
    gameState = GameState::Loading;
    InitChapterMap();
    HandPlayerHpBar();
    SetUltimateButtonImage();
    // The level bar's portrait: the hero's, or its skin's.
    if (levelHeroImage && heroInfo) {
        levelHeroImage->sprite = skin ? AtlasManager::Find(13, heroInfo->heroSkin)
                                      : AtlasManager::Find(6, player->Record().currentHeroIdx);
    }
    itemDropPercent = 1.0f;
    healingBallDropRate = 1;
    randomSeed_Server.clear();
    isFirstResult = true;
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
}

void GameManager::SetUltimateButtonImage() {
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t weapon = player ? player->Record().playerWeaponType : 0;
    engine::Image* image = joystick ? joystick->ultimateImage.get() : nullptr;
    // Weapon types count from 1, so type 1 takes picture 0. Type 0 or a type past the list leaves
    // the button's present picture and position alone.
    if (!image || weapon < 1 || static_cast<size_t>(weapon) > ultimateImages.size()) return;
    image->sprite = ultimateImages[static_cast<size_t>(weapon - 1)];
    // The crossbow's and the staff's pictures sit off the button's centre; the others at it (a raid
    // changes heroes, and so weapons, within one scene).
    if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform()))
        rect->SetAnchoredPosition(weapon == 4 || weapon == 6 ? engine::Vector2(5.0f, 5.0f)
                                                             : engine::Vector2(0.0f, 0.0f));
}

void GameManager::HandPlayerHpBar() {
    PlayerHpBar* bar = hpCanvasManager ? hpCanvasManager->playerHpBar.get() : nullptr;
    PlayerStatus* status = hero ? hero->GetComponent<PlayerStatus>() : nullptr;
    // The identity test makes a repeated call harmless: without it the second call would hide the
    // very bar the hero is using.
    if (!bar || !status || status->myHpBar.get() == bar) return;
    // Two bars over one hero would disagree as soon as one of them stops being drawn.
    if (status->myHpBar) status->myHpBar->gameObject()->SetActive(false);
    status->myHpBar = bar;
}

void GameManager::ShowPlayerHpBar() {
    PlayerStatus* status = hero ? hero->GetComponent<PlayerStatus>() : PlayerStatus::instance;
    if (!status || !status->myHpBar) return;
    status->myHpBar->gameObject()->SetActive(true);
    // At least 1, so a maximum health of 0 does not divide by zero.
    const int32_t most = std::max(status->MaxHp(), 1);
    status->myHpBar->UpdateHpBar(static_cast<float>(status->CurrentHp()) / static_cast<float>(most), true);
}

// Loads the prefab for the record's current hero and stores the new object and its controller in
// the shared fields. It returns false, with the earlier hero still in `hero`, when no prefab is
// found. An earlier hero object is not destroyed here; only the references move on. A chroma is
// applied just to a hero without a skin.
bool GameManager::PlaceRecordHero(const engine::Vector3& at) {
    const PlayerInfo* player = PlayerInfo::instance;
    const DataManager* data = DataManager::instance;
    const userHeroInfo* heroInfo = player ? player->Hero(player->Record().currentHeroIdx) : nullptr;
    const bool skin = heroInfo && heroInfo->heroSkin >= 0;
    LoadHeroPrefab(skin);
    if (!heroPrefab) return false;
    hero = engine::Instantiate(*heroPrefab, at, engine::Quaternion::identity);
    playerController = hero->GetComponent<PlayerController>();
    if (!skin && heroInfo && heroInfo->hero_chroma >= 0 && playerController && data) {
        const auto chroma = data->chromaInfo.find(heroInfo->hero_chroma);
        if (chroma != data->chromaInfo.end()) playerController->Set_Chroma(chroma->second.chroma_order);
    }
    return true;
}

// Hero 3 with a skin of order 1 loads "Stage/HeroPrefab/3_1". If that prefab is missing, the plain
// "Stage/HeroPrefab/3" is tried, so a hero whose skin has no prefab still appears. heroPrefab ends
// null when the plain one fails too.
void GameManager::LoadHeroPrefab(bool _isSkin) {
    PlayerInfo* player = PlayerInfo::instance;
    const int32_t heroIdx = player ? player->Record().currentHeroIdx : 0;
    std::string path = "Stage/HeroPrefab/" + std::to_string(heroIdx);
    if (_isSkin && player && DataManager::instance) {
        const userHeroInfo* info = player->Hero(heroIdx);
        auto skin = DataManager::instance->heroSkinInfo.find(info ? info->heroSkin : -1);
        if (skin != DataManager::instance->heroSkinInfo.end()) {
            // Appended in two steps: g++ 12 warns falsely (-Wrestrict) on "_" + to_string here.
            path += '_';
            path += std::to_string(skin->second.skinOrder);
        }
    }
    heroPrefab = engine::Resources::LoadPrefab(path);
    if (!heroPrefab && _isSkin)
        heroPrefab = engine::Resources::LoadPrefab("Stage/HeroPrefab/" + std::to_string(heroIdx));
}

void GameManager::DressChapterMap(size_t c) {
    // Renderers, gate meshes and gate stands hold four entries, two halves `h` for each of the two
    // slots `s`, at 2 * s + h. Floor materials hold two per chapter, so both slots get the same
    // pair: chapter 3 puts materials 6 and 7 on renderers 0 and 1 and again on 2 and 3. The lists
    // are checked one by one, and a missing entry leaves the old look.
    for (size_t s = 0; s < 2; ++s) {
        for (size_t h = 0; h < 2; ++h) {
            const size_t i = 2 * s + h;
            if (i < chapterMapReandererArr.size() && chapterMapReandererArr[i] &&
                2 * c + h < chapterMapMaterialArr.size())
                chapterMapReandererArr[i]->SetSharedMaterial(chapterMapMaterialArr[2 * c + h]);
            if (gateMeshes[i] && c < ChapterGateMaterialsArr.size() &&
                !ChapterGateMaterialsArr[c].materials.empty())
                gateMeshes[i]->SetSharedMaterial(ChapterGateMaterialsArr[c].materials[0]);
            if (i < chapterMapGateStandMeshArr.size() && chapterMapGateStandMeshArr[i] &&
                c < chapterMapGateStandMaterialArr.size())
                chapterMapGateStandMeshArr[i]->SetSharedMaterial(chapterMapGateStandMaterialArr[c]);
        }
        // Gate positions come in pairs per chapter, one for each slot.
        if (chapterMapGate[s] && 2 * c + s < chapterGatePos.size())
            chapterMapGate[s]->transform()->SetPosition(chapterGatePos[2 * c + s]);
    }
    if (templeMeshRenderer && c < templeMaterialArr.size())
        templeMeshRenderer->SetSharedMaterial(templeMaterialArr[c]);
}

void GameManager::InitChapterMap() {
    // Dressing exists for eight chapters, so a higher index is shown as the last one.
    const size_t c = static_cast<size_t>(std::clamp(chapterIdx, 0, 7));
    DressChapterMap(c);
    for (size_t s = 0; s < 2; ++s) {
        if (2 * c + s >= chapterDecoArr.size() || !chapterDecoArr[2 * c + s] || !chapterMapArr[s]) continue;
        engine::GameObject* deco =
            engine::Instantiate(*chapterDecoArr[2 * c + s], chapterMapArr[s]->transform());
        // In normal mode this chapter takes its gate effects from the decoration just made, slot 0
        // filling entries 0 and 1 and slot 1 entries 2 and 3. ShowGateEffects switches them, and
        // the usual gate animators are hidden below.
        if (GameModeManager::CurrentMode() == GameMode::Normal && c == 6) {
            if (MapDecoration* d = deco->GetComponent<MapDecoration>()) {
                gateEffects[2 * s] = d->gateEffects[0].get();
                gateEffects[2 * s + 1] = d->gateEffects[1].get();
            }
        }
    }
    if (GameModeManager::CurrentMode() == GameMode::Normal && c == 6) {
        for (const auto& animator : gateAnimators) {
            if (animator) animator->gameObject()->SetActive(false);
        }
    }
}

void GameManager::Start() {
    if (!HasArena()) {
        if (reportReadyOnStart && ScenesManager::instance) ScenesManager::instance->StartEndLoading();
        return;
    }
    for (size_t i = 0; i < acquiredItemSlotRTs.size(); ++i) {
        if (acquiredItemSlotRTs[i]) acquiredItemSlotRTs[i]->SetAnchoredPosition(acquiredItemSlotPos[i]);
    }
    // On a resume the first prepared room stands in for the saved one, so the next move must take
    // the room after it.
    stageInfosIdx = (hasSaveData && currentStage > 0) ? 1 : 0;
    // Has to come before InitStage, whose rooms are filled with enemies by this same spawn
    // manager.
    if (enemySpawnManager) enemySpawnManager->LoadEnemyPrefabs(chapterInfo);
    InitStage();
    // Makes the one empty place that LoadBossStage fills and MoveToBossStage reads.
    bossStageInfos.assign(1, engine::Ref<StageInfo>());
    // Looks at the room behind the gate: standing in room 19, the next is 20, so the gate wears
    // the boss look.
    SetGateLook(1, (currentStage + 1) % 10 == 0);
    // The start room (or the resumed, already cleared room) stands with its gate open: its barrier is
    // down and the gate walls lead the hero through, as after any cleared room.
    OpenSlotGate(1);
    SetSlotWalls(1, true);
    if (stageUIPanel && currentStage > 0) stageUIPanel->SetActive(true);
    SetStageUI();
    // A result a previous session left unconfirmed goes first (one request at a time).
    engine::Ref<GameManager> self(this);
    // The answer can come after this manager is gone, so the callback holds a Ref and tests it
    // before use.
    ResendPendingResult([self] {
        if (self) self->SendStartRequest();
    });
    if (PlayerInfo::instance) {
        // The sum counts as percent on top of 1 and is capped at 2: a sum of 30 gives 1.3, and 150
        // gives 2.0. DropKindOfRoll multiplies both drop chances by it.
        itemDropPercent = std::min(2.0f, 1.0f + static_cast<float>(PlayerStatus::RunSumCalc(47)) / 100.0f);
    }
    isOption_focus = true;
    if (chapterIdx == 3 && ch4SnowTrap) engine::Instantiate(*ch4SnowTrap, transform());
}

void GameManager::FinishLoading() {
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void GameManager::SendStartRequest() {
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    ServerFunctionAccount* account = ServerFunctionAccount::instance;
    const bool lobbySent = server && server->GameServerFlag(ServerFunctionGameCore::kLobbyStartFlag);
    PlayerInfo* player = PlayerInfo::instance;
    // A resumed run was started before, and one announced from the lobby needs no second request.
    // Without the services or the player record nothing can be asked, and loading ends all the
    // same.
    if (hasSaveData || lobbySent || !server || !account || !player) {
        FinishLoading();
        return;
    }
    engine::Ref<GameManager> self(this);
    if (player->Record().tutorial_index >= 6) {
        server->Game_Start(player->Record().userID, 0, [self](const std::string& code) {
            if (!self) return;
            PlayerInfo* p = PlayerInfo::instance;
            if (code == "OK") {
                if (p && p->Record().userEnergy >= 15 && p->Record().userEnergy <= 19)
                    p->SetCountStartTime(RewardGrant::ServerNow());
                self->FinishLoading();
            } else {
                // The run stored in Awake is dropped before the error exit, so a refused start
                // leaves nothing to resume. The time scale is set back to normal first for
                // whatever follows.
                engine::Time::SetTimeScale(1.0f);
                InGameSaveManager::DeleteSavedRun();
                if (ScenesManager::instance) ScenesManager::instance->StartEndLoadingError();
            }
        });
    } else if (player->Record().tutorial_index == 1) {
        // The answer's code is not looked at: the local tutorial index moves to 2 and loading ends
        // in either case.
        account->Tutorial_Save(player->Record().userID, 2, 0, [self](const std::string&) {
            if (PlayerInfo::instance) PlayerInfo::instance->SetTutorialIndex(2);
            if (self) self->FinishLoading();
        });
    } else {
        // Tutorial progress a chapter run does not expect: the run starts without a request.
        FinishLoading();
    }
}

void GameManager::InitStage() {
    // Five rooms are built before the first move, and the transition adds another each time
    // through PrepareRoomAhead. The room to be entered is thus already built when the screen goes
    // black.
    for (int32_t i = 0; i < 5; ++i) LoadStage();
    if (hasSaveData && currentStage > 0 && !stageInfos.empty()) {
        // The first room stands for the saved room, which was cleared: it holds no enemies, or the hero
        // could neither clear it again nor leave it.
        currentStageInfo = stageInfos[0];
        for (const auto& enemy : currentStageInfo->enemyList)
            if (enemy) enemy->gameObject()->SetActive(false);
        currentStageInfo->livingEnemyCount = 0;
    }
}

void GameManager::LoadStage() {
    if (!blankStagePrefab) return;
    engine::GameObject* made =
        engine::Instantiate(*blankStagePrefab, engine::Vector3::zero, engine::Quaternion::identity);
    StageInfo* stage = made->GetComponent<StageInfo>();
    if (!stage) stage = made->AddComponent<StageInfo>();
    stage->size = 1;
    // The room stands at its place in the arena while the enemies are put in, then goes to the
    // storage spot and is switched off. MoveToNormalStage brings it back to the same place, so the
    // enemies under it return to where they were set.
    made->transform()->SetPosition(mapPos[1]);
    // Numbers the rooms in the order they are built, starting from loadIdx.
    stage->stageIdx = loadIdx++;
    stageInfos.emplace_back(stage);
    tempStageInfo = stage;
    if (enemySpawnManager) enemySpawnManager->InitEnemy(*stage);
    made->transform()->SetPosition(mapSpawnPos);
    made->SetActive(false);
}

void GameManager::LoadBossStage() {
    const int32_t c = std::clamp(chapterIdx, 0, 7);
    // Stage 0 of a chapter loads the template ending in "Boss1", stage 1 the one ending in
    // "Boss2". If the template or its StageInfo is missing, the method returns before it touches
    // bossStageInfos.
    const std::string path = mapPathArr[static_cast<size_t>(c)] + "Boss" + std::to_string(chapterStage + 1);
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return;
    engine::GameObject* made = engine::Instantiate(*prefab, mapSpawnPos, engine::Quaternion::identity);
    StageInfo* stage = made->GetComponent<StageInfo>();
    if (!stage) return;
    // The boss template lists its own enemies; make sure each points at the room.
    for (EnemyStatus* enemy : made->GetComponentsInChildren<EnemyStatus>(true)) stage->AddEnemy(enemy);
    // Taken from the finished list, replacing whatever count the adds above left behind.
    stage->livingEnemyCount = static_cast<int32_t>(stage->enemyList.size());
    if (bossStageInfos.empty()) bossStageInfos.emplace_back();
    bossStageInfos[0] = stage;
    // Boss scaling by the stage's place in the game.
    PlayerInfo* player = PlayerInfo::instance;
    // Without a player record the same packed index is rebuilt from the run's own chapter and
    // stage.
    const int32_t selected =
        player ? player->Record().selectedChapterIdx : chapterIdx * 100 + chapterStage * 20;
    // An index of 340 gives 3 * 5 + 40 / 20 = 17, and BossHpMultiplier(17) is 24: with a
    // monster_hp of 3000 the boss gets 72000 health.
    const int32_t n = (selected / 100) * 5 + (selected % 100) / 20;
    const bool firstStage = chapterIdx == 0 && chapterStage == 0;
    for (const auto& enemy : stage->enemyList) {
        if (!enemy) continue;
        // In the game's first stage a normal-difficulty boss keeps its template's numbers. Hell
        // difficulty there multiplies the template's own health by 5, since the chapter's
        // multiplier is not used for that stage. Current health is set again with the maximum, or
        // the boss would begin with the wrong share of its bar.
        if (!firstStage) {
            enemy->damage = RoundProduct(stageDamageFactor[4] * static_cast<float>(chapterInfo.monster_atk));
            enemy->maxHp = ClampToInt(static_cast<int64_t>(BossHpMultiplier(n)) * chapterInfo.monster_hp);
            enemy->currentHp = enemy->maxHp;
        } else if (chapterDifficulty == 1) {
            enemy->damage = RoundProduct(1.5f * static_cast<float>(chapterInfo.monster_atk));
            enemy->maxHp = RoundProduct(static_cast<float>(enemy->maxHp) * 5.0f);
            enemy->currentHp = enemy->maxHp;
        }
    }
}

// ---- gates ----

void GameManager::SetGateLook(int32_t slot, bool boss) {
    // Colours the two gate halves and the arrow of one slot for the room that lies behind the
    // gate. It changes the look alone: opening and closing belong to OpenSlotGate, CloseSlotGate
    // and SetSlotWalls. A missing material or sprite keeps the previous one, while the arrow's
    // colour is still changed.
    const size_t c = static_cast<size_t>(std::clamp(chapterIdx, 0, 7));
    const auto& looks = boss ? ChapterGateBossMaterialsArr : ChapterGateMaterialsArr;
    for (int32_t h = 0; h < 2; ++h) {
        const auto& mesh = gateMeshes[static_cast<size_t>(2 * slot + h)];
        if (mesh && c < looks.size() && !looks[c].materials.empty())
            mesh->SetSharedMaterial(looks[c].materials[0]);
    }
    const size_t sprite = boss ? 1 : 0;
    if (arrowImages[static_cast<size_t>(slot)]) {
        if (sprite < arrowSprites.size())
            arrowImages[static_cast<size_t>(slot)]->sprite = arrowSprites[sprite];
        arrowImages[static_cast<size_t>(slot)]->color = colors[boss ? 7 : 6];
    }
}

void GameManager::ShowGateEffects(int32_t slot, bool shown) {
    // Such effects are collected by InitChapterMap for this mode and chapter alone, so elsewhere
    // there is nothing to switch.
    if (GameModeManager::CurrentMode() != GameMode::Normal || chapterIdx != 6) return;
    for (int32_t h = 0; h < 2; ++h) {
        if (const auto& effect = gateEffects[static_cast<size_t>(2 * slot + h)]) effect->SetActive(shown);
    }
}

// Plays the opening but leaves the colliders alone. A caller must also call SetSlotWalls with
// true, or the hero would stand before a gate that looks open and still blocks.
void GameManager::OpenSlotGate(int32_t slot) {
    Trigger(gateAnimators[static_cast<size_t>(2 * slot)], "Clear");
    Trigger(gateAnimators[static_cast<size_t>(2 * slot + 1)], "Clear");
    Trigger(arrowAnimators[static_cast<size_t>(slot)], "Clear");
    ShowGateEffects(slot, true);
}

// Unlike OpenSlotGate this also switches the colliders, so one call is enough to shut a slot.
void GameManager::CloseSlotGate(int32_t slot) {
    Trigger(gateAnimators[static_cast<size_t>(2 * slot)], "Reset");
    Trigger(gateAnimators[static_cast<size_t>(2 * slot + 1)], "Reset");
    Trigger(arrowAnimators[static_cast<size_t>(slot)], "Reset");
    SetSlotWalls(slot, false);
    ShowGateEffects(slot, false);
}

// The barrier and the two gate walls are switched in opposition: closed means barrier on and gate
// walls off, open the reverse. Setting them together avoids a slot with both on or both off.
void GameManager::SetSlotWalls(int32_t slot, bool gateOpen) {
    SetColliderEnabled(stageUpWalls[static_cast<size_t>(slot)], !gateOpen);
    SetColliderEnabled(gateWalls[static_cast<size_t>(2 * slot)], gateOpen);
    SetColliderEnabled(gateWalls[static_cast<size_t>(2 * slot + 1)], gateOpen);
}

void GameManager::OpenGate() {
    const int32_t slot = SlotOf(currentStageInfo.get());
    // Animation and save happen once per room: isActGateAni blocks a second call until
    // MoveToNextStage clears it. Before the room is clear, a call opens the walls without
    // animating or saving. The walls are set on each call, which repeats harmlessly.
    if (!isActGateAni && gameState == GameState::Clear) {
        isActGateAni = true;
        OpenSlotGate(slot);
        if (InGameSaveManager::instance) InGameSaveManager::instance->SaveClearStage();
    }
    SetSlotWalls(slot, true);
}

// Opens the current slot's gate without asking whether the room is clear, and without saving.
// isActGateAni is left as it was, so a later OpenGate on a cleared room still plays and saves as
// usual. Dungeon mode is left out.
void GameManager::BUGOPENGATE() {
    if (GameModeManager::CurrentMode() == GameMode::Dungeon) return;
    const int32_t slot = SlotOf(currentStageInfo.get());
    SetSlotWalls(slot, true);
    if (!isActGateAni) OpenSlotGate(slot);
}

// ---- room strip ----

void GameManager::SetStageUI() {
    // An index past the end gives an empty sprite rather than an out-of-range read.
    auto sprite = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, size_t i) {
        return i < list.size() ? list[i] : nullptr;
    };
    for (int32_t i = 0; i < 5; ++i) {
        // The current room stands in the middle, at i = 2: in room 7 the strip runs over rooms 5
        // to 9. At the edges it runs out of the chapter: room 1 would show -1 and 0 first, which
        // the next test blanks.
        const int32_t n = currentStage - 2 + i;
        engine::Image* marker = stageImages[static_cast<size_t>(i)].get();
        engine::Image* background = stageBackgroundImages[static_cast<size_t>(i)].get();
        engine::Text* text = stageTexts[static_cast<size_t>(i)].get();
        if (n < 1 || n > 20) {
            if (text) text->text.clear();
            if (marker) marker->sprite = sprite(stageSprites, 0);
            if (background) background->sprite = sprite(stageSprites, 0);
        } else if (n == 20 || n == 5 || n == 15) {
            if (text) text->text.clear();
            if (marker) marker->sprite = sprite(stageSprites, n == 20 ? 2 : 1);
            if (background && i >= 2) background->sprite = sprite(stageBackgroundSprites, n == 20 ? 3 : 2);
        } else {
            if (text) text->text = std::to_string(n);
            if (marker) marker->sprite = sprite(stageSprites, 0);
            if (background) background->sprite = sprite(stageBackgroundSprites, i == 2 ? 0 : (i > 2 ? 1 : 4));
        }
    }
}

// ---- moving between rooms ----

void GameManager::MoveToNextStage() {
    // The number goes up before the coroutine starts, since the whole transition works for the
    // room being entered. Clearing isActGateAni lets that room's gate play and save again.
    ++currentStage;
    ++tempCurrentStage;
    playerHitCount = 0;
    isActGateAni = false;
    PlayerInfo* player = PlayerInfo::instance;
    PlayerStatus* status = PlayerStatus::instance;
    if (player && status) {
        if (player->Record().currentHeroIdx == 7) status->ResetHarpyPassive();
        if (player->Record().currentHeroIdx == 4) status->ResetDarkElfPassive();
    }
    // A transition still running is stopped first; two at once would both fade the panel and both
    // swap rooms.
    StopCoroutine(transition_);
    transition_ = StartCoroutine(MoveToNextStageCoroutine());
}

engine::Routine GameManager::MoveToNextStageCoroutine() {
    // A local copy, so that the steps after the waits still speak of the same room even if
    // currentStage changes meanwhile.
    const int32_t k = currentStage;
    // While the state is not Start, OutCamManager keeps its edge markers hidden.
    gameState = GameState::MoveNextStage;
    // The hero stops at the gate: no target, standing still, and a held stick walks it no further.
    if (playerController) {
        playerController->canMove = false;
        if (PlayerInfo::instance && PlayerInfo::instance->Record().playerAttackType == 1)
            playerController->EndJumpAttack();
        playerController->target = nullptr;
    }
    if (PlayerStatus::instance) PlayerStatus::instance->SetPlayerIdle();
    if (playerController) playerController->PlayerAnimControl();
    if (joystick) joystick->EndDrag();
    // Building the next spare room happens before the fade begins.
    PrepareRoomAhead();
    if (fadePanel) fadePanel->SetActive(true);
    float alpha = 0.0f;
    if (fadePanelImage) fadePanelImage->color = engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, alpha);
    // Two units per second make the screen black in about half a second. The loop ends once alpha
    // has passed 1, and the `min` makes the last frame fully opaque. The fade back runs at three
    // per second, about a third of a second.
    while (alpha <= 1.0f) {
        alpha += 2.0f * engine::Time::deltaTime();
        if (fadePanelImage)
            fadePanelImage->color =
                engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, std::min(alpha, 1.0f));
        co_await engine::NextFrame{};
    }
    // Full black.
    PutAwayLeftRoom(k);
    EnterRoomOf(k);
    // The navigation mesh of the arena with the entered room's obstacles, made while the screen is black.
    if (!isAngelStage) engine::NavMesh::BuildFromScene();
    if (stageUIPanel && k > 0) stageUIPanel->SetActive(true);
    SetStageUI();
    // Comes after EnterRoomOf, because it counts over the list of the room now in play.
    CountPendingBalls();
    co_await engine::WaitForSeconds(0.1f);
    AfterRoomWait(k);
    if (SkillManager::instance) SkillManager::instance->OnElementalTrail();
    // Hero 20's running active weakens the entered room's enemies, the boss room's included.
    if (PlaysRoomEntryPassives() && playerController && playerController->isOnHeroActive &&
        PlayerInfo::instance && PlayerInfo::instance->Record().currentHeroIdx == 20)
        playerController->OnHeroActive20Debuff();
    while (alpha > 0.0f) {
        alpha -= 3.0f * engine::Time::deltaTime();
        if (fadePanelImage)
            fadePanelImage->color =
                engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
    if (fadePanelImage) fadePanelImage->color = engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, 0.0f);
    if (fadePanel) fadePanel->SetActive(false);
    // The state turns to Start when the screen is clear again; this is also what lets the edge
    // markers come back.
    gameState = GameState::Start;
    if (PlayerStatus* status = PlayerStatus::instance) {
        if (PlayerInfo::instance && PlayerInfo::instance->Record().playerWeaponType == 3)
            status->BowPassive();
        // Hero 13 wearing skin 22: a marking pass as the room starts.
        if (PlaysRoomEntryPassives()) status->HeroSkin22();
        status->ResetAttackCount18();
    }
    RoomStarted(k);
    // A generated room that holds no living enemy (a stage whose enemy kinds have no template) would
    // otherwise never see the death that runs the clear test: it is clear on arrival.
    if (currentStageInfo && !isAngelStage) {
        StageInfo* room = currentStageInfo.get();
        // Balls still owed hold the clear back here just as they do inside IsClearStage.
        if (room->livingEnemyCount <= 0 && !room->HasLivingEnemy() && expBallCount <= 0) IsClearStage();
    }
}

// Runs under full black and resets what the last room left behind: offers, health bars, gate,
// trail, the list of gained items and loose balls. isAngelStage is cleared here so that it is true
// only if EnterRoomOf then picks an angel room.
void GameManager::PutAwayLeftRoom(int32_t k) {
    if (enemySpawnManager) enemySpawnManager->OffFixedObstacle();
    isAngelStage = false;
    if (angel) angel->gameObject()->SetActive(false);
    if (devil) devil->gameObject()->SetActive(false);
    if (rouletteBox) rouletteBox->gameObject()->SetActive(false);
    if (hpCanvasManager) hpCanvasManager->ResetAllHpBar();
    LeaveRoom(k);
    if (SkillManager::instance) SkillManager::instance->OffElementalTrail();
    for (const auto& background : acquiredItemSlotBackground) {
        if (background) background->SetActive(false);
    }
    // The scroll is stopped before the list returns to its starting place; still running, it would
    // carry the list off again on the next frame.
    StopCoroutine(moveContainer);
    isMoveAcquiredItemSlot = false;
    if (acquiredItemSlotParent) acquiredItemSlotParent->SetAnchoredPosition(engine::Vector2(558.0f, -400.0f));
    if (expBallCount > 0) ResetExpBall();
    stageStartTime = engine::Time::time();
}

void GameManager::PrepareRoomAhead() {
    LoadStage();
}

void GameManager::LeaveRoom(int32_t k) {
    // Moving to room 1 leaves the start room, which has no prepared room to put away, only a gate
    // in slot 1.
    if (k == 1) {
        CloseSlotGate(1);
        return;
    }
    StageInfo* left = currentStageInfo.get();
    CloseSlotGate(SlotOf(left));
    // Fought rooms go to the storage spot and are switched off. The angel room is left standing
    // because it belongs to the arena and MoveToAngelStage uses the same one each time.
    if (left && left != angelStageInfo.get()) {
        left->transform()->SetPosition(mapSpawnPos);
        left->gameObject()->SetActive(false);
    }
}

void GameManager::EnterRoomOf(int32_t k) {
    switch (chapter_rules::KindOfRoom(k)) {
        case chapter_rules::RoomKind::Normal:
            if (enemySpawnManager) enemySpawnManager->OnFixedObstacle();
            MoveToNormalStage();
            break;
        case chapter_rules::RoomKind::Boss:
            // A boss room is built at the moment of entry, unlike the normal rooms, which wait in
            // stageInfos. The load has to come first, as MoveToBossStage takes what it leaves in
            // bossStageInfos.
            LoadBossStage();
            MoveToBossStage();
            break;
        case chapter_rules::RoomKind::Angel:
            MoveToAngelStage();
            break;
    }
}

void GameManager::RoomStarted(int32_t k) {
    if (chapter_rules::RestartsStageMusic(k) && SoundManager::instance)
        SoundManager::instance->ChangeBGMClip(2, chapterIdx);
}

void GameManager::CountPendingBalls() {
    // Sets how many balls the room owes: four enemies with drops at three balls each make 12.
    // DropExp lowers the number as they fall, and IsClearStage waits until it is 0. An angel room
    // owes none.
    expBallCount = 0;
    StageInfo* room = currentStageInfo.get();
    if (!room || isAngelStage) return;
    for (const auto& enemy : room->enemyList) {
        if (enemy && enemy->CarriesDrops()) expBallCount += expBallDropCount;
    }
}

void GameManager::MoveToNormalStage() {
    const int32_t k = currentStage;
    // With no prepared room left the method returns before anything changes, and the room in play
    // stays the current one.
    if (stageInfosIdx < 0 || stageInfosIdx >= static_cast<int32_t>(stageInfos.size())) return;
    currentStageInfo = stageInfos[static_cast<size_t>(stageInfosIdx)];
    ++stageInfosIdx;
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    const int32_t slot = SlotOf(room);
    SetGateLook(slot, k == 19);
    // Scales health and picks elites before the health bars are handed out, so whatever the bars
    // read is already final.
    SetEnemyStatusFactor();
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    if (playerController) {
        const engine::Vector3 at = startPos[static_cast<size_t>(slot)];
        playerController->MovePlayerNextStage(at.x, at.y, at.z);
    }
    room->transform()->SetPosition(mapPos[static_cast<size_t>(slot)]);
    if (playerController) playerController->FindTarget();
    if (mainCam) mainCam->SetCamArea(camAreas[static_cast<size_t>(slot)].get());
    if (playerController) playerController->canMove = true;
    // The room is switched on last, so its enemies wake with the hero, the camera area and their
    // own numbers in place.
    room->gameObject()->SetActive(true);
}

void GameManager::MoveToAngelStage() {
    // This flag keeps the transition from building a navigation mesh, counting balls or running
    // its test for an empty room. There is nothing to fight here, so slot 0's gate is opened on
    // arrival, look and walls together.
    isAngelStage = true;
    SetGateLook(SlotOf(currentStageInfo.get()), false);
    OpenSlotGate(0);
    currentStageInfo = angelStageInfo;
    if (playerController)
        playerController->MovePlayerNextStage(angelStagePos.x, angelStagePos.y, angelStagePos.z);
    if (angel) {
        angel->transform()->SetPosition(mapPos[0]);
        angel->gameObject()->SetActive(true);
    }
    if (mainCam) mainCam->SetCamArea(camAreas[0].get());
    SetSlotWalls(0, true);
    if (playerController) playerController->canMove = true;
}

void GameManager::MoveToBossStage() {
    // Nothing is entered when LoadBossStage found no room to put here.
    if (bossStageInfos.empty() || !bossStageInfos[0]) return;
    currentStageInfo = bossStageInfos[0];
    StageInfo* room = currentStageInfo.get();
    const int32_t slot = SlotOf(room);
    SetGateLook(slot, false);
    if (playerController) {
        const engine::Vector3 at = startPos[static_cast<size_t>(slot)];
        playerController->MovePlayerNextStage(at.x, at.y, at.z);
    }
    room->transform()->SetPosition(mapPos[static_cast<size_t>(slot)]);
    if (playerController) playerController->FindTarget();
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
    if (UIManager* ui = UIManager::instance; ui && !room->enemyList.empty() && room->enemyList[0]) {
        if (room->enemyList[0]->enemyType == 1) {
            ui->OnBossHpBar(room->enemyList[0]->maxHp);
        } else if (room->enemyList[0]->enemyType == 2) {
            int64_t sum = 0;
            for (const auto& e : room->enemyList) sum += e ? e->maxHp : 0;
            ui->OnBossHpBar(ClampToInt(sum));
        }
    }
    if (UIManager::instance) UIManager::instance->OffPlayerLevelUI();
    if (mainCam) mainCam->SetCamArea(camAreas[static_cast<size_t>(slot)].get());
    if (playerController) playerController->canMove = true;
    // The boss-appear story of the chapter's last stage, once, for a player at the chapter's frontier.
    const int32_t c = chapterIdx;
    // Two story steps belong to a chapter: in chapter index 3 the story is shown while the stored
    // index is below 8. The hero is put to rest first, so that it does not keep acting behind the
    // panel.
    if (room->stageIdx == 5 && BossStoryProgress() &&
        engine::PlayerPrefs::GetInt("LocalStoryIdx", 0) < c * 2 + 2) {
        if (PlayerStatus* status = PlayerStatus::instance;
            status && status->state != CharacterStatus::CharacterState::Idle)
            status->SetPlayerIdle();
        if (UIManager::instance) UIManager::instance->OnStoryPanel(1);
        // In chapters 6 and 7 the room stays hidden until the story closes.
        if (c == 5 || c == 6) return;
    }
    room->gameObject()->SetActive(true);
}

bool GameManager::BossStoryProgress() const {
    // Progress packs the chapter in the hundreds, so for chapter index 2 the answer is true from
    // 280 to 299. Without a player the progress counts as 0, which is false for each chapter.
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t progress = player ? player->Record().chapter_clear : 0;
    const int32_t c = chapterIdx;
    return progress / 100 == c && progress % 100 >= 80 && progress < c * 100 + 100;
}

// ---- scaling and elites ----

void GameManager::SetEnemyStatusFactor() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    // Both difficulties share the damage factors; health has a table of its own for hell.
    const size_t f = static_cast<size_t>(FactorIndex(currentStage));
    const float hp = chapterDifficulty == 1 ? stageHellHpFactor[f] : stageHpFactor[f];
    for (const auto& enemy : room->enemyList) {
        if (!enemy) continue;
        float damage = stageDamageFactor[f] * static_cast<float>(chapterInfo.monster_atk);
        float health = hp * static_cast<float>(chapterInfo.monster_hp);
        // Bodies of a splitting enemy get half of both numbers: with a factor of 1.5 and a chapter
        // health of 1000, a usual enemy has 1500 and a split body 750.
        if (enemy->isSplit) {
            damage *= 0.5f;
            health *= 0.5f;
        }
        // The values are set from the chapter's numbers, not multiplied onto the old ones, so a
        // second call does not add up.
        enemy->damage = RoundProduct(damage);
        enemy->maxHp = RoundProduct(health);
        enemy->currentHp = enemy->maxHp;
    }
    // Elites come last, since the loop above would overwrite whatever becoming elite changes in
    // damage or health.
    SetEliteEnemy();
}

// A split body stands for its parent here and in MakeElite: the parent is the one tested and
// marked. Once it is elite, none of its bodies qualifies any more, so a family is not marked
// twice.
bool GameManager::CanBecomeElite(const EnemyStatus* enemy) const {
    if (!enemy) return false;
    const EnemyStatus* target = (enemy->isSplit && enemy->splitParent) ? enemy->splitParent.get() : enemy;
    return !target->isElite;
}

void GameManager::MakeElite(EnemyStatus* enemy) {
    if (!enemy) return;
    EnemyStatus* target = (enemy->isSplit && enemy->splitParent) ? enemy->splitParent.get() : enemy;
    if (target->isElite) return;
    // Keeps the enemy marked last in the shared field; for a split body that is the parent.
    tempEnemy = target;
    target->SetElite();
}

void GameManager::SetEliteEnemy() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    const int32_t k = currentStage;
    const int32_t listed = static_cast<int32_t>(room->enemyList.size());
    int32_t count = 0;
    bool all = false;
    // Room 10 makes all its enemies elite on hell, and on normal from the second chapter on; the
    // first chapter's room 10 gets three. A hell room 7 with a single listed enemy asks for 1, not
    // 2. Other difficulty values give none.
    if (chapterDifficulty == 1) {
        if (k == 10)
            all = true;
        else
            count = std::min(listed, k <= 9 ? 2 : 3);
    } else if (chapterDifficulty == 0) {
        if (chapterIdx >= 1) {
            if (k == 10)
                all = true;
            else
                count = 1;
        } else if (k == 10) {
            count = 3;
        }
    }
    if (all) {
        for (const auto& enemy : room->enemyList) MakeElite(EnemyStatus::Of(enemy.get()));
        return;
    }
    MakeRandomElites(*room, count);
}

void GameManager::MakeRandomElites(const StageInfo& room, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // The candidates are gathered anew for each draw, because marking one split body rules out
        // its whole family at once. When nobody is left the loop ends early, with fewer elites
        // than asked for. A split family has one entry per listed body and is therefore likelier
        // to be drawn.
        std::vector<EnemyStatus*> candidates;
        for (const auto& enemy : room.enemyList) {
            if (enemy && CanBecomeElite(EnemyStatus::Of(enemy.get())))
                candidates.push_back(EnemyStatus::Of(enemy.get()));
        }
        if (candidates.empty()) return;
        MakeElite(candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int32_t>(candidates.size())))]);
    }
}

// A summoned enemy gets half the damage of a usual one in the current room, as a split body does.
// Reading currentStage makes late summons fit the room they appear in. GetSummonEnemyHp does the
// same for health with the difficulty's own table.
int32_t GameManager::GetSummonEnemyDamage() {
    const size_t f = static_cast<size_t>(FactorIndex(currentStage));
    return RoundProduct(stageDamageFactor[f] * static_cast<float>(chapterInfo.monster_atk) * 0.5f);
}

int32_t GameManager::GetSummonEnemyHp() {
    const size_t f = static_cast<size_t>(FactorIndex(currentStage));
    const float hp = chapterDifficulty == 1 ? stageHellHpFactor[f] : stageHpFactor[f];
    return RoundProduct(hp * static_cast<float>(chapterInfo.monster_hp) * 0.5f);
}

// ---- the room's enemies ----

void GameManager::OnMonsterAdded(BattleEnemy& enemy) {
    // The cast is not checked, so an enemy handed in here must really be an EnemyStatus.
    if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(static_cast<EnemyStatus&>(enemy));
}

void GameManager::UpdateSplitBossHpBar() {
    StageInfo* room = currentStageInfo.get();
    if (!room || !UIManager::instance) return;
    // An entry that is gone counts as 0, so the bar keeps falling as bodies disappear.
    int64_t sum = 0;
    for (const auto& e : room->enemyList) sum += e ? e->currentHp : 0;
    UIManager::instance->UpdateBossHpBar(ClampToInt(sum));
}

// ---- room dressing ----

void GameManager::SpawnOnSpot(StageInfo& room, const engine::Prefab& prefab, int32_t enemyIdx, int32_t spot,
                              const engine::Vector3& at) {
    // Under the room, or its monster holder, the enemy moves along when the room is stored and
    // brought back.
    engine::Transform* holder = room.monsterParent ? room.monsterParent->transform() : room.transform();
    engine::GameObject* enemy = engine::Instantiate(prefab, holder);
    if (!enemy) return;
    // For a splitting enemy the spot number goes to the parent alone, as AddToRoom returns that
    // one.
    if (EnemyStatus* lead = AddToRoom(room, *enemy, enemyIdx, at)) lead->spawnPos = spot;
}

EnemyStatus* GameManager::AddToRoom(StageInfo& room, engine::GameObject& enemy, int32_t enemyIdx,
                                    const engine::Vector3& at) {
    const auto placeAt = [&at](EnemyStatus& status) {
        // Keeps the enemy's own height: a target of (3, 9, 5) for an enemy at height 0.5 gives (3,
        // 0.5, 5).
        const engine::Vector3 own = status.transform()->position();
        status.transform()->SetPosition(engine::Vector3(at.x, own.y, at.z));
    };
    // These two kinds come as one object holding a parent and its children. All of them join the
    // room's list, so the room is not clear until each body is dead, and the children are tied to
    // the parent for scaling and elites. Without a filled Split component the object is taken as a
    // single enemy below.
    if (enemyIdx == 40 || enemyIdx == 2) {
        Split* split = enemy.GetComponent<Split>();
        if (split && split->parent) {
            room.AddEnemy(split->parent.get());
            placeAt(*split->parent);
            for (const auto& child : split->children) {
                if (!child) continue;
                child->isSplit = true;
                child->splitParent = split->parent.get();
                room.AddEnemy(child.get());
            }
            return split->parent.get();
        }
    }
    EnemyStatus* status = enemy.GetComponent<EnemyStatus>();
    if (!status) return nullptr;
    room.AddEnemy(status);
    placeAt(*status);
    return status;
}

// ---- room clear ----

void GameManager::BeginRoomClear() {
    // Set first, since OpenGate animates and saves only in this state.
    gameState = GameState::Clear;
    PlayerInfo* player = PlayerInfo::instance;
    PlayerStatus* status = PlayerStatus::instance;
    if (player && status) {
        if (player->Record().currentHeroIdx == 5) status->HeroPassive5();
        if (player->Record().currentHeroIdx == 2) {
            status->OffHeroPassiveEffect();
            status->OnHeroPassiveEffect();
        }
    }
    ReleaseDrops();
}

void GameManager::ReleaseDrops() {
    for (const auto& ball : expBalls) {
        // Just the balls in use are freed; an idle one in the pool must keep its collider off.
        // DropExp leaves new balls unable to move, so the drops lie still during the fight and
        // come loose together here.
        if (ball && ball->isUsed) {
            ball->canMove = true;
            if (ball->enterCollider) ball->enterCollider->SetEnabled(true);
        }
    }
    for (const auto& box : dropItemBoxes) {
        if (!box) continue;
        box->canMove = true;
        if (box->enterCollider) box->enterCollider->SetEnabled(true);
    }
}

void GameManager::IsClearStage() {
    clearStage = true;
    StageInfo* room = currentStageInfo.get();
    // Checks both the counter and the list, so neither one alone can declare the room clear. Balls
    // still owed also hold it back: a dead enemy whose drop has not fallen yet would otherwise
    // lose its share of the release.
    const bool enemiesLeft = room && (room->livingEnemyCount > 0 || room->HasLivingEnemy());
    if (enemiesLeft || expBallCount > 0) {
        clearStage = false;
        dropItemBoxes.clear();
        return;
    }
    // The method may be called again after the clear; the state test makes the steps below run
    // once per room.
    if (gameState != GameState::Clear) {
        BeginRoomClear();
        const int32_t k = currentStage;
        // Room 10 does not open its gate here: the devil appears, placed by slot, and the level
        // bar returns in place of the boss bar. Room 20 shows the closing story or ends the run at
        // once. Other rooms open the gate unless their number is a multiple of ten.
        if (k == 10) {
            if (devil) {
                devil->transform()->SetPosition(SlotOf(room) == 1 ? engine::Vector3(0, 0, 6)
                                                                  : engine::Vector3(0, 0, 74));
                devil->gameObject()->SetActive(true);
            }
            if (UIManager::instance) {
                UIManager::instance->OffBossHpBar();
                UIManager::instance->OnPlayerLevelUI();
            }
        } else if (k == 20) {
            if (UIManager::instance) UIManager::instance->OffBossHpBar();
            const bool story = BossStoryProgress() && room && room->stageIdx == 5;
            if (story && UIManager::instance) {
                UIManager::instance->OnStoryPanel(2);
            } else {
                EndGame(true);
            }
        } else if (k % 10 != 0) {
            OpenGate();
        }
    }
    dropItemBoxes.clear();
}

// ---- drops ----

ExpBall* GameManager::TakeExpBall(const engine::Vector3& _pos, size_t& poolIdx, bool& reused) {
    reused = false;
    // poolIdx is kept by the caller between balls, so a drop of several balls walks the pool once
    // instead of starting over. A reused ball goes exactly to `_pos`.
    for (; poolIdx < expBalls.size(); ++poolIdx) {
        if (expBalls[poolIdx] && !expBalls[poolIdx]->isUsed) {
            ExpBall* ball = expBalls[poolIdx].get();
            ++poolIdx;
            reused = true;
            ball->gameObject()->SetActive(true);
            ball->transform()->SetPosition(_pos);
            return ball;
        }
    }
    if (!expBall) return nullptr;
    // A newly made ball is scattered around the drop point.
    const engine::Vector3 at = _pos + engine::Random::RangeXZ(-1.0f, 1.0f, 0.5f, -1.0f, 1.0f);
    engine::GameObject* made = engine::Instantiate(*expBall, at, engine::Quaternion::identity);
    ExpBall* ball = made->GetComponent<ExpBall>();
    if (!ball) return nullptr;
    expBalls.emplace_back(ball);
    // Points past the ball just added, so the same drop does not look at it again.
    poolIdx = expBalls.size();
    return ball;
}

void GameManager::DropExp(const engine::Vector3& _pos, bool _isBoss, bool _canValue) {
    if (SoundManager::instance) SoundManager::instance->PlayDropGold();
    // The count of balls the room still owes never goes below none.
    if (_canValue) expBallCount = std::max(0, expBallCount - expBallDropCount);
    bool first = _canValue;
    size_t poolIdx = 0;
    for (int32_t placed = 0; placed < expBallDropCount; ++placed) {
        bool reused = false;
        ExpBall* ball = TakeExpBall(_pos, poolIdx, reused);
        if (!ball) continue;
        ball->isUsed = true;
        if (TurnsDroppedBall(reused)) {
            ball->transform()->SetEulerAngles(
                engine::Vector3(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f));
        }
        const ExpBallValue value = ExpBallValueOf(_isBoss, first, reused);
        // Gold and account experience ride on the first ball alone; the others carry just the
        // in-run value. A ball that could not be made skips this line, so the value passes to the
        // next one.
        first = false;
        // Holds the ball in place until ReleaseDrops frees it.
        ball->canMove = false;
        ball->InitExpBall(value.gold, value.exp, value.inRun);
        ball->PlayDropItemAnim();
    }
}

GameManager::ExpBallValue GameManager::ExpBallValueOf(bool isBoss, bool first, bool) {
    ExpBallValue value;
    if (first) {
        // The integer range leaves out its upper end, so the gold varies by -1, 0 or 1: a
        // monster_gold of 10 pays 9 to 11.
        value.gold =
            (isBoss ? chapterInfo.boss_gold : chapterInfo.monster_gold) + engine::Random::Range(-1, 2);
        value.exp = isBoss ? chapterInfo.boss_exp : chapterInfo.monster_exp;
    }
    const int32_t low = ExpValueLow(currentStage);
    // In room 7 the low value is 60, and the ball is worth 60 to 69.
    value.inRun = engine::Random::Range(low, low + 10);
    return value;
}

void GameManager::DropItem(const engine::Vector3& _pos) {
    PlayerInfo* player = PlayerInfo::instance;
    // Items do not drop without a player record or before the tutorial has reached step 7.
    if (!player || player->Record().tutorial_index < 7) return;
    const float r = engine::Random::Range(0.0f, 100.0f);
    const int32_t kind = DropKindOfRoll(r, itemDropPercent, chapterInfo, acquiredItem);
    int32_t type = 0;
    int32_t idx = 0;
    int32_t value = 0;
    if (kind == 1) {
        type = 0;
        // AcquireItem books the reward for the run before there is a box. If the box cannot be
        // made, the reward still counts and only its appearance is missing.
        idx = AcquireItem(0, 1);
        value = 1;
    } else if (kind == 2) {
        type = 1;
        idx = AcquireItem(1, chapterInfo.scroll_amount);
        value = chapterInfo.scroll_amount;
    } else {
        return;
    }
    if (!dropItemBoxPrefab) return;
    const engine::Vector3 at = _pos + engine::Random::RangeXZ(-1.0f, 1.0f, 0.5f, -1.0f, 1.0f);
    engine::GameObject* made = engine::Instantiate(*dropItemBoxPrefab, at, engine::Quaternion::identity);
    DropItemBox* box = made->GetComponent<DropItemBox>();
    if (!box) return;
    box->isUsed = true;
    box->InitDropItemBox(type, idx, value);
    box->PlayDropItemAnim();
    dropItemBoxes.emplace_back(box);
}

int32_t GameManager::AcquireItem(int32_t _type, int32_t _value) {
    if (_type != 0) {
        // Three equal chances: the chapter's first scroll type, its second, or kind 0. Entries 0
        // to 8 of tempAcquiredGoods hold the scrolls, so a kind outside them is returned without
        // being booked and cannot touch the gold and experience in 9 and 10.
        const int32_t roll = engine::Random::Range(0, 3);
        const int32_t kind =
            roll == 0 ? chapterInfo.scroll_type_1 : (roll == 1 ? chapterInfo.scroll_type_2 : 0);
        if (kind >= 0 && kind < 9) {
            tempAcquiredGoods[static_cast<size_t>(kind)] =
                ClampToInt(static_cast<int64_t>(tempAcquiredGoods[static_cast<size_t>(kind)]) + _value);
        }
        return kind;
    }
    // Thirty rolls in a hundred pick from items 1 to 6, the rest from 7 to 32. An item of the
    // first group thus has a chance of 5 percent, one of the second about 2.7.
    const int32_t idx =
        engine::Random::Range(0, 100) < 30 ? engine::Random::Range(1, 7) : engine::Random::Range(7, 33);
    // The list and the comma-joined text hold the same items in the same order and must be
    // extended together: 3 followed by 17 gives "3,17".
    acquiredItemIdx.push_back(idx);
    if (!acquiredItem.empty()) acquiredItem += ",";
    acquiredItem += std::to_string(idx);
    return idx;
}

void GameManager::DropHeart(const engine::Vector3& _pos) {
    const engine::Vector3 base = _pos + engine::Vector3(0.0f, 0.3f, 0.0f);
    const engine::Vector3 at = base + engine::Random::RangeXZ(-1.0f, 1.0f, 0.0f, -1.0f, 1.0f);
    for (const auto& heart : healingBalls) {
        if (heart && !heart->isUsed) {
            heart->gameObject()->SetActive(true);
            heart->isUsed = true;
            // Unlike experience balls, a heart is free to move at once and does not wait for the
            // room to be cleared.
            heart->canMove = true;
            heart->transform()->SetPosition(at);
            heart->PlayDropItemAnim();
            return;
        }
    }
    if (!healingBall) return;
    engine::GameObject* made = engine::Instantiate(*healingBall, at, engine::Quaternion::identity);
    HealingBall* heart = made->GetComponent<HealingBall>();
    if (!heart) return;
    heart->isUsed = true;
    heart->canMove = true;
    heart->PlayDropItemAnim();
    // A new heart joins the pool, so a later drop can take it again once it is no longer in use.
    healingBalls.emplace_back(heart);
}

void GameManager::AcquireUserGoldAndExp(int32_t _gold, int32_t _exp) {
    // EndGameSequence switches this off shortly after the end, and what arrives later is not
    // credited.
    if (!canAcquire) return;
    const int32_t mode = static_cast<int32_t>(GameModeManager::CurrentMode());
    if (mode >= 0 && mode <= 3) {
        // Entry 9 gathers the run's gold and entry 10 its experience; the 64-bit sum is clamped
        // instead of wrapping.
        tempAcquiredGoods[9] = ClampToInt(static_cast<int64_t>(tempAcquiredGoods[9]) + _gold);
        tempAcquiredGoods[10] = ClampToInt(static_cast<int64_t>(tempAcquiredGoods[10]) + _exp);
    }
    // Modes 5 and 4 credit the gold to the tower's run points, which the tower manager keeps (the
    // straight tower keeps its own, which its merchant takes).
    if (mode == 5 || mode == 4) {
        if (auto* tower = dynamic_cast<TowerPathStageMode*>(this)) tower->AddTempTopPoint(_gold);
    }
}

void GameManager::StartItemAcquireEffect(int32_t _type, int32_t _idx, int32_t _value) {
    for (size_t i = 0; i < acquiredItemSlots.size(); ++i) {
        AcquiredItemSlot* slot = acquiredItemSlots[i].get();
        // Takes the first free slot; background and position share its index. If all slots are in
        // use the gain is simply not shown. The negative types pick special kinds of goods, 0 is
        // an item, and the rest are treated as scrolls.
        if (!slot || slot->isUsed) continue;
        slot->isUsed = true;
        if (acquiredItemSlotBackground[i]) acquiredItemSlotBackground[i]->SetActive(true);
        if (acquiredItemSlotRTs[i]) acquiredItemSlotRTs[i]->SetAnchoredPosition(acquiredItemSlotPos[i]);
        switch (_type) {
            case 0:
                slot->InitSlotItem(_idx);
                break;
            case -99:
                slot->InitSlotEventGoods();
                break;
            case -98:
                slot->InitSlotDungeonGoods(_value);
                break;
            case -97:
                slot->InitSlotDungeonBonus(_idx, _value);
                break;
            case -96:
                slot->InitSlotSurvivalGoods(_value);
                break;
            default:
                slot->InitSlotScroll(_idx, _value);
                break;
        }
        return;
    }
}

void GameManager::MoveAcquiredItemSlotParent() {
    isMoveAcquiredItemSlot = true;
    // Restarts the scroll, so that two coroutines do not move the list at double speed.
    StopCoroutine(moveContainer);
    moveContainer = StartCoroutine(MoveAcquiredItemSlotSequence());
}

engine::Routine GameManager::MoveAcquiredItemSlotSequence() {
    // Counted in frames: at the 60 per second set in Awake it lasts about five seconds, and a
    // speed of 100 moves the list by about 500.
    for (int32_t frame = 0; frame < 300; ++frame) {
        if (acquiredItemSlotParent) {
            const engine::Vector2 p = acquiredItemSlotParent->anchoredPosition();
            acquiredItemSlotParent->SetAnchoredPosition(
                engine::Vector2(p.x, p.y + acquiredSlotParentSpeed * engine::Time::deltaTime()));
        }
        co_await engine::NextFrame{};
    }
}

// Sends the balls in use back to the pool without crediting them. The collider must go off again
// because ReleaseDrops switched it on, and a reused ball has to lie still until its own room is
// cleared.
void GameManager::ResetExpBall() {
    for (const auto& ball : expBalls) {
        if (!ball || !ball->isUsed) continue;
        if (ball->enterCollider) ball->enterCollider->SetEnabled(false);
        ball->isUsed = false;
        ball->canMove = false;
        ball->gameObject()->SetActive(false);
    }
    expBallCount = 0;
}

// ---- in-run levels ----

void GameManager::PlayerLevelUp() {
    PlayerStatus* status = PlayerStatus::instance;
    if (!status) return;
    // The level goes on counting past 11, but from 12 on nothing else happens. That also keeps the
    // index into requiredExp at 11 or below.
    ++status->level;
    if (status->level > 11) return;
    // While the effect of an earlier level is running, the skill choice is opened directly;
    // otherwise LevelUpEffect opens it when it ends. Two quick levels so ask for two choices,
    // without a second effect.
    if (isLevelUpCoroutine) {
        if (UIManager::instance) UIManager::instance->OnSkillSelectPanel(false);
    } else {
        levelUp_ = StartCoroutine(LevelUpEffect());
    }
    status->requireExp = requiredExp[static_cast<size_t>(status->level)];
    if (UIManager::instance) UIManager::instance->UpdateExpBar(status->currentExp, status->requireExp);
    status->IncreasePlayerCurrentHp(status->HealingIncrease);
}

engine::Routine GameManager::LevelUpEffect() {
    isLevelUpCoroutine = true;
    if (SoundManager::instance) SoundManager::instance->PlayLevelUp();
    PlayerStatus* status = PlayerStatus::instance;
    if (status && status->levelUpEffect) status->levelUpEffect->SetActive(true);
    co_await engine::WaitForSeconds(levelUpDelayTime);
    // Fetched again, as the hero may have gone or been replaced during the wait.
    status = PlayerStatus::instance;
    if (status && status->levelUpEffect) status->levelUpEffect->SetActive(false);
    if (UIManager::instance) UIManager::instance->OnSkillSelectPanel(false);
    isLevelUpCoroutine = false;
}

int32_t GameManager::GetTempAcquiredGoods(int32_t _idx) const {
    // An index outside the goods reads as 0; SetTempAcquiredGoods ignores such an index.
    if (_idx < 0 || _idx >= static_cast<int32_t>(tempAcquiredGoods.size())) return 0;
    return tempAcquiredGoods[static_cast<size_t>(_idx)];
}

void GameManager::SetTempAcquiredGoods(int32_t _idx, int32_t _value) {
    if (_idx < 0 || _idx >= static_cast<int32_t>(tempAcquiredGoods.size())) return;
    tempAcquiredGoods[static_cast<size_t>(_idx)] = _value;
}

// ---- the hero's entry ----

void GameManager::SpawnPlayer() {
    // Counted even when this mode has no entry for the hero.
    ++spawnCount;
    if (!HasHeroEntry()) return;
    StopCoroutine(spawn_);
    spawn_ = StartCoroutine(PlayerSpawnCoroutine());
}

engine::Routine GameManager::PlayerSpawnCoroutine() {
    const GameMode mode = GameModeManager::CurrentMode();
    if (playerSummonsEffet && hero && (mode == GameMode::Normal || mode == GameMode::Dungeon)) {
        const engine::Vector3 at = hero->transform()->position();
        playerSummonsEffet->transform()->SetPosition(engine::Vector3(at.x, 0.04f, at.z));
    }
    // The hero stays locked until the last line of the sequence, so the stick cannot move it
    // during the entry effect or before the panels are opened.
    if (playerController) playerController->canMove = false;
    if (SoundManager::instance) SoundManager::instance->PlayResurrection();
    if (playerSummonsEffet) playerSummonsEffet->SetActive(true);
    // The short wait lets the effect cover the spot before a hidden hero appears in it; one
    // already visible needs none.
    if (hero && !hero->activeSelf()) co_await engine::WaitForSeconds(0.3f);
    // On a resume the maximum health is set before the bar is shown, because ShowPlayerHpBar
    // divides by it.
    if (hasSaveData && PlayerStatus::instance) PlayerStatus::instance->SetPlayerMaxHp(true);
    ShowPlayerHpBar();
    if (hero) hero->SetActive(true);
    if (playerController) playerController->UpdatePlayerAttackSpeed();
    if (joystick) joystick->SetUltimateImage();
    co_await engine::WaitForSeconds(1.2f);
    if (playerSummonsEffet) playerSummonsEffet->SetActive(false);
    if (UIManager* ui = UIManager::instance) {
        ui->OnJoyStickPanel();
        if (!hasSaveData) {
            ui->OnSkillSelectPanel(false);
        } else {
            const int32_t shown = engine::PlayerPrefs::GetInt("IsOnStartSkillPanle", 0);
            const bool panel =
                InGameSaveManager::instance && InGameSaveManager::instance->LoadInGameDataSelectPanelOnOff(0);
            // A choice that was open but whose saved offers do not check gets fresh offers instead of
            // being lost.
            const bool damaged = !panel && engine::PlayerPrefs::GetInt("OnSkillPanel", 0) == 1;
            // A saved choice that reads back well is shown again. With no start panel recorded and
            // no saved choice, the first choice is opened anew. With the start panel recorded,
            // nothing saved and OnSkillPanel at 0, the choice was already made and no panel opens.
            if (shown == 1 && panel)
                ui->OnSkillSelectPanel(true);
            else if ((shown == 0 && !panel) || damaged)
                ui->OnSkillSelectPanel(false);
        }
    }
    if (playerController) playerController->canMove = true;
}

// ---- the run's end ----

void GameManager::Ads_End_Game() {
    adsEnd_ = StartCoroutine(AdsEndSequence());
}

engine::Routine GameManager::AdsEndSequence() {
    co_await engine::WaitForSeconds(3.0f);
    // The flag is read after the wait, so a revive that clears it within the three seconds keeps
    // the run alive.
    if (isAdsEnd) EndGame(true);
}

void GameManager::LeaveRun() {
    // Tested here as well as in EndGame, so that a run already over is not marked afterwards as
    // left by the player. The mark is set before EndGame, which fixes the result in the same call.
    if (isEnded_) return;
    leftByPlayer = true;
    EndGame(true);
}

void GameManager::EndGame(bool _isRuby) {
    // Several paths lead here, among them the clear of room 20, the revive countdown, the ad and
    // leaving. The first one wins and later calls do nothing, so the result is prepared once.
    if (isEnded_) return;
    isEnded_ = true;
    // Must be read before gameState turns to End further down, or a cleared run would be recorded
    // as a death.
    endedCleared = gameState == GameState::Clear;
    endResult = _isRuby ? 1 : 0;
    isRevive = false;
    UIManager* ui = UIManager::instance;
    if (ui) ui->canOpenPause = false;
    if (pauseButton) pauseButton->interactable = false;
    // The countdown ends the run itself; it is not stopped from inside.
    if (!inCountdown_) StopCoroutine(container);
    if (SoundManager::instance) SoundManager::instance->StopFBX();
    if (ui) ui->OnGameResultPanel(_isRuby);
    gameState = GameState::End;
    InGameSaveManager::DeleteSavedRun();
    // The result is fixed and kept in the stored settings at once, in the same moment the run save goes:
    // from here until the backend confirms it, the run's rewards live in the pending result.
    PrepareResult();
    endGame_ = StartCoroutine(EndGameSequence());
}

engine::Routine GameManager::EndGameSequence() {
    // Gains that arrive in this short time are still accepted; after it canAcquire closes and the
    // server check begins.
    co_await engine::WaitForSeconds(0.75f);
    canAcquire = false;
    CheckConnect_Server();
}

std::string GameManager::DrawSeed() const {
    return RunSeed::Draw();
}

// ---- death and revive ----

void GameManager::OnRubyResurrectionPanel() {
    isRevive = true;
    // Drawn once per offer. RubyResurrection_Server sends it, and a repeated try through
    // TouchRubyButton carries the same seed.
    randomSeed_Server = DrawSeed();
    const PlayerInfo* player = PlayerInfo::instance;
    // The ad is offered from room 21 to room 39. From user level 10 on, half of these offers fall
    // away, as rolls 0 to 49 out of 100 keep them. The server flag then decides which of the two
    // buttons stands for the offer, so they are not shown together.
    bool offerAd = AdsManager::instance && AdsManager::instance->Check_Ads_Available() &&
                   currentStage >= 21 && currentStage <= 39;
    if (offerAd && player && player->Record().userLevel >= 10) offerAd = engine::Random::Range(0, 100) <= 49;
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const bool adButton = server && server->serverFlags_2.size() > 12 && server->serverFlags_2[12];
    if (resurrectionBtn_Free) resurrectionBtn_Free->SetActive(offerAd && !adButton);
    if (resurrection_Btn_Ads) resurrection_Btn_Ads->SetActive(offerAd && adButton);
    UIManager* ui = UIManager::instance;
    if (ui) {
        if (ui->rubyResurrectionPanel) ui->rubyResurrectionPanel->SetActive(true);
        ui->canOpenPause = false;
    }
    // An earlier countdown is stopped, since it would end the run while the new offer is open.
    StopCoroutine(container);
    container = StartCoroutine(ResurrectionCountdown());
}

engine::Routine GameManager::ResurrectionCountdown() {
    UIManager* ui = UIManager::instance;
    if (ui && ui->rubyResurrectionAnimator) ui->rubyResurrectionAnimator->SetTrigger("On");
    // Shows pictures 4 to 1, stored from index 0, for `oneSec` each. Once they run out the panel
    // closes and the run ends. Taking the offer stops this coroutine through `container`.
    for (int32_t c = 4; c >= 1; --c) {
        ui = UIManager::instance;
        if (ui && ui->rubyResurrectionTimeImgae && static_cast<size_t>(c) <= resurrectionCountImages.size())
            ui->rubyResurrectionTimeImgae->sprite = resurrectionCountImages[static_cast<size_t>(c - 1)];
        if (ui && ui->rubyResurrectionAnimator) ui->rubyResurrectionAnimator->SetTrigger("On");
        co_await engine::WaitForSeconds(oneSec);
    }
    ui = UIManager::instance;
    if (ui) {
        if (ui->rubyResurrectionPanel) ui->rubyResurrectionPanel->SetActive(false);
        ui->canOpenPause = true;
    }
    inCountdown_ = true;
    EndGame(true);
    inCountdown_ = false;
}

void GameManager::TouchResurrectionButton(int32_t _type) {
    // Remembered for the answer, which arrives later: 0 pays with rubies, 1 plays an ad and 2 uses
    // the pass.
    reviveType = std::clamp(_type, 0, 2);
    if (UIManager* ui = UIManager::instance) {
        if (ui->rubyResurrectionPanel) ui->rubyResurrectionPanel->SetActive(false);
        ui->canOpenPause = true;
    }
    // The countdown must stop before the request goes out, or it could end the run while the
    // answer is on its way.
    StopCoroutine(container);
    engine::Ref<GameManager> self(this);
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const auto answer = [self](const std::string& code) {
        if (!self) return;
        // A failed connection does not decide anything: the recheck panel opens and the chosen
        // type is kept.
        if (code != "OK") {
            if (self->recheckConnectButton) self->recheckConnectButton->interactable = true;
            if (self->recheckConnectPanel) self->recheckConnectPanel->SetActive(true);
            return;
        }
        self->CarryOutRevive();
    };
    if (!server) {
        // Without a server object the same path is taken as for a failed connection.
        answer("ERROR");
        return;
    }
    server->Server_Connect(answer);
}

void GameManager::CarryOutRevive() {
    StopCoroutine(container);
    switch (reviveType) {
        case 2:
            // Marks a revive that is waiting for the ad manager; AdsEndSequence ends the run if
            // the mark is still set.
            isAdsEnd = true;
            if (AdsManager::instance) {
                AdsManager::instance->GetAdReward_premiumPass(AdsManager::kRevive);
            } else {
                // With no ad manager the pass revives at once, while the ad choice below can only
                // end the run.
                isAdsEnd = false;
                gameState = GameState::Start;
                if (PlayerStatus::instance) PlayerStatus::instance->Resurrection(true);
            }
            break;
        case 1:
            isAdsEnd = true;
            if (AdsManager::instance) {
                AdsManager::instance->Show_Ads_Reward(AdsManager::kRevive);
            } else {
                EndGame(true);
            }
            break;
        default: {
            const PlayerInfo* player = PlayerInfo::instance;
            // The stock is checked locally first, so a player who cannot pay sees the notice
            // without a request being sent.
            if (!player || player->Record().userRuby < kRevivePrice) {
                if (ruby_need) ruby_need->SetActive(true);
                Endgogo();
            } else {
                RubyResurrection_Server();
            }
            break;
        }
    }
}

void GameManager::Endgogo() {
    // `container` is used again, so this wait replaces the countdown and can be stopped in the
    // same way.
    StopCoroutine(container);
    container = StartCoroutine(EndgogoSequence());
}

engine::Routine GameManager::EndgogoSequence() {
    for (int32_t i = 0; i < 3; ++i) co_await engine::WaitForSeconds(1.0f);
    if (ruby_need) ruby_need->SetActive(false);
    inCountdown_ = true;
    EndGame(true);
    inCountdown_ = false;
}

void GameManager::RubyResurrection_Server() {
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    PlayerInfo* player = PlayerInfo::instance;
    engine::Ref<GameManager> self(this);
    const auto answer = [self](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            // The rubies leave the local record only after the backend has agreed; a failed
            // request costs nothing here.
            if (PlayerInfo* p = PlayerInfo::instance) p->AddRubies(-kRevivePrice);
            self->gameState = GameState::Start;
            if (PlayerStatus::instance) PlayerStatus::instance->Resurrection(true);
            return;
        }
        if (code == "OVER") {
            // The backend holds no revive for this run any more: the run ends as a death with the revive
            // used, instead of leaving the hero lying with the offer closed.
            self->EndGame(false);
            return;
        }
        // Any other answer shows the retry: the ruby button comes back, the resend button is put
        // away and the panel opens. The offer stays undecided until the next answer.
        if (self->rubyResurrectionButton) {
            self->rubyResurrectionButton->gameObject()->SetActive(true);
            self->rubyResurrectionButton->interactable = true;
        }
        if (self->resendButton) {
            self->resendButton->gameObject()->SetActive(false);
            self->resendButton->interactable = false;
        }
        if (self->connectingPanel) self->connectingPanel->SetActive(true);
    };
    if (!server || !player) {
        // Missing services are answered like a failed request, so the player gets the same way to
        // retry.
        answer("ERROR");
        return;
    }
    server->Buy_Resurrection_2(player->Record().userID, randomSeed_Server, answer);
}

void GameManager::TouchRubyButton() {
    if (rubyResurrectionButton) {
        // Switched off before the request is sent, so a second tap cannot send another; a failed
        // answer switches it on again.
        rubyResurrectionButton->interactable = false;
        rubyResurrectionButton->gameObject()->SetActive(false);
    }
    if (connectingPanel) connectingPanel->SetActive(false);
    RubyResurrection_Server();
}

void GameManager::PlayResurrectionEffect() {
    if (SoundManager::instance) SoundManager::instance->PlayResurrection();
    if (playerSummonsEffet && PlayerStatus::instance) {
        const engine::Vector3 at = PlayerStatus::instance->transform()->position();
        playerSummonsEffet->transform()->SetPosition(engine::Vector3(at.x, 0.04f, at.z));
        playerSummonsEffet->SetActive(true);
    }
    // Without this the timer of an earlier effect would hide the new one before its two seconds
    // are over.
    StopCoroutine(resurrectionEffect_);
    resurrectionEffect_ = StartCoroutine(ResurrectionEffectSequence());
}

engine::Routine GameManager::ResurrectionEffectSequence() {
    co_await engine::WaitForSeconds(2.0f);
    if (playerSummonsEffet) playerSummonsEffet->SetActive(false);
}

void GameManager::ExitChapter() {
    // The pause sets the time scale to 0; without the reset the next scene would begin standing
    // still.
    engine::Time::SetTimeScale(1.0f);
    InGameSaveManager::DeleteSavedRun();
    if (ScenesManager* scenes = ScenesManager::instance) {
        // The scene manager's object may be inactive at this point, so it is switched on before it
        // is asked to load.
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(0);
    }
}

void GameManager::TouchPauseButton() {
    UIManager* ui = UIManager::instance;
    // The test for an open pause panel also protects currentTimeScale: a second press would store
    // the paused 0 as the speed to return to.
    if (!ui || !ui->canOpenPause || ui->isOnPausePanel) return;
    ui->OnPausePanel();
    currentTimeScale = engine::Time::timeScale();
    if (mainCam) mainCam->shakeDuration = 0.0f;
    engine::Time::SetTimeScale(0.0f);
}

int32_t GameManager::ResultRooms(bool cleared) const {
    return UIManager::RoomsReached(currentStage, cleared);
}
