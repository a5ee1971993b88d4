/*
 * Shows one floor of the tower's path panel and passes a tap on it to the tower. SetNode must come
 * first, because the later marks pick their sprite from the node type it stores. After that a node
 * is either dimmed as part of a path not taken or marked as cleared, and clearImage alone tells
 * the two apart. Missing images and buttons are tolerated throughout.
 */
#include "game/modes/tower/top_path_node.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/modes/tower/top_path_game_manager.h"
#include "game/modes/tower/tower_rules.h"
#include "game/stage/ui_manager.h"

void TopPathNode::SetMark(bool passed) {
    if (backgroundImage)
        backgroundImage->sprite = AtlasManager::Find(23, tower_rules::NodeSprite(nodeType, passed));
}

void TopPathNode::SetNode(int32_t _stageIdx, int32_t _nodeType, bool isClear) {
    stageIdx = _stageIdx;
    nodeType = _nodeType;
    SetMark(isClear);
    // Nodes can be set again, so the cleared mark and the grey tint of an earlier use are both
    // undone here.
    if (clearImage) clearImage->SetActive(false);
    if (backgroundImage) backgroundImage->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void TopPathNode::OffUnselectedNode() {
    SetMark(true);
    if (backgroundImage) backgroundImage->color = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
}

void TopPathNode::SetClearNode() {
    SetMark(true);
    if (clearImage) clearImage->SetActive(true);
}

void TopPathNode::SetCurrentSize() {
    if (backgroundRectTransform) backgroundRectTransform->SetSizeDelta(currentSize);
}

void TopPathNode::SetOriginSize() {
    if (backgroundRectTransform) backgroundRectTransform->SetSizeDelta(originSize);
}

void TopPathNode::OnButton() {
    if (myButton) myButton->interactable = true;
}

void TopPathNode::OffButton() {
    if (myButton) myButton->interactable = false;
}

void TopPathNode::TouchStartNode(int32_t idx) {
    if (!myButton || !myButton->interactable) return;
    TopPathGameManager* tower = TopPathGameManager::Current();
    if (!tower) return;
    // The buttons go off before the path is selected, so a second tap stops at the interactable
    // check above.
    tower->OffPathButtons();
    tower->SelectPath(idx);
    if (UIManager::instance) UIManager::instance->OffTopPathPanel();
}

engine::Vector2 TopPathNode::MarkSize() const {
    return backgroundRectTransform ? backgroundRectTransform->sizeDelta() : originSize;
}

bool TopPathNode::IsCleared() const {
    return clearImage && clearImage->activeSelf();
}

bool TopPathNode::IsButtonOn() const {
    return myButton && myButton->interactable;
}
