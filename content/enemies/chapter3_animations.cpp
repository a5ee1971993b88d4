/*
 * Builds one animator controller in code for each chapter 3 member and hands it out by name. Build
 * fills a map with each member's clip lengths and event times, and Make turns those timings into
 * states, parameters and transitions around a common set. Chapter3Animator builds the map on its
 * first call and shares the same controllers with later callers. Event times are in seconds from
 * the start of the clip, and the event names are the strings the relay passes on to the
 * controllers.
 */
#include "content/enemies/chapter3_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip_info.h"

namespace content::enemies {

namespace {

using Events = std::vector<std::pair<float, std::string>>;
using Clip = std::shared_ptr<engine::AnimationClipInfo>;
using engine::AnimatorCondition;

// Event times must lie within the length for the event to be reached; the tables below keep the
// last one slightly before the end, such as 0.75 s in a 0.8 s clip.
Clip MakeClip(const std::string& name, float length, const Events& events, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

// A clip played once on a trigger from any state, then back to "Idle".
struct TriggerClip {
    // This one string names the trigger parameter, the state and the clip, so a controller fires
    // the clip by its name.
    std::string trigger;
    float length;
    Events events;
    // Left empty, the state gets no speed parameter. A name given here must also be in the floats
    // list passed to Make, which is where the parameter gets declared.
    std::string speedParameter = {};
};

std::shared_ptr<engine::AnimatorController> Make(const std::string& name, float attackLength,
                                                 const Events& attack,
                                                 const std::vector<TriggerClip>& triggers = {},
                                                 const std::vector<std::string>& floats = {}) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    made->AddBool("Idle", true).AddBool("Move").AddBool("Attack").AddBool("Jump");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    // Extra floats start at 1, so a clip tied to one runs at its written timing until a controller
    // changes the value.
    for (const auto& f : floats) made->AddFloat(f, 1.0f);
    for (const auto& t : triggers) made->AddTrigger(t.trigger);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    layer.AddState("Attack", MakeClip("Attack", attackLength, attack)).speedParameter = "AttackSpeed";
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    // Attack is entered from Idle and Move alone. An "Attack" bool set during a trigger clip
    // therefore takes effect once that clip has returned to Idle.
    for (const char* from : {"Idle", "Move"})
        layer.AddTransition(from, "Attack", {AnimatorCondition::If("Attack")});
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    // Attack has no exit transition: the end of its clip does not leave the state. The controller
    // has to set "Idle" or "Move", or fire a trigger.
    layer.AddTransition("Attack", "Idle", {AnimatorCondition::If("Idle")});
    layer.AddTransition("Attack", "Move", {AnimatorCondition::If("Move")});
    for (const auto& t : triggers) {
        auto& state = layer.AddState(t.trigger, MakeClip(t.trigger, t.length, t.events));
        if (!t.speedParameter.empty()) state.speedParameter = t.speedParameter;
        layer.AddAnyStateTransition(t.trigger, {AnimatorCondition::If(t.trigger)});
        layer.AddExitTransition(t.trigger, "Idle");
    }
    // No transition starts from Die itself, so a dead enemy does not drift back to Idle when the
    // clip ends.
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // Hit at 0.4 s and end at 0.75 s, shared by clips of 0.8 s. A shorter clip would cut the end
    // event off.
    const Events strike = {{0.4f, "Attack"}, {0.75f, "EndAttack"}};
    // Also the fallback for unknown names. Its attack raises no "Attack", only "EndAttack" at 0.45
    // s.
    all["Plain"] = Make("Plain", 0.5f, {{0.45f, "EndAttack"}});
    all["SkeletonSwordman"] = Make("SkeletonSwordman", 0.8f, strike);
    all["Bloom"] = Make("Bloom", 0.8f, strike);
    // The archer's and the mage's sequences wait for "Attack"; the mage's comes after its 0.2 s.
    all["SkeletonArcher"] = Make("SkeletonArcher", 0.6f, {{0.3f, "Attack"}});
    all["SkeletonMage"] = Make("SkeletonMage", 0.8f, {{0.4f, "Attack"}});
    // The common Attack state carries no events here; the shot is timed by the separate
    // "BulletAttack" trigger clip.
    all["GhostMage"] = Make("GhostMage", 0.5f, {}, {{"BulletAttack", 0.8f, strike}});
    // Bosses. Every attack clip ends with "EndAttack".
    all["BlossomBoss"] = Make(
        "BlossomBoss", 0.5f, {},
        {{"ThreeAttack", 1.2f, {{0.3f, "Attack"}, {0.6f, "Attack"}, {0.9f, "Attack"}, {1.15f, "EndAttack"}}},
         {"SolraAttack", 2.2f, {{0.3f, "Attack"}, {1.8f, "Attack2"}, {2.1f, "EndAttack"}}},
         {"RandomSkyAttack", 1.0f, {{0.4f, "Attack"}, {0.95f, "EndAttack"}}}});
    // The spin raises "Attack" four times, 0.4 s apart, then "Attack2". "SpinSpeed" scales the
    // whole clip, events included: at 2 the four come 0.2 s apart.
    all["SkeletonGruntBoss"] =
        Make("SkeletonGruntBoss", 0.5f, {},
             {{"SpinAttack",
               2.0f,
               {{0.2f, "Attack"},
                {0.6f, "Attack"},
                {1.0f, "Attack"},
                {1.4f, "Attack"},
                {1.7f, "Attack2"},
                {1.95f, "EndAttack"}},
               "SpinSpeed"},
              {"SwingAttack", 1.2f, {{0.5f, "Attack"}, {0.7f, "Attack2"}, {1.15f, "EndAttack"}}},
              {"MeleeAttack", 0.8f, {{0.4f, "Attack"}, {0.75f, "EndAttack"}}},
              {"JumpAttack", 1.5f, {{0.2f, "Attack"}, {1.2f, "Attack2"}, {1.45f, "EndAttack"}}}},
             {"SpinSpeed"});
    // In "AuraAttack" the "Attack2" event comes first, at 0.5 s, and "Attack" follows at 0.7 s,
    // the reverse of the grunt boss's clips.
    all["SkeletonKingBoss"] =
        Make("SkeletonKingBoss", 0.5f, {},
             {{"SlashAttack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}}},
              {"AuraAttack", 1.2f, {{0.5f, "Attack2"}, {0.7f, "Attack"}, {1.15f, "EndAttack"}}},
              {"RoarAttack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}}},
              {"Summon", 1.2f, {{0.6f, "Attack"}, {1.15f, "EndAttack"}}}});
    // The teleport clip holds while "TeleportSpeed" is 0 (the boss away), raising "Attack2" as it vanishes
    // and "Attack" for the wall after the arrival.
    all["SkeletonMageBoss"] = Make(
        "SkeletonMageBoss", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}},
        {{"Teleport", 1.3f, {{0.2f, "Attack2"}, {0.9f, "Attack"}, {1.25f, "EndAttack"}}, "TeleportSpeed"}},
        {"TeleportSpeed"});
    all["SuicideBombBoss"] = Make("SuicideBombBoss", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}});
    return all;
}

}  // namespace

// An unknown name gives the "Plain" controller instead of null, so a misspelt member still
// animates but loses its own events. The "Plain" entry must stay in Build, because at() throws
// without it.
std::shared_ptr<const engine::AnimatorController> Chapter3Animator(const std::string& member) {
    static const auto all = Build();
    const auto found = all.find(member);
    return found == all.end() ? all.at("Plain") : found->second;
}

}  // namespace content::enemies
