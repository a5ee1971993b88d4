#pragma once

#include <cstdint>

#include "engine/math/vector3.h"
#include "game/battle_core/hit.h"
#include "game/foundation/hooks/hook.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The camera's shakes that battle code asks for.
enum class CameraShake : int32_t {
    EnemyAttack = 0,
    Critical = 1,
    HeadShot = 2,
    JumpAttack = 3,
};

// What the battle (the hero, the enemies) tells the stage's HUD and asks of it. The HUD and the camera set
// these when they are created and clear them when destroyed; in a scene without them the battle goes on
// and these do nothing (the game's "if it exists" checks).
struct BattleEvents {
    // ---- asked of the HUD ----
    // A panel covers the stage; the pause panel is open. Either holds the battle still (Paused()).
    inline static Hook<bool()> panelOpen;
    inline static Hook<bool()> pausePanelOpen;
    // A boss's story holds the battle until it ends.
    inline static Hook<bool()> storyHoldsBoss;
    // The HUD's canvas, where the hero's passive display is made.
    inline static Hook<engine::RectTransform*()> hudCanvas;
    // The level-up skill choice is on screen.
    inline static Hook<bool()> skillChoiceShown;

    // ---- told to the HUD ----
    // An enemy was hit: the floating number, the combo and the boss bars.
    inline static Hook<void(const Hit&)> enemyHit;
    // A number or message over the hero: damage it took, or one of the stage's normal texts (kind).
    inline static Hook<void(const engine::Vector3& at, int32_t value)> heroDamageText;
    inline static Hook<void(const engine::Vector3& at, int32_t value, int32_t kind)> heroText;
    // The hero took damage: the combo ends; the screen's hurt flash (kind 0 the ordinary one).
    inline static Hook<void()> comboBroken;
    inline static Hook<void(int32_t kind)> heroHurtFlash;
    // A boss entered (its appearance effect), a boss fell (its bar goes and the level bar returns).
    inline static Hook<void()> bossAppeared;
    inline static Hook<void()> bossFell;
    // The dash button is shown or hidden.
    inline static Hook<void(bool shown)> dashButton;
    // The ultimate cannot be used now (its warning text); the ultimate was released (the HUD's clip); the
    // ultimate was tried (the hero's voice line).
    inline static Hook<void()> ultimateWarning;
    inline static Hook<void()> ultimateReleased;
    inline static Hook<void()> ultimateTried;
    // A skill card of the level-up choice was taken (its number), the reroll button goes, and whether the
    // Escape key may close panels.
    inline static Hook<void(int32_t idx)> skillChosen;
    inline static Hook<void()> skillResetHidden;
    inline static Hook<void(bool allowed)> escapeInput;
    // The hero's experience bar: its experience and what the level needs.
    inline static Hook<void(int32_t current, int32_t required)> expBar;
    // The run's currency counter is redrawn (a pick-up credited gold or points).
    inline static Hook<void()> runCurrency;
    // A camera shake.
    inline static Hook<void(CameraShake)> cameraShake;

    // A panel over the stage or the pause panel: the battle holds still and takes no hits.
    static bool Paused() { return panelOpen() || pausePanelOpen(); }
    // Whether a stage HUD is up at all.
    static bool HudShown() { return panelOpen.IsSet(); }
};
