#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/post_process_effect.h"

// The battle scene's camera rig: hangs above and behind the hero, tilted 60 degrees down, follows it
// inside the room's camera area, picks the flat or the perspective view from the options, shakes on
// heavy hits and runs the raid boss's zoom-out and zoom-back sequences. One per battle scene.
class FollowCam : public engine::Behaviour {
public:
    static FollowCam* instance;

    engine::Ref<engine::GameObject> target;
    engine::Vector3 followPos{0.0f, 50.0f, -28.0f};
    engine::Vector3 movePos;
    engine::Vector3 minBound;
    engine::Vector3 maxBound;
    engine::Ref<engine::BoxCollider> camArea;
    engine::Ref<engine::Camera> mainCam;
    float tempFloat = 4.21875f;
    float tempFloat2 = 5.34375f;
    engine::Ref<engine::PostProcessEffect> post_script;
    engine::Vector3 shakeVec3;
    bool canFollow = true;
    float dragonMeteorUltCamSize = 0.0f;
    float dragonMeteorUltCamSize2 = 0.0f;
    bool isOff3DMode = false;
    static constexpr float CamCount = 40.0f;
    bool isCamMoveCoroutine = false;
    engine::Vector3 tempFixedPosition;
    engine::Ref<engine::Camera> raidTimeLineCam;
    float calcFloat = 0.0f;
    engine::Vector3 originAngle{60.0f, 0.0f, 0.0f};
    float a = 0.0f;
    float b = 0.0f;
    float shakeAmount = 0.15f;
    float decreaseFactor = 0.5f;
    float shakeDuration = 0.0f;
    float raidBossShakeDuration = 0.0f;

    // Short shakes (0.1 s of shake time, run down at half speed) with the critical vibration, and the
    // head shot's (0.125) with its own vibration. The shake happens whatever the vibration switch says.
    void EnemyAttackShake();
    void shake_cri();
    void shake_head_shot();
    void JumpAttackShake();
    // The long shake of raid bosses: takes `_time` seconds when that is longer than what remains.
    void ShakeCam(float _time);
    void SetShakeAmount(float _value) { shakeAmount = _value; }

    // A room change: the area's bounds, the half-width of the mode and a jump to the hero.
    void SetCamArea(engine::BoxCollider* area);
    // The room change of the tower floors.
    void SetCamArear_Top(engine::BoxCollider* area);
    void SetCamArea_Raid(engine::BoxCollider* area, int32_t _type) {
        (void)_type;
        camArea = area;
    }
    // The hero stands on or outside the bounds (the x test uses the half-width).
    bool isOutMap() const;

    void SetCamPerspec();
    void SetCamOrth();
    // The raid boss's meteor view: the camera pulls back over 40 frames and is held there.
    void SetCamDragonMeteorUlt();
    // Back from the meteor view to following the hero, over 40 frames.
    void ResetCamSize();
    void InitNewHero();

    // The sideways half-width of the camera's travel: |F / aspect + c|.
    static float HalfWidth(float factor, float aspect, float offset);
    // The screen's aspect (width / height).
    static float ScreenAspect();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void TakeBounds(float halfWidth);
    // Clamps one axis the way the camera does: below the lower bound takes it, anything else is capped
    // at the upper bound.
    static float Clamp(float value, float low, float high);
    float ClampDefaultZ(float z) const;
    engine::Vector3 ClampedFollow() const;
    engine::Vector3 HeroPosition() const;
    float ViewSize() const;
    void SetViewSize(float size);
    void Shake();
    void Vibrate(bool headShot);
    engine::Routine MeteorSequence();
    engine::Routine ResetSequence();
    // A scene whose hero enters after the camera starts: the first hero becomes the target when it
    // appears. Later losses (a raid hero leaving) wait for InitNewHero.
    bool hadTarget_ = false;
};
