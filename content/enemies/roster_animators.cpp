/*
 * Builds animator controllers for enemies out of lists of clips: the parameters are declared
 * first, then a single layer gets its states and transitions. Inside a controller a clip's name
 * serves as parameter, state and condition at once, so the three cannot drift apart. Both builders
 * turn clip data into engine clips through MakeClip and return the controller through a pointer to
 * const.
 */
#include "content/enemies/roster_animators.h"

namespace content::enemies::animators {

using engine::AnimatorCondition;

// Events are added while the clip can still be changed; the returned pointer is to const.
std::shared_ptr<const engine::AnimationClipInfo> MakeClip(const std::string& name, float length,
                                                          const Events& events, bool loop) {
    auto clip = std::make_shared<engine::AnimationClipInfo>(name, length, loop);
    for (const auto& [time, handler] : events) clip->AddEvent(time, handler);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> FighterAnimator(const std::string& name,
                                                                  const std::vector<Clip>& bools,
                                                                  const std::vector<Clip>& triggers) {
    auto made = std::make_shared<engine::AnimatorController>(name);
    made->AddBool("Idle", true).AddBool("Move");
    // A member whose leap is a trigger named "Jump" has no "Jump" bool.
    bool jumpIsTrigger = false;
    // Looks ahead in the trigger list, because a "Jump" found there is declared by the AddTrigger
    // loop below and must not become a bool here.
    for (const auto& t : triggers) jumpIsTrigger = jumpIsTrigger || t.name == "Jump";
    if (!jumpIsTrigger) made->AddBool("Jump");
    made->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    bool attackIsTrigger = false;
    for (const auto& t : triggers) attackIsTrigger = attackIsTrigger || t.name == "Attack";
    bool attackIsBool = false;
    for (const auto& b : bools) {
        made->AddBool(b.name);
        attackIsBool = attackIsBool || b.name == "Attack";
    }
    // Reached only when neither list brings an "Attack" clip; otherwise the loops above and below
    // declare it, as a bool or as a trigger.
    if (!attackIsTrigger && !attackIsBool) made->AddBool("Attack");
    for (const auto& t : triggers) made->AddTrigger(t.name);
    engine::AnimatorControllerLayer& layer = made->AddLayer();
    layer.AddState("Idle", MakeClip("Idle", 1.0f, {}, true));
    layer.AddState("Move", MakeClip("Move", 1.0f, {}, true)).speedParameter = "MoveSpeed";
    layer.AddState("Die", MakeClip("Die", 0.35f, {}));
    layer.AddTransition("Idle", "Move", {AnimatorCondition::If("Move")});
    layer.AddTransition("Move", "Idle", {AnimatorCondition::If("Idle")});
    // A bool clip has no exit at its end: it keeps its state until "Idle" or "Move" is on, so
    // clearing the clip's own bool is not enough to leave it.
    for (const auto& c : bools) {
        auto& state = layer.AddState(c.name, MakeClip(c.name, c.length, c.events));
        state.speedParameter = "AttackSpeed";
        for (const char* from : {"Idle", "Move"})
            layer.AddTransition(from, c.name, {AnimatorCondition::If(c.name)});
        layer.AddTransition(c.name, "Idle", {AnimatorCondition::If("Idle")});
        layer.AddTransition(c.name, "Move", {AnimatorCondition::If("Move")});
    }
    // Trigger clips get no speed parameter, so "AttackSpeed" scales the bool clips only.
    for (const auto& c : triggers) {
        layer.AddState(c.name, MakeClip(c.name, c.length, c.events));
        layer.AddAnyStateTransition(c.name, {AnimatorCondition::If(c.name)});
        layer.AddExitTransition(c.name, "Idle");
    }
    // "Die" gets no exit transition, so the end of its clip does not lead back to "Idle".
    layer.AddAnyStateTransition("Die", {AnimatorCondition::If("Die")});
    return made;
}

// Only "Idle" and the given clips become states, so an empty list gives a controller that just
// loops "Idle".
std::shared_ptr<const engine::AnimatorController> TriggerClipAnimator(const std::string& name,
                                                                      const std::vector<Clip>& clips) {
    auto c = std::make_shared<engine::AnimatorController>(name);
    c->AddBool("Idle", true).AddBool("Move").AddBool("Attack");
    c->AddTrigger("Die").AddFloat("AttackSpeed", 1.0f).AddFloat("MoveSpeed", 1.0f);
    for (const Clip& clip : clips) c->AddTrigger(clip.name);
    engine::AnimatorControllerLayer& layer = c->AddLayer();
    layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f, true));
    for (const Clip& clip : clips) {
        layer.AddState(clip.name, MakeClip(clip.name, clip.length, clip.events));
        layer.AddAnyStateTransition(clip.name, {AnimatorCondition::If(clip.name)});
        layer.AddExitTransition(clip.name, "Idle");
    }
    return c;
}

}  // namespace content::enemies::animators
