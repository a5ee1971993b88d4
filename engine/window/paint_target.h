#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/window/text_painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A picture being painted: an RGBA surface with SDL's software renderer over it, and the few shapes the
// front end draws (filled polygons, circles, lines, outlines), all with alpha blending. Points are in
// the engine's screen pixels (origin at the lower-left corner); `scale` maps them onto the surface, so
// the same frame can be painted for a window or a smaller screenshot.
//
// A frame painted between BeginFrame and EndFrame is first written down, then drawn at EndFrame, unless
// it is the very frame the surface already shows (the same drawing calls with the same values, and
// nothing drawn on the surface since): an idle screen is then not drawn again, pixel for pixel the same.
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

    // Starts writing a frame down instead of drawing it.
    void BeginFrame();
    // Draws the frame written down since BeginFrame; false when the surface already showed it.
    bool EndFrame();
    // Whether drawing calls are being written down (a text painter hands its labels in through Text).
    bool recording() const { return recording_; }
    // A label of a frame being written down, drawn by `painter` when the frame is drawn.
    void Text(TextPainter& painter, const TextBlock& block, Vector2 min, Vector2 max);
    // Tells the target that something was drawn on its surface outside a written-down frame.
    void Touched() {
        if (!replaying_) shown_ = false;
    }
    // Frames drawn and frames found already shown by EndFrame, for measuring.
    int64_t framesDrawn() const { return framesDrawn_; }
    int64_t framesKept() const { return framesKept_; }

    // The colour of a surface pixel, or of the pixel under an engine screen point.
    Color PixelAt(int32_t x, int32_t y) const;
    Color ColorAtScreen(Vector2 screen) const;
    // The pixels as RGBA bytes, top row first.
    std::vector<uint8_t> Rgba() const;

private:
    enum class Op : uint32_t {
        Clear,
        FillPolygon,
        FillRect,
        OutlinePolygon,
        FillCircle,
        Line,
        SetClip,
        Text
    };
    struct TextCall {
        TextPainter* painter = nullptr;
        TextBlock block;
        Vector2 min;
        Vector2 max;
        bool operator==(const TextCall&) const = default;
    };
    void Geometry(const std::vector<Vector2>& surfacePoints, const Color& color);
    // Writes down one call: its operation and its values, floats as their bits.
    void Put(Op op) { tape_.push_back(static_cast<uint32_t>(op)); }
    void Put(float value);
    void Put(Vector2 value) {
        Put(value.x);
        Put(value.y);
    }
    void Put(const Color& color);
    void Put(const std::vector<Vector2>& points);
    void Replay();

    uint64_t id_ = 0;
    int32_t width_ = 1;
    int32_t height_ = 1;
    int32_t screenHeight_ = 1;
    float scale_ = 1.0f;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;

    bool recording_ = false;
    bool replaying_ = false;
    // The surface shows the frame of `shownTape_` and `shownTexts_`, untouched since.
    bool shown_ = false;
    std::vector<uint32_t> tape_;
    std::vector<TextCall> texts_;
    std::vector<uint32_t> shownTape_;
    std::vector<TextCall> shownTexts_;
    int64_t framesDrawn_ = 0;
    int64_t framesKept_ = 0;
};

}  // namespace engine
