/*
 * Checks the arithmetic between local and world transforms, and what changing a parent does to
 * placement, sibling order and active state.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/engine_test.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(const Vector3& a, const Vector3& b) {
    // Rotations go through floating-point trigonometry, so components are compared within a
    // tolerance instead of exactly.
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class TransformTest : public test_support::EngineTest {};

TEST_F(TransformTest, WorldValuesComposeThroughRotatedAndScaledParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition(Vector3(0, 0, 1));
    // The local offset (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by the parent's (10, 0, 0).
    ExpectNear(child->transform()->position(), Vector3(12, 0, 0));
    ExpectNear(child->transform()->forward(), Vector3(1, 0, 0));
    ExpectNear(child->transform()->lossyScale(), Vector3(2, 2, 2));

    child->transform()->SetPosition(Vector3(10, 4, 0));
    // The same steps in reverse: the offset from the parent is (0, 4, 0), a turn about y leaves it
    // alone, and halving gives (0, 2, 0).
    ExpectNear(child->transform()->localPosition(), Vector3(0, 2, 0));
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOnlyWhenAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform()->SetPosition(Vector3(5, 0, 0));
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition(Vector3(1, 1, 1));
    b->transform()->SetParent(a->transform());
    ExpectNear(b->transform()->position(), Vector3(1, 1, 1));
    // By default the world position is kept and the local one recomputed: 1 - 5 = -4.
    ExpectNear(b->transform()->localPosition(), Vector3(-4, 1, 1));
    b->transform()->SetParent(nullptr);
    // With false the local values are kept instead. Detached, b had local (1, 1, 1), so under a it
    // lands at 5 + 1 = 6.
    b->transform()->SetParent(a->transform(), false);
    ExpectNear(b->transform()->position(), Vector3(6, 1, 1));
    // A transform cannot be parented under its own child.
    a->transform()->SetParent(b->transform());
    // The request is ignored and a stays a root, as accepting it would close a loop in the
    // hierarchy.
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderLookAtAndRotate) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first", root->transform());
    GameObject* second = GameObject::Create("second", root->transform());
    EXPECT_EQ(second->transform()->GetSiblingIndex(), 1);
    second->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), second->transform());
    EXPECT_EQ(first->transform()->GetSiblingIndex(), 1);
    // An index past the last child reads null.
    EXPECT_EQ(root->transform()->GetChild(5), nullptr);

    GameObject* looker = GameObject::Create("looker");
    looker->transform()->LookAt(Vector3(0, 0, -3));
    ExpectNear(looker->transform()->forward(), Vector3(0, 0, -1));
    // Rotate adds to the current rotation, so the turn left by LookAt has to be cleared first.
    looker->transform()->SetRotation(Quaternion::identity);
    looker->transform()->Rotate(Vector3(0, 90, 0));
    ExpectNear(looker->transform()->forward(), Vector3(1, 0, 0));
    ExpectNear(looker->transform()->eulerAngles(), Vector3(0, 90, 0));
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child");
    EXPECT_TRUE(child->activeInHierarchy());
    child->transform()->SetParent(off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the effective state changes; the child's own switch stays on.
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
