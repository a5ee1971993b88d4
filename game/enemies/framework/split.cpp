/*
 * Brings the children of a fallen enemy into the scene, either as a direct pair or, for deeper
 * trees, by index after a short coroutine delay. Both ways move a child to the parent's place
 * before activating it, so it never shows up at its old spot.
 */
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

engine::GameObject* Split::Node(int32_t i) const {
    // This range check lets the tree code ask for children that a smaller tree does not have; they
    // come back null and are skipped.
    if (i < 0 || i >= static_cast<int32_t>(gameObjects.size())) return nullptr;
    return gameObjects[static_cast<size_t>(i)].get();
}

void Split::SplitEnemy(int32_t idx) {
    if (idx < 0 || idx >= 8) return;
    // The sequence runs on the tree's root object, which stays active while its nodes come and go.
    if (!gameObject()->activeInHierarchy()) return;
    StartCoroutine(SplitCoroutine(idx));
}

engine::Routine Split::SplitCoroutine(int32_t idx) {
    co_await engine::WaitForSeconds{0.15f};
    // Node 2, for example, places nodes 5 and 6 and then activates the same two.
    SetPosition(idx, 2 * idx + 1);
    LoopTrue(2 * idx + 1, 2 * idx + 2);
}

void Split::SetPosition(int32_t parentIdx, int32_t first) {
    engine::GameObject* from = Node(parentIdx);
    if (!from) return;
    const engine::Vector3 at = from->transform()->position();
    if (engine::GameObject* a = Node(first)) a->transform()->SetPosition(at);
    if (engine::GameObject* b = Node(first + 1))
        b->transform()->SetPosition(at + b->transform()->right() * 0.1f);
}

void Split::LoopTrue(int32_t start, int32_t end) {
    for (int32_t i = start; i <= end; ++i) {
        if (engine::GameObject* node = Node(i)) node->SetActive(true);
    }
}
