// The live tower's path map: the three drawn paths, the choice, the panel's marks and the floor strip.
#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/rendering/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/modes/tower/top_path_node.h"
#include "game/stage/ui_manager.h"

namespace {

// A missing rect counts as the origin, so the layout code can measure positions without its own
// null checks.
engine::Vector2 PositionOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->anchoredPosition() : engine::Vector2(0.0f, 0.0f);
}

engine::Vector2 PositionOf(const engine::Ref<TopPathNode>& node) {
    return node ? PositionOf(node->myRectTransform) : engine::Vector2(0.0f, 0.0f);
}

// Points a line along v: its rotation about the forward axis and its length.
void PointLine(const engine::Ref<engine::RectTransform>& line, engine::Vector2 v, float length) {
    // The direction comes only from v and the size only from length, so callers can shorten a line
    // without turning it. A near-zero v gets angle 0.
    if (!line) return;
    const float magnitude = std::sqrt(v.x * v.x + v.y * v.y);
    const float angle = magnitude < 0.00001f ? 0.0f : std::atan2(v.y, v.x) * 57.29578f;
    line->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
    line->SetSizeDelta(engine::Vector2(length, 20.0f));
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Draws a new set of paths for the nine floors after currentStage: called on floor 10, the nodes
// stand for floors 11 to 19. The draw depends on the tower points and the devil and boss counts so
// far.
void TopPathGameManager::InitPath() {
    if (pathExitButton) pathExitButton->SetActive(false);
    const tower_rules::Draw draw = [](int32_t a, int32_t b) { return engine::Random::Range(a, b); };
    for (size_t p = 0; p < 3; ++p) {
        pathTypes[p] = tower_rules::DrawPathTypes(TopPoint, devilStageCnt, bossStageCnt, draw);
        for (size_t j = 0; j < tower_rules::kPathLength; ++j) {
            // The types are stored even where a node is missing, because SetCurrentPosEffect reads
            // pathTypes and not the nodes.
            if (pathNodes[p][j])
                pathNodes[p][j]->SetNode(currentStage + 1 + static_cast<int32_t>(j), pathTypes[p][j], false);
        }
    }
    for (size_t p = 0; p < 3; ++p) {
        if (pathNodes[p][0]) pathNodes[p][0]->OnButton();
        if (pathStartEffects[p]) pathStartEffects[p]->SetActive(true);
    }
    LayoutPaths();
    if (UIManager::instance) UIManager::instance->OnTopPathPanel(true);
}

void TopPathGameManager::LayoutPaths() {
    const int32_t s = engine::Random::Range(0, 2);
    for (int32_t p = 0; p < 3; ++p) {
        auto& nodes = pathNodes[static_cast<size_t>(p)];
        for (int32_t i = 0; i < tower_rules::kPathLength; ++i) {
            // Neighbouring nodes lean to opposite sides, and the middle path runs in counter-step
            // to the outer two. With s = 0, the first node of paths 0 and 2 shifts left while that
            // of path 1 shifts right.
            const int32_t parity = (p == 1 ? s + i + 1 : s + i) % 2;
            const int32_t o = parity == 1 ? engine::Random::Range(0, 70) : engine::Random::Range(-70, 0);
            const auto& node = nodes[static_cast<size_t>(i)];
            if (!node || !node->myRectTransform) continue;
            const engine::Vector2 at = node->myRectTransform->anchoredPosition();
            const float column = pathColumnX[static_cast<size_t>(p)];
            node->myRectTransform->SetAnchoredPosition(
                engine::Vector2(column + 100.0f + static_cast<float>(o), at.y));
        }
        const engine::Vector2 up(0.0f, 45.0f);
        // Runs after all nine nodes of the path have their new x, since each line is measured
        // between final positions. The line belongs to the upper index: k = 7 down to 0 sets the
        // lines of nodes 8 down to 1.
        for (int32_t k = 7; k >= 0; --k) {
            const auto& next = nodes[static_cast<size_t>(k + 1)];
            if (!next) continue;
            const engine::Vector2 a = PositionOf(nodes[static_cast<size_t>(k)]);
            const engine::Vector2 b = PositionOf(next);
            // Aims from 45 below the next node to 45 above this one. For a = (100, 0) and b =
            // (100, 200), v is (0, -110), so the angle is -90 and the length 200 - 50 = 150.
            const engine::Vector2 v(a.x + up.x - (b.x - up.x), a.y + up.y - (b.y - up.y));
            PointLine(next->myLineRectTransform, v, Distance(a, b) - 50.0f);
        }
        // The first node has no predecessor to be joined to.
        if (nodes[0] && nodes[0]->myLineRectTransform)
            nodes[0]->myLineRectTransform->gameObject()->SetActive(false);
        const engine::Vector2 last = PositionOf(nodes[8]);
        const engine::Vector2 des = PositionOf(pathDesNode);
        PointLine(pathDesLines[static_cast<size_t>(p)],
                  engine::Vector2(last.x + up.x - des.x, last.y + up.y - des.y), Distance(last, des));
    }
}

void TopPathGameManager::SelectPath(int32_t pathIdx) {
    // The clamp keeps the stored index valid for the three-element path arrays.
    selectedPathIdx = std::clamp(pathIdx, 0, 2);
    for (size_t p = 0; p < 3; ++p) {
        if (static_cast<int32_t>(p) == selectedPathIdx) continue;
        for (const auto& node : pathNodes[p]) {
            if (node) node->OffUnselectedNode();
        }
        // Takes back the enlargement that SetCurrentPathNodeSize(true) gives to the first node of
        // all three paths.
        if (pathNodes[p][0]) pathNodes[p][0]->SetOriginSize();
    }
    // Only a choice made between sections, on floor 0 or a multiple of ten, starts the climb; on
    // floor 13 it would just change the marks.
    if (currentStage % 10 == 0) MoveToNextStage();
}

void TopPathGameManager::TouchOpenPath() {
    if (gameState == GameState::Loading || gameState == GameState::Ready || gameState == GameState::Clear) {
        if (UIManager::instance) UIManager::instance->OnTopPathPanel(false);
    }
    // Shown in every state, even when the panel stays as it was.
    if (pathExitButton) pathExitButton->SetActive(true);
}

// Undoes the buttons and start effects that InitPath switched on.
void TopPathGameManager::OffPathButtons() {
    for (size_t p = 0; p < 3; ++p) {
        if (pathNodes[p][0]) pathNodes[p][0]->OffButton();
        if (pathStartEffects[p]) pathStartEffects[p]->SetActive(false);
    }
}

void TopPathGameManager::SetCurrentPathNodeSize(bool isSelect) {
    // m is the place within the section. With currentMapIdx 13, m is 3: node index 2 is enlarged,
    // 0 and 1 are marked cleared, and 3 to 8 keep their normal size.
    const int32_t m = currentMapIdx % 10;
    auto& nodes = pathNodes[static_cast<size_t>(std::clamp(selectedPathIdx, 0, 2))];
    for (int32_t j = 0; j < tower_rules::kPathLength; ++j) {
        const auto& node = nodes[static_cast<size_t>(j)];
        if (!node) continue;
        if (m == 0) {
            node->SetOriginSize();
            // At m = 0 no node is current, so outside a selection the whole path counts as
            // climbed.
            if (!isSelect) node->SetClearNode();
        } else if (j == m - 1) {
            node->SetCurrentSize();
        } else {
            node->SetOriginSize();
            if (j < m - 1) node->SetClearNode();
        }
    }
    // Must follow the loop, which has just reset the chosen path's first node to normal size.
    if (isSelect) {
        for (size_t p = 0; p < 3; ++p) {
            if (pathNodes[p][0]) pathNodes[p][0]->SetCurrentSize();
        }
    }
}

engine::Vector2 TopPathGameManager::GetCurrentNodePos() const {
    const int32_t m = currentMapIdx % 10;
    if (m == 0) return PositionOf(pathStartNode);
    return PositionOf(
        pathNodes[static_cast<size_t>(std::clamp(selectedPathIdx, 0, 2))][static_cast<size_t>(m - 1)]);
}

void TopPathGameManager::SetCurrentPosEffect() {
    const int32_t m = currentMapIdx % 10;
    if (!currentPosEffect) return;
    // Besides hiding the mark, this return keeps the m - 1 index below from becoming -1.
    if (m == 0) {
        currentPosEffect->gameObject()->SetActive(false);
        return;
    }
    currentPosEffect->gameObject()->SetActive(true);
    currentPosEffect->SetAnchoredPosition(GetCurrentNodePos());
    const int32_t t =
        pathTypes[static_cast<size_t>(std::clamp(selectedPathIdx, 0, 2))][static_cast<size_t>(m - 1)];
    // Types 1 to 5 have their own colours; any other type falls back to entry 6.
    const engine::Color color = currentPosEffectColors[static_cast<size_t>(t >= 1 && t <= 5 ? t : 6)];
    for (const auto& effect : currentPosEffects) {
        if (effect) effect->mainSettings().startColor = color;
    }
}

int32_t TopPathGameManager::StripSprite(int32_t slot) const {
    const int32_t current = currentStage;
    // Slot 2 is the current floor, so slots 0 to 4 span two floors back to two ahead.
    const int32_t f = current + slot - 2;
    // Subtracting one keeps a boss floor in the section it ends: floor 10 gives 0, floor 11 gives
    // 1.
    const int32_t s = (current - 1) / 10;
    if (f < 1 || f > tower_rules::kTopFloor) return -1;
    if (f % 10 == 0) return slot <= 1 ? -1 : 1;
    // Floors beyond the coming boss stay blank: on floor 9, slot 3 shows the boss of floor 10, but
    // slot 4 is floor 11, and 11 / 10 = 1 exceeds s = 0.
    if (f / 10 > s) return -1;
    const int32_t type = NodeTypeOfFloor(f);
    const int32_t first = current % 10;
    if (slot == 1 && first == 1) return -1;
    // On floor 11, slot 0 would be floor 9, which belongs to the previous section and not to the
    // current path.
    if (slot == 0 && (first == 1 || first == 2)) return -1;
    return tower_rules::NodeSprite(type, slot <= 1);
}

void TopPathGameManager::SetStageUI() {
    for (int32_t i = 0; i < 5; ++i) {
        const int32_t sprite = StripSprite(i);
        if (const auto& image = stageBackgroundImages[static_cast<size_t>(i)]) {
            // A blank slot uses the first stage sprite, or none if the list is empty.
            image->sprite = sprite < 0 ? (stageSprites.empty() ? nullptr : stageSprites[0])
                                       : AtlasManager::Find(23, sprite);
        }
    }
    if (stageTexts[2]) stageTexts[2]->text = std::to_string(currentStage);
}
