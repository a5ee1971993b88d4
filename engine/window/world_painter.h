#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/window/world_view.h"

namespace engine {

class GameObject;
class PaintTarget;
class TextPainter;

// Paints the world as one view sees it, with the shapes and colours of WorldLegend: floors first, then
// boxes, water, zones, characters, projectiles and pick-ups from back to front (the hero last of all, so
// that nothing covers it), each box with its visible faces (tops lighter than sides), characters as discs
// with a nose along their facing and a health bar above when the health reader gives one, shots marked
// with WorldArrowShape as arrows along their flight, the shapes marked with WorldMark (flat ones over the
// floor, standing ones among the characters) with their captions, and floating world texts on top.
class WorldPainter {
public:
    // The share of health left (0 to 1) of a character's object, or nullopt for none to show.
    using HealthReader = std::function<std::optional<float>(const GameObject&)>;

    static void Paint(PaintTarget& target, TextPainter& text, const WorldView& view,
                      const HealthReader& health);
    // The objects of the shapes `view` sees, in the order Paint paints them.
    static std::vector<const GameObject*> PaintOrder(const WorldView& view);
    // The screen outline of the arrow painted for `object` (a shot marked with WorldArrowShape), from its
    // tip round its barbs and shaft; empty when `view` paints no arrow for it.
    static std::vector<Vector2> ArrowOutline(const WorldView& view, const GameObject& object);
    // The middle of the box floors of the active objects, or nullopt when there are none.
    static std::optional<Vector3> FloorsCentre();
};

}  // namespace engine
