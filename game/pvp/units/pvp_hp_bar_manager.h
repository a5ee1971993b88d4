#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Camera;
class Prefab;
class Transform;
}  // namespace engine
class PvpHeroStatus;
class PvpHpBar;

// Lends a bar to every summoned unit from a list that only grows, and moves each lent bar to its
// unit's screen position after every frame. Places the two castle bars once.
class PvpHpBarManager : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> cam;
    const engine::Prefab* hpBarTemplate = nullptr;
    std::vector<engine::Ref<PvpHpBar>> hpBars;
    engine::Vector3 calcVec;
    engine::Ref<engine::Transform> myCastleHpBarParent, otherCastleHpBarParent;

    void SetHeroHpBar(PvpHeroStatus& status);
    void OffEnemyHpBar();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vector3 ScreenPoint(const engine::Vector3& world) const;
};
