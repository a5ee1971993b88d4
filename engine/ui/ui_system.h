#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"

namespace engine {

class Canvas;
class Component;
class ILayoutWatched;
class RectTransform;

// The device screen as the UI sees it. Screen (engine/input) is the game-facing view of the same values.
struct DisplayMetrics {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 420.0f;
    // The part of the screen clear of notches and rounded corners; follows the full screen until set.
    Rect safeArea = Rect(0.0f, 0.0f, 1080.0f, 1920.0f);
    bool safeAreaSet = false;
    int32_t orientation = 1;    // ScreenOrientation::Portrait
    int32_t sleepTimeout = -2;  // the system's setting
    bool fullScreen = true;
};

// The engine's UI service: screen size, the canvases, sorting layers, and the layout rebuild that runs
// once per frame after LateUpdate (PostUpdate) for the layouts whose inputs changed.
class UISystem : public EngineSystem {
public:
    // The current engine's UI system, created on first use.
    static UISystem& Get();
    // Null when the current engine has none yet (or there is no engine).
    static UISystem* Find();

    int32_t order() const override { return -1100; }
    void PreUpdate() override;
    void PostUpdate() override;

    // ---- screen ----
    const DisplayMetrics& display() const { return display_; }
    // Sizes below 1 are raised to 1. Root canvases follow at once.
    void SetScreenSize(int32_t width, int32_t height);
    void SetDpi(float dpi);
    void SetSafeArea(const Rect& area);
    // The safe area follows the full screen again.
    void ResetSafeArea();
    void SetOrientation(int32_t orientation);
    void SetSleepTimeout(int32_t timeout) { display_.sleepTimeout = timeout; }
    void SetFullScreen(bool fullScreen) { display_.fullScreen = fullScreen; }

    // ---- canvases ----
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    // Enabled canvases in the order they were enabled.
    std::vector<Canvas*> canvases() const;
    // Root screen-space canvases take the screen size divided by their scale factor.
    void RefreshRootCanvases();

    // ---- sorting layers ----
    // The names of the sorting layers from back to front; "Default" has value 0, the layers listed
    // before it are negative. Names not listed count as "Default".
    void SetSortingLayers(std::vector<std::string> namesBackToFront);
    int32_t SortingLayerValue(std::string_view name) const;

    // ---- layout ----
    // Marks the layout that contains `rect` (the top of its chain of layout-group parents) for the
    // next rebuild. Ignored while a rebuild runs.
    void MarkLayoutForRebuild(RectTransform* rect);
    // Components whose plain-field inputs are compared every frame (see ILayoutWatched).
    void Watch(Component& component, ILayoutWatched& watched);
    void Unwatch(Component& component);
    // Compares the watched inputs and rebuilds the marked layouts now.
    void RebuildPendingLayouts();
    bool rebuildingLayout() const { return rebuilding_; }
    int32_t rebuildCount() const { return rebuildCount_; }

private:
    struct Watched {
        Ref<Component> component;
        ILayoutWatched* watched = nullptr;
        uint64_t lastHash = 0;
    };
    void CheckWatched();
    void RefreshWatchedHashes();

    DisplayMetrics display_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<std::string> sortingLayers_{"Default"};
    std::unordered_map<const Component*, Watched> watched_;
    std::vector<Ref<RectTransform>> pending_;
    bool rebuilding_ = false;
    int32_t rebuildCount_ = 0;
};

}  // namespace engine
