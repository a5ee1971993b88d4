/*
 * Creates template copies and places them in the hierarchy. AddGameObj does the shared work of
 * instantiating, parenting and resetting the local transform; AddChildByClone runs it under the
 * source's parent and then overwrites position and rotation with the source's.
 */
#include "game/foundation/services/qv_tools.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

engine::GameObject* QvTools::AddGameObj(engine::GameObject* parent, const engine::Prefab& prefab,
                                        bool isChangeLayer, bool isPreSize) {
    engine::GameObject* copy = engine::Instantiate(prefab, nullptr);
    // Without a parent the copy is returned as built, so isChangeLayer and isPreSize have no
    // effect.
    if (!copy || !parent) return copy;
    engine::Transform* t = copy->transform();
    // Scale and offset corners are read before parenting, so the values written back below are the
    // template's own.
    const engine::Vector3 builtScale = t->localScale();
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    engine::Vector2 offsetMin;
    engine::Vector2 offsetMax;
    if (rect) {
        offsetMin = rect->offsetMin();
        offsetMax = rect->offsetMax();
    }
    t->SetParent(parent->transform(), false);
    if (rect) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
    t->SetLocalPosition(engine::Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    t->SetLocalScale(isPreSize ? builtScale : engine::Vector3::one);
    // Runs last and reaches the copy's descendants too, since setting a layer on one object leaves
    // its children unchanged.
    if (isChangeLayer) SetLayerRecursively(*copy, parent->layer);
    return copy;
}

engine::GameObject* QvTools::AddChildByClone(engine::GameObject& source, const engine::Prefab& sourcePrefab,
                                             bool isChangeLayer, bool isPreSize) {
    engine::Transform* parentTransform = source.transform()->parent();
    engine::GameObject* parent = parentTransform ? parentTransform->gameObject() : nullptr;
    engine::GameObject* copy = AddGameObj(parent, sourcePrefab, isChangeLayer, isPreSize);
    if (!copy) return nullptr;
    // Must follow AddGameObj, which zeroes the pose under a parent. Scale is not taken from the
    // source: it stays at one, or the template's with isPreSize.
    copy->transform()->SetLocalPosition(source.transform()->localPosition());
    copy->transform()->SetLocalRotation(source.transform()->localRotation());
    return copy;
}

void QvTools::SetLayerRecursively(engine::GameObject& object, int32_t layer) {
    object.layer = layer;
    for (engine::Transform* child : object.transform()->children())
        SetLayerRecursively(*child->gameObject(), layer);
}
