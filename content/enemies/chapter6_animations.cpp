/*
 * Builds the animator controllers of the chapter 6 enemies and bosses and hands them out by member
 * name. Each clip is a length in seconds plus timed events, and an event names the controller
 * method to call at that moment. The whole table is made once, on the first lookup, and is shared
 * read-only afterwards. The handler names resolve only if RegisterChapter6AnimationEvents has run,
 * which RegisterChapter6Templates does before it registers any enemy.
 */
#include "content/enemies/chapter6_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "content/enemies/roster_animators.h"
#include "engine/animation/animation_clip_info.h"
#include "game/enemies/chapters_5_6/chapter6_bosses.h"
#include "game/enemies/chapters_5_6/chapter6_minions.h"

namespace content::enemies {

namespace {

using animators::Clip;
using animators::Events;
using animators::MakeClip;

// Clips in the first list are driven by bools and those in the second by triggers. The minions
// hold "Attack" as a bool, while the bosses pass an empty first list and have triggered clips
// only.
std::shared_ptr<const engine::AnimatorController> Make(const std::string& name,
                                                       const std::vector<Clip>& bools,
                                                       const std::vector<Clip>& triggers = {}) {
    return animators::FighterAnimator(name, bools, triggers);
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    // This entry must stay: the lookup falls back to it with at(), which throws if the key is
    // gone. Its attack has no events, so a member that uses it gets no handler calls from its
    // clip.
    all["Plain"] = Make("Plain", {{"Attack", 0.5f, {}}});
    // The dash clip starts and ends the dash; the fire clip is the balrog's order.
    all["Cerveros"] =
        Make("Cerveros",
             {{"Attack", 1.05f, {{0.15f, "StartDashAttack"}, {0.9f, "EndDash"}, {1.0f, "EndAttackAni"}}}},
             {{"Fire", 0.8f, {{0.4f, "FireBallAttack"}, {0.75f, "EndAttackAni"}}}});
    // The charge is a held pose; the fan follows the wall.
    all["CuteDevil"] = Make("CuteDevil", {{"Attack", 1.0f, {}}},
                            {{"Fire", 0.7f, {{0.3f, "BulletAttack"}, {0.65f, "EndBulletAttack"}}}});
    // The strike falls halfway and the end handler 0.05 s before the clip runs out, at 0.95 of
    // 1.0. Every end handler in this table keeps that margin, so when a length changes, move the
    // last event with it.
    all["FireMon"] = Make("FireMon", {{"Attack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}}}});
    all["RockHurler"] = Make("RockHurler", {{"Attack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}}}});
    // The spin lasts from 0.2 to 1.1 s, so 0.9 s. The end handler here is "EndAttackAnim", not the
    // "EndAttackAni" of the Cerveros: the string has to match what this member's own controller
    // registers.
    all["LavaGolem"] =
        Make("LavaGolem",
             {{"Attack",
               1.4f,
               {{0.2f, "StartFistSpinAttack"}, {1.1f, "EndFistSpinAttack"}, {1.35f, "EndAttackAnim"}}}});
    // Two attacks share one clip: the spear strike at 0.3 s, then a dash of 0.3 s from 0.5 to 0.8
    // s.
    all["Salamander"] = Make("Salamander", {{"Attack",
                                             1.2f,
                                             {{0.3f, "SpearMeleeAttack"},
                                              {0.5f, "StartDashAttack"},
                                              {0.8f, "EndDash"},
                                              {1.15f, "EndAttackAnim"}}}});
    // Bosses.
    all["BalrogBoss"] =
        Make("BalrogBoss", {},
             {{"NormalAttack", 1.0f, {{0.5f, "NormalAttack"}, {0.95f, "EndAttackAni"}}},
              {"NormalAttack2", 1.2f, {{0.6f, "NormalAttack2"}, {1.15f, "EndAttackAni"}}},
              {"SummonEnemyAttack", 1.0f, {{0.5f, "SummonEnemyAttack"}, {0.95f, "EndAttackAni"}}},
              {"Summon", 1.2f, {{0.6f, "SummonEnemy"}, {1.15f, "EndAttackAni"}}}});
    // Jump and Dash close with their own handlers, "EndJumpAni" and "EndDashAni", and only the two
    // fire clips use "EndAttackAni". FireRemain calls the same handler four times, 0.2 s apart, so
    // that handler has to bear repeated calls within one clip.
    all["CerberosBoss"] =
        Make("CerberosBoss", {},
             {{"Jump", 1.0f, {{0.1f, "StartJump"}, {0.6f, "EndJump"}, {0.95f, "EndJumpAni"}}},
              {"Dash",
               1.0f,
               {{0.1f, "StartDash"}, {0.35f, "MeleeAttack"}, {0.7f, "EndDash"}, {0.95f, "EndDashAni"}}},
              {"Fire", 0.8f, {{0.4f, "FireBallAttack"}, {0.75f, "EndAttackAni"}}},
              {"FireRemain",
               1.4f,
               {{0.3f, "FireRemainAttack"},
                {0.5f, "FireRemainAttack"},
                {0.7f, "FireRemainAttack"},
                {0.9f, "FireRemainAttack"},
                {1.35f, "EndAttackAni"}}}});
    // The spread runs between a start and an end event, 0.3 to 1.7 s, which gives 1.4 s of breath.
    // SpinAttack is instead four separate calls 0.3 s apart. A trigger and a handler may share a
    // name, as here, but they are looked up in different places.
    all["FireMonBoss"] = Make(
        "FireMonBoss", {},
        {{"SpreadAttack", 2.0f, {{0.3f, "SpreadAttack"}, {1.7f, "EndSpreadAttack"}, {1.95f, "EndAttackAni"}}},
         {"RotateAround", 1.0f, {{0.5f, "RotateBulletAttack"}, {0.95f, "EndAttackAni"}}},
         {"SpinAttack",
          1.6f,
          {{0.3f, "SpinAttack"},
           {0.6f, "SpinAttack"},
           {0.9f, "SpinAttack"},
           {1.2f, "SpinAttack"},
           {1.55f, "EndAttackAni"}}},
         {"SpreadParabolaAttack", 1.0f, {{0.5f, "SpreadParabolaAttack"}, {0.95f, "EndAttackAni"}}}});
    // In GuidedAttack the bullets are spawned at 0.2 s and the attack itself comes at 0.6 s, so
    // they exist for 0.4 s first. CurveAttack makes a single call at 0.3 s and leaves 1.05 s
    // before its end handler.
    all["IprisBoss"] =
        Make("IprisBoss", {},
             {{"GuidedAttack",
               1.2f,
               {{0.2f, "SpawnGuidedBullet"}, {0.6f, "GuidedAttack"}, {1.15f, "EndAttackAni"}}},
              {"GroundAttack", 1.0f, {{0.5f, "GroundAttack"}, {0.95f, "EndAttackAni"}}},
              {"Dash", 1.0f, {{0.1f, "StartDash"}, {0.7f, "EndDash"}, {0.95f, "EndAttackAni"}}},
              {"CurveAttack", 1.4f, {{0.3f, "CurveAttack"}, {1.35f, "EndAttackAni"}}},
              {"FireTrapAttack", 1.0f, {{0.5f, "FireTrapAttack"}, {0.95f, "EndAttackAni"}}}});
    // "LookPlayer" comes 0.4 s ahead of the first blow in NormalAttack and of the shot in
    // WarningBulletAttack. The ground and center attacks have no such event.
    all["LavaGolemBoss"] =
        Make("LavaGolemBoss", {},
             {{"NormalAttack",
               1.2f,
               {{0.1f, "LookPlayer"}, {0.5f, "FistAttack1"}, {0.7f, "FistAttack2"}, {1.15f, "EndAttackAni"}}},
              {"FistSpinAttack",
               2.0f,
               {{0.2f, "StartFistSpinAttack"}, {1.6f, "EndFistSpinAttack"}, {1.95f, "EndAttackAni"}}},
              {"WarningBulletAttack",
               1.0f,
               {{0.1f, "LookPlayer"}, {0.5f, "WarningBulletAttack"}, {0.95f, "EndAttackAni"}}},
              {"GroundAttack", 1.0f, {{0.5f, "GroundAttack"}, {0.95f, "EndAttackAni"}}},
              {"CenterAttack", 1.2f, {{0.6f, "CenterAttack"}, {1.15f, "EndAttackAni"}}}});
    return all;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> Chapter6Animator(const std::string& member) {
    // A function-local static: the table is built by the first call, and later calls only search
    // it.
    static const auto all = Build();
    const auto found = all.find(member);
    // An unknown name gives the "Plain" controller rather than null, so a misspelt member shows up
    // as an enemy whose attack does nothing, not as a crash.
    return found == all.end() ? all.at("Plain") : found->second;
}

// A new member whose clips carry events needs its controller added here. ExplosiveBugController is
// absent because the bug plays "Plain", which has no events to resolve.
void RegisterChapter6AnimationEvents() {
    CerverosController::RegisterAnimationEvents();
    CuteDevilController::RegisterAnimationEvents();
    FireMonController::RegisterAnimationEvents();
    RockHurlerController::RegisterAnimationEvents();
    LavaGolemController::RegisterAnimationEvents();
    SalamanderController::RegisterAnimationEvents();
    BalrogBossController::RegisterAnimationEvents();
    CerberosBossController::RegisterAnimationEvents();
    FireMonBossController::RegisterAnimationEvents();
    IprisBossController::RegisterAnimationEvents();
    LavaGolemBossController::RegisterAnimationEvents();
}

}  // namespace content::enemies
