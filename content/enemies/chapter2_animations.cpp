/*
 * Builds one animator controller for each chapter 2 enemy or boss from short tables of clips, each
 * a name, a length and timed handler names. Build writes the tables, Make turns each into
 * parameters, states and transitions, and MakeClip attaches the events. Chapter2Animator hands out
 * the finished controllers by name, so enemies of one kind share a single read-only object. The
 * events carry only handler names, which have to match those that the controllers called by
 * RegisterChapter2AnimationEvents register.
 */
#include "content/enemies/chapter2_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_1_2/archer_girl_controller.h"
#include "game/enemies/chapters_1_2/catapult_controller.h"
#include "game/enemies/chapters_1_2/citizen_boss_controller.h"
#include "game/enemies/chapters_1_2/citizen_controller.h"
#include "game/enemies/chapters_1_2/knight_boss_controller.h"
#include "game/enemies/chapters_1_2/ray_melee_controller.h"
#include "game/enemies/chapters_1_2/spear_man_boss_controller.h"
#include "game/enemies/chapters_1_2/summoner_boss_controller.h"
#include "game/enemies/chapters_1_2/summoner_controller.h"
#include "game/enemies/chapters_1_2/wizard_boss_controller.h"
#include "game/enemies/chapters_1_2/wizard_controller.h"

namespace content::enemies {

namespace {

using Events = std::vector<std::pair<float, std::string>>;
using engine::AnimatorCondition;

// One clip: its name (also the bool or trigger that enters it), length, events and speed parameter.
struct Clip {
    std::string name;
    float length;
    // Pairs of a time, on the same scale as length, and a handler name. Keep each time below the
    // length, as the tables do: SwordMan ends its attack at 0.75 of 0.8.
    Events events;
    // Empty means different things in the two lists of Make: a bool clip falls back to
    // "AttackSpeed", a trigger clip is tied to no parameter.
    std::string speedParameter;
};

// The clip is filled while still mutable and returned as const, so no event can be added through
// the returned pointer. Only "Idle" and "Move" ask for a loop; the others play through once per
// entry.
std::shared_ptr<const engine::AnimationClipInfo> MakeClip(const std::string& name, float length,
                                                          const Events& events, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

// A controller: `entry` (if named) plays once at the start, then "Idle"; bool clips are entered from
// "Idle" and "Move" while their bool is on and left when "Idle" or "Move" is set; trigger clips are
// entered from any state and return to "Idle" at their end.
std::shared_ptr<const engine::AnimatorController> Make(const std::string& name,
                                                       const std::vector<Clip>& bools,
                                                       const std::vector<Clip>& triggers = {},
                                                       const Clip& entry = {}) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    // "Idle" starts on, so a fresh animator rests there until its bools change.
    made->AddBool("Idle", true).AddBool("Move").AddBool("Jump");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    bool attackIsTrigger = false;
    // "Attack" may be a trigger (Catapult, SpearManBoss), a bool (SwordMan) or in neither list
    // (KnightBoss). These two flags make sure it is declared once, with the kind its transitions
    // expect. For KnightBoss the extra bool has no transition reading it.
    for (const auto& t : triggers) attackIsTrigger = attackIsTrigger || t.name == "Attack";
    bool attackIsBool = false;
    for (const auto& b : bools) {
        made->AddBool(b.name);
        attackIsBool = attackIsBool || b.name == "Attack";
    }
    // The framework's animator control sets "Attack" on every state change.
    if (!attackIsTrigger && !attackIsBool) made->AddBool("Attack");
    for (const auto& t : triggers) made->AddTrigger(t.name);
    for (const auto& c : bools) {
        // "AttackSpeed" was declared above for every controller, so only other names are added.
        // The combo of KnightBoss thus gets "ComboAttackSpeed", starting at 1.
        if (!c.speedParameter.empty() && c.speedParameter != "AttackSpeed")
            made->AddFloat(c.speedParameter, 1.0f);
    }
    for (const auto& c : triggers) {
        if (!c.speedParameter.empty() && c.speedParameter != "AttackSpeed")
            made->AddFloat(c.speedParameter, 1.0f);
    }
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    // Added ahead of "Idle" so that the layer starts in it. No transition leads back to the entry
    // state, so it cannot play again later.
    if (!entry.name.empty()) {
        layer.AddState(entry.name, MakeClip(entry.name, entry.length, entry.events));
        layer.AddExitTransition(entry.name, "Idle");
    }
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    // It has no exit transition, so the end of the clip does not lead back to "Idle".
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    for (const auto& c : bools) {
        auto& state = layer.AddState(c.name, MakeClip(c.name, c.length, c.events));
        state.speedParameter = c.speedParameter.empty() ? "AttackSpeed" : c.speedParameter;
        // A bool clip can start only from these two states, so one bool attack never cuts directly
        // into another; the animator has to pass through "Idle" or "Move" first.
        for (const char* from : {"Idle", "Move"})
            layer.AddTransition(from, c.name, {AnimatorCondition::If(c.name)});
        // There is no exit at the clip's end: the state holds until game code sets "Idle" or
        // "Move", even when the clip has finished.
        layer.AddTransition(c.name, "Idle", {AnimatorCondition::If("Idle")});
        layer.AddTransition(c.name, "Move", {AnimatorCondition::If("Move")});
    }
    for (const auto& c : triggers) {
        auto& state = layer.AddState(c.name, MakeClip(c.name, c.length, c.events));
        if (!c.speedParameter.empty()) state.speedParameter = c.speedParameter;
        // Being reachable from any state, a trigger clip can interrupt a bool clip that is still
        // running, as "Summon" can interrupt the "Attack" of SummonerBoss.
        layer.AddAnyStateTransition(c.name, {AnimatorCondition::If(c.name)});
        layer.AddExitTransition(c.name, "Idle");
    }
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

// The keys are the names that the enemy builders pass to Chapter2Animator. A misspelt key gives no
// error, since the lookup falls back to "Plain".
std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // Must stay in the table, because it is the fallback for unknown names. Its attack calls no
    // handler.
    all["Plain"] = Make("Plain", {{"Attack", 0.5f, {}, ""}});
    all["SwordMan"] =
        Make("SwordMan", {{"Attack", 0.8f, {{0.4f, "SwordMeleeAttack"}, {0.75f, "EndAttackAnim"}}, ""}});
    all["SpearMan"] =
        Make("SpearMan", {{"Attack", 0.9f, {{0.45f, "SpearMeleeAttack"}, {0.85f, "EndAttackAnim"}}, ""}});
    all["Shooter"] = Make("Shooter", {{"Attack", 0.6f, {{0.3f, "Attack"}}, ""}});
    all["Wizard"] = Make("Wizard", {{"Attack", 0.8f, {{0.2f, "SetAttackPos"}, {0.5f, "Attack"}}, ""}});
    // The catapult loads its first bomb as it appears; each throw ends with the next load.
    all["Catapult"] =
        Make("Catapult", {},
             {{"Attack", 1.0f, {{0.2f, "SetAttackPos"}, {0.5f, "Attack"}, {0.9f, "ReloadBullet"}}, ""}},
             {"Reload", 0.3f, {{0.1f, "ReloadBullet"}}, ""});
    all["Summoner"] = Make("Summoner", {{"Attack", 0.8f, {{0.4f, "SummonEnemy"}}, ""}});
    all["CitizenBoss"] = Make("CitizenBoss", {{"Attack", 1.0f, {{0.5f, "Attack"}}, ""}});
    // The combo is three equal rounds 0.4 apart: dash at 0.1, stop at 0.3, damage at 0.35, then
    // 0.5, 0.7, 0.75 and 0.9, 1.1, 1.15. Each damage event follows the end of its dash, so keep
    // the three times together when moving a round. "SetShield" has no events and only plays its
    // pose.
    all["KnightBoss"] = Make(
        "KnightBoss", {},
        {{"ShieldDash", 1.1f, {{0.2f, "StartDash"}, {0.8f, "EndDash"}, {1.0f, "EndAttackAnim"}}, ""},
         {"ThrowAttack", 1.2f, {{0.3f, "ThrowShield"}, {1.1f, "EndAttackAnim"}}, ""},
         {"SlashAttack", 0.9f, {{0.4f, "SlashAttack"}, {0.8f, "EndAttackAnim"}}, ""},
         {"ComboAttack",
          1.5f,
          {{0.1f, "StartDash"},
           {0.3f, "EndDash"},
           {0.35f, "ComboAttackDamage"},
           {0.5f, "StartDash"},
           {0.7f, "EndDash"},
           {0.75f, "ComboAttackDamage"},
           {0.9f, "StartDash"},
           {1.1f, "EndDash"},
           {1.15f, "ComboAttackDamage"},
           {1.4f, "EndAttackAnim"}},
          "ComboAttackSpeed"},
         {"RoarAttack", 1.2f, {{0.5f, "ShockWaveAttack"}, {0.7f, "WindAttack"}, {1.1f, "EndAttackAnim"}}, ""},
         {"SetShield", 0.3f, {}, ""}});
    // The swing relies on the order of its events: aiming at 0.1, fixing the throw position at
    // 0.4, then the swing at 0.5 and the slash at 0.6.
    all["SpearManBoss"] = Make(
        "SpearManBoss", {},
        {{"JumpAttack", 1.6f, {{0.1f, "StartJumpAttack"}, {1.2f, "JumpAttack"}, {1.5f, "EndAttackAnim"}}, ""},
         {"Attack", 0.8f, {{0.1f, "LookAtPlayer"}, {0.4f, "SpearMeleeAttack"}, {0.7f, "EndAttackAnim"}}, ""},
         {"SwingAttack",
          1.0f,
          {{0.1f, "AimingPlayer"},
           {0.4f, "SetThrowPos"},
           {0.5f, "SwingAttack"},
           {0.6f, "SlashAttack"},
           {0.9f, "EndAttackAnim"}},
          ""},
         {"AuraAttack", 0.9f, {{0.4f, "SpearAuraAttack"}, {0.8f, "EndAttackAnim"}}, ""}});
    all["SummonerBoss"] =
        Make("SummonerBoss", {{"Attack", 0.8f, {{0.3f, "SetAttackPos"}, {0.5f, "Attack"}}, ""}},
             {{"Summon", 0.9f, {{0.5f, "SummonEnemy"}}, ""}, {"Buff", 0.8f, {{0.5f, "EndAni"}}, ""}});
    all["WizardBoss"] = Make("WizardBoss", {{"Attack", 0.8f, {{0.3f, "SetAttackPos"}, {0.5f, "Attack"}}, ""}},
                             {{"Teleport",
                               1.0f,
                               {{0.1f, "StartTeleport"}, {0.5f, "TeleportAttack"}, {0.9f, "EndTeleport"}},
                               "TeleportSpeed"}});
    return all;
}

}  // namespace

// The table is built on the first call and kept for the rest of the run, so later calls cost one
// map lookup. Callers share the returned controller and must not expect a copy of their own.
std::shared_ptr<const engine::AnimatorController> Chapter2Animator(const std::string& member) {
    static const auto all = Build();
    const auto found = all.find(member);
    return found == all.end() ? all.at("Plain") : found->second;
}

// A controller whose clips name handlers needs a line here. The pig has none, since its "Plain"
// clips carry no events.
void RegisterChapter2AnimationEvents() {
    SwordManController::RegisterAnimationEvents();
    SpearManController::RegisterAnimationEvents();
    RayMeleeController::RegisterAnimationEvents();
    CitizenController::RegisterAnimationEvents();
    ArcherGirlController::RegisterAnimationEvents();
    WizardController::RegisterAnimationEvents();
    CatapultController::RegisterAnimationEvents();
    SummonerController::RegisterAnimationEvents();
    CitizenBossController::RegisterAnimationEvents();
    KnightBossController::RegisterAnimationEvents();
    SpearManBossController::RegisterAnimationEvents();
    SummonerBossController::RegisterAnimationEvents();
    WizardBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
