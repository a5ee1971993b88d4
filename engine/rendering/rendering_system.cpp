/*
 * Runs the per-frame rendering work of one engine: it ticks registered effects in PostUpdate, then
 * has the cameras render at the end of the frame. Cameras and effects are held as a Ref, which
 * tells whether the object is still there, beside a raw address used only for comparison. Lists
 * may change while callbacks run, so both loops are built to allow for that. Warnings and screen
 * clears are recorded for later reading.
 */
#include "engine/rendering/rendering_system.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"

namespace engine {

namespace {
constexpr size_t kClearsKept = 64;
}

RenderingSystem& RenderingSystem::Get() {
    return Engine::Current().System<RenderingSystem>();
}

void RenderingSystem::PostUpdate() {
    const float deltaTime = Time::deltaTime();
    const float unscaledDeltaTime = Time::unscaledDeltaTime();
    ticking_ = true;
    // The count is fixed up front, so an effect added during a tick first runs next frame.
    const size_t count = tickables_.size();
    for (size_t i = 0; i < count; ++i) {
        TickEntry& entry = tickables_[i];
        if (entry.removed || !entry.component) continue;
        // A tick may add an effect and make tickables_ reallocate, which leaves `entry` dangling.
        // Do not use it after the call.
        RenderTickable* tickable = entry.tickable;
        tickable->RenderTick(deltaTime, unscaledDeltaTime);
    }
    ticking_ = false;
    std::erase_if(tickables_, [](const TickEntry& e) { return e.removed || !e.component; });
}

void RenderingSystem::EndOfFrame() {
    std::vector<Camera*> list = cameras();
    // Lower depth renders first, and the stable sort keeps cameras of equal depth in the order
    // they were added.
    std::stable_sort(list.begin(), list.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Refs are taken before the first Render, so a camera destroyed by an earlier camera's
    // callbacks is skipped instead of being called through a stale pointer.
    std::vector<Ref<Camera>> refs(list.begin(), list.end());
    for (Ref<Camera>& ref : refs) {
        if (Camera* camera = ref.get()) camera->Render();
    }
}

void RenderingSystem::Shutdown() {
    cameras_.clear();
    tickables_.clear();
}

void RenderingSystem::AddCamera(Camera& camera) {
    for (const CameraEntry& entry : cameras_) {
        // The address alone is not enough: a new camera may sit where a destroyed one was, and
        // must still get its own entry.
        if (entry.raw == &camera && entry.camera) return;
    }
    cameras_.push_back(CameraEntry{Ref<Camera>(&camera), &camera});
}

void RenderingSystem::RemoveCamera(const Camera& camera) {
    std::erase_if(cameras_, [&](const CameraEntry& e) { return e.raw == &camera || !e.camera; });
}

std::vector<Camera*> RenderingSystem::cameras() const {
    std::vector<Camera*> list;
    for (const CameraEntry& entry : cameras_) {
        if (Camera* camera = entry.camera.get()) list.push_back(camera);
    }
    return list;
}

void RenderingSystem::AddTickable(Behaviour& component, RenderTickable& tickable) {
    for (const TickEntry& entry : tickables_) {
        if (entry.raw == &component && !entry.removed && entry.component) return;
    }
    TickEntry entry;
    entry.component = &component;
    entry.raw = &component;
    entry.tickable = &tickable;
    tickables_.push_back(std::move(entry));
}

void RenderingSystem::RemoveTickable(const Behaviour& component) {
    for (size_t i = 0; i < tickables_.size(); ++i) {
        if (tickables_[i].raw != &component) continue;
        // Erasing during PostUpdate would shift the entries it is indexing, so they are only
        // flagged and swept after the loop.
        if (ticking_) {
            tickables_[i].removed = true;
        } else {
            tickables_.erase(tickables_.begin() + static_cast<std::ptrdiff_t>(i));
            // Steps back to look at the entry that moved into this place. At i = 0 the unsigned
            // value wraps and the loop's ++i brings it back to 0.
            --i;
        }
    }
}

void RenderingSystem::Report(std::string_view onceKey, std::string message) {
    if (!reportedKeys_.emplace(onceKey).second) return;
    std::fprintf(stderr, "rendering: %s\n", message.c_str());
    messages_.push_back(std::move(message));
}

bool RenderingSystem::HasReported(std::string_view text) const {
    for (const std::string& m : messages_) {
        if (m.find(text) != std::string::npos) return true;
    }
    return false;
}

// Without a running engine there is nowhere to remember keys, so the message is printed each time
// and not kept.
void RenderingSystem::Warn(std::string_view onceKey, std::string message) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        std::fprintf(stderr, "rendering: %s\n", message.c_str());
        return;
    }
    engine->System<RenderingSystem>().Report(onceKey, std::move(message));
}

void GL::Clear(bool clearDepth, bool clearColor, const Color& backgroundColor, float depth) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    RenderingSystem& system = engine->System<RenderingSystem>();
    // Drops the oldest before adding: after 65 clears the list holds the last 64, while clearCount
    // reads 65.
    if (system.clears.size() >= kClearsKept) system.clears.erase(system.clears.begin());
    system.clears.push_back(RenderingSystem::ScreenClear{clearDepth, clearColor, backgroundColor, depth});
    ++system.clearCount;
}

}  // namespace engine
