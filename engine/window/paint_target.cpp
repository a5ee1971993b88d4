/*
 * Paints shapes through SDL's software renderer into a surface held in memory, either at once or
 * by way of a tape. While recording_ is set, a drawing call appends its operation and values to
 * tape_, and a label goes to texts_. EndFrame compares both with the copies of the frame last
 * drawn and, when they differ, Replay reads the tape and calls the same drawing methods again,
 * this time with recording_ off. Drawing directly clears shown_ through Touched, so the next
 * recorded frame is drawn even if its tape matches.
 */
#include "engine/window/paint_target.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Clamps before scaling, so values outside 0 to 1 cannot wrap around in the byte; 0.5 gives 127.5,
// which rounds to 128.
uint8_t Channel(float value) {
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& color) {
    return SDL_Color{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

}  // namespace

// The sides are rounded after scaling: 1080 x 1920 at 0.5 gives 540 x 960. A scale of zero or less
// counts as 1. If the surface cannot be made, renderer_ stays null and ok() is false.
PaintTarget::PaintTarget(int32_t screenWidth, int32_t screenHeight, float scale)
    : screenHeight_(std::max(screenHeight, 1)), scale_(scale > 0.0f ? scale : 1.0f) {
    static std::atomic<uint64_t> made{0};
    id_ = ++made;
    width_ = std::max(1, static_cast<int32_t>(std::lround(std::max(screenWidth, 1) * scale_)));
    height_ = std::max(1, static_cast<int32_t>(std::lround(screenHeight_ * scale_)));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) return;
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Without blending, a blit of this surface elsewhere copies its pixels whole; the renderer's
    // own blend mode, set next, is what mixes shapes into the picture.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

PaintTarget::~PaintTarget() {
    // The renderer draws into the surface's pixels, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// Turns y over, because surface rows count down from the top: at screen height 1920 and scale 0.5,
// screen y 1920 becomes 0 and screen y 0 becomes 960, the lower edge.
Vector2 PaintTarget::ToSurface(Vector2 screen) const {
    return Vector2(screen.x * scale_, (static_cast<float>(screenHeight_) - screen.y) * scale_);
}

void PaintTarget::Clear(const Color& color) {
    if (!renderer_) return;
    if (recording_) {
        Put(Op::Clear);
        Put(color);
        return;
    }
    Touched();
    // The alpha is forced to 1, so a cleared surface is opaque whatever colour is passed. The clip
    // of an earlier SetClip is dropped too and does not carry over into what is painted next.
    const SDL_Color c = ToSdl(color.WithAlpha(1.0f));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// Takes points already in surface pixels and splits them into triangles that share the first
// point: four points give 0-1-2 and 0-2-3, six vertices in all. Fewer than three points or a fully
// transparent colour draw nothing.
void PaintTarget::Geometry(const std::vector<Vector2>& points, const Color& color) {
    if (!renderer_ || points.size() < 3 || color.a <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve((points.size() - 2) * 3);
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        for (const Vector2& p : {points[0], points[i], points[i + 1]}) {
            vertices.push_back(SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{0.0f, 0.0f}});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void PaintTarget::FillPolygon(const std::vector<Vector2>& points, const Color& color) {
    if (recording_) {
        Put(Op::FillPolygon);
        Put(points);
        Put(color);
        return;
    }
    Touched();
    std::vector<Vector2> surfacePoints;
    surfacePoints.reserve(points.size());
    for (const Vector2& p : points) surfacePoints.push_back(ToSurface(p));
    Geometry(surfacePoints, color);
}

void PaintTarget::FillRect(Vector2 min, Vector2 max, const Color& color) {
    // Returns ahead of the recording step, so an invisible rectangle leaves no trace on the tape
    // and cannot make two frames differ.
    if (!renderer_ || color.a <= 0.0f) return;
    if (recording_) {
        Put(Op::FillRect);
        Put(min);
        Put(max);
        Put(color);
        return;
    }
    Touched();
    // The upper-left surface corner comes from the smallest x and the largest y. At height 1920
    // and scale 1, (10, 20) to (110, 70) becomes x 10, y 1850, 100 wide and 50 high.
    const Vector2 a = ToSurface(Vector2(min.x, max.y));
    const Vector2 b = ToSurface(Vector2(max.x, min.y));
    const SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
    if (rect.w <= 0.0f || rect.h <= 0.0f) return;
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
}

void PaintTarget::Line(Vector2 from, Vector2 to, const Color& color, float widthPixels) {
    if (recording_) {
        Put(Op::Line);
        Put(from);
        Put(to);
        Put(color);
        Put(widthPixels);
        return;
    }
    Touched();
    const Vector2 a = ToSurface(from);
    const Vector2 b = ToSurface(to);
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length <= 0.0f) return;
    // The width is in surface pixels and is not scaled, and it is raised to at least 1 so that
    // thin lines stay visible on a small target. The offset n is perpendicular to the line: from
    // (0, 0) to (10, 0) on the surface with width 4, n is (0, 2) and the band reaches 2 pixels to
    // each side.
    const float half = std::max(widthPixels, 1.0f) * 0.5f;
    const Vector2 n(-d.y / length * half, d.x / length * half);
    Geometry({a + n, b + n, b - n, a - n}, color);
}

void PaintTarget::OutlinePolygon(const std::vector<Vector2>& points, const Color& color, float widthPixels) {
    if (recording_) {
        Put(Op::OutlinePolygon);
        Put(points);
        Put(color);
        Put(widthPixels);
        return;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point back to the first. On the tape the outline is a single
        // operation; it is split into lines when it is drawn.
        Line(points[i], points[(i + 1) % points.size()], color, widthPixels);
    }
}

void PaintTarget::FillCircle(Vector2 centre, float radius, const Color& color) {
    if (recording_) {
        Put(Op::FillCircle);
        Put(centre);
        Put(radius);
        Put(color);
        return;
    }
    Touched();
    const float surfaceRadius = radius * scale_;
    if (surfaceRadius <= 0.0f) return;
    // Larger circles get more sides within fixed bounds: a surface radius of 10 gives 12, 50 gives
    // 40 and 100 gives 64.
    const int32_t segments = std::clamp(static_cast<int32_t>(surfaceRadius * 0.8f), 12, 64);
    const Vector2 c = ToSurface(centre);
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int32_t i = 0; i < segments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        points.emplace_back(c.x + std::cos(angle) * surfaceRadius, c.y + std::sin(angle) * surfaceRadius);
    }
    Geometry(points, color);
}

// Changes no pixels, so it does not call Touched. On the tape a word of 1 or 0 tells Replay
// whether two corners follow.
void PaintTarget::SetClip(const std::optional<std::pair<Vector2, Vector2>>& minMax) {
    if (!renderer_) return;
    if (recording_) {
        Put(Op::SetClip);
        tape_.push_back(minMax ? 1u : 0u);
        if (minMax) {
            Put(minMax->first);
            Put(minMax->second);
        }
        return;
    }
    if (!minMax) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Vector2 a = ToSurface(Vector2(minMax->first.x, minMax->second.y));
    const Vector2 b = ToSurface(Vector2(minMax->second.x, minMax->first.y));
    // Rounds outwards so that partly covered pixels stay inside: edges at 10.4 and 20.2 give x 10
    // and width 11.
    SDL_Rect rect{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)), 0, 0};
    rect.w = std::max(0, static_cast<int>(std::ceil(b.x)) - rect.x);
    rect.h = std::max(0, static_cast<int>(std::ceil(b.y)) - rect.y);
    if (rect.w == 0 || rect.h == 0) {
        // SDL reads an empty clip rectangle as no clipping; a one-pixel one off the surface hides all.
        rect = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Keeps the exact bits, so a replayed value equals the one passed in and tapes can be compared as
// plain integers.
void PaintTarget::Put(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    tape_.push_back(bits);
}

void PaintTarget::Put(const Color& color) {
    Put(color.r);
    Put(color.g);
    Put(color.b);
    Put(color.a);
}

void PaintTarget::Put(const std::vector<Vector2>& points) {
    // The count goes first, since Replay has no other way to know where the list ends.
    tape_.push_back(static_cast<uint32_t>(points.size()));
    for (const Vector2& p : points) Put(p);
}

// The tape holds just an index into texts_. The block is stored by value but the painter by
// address, so the painter has to live until EndFrame has run.
void PaintTarget::Text(TextPainter& painter, const TextBlock& block, Vector2 min, Vector2 max) {
    Put(Op::Text);
    tape_.push_back(static_cast<uint32_t>(texts_.size()));
    texts_.push_back(TextCall{&painter, block, min, max});
}

// Drops whatever an unfinished frame had written, but leaves the shown copies alone for EndFrame
// to compare with.
void PaintTarget::BeginFrame() {
    tape_.clear();
    texts_.clear();
    recording_ = true;
}

bool PaintTarget::EndFrame() {
    if (!recording_) return false;
    // Has to be off before Replay, or the replayed calls would be appended to the tape being read.
    recording_ = false;
    // Both lists are needed: a label whose words changed keeps the same index on the tape and
    // differs only in texts_.
    if (shown_ && tape_ == shownTape_ && texts_ == shownTexts_) {
        ++framesKept_;
        return false;
    }
    Replay();
    // The swap keeps the drawn frame for the next comparison and leaves the older buffers to
    // BeginFrame, which clears them for reuse.
    std::swap(shownTape_, tape_);
    std::swap(shownTexts_, texts_);
    shown_ = true;
    ++framesDrawn_;
    return true;
}

// Reads words in exactly the order the Put calls wrote them. The tape has no operation lengths, so
// a case that reads one word too many or too few would misread everything after it; a change to
// what a drawing method writes needs the same change here.
void PaintTarget::Replay() {
    replaying_ = true;
    size_t at = 0;
    const auto word = [this, &at] { return tape_[at++]; };
    const auto number = [&word] {
        const uint32_t bits = word();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    // C++ does not fix the order in which arguments are evaluated, so here and in the cases below
    // at most one argument of a call reads from the tape and earlier values go into locals first.
    const auto point = [&number] {
        const float x = number();
        return Vector2(x, number());
    };
    const auto color = [&number] {
        const float r = number();
        const float g = number();
        const float b = number();
        return Color(r, g, b, number());
    };
    const auto points = [&word, &point] {
        std::vector<Vector2> list(word());
        for (Vector2& p : list) p = point();
        return list;
    };
    while (at < tape_.size()) {
        switch (static_cast<Op>(word())) {
            case Op::Clear:
                Clear(color());
                break;
            case Op::FillPolygon: {
                const std::vector<Vector2> list = points();
                FillPolygon(list, color());
                break;
            }
            case Op::FillRect: {
                const Vector2 min = point();
                const Vector2 max = point();
                FillRect(min, max, color());
                break;
            }
            case Op::OutlinePolygon: {
                const std::vector<Vector2> list = points();
                const Color c = color();
                OutlinePolygon(list, c, number());
                break;
            }
            case Op::FillCircle: {
                const Vector2 centre = point();
                const float radius = number();
                FillCircle(centre, radius, color());
                break;
            }
            case Op::Line: {
                const Vector2 from = point();
                const Vector2 to = point();
                const Color c = color();
                Line(from, to, c, number());
                break;
            }
            case Op::SetClip:
                if (word() != 0) {
                    const Vector2 min = point();
                    SetClip(std::make_pair(min, point()));
                } else {
                    SetClip(std::nullopt);
                }
                break;
            case Op::Text: {
                const TextCall& call = texts_[word()];
                call.painter->Draw(*this, call.block, call.min, call.max);
                break;
            }
        }
    }
    replaying_ = false;
}

Color PaintTarget::PixelAt(int32_t x, int32_t y) const {
    // SDL queues drawing commands, so they are flushed before the pixels are read.
    if (renderer_) SDL_RenderFlush(renderer_);
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<ptrdiff_t>(x) * 4;
    return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

Color PaintTarget::ColorAtScreen(Vector2 screen) const {
    const Vector2 s = ToSurface(screen);
    return PixelAt(static_cast<int32_t>(std::floor(s.x)), static_cast<int32_t>(std::floor(s.y)));
}

std::vector<uint8_t> PaintTarget::Rgba() const {
    std::vector<uint8_t> pixels;
    if (!surface_) return pixels;
    if (renderer_) SDL_RenderFlush(renderer_);
    pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (int32_t y = 0; y < height_; ++y) {
        // Rows are found through pitch, which may be larger than width times 4; copying row by row
        // leaves any padding out of the result.
        const auto* row =
            static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
        std::copy(row, row + static_cast<ptrdiff_t>(width_) * 4,
                  pixels.begin() + static_cast<ptrdiff_t>(y) * width_ * 4);
    }
    return pixels;
}

}  // namespace engine
