#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"
#include "engine/ui/event_handlers.h"
#include "game/castle/world/castle_chair_info.h"

namespace engine {
class AnimatorController;
class AudioClip;
class AudioSource;
class Button;
class Camera;
class Image;
class Prefab;
class RectTransform;
class SpriteAtlas;
class Transform;
}  // namespace engine
class CastleCamRotator;
class CastleFollowCam;
class CastleHeroAI;
class CastleHeroClickMark;
class CastleHeroInteractManager;
class CastleHeroSpecialManager;
class CastleMiniMap;
class CastleReplaySpecialManager;
class HeroSpeechBubble;

// The castle scene's root: places the owned heroes in the three rooms when the scene starts, keeps the
// on-screen markers over them, changes rooms behind a fade, offers the interact, sit and stand buttons,
// lets the player talk to the nearest hero and tap a hero for its click mark, and leaves the scene.
class CastleManager : public engine::Behaviour {
public:
    static CastleManager* instance;

    // Chair draws before a hero gives up on a room's chairs.
    static constexpr int32_t kChairTries = 1001;
    // The canvas-mapping divisors of the markers.
    static constexpr float kBubbleK = 5.0f;
    static constexpr float kSpecialMarkK = 9.0f;
    static constexpr float kClickMarkK = 15.0f;
    // The layer of the hero objects that a touch's ray looks for.
    static constexpr int32_t kHeroLayer = 29;

    std::vector<engine::Ref<HeroSpeechBubble>> heroSpeechBubbles;
    std::vector<engine::Ref<CastleHeroAI>> castleHeroAIs;
    std::vector<CastleChairInfo> chairInfosRoom0;
    std::vector<CastleChairInfo> chairInfosRoom2;
    std::vector<CastleChairInfo> playerChairInfosRoom0;  // element 0 is the special seat
    std::vector<CastleChairInfo> playerChairInfosRoom1;
    bool isSpecialChair = false;
    CastleChairInfo* selectedChairInfo = nullptr;
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<CastleFollowCam> followCam;
    engine::Ref<CastleCamRotator> camRotator;
    engine::Ref<engine::RectTransform> canvas;
    engine::RaycastHit hitInfo;
    engine::Vector3 calcVec;
    engine::Color calcColor;
    int32_t tempHeroIdx = -1;
    engine::Ref<CastleHeroAI> tempHeroAI;
    engine::Ref<HeroSpeechBubble> tempHeroSpeechBubble;
    std::shared_ptr<engine::AudioClip> tempClip;
    int32_t selectedHeroIdx = -1;
    int32_t selectedHeroListIdx = -1;
    std::shared_ptr<const engine::AnimatorController> sitAnimator;
    engine::Ref<CastleHeroSpecialManager> castleHeroSpecialManager;
    engine::Ref<engine::Button> interactButton;
    engine::Ref<engine::GameObject> sitButton;
    engine::Ref<engine::GameObject> standButton;
    engine::Ref<CastleHeroClickMark> heroClickMark;
    engine::Ref<engine::Image> fadeImage;
    std::array<engine::Vector3, 2> roomMovePlayerPositions;
    std::array<engine::Vector3, 2> roomReturnPlayerPositions;
    int32_t preRoomIdx = 0;
    int32_t currentRoomIdx = 0;
    engine::Ref<CastleMiniMap> castleMiniMap;
    const engine::Prefab* speechBubblePrefab = nullptr;
    engine::Ref<engine::Transform> speechBubbleParent;
    std::shared_ptr<engine::SpriteAtlas> mapHeroAtlas;
    engine::Ref<engine::AudioSource> heroSpeechAudioSource;
    bool isMuteVoice = false;
    engine::Ref<CastleReplaySpecialManager> replaySpecialManager;
    engine::Ref<CastleHeroInteractManager> heroInteractManager;

    int32_t GetHeroListIdx(int32_t _heroIdx) const;
    void UpdateHeroMark(int32_t _roomIdx);
    void UpdateHeroMark();
    void MoveRoom(int32_t _roomIdx);
    void ExitCastle();
    void CanOnInterectButton();
    void OffInterectButton();
    void CanOnSitButton();
    void OffSitButton();
    void SitPlayer();
    void StandPlayer();
    void OnSpeechBubble();
    void ChangeSpeech(int32_t _bubbleIdx);
    // The touch area's press and release, with the screen point.
    void PressTouchArea(engine::Vector2 screenPoint);
    void ReleaseTouchArea(engine::Vector2 screenPoint);

    // The canvas position of a world point: x = W vx, y = H vy + (H / k)(1 - vy).
    engine::Vector2 CanvasPosition(const engine::Vector3& world, float k) const;
    // The hero index read from a hero object's name ("3(Clone)", "3.1(Clone)"); -1 when it is none.
    static int32_t HeroIdxFromName(const std::string& name);
    // True while the room fade runs.
    bool isMovingRoom() const { return static_cast<bool>(roomFade_); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceHeroes();
    void PlaceHero(int32_t heroIdx, int32_t listIdx);
    bool TrySeat(CastleHeroAI& hero, std::vector<CastleChairInfo>& chairs);
    void Wander(CastleHeroAI& hero, float minX, float maxX, float minZ, float maxZ);
    engine::Routine RoomFade();
    CastleHeroAI* HeroAt(int32_t listIdx) const;
    int32_t HitHeroIdx(engine::Vector2 screenPoint);
    void SetFadeAlpha(float alpha);

    engine::CoroutineHandle roomFade_;
};
