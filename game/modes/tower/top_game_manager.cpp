#include "game/modes/tower/top_game_manager.h"

#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/enemies/framework/exp_ball.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"
#include "game/modes/tower/top_cat_merchant.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui_manager.h"

TopGameManager* TopGameManager::CurrentStraight() {
    return GameModeManager::instance
               ? dynamic_cast<TopGameManager*>(GameModeManager::instance->gameManager.get())
               : nullptr;
}

std::string TopGameManager::StraightBossPath(int32_t id) {
    struct Range {
        int32_t below;
        int32_t chapter;
        int32_t offset;
    };
    static constexpr Range kRanges[] = {{20, 1, 13}, {38, 2, 32}, {56, 3, 50},
                                        {77, 4, 71}, {96, 5, 90}, {114, 6, 108}};
    for (const Range& r : kRanges) {
        if (id >= r.below) continue;
        const int32_t n = id - r.offset;
        if (n < 1 || n > 5) return {};
        return "Stage/Ch" + std::to_string(r.chapter) + "/Boss" + std::to_string(n);
    }
    return {};
}

std::string TopGameManager::BossPathOf(int32_t bossId) const {
    return StraightBossPath(bossId);
}

int32_t TopGameManager::EliteCount(int32_t firstFloor, int32_t enemies) {
    if (firstFloor < 51) return 0;
    return std::clamp((firstFloor + 1) / 10 - 4, 0, enemies);
}

void TopGameManager::Awake() {
    TopPathGameManager::Awake();
    if (GameModeManager* modes = GameModeManager::instance) modes->gameMode = GameMode::Event_Top;
    MakeStraightPools();
}

void TopGameManager::MakeStraightPools() {
    canSpawnEnemyIdxList.clear();
    canSpawnEnemyIdxList2.clear();
    canSpawnBossIdxList.clear();
    canSpawnRandomBossIdxList.clear();
    canSpawnRandomBossIdxList2.clear();
    const DataManager* data = DataManager::instance;
    if (data) {
        for (const auto& [key, info] : data->enemyInfo) {
            const int32_t id = info.enemyIdx;
            if (info.enemyAttackType < 2000) {
                canSpawnEnemyIdxList.push_back(id);
                if (info.enemyDifficulty >= 1) canSpawnEnemyIdxList2.push_back(id);
            } else if (info.enemyAttackType <= 2999 && id != 14 && id != 36 && id != 76 && id != 94 &&
                       id != 113) {
                canSpawnBossIdxList.push_back(id);
            }
        }
    }
    const int32_t n = static_cast<int32_t>(canSpawnBossIdxList.size());
    for (int32_t k = 0; k < 60 && n > 0; ++k) {
        const int32_t a = engine::Random::Range(0, n);
        const int32_t b = engine::Random::Range(0, n);
        std::swap(canSpawnBossIdxList[static_cast<size_t>(a)], canSpawnBossIdxList[static_cast<size_t>(b)]);
    }
    bossIdx.fill(0);
    for (size_t k = 0; k < bossIdx.size() && k < canSpawnBossIdxList.size(); ++k)
        bossIdx[k] = canSpawnBossIdxList[k];
    bossIdx[4] = 76;
    bossIdx[6] = 94;
    bossIdx[9] = 113;
}

void TopGameManager::Start() {
    PlaceSlotItems();
    stageInfosIdx = 0;
    LoadBossStage_Event();
    InstantiatePath(0);
    if (towerGateAnimators[0]) towerGateAnimators[0]->SetTrigger("Clear");
    if (towerGateAnimators[1]) towerGateAnimators[1]->SetTrigger("Clear");
    if (towerArrowAnimators[0]) towerArrowAnimators[0]->SetTrigger("Clear");
    // No run registration: the loading simply ends (with an error when the tables cannot carry the run).
    if (ScenesManager* scenes = ScenesManager::instance) {
        if (loadError.empty())
            scenes->StartEndLoading();
        else
            scenes->StartEndLoadingError();
    }
    if (PlayerInfo::instance)
        itemDropPercent = std::min(10.0f, 1.0f + static_cast<float>(PlayerStatus::RunSumCalc(47)) / 100.0f);
    isOption_focus = true;
}

engine::Routine TopGameManager::PlayerSpawnCoroutine() {
    return GameManager::PlayerSpawnCoroutine();
}

void TopGameManager::InstantiatePath(int32_t startStage) {
    // Every floor of a section is a room of enemies; the section's ninth room also holds the gold goblin.
    if (catMerchant) catMerchant->gameObject()->SetActive(false);
    // The first section's rooms stand from the scene's start; the first floor change finds them built.
    if (floorNodeTypes.count(startStage + 1)) return;
    const int32_t first = startStage + 1;
    for (int32_t i = 0; i < tower_rules::kPathLength; ++i) {
        const int32_t f = startStage + i + 1;
        floorNodeTypes[f] = tower_rules::kNormal;
        InstantiateStage(f, false);
        StageInfo* room = stageInfos.empty() ? nullptr : stageInfos.back().get();
        if (!room) continue;
        // The goblin takes spot 15 even when an enemy was drawn there: every ninth room holds it.
        if (i == tower_rules::kPathLength - 1 && goldGoblinPrefab) {
            map21Check[15] = 1;
            engine::Transform* holder =
                room->monsterParent ? room->monsterParent->transform() : room->transform();
            engine::GameObject* goblin = engine::Instantiate(*goldGoblinPrefab, holder);
            const engine::Vector3 own = goblin->transform()->position();
            const engine::Vector3 at = room->transform()->position() + map21Pos[15];
            goblin->transform()->SetPosition(engine::Vector3(at.x, own.y, at.z));
            if (EnemyStatus* status = goblin->GetComponent<EnemyStatus>()) {
                status->spawnPos = 15;
                room->AddEnemy(status);
                room->livingEnemyCount = static_cast<int32_t>(room->enemyList.size());
            }
        }
        // From the section above floor 50 on, some distinct enemies become elite; a split group counts
        // as its parent.
        std::vector<EnemyStatus*> heads;
        for (const auto& enemy : room->enemyList) {
            if (enemy && !enemy->isSplit) heads.push_back(EnemyStatus::Of(enemy.get()));
        }
        int32_t count = EliteCount(first, static_cast<int32_t>(heads.size()));
        while (count-- > 0 && !heads.empty()) {
            const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(heads.size()));
            MakeElite(heads[static_cast<size_t>(pick)]);
            heads.erase(heads.begin() + pick);
        }
    }
}

void TopGameManager::IsClearStage() {
    StageInfo* room = currentStageInfo.get();
    const bool enemiesLeft = room && room->livingEnemyCount > 0;
    const bool bossFloor = currentStage % 10 == 0 && currentStage > 0;
    if (!enemiesLeft && expBallCount <= 0 && gameState != GameState::Clear) {
        gameState = GameState::Clear;
        for (const auto& ball : expBalls) {
            if (ball && ball->isUsed) {
                ball->canMove = true;
                if (ball->enterCollider) ball->enterCollider->SetEnabled(true);
            }
        }
        if (currentStage >= tower_rules::kTopFloor) {
            EndGame(true);
        } else if (bossFloor) {
            // The merchant comes instead of the gate; meeting the merchant opens the gate.
            if (UIManager* ui = UIManager::instance) {
                ui->OffBossHpBar();
                ui->OnPlayerLevelUI();
            }
            if (catMerchant) {
                catMerchant->transform()->SetPosition(towerMapPos[10]);
                catMerchant->gameObject()->SetActive(true);
            }
        } else {
            OpenGate();
        }
    }
    dropItemBoxes.clear();
}

GameManager::ExpBallValue TopGameManager::ExpBallValueOf(bool isBoss, bool first, bool) {
    ExpBallValue value;
    const auto draw = [](int32_t a, int32_t b) { return engine::Random::Range(a, b); };
    if (first) value.gold = tower_rules::KillBallPoints(currentStage, isBoss, false, false, draw);
    value.inRun = engine::Random::Range(tower_rules::kBallExpLow, tower_rules::kBallExpHigh);
    return value;
}

void TopGameManager::SetStageUI() {
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t f = currentStage + i - 2;
        const auto sprite = [](const std::vector<std::shared_ptr<engine::Sprite>>& list, size_t k) {
            return k < list.size() ? list[k] : nullptr;
        };
        engine::Image* image = stageImages[static_cast<size_t>(i)].get();
        engine::Image* background = stageBackgroundImages[static_cast<size_t>(i)].get();
        engine::Text* text = stageTexts[static_cast<size_t>(i)].get();
        if (f < 1 || f > tower_rules::kTopFloor) {
            if (text) text->text = "";
            if (image) image->sprite = sprite(stageSprites, 0);
            if (background) background->sprite = sprite(stageSprites, 0);
        } else if (f % 10 == 0) {
            if (text) text->text = "";
            if (image) image->sprite = sprite(stageSprites, 2);
            if (background && i >= 2) background->sprite = sprite(stageBackgroundSprites, 3);
        } else {
            if (text) text->text = std::to_string(f);
            if (image) image->sprite = sprite(stageSprites, 0);
            if (background) background->sprite = sprite(stageBackgroundSprites, i == 2 ? 0 : i > 2 ? 1 : 4);
        }
    }
}
