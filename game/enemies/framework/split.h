#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class EnemyStatus;

// A split enemy: a parent that, when it dies, lets its two children into the fight where it fell. The
// template holds all three; the children wait inactive.
class Split : public engine::Behaviour {
public:
    engine::Ref<EnemyStatus> parent;
    std::array<engine::Ref<EnemyStatus>, 2> children;

    // Shows the children at the parent's position.
    void SplitChildren();

    // ---- split trees ----
    // A deeper tree: its nodes in a fixed numbering, node i's children being nodes 2i + 1 and 2i + 2; all
    // but the root start inactive. `parent` is the root's status and `children` those of nodes 1 and 2.
    std::vector<engine::Ref<engine::GameObject>> gameObjects;

    // Starts the split of node idx: 0.15 s later its two children take its place. Nodes 8 and above (and
    // nodes whose children are not in the tree) do not split.
    void SplitEnemy(int32_t idx);
    // Places node `first` at node `parentIdx`'s position and node first + 1 beside it, 0.1 unit along its
    // own right.
    void SetPosition(int32_t parentIdx, int32_t first);
    // Activates nodes start to end, in order.
    void LoopTrue(int32_t start, int32_t end);

private:
    engine::Routine SplitCoroutine(int32_t idx);
    engine::GameObject* Node(int32_t i) const;
};
