/*
 * Keeps a tree of transforms in which each node stores only local values, and works out world
 * values by climbing the parent chain at every read. World setters convert into the parent's space
 * first, then store locally. Changes to position, rotation, scale, parent or child order end in
 * MarkChanged, which feeds the counters and the change log shared by all transforms. Parent and
 * child links are raw pointers that must agree in both directions, which SetParent maintains.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

namespace {
// Divides per axis and gives 0 where the divisor is 0, so a parent flattened on one axis yields no
// infinity or NaN: (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
Vector3 Divide(const Vector3& v, const Vector3& by) {
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vector3(safe(v.x, by.x), safe(v.y, by.y), safe(v.z, by.z));
}
}  // namespace

Transform::~Transform() = default;

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // TransformPoint reads the parent's own world position, rotation and scale, so this recurses
    // up to the root. Keep the result in a local when it is needed repeatedly in a deep tree.
    return parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkChanged();
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    return parent_->rotation() * localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent * local, so local is inverse(parent) * world. Normalizing keeps
    // rounding errors from building up over repeated sets.
    localRotation_ =
        parent_ ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * rotation) : rotation;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    MarkChanged();
}

// A plain per-axis product that ignores rotations between the levels, so skew from a rotated child
// under an unevenly scaled parent is not represented.
Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    return Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::forward() const {
    return rotation() * Vector3::forward;
}
Vector3 Transform::right() const {
    return rotation() * Vector3::right;
}
Vector3 Transform::up() const {
    return rotation() * Vector3::up;
}

void Transform::SetForward(const Vector3& forward) {
    SetRotation(Quaternion::LookRotation(forward));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A transform cannot become its own descendant.
    if (parent && (parent == this || parent->IsChildOf(this))) return;
    // The world values must be read while the old parent is still linked; afterwards the same
    // calls would answer for the new one. With unrotated, unscaled parents, a child at local x 1
    // under a parent at x 5 is at world x 6; moved to a parent at x 2 it gets local x 4.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    if (parent_) parent_->DetachChild(this);
    parent_ = nullptr;
    if (parent) parent->AttachChild(this, parent->childCount());
    parent_ = parent;

    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_
                             ? Quaternion::Normalize(Quaternion::Inverse(parent_->rotation()) * worldRotation)
                             : worldRotation;
        localScale_ = parent_ ? Divide(worldScale, parent_->lossyScale()) : worldScale;
    }
    MarkChanged();
    OnParentChanged();
    // Told last, once the links and local values are settled, so that the game object sees the
    // finished state.
    if (GameObject* go = gameObject()) go->OnReparented();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Descends one name per round and takes the first child that matches, without backtracking: if two
// children are called A and only the second holds B, "A/B" finds nothing. An empty path gives
// null, and a trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject() && child->gameObject()->name == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        // The last name has no slash after it. Without this break, npos + 1 would wrap to 0, the
        // path would never shrink and the same name would be sought again one level down.
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::DetachChildren() {
    // SetParent erases each child from children_, which would invalidate an iteration over the
    // original vector.
    auto copy = children_;
    for (Transform* child : copy) child->SetParent(nullptr, true);
}

int32_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int32_t>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int32_t index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // Clamped after the erase, when the list is one shorter. Among 3 siblings, SetAsLastSibling
    // passes 3, which becomes 2 and appends at the end.
    index = std::clamp<int32_t>(index, 0, static_cast<int32_t>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    // The order belongs to the parent's list, so the change is logged on the parent.
    parent_->MarkChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left to turn about the world's.
        SetLocalRotation(localRotation_ * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion delta = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot, then turns the transform by the same angle so that it
    // keeps facing the pivot the same way. Half a turn about the y axis through the origin takes
    // (2, 0, 0) to (-2, 0, 0).
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // TransformDirection leaves scale out, so the distance moved is the length of the
        // translation whatever the scale.
        SetPosition(position() + TransformDirection(translation));
    } else {
        SetPosition(position() + translation);
    }
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    // Order matters: scale, rotate, then move. InverseTransformPoint undoes the steps in reverse.
    return position() + rotation() * Vector3::Scale(lossyScale(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return Divide(Quaternion::Inverse(rotation()) * (point - position()), lossyScale());
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return rotation() * Vector3::Scale(lossyScale(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return Divide(Quaternion::Inverse(rotation()) * vector, lossyScale());
}

void Transform::ResetChangeLog() {
    changeLog_.clear();
    changeLogOverflowed_ = false;
    // A new epoch makes every transform's loggedEpoch_ stale at once, so each is logged again at
    // its next change without a walk over all of them.
    ++changeLogEpoch_;
}

void Transform::MarkChanged() {
    ++changeCount_;
    ++globalChangeCount_;
    // Logs a transform once per epoch, however often it changes. Epochs start at 1 and
    // loggedEpoch_ at 0, so a new transform is logged at its first change.
    if (loggedEpoch_ != changeLogEpoch_) {
        loggedEpoch_ = changeLogEpoch_;
        if (changeLog_.size() < kChangeLogCapacity) {
            changeLog_.push_back(this);
        } else {
            // The transform is left out of the list, so while this flag is set the log is
            // incomplete and readers must re-check everything.
            changeLogOverflowed_ = true;
        }
    }
    hasChanged = true;
    OnTransformChanged();
    for (Transform* child : children_) child->hasChanged = true;
}

void Transform::AttachChild(Transform* child, int32_t index) {
    index = std::clamp<int32_t>(index, 0, childCount());
    children_.insert(children_.begin() + index, child);
}

void Transform::DetachChild(Transform* child) {
    std::erase(children_, child);
}

}  // namespace engine
