#include "game/modes/raid/raid_game_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "game/account/record/battle_hooks.h"
#include "game/account/record/original_player_info.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_ranked.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/enemies/raid/dragon_boss_controller.h"
#include "game/enemies/raid/tiger_boss_controller.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/scenes/game_mode.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/hero_raid_hooks.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_hp_bar.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_manager.h"
#include "game/stage/camera/follow_cam.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui/combo_manager.h"
#include "game/stage/ui/hero_condition_msg_manager.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui_manager.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// ---- set-up ----

void RaidGameManager::Awake() {
    GameManager::Awake();
    SetLineUp();
    // The battle stat snapshot reads the line-up's specials from the raid's manager.
    BattleHooks::raidHeroes.Set(this, [this]() -> std::optional<RaidHeroChoice> {
        return RaidHeroChoice{Hero16, HeroSkin9};
    });
    HeroRaidHooks::lineUpHasHero17.Set(this, [this] { return Hero17; });
    HeroRaidHooks::raidType.Set(this, [this] { return raidType; });
    HeroRaidHooks::setPlayerStatusInfo.Set(this,
                                           [this](int32_t att, int32_t hp) { SetPlayerStatusInfo(att, hp); });
    RaidBossHooks::updateDamage.Set(this, [this](int32_t dmg) { UpdateDamage(dmg); });
    RaidBossHooks::startInitNewHero.Set(this, [this] { StartInitNewHero(); });
    RaidBossHooks::longShake.Set(this, [](float seconds, float amount) {
        if (FollowCam* cam = FollowCam::instance) {
            cam->SetShakeAmount(amount);
            cam->ShakeCam(seconds);
        }
    });
    RaidBossHooks::shakeAmount.Set(this, [](float amount) {
        if (FollowCam* cam = FollowCam::instance) cam->SetShakeAmount(amount);
    });
    RaidBossHooks::wideBossFraming.Set(this, [] {
        if (FollowCam* cam = FollowCam::instance) cam->SetCamDragonMeteorUlt();
    });
    RaidBossHooks::shake.Set(this, [](float seconds) {
        if (FollowCam* cam = FollowCam::instance) cam->ShakeCam(seconds);
    });
    RaidBossHooks::resetFraming.Set(this, [] {
        if (FollowCam* cam = FollowCam::instance) cam->ResetCamSize();
    });
    // The per-hero figures are kept saturated in the int range; the boss reads them as 64-bit values.
    RaidBossHooks::heroDamage.Set(this, [this](int32_t turn) -> int64_t {
        if (turn < 0 || turn >= raid_rules::kMaxHeroCount) return 0;
        return heroDamages[static_cast<size_t>(turn)];
    });

    PlayerInfo* record = PlayerInfo::instance;
    if (record) raidType = std::clamp(record->Record().selectedGameMode, 0, 1);
    myDamage = 0;
    // The raid scene's own objects: without its arena (a manager made outside the raid scene) the manager
    // only answers the line-up's questions.
    const engine::Prefab* stagePrefab =
        engine::Resources::LoadPrefab("Raid/Stage/Raid_Stage_" + std::to_string(raidType));
    if (!stagePrefab) {
        if (record && !record->Record().selectedRaidHeroIdx.empty())
            StoreHeroPassiveKeys(record->Record().selectedRaidHeroIdx[0]);
        return;
    }
    engine::Application::SetTargetFrameRate(60);
    HeroRaidHooks::heroDied.Set(this, [this] { ChangeHero(); });
    if (GameModeManager* modes = GameModeManager::instance) {
        modes->gameMode = GameMode::Raid;
        modes->raidGameManager = this;
        modes->gameManager = this;
    }
    if (const engine::Prefab* map =
            engine::Resources::LoadPrefab("Raid/Map/Map_Raid_" + std::to_string(raidType))) {
        engine::GameObject* made =
            engine::Instantiate(*map, engine::Vector3(0.0f, 0.0f, 9.0f), engine::Quaternion::identity);
        // The scene's own rig: while the scene is being built its camera may not have woken yet.
        FollowCam* cam = mainCam ? mainCam.get() : FollowCam::instance;
        if (cam) cam->SetCamArea_Raid(made->GetComponent<engine::BoxCollider>(), raidType);
    }
    raidStage = engine::Instantiate(*stagePrefab, engine::Vector3::zero, engine::Quaternion::identity);
    currentStageInfo = raidStage->GetComponent<StageInfo>();
    if (currentStageInfo && !currentStageInfo->enemyList.empty() && currentStageInfo->enemyList[0]) {
        EnemyStatus* boss = EnemyStatus::Of(currentStageInfo->enemyList[0].get());
        tigerBossController = boss->gameObject()->GetComponent<TigerBossController>();
        dragonBossController = boss->gameObject()->GetComponent<DragonBossController>();
    }
    if (const engine::Prefab* line =
            engine::Resources::LoadPrefab("Raid/TimeLine/RaidStartTimeLine_" + std::to_string(raidType))) {
        startTimeLine = engine::Instantiate(*line, engine::Vector3::zero, engine::Quaternion::identity);
        startTimeLine->SetActive(false);
    }
    // The turns' equipment rows.
    if (record) {
        for (int32_t r = 0; r < raid_rules::kMaxHeroCount; ++r) {
            const int32_t heroIdx = static_cast<size_t>(r) < record->Record().selectedRaidHeroIdx.size()
                                        ? record->Record().selectedRaidHeroIdx[r]
                                        : -1;
            const userHeroInfo* owned = heroIdx >= 0 ? record->Hero(heroIdx) : nullptr;
            for (int32_t s = 0; s < 6; ++s)
                heroEquipItems[static_cast<size_t>(r)][static_cast<size_t>(s)] =
                    owned ? owned->SlotValue(s) : 0;
        }
    }
    SetRaidHeroStatus(0);
    SpawnRaidHero();
    gameState = GameState::Loading;
    randomSeed_Server.clear();
    isFirstResult = true;
    if (SoundManager::instance) SoundManager::instance->ClearEnemyBullet();
    if (record && !record->Record().selectedRaidHeroIdx.empty())
        StoreHeroPassiveKeys(record->Record().selectedRaidHeroIdx[0]);
    heroRestored_ = false;
}

void RaidGameManager::OnDestroy() {
    BattleHooks::raidHeroes.Clear(this);
    HeroRaidHooks::lineUpHasHero17.Clear(this);
    HeroRaidHooks::raidType.Clear(this);
    HeroRaidHooks::setPlayerStatusInfo.Clear(this);
    HeroRaidHooks::heroDied.Clear(this);
    RaidBossHooks::updateDamage.Clear(this);
    RaidBossHooks::startInitNewHero.Clear(this);
    RaidBossHooks::longShake.Clear(this);
    RaidBossHooks::shakeAmount.Clear(this);
    RaidBossHooks::wideBossFraming.Clear(this);
    RaidBossHooks::shake.Clear(this);
    RaidBossHooks::resetFraming.Clear(this);
    RaidBossHooks::heroDamage.Clear(this);
    // Every way out of the raid scene (the result's exit, the pause panel's, a lost start) gives the player
    // the lobby hero back, not the last raid hero.
    if (raidStage && !heroRestored_) RestoreLobbyHero();
}

void RaidGameManager::Start() {
    // Without its arena (a raid type whose stage is not there) the scene still reports ready, as every
    // manager without an arena does, so that a scene change never waits for it.
    if (!raidStage) {
        if (reportReadyOnStart && ScenesManager::instance) ScenesManager::instance->StartEndLoading();
        return;
    }
    if (UIManager* ui = UIManager::instance) ui->InitHeroDamagePanel();
    isOption_focus = true;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    const bool lobbySent = server && server->GameServerFlag(ServerFunctionGameCore::kLobbyStartFlag);
    if (lobbySent || !server) {
        if (ScenesManager* scenes = ScenesManager::instance) scenes->StartEndLoading();
        return;
    }
    const PlayerInfo* record = PlayerInfo::instance;
    engine::Ref<RaidGameManager> self(this);
    server->Ranking_Raid_Start(record ? record->Record().userID : 0, raidType,
                               [self](const std::string& code) {
                                   if (self) self->ApplyStartReply(code);
                               });
}

void RaidGameManager::ApplyStartReply(const std::string& code) {
    if (code == "OK") {
        if (PlayerInfo* record = PlayerInfo::instance) {
            const int32_t slot = raidType;
            record->FillModeCounts(PlayerInfo::ModeCounter::Raid);
            const raid_rules::Entry e =
                raid_rules::AfterStart(record->ModeCount(PlayerInfo::ModeCounter::Raid, slot),
                                       record->Record().seasonPass_daily_raid);
            record->SetModeCount(PlayerInfo::ModeCounter::Raid, slot, e.raidModeCount);
            record->SetPassDaily(PlayerInfo::PassDaily::Raid, e.seasonPassTaken);
            record->SpendRubiesFloored(e.rubiesTaken);
        }
        if (ScenesManager* scenes = ScenesManager::instance) scenes->StartEndLoading();
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    InGameSaveManager::DeleteSavedRun();
    RestoreLobbyHero();
    heroRestored_ = true;
    if (ScenesManager* scenes = ScenesManager::instance) scenes->StartEndLoadingError();
}

void RaidGameManager::SetLineUp() {
    Hero16 = Hero17 = HeroSkin9 = false;
    const PlayerInfo* record = PlayerInfo::instance;
    if (!record) return;
    std::array<int32_t, raid_rules::kMaxHeroCount> slots{-1, -1, -1};
    for (size_t i = 0; i < record->Record().selectedRaidHeroIdx.size() && i < slots.size(); ++i) {
        const int32_t hero = record->Record().selectedRaidHeroIdx[i];
        slots[i] = hero;
        if (hero == 16) Hero16 = true;
        if (hero == 17) Hero17 = true;
        if (hero == 14) {
            const userHeroInfo* owned = record->Hero(14);
            if (owned && owned->heroSkin == 9) HeroSkin9 = true;
        }
    }
    maxHeroCount = raid_rules::MaxHeroCount(slots);
}

void RaidGameManager::SetPlayerStatusInfo(int32_t att, int32_t hp) {
    playerAtt = att;
    playerHp = hp;
    if (currentHeroCount >= 0 && currentHeroCount < raid_rules::kMaxHeroCount) {
        heroAttack[static_cast<size_t>(currentHeroCount)] = att;
        heroHp[static_cast<size_t>(currentHeroCount)] = hp;
    }
}

void RaidGameManager::StoreHeroPassiveKeys(int32_t heroIdx) {
    if (heroIdx == 9) engine::PlayerPrefs::SetInt("Passive9", 1);
    if (heroIdx == 14) engine::PlayerPrefs::SetInt("Passive14", 1);
}

// The raid hero's stats for turn r: the record's current hero and weapon, then the battle snapshot's raid
// build of that row (equipment, options and the team auras).
void RaidGameManager::SetRaidHeroStatus(int32_t turn) {
    PlayerInfo* record = PlayerInfo::instance;
    if (!record || turn < 0 || turn >= raid_rules::kMaxHeroCount) return;
    const size_t r = static_cast<size_t>(turn);
    if (r < record->Record().selectedRaidHeroIdx.size() && record->Record().selectedRaidHeroIdx[r] >= 0)
        record->SelectHero(record->Record().selectedRaidHeroIdx[r]);
    const int32_t weapon = heroEquipItems[r][0];
    const auto item = record->Record().invenItems.find(weapon);
    if (weapon != 0 && item != record->Record().invenItems.end()) {
        record->SetWeaponType(item->second.itemIdx);
        record->SetPlayerAttackType();
    } else if (record->Record().currentHeroIdx == 0) {
        record->SetWeaponClass(2, 3);
    } else {
        int32_t attack = 1;
        if (const DataManager* data = DataManager::instance) {
            const auto found = data->heroInfo.find(record->Record().currentHeroIdx);
            if (found != data->heroInfo.end()) attack = found->second.heroWeapon;
        }
        record->SetWeaponClass(attack, attack * 2 - 1);
    }
    record->ResetStatusInfoItem();
    record->InitPlayerStatusInfo();
    record->SetHeroStatusBasic_Raid();
    if (GameModeManager* modes = GameModeManager::instance; modes && modes->originalPlayerInfo) {
        modes->originalPlayerInfo->currentHeroCount = turn;
        modes->originalPlayerInfo->heroEquipItems = heroEquipItems;
    }
}

void RaidGameManager::SpawnRaidHero() {
    if (!PlaceRecordHero(engine::Vector3(0.0f, 0.0f, 3.0f))) return;
    // The turn's hero wears the scene's bar, and the ultimate button shows its weapon's picture.
    HandPlayerHpBar();
    SetUltimateButtonImage();
}

// ---- the turn ----

void RaidGameManager::UpdateDamage(int32_t dmg) {
    raid_rules::AddDamage(myDamage, heroDamages, currentHeroCount < maxHeroCount ? currentHeroCount : -1,
                          dmg);
    if (UIManager* ui = UIManager::instance) ui->UpdateRaidTotalDamage();
}

void RaidGameManager::Update() {
    // The scene's arrival makes the run Ready; the raid's hero-appearance sequence then starts once.
    if (gameState == GameState::Ready && raidStage && !spawnStarted_) {
        spawnStarted_ = true;
        StartCoroutine(PlayerSpawnCoroutine());
    }
    if (gameState != GameState::Start || !canUpdateTime) return;
    calcTime += engine::Time::deltaTime();
    if (UIManager* ui = UIManager::instance) ui->UpdateRaidBossTime(std::min(calcTime / LimitTime, 1.0f));
    if (calcTime >= LimitTime) {
        if (PlayerStatus* status = PlayerStatus::instance) status->RaidDeathReady();
        ChangeHero();
    }
}

void RaidGameManager::ChangeHero() {
    if (gameState == GameState::MoveNextStage) return;
    if (currentHeroCount < maxHeroCount) {
        if (UIManager* ui = UIManager::instance)
            ui->UpdateHeroDamage(currentHeroCount, heroDamages[static_cast<size_t>(currentHeroCount)]);
    }
    calcTime = 0.0f;
    canUpdateTime = false;
    gameState = GameState::MoveNextStage;
    ++currentHeroCount;
    if (currentHeroCount < maxHeroCount)
        StartCoroutine(HeroChangeWaitCoroutine());
    else
        EndGame(false);
}

engine::Routine RaidGameManager::HeroChangeWaitCoroutine() {
    // The boss finishes what it does first; a boss that never returns to Idle is taken as it is after 15 s.
    auto idle = [this] { return BossIdle(); };
    engine::WaitUntil<decltype(idle)> wait(idle, 15.0f);
    co_await wait;
    // The combo ends with the turn: the next hero starts counting from nothing.
    if (ComboManager* combo = ComboManager::instance) combo->ResetCombo();
    if (RaidBossController* boss = Boss())
        boss->StartFinalAttackAni();
    else
        StartInitNewHero();
}

RaidBossController* RaidGameManager::Boss() const {
    if (TigerBossController* tiger = tigerBossController.get()) return tiger;
    return dragonBossController.get();
}

bool RaidGameManager::BossIdle() const {
    const RaidBossController* boss = Boss();
    const EnemyStatus* status = boss ? boss->enemyStatus.get() : nullptr;
    return !status || status->state == CharacterStatus::CharacterState::Idle;
}

void RaidGameManager::StartInitNewHero() {
    // The leaving hero's skin passives: hero 13 in skin 22, 19 in 23, 15 in 24, 12 in 25.
    if (const PlayerInfo* record = PlayerInfo::instance) {
        const userHeroInfo* owned = record->Hero(record->Record().currentHeroIdx);
        const int32_t skin = owned ? owned->heroSkin : -1;
        const int32_t idx = record->Record().currentHeroIdx;
        const bool skinPassive = (idx == 13 && skin == 22) || (idx == 19 && skin == 23) ||
                                 (idx == 15 && skin == 24) || (idx == 12 && skin == 25);
        if (PlayerStatus* status = PlayerStatus::instance; status && skinPassive) status->OffHeroSkin(skin);
    }
    if (RaidBossController* boss = Boss(); boss && boss->enemyStatus) boss->enemyStatus->OffHeroSkin22();
    StartCoroutine(NewHeroCoroutine());
}

engine::Routine RaidGameManager::NewHeroCoroutine() {
    // 1. The bars go dark while no hero stands; the leaving hero goes.
    if (hpCanvasManager) hpCanvasManager->gameObject()->SetActive(false);
    if (hero) engine::Destroy(hero.get());
    hero = nullptr;
    co_await engine::NextFrame{};
    // 2. The next turn's stats and hero.
    SetRaidHeroStatus(currentHeroCount);
    if (const PlayerInfo* record = PlayerInfo::instance; record && record->Record().currentHeroIdx == 14)
        engine::PlayerPrefs::SetInt("Passive14", 1);
    SpawnRaidHero();
    // 3. Everything follows the new hero.
    // The new hero's status claims its instance only once the object appears: the camera takes the
    // object itself.
    if (FollowCam* cam = FollowCam::instance) {
        cam->InitNewHero();
        if (hero) cam->target = hero;
    }
    if (SkillManager* skills = SkillManager::instance) skills->InitNewHero();
    if (UIManager* ui = UIManager::instance) {
        ui->InitNewHero();
        ui->UpdateRaidBossTime(0.0f);
    }
    calcTime = 0.0f;
    // The bars come back; the hero's own shows only once the hero has appeared.
    if (hpCanvasManager) {
        hpCanvasManager->gameObject()->SetActive(true);
        if (PlayerHpBar* bar = hpCanvasManager->playerHpBar.get()) bar->gameObject()->SetActive(false);
    }
    // The new hero is summoned with the sound and effect of a revival; the effect goes with the
    // hero's appearance.
    if (SoundManager* sound = SoundManager::instance) sound->PlayResurrection();
    Show(playerSummonsEffet, true);
    // 4 and 5.
    co_await engine::WaitForSeconds{1.0f};
    // A turn that ended during the dragon's wide view leaves the camera held there: it comes back to the
    // new hero. A camera that follows already keeps its view (the return would shrink it first).
    if (FollowCam* cam = FollowCam::instance; cam && !cam->canFollow && !cam->isCamMoveCoroutine)
        cam->ResetCamSize();
    if (UIManager* ui = UIManager::instance) ui->SetRaidSkillPanelSpine();
    // The portrait messages speak with the new hero's face, name and voice.
    if (HeroConditionMsgManager* messages = heroConditionMsgManager.get()) messages->UpdateHero();
    if (const PlayerInfo* record = PlayerInfo::instance; record && record->Record().currentHeroIdx == 9)
        engine::PlayerPrefs::SetInt("Passive9", 1);
    StartCoroutine(PlayerSpawnCoroutine());
}

engine::Routine RaidGameManager::PlayerSpawnCoroutine() {
    // 1. The cut-scene for the first turn; the hero shows, still held.
    const bool first = currentHeroCount == 0;
    if (first) Show(startTimeLine, true);
    if (playerController) playerController->canMove = false;
    if (PlayerStatus* status = hero ? hero->GetComponent<PlayerStatus>() : nullptr;
        status && status->myHpBar) {
        const int32_t most = std::max(status->MaxHp(), 1);
        status->myHpBar->UpdateHpBar(static_cast<float>(status->CurrentHp()) / static_cast<float>(most),
                                     true);
    }
    if (hero) hero->SetActive(true);
    if (playerController) playerController->UpdatePlayerAttackSpeed();
    // 2.
    co_await engine::WaitForSeconds{1.2f};
    // 3. The sticks; every later turn opens its skill offer at once (the first one's comes with the end
    // of the cut-scene).
    if (playerSummonsEffet) playerSummonsEffet->SetActive(false);
    if (UIManager* ui = UIManager::instance) ui->OnJoyStickPanel();
    if (playerController) playerController->canMove = true;
    if (!first) {
        ShowPlayerHpBar();
        if (UIManager* ui = UIManager::instance) ui->OnRaidSkillPanel(false);
        gameState = GameState::Start;
    } else if (!startTimeLine) {
        // Without its cut-scene the first turn starts as its end would start it.
        EndStartTimeLine();
    }
    BattleEvents::dashButton(true);
}

void RaidGameManager::EndStartTimeLine() {
    if (UIManager* ui = UIManager::instance) ui->OnRaidSkillPanel(false);
    Show(startTimeLine, false);
    Show(raidStage, true);
    gameState = GameState::Start;
    ShowPlayerHpBar();
}

void RaidGameManager::PlayTimeLineSound0() {
    if (SoundManager* sound = SoundManager::instance) {
        if (raidType == 1)
            sound->PlayRaidBossAttack2(5);
        else
            sound->PlayRaidBossAttack(10);
    }
}

void RaidGameManager::PlayTimeLineSound1() {
    if (SoundManager* sound = SoundManager::instance) {
        if (raidType == 1)
            sound->PlayRaidBossAttack2(9);
        else
            sound->PlayRaidBossAttack(11);
    }
}

// ---- the result ----

void RaidGameManager::ExitChapter_Ready() {
    ExitChapter_Server();
}

void RaidGameManager::ExitChapter_Server() {
    PlayerInfo* record = PlayerInfo::instance;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    if (!record || !server) {
        ApplyRaidResult("ERROR");
        return;
    }
    std::array<raid_rules::Slot, raid_rules::kMaxHeroCount> s{};
    for (size_t i = 0; i < s.size(); ++i) {
        const int32_t heroIdx =
            i < record->Record().selectedRaidHeroIdx.size() ? record->Record().selectedRaidHeroIdx[i] : -1;
        const userHeroInfo* owned = heroIdx >= 0 ? record->Hero(heroIdx) : nullptr;
        s[i] = raid_rules::SlotFigures(heroIdx, owned ? owned->heroSkin : -1, heroDamages[i], heroAttack[i],
                                       heroHp[i]);
    }
    engine::Ref<RaidGameManager> self(this);
    server->Ranking_Raid_Result(
        {record->Record().userID, raidType, myDamage, s[0].heroIndex, s[1].heroIndex, s[2].heroIndex,
         s[0].heroSkin, s[1].heroSkin, s[2].heroSkin, s[0].point, s[1].point, s[2].point, s[0].atk, s[1].atk,
         s[2].atk, s[0].hp, s[1].hp, s[2].hp},
        [self](const std::string& code) {
            if (self) self->ApplyRaidResult(code);
        });
}

void RaidGameManager::ApplyRaidResult(const std::string& code) {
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
        isFirstResult = false;
        return;
    }
    if (exitButton) {
        exitButton->gameObject()->SetActive(true);
        exitButton->interactable = true;
    }
    PlayerInfo* record = PlayerInfo::instance;
    // A resent result that the backend took again is credited once.
    if (!record || resultGranted_) return;
    resultGranted_ = true;
    // The unranked bonus reads the player's raid ranking record of this raid's kind, as the backend pays
    // it (the first ranked result of the kind). A kind whose record was never loaded this session counts
    // as unranked. After the bonus the kind is marked played, loaded or not, so that it is paid once per
    // kind (its place comes with the next load of the board).
    const size_t kind = static_cast<size_t>(raidType);
    const std::optional<RaidRankingInfo>& mine = record->Record().my_ranking_raid[kind];
    const int32_t rank = mine ? mine->ranking : raid_rules::kUnrankedRank;
    grantedReward = raid_rules::ResultReward(myDamage, code == "OK", rank);
    grantedBonusRubies_ = grantedReward.rubies - raid_rules::RewardFor(myDamage).rubies;
    record->SetCount(
        PlayerInfo::Count::RaidTokens,
        Clamp32(static_cast<int64_t>(record->Record().userRaidToken) + grantedReward.raidTokens));
    record->AddRubies(grantedReward.rubies);
    if (code == "OK" && rank == raid_rules::kUnrankedRank) record->MarkRaidRankingPlayed(kind);
    if (!isFirstResult) Show(Overlap_Panel, true);
    record->CountMission(PlayerInfo::Counter::Daily, 2);
    record->CountMission(PlayerInfo::Counter::Weekly, 4);
    // The result panel shows what was paid, the bonus of a kind never loaded among it.
    if (ui) ui->ShowRaidReward();
}

void RaidGameManager::ExitChapter_Raid() {
    engine::Time::SetTimeScale(1.0f);
    InGameSaveManager::DeleteSavedRun();
    RestoreLobbyHero();
    heroRestored_ = true;
    if (ScenesManager* scenes = ScenesManager::instance) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(0);
    }
}

void RaidGameManager::RestoreLobbyHero() {
    PlayerInfo* record = PlayerInfo::instance;
    if (!record) return;
    record->SelectHero(record->Record().selected_hero_index);
    record->Set_Equip_Items();
    const int32_t weapon =
        record->Record().equippedItemInvenIdx.empty() ? 0 : record->Record().equippedItemInvenIdx[0];
    const auto item = record->Record().invenItems.find(weapon);
    if (weapon > 0 && item != record->Record().invenItems.end()) {
        record->SetWeaponType(item->second.itemIdx);
        record->SetPlayerAttackType();
    } else {
        record->SetWeaponClass(-1, -1);
    }
    // The raid rewrote the item parts for each turn's hero. Put the lobby hero's worn items back on them
    // the way the lobby does when it equips (the lobby applies them only once per login), then its basic
    // and derived parts.
    record->ResetStatusInfoItem();
    for (const int32_t user_item_index : record->Record().equippedItemInvenIdx) {
        if (user_item_index > 0) record->ApplyItemStatus(user_item_index, false);
    }
    record->InitPlayerStatus();
}
