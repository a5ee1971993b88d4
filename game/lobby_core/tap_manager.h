#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/lobby_core/lobby_page_strip.h"

// The lobby's bottom tab bar over the five-page strip: pages 0 shop, 1 equipment and heroes, 2 home,
// 3 talent and mastery, 4 content modes. It marks the selected tab (wider tab, raised icon, label, the
// slider handle beneath it), moves the strip through the pager and keeps the red dots of the tabs.
class TapManager : public engine::Behaviour {
public:
    static TapManager* instance;

    static constexpr int32_t tapCount = 5;
    static constexpr float handleMoveSpeed = 10.0f;

    // Set in the scene: the tab rectangles, their labels (shown on the selected tab only), icons and
    // red dots, the slider whose handle marks the selected tab, the tabs' layout group.
    std::vector<engine::Ref<engine::RectTransform>> taps;
    std::vector<engine::Ref<engine::GameObject>> texts;
    std::vector<engine::Ref<engine::Image>> icons;
    std::vector<engine::Ref<engine::RectTransform>> redHighlights;
    engine::Ref<engine::Slider> tapSlider;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayout;
    // The pager, looked up in the scene at creation.
    engine::Ref<LobbyPageStrip> rectManager;

    std::array<float, tapCount> sliderValue{};
    engine::Vector2 originTapSize{0.0f, 120.0f};
    engine::Vector2 selectTapSize{0.0f, 120.0f};
    engine::Vector2 originIconSize{100.0f, 100.0f};
    engine::Vector2 selectIconSize{120.0f, 120.0f};
    engine::Vector3 selectImagePos{0.0f, 30.0f, 0.0f};
    engine::Vector2 originRedSize{65.0f, 65.0f};
    engine::Vector2 selectRedSize{100.0f, 100.0f};
    engine::Color originColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Color selectColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The tab selected last (what the pager's page becomes).
    int32_t currentTap = 2;

    // Red-dot state of the equipment tab (1) and the talent tab (3).
    int32_t newItemCount = 0;
    int32_t newHeroCount = 0;
    int32_t levelUpEquipItemCount = 0;
    bool canLevelUpHero = false;
    bool canFusion = false;
    bool canLevelUpAbility = false;
    bool canLevelUpMastery = false;

    // Selects tab |page| and moves the strip there: a slide for page >= 0, a jump for a negative page.
    void MoveTap(int32_t page);
    // The tab bar's look only: the tab being left and tab `tab` resized, relabelled and recoloured, and
    // the handle sliding to `tab`.
    void SelectTap(int32_t tab);
    // Selects tab 0 and jumps the strip to the shop page.
    void MoveShopTap();
    // Recomputes one tab's red dot.
    void CanOnRedHighlight(int32_t tab);
    void UpdateNewItemCount(int32_t value);
    // A value below 1 clears the count, any other adds to it.
    void UpdateNewHeroCount(int32_t value);
    // `reset` first sets the count to 0; then `value` is added.
    void UpdateLevelUpEquipItemCount(int32_t value, bool reset);
    void UpdateCanLevelUpHero(bool value);
    void UpdateCanFusion(bool value);
    void UpdateCanLevelUpAbility(bool value);
    void UpdateCanLevelUpMastery(bool value);
    void Click_Sound();
    // True while the red dot of a tab is shown (false for tabs without one).
    bool RedHighlightShown(int32_t tab) const;
    // True while the handle slides.
    bool HandleMoving() const { return handleMove.running(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine SetTapSize();
    engine::Routine MoveHandle(int32_t from, int32_t to);
    // The page the pager shows, or the tab selected last without a pager.
    int32_t ShownPage() const;

    engine::CoroutineHandle handleMove;
    bool isInstance = false;
};
