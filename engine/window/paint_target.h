#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A picture being painted: an RGBA surface with SDL's software renderer over it, and the few shapes the
// front end draws (filled polygons, circles, lines, outlines), all with alpha blending. Points are in
// the engine's screen pixels (origin at the lower-left corner); `scale` maps them onto the surface, so
// the same frame can be painted for a window or a smaller screenshot.
class PaintTarget {
public:
    // A surface of screenWidth x screenHeight engine pixels times `scale` (each side at least 1 pixel).
    PaintTarget(int32_t screenWidth, int32_t screenHeight, float scale);
    ~PaintTarget();
    PaintTarget(const PaintTarget&) = delete;
    PaintTarget& operator=(const PaintTarget&) = delete;

    // False when SDL could not make the surface or its renderer (nothing is drawn then).
    bool ok() const { return renderer_ != nullptr; }
    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // A number no other target of this run has had, so that what a painter keeps for one target (the
    // textures of its renderer) is never taken for another's, even when the other's renderer comes to
    // lie at a freed renderer's address.
    uint64_t id() const { return id_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    float scale() const { return scale_; }
    int32_t screenHeight() const { return screenHeight_; }

    // Surface pixel of an engine screen point.
    Vector2 ToSurface(Vector2 screen) const;

    void Clear(const Color& color);
    // A convex or concave-free polygon (a fan from the first point), in engine screen points.
    void FillPolygon(const std::vector<Vector2>& points, const Color& color);
    void FillRect(Vector2 min, Vector2 max, const Color& color);
    void OutlinePolygon(const std::vector<Vector2>& points, const Color& color, float widthPixels = 1.0f);
    void FillCircle(Vector2 centre, float radius, const Color& color);
    void Line(Vector2 from, Vector2 to, const Color& color, float widthPixels = 1.0f);

    // Clipping in engine screen points; nullopt draws everywhere.
    void SetClip(const std::optional<std::pair<Vector2, Vector2>>& minMax);

    // The colour of a surface pixel, or of the pixel under an engine screen point.
    Color PixelAt(int32_t x, int32_t y) const;
    Color ColorAtScreen(Vector2 screen) const;
    // The pixels as RGBA bytes, top row first.
    std::vector<uint8_t> Rgba() const;

private:
    void Geometry(const std::vector<Vector2>& surfacePoints, const Color& color);

    uint64_t id_ = 0;
    int32_t width_ = 1;
    int32_t height_ = 1;
    int32_t screenHeight_ = 1;
    float scale_ = 1.0f;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
