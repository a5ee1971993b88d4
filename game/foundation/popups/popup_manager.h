#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

class ShopManager;

// The stack of open popups of one scene, the back key, the close-all operations and the shared popups
// (notice, material tooltip, quit confirmation). One per scene that shows popups; it is not kept
// across scene changes, so each scene's manager starts with an empty stack.
class PopupManager : public engine::Behaviour {
public:
    static PopupManager* instance;

    // Passes of the close-all operations.
    static constexpr int32_t kCloseAllPasses = 10;

    // The manager-wide close permission: while it is false the back key and the close-all operations
    // close nothing.
    bool close = true;

    // Shared lobby popups other screens open through the manager.
    engine::Ref<PopupFade> chapterSelectPanel;
    engine::Ref<PopupFade> energyBuyPanel;
    engine::Ref<PopupFade> goldLackPanel;
    engine::Ref<PopupFade> rubyLackPanel;
    engine::Ref<PopupFade> diamondLackPanel;
    engine::Ref<PopupFade> characterSelectPanel;
    engine::Ref<engine::Scrollbar> shopScrollbar;
    engine::Ref<ShopManager> shop;
    engine::Ref<engine::GameObject> lobbyHeroMarkManager;
    engine::Ref<PopupFade> reviewPanel;

    // Last in, first out.
    std::vector<engine::Ref<PopupFade>> stacks;
    // The popup the back key acted on last.
    engine::Ref<PopupFade> tempPopup;
    engine::Ref<engine::GameObject> upperUIBlockPanel;
    // The quit confirmation (absent in scenes without one).
    engine::Ref<PopupFade> exitGamePanel;
    // Whether the back key is honoured in the lobby.
    bool canEscape = true;

    engine::Ref<PopupFade> notice_panel;
    engine::Ref<engine::Text> notice_ment;

    engine::Ref<PopupFade> notice_material_panel;
    engine::Ref<engine::Text> notice_material_name;
    engine::Ref<engine::Text> notice_material_detail;
    engine::Ref<engine::Image> notice_material_background;
    engine::Ref<engine::Image> notice_material_image;
    engine::Ref<engine::Text> notice_material_amount;

    // Pushes a popup and draws the stack over every other canvas, the new top over the rest.
    void PushPopup(PopupFade* popup);
    // The top popup, removed; null when the stack is empty (or its popup was destroyed).
    PopupFade* PopPopup();
    // The top popup without removing it; null when the stack is empty.
    PopupFade* PeekPopup() const;
    int32_t stackCount() const { return static_cast<int32_t>(stacks.size()); }

    // Closes the top popup (without a route) when the stack is not empty and `close` is set.
    void ClosePopup();
    // Close everything: up to 10 passes over the top popup, through its route when it has a close
    // index, else with a fade (CloseAll) or at once (CloseAllFast). The argument has no effect.
    void CloseAll(bool unused = false);
    void CloseAllFast(bool unused = false);

    void OnUpperUIBlockPanel();
    void OffUpperUIBlockPanel();

    // The one-button notice; backslash-n sequences in the text become line breaks.
    void Open_Notice_Panel(std::string_view ment);
    // The tooltip of a scroll (type 0), a hero token (1) or an equipment item (11 to 16).
    void Open_Notice_Panel_Material(int32_t type, int32_t idx, std::string_view amount);

    // The quit confirmation's confirm button.
    void EXITGAME();
    void SetClose(bool value) { close = value; }

    // The back key's handling for this frame (also called by Update).
    void HandleBackKey();

    // Text with every two-character sequence backslash-n replaced by a line break.
    static std::string ReplaceEscapedLineBreaks(std::string_view text);
    // The frame sprite (atlas 3) of a scroll's tooltip.
    static int32_t ScrollFrameSprite(int32_t scrollIdx);

    // Draws the open popups over every other canvas, in the order they were opened.
    void RaiseStack();
    // Whether `popup` is on the stack.
    bool Holds(const PopupFade* popup) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CloseAllPasses(bool fast);
    static bool IsNetworkWaitShown();
};
