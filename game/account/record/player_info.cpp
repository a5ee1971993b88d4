/*
 * Sets up the one live account record, wires it to the rest of the game, keeps the server's clock
 * and moves the top-bar values. Awake builds the stat slots and hands out callbacks that read
 * `record_` at the moment they are called; OnDestroy withdraws them. Balance changes go to
 * `record_` and, when a top bar exists, either redraw it at once or leave it the old value as a
 * starting point. Experience gains can run on into level-ups, which pay rubies and count an
 * achievement. The lookups at the end return null or 0 for a bad index or key.
 */
#include "game/account/record/player_info.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/account/record/top_bar_view.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scene_flow_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"

PlayerInfo* PlayerInfo::instance = nullptr;

namespace {
constexpr int32_t kLobbyScene = 0;
// The tutorial step from which the lobby honours the back key.
constexpr int32_t kLobbyBackKeyTutorial = 6;
// Paid once per level gained, so an experience gain that crosses two levels pays 200.
constexpr int32_t kLevelUpRuby = 100;
constexpr size_t kLevelUpAchievement = 2;
}  // namespace

// ---- lifecycle ----

void PlayerInfo::Awake() {
    // An object that fails to claim the slot stops here, before it registers any callback;
    // OnDestroy skips it too, because `instance` is not that object.
    if (!engine::ClaimInstance(instance, this)) return;
    record_.statusInfo.assign(kStatusCount, PlayerStatusInfo{});
    // Each slot's `statusIndex` equals its position in the list.
    for (int32_t i = 0; i < kStatusCount; ++i) record_.statusInfo[i].statusIndex = i;
    engine::DontDestroyOnLoad(gameObject());
    record_.maxEnergy = kDefaultMaxEnergy;
    // The design data store names the slots again whenever it loads its texts.
    DataManager::SetStatusNameRefresher([](const std::string& csvLang) {
        // Goes through the static `instance` instead of capturing `this`, so a call without a live
        // record returns an empty text.
        return instance ? instance->InitPlayerStatusName(csvLang) : std::string();
    });
    // The hooks from here on capture `this`, so each one set must also be cleared in OnDestroy, or
    // it would be left pointing at a destroyed record.
    PopupHooks::tutorialAllowsBackKey.Set(this,
                                          [this] { return record_.tutorial_index >= kLobbyBackKeyTutorial; });
    SoundManager::playerAttackType.Set(this, [this] { return record_.playerAttackType; });
    SoundManager::selectedGameMode.Set(
        this, [this]() -> std::optional<int32_t> { return record_.selectedGameMode; });
    SceneFlowHooks::resumeRun.Set(this, [this](const ResumedRun& run) {
        // Mode 0 stands for a chapter run: chapter and difficulty are restored. Any other mode
        // restores the mode and its event difficulty. The max HP step runs after either choice is
        // in place.
        if (run.gameMode != 0) {
            record_.selectedGameMode = run.gameMode;
            record_.selectedEventDifficulty = run.eventDifficulty;
        } else {
            record_.selectedChapterIdx = run.chapterIdx;
            record_.selectedChapterDifficulty = run.chapterDifficulty;
        }
        SetHero17MaxHp();
        return true;
    });
}

void PlayerInfo::Start() {
    // Slot 0 stands for all slots: if it already has a name, the refresher set in Awake has run
    // and the names are not read again.
    if (DataManager::instance && !record_.statusInfo.empty() && record_.statusInfo[0].statusName.empty())
        InitPlayerStatusName();
}

void PlayerInfo::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    DataManager::SetStatusNameRefresher(nullptr);
    PopupHooks::tutorialAllowsBackKey.Clear(this);
    SoundManager::playerAttackType.Clear(this);
    SoundManager::selectedGameMode.Clear(this);
    SceneFlowHooks::resumeRun.Clear(this);
}

bool PlayerInfo::IsInLobby() const {
    return ScenesManager::CurrentSceneIdx() == kLobbyScene;
}

// ---- the server's clock ----

namespace {
// The engine's running time in seconds; 0 without an engine.
double RunningSeconds() {
    const engine::Engine* running = engine::Engine::CurrentOrNull();
    return running ? running->time().realtimeSinceStartup : 0.0;
}
}  // namespace

void PlayerInfo::SetServerTime(const engine::DateTime& now) {
    record_.serverTime = now;
    // Stored together with the time itself, since ServerNow measures the elapsed seconds from this
    // mark.
    record_.serverTimeReceivedAt = RunningSeconds();
}

engine::DateTime PlayerInfo::ServerNow() const {
    // A negative mark means no server time has arrived. With a mark of 40 s and a running time of
    // 100 s, the result is the stored time plus 60 s.
    if (record_.serverTimeReceivedAt >= 0.0) {
        const double since = RunningSeconds() - record_.serverTimeReceivedAt;
        // A running time below the mark, such as the 0 returned without an engine, counts as no
        // time passed, so the result never falls before the stored time.
        return record_.serverTime.AddSeconds(since > 0.0 ? since : 0.0);
    }
    engine::Engine* running = engine::Engine::CurrentOrNull();
    const int64_t micros = running ? running->clock().NowUnixMicroseconds() : 0;
    const engine::DateTime utc = engine::DateTime::FromUnixMicroseconds(micros);
    return engine::DateTime::SpecifyKind(utc.AddHours(9), engine::DateTimeKind::Unspecified);
}

// ---- top-bar values ----

void PlayerInfo::UpdateUserGold(int32_t _value, bool _isImmediately) {
    TopBarView* bar = TopBarView::current;
    // A spend takes this branch whatever `_isImmediately` says; only a gain can leave the bar for
    // later.
    if (_isImmediately || _value < 0) {
        record_.userGold += _value;
        if (bar) bar->UpdateGoldUI();
    } else {
        // Must be read before the addition: with 500 gold and a gain of 200, `calcGold` holds 500
        // while the record already holds 700.
        if (bar) bar->calcGold = record_.userGold;
        record_.userGold += _value;
    }
    RecordScreenHooks::goldChanged();
}

void PlayerInfo::UpdateRuby(int32_t _value, bool _isImmediately) {
    TopBarView* bar = TopBarView::current;
    if (_isImmediately || _value < 0) {
        record_.userRuby += _value;
        if (bar) bar->UpdateRubyUI();
    } else {
        if (bar) bar->calcRuby = record_.userRuby;
        record_.userRuby += _value;
    }
}

// Unlike the gold and ruby steps, `_value` is the new balance and not an amount to add, so it
// replaces `userEnergy`.
void PlayerInfo::SetEnergy(int32_t _value, bool _isImmediately) {
    TopBarView* bar = TopBarView::current;
    if (_isImmediately || _value < 0) {
        record_.userEnergy = _value;
        if (bar) bar->UpdateEnergyUI();
    } else {
        if (bar) bar->calcEnergy = record_.userEnergy;
        record_.userEnergy = _value;
    }
}

void PlayerInfo::UpdateUserDailyMissionExp(int32_t _value) {
    if (TopBarView* bar = TopBarView::current) bar->calcDailyMissionExp = record_.userDailyMissionExp;
    record_.userDailyMissionExp = stat_math::Add(record_.userDailyMissionExp, _value);
}

void PlayerInfo::UpdateUserExp(int32_t _value) {
    if (TopBarView* bar = TopBarView::current) {
        // Both values are taken before the gain and the level loop, so the bar still has the level
        // and experience the player started from.
        bar->calcExp = record_.userExp;
        bar->calcLevel = record_.userLevel;
    }
    record_.userExp = stat_math::Add(record_.userExp, _value);
    // At the top level experience still adds up, but no level, ruby or achievement follows.
    if (record_.userLevel >= kMaxUserLevel) return;

    const DataManager* store = DataManager::instance;
    if (!store) return;
    // Bounded: every pass raises the level, and the loop ends at the top level or at a level the table
    // does not hold.
    while (record_.userLevel < kMaxUserLevel) {
        // `levelExp` is the cost of leaving the current level and is subtracted on the way up. If
        // levels 4 and 5 cost 100 and 150, a level 4 player with 270 goes to 170 at level 5, then
        // to 20 at level 6.
        const auto entry = store->levelInfo.find(record_.userLevel);
        if (entry == store->levelInfo.end() || record_.userExp < entry->second.levelExp) break;
        record_.userExp =
            stat_math::ClampToInt32(static_cast<int64_t>(record_.userExp) - entry->second.levelExp);
        ++record_.userLevel;
        // Before the login fill the list may be too short to hold this entry; the level and rubies
        // are still given.
        if (record_.userAchieveInfo.size() > kLevelUpAchievement) {
            record_.userAchieveInfo[kLevelUpAchievement] =
                stat_math::Add(record_.userAchieveInfo[kLevelUpAchievement], 1);
        }
        // In the lobby the rubies go through UpdateRuby so that the bar is redrawn; in other
        // scenes only the balance changes.
        if (IsInLobby()) {
            UpdateRuby(kLevelUpRuby, true);
        } else {
            record_.userRuby += kLevelUpRuby;
        }
        RecordScreenHooks::canRewardAchieve();
    }
}

// ---- lookups ----

PlayerStatusInfo* PlayerInfo::MutableStatus(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(record_.statusInfo.size())) return nullptr;
    return &record_.statusInfo[index];
}

const PlayerStatusInfo* PlayerInfo::Status(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(record_.statusInfo.size())) return nullptr;
    return &record_.statusInfo[index];
}

::userHeroInfo* PlayerInfo::MutableHero(int32_t hero_index) {
    // Uses find, so asking for a hero the player lacks returns null without creating an entry.
    const auto found = record_.userHeroInfo.find(hero_index);
    return found == record_.userHeroInfo.end() ? nullptr : &found->second;
}

const ::userHeroInfo* PlayerInfo::Hero(int32_t hero_index) const {
    const auto found = record_.userHeroInfo.find(hero_index);
    return found == record_.userHeroInfo.end() ? nullptr : &found->second;
}

const InvenItem* PlayerInfo::Item(int32_t user_item_index) const {
    const auto found = record_.invenItems.find(user_item_index);
    return found == record_.invenItems.end() ? nullptr : &found->second;
}

int32_t PlayerInfo::LevelOf(const std::vector<int32_t>& levels, int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(levels.size()) ? levels[index] : 0;
}
