#include "game/enemies/framework/split.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/enemies/framework/enemy_status.h"

void Split::SplitChildren() {
    if (!parent) return;
    const engine::Vector3 at = parent->transform()->position();
    for (const auto& child : children) {
        if (!child) continue;
        child->transform()->SetPosition(at);
        child->gameObject()->SetActive(true);
    }
}
