#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class DungeonMap;

// One node of the dungeon's map panel: a room of the 7 by 7 grid with its kind, its doors and what the
// player has seen of it. Kinds: -1 none, 0 start, 1 boss node, 2 random box, 3 normal room, 4 chapter
// boss room, 5 elite room, 6 angel, 7 devil.
class DungeonNode : public engine::Behaviour {
public:
    // Pictures of the node atlas besides the shapes 0 to 14.
    static constexpr int32_t kUnexploredPicture = 15;
    static constexpr int32_t kMarkedPicture = 16;
    static constexpr int32_t kBossIcon = 17;
    static constexpr int32_t kBoxIcon = 18;

    int32_t nodeType = -1;
    bool isClear = false;
    bool isOn = false;
    int32_t myIdxX = 0;
    int32_t myIdxY = 0;
    std::array<bool, 4> hasPaths{};
    engine::Ref<engine::Image> nodeImage;
    engine::Ref<engine::Image> nodeIconImage;
    // The atlas pictures by number (the map's atlas); a missing number draws nothing.
    std::function<std::shared_ptr<engine::Sprite>(int32_t)> atlas;
    // The picture and icon numbers last drawn (-1 none yet).
    int32_t pictureIdx = -1;
    int32_t iconIdx = -1;
    // The map the node belongs to (its touch asks the map's owner to move there).
    DungeonMap* map = nullptr;

    virtual void UpdateNode();

    int32_t GetNodeTpye() const { return nodeType; }
    bool GetHasPath(int32_t dir) const { return dir >= 0 && dir < 4 && hasPaths[static_cast<size_t>(dir)]; }
    const std::array<bool, 4>& GetHasPath() const { return hasPaths; }
    bool GetIsClearNode() const { return isClear; }
    int32_t GetNodeIdxX() const { return myIdxX; }
    int32_t GetNodeIdxY() const { return myIdxY; }
    int32_t GetCanOnPath() const;
    void SetNodeType(int32_t type, int32_t x, int32_t y);
    void SetClearNode() { isClear = true; }
    void SetIsOn() { isOn = true; }
    void OnPath(int32_t dir);
    // The node widget's button: a cleared node other than the boss node asks for a map move there.
    void TouchNode();

protected:
    void SetPicture(int32_t idx);
    void SetIcon(int32_t idx);
    void HideIcon();
    // The shape picture of the doors, or unchanged when the node has none.
    void DrawShape();
};

// A slot of the 3 by 3 minimap around the hero: a copy of a map node that is always shown and blinks
// while it is a reachable room not yet cleared.
class DungeonMiniMapNode : public DungeonNode {
public:
    static constexpr float kBlinkSpeed = 1.5f;

    bool isCurrentNode = false;
    float calcF = 1.0f;
    float blinkDelay = 0.5f;
    bool isBlinking = false;

    void UpdateNode() override;
    // Empties the slot: no node, white, no doors, hidden.
    void ResetNode();
    // Copies a map node into the slot and redraws it.
    void CopyNode(const DungeonNode& node, bool current);
    // Starts the slot's blink (a current or cleared slot does not blink).
    void StartBlink();
    void StopBlink();

private:
    engine::Routine BlinkSequence();
    void SetBrightness(float value);
    engine::CoroutineHandle blink_;
};
