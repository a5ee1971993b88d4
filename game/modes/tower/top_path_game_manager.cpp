// The live tower's run: set-up, registration, floors, clears, drops and the result.
#include "game/modes/tower/top_path_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/account/record/user_hero_info.h"
#include "game/backend_api/server_function_game_ranked.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/tower/top_cat_merchant.h"
#include "game/modes/tower/top_timer.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/offers/offer_colliders.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace {

constexpr int32_t kTowerMusic = 4;

void Trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
}

void SetCollider(const engine::Ref<engine::BoxCollider>& collider, bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <typename Array>
auto* At(Array& array, int32_t i) {
    return i >= 0 && static_cast<size_t>(i) < array.size() ? &array[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

TopPathGameManager* TopPathGameManager::Current() {
    return GameModeManager::instance
               ? dynamic_cast<TopPathGameManager*>(GameModeManager::instance->gameManager.get())
               : nullptr;
}

// ---- set-up ----

void TopPathGameManager::Awake() {
    GameModeManager* modes = GameModeManager::instance;
    if (modes) {
        modes->gameManager = this;
        modes->gameMode = GameMode::Event_Top_Path;
    }
    const PlayerInfo* player = PlayerInfo::instance;
    gameType = player ? std::clamp(player->Record().selectedGameMode, 1, 3) : 1;
    currentStage = 0;
    TopPoint = 0;
    for (const auto& renderer : topCrystalRenderers) {
        if (renderer && static_cast<size_t>(gameType - 1) < topCrystaclMaterial.size())
            renderer->SetMaterial(topCrystaclMaterial[static_cast<size_t>(gameType - 1)]);
    }
    for (const auto& effect : crystaclEffects) {
        if (effect && static_cast<size_t>(gameType - 1) < crystaclEffectColors.size())
            effect->mainSettings().startColor = crystaclEffectColors[static_cast<size_t>(gameType - 1)];
    }
    CheckDesignRows();
    MakePools();
    InitEventModeBoss();
    engine::Application::SetTargetFrameRate(60);
    hasSaveData = false;
    killEnemyCount = 0;
    chapterIdx = 0;
    chapterDifficulty = 0;
    SpawnHero();
    gameState = GameState::Loading;
    HandPlayerHpBar();
    SetUltimateButtonImage();
    itemDropPercent = 1.0f;
    healingBallDropRate = 1;
    randomSeed_Server.clear();
    isFirstResult = true;
    if (player && player->Record().currentHeroIdx == 9) engine::PlayerPrefs::SetInt("Passive9", 1);
    if (player && player->Record().currentHeroIdx == 14) engine::PlayerPrefs::SetInt("Passive14", 1);
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
}

void TopPathGameManager::CheckDesignRows() {
    // The floors read their enemies' stats from rows 1 to 100; a missing row stops the run at load.
    const DataManager* data = DataManager::instance;
    if (!data) return;
    for (int32_t floor = 1; floor <= tower_rules::kTopFloor; ++floor) {
        if (!data->topEnemyInfo.count(floor)) {
            loadError = "Top_Enemy_Info: no row for floor " + std::to_string(floor) + " (column Stage_Idx)";
            return;
        }
    }
}

void TopPathGameManager::SpawnHero() {
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* info = player ? player->Hero(player->Record().currentHeroIdx) : nullptr;
    const bool skin = info && info->heroSkin >= 0;
    if (!heroPrefab) LoadHeroPrefab(skin);
    if (!heroPrefab) return;
    hero = engine::Instantiate(*heroPrefab, engine::Vector3(0.0f, 0.0f, 5.0f), engine::Quaternion::identity);
    playerController = hero->GetComponent<PlayerController>();
    if (playerController && joystick) playerController->joyStick = joystick;
    if (!skin && info && info->hero_chroma >= 0 && playerController) {
        const DataManager* data = DataManager::instance;
        const auto found =
            data ? data->chromaInfo.find(info->hero_chroma) : decltype(data->chromaInfo.end()){};
        if (data && found != data->chromaInfo.end()) playerController->Set_Chroma(found->second.chroma_order);
    }
    if (levelHeroImage && player)
        levelHeroImage->sprite = skin ? AtlasManager::Find(13, info->heroSkin)
                                      : AtlasManager::Find(6, player->Record().currentHeroIdx);
}

void TopPathGameManager::PlaceSlotItems() {
    for (size_t i = 0; i < acquiredItemSlotRTs.size(); ++i) {
        if (!acquiredItemSlotRTs[i]) continue;
        const float halfWidth = UIManager::instance && UIManager::instance->canvasRT
                                    ? UIManager::instance->canvasRT->rect().width * 0.5f
                                    : 0.0f;
        acquiredItemSlotRTs[i]->SetAnchoredPosition(
            engine::Vector2(-halfWidth, 590.0f - 100.0f * static_cast<float>(i)));
    }
}

void TopPathGameManager::Start() {
    PlaceSlotItems();
    stageInfosIdx = 0;
    LoadBossStage_Event();
    Trigger(towerGateAnimators[0], "Clear");
    Trigger(towerGateAnimators[1], "Clear");
    Trigger(towerArrowAnimators[0], "Clear");
    RegisterRun();
    if (PlayerInfo::instance)
        itemDropPercent = std::min(10.0f, 1.0f + static_cast<float>(PlayerStatus::RunSumCalc(47)) / 100.0f);
    isOption_focus = true;
}

void TopPathGameManager::OnDestroy() {
    GameModeManager* modes = GameModeManager::instance;
    if (modes && modes->gameManager.get() == this) modes->gameManager = nullptr;
}

void TopPathGameManager::RegisterRun() {
    ScenesManager* scenes = ScenesManager::instance;
    const auto fail = [scenes] {
        engine::Time::SetTimeScale(1.0f);
        InGameSaveManager::DeleteSavedRun();
        if (scenes) scenes->StartEndLoadingError();
    };
    if (!loadError.empty()) {
        fail();
        return;
    }
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    if (server && server->GameServerFlag(ServerFunctionGameCore::kLobbyStartFlag)) {
        if (scenes) scenes->StartEndLoading();
        return;
    }
    PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) {
        fail();
        return;
    }
    engine::Ref<TopPathGameManager> self(this);
    const int32_t type = gameType;
    server->Ranking_Top_Start(player->Record().userID, type, [self, type, fail](const std::string& code) {
        if (!self) return;
        PlayerInfo* p = PlayerInfo::instance;
        if (code != "OK" || !p) {
            fail();
            return;
        }
        const int32_t slot = type - 1;
        p->FillModeCounts(PlayerInfo::ModeCounter::Top);
        const int32_t before = p->ModeCount(PlayerInfo::ModeCounter::Top, slot);
        p->SetModeCount(PlayerInfo::ModeCounter::Top, slot, before == INT32_MAX ? before : before + 1);
        if (before == 1 && !p->Record().seasonPass_daily_top)
            p->SetPassDaily(PlayerInfo::PassDaily::Top, true);
        if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
    });
}

// ---- hero appearance ----

engine::Routine TopPathGameManager::PlayerSpawnCoroutine() {
    if (playerController) playerController->canMove = false;
    if (SoundManager::instance) SoundManager::instance->PlayResurrection();
    Show(playerSummonsEffet, true);
    if (hero && !hero->activeSelf()) co_await engine::WaitForSeconds(0.3f);
    ShowPlayerHpBar();
    if (hero) hero->SetActive(true);
    if (playerController) playerController->UpdatePlayerAttackSpeed();
    if (joystick) joystick->SetUltimateImage();
    co_await engine::WaitForSeconds(1.2f);
    Show(playerSummonsEffet, false);
    if (UIManager* ui = UIManager::instance) {
        ui->OnJoyStickPanel();
        ui->OnSkillSelectPanel(false);
    }
}

// ---- floors ----

void TopPathGameManager::StopHero() {
    if (playerController) {
        playerController->canMove = false;
        const PlayerInfo* player = PlayerInfo::instance;
        if (player && player->Record().playerAttackType == 1) playerController->canJumpAttack = false;
        playerController->target = nullptr;
    }
    if (PlayerStatus::instance) PlayerStatus::instance->SetPlayerIdle();
    if (playerController) playerController->PlayerAnimControl();
    if (joystick) joystick->EndDrag();
}

void TopPathGameManager::OnPath() {
    StopHero();
    InitPath();
}

int32_t TopPathGameManager::NodeTypeOfFloor(int32_t floor) const {
    if (floor <= 0 || floor % 10 == 0) return 0;
    const auto found = floorNodeTypes.find(floor);
    if (found != floorNodeTypes.end()) return found->second;
    // A floor of the section being chosen: the chosen path's node.
    const int32_t j = floor % 10 - 1;
    return pathTypes[static_cast<size_t>(std::clamp(selectedPathIdx, 0, 2))][static_cast<size_t>(j)];
}

engine::Routine TopPathGameManager::MoveToNextStageCoroutine() {
    co_await engine::NextFrame{};
    const int32_t f = currentStage;
    const auto hero20 = [this] {
        const PlayerInfo* player = PlayerInfo::instance;
        if (player && player->Record().currentHeroIdx == 20 && playerController &&
            playerController->isOnHeroActive)
            playerController->OnHeroActive20Debuff();
    };
    if (f % 10 != 1) {
        OnNextStage();
        hero20();
        co_return;
    }
    gameState = GameState::MoveNextStage;
    StopHero();
    Show(fadePanel, true);
    float alpha = 0.0f;
    const auto paint = [this](float a) {
        if (fadePanelImage) fadePanelImage->color = engine::Color(fadeColor.r, fadeColor.g, fadeColor.b, a);
    };
    paint(0.0f);
    while (true) {
        alpha += 2.0f * engine::Time::deltaTime();
        if (alpha > 1.0f) break;
        paint(alpha);
        co_await engine::NextFrame{};
    }
    paint(1.0f);
    if (SkillManager::instance) SkillManager::instance->OffElementalTrail();
    InstantiatePath(f - 1);
    LoadBossStage_Event();
    OnNextStage();
    if (playerController) playerController->MovePlayerNextStage(towerStartPos);
    co_await engine::WaitForSeconds(0.1f);
    if (SkillManager::instance) SkillManager::instance->OnElementalTrail();
    Trigger(towerGateAnimators[20], "Reset");
    Trigger(towerGateAnimators[21], "Reset");
    Trigger(towerArrowAnimators[10], "Reset");
    SetCollider(towerGateWalls[20], false);
    SetCollider(towerGateWalls[21], false);
    if (f >= 11) {
        if (auto* previous = At(bossStageInfos, f / 10 - 1); previous && *previous)
            (*previous)->gameObject()->SetActive(false);
    }
    hero20();
    while (alpha > 0.0f) {
        alpha -= 3.0f * engine::Time::deltaTime();
        paint(std::max(alpha, 0.0f));
        co_await engine::NextFrame{};
    }
    paint(0.0f);
    Show(fadePanel, false);
    for (const auto& portal : inPortals) SetCollider(portal, true);
    for (const auto& portal : outPortals) SetCollider(portal, true);
    gameState = GameState::Start;
    if (playerController) playerController->canMove = true;
    if (f >= 11 && SoundManager::instance) SoundManager::instance->ChangeBGMClip(kTowerMusic);
}

void TopPathGameManager::OnNextStage() {
    const int32_t f = currentStage;
    currentMapIdx = f - 1;
    if (NodeTypeOfFloor(f - 1) == tower_rules::kRandomBoss && SoundManager::instance)
        SoundManager::instance->ChangeBGMClip(kTowerMusic);
    const int32_t left = f == 1 ? 0 : SlotOfFloor(f - 1);
    SetCollider(outPortals[static_cast<size_t>(left)], false);
    SetCollider(towerStageUpWalls[static_cast<size_t>(left)], true);
    if (playerController) playerController->target = nullptr;
    isAngelStage = false;
    if (angel) angel->gameObject()->SetActive(false);
    if (devil) devil->gameObject()->SetActive(false);
    if (rouletteBox) rouletteBox->gameObject()->SetActive(false);
    if (catMerchant) catMerchant->gameObject()->SetActive(false);
    if (hpCanvasManager) hpCanvasManager->OffEnemyHpBar();
    if (expBallCount > 0) ResetExpBall();
    stageStartTime = engine::Time::time();
    const int32_t slot = SlotOfFloor(f);
    StageInfo* room = nullptr;
    if (f % 10 == 0) {
        auto* boss = At(bossStageInfos, f / 10 - 1);
        room = boss ? boss->get() : nullptr;
        PlaceBossRoom(room, f);
    } else if (auto* next = At(stageInfos, stageInfosIdx)) {
        room = next->get();
        ++stageInfosIdx;
        if (NodeTypeOfFloor(f) == tower_rules::kRandomBoss) {
            PlaceBossRoom(room, f / 10 * 10 + 10);
        } else if (room) {
            currentStageInfo = room;
            SetEnemyStatusFactor();
            room->transform()->SetPosition(towerMapPos[static_cast<size_t>(slot)]);
            if (playerController) playerController->FindTarget();
            room->gameObject()->SetActive(true);
            // The prepared rooms stand the character of their node in the room.
            const int32_t type = NodeTypeOfFloor(f);
            const engine::Vector3 at = towerMapPos[static_cast<size_t>(slot)];
            if ((type == tower_rules::kMerchant || type == tower_rules::kSaleMerchant) && catMerchant) {
                catMerchant->transform()->SetPosition(at);
                catMerchant->gameObject()->SetActive(true);
            } else if (type == tower_rules::kAngel && angel) {
                isAngelStage = true;
                angel->transform()->SetPosition(at);
                angel->gameObject()->SetActive(true);
            } else if (type == tower_rules::kDevil && devil) {
                devil->transform()->SetPosition(at);
                devil->gameObject()->SetActive(true);
            }
        }
    }
    if (!room) currentStageInfo = nullptr;
    expBallCount = 0;
    if (room) {
        for (const auto& enemy : room->enemyList) {
            if (enemy && enemy->CarriesDrops()) expBallCount += expBallDropCount;
        }
    }
}

void TopPathGameManager::PlaceBossRoom(StageInfo* room, int32_t statFloor) {
    currentStageInfo = room;
    if (!room) return;
    const int32_t slot = SlotOfFloor(currentStage);
    room->transform()->SetPosition(towerMapPos[static_cast<size_t>(slot)]);
    if (playerController) playerController->FindTarget();
    if (mainCam && towerCamAreas[static_cast<size_t>(slot)])
        mainCam->SetCamArear_Top(towerCamAreas[static_cast<size_t>(slot)].get());
    if (!room->enemyList.empty() && room->enemyList[0])
        ApplyRow(EnemyStatus::Of(room->enemyList[0].get()), statFloor, false);
    room->gameObject()->SetActive(true);
}

void TopPathGameManager::ApplyRow(EnemyStatus* enemy, int32_t floor, bool half) const {
    const DataManager* data = DataManager::instance;
    if (!enemy || !data) return;
    const auto found = data->topEnemyInfo.find(std::clamp(floor, 1, tower_rules::kTopFloor));
    if (found == data->topEnemyInfo.end()) return;
    enemy->damage = half ? tower_rules::HalfToEven(found->second.enemyDamage) : found->second.enemyDamage;
    enemy->maxHp = half ? tower_rules::HalfToEven(found->second.enemyHp) : found->second.enemyHp;
    enemy->currentHp = enemy->maxHp;
}

void TopPathGameManager::SetEnemyStatusFactor() {
    StageInfo* room = currentStageInfo.get();
    if (!room) return;
    for (const auto& enemy : room->enemyList) {
        if (enemy) ApplyRow(EnemyStatus::Of(enemy.get()), currentStage, enemy->isSplit);
    }
}

void TopPathGameManager::StartStage() {
    const int32_t f = currentStage;
    const int32_t slot = SlotOfFloor(f);
    currentMapIdx = f;
    SetCollider(inPortals[static_cast<size_t>(slot)], false);
    if (stageUIPanel && f >= 1) stageUIPanel->SetActive(true);
    SetStageUI();
    if (f == 1) {
        Trigger(towerGateAnimators[0], "Reset");
        Trigger(towerGateAnimators[1], "Reset");
        Trigger(towerArrowAnimators[0], "Reset");
        SetCollider(towerGateWalls[0], false);
        SetCollider(towerGateWalls[1], false);
    } else if (slot >= 1) {
        Trigger(towerGateAnimators[static_cast<size_t>(2 * slot - 2)], "Reset");
        Trigger(towerGateAnimators[static_cast<size_t>(2 * slot - 1)], "Reset");
        Trigger(towerArrowAnimators[static_cast<size_t>(slot - 1)], "Reset");
        SetCollider(towerGateWalls[static_cast<size_t>(2 * slot - 2)], false);
        SetCollider(towerGateWalls[static_cast<size_t>(2 * slot - 1)], false);
        if (auto* old = At(stageInfos, stageInfosIdx - 3); old && *old) {
            StageInfo* room = old->get();
            if (room != catMerchantStageInfo.get() && room != devilStageInfo.get() &&
                room != angelStageInfo.get())
                room->gameObject()->SetActive(false);
        }
    }
    if (mainCam && towerCamAreas[static_cast<size_t>(slot)])
        mainCam->SetCamArear_Top(towerCamAreas[static_cast<size_t>(slot)].get());
    SetCollider(downWalls[static_cast<size_t>(slot)], true);
    gameState = GameState::Start;
    StageInfo* room = currentStageInfo.get();
    if (enemySpawnEffectParent)
        enemySpawnEffectParent->transform()->SetPosition(towerMapPos[static_cast<size_t>(slot)]);
    if (room) {
        const int32_t shown =
            std::min<int32_t>(room->livingEnemyCount, static_cast<int32_t>(room->enemyList.size()));
        for (int32_t i = 0; i < shown; ++i) {
            const EnemyStatus* enemy = EnemyStatus::Of(room->enemyList[static_cast<size_t>(i)].get());
            if (!enemy || enemy->spawnPos == -1) continue;
            if (auto* effect = At(enemySpawnEffects, enemy->spawnPos); effect && *effect) {
                (*effect)->SetActive(false);
                (*effect)->SetActive(true);
            }
        }
    }
    const int32_t type = NodeTypeOfFloor(f);
    const bool bossFloor = f % 10 == 0 || type == tower_rules::kRandomBoss;
    if (f >= 1 && room) {
        if (bossFloor && !room->enemyList.empty() && room->enemyList[0]) {
            if (UIManager* ui = UIManager::instance) {
                ui->OnBossHpBar(room->enemyList[0]->maxHp);
                ui->OffPlayerLevelUI();
            }
            if (bossSpawnEffect) {
                const engine::Vector3 at = room->enemyList[0]->transform()->position();
                bossSpawnEffect->transform()->SetPosition(engine::Vector3(at.x, 0.04f, at.z));
                bossSpawnEffect->SetActive(false);
                bossSpawnEffect->SetActive(true);
            }
        }
        StopCoroutine(showEnemies_);
        showEnemies_ = StartCoroutine(ShowEnemiesSequence(bossFloor));
    }
    if (PlayerStatus* status = PlayerStatus::instance) {
        const PlayerInfo* player = PlayerInfo::instance;
        if (player && player->Record().playerWeaponType == 3) status->BowPassive();
        status->ResetAttackCount18();
    }
    // A floor without enemies to fight (an offer room, or a room the content could not make) opens its
    // exit at once, so that the climb never stands still.
    const bool empty = !room || room->enemyList.empty();
    if (type == tower_rules::kMerchant || type == tower_rules::kAngel || type == tower_rules::kDevil ||
        type == tower_rules::kSaleMerchant || empty)
        IsClearStage();
}

engine::Routine TopPathGameManager::ShowEnemiesSequence(bool boss) {
    co_await engine::WaitForSeconds(1.0f);
    StageInfo* room = currentStageInfo.get();
    if (!room) co_return;
    if (boss) {
        if (!room->enemyList.empty() && room->enemyList[0]) room->enemyList[0]->gameObject()->SetActive(true);
    } else {
        if (hpCanvasManager) hpCanvasManager->SetEnemyHpBar(*room);
        if (room->monsterParent) room->monsterParent->SetActive(true);
    }
    // Hero 13 wearing skin 22 marks the floor's enemies once they have appeared.
    if (PlayerStatus* status = PlayerStatus::instance) status->HeroSkin22();
}

// ---- clears and gates ----

void TopPathGameManager::IsClearStage() {
    StageInfo* room = currentStageInfo.get();
    const bool enemiesLeft = room && room->livingEnemyCount > 0;
    if (!enemiesLeft && expBallCount <= 0) {
        if (gameState != GameState::Clear) {
            gameState = GameState::Clear;
            if (PlayerStatus::instance) PlayerStatus::instance->HeroPassive5();
            ReleaseDrops();
            if (currentStage >= tower_rules::kTopFloor) {
                EndGame(true);
            } else if (currentStage % 10 == 0 && currentStage > 0) {
                OpenGate();
                if (UIManager* ui = UIManager::instance) {
                    ui->OffBossHpBar();
                    ui->OnPlayerLevelUI();
                }
            } else {
                OpenGate();
            }
        }
    }
    dropItemBoxes.clear();
}

void TopPathGameManager::SetSlotGate(int32_t slot, const char* trigger) {
    Trigger(towerGateAnimators[static_cast<size_t>(2 * slot)], trigger);
    Trigger(towerGateAnimators[static_cast<size_t>(2 * slot + 1)], trigger);
    Trigger(towerArrowAnimators[static_cast<size_t>(slot)], trigger);
}

void TopPathGameManager::OpenGate() {
    const int32_t slot = SlotOfFloor(currentStage);
    if (gameState == GameState::Clear && !isActGateAni) {
        isActGateAni = true;
        SetSlotGate(slot, "Clear");
    }
    SetCollider(towerStageUpWalls[static_cast<size_t>(slot)], false);
    SetCollider(towerGateWalls[static_cast<size_t>(2 * slot)], true);
    SetCollider(towerGateWalls[static_cast<size_t>(2 * slot + 1)], true);
    if (slot <= 9) SetCollider(downWalls[static_cast<size_t>(slot + 1)], false);
}

// ---- drops, summons and the hit factor ----

GameManager::ExpBallValue TopPathGameManager::ExpBallValueOf(bool isBoss, bool first, bool reused) {
    ExpBallValue value;
    const auto draw = [](int32_t a, int32_t b) { return engine::Random::Range(a, b); };
    if (first) {
        const bool elite = NodeTypeOfFloor(currentStage) == tower_rules::kElite;
        value.gold = tower_rules::KillBallPoints(currentStage, isBoss, elite, reused, draw);
    }
    value.inRun = engine::Random::Range(tower_rules::kBallExpLow, tower_rules::kBallExpHigh);
    return value;
}

int32_t TopPathGameManager::GetSummonEnemyDamage() {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto found = data->topEnemyInfo.find(tower_rules::SummonRow(currentStage));
    return found == data->topEnemyInfo.end() ? 0 : tower_rules::HalfToEven(found->second.enemyDamage);
}

int32_t TopPathGameManager::GetSummonEnemyHp() {
    const DataManager* data = DataManager::instance;
    if (!data) return 0;
    const auto found = data->topEnemyInfo.find(tower_rules::SummonRow(currentStage));
    return found == data->topEnemyInfo.end() ? 0 : tower_rules::HalfToEven(found->second.enemyHp);
}

float TopPathGameManager::GetMaxHpPercentFactor() {
    maxHpPercentFactor = tower_rules::MaxHpPercentFactor(currentStage);
    return maxHpPercentFactor;
}

void TopPathGameManager::AddTempTopPoint(int32_t value) {
    TopPoint =
        static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(TopPoint) + value, 0, INT32_MAX));
    if (UIManager::instance) UIManager::instance->UpdateAcquiredUserGoldText();
}

// ---- the result ----

void TopPathGameManager::ExitChapter_Ready() {
    if (!resultPrepared_) {
        resultPrepared_ = true;
        // The stage core fixed the floor when the run ended: the floor cleared, or the one below the
        // floor the hero fell on (never below 0).
        submittedFloor_ = std::clamp(stageCount, 0, tower_rules::kTopFloor);
        currentStage = submittedFloor_;
        returnTimeString = tower_rules::RecordText(topTimer ? topTimer->currentTime : 0.0f);
        returnSkillIdxString = SkillManager::instance
                                   ? tower_rules::SkillListText(SkillManager::instance->acquiredSkillList)
                                   : "";
    }
    ExitChapter_Server();
}

void TopPathGameManager::ExitChapter_Server() {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    if (!player || !server) {
        ApplyTopResult("ERROR");
        return;
    }
    const userHeroInfo* info = player->Hero(player->Record().currentHeroIdx);
    const PlayerStatus* status = PlayerStatus::instance;
    engine::Ref<TopPathGameManager> self(this);
    server->Ranking_Top_Result(
        {player->Record().userID, gameType, submittedFloor_, returnTimeString,
         player->Record().currentHeroIdx + 1, info ? info->heroSkin + 1 : 0, status ? status->Damage : 0,
         status ? status->MaxHp() : 0, returnSkillIdxString},
        [self](const std::string& code) {
            if (self) self->ApplyTopResult(code);
        });
}

void TopPathGameManager::ApplyTopResult(const std::string& code) {
    UIManager* ui = UIManager::instance;
    if (code == "BAN") {
        if (const engine::Prefab* panel = engine::Resources::LoadPrefab("Ban/Ban Exit Panel")) {
            engine::Transform* parent = ui && ui->banPanelParent ? ui->banPanelParent.get() : nullptr;
            engine::GameObject* made = engine::Instantiate(*panel, parent);
            made->SetActive(true);
        }
        return;
    }
    if (code != "OK" && code != "NO") {
        if (resendButton) {
            resendButton->gameObject()->SetActive(true);
            resendButton->interactable = true;
        }
        if (rubyResurrectionButton) {
            rubyResurrectionButton->gameObject()->SetActive(false);
            rubyResurrectionButton->interactable = false;
        }
        Show(connectingPanel, true);
        return;
    }
    if (exitButton) {
        exitButton->gameObject()->SetActive(true);
        exitButton->interactable = true;
    }
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const size_t t = static_cast<size_t>(std::clamp(gameType, 1, 3) - 1);
    if (code == "OK") {
        const int32_t rank = t < player->Record().top_ranking.size() ? player->Record().top_ranking[t] : 0;
        if (rank < 101) {
            if (ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running()) {
                auto& cache = t == 0   ? server->Ranking_Top_Arr_1
                              : t == 1 ? server->Ranking_Top_Arr_2
                                       : server->Ranking_Top_Arr_3;
                cache.assign(cache.size(), Ranking_Top_Load_Output{});
            }
        }
        Ranking_Top_Load_Output row;
        row.ranking = rank;
        row.top_floor =
            t < player->Record().top_floor.size() ? player->Record().top_floor[t] : submittedFloor_;
        row.top_character = player->Record().currentHeroIdx + 1;
        const userHeroInfo* info = player->Hero(player->Record().currentHeroIdx);
        row.top_character_skin = info ? info->heroSkin + 1 : 0;
        row.top_record = returnTimeString;
        if (const PlayerStatus* status = PlayerStatus::instance) {
            row.top_character_atk = status->Damage;
            row.top_character_hp = status->MaxHp();
        }
        row.top_skill_list = returnSkillIdxString;
        player->SetMyTopRanking(t, row);
        OnNewRecordText(rank);
    }
    // The run counts once, whichever reply granted it.
    if (resultGranted_) return;
    resultGranted_ = true;
    player->CountMission(PlayerInfo::Counter::Daily, 2);
    player->CountMission(PlayerInfo::Counter::Daily, 11 + player->Record().playerAttackType);
    player->CountMission(PlayerInfo::Counter::Weekly, 3);
    grantedTokens_ = GrantsRaidTokens() ? tower_rules::RaidTokens(submittedFloor_) : 0;
    player->SetCount(
        PlayerInfo::Count::RaidTokens,
        static_cast<int32_t>(std::clamp<int64_t>(
            static_cast<int64_t>(player->Record().userRaidToken) + grantedTokens_, 0, INT32_MAX)));
    if (resultTokenText) resultTokenText->text = "+ " + std::to_string(grantedTokens_);
    if (resultTimeText)
        resultTimeText->text = tower_rules::ClockText(topTimer ? topTimer->currentTime : 0.0f);
    if (!isFirstResult) Show(Overlap_Panel, true);
}

void TopPathGameManager::OnNewRecordText(int32_t rank) {
    Show(newRecordObject, true);
    // Ranks 1 to 3 show as medals, the others as the rank with its place word.
    const bool medal = rank >= 1 && rank <= 3;
    if (newRecordMedal) {
        newRecordMedal->gameObject()->SetActive(medal);
        if (medal && static_cast<size_t>(rank - 1) < newRecordMedalSprites.size())
            newRecordMedal->sprite = newRecordMedalSprites[static_cast<size_t>(rank - 1)];
    }
    if (newRecordText) {
        newRecordText->gameObject()->SetActive(!medal);
        LocalizationService* texts = LocalizationService::Instance();
        const std::string place = texts ? texts->GetTextByKey("Top_Place") : std::string("Top_Place");
        newRecordText->text = std::to_string(rank) + place;
    }
}
