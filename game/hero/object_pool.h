#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace hero_pool {

// The first pooled object not in use, or a new one made from the template under `parent` and added to
// the pool; nullptr when there is no template or it holds no T.
template <typename T>
T* TakeFree(std::vector<engine::Ref<T>>& pool, const engine::Prefab* prefab, engine::Transform* parent) {
    for (const engine::Ref<T>& pooled : pool) {
        if (pooled && !pooled->isUsed) return pooled.get();
    }
    if (!prefab) return nullptr;
    engine::GameObject* made = engine::Instantiate(*prefab, parent);
    T* item = made ? made->GetComponent<T>() : nullptr;
    if (item) pool.emplace_back(item);
    return item;
}

}  // namespace hero_pool
