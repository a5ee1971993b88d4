/*
 * Checks rotations mostly by what they do to vectors, since a quaternion and its negation turn
 * everything the same way and their components cannot be compared directly. Two helpers carry
 * this: one compares vectors by component, the other compares two rotations through the images of
 * the three axes. On top of them the tests cover Euler angles in both directions, look and from-to
 * rotations, interpolation, inverses and axis-angle form, including zero-length input.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// Keeps the type copyable as raw bytes; the build fails here if that changes.
static_assert(std::is_trivially_copyable_v<Quaternion>);

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whatever the sign of the quaternion.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float degrees = 0.01f) {
    // The images of the three axes determine a rotation completely.
    const Vector3 axes[] = {Vector3::forward, Vector3::right, Vector3::up};
    // The default 0.01 degrees allows a distance of about 0.000175; the extra 1e-6 leaves room for
    // float noise when a very small angle is asked for.
    for (const Vector3& axis : axes) {
        // The chord between the two images, about the angle in radians for small angles.
        EXPECT_LE(Vector3::Distance(actual * axis, expected * axis), degrees * Mathf::Deg2Rad + 1e-6f);
    }
}

struct EulerCase {
    // Degrees about X, Y and Z, whatever the order in which the turns are applied.
    Vector3 euler;
    Vector3 forward, right, up;  // the images of the three axes
};

TEST(QuaternionTest, EulerTurnsZThenXThenYInTheLeftHandedWorld) {
    // A positive Y turn takes forward to the right, and a positive X turn tips forward down. The
    // row with 90 about X and Z fixes the order: Z takes right to up, then X takes up to forward,
    // so right ends at (0, 0, 1). With X first it would end at (0, 1, 0).
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{0, -90, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 270, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{-90, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 90}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
        {{90, 90, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}},
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{90, 0, 90}, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},  // Z before X
        {{45, 45, 0}, {0.5f, -0.70710678f, 0.5f}, {0.70710678f, 0, -0.70710678f}, {0.5f, 0.70710678f, 0.5f}},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        const Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(q * Vector3::forward, c.forward);
        ExpectNear(q * Vector3::right, c.right);
        ExpectNear(q * Vector3::up, c.up);
        // A product applies its rightmost factor first, so this reads Z, then X, then Y.
        const Quaternion composed = Quaternion::Euler(0, c.euler.y, 0) * Quaternion::Euler(c.euler.x, 0, 0) *
                                    Quaternion::Euler(0, 0, c.euler.z);
        ExpectSameRotation(q, composed, 1e-3f);
    }
}

TEST(QuaternionTest, EulerAnglesComeBackInZeroTo360) {
    struct Case {
        Vector3 in, expected;
    };
    // Angles come back as an equivalent triple, not always the one put in: -30 returns as 330. At
    // X = 90 the Y and Z turns share one axis, so 30 and 20 merge into Y = 10 with Z = 0. X = 120
    // returns as 180 - 120 = 60 with half turns about Y and Z.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{350, 10, 5}, {350, 10, 5}},
        {{80, 200, 359}, {80, 200, 359}},
        {{-89, 179, 181}, {271, 179, 181}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 720.5f, -1}, {0, 0.5f, 359}},
        {{90, 30, 0}, {90, 30, 0}},     // looking straight down
        {{270, 45, 0}, {270, 45, 0}},   // straight up
        {{90, 30, 20}, {90, 10, 0}},    // at +90 the Z turn folds into Y
        {{120, 0, 0}, {60, 180, 180}},  // X past the vertical: the equivalent triple
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Euler(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")");
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (const float component : {e.x, e.y, e.z}) {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
        // Compared as an angle difference, so that 359.999 passes for an expected 0.
        EXPECT_NEAR(Mathf::DeltaAngle(e.x, c.expected.x), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.y, c.expected.y), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(e.z, c.expected.z), 0.0f, 0.01f);
        // Whatever triple is returned, it must rebuild the same rotation.
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripOverAGridOfRotations) {
    // The steps are exact in float, so both ends are included and X hits -90 and 90, where Y and Z
    // merge. Rotations are compared instead of angles, because several triples describe the same
    // one.
    for (float x = -180.0f; x <= 180.0f; x += 22.5f) {
        for (float y = -180.0f; y <= 180.0f; y += 30.0f) {
            for (float z = -180.0f; z <= 180.0f; z += 45.0f) {
                SCOPED_TRACE(testing::Message() << "Euler(" << x << ", " << y << ", " << z << ")");
                const Quaternion q = Quaternion::Euler(x, y, z);
                ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
            }
        }
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsRightLevel) {
    // The lengths vary, as the direction need not be normalised. (0.001, -1, 0) is almost straight
    // down, where the sideways axis is hardest to determine.
    const Vector3 directions[] = {
        {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, -1, 2}, {0.001f, -1, 0}, {0, 5, 0.2f},
    };
    for (const Vector3& d : directions) {
        SCOPED_TRACE(testing::Message() << "LookRotation(" << d.x << ", " << d.y << ", " << d.z << ")");
        const Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::forward, d.normalized(), 1e-4f);
        EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-4f);  // no roll
        EXPECT_GE((q * Vector3::up).y, 0.0f);              // head stays up
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    // One down for one forward is a pitch of 45 degrees, positive because positive X looks down.
    ExpectSameRotation(Quaternion::LookRotation(Vector3(0, -1, 1)), Quaternion::Euler(45, 0, 0));
    // A custom up rolls the rotation.
    ExpectNear(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right);
    // Degenerate input.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // Straight up or down is parallel to the default up vector, so no level right axis follows
    // from the two. The direction must still be met; the roll is left open.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    ExpectNear(Quaternion::LookRotation(Vector3(0, -2, 0)) * Vector3::forward, Vector3::down);
}

TEST(QuaternionTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    // Includes opposite directions, where the cross product is zero and any perpendicular axis
    // will do, and equal ones, which need no turn. Therefore just the image of the first vector is
    // checked.
    const Vector3 pairs[][2] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-2, 0, 1}}, {{0, 0, 1}, {0, 0, -1}},
        {{1, 0, 0}, {-1, 0, 0}}, {{0, 2, 0}, {0, 2, 0}},
    };
    for (const auto& pair : pairs) {
        const Quaternion q = Quaternion::FromToRotation(pair[0], pair[1]);
        ExpectNear(q * pair[0].normalized(), pair[1].normalized(), 1e-4f);
    }
    // A zero vector has no direction to turn from, so nothing is turned.
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(QuaternionTest, InterpolationTakesTheShortArcAndRotateTowardsStopsAtTarget) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    // The same rotation as b with the opposite sign. Interpolating towards it without flipping the
    // sign would go the long way round, and halfway would be 225 degrees instead of 45.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Slerp(a, b, 4.0f), b);  // clamped
    // Without clamping, a factor of 2 doubles the quarter turn to 180 degrees.
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negB, 1.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45.0f, 1e-3f);

    Quaternion current = Quaternion::Euler(0, 10, 0);
    const Quaternion target = Quaternion::Euler(0, 100, 0);
    float lastAngle = Quaternion::Angle(current, target);
    EXPECT_NEAR(lastAngle, 90.0f, 1e-3f);
    // The gap of 90 shrinks by 40 at a time: 50, then 10, and the third step covers the rest and
    // stops at the target.
    for (int i = 0; i < 3; ++i) {
        current = Quaternion::RotateTowards(current, target, 40.0f);
        const float angle = Quaternion::Angle(current, target);
        EXPECT_LT(angle, lastAngle);
        lastAngle = angle;
    }
    EXPECT_EQ(current, target);
    // The target is 100 degrees away, so the step is limited to the full 30.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(a, target, 30.0f), a), 30.0f, 1e-2f);
}

TEST(QuaternionTest, InverseAndAngleAxis) {
    // Turns about all three axes, so that a wrong sign in any component of the inverse shows up.
    const Quaternion q = Quaternion::Euler(20, -70, 135);
    ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::identity, 1e-3f);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-4f);
    // A zero quaternion has no inverse; identity is returned instead of the result of a division
    // by zero.
    EXPECT_EQ(Quaternion::Inverse(Quaternion(0, 0, 0, 0)), Quaternion::identity);

    // The axis has length 3, which must not change the angle. A zero axis, checked next, gives
    // identity.
    ExpectSameRotation(Quaternion::AngleAxis(90, Vector3(0, 3, 0)), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity);
    float angle = 0;
    Vector3 axis;
    // Both results come back through the arguments: the angle in degrees and the axis with length
    // 1, although (1, 1, 0) went in.
    Quaternion::AngleAxis(30, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 30.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized(), 1e-4f);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    // This comparison treats opposite signs as equal.
    EXPECT_TRUE(Quaternion::ApproximatelyEqual(q, Quaternion(-q.x, -q.y, -q.z, -q.w)));
}

}  // namespace
}  // namespace engine
