#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

enum class Space : int32_t { World = 0, Self = 1 };

// Position, rotation and scale of a game object, relative to its parent. World values are composed
// from the parent chain when read.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);

    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& forward);

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    Transform* GetChild(int32_t index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void Translate(const Vector3& translation, Space relativeTo = Space::Self);

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Set whenever this transform or a parent moves; game code clears it.
    bool hasChanged = true;
    // Counts changes to this transform's own local values, for systems that mirror it.
    uint32_t changeCount() const { return changeCount_; }
    // Counts changes to any transform, so that a mirroring system can tell at once that nothing moved.
    static uint64_t globalChangeCount() { return globalChangeCount_; }
    // The transforms changed since the log was last reset, each listed once (a parent's change is listed
    // on the parent only), so that a mirroring system can re-check what depends on them instead of
    // everything it mirrors. Past kChangeLogCapacity transforms the log only records that it overflowed.
    // Its pointers are keys, never followed: a transform destroyed after its change stays listed.
    static constexpr size_t kChangeLogCapacity = 4096;
    static const std::vector<const Transform*>& changeLog() { return changeLog_; }
    static bool changeLogOverflowed() { return changeLogOverflowed_; }
    // Changes with every reset, so that a system that reset the log can tell whether another did since.
    static uint64_t changeLogEpoch() { return changeLogEpoch_; }
    static void ResetChangeLog();

protected:
    virtual void OnTransformChanged() {}
    virtual void OnParentChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void MarkChanged();
    void AttachChild(Transform* child, int32_t index);
    void DetachChild(Transform* child);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint32_t changeCount_ = 0;
    uint64_t loggedEpoch_ = 0;
    static inline uint64_t globalChangeCount_ = 0;
    static inline std::vector<const Transform*> changeLog_;
    static inline uint64_t changeLogEpoch_ = 1;
    static inline bool changeLogOverflowed_ = false;
};

}  // namespace engine
