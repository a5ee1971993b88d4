/*
 * Runs a survival game from a borrowed hero record to the reward at its end. StartSpawn starts two
 * loops: one keeps adding enemies, the other counts seconds, raises the level and sends a wave at
 * each new level. At the last level both loops end, and the death of the last living enemy swaps
 * the field for the boss arena. The boss's death sets the cleared state, from which the exit steps
 * send the result and ask for the reward skin. `gameState`, `gameLevel` and `isBossStage` steer
 * all of this, and enemies, experience balls, drop boxes and trails are pooled through their
 * `isUsed` flags.
 */
#include "game/modes/survival/survival_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/backend/server_function.h"
#include "game/account/login/login_manager.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_side_story.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/trail_maker.h"
#include "game/enemies/survival/survival_drop_box.h"
#include "game/enemies/survival/survival_enemy_status.h"
#include "game/enemies/survival/survival_exp_ball.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/info_slot_manager.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/modes/survival/survival_sub_story_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace {

// MovePlayerNextStage gets this position during the black part of the transition, the other one
// from MovePlayer.
const engine::Vector3 kBossStageHeroPos(0.0f, 0.0f, -5.0f);
const engine::Vector3 kBossClearHeroPos(24.0f, 0.0f, 24.0f);
constexpr int32_t kKillCounterSkill = 72;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Without a record, or with a skin list too short to hold the entry, the skin counts as not owned.
bool OwnsRewardSkin() {
    const PlayerInfo* player = PlayerInfo::instance;
    const size_t k = static_cast<size_t>(SurvivalGameManager::kRewardSkin);
    return player && k < player->Record().my_skin.size() && player->Record().my_skin[k];
}

// Changes the alpha alone, so the panel keeps the colour set in the scene.
void SetFade(engine::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->color;
    c.a = alpha;
    image->color = c;
}

engine::Transform* MakeParent(const char* name, engine::Transform* under) {
    engine::GameObject* made = engine::GameObject::Create(name, under);
    return made->transform();
}

}  // namespace

SurvivalGameManager* SurvivalGameManager::Current() {
    return GameModeManager::instance ? GameModeManager::instance->survivalGameManager.get() : nullptr;
}

// ---- set-up ----

void SurvivalGameManager::Awake() {
    GameModeManager* modes = GameModeManager::instance;
    // The manager registers itself before anything else is set up, so code that runs during the
    // steps below can already find it through Current.
    if (modes) {
        modes->gameManager = this;
        modes->survivalGameManager = this;
        modes->gameMode = GameMode::Survival;
    }
    engine::Application::SetTargetFrameRate(60);
    myToken = 0;
    // The record is switched before the hero is spawned, so whatever reads the record as the hero
    // is made finds the run's hero and not the player's own choice.
    BorrowRecord();
    if (modes && modes->originalPlayerInfo) modes->originalPlayerInfo->Init_Survival();
    // The stage core's hero entry runs in a scene that has a room template; the survival field is one
    // room of the run's own, so the blank room stands for it.
    if (!blankStagePrefab) blankStagePrefab = engine::Resources::LoadPrefab("Stage/BlankStage");
    MakeField();
    SpawnHero();
    gameState = GameState::Loading;
    // The hero wears the scene's health bar, drawn over it on the stage's canvas; the template's own
    // bar is never drawn there.
    HandPlayerHpBar();
    if (levelHeroImage) levelHeroImage->sprite = AtlasManager::Find(6, kHero);
    if (!ultimateImages.empty()) {
        if (UIManager* ui = UIManager::instance; ui && ui->ultimateBackgroundImgae)
            ui->ultimateBackgroundImgae->sprite = ultimateImages[0];
    }
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
    isFirstResult = true;
}

void SurvivalGameManager::Start() {
    // The slots line up on the canvas's left edge, 100 units apart from 590 downwards: on a canvas
    // 1080 wide the first three sit at x -540 and y 590, 490 and 390. Without a canvas x is 0.
    const float halfWidth = UIManager::instance && UIManager::instance->canvasRT
                                ? UIManager::instance->canvasRT->rect().width * 0.5f
                                : 0.0f;
    for (size_t i = 0; i < acquiredItemSlotRTs.size(); ++i) {
        if (acquiredItemSlotRTs[i])
            acquiredItemSlotRTs[i]->SetAnchoredPosition(
                engine::Vector2(-halfWidth, 590.0f - 100.0f * static_cast<float>(i)));
    }
    isOption_focus = true;
    if (ScenesManager::instance) ScenesManager::instance->StartEndLoading();
}

void SurvivalGameManager::OnDestroy() {
    // ExitChapter_Survival restores the record too; this call covers a scene that is torn down by
    // another way. RestoreRecord must therefore stand being called twice.
    RestoreRecord();
    GameModeManager* modes = GameModeManager::instance;
    // Only its own registration is removed, so a manager that has registered in the meantime stays
    // in place.
    if (modes && modes->survivalGameManager.get() == this) modes->survivalGameManager = nullptr;
}

void SurvivalGameManager::BorrowRecord() {
    BorrowHero(PlayerInfo::instance, kHero, 1, 1);
}

void SurvivalGameManager::RestoreRecord() {
    RestoreHero(PlayerInfo::instance, kHero);
}

void SurvivalGameManager::MakeField() {
    // The field the horde stands on: the scene's room when it wired one, else an empty room at the origin.
    if (!currentStageInfo) {
        engine::GameObject* field = engine::GameObject::Create("Survival Field");
        field->transform()->SetParent(transform(), false);
        currentStageInfo = field->AddComponent<StageInfo>();
    }
    // Each parent is made only when the scene has not wired one. They keep the pooled objects
    // grouped under this manager.
    if (!expBallParent) expBallParent = MakeParent("Exp Balls", transform());
    if (!dropBoxParent) dropBoxParent = MakeParent("Drop Boxes", transform());
    if (!trailMakerParent) trailMakerParent = MakeParent("Trail Makers", transform());
    if (!subStoryParent) subStoryParent = MakeParent("Sub Story", transform());
}

void SurvivalGameManager::SpawnHero() {
    heroPrefab = engine::Resources::LoadPrefab(kHeroPath);
    // Without the prefab the run has no hero, so the other methods test `hero` and
    // `playerController` before using them.
    if (!heroPrefab) return;
    hero = engine::Instantiate(*heroPrefab, engine::Vector3::zero, engine::Quaternion::identity);
    playerController = hero->GetComponent<PlayerController>();
    if (playerController && joystick) playerController->joyStick = joystick;
    // The range is a child of the hero and so moves with it; IsClearStage_Survival hides it when
    // the arena opens.
    if (expRangePrefab) {
        playerExpRange = engine::Instantiate(*expRangePrefab, hero->transform());
        playerExpRange->SetActive(true);
    }
}

// ---- the hero's entry ----

engine::Routine SurvivalGameManager::PlayerSpawnCoroutine() {
    // The hero cannot move until the entry is over: 0.3 s of summoning effect if it is still
    // hidden, then 1.2 s more. A hero that is already active skips the first wait.
    if (playerController) playerController->canMove = false;
    if (SoundManager::instance) SoundManager::instance->PlayResurrection();
    Show(playerSummonsEffet, true);
    if (hero && !hero->activeSelf()) co_await engine::WaitForSeconds(0.3f);
    // The hero's own status: the hero is still hidden here, so its status has not yet woken to be the
    // scene's instance.
    PlayerStatus* heroStatus = hero ? hero->GetComponent<PlayerStatus>() : PlayerStatus::instance;
    if (PlayerStatus* status = heroStatus; status && status->myHpBar) {
        // The bar is shown and filled before the hero itself appears.
        status->myHpBar->gameObject()->SetActive(true);
        status->myHpBar->UpdateHpBar(1.0f, true);
    }
    if (hero) hero->SetActive(true);
    if (playerController) playerController->UpdatePlayerAttackSpeed();
    co_await engine::WaitForSeconds(1.2f);
    Show(playerSummonsEffet, false);
    if (UIManager* ui = UIManager::instance) {
        ui->OnJoyStickPanel();
        ui->OnSkillSelectPanel(false);
    }
    if (PlayerStatus* status = PlayerStatus::instance) status->SetCurrentMoveSpeed(2.0f);
    if (playerController) playerController->canMove = true;
}

// ---- the horde ----

void SurvivalGameManager::StartSpawn() {
    gameState = GameState::Start;
    // The horde chases the hero over the field's navigation mesh, made before its first enemy stands.
    engine::NavMesh::BuildFromScene();
    // Ten plain enemies stand at once, before the loop adds its own groups. The state has to be
    // Start by now, as both loops below do nothing in other running states.
    for (int32_t i = 0; i < 10; ++i) SpawnEnemy(kPlain, false);
    // Stopping the old coroutines first keeps a second call from running two loops or counting
    // each second twice.
    StopCoroutine(spawnLoop_);
    spawnLoop_ = StartCoroutine(SpawnLoop());
    StopCoroutine(timer_);
    timer_ = StartCoroutine(RunTimer());
}

void SurvivalGameManager::StopSpawnLoop() {
    StopCoroutine(spawnLoop_);
    spawnLoop_.reset();
}

void SurvivalGameManager::SpawnEnemy(int32_t type, bool isWave) {
    StageInfo* room = currentStageInfo.get();
    // A wave still placing enemies when the last one fell and the arena opened places no more.
    if (!room || isBossStage) return;
    // 1. The charger limit of a wave.
    if (type == kCharger) {
        // `type1Cnt` counts the chargers kept, and IsClearStage_Survival takes one off for each
        // that falls. A refused charger still comes, as a plain enemy, so the size of the group
        // does not change.
        if (survival_rules::KeepsCharger(type1Cnt, gameLevel, isWave))
            ++type1Cnt;
        else
            type = kPlain;
    }
    // 2. A point 17 to 20 units from the hero in a random flat direction, inside the field.
    tempDir = engine::Vector3(engine::Random::Range(-1.0f, 1.0f), 0.0f, engine::Random::Range(-1.0f, 1.0f));
    // Both random parts can come out near zero, and such a vector has no usable direction, so it
    // becomes exactly zero instead of being normalized.
    tempDir = tempDir.magnitude() <= 0.00001f ? engine::Vector3::zero : tempDir.normalized();
    const float distance = engine::Random::Range(17.0f, 20.0f);
    const engine::Vector3 from =
        playerController ? playerController->transform()->position() : engine::Vector3::zero;
    summonPos = survival_rules::SpawnPoint(from, tempDir, distance);
    // 3. A free pooled enemy, or a new one.
    SurvivalEnemyStatus* enemy = nullptr;
    for (const auto& pooled : survivalEnemies) {
        // Both flags must be clear before an enemy is taken again; one that is no longer living
        // but still marked as used is passed over.
        if (pooled && !pooled->isUsed && !pooled->living) {
            enemy = pooled.get();
            break;
        }
    }
    if (enemy) {
        enemy->transform()->SetLocalPosition(summonPos);
    } else {
        if (!survivalEnemyPrefab) return;
        engine::GameObject* made = engine::Instantiate(*survivalEnemyPrefab, room->transform());
        made->transform()->SetLocalPosition(summonPos);
        made->SetActive(true);
        enemy = made->GetComponent<SurvivalEnemyStatus>();
        // An object without the status component could be neither counted nor reused, so it is
        // removed before it enters any list.
        if (!enemy) {
            engine::Destroy(made);
            return;
        }
        // Only a new enemy is added; a pooled one is in the list already. BossStageTransition
        // hides the horde by walking this list.
        room->AddEnemy(enemy);
        survivalEnemies.push_back(enemy);
    }
    // 4. Counted living and set up for the level.
    ++room->livingEnemyCount;
    // The room's living count is raised for pooled and new enemies alike. It must match the deaths
    // taken off elsewhere, as the arena opens when it reaches zero.
    ++spawnedCount;
    enemy->InitEnemyType(type, survival_rules::EnemyDamage(gameLevel), survival_rules::EnemyHp(gameLevel),
                         gameLevel);
}

engine::Routine SurvivalGameManager::SpawnLoop() {
    for (;;) {
        // Only the End state finishes the loop from inside. During a pause or a stage change it
        // keeps waking at its usual interval and spawns nothing.
        if (gameState == GameState::End) {
            spawnLoop_.reset();
            co_return;
        }
        if (gameState == GameState::Start && engine::Time::timeScale() != 0.0f && !BattleEvents::Paused()) {
            // At level 3 the group size is drawn with the bounds 5 and 8, and a roll below 30
            // makes a charger, about 30 in 100. At level 0 there are five enemies and no chargers,
            // since no roll is below 0.
            const int32_t count = gameLevel <= 0 ? 5 : engine::Random::Range(5, gameLevel + 5);
            for (int32_t i = 0; i < count; ++i) {
                const bool charger = engine::Random::Range(0, 100) < gameLevel * 10;
                SpawnEnemy(charger ? kCharger : kPlain, false);
            }
        }
        co_await engine::WaitForSeconds(normalSpawnDelay);
    }
}

engine::Routine SurvivalGameManager::RunTimer() {
    for (;;) {
        co_await engine::WaitForSeconds(oneSec);
        const PlayerStatus* status = PlayerStatus::instance;
        // With no status to ask, the hero counts as alive and the clock goes on.
        const bool heroLives = !status || status->living;
        // A second that ends in a pause, outside the Start state or with the hero dead is not
        // counted at all, so levels and tokens follow played time.
        if (gameState != GameState::Start || !heroLives || engine::Time::timeScale() == 0.0f ||
            BattleEvents::Paused())
            continue;
        ++currentTime;
        if (timerText) timerText->text = survival_rules::ClockText(currentTime);
        if (const int32_t earned = survival_rules::TokensEarnedAt(currentTime)) EarnTokens(earned);
        const int32_t level = survival_rules::LevelReachedAt(currentTime);
        // Zero means that this second reaches no new level, which is the usual case.
        if (level == 0) continue;
        if (waveAnimator) {
            waveAnimator->gameObject()->SetActive(true);
            waveAnimator->SetTrigger("On");
        }
        // The level is set before the giant and the wave are placed, because SpawnEnemy takes
        // damage and HP from it.
        gameLevel = level;
        PlaceWaveGiant();
        // The steady spawning has to stop here, or the field might never be empty and the arena
        // never open. The clock ends with it, so no later second earns tokens or raises the level.
        if (level == survival_rules::kLastLevel) {
            StopSpawnLoop();
            StartWave(level);
            timer_.reset();
            co_return;
        }
        StartWave(level);
    }
}

// Tokens earned on the clock: counted on the HUD's goods figure, shown as a token pick-up, and sent with
// the run's result at its end, however it ends.
void SurvivalGameManager::EarnTokens(int32_t value) {
    AddToken(value);
    if (UIManager* ui = UIManager::instance) ui->UpdateAcquiredUserGoldText();
    StartItemAcquireEffect(-96, 0, value);
}

void SurvivalGameManager::PlaceWaveGiant() {
    SpawnEnemy(kGiant, true);
}

void SurvivalGameManager::StartWave(int32_t level) {
    // The handle is not kept, so a wave cannot be stopped from outside and may overlap the next
    // one. It ends by itself, and SpawnEnemy refuses its enemies once the arena has opened.
    StartCoroutine(Wave(level));
}

engine::Routine SurvivalGameManager::Wave(int32_t level) {
    const std::vector<std::vector<int32_t>> groups = survival_rules::WaveGroups(level);
    for (size_t g = 0; g < groups.size(); ++g) {
        for (int32_t type : groups[g]) SpawnEnemy(type, true);
        // The pause falls between groups only: three groups wait twice, and nothing waits after
        // the last.
        if (g + 1 < groups.size()) co_await engine::WaitForSeconds(waveSpwanDelay);
    }
}

TrailMaker* SurvivalGameManager::GetTrailMaker() {
    for (const auto& trail : trailMakers) {
        if (trail && !trail->isUsed) {
            // The trail is reserved before it is returned, so a second request in the same frame
            // cannot get the same one.
            trail->isUsed = true;
            return trail.get();
        }
    }
    if (!trailPrefab) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(*trailPrefab, trailMakerParent ? trailMakerParent.get() : transform());
    TrailMaker* trail = made->GetComponent<TrailMaker>();
    if (!trail) return nullptr;
    // A new trail is handed out inactive and joins the pool; the result is null when there is no
    // prefab or it lacks the component.
    made->SetActive(false);
    trail->isUsed = true;
    trailMakers.push_back(trail);
    return trail;
}

std::shared_ptr<engine::Material> SurvivalGameManager::EnemyMaterial(int32_t type) const {
    // A type without a material gives null, so callers have to check the result.
    if (type < 0 || type >= static_cast<int32_t>(enemyMaterials.size())) return nullptr;
    return enemyMaterials[static_cast<size_t>(type)];
}

// ---- kills and drops ----

void SurvivalGameManager::DropExp(const engine::Vector3& _pos, bool, bool) {
    if (isBossStage) return;
    if (SoundManager::instance) SoundManager::instance->PlayDropGold();
    SurvivalExpBall* ball = nullptr;
    // The pool is searched first, and it grows only when every ball is in use. Balls are never
    // removed from it here.
    for (const auto& pooled : survivalExpBalls) {
        if (pooled && !pooled->isUsed) {
            ball = pooled.get();
            break;
        }
    }
    if (ball) {
        ball->gameObject()->SetActive(true);
        ball->isUsed = true;
        // A reused ball lands exactly on the given point with a random turn, while a new one is
        // scattered by up to 1 unit on x and z and raised by 0.5.
        ball->transform()->SetPosition(_pos);
        ball->transform()->SetEulerAngles(
            engine::Vector3(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f));
    } else {
        if (!survivalExpBallPrefab) return;
        engine::GameObject* made =
            engine::Instantiate(*survivalExpBallPrefab, expBallParent ? expBallParent.get() : transform());
        ball = made->GetComponent<SurvivalExpBall>();
        if (!ball) {
            engine::Destroy(made);
            return;
        }
        made->SetActive(true);
        made->transform()->SetPosition(_pos + engine::Vector3(engine::Random::Range(-1.0f, 1.0f), 0.5f,
                                                              engine::Random::Range(-1.0f, 1.0f)));
        ball->isUsed = true;
        survivalExpBalls.push_back(ball);
    }
    // Set for new and reused balls alike: a reused one still carries the amount and the flags of
    // its last use, which must be cleared before the drop animation starts.
    ball->inGameExp = engine::Random::Range(80, 120);
    ball->canMove = false;
    ball->endAnim = false;
    ball->PlayDropItemAnim();
}

void SurvivalGameManager::DropBox(float x, float y, float z) {
    if (isBossStage) return;
    const int32_t kind = engine::Random::Range(0, 3);
    // Stays -1 unless the box is a skill box and there is a skill manager to choose from. Kind and
    // skill are settled before the pool search, so a reused box and a new one are set up the same
    // way.
    int32_t skill = -1;
    if (kind == SurvivalDropBox::kSkill && SkillManager::instance)
        skill = SkillManager::instance->SetLevelUpSkill();
    const engine::Vector3 at(x, y, z);
    for (const auto& pooled : survivalDropBoxes) {
        if (pooled && !pooled->isUsed) {
            pooled->transform()->SetPosition(at);
            pooled->InitBox(kind, skill);
            return;
        }
    }
    if (!dropBoxPrefab) return;
    engine::GameObject* made =
        engine::Instantiate(*dropBoxPrefab, dropBoxParent ? dropBoxParent.get() : transform());
    SurvivalDropBox* box = made->GetComponent<SurvivalDropBox>();
    if (!box) {
        engine::Destroy(made);
        return;
    }
    made->transform()->SetPosition(at);
    box->InitBox(kind, skill);
    survivalDropBoxes.push_back(box);
}

void SurvivalGameManager::IsClearStage_Survival(int32_t enemyType) {
    // 1. The charger count and the stage's clear flag.
    if (enemyType == kCharger) type1Cnt = std::max(0, type1Cnt - 1);
    // Set again below only when the boss is the one that fell, so an ordinary death always leaves
    // it false.
    clearStage = false;
    // 2. The last living enemy after the fifth minute opens the boss arena.
    const StageInfo* room = currentStageInfo.get();
    // This method only reads the living count, so the caller must have taken the fallen enemy off
    // first. The level test keeps an empty field in an earlier minute from opening the arena.
    if (!isBossStage && room && room->livingEnemyCount == 0 && gameLevel == survival_rules::kLastLevel) {
        // Set before the transition starts: it keeps this branch from running twice, and spawns,
        // drops and level-ups are refused from here on.
        isBossStage = true;
        for (const auto& ball : survivalExpBalls) {
            if (ball) ball->gameObject()->SetActive(false);
        }
        Show(playerExpRange, false);
        LoadBossStage();
    }
    // 3. The boss's death clears the run and opens the closing story.
    if (enemyType == kBossType) clearStage = true;
    // The state test lets the closing story open once, even if another death is reported after the
    // boss has fallen.
    if (clearStage && gameState != GameState::Clear) {
        gameState = GameState::Clear;
        Show(inputButton, false);
        if (SkillManager* skills = SkillManager::instance; skills && skills->infoSlotManager)
            skills->infoSlotManager->gameObject()->SetActive(false);
        if (UIManager::instance) UIManager::instance->OnStoryPanel_Survival(2);
        for (const auto& object : clearStoryOffUI) Show(object, false);
    }
    // 4. Random skill 72 counts kills.
    if (PlayerStatus* status = PlayerStatus::instance;
        status && static_cast<size_t>(kKillCounterSkill) < status->playerSkills.size() &&
        status->playerSkills[kKillCounterSkill] >= 1)
        status->Skill72();
}

void SurvivalGameManager::PlayerLevelUpSurvival() {
    if (isBossStage) return;
    PlayerStatus* status = PlayerStatus::instance;
    if (!status) return;
    // The level is raised before the cap is tested, so past the cap it keeps counting, but brings
    // no skill choice, new requirement or healing.
    ++status->level;
    if (status->level > survival_rules::kMaxHeroLevel) return;
    // A second level gained while the effect of the first still plays asks for its skill panel at
    // once; the running display asks for its own at the end, so neither choice is dropped.
    if (isLevelUpCoroutine) {
        if (UIManager::instance) UIManager::instance->OnSkillSelectPanel(false);
    } else {
        StopCoroutine(levelUpDisplay_);
        levelUpDisplay_ = StartCoroutine(LevelUpDisplay());
    }
    // The new requirement is stored before the bar is told, so the bar is measured against the
    // level just reached.
    status->requireExp = survival_rules::RequiredExp(status->level);
    BattleEvents::expBar(status->currentExp, status->requireExp);
    status->IncreasePlayerCurrentHp(status->HealingIncrease);
}

engine::Routine SurvivalGameManager::LevelUpDisplay() {
    // Cleared only on the last line. Stopping this coroutine halfway would leave the flag set, and
    // every later level-up would then skip the effect.
    isLevelUpCoroutine = true;
    if (SoundManager::instance) SoundManager::instance->PlayLevelUp();
    PlayerStatus* status = PlayerStatus::instance;
    if (status && status->levelUpEffect) status->levelUpEffect->SetActive(true);
    co_await engine::WaitForSeconds(levelUpDelayTime);
    // Looked up again because the hero's status may have changed or gone during the wait.
    status = PlayerStatus::instance;
    if (status && status->levelUpEffect) status->levelUpEffect->SetActive(false);
    if (UIManager::instance) UIManager::instance->OnSkillSelectPanel(false);
    isLevelUpCoroutine = false;
}

// ---- the boss arena ----

void SurvivalGameManager::LoadBossStage() {
    StopCoroutine(transition_);
    transition_ = StartCoroutine(BossStageTransition());
}

engine::Routine SurvivalGameManager::BossStageTransition() {
    // 1. The field stops: the hero idles where it stands, the horde is hidden, the spawn loop ends.
    gameState = GameState::MoveNextStage;
    if (PlayerController* ctrl = playerController.get()) {
        // Target, drag and jump attack are all dropped, so that no movement or attack begun on the
        // field carries over into the arena.
        ctrl->target = nullptr;
        if (PlayerStatus::instance) PlayerStatus::instance->SetPlayerIdle();
        ctrl->PlayIdleAni();
        if (joystick) joystick->EndDrag();
        ctrl->EndJumpAttack();
        ctrl->canMove = false;
        if (PlayerInfo::instance && PlayerInfo::instance->Record().playerAttackType == 1)
            ctrl->canJumpAttack = false;
    }
    if (StageInfo* field = currentStageInfo.get()) {
        for (const auto& enemy : field->enemyList) {
            if (enemy) enemy->gameObject()->SetActive(false);
        }
    }
    StopSpawnLoop();
    // 2. The arena becomes the current stage, hidden behind the fade.
    StageInfo* arena = nullptr;
    if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(kBossStagePath)) {
        engine::GameObject* made =
            engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
        // If the prefab or its StageInfo is not found, `arena` stays null, the old field remains
        // the current stage and the fade still runs to its end.
        arena = made->GetComponentInChildren<StageInfo>(true);
        made->SetActive(false);
    }
    if (arena) currentStageInfo = arena;
    Show(fadePanel, true);
    SetFade(fadePanelImage.get(), 0.0f);
    // 3. Fade to black; behind it the hero is put in the arena and the appearance story opens.
    float alpha = 0.0f;
    for (;;) {
        // At 2 per second the screen is black after about half a second, some 30 frames at 60 per
        // second. The loop leaves before it writes a value above 1, and the line after it sets
        // exactly 1.
        alpha += 2.0f * engine::Time::deltaTime();
        if (alpha > 1.0f) break;
        SetFade(fadePanelImage.get(), alpha);
        co_await engine::NextFrame{};
    }
    SetFade(fadePanelImage.get(), 1.0f);
    // The experience balls were hidden when the arena opened; the boxes go only now, behind the
    // black screen.
    for (const auto& box : survivalDropBoxes) {
        if (box) box->gameObject()->SetActive(false);
    }
    if (playerController) {
        // The hero is moved while nothing can be seen, so the player does not notice the jump.
        playerController->MovePlayerNextStage(kBossStageHeroPos);
        playerController->canMove = true;
    }
    UIManager* ui = UIManager::instance;
    if (ui) ui->OffPlayerLevelUI();
    if (ui) ui->OnStoryPanel_Survival(1);
    // The arena is switched on before the mesh is built, so that its floor is part of the scene
    // the mesh is made from.
    if (arena) arena->gameObject()->SetActive(true);
    // The boss walks the arena's navigation mesh, made while the screen is black.
    engine::NavMesh::BuildFromScene();
    if (hpCanvasManager) hpCanvasManager->OffEnemyHpBar();
    // The trails stay off from the hero's jump until the 0.1 s wait below is over.
    if (SkillManager::instance) SkillManager::instance->OffElementalTrail();
    // 4. The elementals' trails come back and the fade lifts.
    co_await engine::WaitForSeconds(0.1f);
    if (SkillManager::instance) SkillManager::instance->OnElementalTrail();
    for (;;) {
        // Lifting at 3 per second takes about a third of a second, quicker than the fade to black.
        alpha -= 3.0f * engine::Time::deltaTime();
        if (alpha <= 0.0f) break;
        SetFade(fadePanelImage.get(), alpha);
        co_await engine::NextFrame{};
    }
    SetFade(fadePanelImage.get(), 0.0f);
    Show(fadePanel, false);
    // The fight can go on, but the spawn loop and the clock have both ended, so this brings back
    // neither new enemies nor counted seconds.
    gameState = GameState::Start;
}

void SurvivalGameManager::MovePlayer() {
    if (playerController) playerController->MovePlayerNextStage(kBossClearHeroPos);
}

int32_t SurvivalGameManager::BossMaxHp() const {
    const StageInfo* room = currentStageInfo.get();
    // Reads the first enemy of the current stage, which is the boss only once the arena has
    // replaced the field; 0 stands for no enemy.
    if (!room || room->enemyList.empty() || !room->enemyList.front()) return 0;
    return room->enemyList.front()->maxHp;
}

// ---- the story panel ----

void SurvivalGameManager::InitSubStoryPanel(int32_t idx) {
    // The panel is loaded on first use and kept, so the closing story reuses the one made for the
    // appearance story.
    if (!subStoryManager) {
        if (const engine::Prefab* prefab = engine::Resources::LoadPrefab(kStoryPanelPath)) {
            engine::Transform* parent = subStoryParent ? subStoryParent.get() : transform();
            engine::GameObject* made = engine::Instantiate(*prefab, parent);
            subStoryManager = made->GetComponentInChildren<SurvivalSubStoryManager>(true);
            if (subStoryManager) subStoryManager->SetJoystick(joystick.get());
        }
    }
    if (!subStoryManager) return;
    // The panel is made active before Init fills it. If it could not be loaded, the method has
    // already returned and the pause menu is not blocked.
    OnSubStoryPanel();
    subStoryManager->Init(idx);
    if (UIManager::instance) UIManager::instance->canOpenPause = false;
}

void SurvivalGameManager::OnSubStoryPanel() {
    if (subStoryParent) subStoryParent->gameObject()->SetActive(true);
    if (subStoryManager) subStoryManager->gameObject()->SetActive(true);
}

void SurvivalGameManager::OffSubStoryPanel() {
    if (subStoryManager) subStoryManager->gameObject()->SetActive(false);
    if (subStoryParent) subStoryParent->gameObject()->SetActive(false);
}

void SurvivalGameManager::OffBossAppearStory() {
    if (subStoryManager) subStoryManager->OffBossAppearStory();
}

// ---- the end of the run ----

void SurvivalGameManager::EndGame(bool _isRuby) {
    // The base ends the run first, because the line below reads `endedCleared`, the record of how
    // it ended.
    GameManager::EndGame(_isRuby);
    // A later call does not take back a reward this run has already earned (its skin may be owned by then).
    if (!isClearGame) isClearGame = endedCleared && !OwnsRewardSkin();
}

void SurvivalGameManager::ExitChapter_Ready() {
    StopSpawnLoop();
    // The stage core's end has set the state End; the state the run ended in is kept beside it.
    const bool cleared = gameState == GameState::Clear || (gameState == GameState::End && endedCleared);
    // Owning the skin rules out only the reward request; the result sent below still reports the
    // run as cleared.
    isClearGame = cleared && !OwnsRewardSkin();
    SendRunResult(cleared);
}

// The run's result goes to the backend once, whether the run was cleared, lost or left: the tokens it
// collected and whether the story was cleared, which the side story's missions count. The reward step
// (and the exit) follows its reply.
void SurvivalGameManager::SendRunResult(bool cleared) {
    ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
    // The callback answers false when there is no server, which means that no reply will come.
    // With a server, any reply lets the exit go on, since its text is not looked at.
    SendResultOnceThenExit([server, tokens = myToken, cleared](std::function<void()> replied) {
        if (!server) return false;
        server->Event_SubStory2_Result(tokens, cleared, [replied](const std::string&) { replied(); });
        return true;
    });
}

void SurvivalGameManager::ExitChapter_Server() {
    ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
    // With nothing to ask for, or nobody to ask, the exit button is offered at once. In the other
    // case it waits for RewardReplied.
    if (OwnsRewardSkin() || !isClearGame || !server) {
        if (exitButton) {
            exitButton->gameObject()->SetActive(true);
            exitButton->interactable = true;
        }
        return;
    }
    if (rewardPending_) return;
    // Set before the request, so even an immediate reply is accepted; the time limit started
    // afterwards then finds it cleared and does nothing.
    rewardPending_ = true;
    // The reply may arrive after the scene has gone, so the callback holds a reference it can test
    // instead of a bare `this`.
    engine::Ref<SurvivalGameManager> self(this);
    server->SubStory_Reward(kStoryIndex, [self](const std::string& code) {
        if (self) self->RewardReplied(code);
    });
    // A request the transport dropped is never answered: after the limit it counts as unanswered.
    StopCoroutine(rewardLimit_);
    rewardLimit_ = StartCoroutine(RewardReplyLimit());
}

engine::Routine SurvivalGameManager::RewardReplyLimit() {
    // Measured in real time, so a stopped game clock cannot hold the exit back.
    co_await engine::WaitForSecondsRealtime(kRewardReplyLimit);
    if (rewardPending_) RewardReplied(std::string());
}

void SurvivalGameManager::RewardReplied(const std::string& code) {
    // The reply and the time limit race, and the first one wins: it clears the flag, and the later
    // one returns here. An "OK" after the limit therefore marks nothing, which is why the limit
    // leads to a fresh read of the record.
    if (!rewardPending_) return;
    rewardPending_ = false;
    StopCoroutine(rewardLimit_);
    // The way out opens whatever the code says, so a failed reward never locks the player in.
    if (exitButton) {
        exitButton->gameObject()->SetActive(true);
        exitButton->interactable = true;
    }
    PlayerInfo* player = PlayerInfo::instance;
    if (code == "OK" && player) {
        // The skin is marked on "OK" alone. Any other readable code is taken as a refusal and
        // leaves the record as it is.
        player->MarkSkinOwned(kRewardSkin);
        return;
    }
    // No answer, or one that cannot be read: the grant may have happened or not, and only the backend
    // knows; the record is read again from it rather than guessed.
    if (code == "ERROR" || code.empty()) RefreshRecord();
}

void SurvivalGameManager::RefreshRecord() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return;
    const std::string key = engine::PlayerPrefs::GetString(LoginManager::DEVICE, LoginManager::kNoKey);
    // Without a stored key there is no login to renew, and the record stays unchanged.
    if (key == LoginManager::kNoKey) return;
    // The login reply carries the whole record; the borrowed fields are put back from it at the exit.
    server->Login_User_Renewal(key, [](const std::string&) {});
}

void SurvivalGameManager::ExitChapter_Survival() {
    // The run may be left while time is stopped, and the next scene must not start frozen.
    engine::Time::SetTimeScale(1.0f);
    InGameSaveManager::DeleteSavedRun();
    // The player's own hero goes back into the record before scene 0 loads, so that scene does not
    // find the borrowed one.
    RestoreRecord();
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(0);
    }
}
