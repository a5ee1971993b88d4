#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector_int.h"

namespace engine {
class Prefab;
class RectTransform;
class Transform;
}  // namespace engine
class CastleHeroInteractSlot;

// The castle's collapsible column of hero portraits: heroes with an open special-story step first (and
// marked red), then by hero grade.
class CastleHeroInteractManager : public engine::Behaviour {
public:
    // The list's width (a slot's, with its hero's name under the portrait) and its folded height.
    static constexpr float kWidth = 210.0f;
    static constexpr float kFoldedHeight = 380.0f;
    engine::Ref<engine::RectTransform> myRectTransform;
    engine::Ref<engine::Transform> slotParent;
    const engine::Prefab* slotPrefab = nullptr;
    std::vector<engine::Ref<CastleHeroInteractSlot>> interactSlots;
    engine::Ref<CastleHeroInteractSlot> tempSlot;
    // One entry per hero bond-story mark: x the hero, y 1 while a step is open, z the mark's index or -1.
    std::vector<engine::Vector3Int> heroData;
    bool isExpand = false;
    engine::Ref<engine::RectTransform> toggleButtonRectT;
    engine::Vector2 expandSize;

    void InitSlots();
    void UpdateSlots();
    void TouchToggleButton();

protected:
    void Awake() override;

private:
    void OrderHeroData();
    void SetUpSlot(CastleHeroInteractSlot& slot, const engine::Vector3Int& entry);
    void Rebuild();
};
