/*
 * Traces a ray from the muzzle and hands each stretch between hits to its own line renderer.
 * DrawLine carries the current start and direction in drawPos and drawDir, so each reflection
 * continues from the last hit. UpdateLineStartPos then shifts just the first point without casting
 * again, so the rest stays as last drawn.
 */
#include "game/enemies/framework/warning_line.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycast_hit.h"
#include "engine/rendering/line_renderer.h"

namespace {
constexpr float kLineHeight = 0.03f;
constexpr float kRayLength = 50.0f;
constexpr int32_t kWallLayer = 1 << 9;
constexpr int32_t kObstacleLayer = 1 << 19;

engine::Vector3 AtLineHeight(engine::Vector3 p) {
    p.y = kLineHeight;
    return p;
}
}  // namespace

void WarningLine::DrawLine(int32_t c) {
    if (!spwanPos || lineRenderers.empty()) return;
    // The empty check above must come first: std::clamp needs an upper bound no lower than 1. A
    // request for 5 segments with 2 renderers draws 2.
    c = std::clamp(c, 1, std::min<int32_t>(3, static_cast<int32_t>(lineRenderers.size())));
    drawPos = AtLineHeight(spwanPos->position());
    drawDir = spwanPos->forward();
    if (engine::LineRenderer* first = lineRenderers[0].get()) {
        first->SetPositionCount(1);
        first->SetPosition(0, drawPos);
    }
    if (type != 0 && type != 1) return;  // other types draw only the start point
    const int32_t mask = type == 1 ? kWallLayer : (kWallLayer | kObstacleLayer);
    for (int32_t i = 0; i < c; ++i) {
        engine::LineRenderer* segment = lineRenderers[static_cast<size_t>(i)].get();
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(drawPos, drawDir, hit, kRayLength, mask)) {
            // Rooms are closed by walls; a ray that meets nothing ends the line at its full length.
            if (segment) {
                segment->SetPositionCount(2);
                segment->SetPosition(1, AtLineHeight(drawPos + drawDir * kRayLength));
            }
            return;
        }
        const engine::Vector3 end = AtLineHeight(hit.point);
        if (segment) {
            segment->SetPositionCount(2);
            segment->SetPosition(1, end);
        }
        drawPos = end;
        const engine::GameObject* struck = hit.collider ? hit.collider->gameObject() : nullptr;
        // Type 1 also looks through obstacles, as its mask leaves their layer out.
        const bool reflects =
            struck && (struck->CompareTag("Wall") || (type == 0 && struck->CompareTag("Obstacle")));
        // Stopping at the last segment keeps index i + 1 in range below. It also means c segments
        // store at most c - 1 directions, and entries not reached keep their earlier values.
        if (!reflects || i == c - 1) return;
        // Mirrors the direction at the surface: (0.6, 0, 0.8) against normal (0, 0, -1) has dot
        // -0.8 and becomes (0.6, 0, -0.8).
        drawDir = drawDir - hit.normal * (2.0f * engine::Vector3::Dot(drawDir, hit.normal));
        if (i < static_cast<int32_t>(reflectDirs.size())) reflectDirs[static_cast<size_t>(i)] = drawDir;
        if (engine::LineRenderer* next = lineRenderers[static_cast<size_t>(i + 1)].get()) {
            next->SetPositionCount(1);
            next->SetPosition(0, drawPos);
        }
    }
}

void WarningLine::UpdateLineStartPos() {
    if (!spwanPos || lineRenderers.empty() || !lineRenderers[0]) return;
    // An erased line has no points, so there is no index 0 to move.
    if (lineRenderers[0]->positionCount() > 0)
        lineRenderers[0]->SetPosition(0, AtLineHeight(spwanPos->position()));
}

void WarningLine::EraseLine() {
    for (const auto& segment : lineRenderers) {
        if (!segment) continue;
        for (int32_t p = 0; p < segment->positionCount(); ++p) segment->SetPosition(p, engine::Vector3::zero);
        segment->SetPositionCount(0);
    }
}
