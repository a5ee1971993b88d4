/*
 * Checks the float and integer vector types against results worked out by hand, with most weight
 * on the edges: tiny and zero vectors, huge components, steps past a target and integer overflow.
 * The layout and constant-expression checks run at compile time, so breaking them stops the build
 * rather than failing a test. Inexact float results go through a shared per-component tolerance
 * helper, while the other vector results are compared with the types' own equality.
 */
#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector_int.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

static_assert(std::is_trivially_copyable_v<Vector2> && std::is_trivially_copyable_v<Vector3>);
static_assert(std::is_trivially_copyable_v<Vector2Int> && std::is_trivially_copyable_v<Vector3Int>);
// This compiles only while the axis constants and operator+ work in constant expressions; it also
// fixes right as +x and forward as +z.
static_assert(Vector3::forward + Vector3::right == Vector3(1.0f, 0.0f, 1.0f));

TEST(VectorTest, CrossIsTheLeftHandedBasisFormula) {
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    // Worked out: (2*6 - 3*5, 3*4 - 1*6, 1*5 - 2*4) = (-3, 6, -3).
    EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
}

TEST(VectorTest, NormalizedOfATinyVectorIsZero) {
    EXPECT_EQ(Vector3(0.0f, 9e-6f, 0.0f).normalized(), Vector3::zero);
    EXPECT_EQ(Vector2(9e-6f, 0.0f).normalized(), Vector2::zero);
    // Together with the 9e-6 cases this places the cut-off length between 9e-6 and 2e-5.
    ExpectNear(Vector3(0.0f, 2e-5f, 0.0f).normalized(), Vector3::up);
    ExpectNear(Vector3(3.0f, 0.0f, 4.0f).normalized(), Vector3(0.6f, 0.0f, 0.8f));
    Vector3 v(0.0f, 0.0f, -5.0f);
    v.Normalize();
    EXPECT_EQ(v, Vector3::back);
}

TEST(VectorTest, AnglesAreInDegreesAndSignedAroundTheAxis) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3(1, 0, 1)), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    // The squared lengths, 1e30 and 2e30, each fit in a float, but their product does not.
    EXPECT_NEAR(Vector3::Angle(Vector3(1e15f, 0, 0), Vector3(1e15f, 1e15f, 0)), 45.0f, 1e-4f);  // no overflow
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    // In 2D a counterclockwise turn is positive, from x towards y.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
}

TEST(VectorTest, ProjectionsAndReflection) {
    // The normal need not have unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0)
    // is (0, 4, 0).
    ExpectNear(Vector3::Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    // A zero normal would otherwise divide zero by zero.
    EXPECT_EQ(Vector3::Project(Vector3(3, 4, 5), Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane(Vector3(3, 4, 5), Vector3::up), Vector3(3, 0, 5));
    ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    ExpectNear(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2.0f), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 0, -1)), Vector3(2, 0, -3));
}

TEST(VectorTest, MoveTowardsAndLerpDoNotPassTheTarget) {
    const Vector3 target(3.0f, 0.0f, 4.0f);
    Vector3 p = Vector3::zero;
    for (int i = 0; i < 6; ++i) {
        // The target is 5 away, so four steps reach 4.8, the fifth covers the last 0.2 and the
        // sixth must stay put.
        p = Vector3::MoveTowards(p, target, 1.2f);
        EXPECT_LE(Vector3::Distance(Vector3::zero, p), 5.0f + 1e-5f);
    }
    EXPECT_EQ(p, target);
    ExpectNear(Vector3::MoveTowards(Vector3::zero, target, 1.0f), Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero, target, 3.0f), target);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero, target, 2.0f), Vector3(6.0f, 0.0f, 8.0f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0.5f, 0.0f), 1.0f), Vector2(0.5f, 0.0f));
}

TEST(VectorTest, SmoothDampReachesTargetAndIgnoresAZeroStep) {
    Vector3 p = Vector3::zero;
    Vector3 velocity;
    const Vector3 target(5.0f, 0.0f, -5.0f);
    // 300 steps of 0.02 make 6 seconds, thirty smoothing times; velocity carries over from one
    // call to the next.
    for (int i = 0; i < 300; ++i) p = Vector3::SmoothDamp(p, target, velocity, 0.2f, Mathf::Infinity, 0.02f);
    ExpectNear(p, target, 1e-3f);
    Vector3 still;
    // With no time passed, neither the position nor the velocity may change, and nothing may be
    // divided by the step.
    EXPECT_EQ(Vector3::SmoothDamp(Vector3::one, target, still, 0.2f, Mathf::Infinity, 0.0f), Vector3::one);
    EXPECT_EQ(still, Vector3::zero);
}

TEST(VectorTest, IntVectorsSaturateInsteadOfWrapping) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(Vector2Int(kMax, 1) + Vector2Int(1, 1), Vector2Int(kMax, 2));
    // The negated minimum, 2^31, is one more than int32_t can hold.
    EXPECT_EQ(-Vector3Int(std::numeric_limits<int32_t>::min(), 0, 3), Vector3Int(kMax, 0, -3));
    // Two such squares still fit in int64_t; the third takes the sum past its maximum.
    EXPECT_EQ(Vector3Int(kMax, kMax, kMax).sqrMagnitude(), std::numeric_limits<int64_t>::max());
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    EXPECT_EQ(Vector3Int::RoundToInt(Vector3(2.5f, -2.5f, 3.5f)), Vector3Int(2, -2, 4));
    EXPECT_EQ(Vector2Int::FloorToInt(Vector2(-0.5f, 1e20f)), Vector2Int(-1, kMax));
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_EQ(ToVector2(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(ToVector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

}  // namespace
}  // namespace engine
