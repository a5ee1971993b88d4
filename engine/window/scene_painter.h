#pragma once

#include <memory>

#include "engine/window/text_painter.h"
#include "engine/window/world_painter.h"
#include "engine/window/world_view.h"

namespace engine {

class PaintTarget;

// Paints one frame of the current engine: each enabled camera's view of the world in depth order (or,
// with no camera in the scene, the overview that follows the object tagged "Player"), then the
// canvases on top.
class ScenePainter {
public:
    ScenePainter();
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // Health bars over characters come from here; none are drawn without one.
    void SetHealthReader(WorldPainter::HealthReader reader) { health_ = std::move(reader); }

    // Paints the frame; a frame the same as the one the target shows is not drawn again.
    void Paint(PaintTarget& target);

    // The views the world is drawn through in this frame, back to front.
    static std::vector<WorldView> Views();

    TextPainter& text() { return text_; }

private:
    void PaintFrame(PaintTarget& target);

    TextPainter text_;
    WorldPainter::HealthReader health_;
};

}  // namespace engine
