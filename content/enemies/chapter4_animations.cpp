/*
 * Holds the clip timings of the chapter 4 members and hands out their animator controllers by
 * name. Build lists each member's clips, the shared FighterAnimator turns them into a controller,
 * and Chapter4Animator looks the result up in a map built on the first call. The events here name
 * the handlers of the member's own controller directly, so the names must match those that
 * RegisterChapter4AnimationEvents has the controllers register.
 */
#include "content/enemies/chapter4_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "content/enemies/roster_animators.h"
#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_3_4/bear_warrior_boss_controller.h"
#include "game/enemies/chapters_3_4/ice_golem_boss_controller.h"
#include "game/enemies/chapters_3_4/ice_leapers.h"
#include "game/enemies/chapters_3_4/ice_minions.h"
#include "game/enemies/chapters_3_4/ice_wizard_boss_controller.h"
#include "game/enemies/chapters_3_4/lich_boss_controller.h"
#include "game/enemies/chapters_3_4/snow_monster_boss_controller.h"

namespace content::enemies {

namespace {

using animators::Clip;
using animators::Events;
using animators::MakeClip;

// Minions pass their "Attack" clip in the first list and leave the second empty; bosses do the
// reverse and pass all their clips as triggers.
std::shared_ptr<const engine::AnimatorController> Make(const std::string& name,
                                                       const std::vector<Clip>& bools,
                                                       const std::vector<Clip>& triggers = {}) {
    return animators::FighterAnimator(name, bools, triggers);
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // The fallback for unknown names: its attack clip calls no handler at all.
    all["Plain"] = Make("Plain", {{"Attack", 0.5f, {}}});
    all["BearWarrior"] =
        Make("BearWarrior", {{"Attack", 0.8f, {{0.4f, "MeleeAttack"}, {0.75f, "EndAttackAnim"}}}});
    // Two melee hits, at 0.35 s and 0.7 s, with the long-range attack only 0.1 s after the second.
    all["IceGolem"] = Make("IceGolem", {{"Attack",
                                         1.2f,
                                         {{0.35f, "MeleeAttack"},
                                          {0.7f, "MeleeAttack"},
                                          {0.8f, "LongRangeAttack"},
                                          {1.15f, "EndAttackAnim"}}}});
    all["IceGoblinArcher"] = Make("IceGoblinArcher", {{"Attack", 0.6f, {{0.3f, "Attack"}}}});
    all["IceGoblinMagic"] = Make("IceGoblinMagic", {{"Attack", 0.8f, {{0.4f, "Attack"}}}});
    // Two throws, one per throw point.
    all["SnowMonster"] =
        Make("SnowMonster", {{"Attack", 1.0f, {{0.3f, "Attack"}, {0.6f, "Attack"}, {0.95f, "EndAttack"}}}});
    // The wolf's dash: the clip starts it and ends it.
    all["IceWolf"] = Make("IceWolf", {{"Attack", 1.2f, {{0.2f, "Attack"}, {1.0f, "EndDash"}}}});
    // Bosses.
    all["BearWarriorBoss"] = Make(
        "BearWarriorBoss", {},
        {{"StoneAttack",
          1.2f,
          {{0.3f, "StoneAttack"}, {0.5f, "StoneAttack"}, {0.7f, "StoneAttack"}, {1.15f, "EndAttackAnim"}}},
         {"ThrowAttack", 1.0f, {{0.5f, "ThrowAttack"}, {0.95f, "EndAttackAnim"}}},
         {"JumpAttack", 1.4f, {{0.1f, "StartJumpAttack"}, {0.6f, "JumpAttack"}, {1.35f, "EndAttackAnim"}}}});
    // The combo is three dashes of 0.4 s with 0.3 s between them: 0.1 to 0.5, 0.8 to 1.2 and 1.5
    // to 1.9. Each "StartDash" needs its "EndDash" before the next one. The end handler is spelled
    // "EndAttackAni" for this boss and those below, but "EndAttackAnim" for the bear warriors and
    // the smaller golem; the strings are not interchangeable.
    all["IceGolemBoss"] =
        Make("IceGolemBoss", {},
             {{"ComboAttack",
               2.4f,
               {{0.1f, "StartDash"},
                {0.5f, "EndDash"},
                {0.8f, "StartDash"},
                {1.2f, "EndDash"},
                {1.5f, "StartDash"},
                {1.9f, "EndDash"},
                {2.35f, "EndAttackAni"}}},
              {"IceExplosionAttack", 1.2f, {{0.5f, "IceExplosionAttack"}, {1.15f, "EndAttackAni"}}},
              {"TwoHandAttack", 1.2f, {{0.5f, "TwoHandAttack"}, {1.15f, "EndAttackAni"}}}});
    // Three spears, 0.4 s apart. "ParabolatAttack" is the spelling of both the clip and its
    // handler, so a change to it must also reach the controller.
    all["IceWizardBoss"] =
        Make("IceWizardBoss", {},
             {{"IceWallAttack", 1.0f, {{0.5f, "IceWallAttack"}, {0.95f, "EndAttackAni"}}},
              {"IceSpearAttack",
               1.4f,
               {{0.3f, "IceSpearAttack"},
                {0.7f, "IceSpearAttack"},
                {1.1f, "IceSpearAttack"},
                {1.35f, "EndAttackAni"}}},
              {"ParabolatAttack", 1.0f, {{0.5f, "ParabolatAttack"}, {0.95f, "EndAttackAni"}}}});
    // The clip and its handler can differ in name: "WarningAttack" calls "WarningBulletAttack".
    // The trigger uses the first name, the event the second.
    all["LichBoss"] =
        Make("LichBoss", {},
             {{"SpinAttack",
               1.4f,
               {{0.3f, "SpinAttack"}, {0.6f, "SpinAttack"}, {0.9f, "SpinAttack"}, {1.35f, "EndAttackAni"}}},
              {"WarningAttack", 1.0f, {{0.5f, "WarningBulletAttack"}, {0.95f, "EndAttackAni"}}},
              {"ReturnAttack", 1.0f, {{0.5f, "ReturnAttack"}, {0.95f, "EndAttackAni"}}}});
    // "Attack" is a trigger clip here, unlike the smaller snow monster's, which is in the bool
    // list. "LookPlayer" runs 0.4 s before the clap and 0.3 s before the first throw. "SkyAttack"
    // calls nothing but its end handler, so the clip does not time that attack itself.
    all["SnowMonsterBoss"] =
        Make("SnowMonsterBoss", {},
             {{"ClapAttack", 1.0f, {{0.1f, "LookPlayer"}, {0.5f, "MeleeAttack"}, {0.95f, "EndAttackAni"}}},
              {"SkyAttack", 1.0f, {{0.95f, "EndAttackAni"}}},
              {"Attack",
               1.4f,
               {{0.1f, "LookPlayer"}, {0.4f, "Attack"}, {0.9f, "Attack"}, {1.35f, "EndAttackAni"}}}});
    return all;
}

}  // namespace

// An unknown name gets "Plain" instead of null, so a misspelt member moves but its attack clip
// calls no handlers. Callers share the same const controllers, and at() would throw if "Plain"
// were removed from Build.
std::shared_ptr<const engine::AnimatorController> Chapter4Animator(const std::string& member) {
    static const auto all = Build();
    const auto found = all.find(member);
    return found == all.end() ? all.at("Plain") : found->second;
}

// One call for each member in Build other than "Plain". A new member with its own events needs a
// line here as well as its clips there, and the handlers have to be registered before its clips
// raise them.
void RegisterChapter4AnimationEvents() {
    BearWarriorController::RegisterAnimationEvents();
    IceGolemController::RegisterAnimationEvents();
    IceGoblinArcherController::RegisterAnimationEvents();
    IceGoblinMagicController::RegisterAnimationEvents();
    SnowMonsterController::RegisterAnimationEvents();
    IceWolfController::RegisterAnimationEvents();
    BearWarriorBossController::RegisterAnimationEvents();
    IceGolemBossController::RegisterAnimationEvents();
    IceWizardBossController::RegisterAnimationEvents();
    LichBossController::RegisterAnimationEvents();
    SnowMonsterBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
