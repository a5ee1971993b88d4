/*
 * Builds the animator controllers of the chapter 7 enemies and bosses, states and transitions
 * included, and returns them by member name. Make wires one state machine for both kinds: minions
 * attack while a bool is on, bosses through one trigger for each clip. Clip events name controller
 * methods, which RegisterChapter7AnimationEvents has to have registered before a clip can call
 * them. The finished controllers sit in a table that is built on the first lookup and is read-only
 * from then on.
 */
#include "content/enemies/chapter7_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_7_8/big_hand_ghoul_boss_controller.h"
#include "game/enemies/chapters_7_8/born_dragon_boss_controller.h"
#include "game/enemies/chapters_7_8/chapter7_minions.h"
#include "game/enemies/chapters_7_8/festering_ghoul_boss_controller.h"
#include "game/enemies/chapters_7_8/skeletal_hound_boss_controller.h"
#include "game/enemies/chapters_7_8/zombie_king_boss_controller.h"

namespace content::enemies {

namespace {

using Events = std::vector<std::pair<float, std::string>>;
using engine::AnimatorCondition;

// The name does double duty: it is the state's name and also the parameter that enters it, a bool
// for a minion's attack and a trigger for a boss's clip. Event times are in seconds from the
// clip's start.
struct Clip {
    std::string name;
    float length;
    Events events;
};

// Clips play once unless loop is passed; only "Idle" and "Move" pass it.
std::shared_ptr<const engine::AnimationClipInfo> MakeClip(const std::string& name, float length,
                                                          const Events& events, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

// A minion's controller: its "Attack" clip entered from "Idle" and "Move" while the bool is on and left when
// "Idle" or "Move" is set; a boss's: its clips entered by their triggers from any state, back to "Idle" at
// their end.
std::shared_ptr<const engine::AnimatorController> Make(const std::string& name, const Clip& attack,
                                                       const std::vector<Clip>& triggers = {}) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    // "Idle" starts on. These four are the only bools, so a minion's attack clip has to be called
    // "Attack": under another name its transition would test a parameter that was never added.
    made->AddBool("Idle", true).AddBool("Move").AddBool("Jump").AddBool("Attack");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    // Each trigger takes its clip's name, which is the string a boss controller has to set to play
    // it.
    for (const auto& t : triggers) made->AddTrigger(t.name);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    // Bosses pass {} for the attack, which leaves the name empty and skips this block. Without the
    // test they would get a state with no name.
    if (!attack.name.empty()) {
        // Only this state takes its speed from "AttackSpeed"; the triggered boss clips are given
        // no speed parameter.
        layer.AddState(attack.name, MakeClip(attack.name, attack.length, attack.events)).speedParameter =
            "AttackSpeed";
        for (const char* from : {"Idle", "Move"})
            layer.AddTransition(from, attack.name, {AnimatorCondition::If(attack.name)});
        // There is no exit transition out of the attack, so reaching the clip's end doesn't leave
        // it. "Idle" or "Move" has to be switched on for that, which makes the end handler in the
        // clip important.
        layer.AddTransition(attack.name, "Idle", {AnimatorCondition::If("Idle")});
        layer.AddTransition(attack.name, "Move", {AnimatorCondition::If("Move")});
    }
    for (const auto& c : triggers) {
        layer.AddState(c.name, MakeClip(c.name, c.length, c.events));
        // Being reachable from any state, a trigger can also cut into another boss clip halfway,
        // and the later events of that clip, its end handler among them, may then not come.
        layer.AddAnyStateTransition(c.name, {AnimatorCondition::If(c.name)});
        // The way back is always through "Idle", even for a moving boss; the "Move" bool then
        // takes it on from there.
        layer.AddExitTransition(c.name, "Idle");
    }
    // Death can interrupt anything. No transition starts from "Die" itself, so the body stays
    // there unless an any-state trigger is set.
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // The fallback for unknown names, which the lookup fetches with at(), so it can't be removed.
    // It has no events.
    all["Plain"] = Make("Plain", {"Attack", 0.5f, {}});
    all["ZombieCommoner"] =
        Make("ZombieCommoner", {"Attack", 0.9f, {{0.45f, "MeleeAttack"}, {0.85f, "EndAttackAnim"}}});
    // Three throws a clip: the zombie turns to the hero before the first.
    all["FattyZombie"] = Make(
        "FattyZombie",
        {"Attack", 1.2f, {{0.3f, "Attack"}, {0.55f, "Attack"}, {0.8f, "Attack"}, {1.15f, "EndAttackAnim"}}});
    // The dash effect comes on 0.1 s ahead of the dash, which then lasts 0.6 s, from 0.2 to 0.8 s.
    all["GhoulDog"] =
        Make("GhoulDog",
             {"Attack",
              1.2f,
              {{0.1f, "OnDashEffect"}, {0.2f, "StartDash"}, {0.8f, "EndDash"}, {1.15f, "EndAttackAni"}}});
    // Here the blow follows the dash: it ends at 0.5 s and "Attack" comes at 0.7 s. This
    // controller's end handler is "EndAttack", while others use "EndAttackAni" or "EndAttackAnim",
    // so copy the name from the right controller.
    all["NormalGghoul"] =
        Make("NormalGghoul",
             {"Attack",
              1.3f,
              {{0.15f, "StartDashAttack"}, {0.5f, "EndDash"}, {0.7f, "Attack"}, {1.25f, "EndAttack"}}});
    all["RangedGhoul"] = Make("RangedGhoul", {"Attack", 0.8f, {{0.4f, "Attack"}, {0.75f, "EndAttack"}}});
    // Bosses.
    all["BigHandGhoulBoss"] = Make(
        "BigHandGhoulBoss", {},
        {{"GroundAttack", 1.2f, {{0.4f, "GroundAttackEffect"}, {1.15f, "EndAttackAni"}}},
         {"TripleAttack",
          2.0f,
          {{0.1f, "LookPlayer"},
           {0.5f, "TripleAttack"},
           {1.0f, "TripleAttack"},
           {1.5f, "TripleAttack"},
           {1.95f, "EndAttackAni"}}},
         {"NormalAttack", 1.2f, {{0.1f, "LookPlayer"}, {0.7f, "NormalAttack"}, {1.15f, "EndAttackAni"}}}});
    // The area attack starts at 0.1 s and runs 4.6 s, to 4.7 s, so the end handler at 4.75 s just
    // clears it; a longer sequence needs a longer clip. The laser's three calls are over by 0.8 s,
    // and the remaining 2.15 s before the end handler leave them time to play out.
    all["BornDragonBoss"] = Make(
        "BornDragonBoss", {},
        {{"TailAttack",
          1.5f,
          {{0.3f, "StartTailAttack"},
           {0.6f, "TailBulletAttack"},
           {0.9f, "EndTailAttack"},
           {1.45f, "EndAttackAni"}}},
         {"Dash", 2.0f, {{0.1f, "StartDash"}, {1.6f, "EndDash"}, {1.95f, "EndAttackAni"}}},
         {"LaserAttack",
          3.0f,
          {{0.2f, "LaserAttack"}, {0.5f, "LaserAttack"}, {0.8f, "LaserAttack"}, {2.95f, "EndAttackAni"}}},
         // The lane attack's own sequence runs 4.6 s from its start.
         {"AreaAttack", 4.8f, {{0.1f, "StartAreaAttack"}, {4.75f, "EndAttackAni"}}}});
    // SpinDash has an event to end the dash at 0.8 s but none to start it, so the start has to
    // come from outside the clip. The second splash is prepared at 1.3 s and lands 0.4 s later.
    all["FesteringGhoulBoss"] =
        Make("FesteringGhoulBoss", {},
             {{"SpinDash",
               2.2f,
               {{0.8f, "EndSpinDash"},
                {1.1f, "SplashAttack"},
                {1.3f, "OnSplashAttack2"},
                {1.7f, "SplashAttack2"},
                {2.15f, "EndAttackAni"}}},
              {"NormalAttack", 1.0f, {{0.5f, "NormalAttack"}, {0.95f, "EndAttackAni"}}},
              {"EruptionAttack",
               1.8f,
               {{0.3f, "EruptionAttack"},
                {0.8f, "EruptionAttack"},
                {1.3f, "EruptionAttack"},
                {1.75f, "EndAttackAni"}}}});
    // The two shot clips share the same timing and differ only in the handler. In JumpAttack the
    // wave starts 0.15 s after the jump's hit and is released at 1.2 s.
    all["SkeletalHoundBoss"] = Make(
        "SkeletalHoundBoss", {},
        {{"DirAttack", 1.0f, {{0.1f, "LookPlayer"}, {0.4f, "ShootDirChangeBullet"}, {0.95f, "EndAttackAni"}}},
         {"SplitAttack", 1.0f, {{0.1f, "LookPlayer"}, {0.4f, "SplitBulletAttack"}, {0.95f, "EndAttackAni"}}},
         {"JumpAttack",
          1.6f,
          {{0.1f, "StartJumpAttack"},
           {0.55f, "JumpAttack"},
           {0.7f, "StartBornWaveAttack"},
           {1.2f, "BornWaveAttack"},
           {1.55f, "EndAttackAni"}}}});
    // The trigger is spelled "RoraAttack" and its handler "RoarAttack"; each must match its own
    // counterpart in the controller. Summon calls "SummonEnemy" three times, so one clip means
    // three summon calls.
    all["ZombieKingBoss"] = Make(
        "ZombieKingBoss", {},
        {{"BiteDash", 1.2f, {{0.2f, "StartBiteDash"}, {0.7f, "EndBiteDash"}, {1.15f, "EndAttackAni"}}},
         {"RoraAttack", 1.6f, {{0.3f, "RoarAttack"}, {1.55f, "EndAttackAni"}}},
         {"SmashAttack", 1.2f, {{0.5f, "CurveBulletAttack2"}, {1.15f, "EndAttackAni"}}},
         {"ExplosionAttack", 1.0f, {{0.5f, "ExplosionAttack"}, {0.95f, "EndAttackAni"}}},
         {"Summon",
          1.5f,
          {{0.4f, "SummonEnemy"}, {0.7f, "SummonEnemy"}, {1.0f, "SummonEnemy"}, {1.45f, "EndAttackAni"}}}});
    return all;
}

}  // namespace

// Callers share one controller per member and get it as a pointer to const, so state that belongs
// to a single enemy can't be kept in it.
std::shared_ptr<const engine::AnimatorController> Chapter7Animator(const std::string& member) {
    static const auto all = Build();
    const auto found = all.find(member);
    return found == all.end() ? all.at("Plain") : found->second;
}

void RegisterChapter7AnimationEvents() {
    ZombieCommonerController::RegisterAnimationEvents();
    FattyZombieController::RegisterAnimationEvents();
    GhoulDogController::RegisterAnimationEvents();
    NormalGghoulController::RegisterAnimationEvents();
    // The "RangedGhoul" clips are served by Chapter7RangedGhoul, the one class here whose name
    // doesn't follow the Controller pattern.
    Chapter7RangedGhoul::RegisterAnimationEvents();
    BigHandGhoulBossController::RegisterAnimationEvents();
    BornDragonBossController::RegisterAnimationEvents();
    FesteringGhoulBossController::RegisterAnimationEvents();
    SkeletalHoundBossController::RegisterAnimationEvents();
    ZombieKingBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
