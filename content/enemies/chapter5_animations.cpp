/*
 * Describes in code the animator controllers of the chapter 5 enemies: their states, the
 * transitions between them and the moments at which a clip calls a handler. Minion and Boss are
 * the two state machine shapes, and Build fills a table with one controller per member name.
 * Chapter5Animator builds that table on its first call and hands out shared, read-only entries
 * from then on. The clips name their handlers only as strings, so RegisterChapter5AnimationEvents
 * has to make those names known before the clips play.
 */
#include "content/enemies/chapter5_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_5_6/chapter5_minions.h"
#include "game/enemies/chapters_5_6/dwarf_gun_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_king_boss_controller.h"
#include "game/enemies/chapters_5_6/dwarf_mecha_boss_controller.h"
#include "game/enemies/chapters_5_6/mecha_golem_boss_controller.h"

namespace content::enemies {

namespace {

using Events = std::vector<std::pair<float, std::string>>;
using Clip = std::shared_ptr<engine::AnimationClipInfo>;
using engine::AnimatorCondition;

// Event times are seconds from the start of the clip and must lie within `length`. The tables
// below put the last event slightly before the end, such as 0.75 in a clip of 0.8.
Clip MakeClip(const std::string& name, float length, const Events& events, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

// A minion: "Idle", "Move", "Attack" (the attack clip) and "Die".
std::shared_ptr<engine::AnimatorController> Minion(const std::string& name, float attackLength,
                                                   const Events& attack) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    // The bools act as a selector, with "Idle" on at the start. The controller must switch the old
    // one off when it switches a new one on: with "Idle" and "Attack" both on, the conditions for
    // entering and for leaving the attack hold at once.
    made->AddBool("Idle", true).AddBool("Move").AddBool("Attack").AddBool("Jump");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    // The speed parameter scales the clip and its events together. At an AttackSpeed of 2, a hit
    // set at 0.4 s comes after 0.2 s.
    layer.AddState("Attack", MakeClip("Attack", attackLength, attack)).speedParameter = "AttackSpeed";
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    for (const char* from : {"Idle", "Move"})
        layer.AddTransition(from, "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    // The attack does not loop and has no exit at its end. It is left only when "Idle" or "Move"
    // comes on, or through "Die".
    layer.AddTransition("Attack", "Idle", {AnimatorCondition::If("Idle")});
    layer.AddTransition("Attack", "Move", {AnimatorCondition::If("Move")});
    // Death can interrupt each of the other states, and nothing leads out of "Die" again.
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

struct TriggerClip {
    std::string trigger;
    float length;
    Events events;
};

// A boss: "Idle" and "Die", and one clip per trigger, entered from any state (again from itself, so a
// dash chains into the next) and left for "Idle" at its end.
std::shared_ptr<engine::AnimatorController> Boss(const std::string& name,
                                                 const std::vector<TriggerClip>& clips) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    made->AddBool("Idle", true).AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    // Each trigger's name also serves as the name of its state and clip, so the names must differ
    // from each other and from "Idle" and "Die".
    for (const auto& t : clips) made->AddTrigger(t.trigger);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    for (const auto& t : clips) {
        layer.AddState(t.trigger, MakeClip(t.trigger, t.length, t.events));
        layer.AddAnyStateTransition(t.trigger, {AnimatorCondition::If(t.trigger)}).canTransitionToSelf = true;
        // Needs no condition from the controller, unlike a minion's attack, which waits for a
        // bool.
        layer.AddExitTransition(t.trigger, "Idle");
    }
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // Shared by the two plain melee minions: the hit falls halfway through their clip of 0.8 s and
    // the end event 0.05 s before it stops. Handler names must match the registered ones letter
    // for letter, including odd spellings such as "NormalAttakc2" and the difference between
    // "EndAttackAnim" and "EndAttackAni".
    const Events melee = {{0.4f, "MeleeAttack"}, {0.75f, "EndAttackAnim"}};
    // This entry must stay, as Chapter5Animator falls back on it for names the table lacks. Its
    // attack clip calls no handler.
    all["Plain"] = Minion("Plain", 0.5f, {});
    all["Cannon"] = Minion("Cannon", 0.6f, {{0.3f, "Attack"}});
    all["DwarfDrunk"] = Minion("DwarfDrunk", 0.8f, melee);
    all["MechaMini"] = Minion("MechaMini", 0.8f, melee);
    // The hammer lunges from 0.2 s to 0.45 s and strikes as it lands.
    all["DwarfHammer"] = Minion(
        "DwarfHammer", 1.0f,
        {{0.2f, "StartDashAttack"}, {0.45f, "EndDash"}, {0.5f, "MeleeAttack"}, {0.95f, "EndAttackAnim"}});
    all["DwarfExplorer"] = Minion("DwarfExplorer", 0.8f, {{0.4f, "Attack"}, {0.75f, "EndAttack"}});
    all["DwarfScout"] = Minion("DwarfScout", 0.6f, {{0.3f, "Attack"}, {0.55f, "EndAttack"}});
    // The gunner: the aiming patterns 1 and 3 fire fans, the five-shot fan twice so its counter pairs.
    all["DwarfGunBoss"] = Boss(
        "DwarfGunBoss",
        {{"Attack", 1.0f, {{0.4f, "GuidedAttack"}, {0.95f, "EndAttackAni"}}},
         {"Attack1", 1.2f, {{0.4f, "NormalAttack"}, {0.8f, "NormalAttack"}, {1.15f, "EndAttackAni"}}},
         {"Attack2", 1.0f, {{0.5f, "GrenadeAttack"}, {0.95f, "EndAttackAni"}}},
         {"Attack3", 1.2f, {{0.4f, "NormalAttakc2"}, {0.8f, "NormalAttakc2"}, {1.15f, "EndAttackAni"}}}});
    // The dash runs from 0.1 s to 0.9 s, so the boss moves for 0.8 s of a clip of 1.05 s.
    // "EndDashAni" follows at 1.0 s as a separate step.
    all["DwarfKingBoss"] =
        Boss("DwarfKingBoss",
             {{"Attack", 1.0f, {{0.4f, "ThrowAttack"}, {0.95f, "EndAttackAni"}}},
              {"Attack2", 1.2f, {{0.4f, "MeleeAttack"}, {0.7f, "SkyAxeAttack"}, {1.15f, "EndAttackAni"}}},
              {"Dash", 1.05f, {{0.1f, "StartDash"}, {0.9f, "EndDash"}, {1.0f, "EndDashAni"}}}});
    // Start and end events come in pairs: the dash takes 0.25 s and is over before the slash at
    // 0.6 s, while the swing and the aimed fire last 1 s each. When moving a start, move its end
    // too.
    all["DwarfMechaBoss"] = Boss(
        "DwarfMechaBoss",
        {{"DashAttack",
          1.0f,
          {{0.2f, "StartDash"}, {0.45f, "EndDash"}, {0.6f, "SlashAttack"}, {0.95f, "EndAttackAnim"}}},
         {"Attack", 1.4f, {{0.2f, "StartSwingAttack"}, {1.2f, "EndSwingAttack"}, {1.35f, "EndAttackAnim"}}},
         {"Attack2",
          1.8f,
          {{0.6f, "StartAimingAttack"}, {1.6f, "EndAimingAttack"}, {1.75f, "EndAttackAnim"}}}});
    // The golem's leap lasts at most 40 frames from 0.3 s; it lands at 1.0 s.
    all["MechaGolemBoss"] = Boss(
        "MechaGolemBoss",
        {{"Attack",
          1.0f,
          {{0.3f, "StartFistAttack"},
           {0.5f, "PlayFistAttackSound"},
           {0.7f, "EndFistAttack"},
           {0.95f, "EndAttackAni"}}},
         {"Attack2", 1.6f, {{0.2f, "StartRangeAttack"}, {1.4f, "EndRangeAttack"}, {1.55f, "EndAttackAni"}}},
         {"Attack3", 1.5f, {{0.3f, "StartJumpAttack"}, {1.0f, "EndJumpAttack"}, {1.45f, "EndAttackAni"}}}});
    // The ship's riding dwarf waves at every attack turn; the ship itself has no clips.
    all["DwarfShipRider"] = Boss("DwarfShipRider", {{"Attack", 0.6f, {}}});
    // An empty clip list is valid and leaves a controller with only "Idle" and "Die".
    all["DwarfShipBoss"] = Boss("DwarfShipBoss", {});
    return all;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> Chapter5Animator(const std::string& member) {
    // Built once, on the first call, and kept until the program ends. Enemies of one kind share
    // the same controller, which is why it is handed out as const.
    static const auto all = Build();
    const auto found = all.find(member);
    // An unknown name does not fail but gets the "Plain" timeline, so a misspelled member shows up
    // as an enemy whose attack events never fire.
    return found == all.end() ? all.at("Plain") : found->second;
}

std::shared_ptr<const engine::AnimatorController> GearWallAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("GearWall");
        made->AddFloat("Dir", 1.0f);
        engine::AnimatorControllerLayer& layer = made->AddLayer();
        // The only state, so the wall keeps turning for as long as its animator runs, at the speed
        // held in "Dir".
        layer.AddState("Turn", MakeClip("Turn", 1.0f, {}, true)).speedParameter = "Dir";
        return made;
    }();
    return controller;
}

void RegisterChapter5AnimationEvents() {
    // A new controller whose clips carry events needs its line here. The falcon, the ship and the
    // gear walls have none, because their clips call no handlers.
    CannonController::RegisterAnimationEvents();
    DwarfDrunkController::RegisterAnimationEvents();
    DwarfHammerController::RegisterAnimationEvents();
    MechaMiniController::RegisterAnimationEvents();
    DwarfExplorerController::RegisterAnimationEvents();
    DwarfScoutController::RegisterAnimationEvents();
    DwarfGunBossController::RegisterAnimationEvents();
    DwarfKingBossController::RegisterAnimationEvents();
    DwarfMechaBossController::RegisterAnimationEvents();
    MechaGolemBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
