// The controller's side of the skill objects: creating each once, the timed casts and the judgment
// sword's roll.
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "game/battle_core/battle_enemy.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_skill_objects.h"
#include "game/hero/player_status.h"

namespace {

template <typename T>
T* MakeOnce(const char* path) {
    const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
    if (!prefab) return nullptr;
    engine::GameObject* made =
        engine::Instantiate(*prefab, engine::Vector3::zero, engine::Quaternion::identity);
    made->SetActive(false);
    T* component = made->GetComponent<T>();
    return component ? component : made->AddComponent<T>();
}

void PlaySkillSound(int32_t n) {
    if (SoundManager::instance) SoundManager::instance->PlayHeroSkill(n);
}

}  // namespace

void PlayerController::LoadSkillPrefab(int32_t skillId) {
    switch (skillId) {
        case 62:
            if (!windCutter) windCutter = MakeOnce<PlayerWindCutter>("SkillEffect/62");
            break;
        case 63:
            if (!fireBolt) fireBolt = MakeOnce<PlayerFireBolt>("SkillEffect/63");
            break;
        case 64:
            if (!iceNova) iceNova = MakeOnce<PlayerIceNova>("SkillEffect/64");
            break;
        case 71:
            if (!swordJudgment) swordJudgment = MakeOnce<PlayerSwordJudgmentManager>("SkillEffect/71");
            if (swordJudgment) swordJudgment->gameObject()->SetActive(true);
            break;
        default:
            break;
    }
}

void PlayerController::UpdateSkillCasts(float dt) {
    if (!playerStatus) return;
    const engine::Vector3 at = transform()->position();
    // 62 and 63 launch from one unit toward the target (in space, so a target above or below the hero
    // raises or lowers the start), half a unit up; a target on the hero gives no direction. Without a
    // target the period is spent.
    const auto launch = [&](auto* object, int32_t sound) {
        if (!object || !target) return;
        const engine::Vector3 offset = target->transform()->position() - at;
        const engine::Vector3 toward =
            offset.sqrMagnitude() < 1e-10f ? engine::Vector3::zero : offset.normalized();
        object->transform()->SetPosition(at + toward + engine::Vector3(0.0f, 0.5f, 0.0f));
        object->Init(toward, playerStatus->Damage);
        PlaySkillSound(sound);
    };
    if (HasSkill(62)) {
        skill62Time += dt;
        if (skill62Time >= 5.0f) {
            launch(windCutter.get(), 0);
            skill62Time = 0.0f;
        }
    }
    if (HasSkill(63)) {
        skill63Time += dt;
        if (skill63Time >= 6.0f) {
            launch(fireBolt.get(), 2);
            skill63Time = 0.0f;
        }
    }
    // 64 keeps its time until the nova exists.
    if (HasSkill(64)) {
        skill64Time += dt;
        if (skill64Time >= 10.0f && iceNova) {
            iceNova->Init(at, playerStatus->Damage);
            skill64Time = 0.0f;
            PlaySkillSound(4);
        }
    }
}

void PlayerController::Skill71() {
    if (engine::Random::Range(0, 101) >= 20 || !target || !swordJudgment) return;
    swordJudgment->DropSword(target->transform()->position());
    PlaySkillSound(5);
}
