#include "game/hero/hero_skin_objects.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/hero/player_projectile.h"
#include "game/hero/player_status.h"
#include "game/stage/game_manager.h"

void HeroSkin21Passive::InitBullet(const engine::Vector3& position) {
    HeroSkin21PassiveBullet* bomb = nullptr;
    for (const engine::Ref<HeroSkin21PassiveBullet>& pooled : myBullets) {
        if (pooled && !pooled->isUsed) {
            bomb = pooled.get();
            break;
        }
    }
    if (!bomb && bulletPrefab) {
        engine::GameObject* made = engine::Instantiate(*bulletPrefab, transform());
        bomb = made ? made->GetComponent<HeroSkin21PassiveBullet>() : nullptr;
        if (bomb) myBullets.emplace_back(bomb);
    }
    if (!bomb) return;
    bomb->transform()->SetPosition(position);
    bomb->Init(PlayerStatus::instance ? PlayerStatus::instance->Damage : 0);
}

void HeroSkin21PassiveBullet::Init(int32_t dmg) {
    isUsed = true;
    damage = dmg;
    calcTime = 0.0f;
    canExplosion = true;
    if (bulletEffect) bulletEffect->SetActive(true);
    if (explosionEffect) explosionEffect->SetActive(false);
    gameObject()->SetActive(true);
}

void HeroSkin21PassiveBullet::Update() {
    if (!isUsed) return;
    const GameManager* stage = hero_shot::Stage();
    if (stage && stage->gameState == GameState::MoveNextStage) {
        ReturnBullet();
        return;
    }
    calcTime += engine::Time::deltaTime();
    if (calcTime > 2.0f && canExplosion) {
        canExplosion = false;
        ExplosionAttack();
    }
    if (calcTime > 4.0f) ReturnBullet();
}

void HeroSkin21PassiveBullet::ExplosionAttack() {
    if (std::vector<engine::Ref<EnemyStatus>>* list = hero_shot::RoomEnemies()) {
        const std::vector<engine::Ref<EnemyStatus>> room = *list;
        const engine::Vector3 at = transform()->position();
        for (const engine::Ref<EnemyStatus>& ref : room) {
            EnemyStatus* e = ref.get();
            if (!e || !e->living || !e->gameObject()->activeInHierarchy()) continue;
            if (e->state == CharacterStatus::CharacterState::Jump) continue;
            const engine::Vector3 p = e->transform()->position();
            const engine::Vector3 d(p.x - at.x, -at.y, p.z - at.z);
            // A squared distance held against the width plus 9.25, as the game compares them.
            if (d.sqrMagnitude() < e->width + 9.25f)
                e->Damaged(engine::Vector3::zero, 1.0f, damage, 4, 0, false, 0.0f);
        }
    }
    if (bulletEffect) bulletEffect->SetActive(false);
    if (explosionEffect) explosionEffect->SetActive(true);
}

void HeroSkin21PassiveBullet::ReturnBullet() {
    isUsed = false;
    if (explosionEffect) explosionEffect->SetActive(false);
    gameObject()->SetActive(false);
}
