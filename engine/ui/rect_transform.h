#pragma once

#include <array>
#include <cstdint>

#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/rect.h"

namespace engine {

// The transform of a UI object: a rectangle placed relative to its parent's rectangle by anchors
// (fractions of the parent rectangle), a pivot (fraction of its own rectangle), an anchored position
// (the pivot's offset from the anchor reference point) and a size delta (size beyond the anchors'
// span). The local x and y of the transform follow from these and from the parent's rectangle; they
// are recomputed whenever either changes, so a child anchored to a corner stays on that corner when the
// parent is resized. Setting the local or world position directly moves the anchored position with it.
// Rotation and scale are the transform's own.
//
// Create UI objects with GameObject::Create<RectTransform>(name, parent). A parent that is a plain
// transform counts as a rectangle of size zero at its origin.
class RectTransform : public Transform {
public:
    enum class Edge : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    enum class Axis : int32_t { Horizontal = 0, Vertical = 1 };

    RectTransform() { ++rectGeneration_; }
    ~RectTransform() override { ++rectGeneration_; }

    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 position);
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& position);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 size);
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 anchor);
    // Sets both anchors at once (one recomputation instead of two).
    void SetAnchors(Vector2 min, Vector2 max);
    // Changing the pivot keeps the anchored position, so the rectangle moves around the pivot.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The rectangle in the transform's own space: origin at the pivot. It is kept between changes (see
    // rectGeneration()), so reading it costs no walk up the parents while no rectangle has changed.
    Rect rect() const;
    // Changes whenever any rectangle may have changed: a size, anchors or pivot set, a rectangle made,
    // re-parented or destroyed. A rectangle read at one value stays the same until it changes again.
    static uint64_t rectGeneration() { return rectGeneration_; }
    // Size of the parent's rectangle (zero without a UI parent).
    Vector2 parentSize() const;
    RectTransform* parentRect() const;

    // Makes the rectangle `size` long along the axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of its parent, `inset` away from it, `size` long along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Corners in the transform's space and in world space: lower-left, upper-left, upper-right,
    // lower-right. Under a screen-space canvas, world space is screen pixels.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // The rectangle's centre in world space.
    Vector3 worldCenter() const;

    // Layout runs in the UI system; kept for game code that asks for it.
    void ForceUpdateRectTransforms() {}

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    Vector2 AnchorReference() const;
    // Takes over a local position written from outside (Transform setters, re-parenting).
    void AbsorbLocalPosition();
    // Writes the local x and y that the anchored position and the parent rectangle give.
    void ApplyLocalPosition();
    // Own rectangle changed: children follow.
    void OnRectChanged();

    Vector2 anchoredPosition_ = Vector2::zero;
    Vector2 sizeDelta_ = Vector2(100.0f, 100.0f);
    Vector2 anchorMin_ = Vector2(0.5f, 0.5f);
    Vector2 anchorMax_ = Vector2(0.5f, 0.5f);
    Vector2 pivot_ = Vector2(0.5f, 0.5f);
    Vector3 lastWritten_ = Vector3::zero;

    // The rectangle as last computed, and the generation it was computed at. A copy of a transform (an
    // instantiated prefab) computes its own: its parent may be another.
    struct CachedRect {
        Rect rect;
        uint64_t generation = 0;
        CachedRect() = default;
        CachedRect(const CachedRect&) {}
        CachedRect& operator=(const CachedRect&) {
            generation = 0;
            return *this;
        }
    };
    mutable CachedRect cachedRect_;
    static inline uint64_t rectGeneration_ = 1;
};

// Component-wise access by axis (0 = x, 1 = y), as layout code indexes vectors.
inline float AxisValue(Vector2 v, int32_t axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxisValue(Vector2& v, int32_t axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace engine
