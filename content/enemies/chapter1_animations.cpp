/*
 * Builds the animator controllers of the chapter 1 enemies and bosses in code, and hands them out
 * by name. Build describes each member as clip lengths plus timed handler names, and Make turns
 * that description into one layer of states, parameters and transitions. Chapter1Animator runs
 * Build on its first call and serves the finished table from then on. The clips refer to handlers
 * only by string, so RegisterChapter1AnimationEvents has to register the controllers' handlers
 * under the same names that Build uses.
 */
#include "content/enemies/chapter1_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_1_2/archer_boss_controller.h"
#include "game/enemies/chapters_1_2/bomb_remain_archer_controller.h"
#include "game/enemies/chapters_1_2/dryad_boss_controller.h"
#include "game/enemies/chapters_1_2/goblin_archer_controller.h"
#include "game/enemies/chapters_1_2/goblin_magic_boss_controller.h"
#include "game/enemies/chapters_1_2/goblin_magic_controller.h"
#include "game/enemies/chapters_1_2/goblin_melee_controller.h"
#include "game/enemies/chapters_1_2/goblin_stone_controller.h"
#include "game/enemies/chapters_1_2/sting_controller.h"
#include "game/enemies/chapters_1_2/treant_controller.h"

namespace content::enemies {

namespace {

using Events = std::vector<std::pair<float, std::string>>;
using Clip = std::shared_ptr<engine::AnimationClipInfo>;
using engine::AnimatorCondition;

// Copies every (time, handler) pair into a new clip. Times count from the start of the clip, so
// they need to lie inside its length: in a clip of 0.8 an event at 0.4 comes halfway through.
Clip MakeClip(const std::string& name, float length, const Events& events, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

// A clip played once on a trigger from any state, then back to "Idle".
struct TriggerClip {
    // Serves as both the parameter name and the state name, so it must differ from the names Make
    // adds for every member.
    std::string trigger;
    float length;
    Events events;
    // Empty leaves the state without a speed parameter. A name other than "AttackSpeed" is
    // declared by Make as a float starting at 1.
    std::string speedParameter;
};

// A clip driven by a bool of its own, entered from "Idle" and "Move" and left when "Idle" is set.
struct BoolClip {
    std::string parameter;
    float length;
    Events events;
    // Make does not declare this name as it does for trigger clips, so a value here has to be one
    // of the floats that exist anyway, "AttackSpeed" or "MoveSpeed".
    std::string speedParameter;
};

// Parameters are declared first, then the states and the transitions that refer to them by name.
// The shared states are the same for every member; only the attack length and events, the optional
// jump and the extra clips vary.
std::shared_ptr<engine::AnimatorController> Make(const std::string& name, float attackLength,
                                                 const Events& attack, float jumpLength = 0.0f,
                                                 const Events& jump = {},
                                                 const std::vector<BoolClip>& bools = {},
                                                 const std::vector<TriggerClip>& triggers = {}) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    // "Idle" starts out true. "Jump" is declared even for members that get no "Jump" state, so
    // setting that bool still refers to a known parameter.
    made->AddBool("Idle", true).AddBool("Move").AddBool("Attack").AddBool("Jump");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    for (const auto& b : bools) made->AddBool(b.parameter);
    for (const auto& t : triggers) made->AddTrigger(t.trigger);
    // "AttackSpeed" is skipped because it was declared above. The dryad's "SpreadAttack" reuses it
    // that way, while "FireWall" brings in "BossAttackSpeed" as a new float.
    for (const auto& t : triggers) {
        if (!t.speedParameter.empty() && t.speedParameter != "AttackSpeed")
            made->AddFloat(t.speedParameter, 1.0f);
    }
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    layer.AddState("Attack", MakeClip("Attack", attackLength, attack)).speedParameter = "AttackSpeed";
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    for (const char* from : {"Idle", "Move"})
        layer.AddTransition(from, "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    // The attack has no exit transition, so the end of its clip does not leave the state. It holds
    // until "Idle" or "Move" is set.
    layer.AddTransition("Attack", "Idle", {AnimatorCondition::If("Idle")});
    layer.AddTransition("Attack", "Move", {AnimatorCondition::If("Move")});
    // A length of zero means the member has no jump, and neither the state nor its transitions are
    // made. Callers that need the later arguments pass 0.0f and an empty list to get past it.
    if (jumpLength > 0.0f) {
        layer.AddState("Jump", MakeClip("Jump", jumpLength, jump));
        for (const char* from : {"Idle", "Move", "Attack"})
            layer.AddTransition(from, "Jump", {AnimatorCondition::If("Jump")});
        // Both conditions must hold: with "Jump" cleared but "Idle" still false, the state stays
        // in the jump. There is no direct way to "Move"; it goes through "Idle".
        layer.AddTransition("Jump", "Idle",
                            {AnimatorCondition::IfNot("Jump"), AnimatorCondition::If("Idle")});
    }
    for (const auto& b : bools) {
        auto& state = layer.AddState(b.parameter, MakeClip(b.parameter, b.length, b.events));
        if (!b.speedParameter.empty()) state.speedParameter = b.speedParameter;
        for (const char* from : {"Idle", "Move"})
            layer.AddTransition(from, b.parameter, {AnimatorCondition::If(b.parameter)});
        layer.AddTransition(b.parameter, "Idle", {AnimatorCondition::If("Idle")});
        layer.AddTransition(b.parameter, "Move", {AnimatorCondition::If("Move")});
    }
    for (const auto& t : triggers) {
        auto& state = layer.AddState(t.trigger, MakeClip(t.trigger, t.length, t.events));
        if (!t.speedParameter.empty()) state.speedParameter = t.speedParameter;
        // The trigger can interrupt whatever state is playing, an attack included. The exit
        // transition then returns to "Idle" without any bool being set, unlike the bool clips
        // above.
        layer.AddAnyStateTransition(t.trigger, {AnimatorCondition::If(t.trigger)});
        layer.AddExitTransition(t.trigger, "Idle");
    }
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    all["GoblinMelee"] = Make("GoblinMelee", 0.8f, {{0.4f, "MeleeAttack"}, {0.75f, "EndAttackAnim"}});
    all["GoblinArcher"] = Make("GoblinArcher", 0.6f, {{0.3f, "Attack"}});
    all["GoblinStone"] = Make("GoblinStone", 0.8f, {{0.4f, "Attack"}});
    all["GoblinMagic"] = Make("GoblinMagic", 0.8f, {{0.4f, "Attack"}});
    all["Sting"] = Make("Sting", 0.6f, {{0.25f, "Attack"}, {0.55f, "EndAttackAni"}});
    // The fallback for unknown names, also asked for by name for kinds without clips of their own.
    // Its attack carries no events, so it calls no handler.
    all["Plain"] = Make("Plain", 0.5f, {});
    all["Treant"] = Make("Treant", 0.5f, {}, 1.2f, {{0.3f, "JumpAttack"}, {1.1f, "EndJumpAttack"}});
    all["ArcherBoss"] = Make("ArcherBoss", 0.8f, {{0.4f, "Attack"}});
    all["DryadBoss"] = Make("DryadBoss", 1.0f, {{0.4f, "SlowAttack"}, {0.9f, "EndAttackAni"}}, 0.0f, {}, {},
                            {{"SpreadAttack", 0.5f, {{0.3f, "SpreadAttack"}}, "AttackSpeed"},
                             {"EndCharg", 0.5f, {{0.1f, "ShootSpreadBullet"}}, ""},
                             {"Summon", 0.8f, {{0.4f, "SummonEnemay"}}, ""},
                             {"RootAttack", 1.0f, {{0.8f, "RootAttack"}}, ""}});
    // "BossAttack" names "ReflectAttack" twice, at 0.3 and 0.6 of a 0.9 clip, so one pass through
    // the clip calls the handler two times.
    all["GoblinMagicBoss"] =
        Make("GoblinMagicBoss", 0.8f, {{0.4f, "Attack"}}, 0.0f, {},
             {{"BossAttack", 0.9f, {{0.3f, "ReflectAttack"}, {0.6f, "ReflectAttack"}}, ""}},
             {{"Shield", 0.4f, {{0.1f, "SetShield"}}, ""},
              {"FireWall", 1.0f, {{0.5f, "StartFireWall"}}, "BossAttackSpeed"}});
    return all;
}

}  // namespace

// The table is built once, on the first call, and all users of a name share the same const
// controller. An unknown or misspelt name gives "Plain" instead of an error, which shows up as an
// enemy whose attack clip calls nothing.
std::shared_ptr<const engine::AnimatorController> Chapter1Animator(const std::string& member) {
    static const auto all = Build();
    const auto found = all.find(member);
    return found == all.end() ? all.at("Plain") : found->second;
}

void RegisterChapter1AnimationEvents() {
    GoblinMeleeController::RegisterAnimationEvents();
    GoblinArcherController::RegisterAnimationEvents();
    GoblinStoneController::RegisterAnimationEvents();
    GoblinMagicController::RegisterAnimationEvents();
    // This controller has no timeline under its own name. Its template plays the "GoblinMagic"
    // clips, whose "Attack" event needs a handler on this class as well.
    BombRemainArcherController::RegisterAnimationEvents();
    StingController::RegisterAnimationEvents();
    TreantController::RegisterAnimationEvents();
    ArcherBossController::RegisterAnimationEvents();
    DryadBossController::RegisterAnimationEvents();
    GoblinMagicBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
