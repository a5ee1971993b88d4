/*
 * Runs the UI's work around each update: active canvases refresh their root rectangles before it,
 * and pending layouts are rebuilt after it. Explicit requests and changed hashes of watched
 * components both end in pending_, which holds each layout root once. Canvases, roots and watched
 * components are held through Ref, and entries whose object is gone are skipped or dropped as the
 * lists are walked.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {
// Counts the ancestors, so a root has depth 0. `t` must not be null, since its parent is read at
// once.
int32_t Depth(const Transform* t) {
    int32_t depth = 0;
    for (t = t->parent(); t; t = t->parent()) ++depth;
    return depth;
}
}  // namespace

UISystem& UISystem::Get() {
    return Engine::Current().System<UISystem>();
}

UISystem* UISystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<UISystem>() : nullptr;
}

void UISystem::PreUpdate() {
    RefreshRootCanvases();
}

void UISystem::PostUpdate() {
    RebuildPendingLayouts();
}

// ---- screen ----

void UISystem::SetScreenSize(int32_t width, int32_t height) {
    display_.width = std::max(width, 1);
    display_.height = std::max(height, 1);
    // An area given to SetSafeArea survives a resize; without one the safe area follows the whole
    // screen.
    if (!display_.safeAreaSet) {
        display_.safeArea =
            Rect(0.0f, 0.0f, static_cast<float>(display_.width), static_cast<float>(display_.height));
    }
    RefreshRootCanvases();
}

void UISystem::SetDpi(float dpi) {
    if (dpi > 0.0f) display_.dpi = dpi;
    RefreshRootCanvases();
}

void UISystem::SetSafeArea(const Rect& area) {
    display_.safeArea = area;
    display_.safeAreaSet = true;
}

void UISystem::ResetSafeArea() {
    display_.safeAreaSet = false;
    display_.safeArea =
        Rect(0.0f, 0.0f, static_cast<float>(display_.width), static_cast<float>(display_.height));
}

void UISystem::SetOrientation(int32_t orientation) {
    display_.orientation = orientation;
}

// ---- canvases ----

void UISystem::RegisterCanvas(Canvas& canvas) {
    for (const auto& c : canvases_) {
        if (c.get() == &canvas) return;
    }
    canvases_.emplace_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c.get() || c.get() == &canvas; });
}

std::vector<Canvas*> UISystem::canvases() const {
    std::vector<Canvas*> live;
    for (const auto& c : canvases_) {
        if (Canvas* canvas = c.get()) live.push_back(canvas);
    }
    return live;
}

void UISystem::RefreshRootCanvases() {
    // canvases() returns a new vector, so registering a canvas during the loop does not disturb
    // it.
    for (Canvas* canvas : canvases()) {
        if (canvas->isActiveAndEnabled()) canvas->UpdateRootRect();
    }
}

// ---- sorting layers ----

void UISystem::SetSortingLayers(std::vector<std::string> namesBackToFront) {
    // SortingLayerValue counts from "Default", so the list must contain it; when absent it becomes
    // the backmost layer.
    if (std::find(namesBackToFront.begin(), namesBackToFront.end(), "Default") == namesBackToFront.end()) {
        namesBackToFront.insert(namesBackToFront.begin(), "Default");
    }
    sortingLayers_ = std::move(namesBackToFront);
}

int32_t UISystem::SortingLayerValue(std::string_view name) const {
    const auto defaultAt = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    const auto found = std::find(sortingLayers_.begin(), sortingLayers_.end(), name);
    if (found == sortingLayers_.end()) return 0;
    // With layers "Back", "Default", "Front" the values are -1, 0 and 1; an unknown name gets 0,
    // the same as "Default".
    return static_cast<int32_t>(found - defaultAt);
}

// ---- layout ----

void UISystem::MarkLayoutForRebuild(RectTransform* rect) {
    // Requests made while layouts are being rebuilt are dropped, so a rebuild cannot queue itself
    // again.
    if (rebuilding_) return;
    RectTransform* root = LayoutRebuilder::FindLayoutRoot(rect);
    if (!root) return;
    for (const auto& p : pending_) {
        if (p.get() == root) return;
    }
    pending_.emplace_back(root);
}

void UISystem::Watch(Component& component, ILayoutWatched& watched) {
    Watched entry;
    entry.component = &component;
    entry.watched = &watched;
    // The hash at this moment is the baseline, so watching alone marks nothing. Watching a
    // component again replaces its entry and baseline.
    entry.lastHash = watched.LayoutInputHash();
    watched_[&component] = std::move(entry);
}

void UISystem::Unwatch(Component& component) {
    watched_.erase(&component);
}

void UISystem::CheckWatched() {
    for (auto it = watched_.begin(); it != watched_.end();) {
        Component* c = it->second.component.get();
        if (!c) {
            it = watched_.erase(it);
            continue;
        }
        const uint64_t hash = it->second.watched->LayoutInputHash();
        if (hash != it->second.lastHash) {
            // Stored at once, so one change marks the layout once and not on every later check.
            it->second.lastHash = hash;
            MarkLayoutForRebuild(dynamic_cast<RectTransform*>(c->transform()));
        }
        ++it;
    }
}

void UISystem::RefreshWatchedHashes() {
    for (auto& [key, entry] : watched_) {
        // Takes the new hashes without marking. A Text hashes its wrap width, for example, so a
        // rebuild that resizes it would otherwise cause another on the next check.
        if (entry.component.get()) entry.lastHash = entry.watched->LayoutInputHash();
    }
}

void UISystem::RebuildPendingLayouts() {
    if (rebuilding_) return;
    CheckWatched();
    if (pending_.empty()) return;
    std::vector<Ref<RectTransform>> roots = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // requests arrive.
    pending_.clear();
    std::vector<std::pair<int32_t, RectTransform*>> ordered;
    for (const auto& ref : roots) {
        RectTransform* rt = ref.get();
        // A root that is inactive now is dropped, not kept for later; it has to be marked again to
        // be rebuilt.
        if (rt && rt->gameObject() && rt->gameObject()->activeInHierarchy())
            ordered.emplace_back(Depth(rt), rt);
    }
    // Parents before children; equal depths in the order they were marked.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // While set, MarkLayoutForRebuild ignores requests and a nested call of this method returns at
    // once.
    rebuilding_ = true;
    for (const auto& [depth, rt] : ordered) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
        ++rebuildCount_;
    }
    rebuilding_ = false;
    // The rebuild itself moved and sized things; those are not new inputs.
    RefreshWatchedHashes();
}

}  // namespace engine
