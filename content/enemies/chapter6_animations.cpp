#include "content/enemies/chapter6_animations.h"

#include <map>
#include <utility>
#include <vector>

#include "content/enemies/roster_animators.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "game/enemies/chapters_5_6/chapter6_bosses.h"
#include "game/enemies/chapters_5_6/chapter6_minions.h"

namespace content::enemies {

namespace {

using animators::Clip;
using animators::Events;
using animators::MakeClip;

std::shared_ptr<const engine::AnimatorController> Make(const std::string& name,
                                                       const std::vector<Clip>& bools,
                                                       const std::vector<Clip>& triggers = {}) {
    return animators::FighterAnimator(name, bools, triggers);
}

std::map<std::string, std::shared_ptr<const engine::AnimatorController>> Build() {
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>> all;
    all["Plain"] = Make("Plain", {{"Attack", 0.5f, {}}});
    // The dash clip starts and ends the dash; the fire clip is the balrog's order.
    all["Cerveros"] =
        Make("Cerveros",
             {{"Attack", 1.05f, {{0.15f, "StartDashAttack"}, {0.9f, "EndDash"}, {1.0f, "EndAttackAni"}}}},
             {{"Fire", 0.8f, {{0.4f, "FireBallAttack"}, {0.75f, "EndAttackAni"}}}});
    // The charge is a held pose; the fan follows the wall.
    all["CuteDevil"] = Make("CuteDevil", {{"Attack", 1.0f, {}}},
                            {{"Fire", 0.7f, {{0.3f, "BulletAttack"}, {0.65f, "EndBulletAttack"}}}});
    all["FireMon"] = Make("FireMon", {{"Attack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}}}});
    all["RockHurler"] = Make("RockHurler", {{"Attack", 1.0f, {{0.5f, "Attack"}, {0.95f, "EndAttack"}}}});
    all["LavaGolem"] =
        Make("LavaGolem",
             {{"Attack",
               1.4f,
               {{0.2f, "StartFistSpinAttack"}, {1.1f, "EndFistSpinAttack"}, {1.35f, "EndAttackAnim"}}}});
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
    all["IprisBoss"] =
        Make("IprisBoss", {},
             {{"GuidedAttack",
               1.2f,
               {{0.2f, "SpawnGuidedBullet"}, {0.6f, "GuidedAttack"}, {1.15f, "EndAttackAni"}}},
              {"GroundAttack", 1.0f, {{0.5f, "GroundAttack"}, {0.95f, "EndAttackAni"}}},
              {"Dash", 1.0f, {{0.1f, "StartDash"}, {0.7f, "EndDash"}, {0.95f, "EndAttackAni"}}},
              {"CurveAttack", 1.4f, {{0.3f, "CurveAttack"}, {1.35f, "EndAttackAni"}}},
              {"FireTrapAttack", 1.0f, {{0.5f, "FireTrapAttack"}, {0.95f, "EndAttackAni"}}}});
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
    static const auto all = Build();
    const auto found = all.find(member);
    return found == all.end() ? all.at("Plain") : found->second;
}

void RegisterChapter6AnimationEvents() {
    using engine::AnimationEvents;
    using Cerveros = CerverosController;
    AnimationEvents::Register<Cerveros>("StartDashAttack", &Cerveros::StartDashAttack);
    AnimationEvents::Register<Cerveros>("EndDash", &Cerveros::EndDash);
    AnimationEvents::Register<Cerveros>("EndAttackAni", &Cerveros::EndAttackAni);
    AnimationEvents::Register<Cerveros>("FireBallAttack", &Cerveros::FireBallAttack);
    using Devil = CuteDevilController;
    AnimationEvents::Register<Devil>("BulletAttack", &Devil::BulletAttack);
    AnimationEvents::Register<Devil>("EndBulletAttack", &Devil::EndBulletAttack);
    AnimationEvents::Register<FireMonController>("Attack", &FireMonController::Attack);
    AnimationEvents::Register<FireMonController>("EndAttack", &FireMonController::EndAttack);
    AnimationEvents::Register<RockHurlerController>("Attack", &RockHurlerController::Attack);
    AnimationEvents::Register<RockHurlerController>("EndAttack", &RockHurlerController::EndAttack);
    using Golem = LavaGolemController;
    AnimationEvents::Register<Golem>("StartFistSpinAttack", &Golem::StartFistSpinAttack);
    AnimationEvents::Register<Golem>("EndFistSpinAttack", &Golem::EndFistSpinAttack);
    AnimationEvents::Register<Golem>("EndAttackAnim", &Golem::EndAttackAnim);
    using Sala = SalamanderController;
    AnimationEvents::Register<Sala>("SpearMeleeAttack", &Sala::SpearMeleeAttack);
    AnimationEvents::Register<Sala>("StartDashAttack", &Sala::StartDashAttack);
    AnimationEvents::Register<Sala>("EndDash", &Sala::EndDash);
    AnimationEvents::Register<Sala>("EndAttackAnim", &Sala::EndAttackAnim);
    using Balrog = BalrogBossController;
    AnimationEvents::Register<Balrog>("NormalAttack", &Balrog::NormalAttack);
    AnimationEvents::Register<Balrog>("NormalAttack2", &Balrog::NormalAttack2);
    AnimationEvents::Register<Balrog>("SummonEnemy", &Balrog::SummonEnemy);
    AnimationEvents::Register<Balrog>("SummonEnemyAttack", &Balrog::SummonEnemyAttack);
    AnimationEvents::Register<Balrog>("EndAttackAni", &Balrog::EndAttackAni);
    using Cerberos = CerberosBossController;
    AnimationEvents::Register<Cerberos>("StartJump", &Cerberos::StartJump);
    AnimationEvents::Register<Cerberos>("EndJump", &Cerberos::EndJump);
    AnimationEvents::Register<Cerberos>("EndJumpAni", &Cerberos::EndJumpAni);
    AnimationEvents::Register<Cerberos>("StartDash", &Cerberos::StartDash);
    AnimationEvents::Register<Cerberos>("EndDash", &Cerberos::EndDash);
    AnimationEvents::Register<Cerberos>("EndDashAni", &Cerberos::EndDashAni);
    AnimationEvents::Register<Cerberos>("MeleeAttack", &Cerberos::MeleeAttack);
    AnimationEvents::Register<Cerberos>("FireBallAttack", &Cerberos::FireBallAttack);
    AnimationEvents::Register<Cerberos>("FireRemainAttack", &Cerberos::FireRemainAttack);
    AnimationEvents::Register<Cerberos>("EndAttackAni", &Cerberos::EndAttackAni);
    using FireMon = FireMonBossController;
    AnimationEvents::Register<FireMon>("SpreadAttack", &FireMon::SpreadAttack);
    AnimationEvents::Register<FireMon>("EndSpreadAttack", &FireMon::EndSpreadAttack);
    AnimationEvents::Register<FireMon>("RotateBulletAttack", &FireMon::RotateBulletAttack);
    AnimationEvents::Register<FireMon>("SpinAttack", &FireMon::SpinAttack);
    AnimationEvents::Register<FireMon>("SpreadParabolaAttack", &FireMon::SpreadParabolaAttack);
    AnimationEvents::Register<FireMon>("EndAttackAni", &FireMon::EndAttackAni);
    using Ipris = IprisBossController;
    AnimationEvents::Register<Ipris>("SpawnGuidedBullet", &Ipris::SpawnGuidedBullet);
    AnimationEvents::Register<Ipris>("GuidedAttack", &Ipris::GuidedAttack);
    AnimationEvents::Register<Ipris>("GroundAttack", &Ipris::GroundAttack);
    AnimationEvents::Register<Ipris>("StartDash", &Ipris::StartDash);
    AnimationEvents::Register<Ipris>("EndDash", &Ipris::EndDash);
    AnimationEvents::Register<Ipris>("CurveAttack", &Ipris::CurveAttack);
    AnimationEvents::Register<Ipris>("FireTrapAttack", &Ipris::FireTrapAttack);
    AnimationEvents::Register<Ipris>("EndAttackAni", &Ipris::EndAttackAni);
    using LavaBoss = LavaGolemBossController;
    AnimationEvents::Register<LavaBoss>("FistAttack1", &LavaBoss::FistAttack1);
    AnimationEvents::Register<LavaBoss>("FistAttack2", &LavaBoss::FistAttack2);
    AnimationEvents::Register<LavaBoss>("LookPlayer", &LavaBoss::LookPlayer);
    AnimationEvents::Register<LavaBoss>("StartFistSpinAttack", &LavaBoss::StartFistSpinAttack);
    AnimationEvents::Register<LavaBoss>("EndFistSpinAttack", &LavaBoss::EndFistSpinAttack);
    AnimationEvents::Register<LavaBoss>("WarningBulletAttack", &LavaBoss::WarningBulletAttack);
    AnimationEvents::Register<LavaBoss>("GroundAttack", &LavaBoss::GroundAttack);
    AnimationEvents::Register<LavaBoss>("CenterAttack", &LavaBoss::CenterAttack);
    AnimationEvents::Register<LavaBoss>("EndAttackAni", &LavaBoss::EndAttackAni);
}

}  // namespace content::enemies
