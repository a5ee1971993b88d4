/*
 * Plays one stage from a fresh engine to its result and turns what happened into text lines that
 * can be compared run against run. RunStage sets up settings, player record and scene, then loops
 * frame by frame: the script acts, the world steps, and the new state is read into a RunOutcome.
 * From room 20 on, a BossWatch is stepped in the same loop and adds the attacks and the fall of
 * the boss. The fixed frame time and the given seed are what make two runs comparable. RecordedLog
 * reads back an earlier log for that comparison.
 */
#include "tests/app/chapter_run.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/player_script.h"
#include "app/player_script_runner.h"
#include "content/content.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/player_prefs.h"
#include "game/account/record/player_info.h"
#include "game/battle_core/battle_enemy.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_controller.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "tests/support/player_info_test_access.h"

// typeid on the reference gives the object's dynamic class, so a derived controller is named by
// its own class. The demangled text is allocated with malloc, hence std::free as the deleter.
std::string EnemyKindName(const EnemyController& controller) {
    const char* mangled = typeid(controller).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                    std::free);
    // If demangling fails the raw name is returned.
    return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

namespace {

// What the run log follows of the boss of room 20: the attacks it starts, each named by the clip it plays
// as it goes into its attack, and its fall.
class BossWatch {
public:
    explicit BossWatch(BattleEnemy& boss) : status_(&boss) {
        controller_ = boss.GetComponent<EnemyController>();
        animator_ = controller_ ? controller_->animator.get() : nullptr;
    }

    // Called once a frame; true on the frame the boss falls.
    bool Step(RunOutcome& out) {
        BattleEnemy* boss = status_.get();
        // The fall is reported once: later calls stop here. A boss whose object has gone also
        // gives false, so its disappearance alone never counts as a fall.
        if (!boss || fell_) return false;
        using State = CharacterStatus::CharacterState;
        // An attack is the controller's attack sequence (which may open with an approach) or an attack
        // state.
        const EnemyController* controller = controller_.get();
        // The coroutine flag and the state are both needed, since either can mark an attack
        // without the other.
        const bool attacking = (controller && controller->isAttackCoroutine) ||
                               boss->state == State::Attack || boss->state == State::Dash ||
                               boss->state == State::Jump;
        const std::string clip = CurrentClip();
        // A new attack starts unnamed, whatever the one before it logged.
        if (attacking && !wasAttacking_) named_ = false;
        // Logs a clip on the attack's first frame or when the clip changes. Frames playing Move,
        // Move, Slam, Slam, Idle within one attack log Slam once, on the third frame. An attack
        // that runs through two different attack clips logs both.
        if (attacking && IsAttackClip(clip) && (!wasAttacking_ || clip != lastClip_)) {
            out.bossAttacks.push_back(clip);
            named_ = true;
        }
        // An attack that played no clip of its own is named by its state.
        if (!attacking && wasAttacking_ && !named_) out.bossAttacks.push_back(StateName(lastState_));
        // These three hold the previous frame's values for the tests above, so they may only be
        // updated after them.
        wasAttacking_ = attacking;
        lastState_ = boss->state;
        lastClip_ = clip;
        if (!boss->living || boss->currentHp <= 0) {
            // No later Step will see this attack end, so one still without a name is logged now,
            // by this frame's state.
            if (attacking && !named_) out.bossAttacks.push_back(StateName(lastState_));
            fell_ = true;
            return true;
        }
        return false;
    }

    // The boss as it stands, for a run that fails in its room.
    std::string Describe() const {
        const BattleEnemy* boss = status_.get();
        if (!boss) return "the boss is gone";
        return "the boss in state " + std::to_string(static_cast<int32_t>(boss->state)) + " with " +
               std::to_string(boss->currentHp) + " of " + std::to_string(boss->maxHp) + " hp, playing " +
               CurrentClip() + Flags();
    }

private:
    // Each part brings its own leading comma, so the result can be appended to Describe's sentence
    // even when few parts apply.
    std::string Flags() const {
        const EnemyController* controller = controller_.get();
        const auto* status = dynamic_cast<const EnemyStatus*>(status_.get());
        std::string flags;
        if (controller) {
            flags += controller->enabled() ? "" : ", controller off";
            flags += controller->isAttackCoroutine ? ", in its attack" : "";
        }
        if (status && status->isWait) flags += ", waiting";
        flags += ", time scale " + std::to_string(engine::Time::timeScale());
        if (BattleEvents::panelOpen()) flags += ", a panel open";
        if (BattleEvents::storyHoldsBoss()) flags += ", held by a story";
        return flags;
    }

    // The clips a boss plays around its attacks that are not an attack of their own.
    static bool IsAttackClip(const std::string& clip) {
        // The match is exact: "-" is CurrentClip's answer for no clip, while a name such as
        // "Idle2" would count as an attack.
        for (const char* other : {"-", "Idle", "Move", "Walk", "Run", "Die", "Death", "Dead"})
            if (clip == other) return false;
        return true;
    }

    static std::string StateName(CharacterStatus::CharacterState state) {
        // Indexed by the enum's numeric value, so the order here must follow the enumerators. The
        // brackets set a state name apart from a clip name in the log.
        static const char* const kNames[] = {"(idle)", "(attack)", "(move)", "(random move)",
                                             "(jump)", "(dash)",   "(dead)"};
        // A negative value turns into a huge index, so the one bound check below covers both ends.
        const auto i = static_cast<size_t>(state);
        return i < std::size(kNames) ? kNames[i] : "(attack)";
    }

    // Reads the first clip of animator layer 0.
    std::string CurrentClip() const {
        engine::Animator* animator = animator_.get();
        if (!animator || !animator->isInitialized()) return "-";
        const std::vector<engine::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
        return clips.empty() || !clips[0].clip ? std::string("-") : clips[0].clip->name;
    }

    engine::Ref<BattleEnemy> status_;
    engine::Ref<EnemyController> controller_;
    engine::Ref<engine::Animator> animator_;
    bool wasAttacking_ = false;
    // Whether the current attack has already logged a clip.
    bool named_ = false;
    CharacterStatus::CharacterState lastState_ = CharacterStatus::CharacterState::Idle;
    bool fell_ = false;
    std::string lastClip_;
};

// Puts a space before each word, so the result follows a colon directly and is empty for no words.
std::string Joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += " " + word;
    return line;
}

}  // namespace

RunOutcome RunChapter(int32_t chapter, uint32_t seed, int32_t attack, int32_t maxHp) {
    return RunStage(chapter, 0, seed, attack, maxHp);
}

RunOutcome RunStage(int32_t chapter, int32_t stage, uint32_t seed, int32_t attack, int32_t maxHp) {
    RunOutcome out;
    // Declared before the engine, which holds a pointer to it, so that it is destroyed after the
    // engine. Being in memory, it carries nothing from one run to the next.
    engine::MemorySettingsStore settings;
    engine::EngineConfig config;
    config.settings = &settings;
    config.contentRoot = std::string(SOURCE_ROOT) + "/content/data";
    config.frameTime = 1.0f / 60.0f;
    config.randomSeed = seed;
    auto world = std::make_unique<engine::Engine>(config);
    engine::PlayerPrefs::SetInt("Language", 2);
    content::RegisterContent();
    if (!DataManager::Create()) {
        out.failure = "no design tables";
        return out;
    }
    auto* record = engine::GameObject::Create("PlayerInfo");
    // The record is made before the stage loads and has to outlast the scene change, since it
    // carries the hero and the chosen stage.
    engine::DontDestroyOnLoad(record);
    PlayerInfo* player = record->AddComponent<PlayerInfo>();
    PlayerInfoTestAccess::Edit(*player).tutorial_index = 7;
    // A new player's first hero with a bow, as the account arrives after the tutorial.
    PlayerInfoTestAccess::Edit(*player).playerWeaponType = 3;
    PlayerInfoTestAccess::Edit(*player).playerAttackType = PlayerInfo::AttackTypeOfWeapon(3);
    PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].hasHero = true;
    PlayerInfoTestAccess::Status(*player, 0)->statusBasic = attack;
    PlayerInfoTestAccess::Status(*player, 20)->statusBasic = maxHp;
    // Twenty rooms to a stage and five stages to a chapter: chapter 7, stage 4 (both from 0) gives
    // 780.
    PlayerInfoTestAccess::Edit(*player).selectedChapterIdx = chapter * 100 + stage * 20;
    PlayerInfoTestAccess::Edit(*player).selectedChapterDifficulty = 0;
    // Must come before the scene loads, so that the stage starts a new run rather than resuming
    // one.
    InGameSaveManager::DeleteSavedRun();
    engine::SceneManager::LoadScene("Stage");
    world->StepFrames(2);
    GameManager* game = GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
    if (!game) {
        out.failure = "the stage did not load";
        return out;
    }
    game->gameState = GameState::Ready;
    game->SpawnPlayer();

    PlayerScript::Error error;
    // Every chapter is played with this same script; runs differ by stage, seed and hero strength.
    std::optional<PlayerScript> script =
        PlayerScript::Load(std::string(SOURCE_ROOT) + "/content/data/scripts/chapter1_run.txt", &error);
    if (!script) {
        out.failure = error.ToString();
        return out;
    }
    PlayerScriptRunner runner(std::move(*script));
    int32_t lastRoom = 0;
    std::optional<BossWatch> boss;
    // Twenty rooms of at most four minutes each.
    constexpr int64_t kFrameLimit = 20LL * 240 * 60;
    // After the script's last action the run has ten seconds to end.
    int64_t framesAfterScript = 0;
    // The limit is 288000 frames. Reaching it leaves the loop with an empty failure and ended
    // still false, so a caller has to check more than failure.
    for (int64_t frame = 0; frame < kFrameLimit; ++frame) {
        const PlayerScriptRunner::State state = runner.Advance();
        if (state == PlayerScriptRunner::State::Failed) {
            out.failure = runner.failure();
            if (boss) out.failure += "; " + boss->Describe();
            if (const PlayerStatus* hero = PlayerStatus::instance) {
                const PlayerController* control = hero->GetComponent<PlayerController>();
                out.failure += "; the hero in state " + std::to_string(static_cast<int32_t>(hero->state)) +
                               (control && control->target ? " with a target" : " without a target");
            }
            break;
        }
        // The counter only moves once the script has finished, and the run is given up on the
        // 601st such frame.
        if (state == PlayerScriptRunner::State::Finished && ++framesAfterScript > 600) {
            out.failure =
                "the script ended in room " + std::to_string(game->currentStage) + " before the run did";
            break;
        }
        world->StepFrames(1);
        // A room comes into play when the move into it has ended (the room number counts up as the move
        // starts, the room's enemies come with its end).
        if (game->currentStage != lastRoom && game->gameState == GameState::Start && game->currentStageInfo) {
            // Remembering the number makes each room log once, on the first frame that meets the
            // whole condition.
            lastRoom = game->currentStage;
            const StageInfo& room = *game->currentStageInfo;
            std::string line = "room " + std::to_string(lastRoom) + ":";
            for (const auto& enemy : room.enemyList) {
                if (!enemy) continue;
                line += " " + std::to_string(enemy->enemyId);
                // Enemies 3, 3 and 5 are all written to the line, but the set keeps only 3 and 5.
                if (lastRoom < 20) out.minionKinds.insert(enemy->enemyId);
            }
            out.log.push_back(line);
            out.roomsReached = lastRoom;
            // The first entry of the enemy list is taken as the boss. Without one, bossId stays -1
            // and nothing is watched.
            if (lastRoom == 20 && !room.enemyList.empty() && room.enemyList[0]) {
                BattleEnemy& first = *room.enemyList[0];
                out.bossId = first.enemyId;
                const EnemyController* controller = first.GetComponent<EnemyController>();
                out.bossKind = controller ? EnemyKindName(*controller) : std::string("no controller");
                out.log.push_back("boss " + std::to_string(out.bossId) + " " + out.bossKind);
                // Done before the Step below, so an attack on the boss's first frame in play is
                // caught.
                boss.emplace(first);
            }
        }
        // Comes before the end check, so a boss that falls on the run's last frame is still
        // logged.
        if (boss && boss->Step(out)) {
            out.bossFell = true;
            out.log.push_back("boss attacks " + std::to_string(out.bossAttacks.size()) + ":" +
                              Joined(out.bossAttacks));
            out.log.push_back("boss fell at frame " + std::to_string(frame));
        }
        if (game->gameState == GameState::End) {
            out.ended = true;
            out.cleared = game->endedCleared;
            // A failed run does not count the room it ended in: cleared in room 20 gives 20,
            // failed in room 7 gives 6, and failed in room 0 is held at 0.
            out.roomsCleared = std::max(0, game->currentStage - (out.cleared ? 0 : 1));
            out.kills = game->killEnemyCount;
            out.goods = game->tempAcquiredGoods;
            out.scrollKind1 = game->chapterInfo.scroll_type_1;
            out.scrollKind2 = game->chapterInfo.scroll_type_2;
            out.items = game->acquiredItem;
            const PlayerStatus* hero = PlayerStatus::instance;
            // Frame number and remaining hp are part of the compared text, so even a small shift
            // in the fight changes the log. An hp of -1 means there was no hero left to read.
            out.log.push_back(std::string("ended ") + (out.cleared ? "cleared" : "failed") + " in room " +
                              std::to_string(game->currentStage) + " at frame " + std::to_string(frame) +
                              " hero hp " + std::to_string(hero ? hero->myCurrentHp : -1));
            std::string goods = "kills " + std::to_string(out.kills) + " goods";
            for (int32_t value : out.goods) goods += " " + std::to_string(value);
            out.log.push_back(goods + " items " + out.items);
            break;
        }
    }
    return out;
}

// A file that cannot be opened gives an empty list, which then differs from any log with lines in
// it. Line ends are dropped, as the run's own lines have none.
std::vector<std::string> RecordedLog(const std::string& name) {
    std::ifstream in(std::string(SOURCE_ROOT) + "/tests/app/data/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
