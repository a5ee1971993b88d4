/*
 * Describes the chapter 8 timelines as data and turns them into animator controllers. Build lists
 * the clips of each member, Make lays out the states and transitions they share, and MakeClip
 * attaches the timed events. Chapter8Animator builds the whole table on its first call and
 * afterwards hands out the same controllers to whoever asks. The events hold only handler names,
 * so RegisterChapter8AnimationEvents has to make those names known before a clip plays.
 */
#include "content/enemies/chapter8_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_7_8/chapter8_bosses.h"
#include "game/enemies/chapters_7_8/chapter8_minions.h"

namespace content::enemies {

namespace {

using Events = std::vector<std::pair<float, std::string>>;
using engine::AnimatorCondition;

// An event's time is counted from the start of the clip, on the same scale as length. In the clips
// below that have events, the last one comes 0.05 before the end, for example 1.15 in a clip of
// 1.2, so that it falls inside the clip.
struct Clip {
    std::string name;
    float length;
    Events events;
};

std::shared_ptr<const engine::AnimationClipInfo> MakeClip(const std::string& name, float length,
                                                          const Events& events, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

// A minion's controller: its "Attack" clip entered from "Idle" and "Move" while the bool is on and left when
// "Idle" or "Move" is set; clips by trigger entered from any state, back to "Idle" at their end.
std::shared_ptr<const engine::AnimatorController> Make(const std::string& name, const Clip& attack,
                                                       const std::vector<Clip>& triggers = {}) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    // Idle starts out true to agree with the state the enemy begins in. These names are the
    // parameters that the conditions below refer to.
    made->AddBool("Idle", true).AddBool("Move").AddBool("Jump").AddBool("Attack");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    // Each trigger shares its name with its clip and state, so a single string in the table sets
    // up all three.
    for (const auto& t : triggers) made->AddTrigger(t.name);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    // Bosses pass an empty Clip and get no "Attack" state at all. For the others the clip's name
    // is also the condition's name, so it has to be "Attack", the bool declared above.
    if (!attack.name.empty()) {
        // A clip without events has no moment at which it is over, so it repeats until the "Idle"
        // or "Move" bool ends it. A clip with events plays once.
        const bool loop = attack.events.empty();
        layer.AddState(attack.name, MakeClip(attack.name, attack.length, attack.events, loop))
            .speedParameter = "AttackSpeed";
        for (const char* from : {"Idle", "Move"})
            layer.AddTransition(from, attack.name, {AnimatorCondition::If(attack.name)});
        // There is no exit at the end of the attack clip: the state is left only when a bool is
        // set or a trigger fires.
        layer.AddTransition(attack.name, "Idle", {AnimatorCondition::If("Idle")});
        layer.AddTransition(attack.name, "Move", {AnimatorCondition::If("Move")});
    }
    for (const auto& c : triggers) {
        // Unlike the attack clip, a triggered clip gets no speed parameter, so "AttackSpeed" is
        // not tied to it.
        layer.AddState(c.name, MakeClip(c.name, c.length, c.events));
        layer.AddAnyStateTransition(c.name, {AnimatorCondition::If(c.name)});
        // The way back leads through "Idle" even if another bool is on; the ordinary transition
        // from "Idle" then takes over, to "Move" for instance.
        layer.AddExitTransition(c.name, "Idle");
    }
    // No transition starts at "Die", so a dead enemy does not drift back to "Idle" when the clip
    // ends.
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // The fallback for names the table does not hold. Its attack loops and sends no events.
    all["Plain"] = Make("Plain", {"Attack", 0.5f, {}});
    // The dash lasts from 0.2 to 0.5 and the blow follows at 0.6, once the cyclops has stopped.
    all["Cyclops"] = Make(
        "Cyclops",
        {"Attack",
         1.2f,
         {{0.2f, "StartDashAttack"}, {0.5f, "EndDash"}, {0.6f, "MeleeAttack"}, {1.15f, "EndAttackAnim"}}});
    all["OrcWarrior"] = Make("OrcWarrior", {"Attack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttackAnim"}}});
    // Shared by the bomb thrower and the grunt, whose builders both ask for this name.
    all["DemonRanged"] = Make("DemonRanged", {"Attack", 0.8f, {{0.4f, "Attack"}, {0.75f, "EndAttack"}}});
    all["StoneGolem"] = Make("StoneGolem", {"Attack", 1.0f, {{0.4f, "Attack"}, {0.95f, "EndAttack"}}});
    // The flames last 1.0, from the event at 0.3 to the one at 1.3.
    all["DemonFatty"] = Make(
        "DemonFatty", {"Attack", 1.8f, {{0.3f, "Attack"}, {1.3f, "EndSpreadAttack"}, {1.75f, "EndAttack"}}});
    all["DemonImp"] = Make(
        "DemonImp", {"Attack",
                     1.3f,
                     {{0.1f, "StartDashAttack"}, {0.6f, "EndDash"}, {0.7f, "Attack"}, {1.25f, "EndAttack"}}});
    // The charge loops on the "Attack" bool; the fire clip sends one event per volley.
    all["MicroDemon"] = Make("MicroDemon", {"Attack", 0.5f, {}},
                             {{"Fire",
                               1.2f,
                               {{0.2f, "BulletAttack"},
                                {0.5f, "BulletAttack"},
                                {0.8f, "BulletAttack"},
                                {1.15f, "EndBulletAttack"}}}});
    // Bosses.
    all["CyclopsBoss"] = Make(
        "CyclopsBoss", {},
        {{"JumpAttack", 1.3f, {{0.2f, "StartJumpAttack"}, {0.6f, "JumpAttack"}, {1.25f, "EndAttackAni"}}},
         {"NormalAttack", 1.1f, {{0.45f, "NormalAttack"}, {1.05f, "EndAttackAni"}}},
         {"SpinDash",
          2.2f,
          {{0.3f, "SpinAttack"},
           {0.7f, "StartSpinDash"},
           {1.3f, "EndSpinDash"},
           {1.5f, "SplashAttack"},
           {2.15f, "EndAttackAni"}}}});
    // Handler names are matched as text, so uneven spellings such as "StartBreathAttack" beside
    // "EndBreatheAttack" must stay exactly as the controller registers them.
    all["DemonBoss"] =
        Make("DemonBoss", {},
             {{"BreathAttack",
               2.2f,
               {{0.4f, "StartBreathAttack"}, {1.8f, "EndBreatheAttack"}, {2.15f, "EndAttackAni"}}},
              {"SmashAttack", 1.2f, {{0.4f, "SmashAttack"}, {1.15f, "EndAttackAni"}}},
              {"SpawnAttack", 1.0f, {{0.4f, "SpawnBulletAttack"}, {0.95f, "EndAttackAni"}}}});
    // The boss turns to the player at 0.1, before the dash starts at 0.2, so the dash goes where
    // the player was just then. "PlusAttack" has only a sound and its end event.
    all["HatGhoulBoss"] = Make("HatGhoulBoss", {},
                               {{"NormalAttack",
                                 1.3f,
                                 {{0.1f, "LookPlayer"},
                                  {0.2f, "StartDash"},
                                  {0.4f, "EndDash"},
                                  {0.5f, "NormalAttack"},
                                  {1.25f, "EndAttackAni"}}},
                                {"ReflectAttack", 1.0f, {{0.4f, "ReflectAttack"}, {0.95f, "EndAttackAni"}}},
                                {"PlusAttack", 1.0f, {{0.3f, "PlayAttackSound"}, {0.95f, "EndAttackAni"}}}});
    // "WarningAttack" carries nothing but its end event, so no event of this clip launches a shot.
    all["LichKingBoss"] = Make("LichKingBoss", {},
                               {{"WarningAttack", 1.2f, {{1.15f, "EndAttackAni"}}},
                                {"ChainAttack", 1.2f, {{0.6f, "ChainAttack"}, {1.15f, "EndAttackAni"}}},
                                {"CircleAttack", 1.0f, {{0.4f, "CirclaAttack"}, {0.95f, "EndAttackAni"}}},
                                {"BreatheAttack", 1.0f, {{0.4f, "BreatheAttack"}, {0.95f, "EndAttackAni"}}},
                                {"CallDragon", 1.2f, {{0.5f, "CallBornDragon"}, {1.15f, "EndAttackAni"}}}});
    all["LichKingBossDragon"] =
        Make("LichKingBossDragon", {},
             {{"NormalAttack", 1.0f, {{0.4f, "NormalAttack"}, {0.95f, "EndAttackAni"}}},
              {"BreatheAttack",
               2.5f,
               {{0.3f, "StartBreatheAttack"}, {2.0f, "EndBreathAttack"}, {2.45f, "EndAttackAni"}}}});
    // The combo calls the same handler at 0.3 and 0.7 and turns to the player in between, at 0.5,
    // so the second blow can take a new direction.
    all["OrcWarriorBoss"] =
        Make("OrcWarriorBoss", {},
             {{"BladeAttack", 1.0f, {{0.4f, "BladeAttack"}, {0.95f, "EndAttackAni"}}},
              {"ComboAttack",
               2.0f,
               {{0.3f, "ComboAttack"},
                {0.5f, "LookPlayer"},
                {0.7f, "ComboAttack"},
                {1.2f, "FinalComboAttack"},
                {1.95f, "EndAttackAni"}}},
              {"SholderAttack", 1.0f, {{0.4f, "SholderAttack"}, {0.95f, "EndAttackAni"}}}});
    return all;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> Chapter8Animator(const std::string& member) {
    // Built once, on the first call, and kept for the rest of the run. Enemies of one kind share
    // one controller, which is why it is handed out as const.
    static const auto all = Build();
    const auto found = all.find(member);
    // A misspelt name raises no error: the enemy gets the "Plain" timeline, whose clips never call
    // a handler.
    return found == all.end() ? all.at("Plain") : found->second;
}

// A controller that brings handlers of its own needs a line here, because the clips know them by
// name only.
void RegisterChapter8AnimationEvents() {
    CyclopsController::RegisterAnimationEvents();
    OrcWarriorController::RegisterAnimationEvents();
    Chapter8Wanderer::RegisterAnimationEvents();
    DemonFattyController::RegisterAnimationEvents();
    DemonImpController::RegisterAnimationEvents();
    MicroDemonController::RegisterAnimationEvents();
    Chapter8Boss::RegisterAnimationEvents();
    CyclopsBossController::RegisterAnimationEvents();
    DemonBossController::RegisterAnimationEvents();
    HatGhoulBossController::RegisterAnimationEvents();
    LichKingBossController::RegisterAnimationEvents();
    LichKingBossDragon::RegisterAnimationEvents();
    OrcWarriorBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
