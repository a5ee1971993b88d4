#include "game/enemies/raid/raid_boss_status.h"

#include <algorithm>
#include <cmath>

#include "game/account/backend/server_function.h"
#include "game/battle_core/battle_events.h"
#include "game/battle_core/battle_stage.h"
#include "game/battle_core/hit.h"
#include "game/battle_core/hit_math.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/raid_boss_hooks.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_status.h"

float RaidBossStatus::PercentFactor(int32_t serverValue) {
    return serverValue > 0 ? static_cast<float>(serverValue) * 0.01f : 1.0f;
}

void RaidBossStatus::Start() {
    if (const ServerFunctionAccount* server = ServerFunctionAccount::instance) {
        meleeDamagePercent = PercentFactor(server->adventure_attack_percent);
        magicDamagePercent = PercentFactor(server->adventure_hp_percent);
    }
}

void RaidBossStatus::Damaged(const engine::Vector3& /*_dir*/, float _a, int32_t _dmg,
                             int32_t _playerAttackType, int32_t _elemental, bool _isCri, float _criFactor) {
    const int32_t code = _playerAttackType;
    // 1. Refusals.
    if (state == CharacterState::Jump || !living) return;
    if (BattleEvents::Paused()) return;
    PlayerStatus* hero = PlayerStatus::instance;
    if (hero && !hero->living) return;
    if (UltimateRunning()) return;
    // 2. Lingering areas count once per gate period.
    if (code == 6) {
        if (!canDamagedBallRemain) return;
        StartMagicBallRemainCoroutine();
    }
    const HeroFactors factors = HeroHitFactors();
    const int32_t heroIdx = factors.heroIdx, skin = factors.skin;
    const int32_t attackType = factors.attackType;

    // 3. Hero 9 in skin 3 against the last living enemy.
    int32_t dmg = _dmg;
    if (hero && heroIdx == 9 && skin == 3 && (code == 0 || code == 1)) {
        const BattleStage* stage = BattleStage::Current();
        const StageInfo* room =
            stageInfo ? stageInfo.get() : (stage ? stage->currentStageInfo.get() : nullptr);
        if (room && room->livingEnemyCount == 1) dmg = hero->HeroSkin3(dmg);
    }
    // 4. The raid's own base value by attack type, rounded half to even.
    double base = 0.0;
    if (attackType == 2)
        base = static_cast<double>(dmg) * 0.9;
    else if (attackType == 1)
        base = static_cast<double>(dmg) * 1.3 * meleeDamagePercent;
    else
        base = static_cast<double>(dmg) * 1.3 * magicDamagePercent;
    base = std::nearbyint(base);  // the default rounding mode rounds halves to even
    // 5. Sound, by the hit's element as every enemy's: an element 1 to 4 plays its elemental clip
    // (whatever the kind of hit carries it), anything else the plain hit.
    if (SoundManager* sound = SoundManager::instance) {
        if (_elemental >= 1 && _elemental <= 4)
            sound->PlayElemental(_elemental - 1);
        else
            sound->PlayEnemyDamaged();
    }
    // 6 to 10. The figure: factors, flat bonus, critical and spread, counted the raid's way.
    const bool inAura = InPassiveArea();
    HitInput in = HitInputOf(code, _elemental, _a, _isCri, _criFactor, inAura);
    in.base = base;
    in.raidCount = true;
    const HitResult figure = RollHit(in, factors);
    const bool critical = figure.critical;
    if (critical) BattleEvents::cameraShake(CameraShake::Critical);
    int64_t v = figure.dealt;
    v = Counted(v);
    calcNum = lastDamage = static_cast<int32_t>(std::clamp<int64_t>(v, 1, INT32_MAX));
    // 11. Into the raid's total; the boss's hit points never change.
    RaidBossHooks::updateDamage(lastDamage);
    // 12 and 13. The floating number and the combo, through the HUD.
    Hit hit;
    hit.at = transform()->position();
    hit.attackCode = code;
    hit.element = _elemental;
    hit.dealt = lastDamage;
    hit.critical = critical;
    hit.inAura = heroIdx == 16 && inAura;
    hit.enemyType = enemyType;
    hit.hpAfter = currentHp;
    ReportHit(hit);
    AfterCounted(code, attackType);
}
