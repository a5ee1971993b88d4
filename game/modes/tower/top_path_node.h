#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

// One node of the tower's path panel: the floor it stands for, what the floor holds and its mark.
class TopPathNode : public engine::Behaviour {
public:
    int32_t stageIdx = -1;
    int32_t nodeType = 1;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::RectTransform> backgroundRectTransform;
    // Only the first node of each path is a button.
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::RectTransform> myRectTransform;
    // The line drawn from this node back to the previous one.
    engine::Ref<engine::RectTransform> myLineRectTransform;
    engine::Ref<engine::GameObject> clearImage;
    engine::Vector2 originSize{120.0f, 120.0f};
    engine::Vector2 currentSize{150.0f, 150.0f};

    void SetNode(int32_t _stageIdx, int32_t _nodeType, bool isClear);
    void OffUnselectedNode();
    void SetClearNode();
    void SetCurrentSize();
    void SetOriginSize();
    void OnButton();
    void OffButton();
    int32_t GetNodeType() const { return nodeType; }
    // The first node's button: path idx is chosen when the button is interactable.
    void TouchStartNode(int32_t idx);

    // The mark's size as the panel shows it (the origin size when there is no mark).
    engine::Vector2 MarkSize() const;
    bool IsCleared() const;
    bool IsButtonOn() const;

private:
    void SetMark(bool passed);
};
