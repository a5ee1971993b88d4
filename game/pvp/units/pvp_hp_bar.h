#pragma once

#include <array>
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// The small bar over a PvP unit: health fill in the side's colour, up to three star marks, the summon
// shield's fill, hero 17's skill shield fill and the skill gauge. Lent by the bar manager at a summon,
// released at the unit's death; a released bar ignores fill updates.
class PvpHpBar : public engine::Behaviour {
public:
    bool isUsing = false;
    engine::Ref<engine::RectTransform> myRect;
    engine::Ref<engine::Image> hpImage;
    engine::Ref<engine::Image> shieldImage;
    engine::Ref<engine::Image> shieldImage2;
    engine::Ref<engine::Transform> heroPos;
    engine::Ref<engine::Image> passiveSkillImage;
    engine::Color32 hp_color_my_alpha{117, 255, 40, 255};
    engine::Color32 hp_color_enermy_alpha{226, 0, 0, 255};
    std::array<engine::Ref<engine::GameObject>, 3> starObject;
    bool hasShield = false;

    void Init(engine::Transform* unit, bool isMine, int32_t star, bool shield);
    virtual void UpdateHpBar(float fraction);
    virtual void UpdateShield(float fraction);
    void Updatehero17ActiveShield(float fraction);
    void UpdateSkillBar(float fraction);
    void OnHero17ActiveShield();
    void OffHero17ActiveShield();
    void OffShield();
    void ResetHpBar();
    // The followed unit's position, or (0, 0, 1000) when there is none.
    engine::Vector3 GetHeroPos() const;
};
