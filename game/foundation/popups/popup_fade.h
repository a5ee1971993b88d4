#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

// Opens and closes one popup panel with a short alpha fade or at once, and keeps it on the scene's
// popup stack (PopupManager). Sits on the panel's own object. A panel is hidden (inactive, close flag
// clear), fading in (shown, flag set, alpha rising), open (flag set, alpha 1), fading out (flag clear,
// alpha falling, still shown) and hidden again.
class PopupFade : public engine::Behaviour {
public:
    static constexpr float kFadeStep = 0.15f;
    static constexpr int32_t kFadeOutSteps = 10;

    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The close flag: the popup can only be closed while it is set.
    bool close = false;
    // A move to a shop page or to the inventory, carried out when the fade-out ends.
    bool isMoveShopRuby = false;
    bool isMoveShopGold = false;
    bool isMoveShopDiamond = false;
    bool isMoveInven = false;
    // The panel's close route (0: none) and whether the back key closes it at once.
    int32_t closeIdx = 0;
    bool isFastClose = false;

    // Shows the panel with a fade-in and pushes it; nothing when it is already shown.
    void Open();
    // Shows the panel at once and pushes it; nothing when it is already shown.
    void FastOpen();
    // Shows and pushes the panel at once (transparent, flag set) and fades it in after `time` seconds,
    // then fires the animator trigger "On".
    void OpenAfterTime(float time);
    // Starts the fade-out when the close flag is set; else nothing.
    void Close();
    void Close_buy() { Close(); }
    // Hides the panel at once and pops the stack when the close flag is set; else nothing.
    void FastClose();
    // The close route of `closeIdx` in the lobby and login scenes, or in the castle.
    void ExitPanel();
    void ExitPanelCastle();
    // Marks a move to the shop page (0 ruby, 2 diamond, any other gold) or the inventory, then closes.
    void MoveToShop(int32_t idx);
    void MoveToInven();
    void SetClose(bool value) { close = value; }
    bool GetClose() const { return close; }

    bool isFading() const { return fade_.running(); }

    // Draws the panel, and lets it take taps, at `order` among the canvases of its sorting layer, over
    // whatever its place in the scene would give it (the popup stack raises its open popups this way).
    void DrawAt(int32_t order);
    // The panel sorts with the canvas it lies in again.
    void DrawInPlace();
    // The order the panel is drawn at while raised; absent while it sorts with its parent canvas.
    std::optional<int32_t> drawnAt() const;
    // The panel's own canvas, made the first time the panel is raised (null before).
    engine::Canvas* ownCanvas() const { return ownCanvas_.get(); }

protected:
    // A popup the stack holds goes back over the other canvases when it is shown again (its screen was
    // hidden and shown); one hidden by any means sorts in place again, so that a screen showing it
    // later without the stack does not find it drawn at a stale place.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine FadeIn();
    engine::Routine FadeInAfter(float time);
    engine::Routine FadeOut();
    void Push();
    void SetAlpha(float alpha);
    float Alpha() const;
    void SetBlocking(bool on);
    void CarryOutPendingMove();

    void Hide();

    engine::CoroutineHandle fade_;
    engine::Ref<engine::Canvas> ownCanvas_;
};
