/*
 * Aims in one step and fires in another: CanUseActive stores the position of the unit it finds,
 * and UseHeroActive spawns the blast from that stored position. CanUseActive is therefore more
 * than a query and must have succeeded before the first use. Death can spawn a separate burst.
 */
#include "game/pvp/heroes/pvp_hero6.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/pvp/heroes/pvp_hero6_active.h"
#include "game/pvp/heroes/pvp_hero6_buff.h"
#include "game/pvp/units/pvp_hero_controller.h"
#include "game/pvp/units/pvp_hero_status.h"

bool PvpHero6::CanUseActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    tempHero = myStatus->myController ? myStatus->myController->GetMinDisHero() : nullptr;
    if (!tempHero) return false;
    activePos = tempHero->transform()->position();
    return true;
}

bool PvpHero6::UseHeroActive() {
    if (!myStatus || !myStatus->isLiving) return false;
    // The star multiplier serves directly as the freeze time in seconds; the damage passed below
    // is not scaled by it.
    iceTime = StarMultiplier();
    if (passiveTemplate) {
        // The blast goes where the aimed unit stood when the clip started, even if it has moved or died.
        const engine::Vector3 at = activePos + myStatus->transform()->forward() * 0.5f;
        engine::GameObject* blast = engine::Instantiate(*passiveTemplate, at, engine::Quaternion::identity);
        tempBullet = blast->GetComponent<PvpHero6Active>();
        if (tempBullet) {
            tempBullet->Init(myStatus->GetDamage(), IsMine(), myStatus->GetCriRate(),
                             myStatus->GetCriDamage(), iceTime);
        }
    }
    PlayActiveClip(5);
    return true;
}

void PvpHero6::DeadHero() {
    PvpHero::DeadHero();
    // The burst needs the hero buff and a template; otherwise death ends with the base handling
    // above.
    if (!HasOwnHeroBuff() || !explosionTemplate || !myStatus) return;
    engine::GameObject* burst = engine::Instantiate(*explosionTemplate, myStatus->transform()->position(),
                                                    engine::Quaternion::identity);
    tempBuff = burst->GetComponent<PvpHeroBuff6>();
    if (tempBuff) tempBuff->Init(IsMine());
}
