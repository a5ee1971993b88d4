/*
 * Keeps the state of a map node and turns it into atlas pictures; the minimap slot reuses the
 * drawing helpers under its own rules. Setting the type, doors, or seen and cleared marks changes
 * fields only, so UpdateNode has to follow before the widget shows them. A slot is emptied, then
 * filled by CopyNode, which redraws it, and the blink is started last because a redraw stops it.
 */
#include "game/story/dungeon/dungeon_node.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "game/story/dungeon/dungeon_map.h"

int32_t DungeonNode::GetCanOnPath() const {
    int32_t count = 0;
    for (bool door : hasPaths) count += door ? 1 : 0;
    return count;
}

// Leaves the doors and the seen mark alone, so Build can open doors between its two calls and keep
// them. The cleared mark is withdrawn.
void DungeonNode::SetNodeType(int32_t type, int32_t x, int32_t y) {
    nodeType = type;
    myIdxX = x;
    myIdxY = y;
    isClear = false;
}

void DungeonNode::OnPath(int32_t dir) {
    // Ignores the diagonal rows 4 to 7, which have no entry in hasPaths.
    if (dir >= 0 && dir < 4) hasPaths[static_cast<size_t>(dir)] = true;
}

void DungeonNode::TouchNode() {
    if (!isClear || nodeType == 1 || !map) return;
    map->RequestMove(myIdxX, myIdxY);
}

void DungeonNode::SetPicture(int32_t idx) {
    // The number is noted even when there is no image or atlas to draw it with.
    pictureIdx = idx;
    if (nodeImage && atlas) nodeImage->sprite = atlas(idx);
}

void DungeonNode::SetIcon(int32_t idx) {
    iconIdx = idx;
    if (!nodeIconImage) return;
    if (atlas) nodeIconImage->sprite = atlas(idx);
    nodeIconImage->gameObject()->SetActive(true);
}

void DungeonNode::HideIcon() {
    iconIdx = -1;
    if (nodeIconImage) nodeIconImage->gameObject()->SetActive(false);
}

void DungeonNode::DrawShape() {
    const int32_t shape = DungeonLayouts::ShapeSprite(hasPaths);
    if (shape >= 0) SetPicture(shape);
}

void DungeonNode::UpdateNode() {
    if (nodeType == -1) {
        gameObject()->SetActive(false);
        return;
    }
    // Only switches on: an unseen room of another kind stays as hidden as MakeNode left it, while
    // kinds 1 and 2 show from the start.
    if (isOn || nodeType == 1 || nodeType == 2) gameObject()->SetActive(true);
    // For a cleared node this picture stays. Otherwise it is replaced below: an uncleared kind 3
    // room with doors right and down gets picture 5, then 15.
    DrawShape();
    if (isClear) return;
    if (nodeType == 1 || nodeType == 2) {
        SetPicture(kMarkedPicture);
        SetIcon(nodeType == 1 ? kBossIcon : kBoxIcon);
    } else {
        SetPicture(kUnexploredPicture);
        HideIcon();
    }
}

// ---- minimap slots ----

void DungeonMiniMapNode::SetBrightness(float value) {
    calcF = value;
    if (nodeImage) nodeImage->color = engine::Color(value, value, value, 1.0f);
}

void DungeonMiniMapNode::StopBlink() {
    StopCoroutine(blink_);
    isBlinking = false;
    // A blink may be cut off halfway through its fade, so full brightness is restored here.
    SetBrightness(1.0f);
}

void DungeonMiniMapNode::UpdateNode() {
    StopBlink();
    if (nodeType == -1) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    DrawShape();
    // The hero's own room shows its doors even before it is cleared.
    if (isCurrentNode || isClear) {
        HideIcon();
        return;
    }
    if (nodeType == 1 || nodeType == 2) {
        SetPicture(kMarkedPicture);
        SetIcon(nodeType == 1 ? kBossIcon : kBoxIcon);
    } else {
        SetPicture(kUnexploredPicture);
        HideIcon();
    }
}

void DungeonMiniMapNode::ResetNode() {
    StopBlink();
    nodeType = -1;
    hasPaths = {};
    isOn = false;
    isClear = false;
    isCurrentNode = false;
    HideIcon();
    gameObject()->SetActive(false);
}

void DungeonMiniMapNode::CopyNode(const DungeonNode& node, bool current) {
    nodeType = node.nodeType;
    myIdxX = node.myIdxX;
    myIdxY = node.myIdxY;
    isClear = node.isClear;
    isCurrentNode = current;
    // Doors are only added, so the slot must have been reset first.
    for (int32_t d = 0; d < 4; ++d) {
        if (node.GetHasPath(d)) OnPath(d);
    }
    UpdateNode();
}

void DungeonMiniMapNode::StartBlink() {
    // Ends a running blink first, so two routines never drive the same brightness.
    StopBlink();
    if (isCurrentNode || isClear || !gameObject()->activeInHierarchy()) return;
    isBlinking = true;
    blink_ = StartCoroutine(BlinkSequence());
}

// Loops until StopBlink ends it. At 1.5 per second the fade to half takes about a third of a
// second, the way back as long, and then blinkDelay follows.
engine::Routine DungeonMiniMapNode::BlinkSequence() {
    for (;;) {
        float value = 1.0f;
        while (value >= 0.5f) {
            value -= kBlinkSpeed * engine::Time::deltaTime();
            SetBrightness(value);
            co_await engine::NextFrame{};
        }
        while (value < 1.0f) {
            value += kBlinkSpeed * engine::Time::deltaTime();
            // The last step can overshoot, so the brightness is capped at 1.
            SetBrightness(value < 1.0f ? value : 1.0f);
            co_await engine::NextFrame{};
        }
        co_await engine::WaitForSeconds{blinkDelay};
    }
}
