#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine
class CastleHeroSpecialManager;
class CastleMiniMapMark;

// The castle's maps: a small minimap of the figure's room, scrolled to keep the figure at its centre,
// with a mark per hero of the room (an exclamation mark for an open special-story step); and the full
// map of the three rooms, opened as a popup.
class CastleMiniMap : public engine::Behaviour {
public:
    engine::Ref<CastleHeroSpecialManager> heroSpecialManager;
    float calcX = 0.0f, calcZ = 0.0f;
    engine::Ref<engine::GameObject> miniMap;
    engine::Ref<engine::RectTransform> playerMarkImage;
    std::vector<engine::Ref<CastleMiniMapMark>> heroMark;
    engine::Ref<engine::RectTransform> mapParent;
    std::array<engine::Vector2, 3> mapSizes{engine::Vector2(600.0f, 600.0f), engine::Vector2(360.0f, 360.0f),
                                            engine::Vector2(375.0f, 450.0f)};
    engine::Ref<PopupFade> castleMap;
    std::vector<engine::Ref<CastleMiniMapMark>> heroMark0, heroMark1, heroMark2;
    engine::Ref<engine::RectTransform> playerMarkImage0, playerMarkImage1, playerMarkImage2;
    std::array<engine::Ref<engine::Transform>, 3> mapParents;
    const engine::Prefab* miniMapMarkPrefab = nullptr;
    const engine::Prefab* markPerfab = nullptr;
    engine::Ref<CastleMiniMapMark> tempHeroMark;
    engine::Vector2 calcVec2;
    bool isOnMap = false;
    engine::Ref<engine::Image> miniMapImage;
    std::array<std::shared_ptr<engine::Sprite>, 3> miniMapSprites;
    engine::Ref<engine::GameObject> detailRedHighlight;
    int32_t markCnt = 0;

    // Positions of a world point on the small minimap and on the full map, by room (0 to 2).
    static engine::Vector2 MiniMapPosition(int32_t room, const engine::Vector3& p);
    static engine::Vector2 FullMapPosition(int32_t room, const engine::Vector3& p);

    void SetMiniMap();
    void OpenMap();
    void CloseMap();
    void SetPlayerRotation(float _value);
    void OffMiniMapExclamationMark(int32_t _heroIdx);

protected:
    void Update() override;

private:
    CastleMiniMapMark* NextMark(std::vector<engine::Ref<CastleMiniMapMark>>& list, size_t k,
                                const engine::Prefab* prefab, engine::Transform* parent);
    void UpdateHighlight();
};
