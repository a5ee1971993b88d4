#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_build_input.h"
#include "engine/navigation/navigation_system.h"
#include "tests/support/engine_test.h"

namespace nav_test {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshBuildInput;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The room most tests walk in: a 12 x 20 floor at y = 0 (x from -6 to 6, z from -10 to 10), with a
// 4 x 1 x 2 box standing in its middle unless asked otherwise.
inline NavMeshBuildInput RoomInput(bool withBlock = true) {
    NavMeshBuildInput input;
    input.AddFloor(Vector3(0.0f, 0.0f, 0.0f), Vector2(12.0f, 20.0f));
    if (withBlock)
        input.AddBox(Vector3(0.0f, 0.5f, 0.0f), Vector3(4.0f, 1.0f, 2.0f), Quaternion::identity, false);
    return input;
}

// Closer to the block's footprint (x within 2, z within 1) than the agent radius (0.5), less slack:
// the walkable area keeps that clearance, round the corners too.
inline bool InsideWidenedBlock(const Vector3& p, float slack = 0.0f) {
    const float dx = std::max(0.0f, std::abs(p.x) - 2.0f);
    const float dz = std::max(0.0f, std::abs(p.z) - 1.0f);
    return std::sqrt(dx * dx + dz * dz) < 0.5f - slack;
}

class NavigationTest : public test_support::EngineTest {
protected:
    void BuildRoom(bool withBlock = true) {
        ASSERT_TRUE(NavMesh::Build(RoomInput(withBlock))) << NavMesh::lastError();
    }

    NavMeshAgent* SpawnAgent(const Vector3& position, const std::string& name = "agent") {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<NavMeshAgent>();
    }

    engine::NavigationSystem& navigation() { return engine().System<engine::NavigationSystem>(); }
};

}  // namespace nav_test
