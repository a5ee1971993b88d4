#include "game/story/dungeon/dungeon_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/design_data/csv_reader.h"
#include "tests/support/engine_test.h"

namespace {

class DungeonMapTest : public test_support::EngineTest {
protected:
    DungeonMapTest() {
        panel = engine::GameObject::Create("MapPanel")->transform();
        mini = engine::GameObject::Create("MiniMap")->transform();
    }

    // Cells written as the table writes them: line 0 the top of the map.
    static DungeonLayouts::Cells Cells(const std::vector<std::vector<int32_t>>& lines) {
        DungeonLayouts::Cells cells{};
        for (int32_t t = 0; t < 7; ++t)
            for (int32_t c = 0; c < 7; ++c)
                cells[static_cast<size_t>(c)][static_cast<size_t>(6 - t)] =
                    lines[static_cast<size_t>(t)][static_cast<size_t>(c)];
        return cells;
    }

    DungeonMiniMapNode& Slot(int32_t i) { return *map.miniMapNodes[static_cast<size_t>(i)]; }

    DungeonMap map;
    engine::Transform* panel = nullptr;
    engine::Transform* mini = nullptr;
};

// Every shipped layout: a node where a cell is, the start and boss kinds, cell 2 a normal room, rolled
// kinds from the table of kinds, doors that lead to nodes, and the derived doors of cells 0 to 2.
TEST_F(DungeonMapTest, EveryShippedLayoutBuildsItsGrid) {
    const DungeonLayouts layouts = DungeonLayouts::Load();
    ASSERT_TRUE(layouts.ok()) << layouts.error;
    for (size_t k = 0; k < layouts.layouts.size(); ++k) {
        DungeonMap built;
        engine::Transform* parent = engine::GameObject::Create("Panel" + std::to_string(k))->transform();
        const DungeonLayouts::Cells& cells = layouts.layouts[k];
        built.Build(cells, parent, nullptr);
        int32_t nodes = 0;
        for (int32_t x = 0; x < 7; ++x) {
            for (int32_t y = 0; y < 7; ++y) {
                const int32_t code = cells[static_cast<size_t>(x)][static_cast<size_t>(y)];
                DungeonNode* node = built.NodeAt(x, y);
                SCOPED_TRACE("layout " + std::to_string(k) + " at " + std::to_string(x) + "," +
                             std::to_string(y));
                ASSERT_EQ(node != nullptr, code != -1);
                if (!node) continue;
                ++nodes;
                EXPECT_EQ(node->myIdxX, x);
                EXPECT_EQ(node->myIdxY, y);
                EXPECT_FALSE(node->isClear);
                if (code == 0) {
                    EXPECT_EQ(node->nodeType, 0);
                }
                if (code == 1) {
                    EXPECT_EQ(node->nodeType, 1);
                }
                if (code == 2) {
                    EXPECT_EQ(node->nodeType, 3);
                }
                if (code >= 3) {
                    EXPECT_GE(node->nodeType, 3);
                    EXPECT_LE(node->nodeType, 7);
                    EXPECT_EQ(node->hasPaths, DungeonLayouts::DoorsOfCode(code));
                }
                for (int32_t d = 0; d < 4; ++d) {
                    const DungeonNode* other = built.Neighbour(*node, d);
                    if (node->GetHasPath(d)) {
                        EXPECT_NE(other, nullptr) << "door " << d;
                    }
                    if (code <= 2) {
                        const bool derived = other && other->GetHasPath((d + 2) % 4);
                        EXPECT_EQ(node->GetHasPath(d), derived) << "door " << d;
                    }
                }
                // Only the boss node is drawn before it is seen, with its mark and icon.
                EXPECT_EQ(node->gameObject()->activeSelf(), code == 1);
                if (code == 1) {
                    EXPECT_EQ(node->pictureIdx, DungeonNode::kMarkedPicture);
                    EXPECT_EQ(node->iconIdx, DungeonNode::kBossIcon);
                } else {
                    EXPECT_EQ(node->pictureIdx, DungeonNode::kUnexploredPicture);
                }
            }
        }
        ASSERT_NE(built.currentNode.get(), nullptr) << "layout " << k;
        EXPECT_EQ(built.currentNode->nodeType, 0);
        EXPECT_EQ(static_cast<int32_t>(parent->childCount()), nodes);
    }
}

TEST_F(DungeonMapTest, NodeWidgetsArePlacedByLineAndColumn) {
    const DungeonLayouts layouts = DungeonLayouts::Load();
    ASSERT_TRUE(layouts.ok()) << layouts.error;
    map.InitPath(layouts, panel, mini);
    ASSERT_GE(map.layoutIdx, 0);
    ASSERT_LT(map.layoutIdx, 11);
    for (int32_t x = 0; x < 7; ++x) {
        for (int32_t y = 0; y < 7; ++y) {
            DungeonNode* node = map.NodeAt(x, y);
            if (!node) continue;
            auto* rect = dynamic_cast<engine::RectTransform*>(node->transform());
            ASSERT_NE(rect, nullptr);
            EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 75.0f + 145.0f * static_cast<float>(x));
            EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -84.0f - 145.0f * static_cast<float>(6 - y));
        }
    }
}

// The hero's node in the middle: a door right to an unvisited room, a door up to a cleared one; a room
// on the left without a door between them; rooms on the diagonals, one cleared.
class MiniMapTest : public DungeonMapTest {
protected:
    MiniMapTest() {
        map.Build(Cells({
                      {-1, -1, -1, -1, -1, -1, -1},
                      {-1, -1, -1, -1, -1, -1, -1},
                      {-1, -1, 11, 13, 16, -1, -1},
                      {-1, 14, 12, 11, 12, 1, -1},
                      {-1, -1, 15, 0, 10, -1, -1},
                      {-1, -1, -1, -1, -1, -1, -1},
                      {-1, -1, -1, -1, -1, -1, -1},
                  }),
                  panel, mini);
        centre = map.NodeAt(3, 3);
        map.SetCurrentNode(centre);
    }
    DungeonNode* centre = nullptr;
};

TEST_F(MiniMapTest, TheWindowShowsClearedRoomsAroundAndUnvisitedOnesOnlyThroughDoors) {
    // centre (3,3) is code 11: doors right and up.
    ASSERT_EQ(centre->hasPaths, (std::array<bool, 4>{true, false, false, true}));
    map.NodeAt(3, 4)->SetClearNode();  // up, through a door
    map.NodeAt(2, 2)->SetClearNode();  // down-left, a diagonal
    map.NodeAt(2, 3)->SetClearNode();  // left, no door
    map.UpdateMiniMap();

    EXPECT_TRUE(Slot(0).isCurrentNode);
    EXPECT_EQ(Slot(0).myIdxX, 3);
    EXPECT_TRUE(centre->isOn);
    struct Case {
        int32_t slot;
        bool shown;
        int32_t x, y;
    };
    const Case cases[] = {
        {1, true, 4, 3},   // right: unvisited behind a door
        {2, false, 3, 2},  // down: the start node, not cleared and not behind a door of the centre
        {3, true, 2, 3},   // left: cleared, shown although no door joins them
        {4, true, 3, 4},   // up: cleared behind a door
        {5, false, 2, 4},  // up-left: not cleared
        {6, false, 4, 4},  // up-right: not cleared
        {7, false, 4, 2},  // down-right: not cleared
        {8, true, 2, 2},   // down-left: cleared
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        DungeonMiniMapNode& slot = Slot(c.slot);
        EXPECT_EQ(slot.gameObject()->activeSelf(), c.shown);
        EXPECT_EQ(map.NodeAt(c.x, c.y)->isOn, c.shown);
        if (!c.shown) {
            EXPECT_EQ(slot.nodeType, -1);
            continue;
        }
        EXPECT_EQ(slot.myIdxX, c.x);
        EXPECT_EQ(slot.myIdxY, c.y);
    }
    // An unvisited room shows the unexplored picture, a cleared one its shape.
    EXPECT_EQ(Slot(1).pictureIdx, DungeonNode::kUnexploredPicture);
    EXPECT_EQ(Slot(4).pictureIdx, DungeonLayouts::ShapeSprite(map.NodeAt(3, 4)->hasPaths));
}

TEST_F(MiniMapTest, AnUnclearedRoomWithoutADoorStaysHidden) {
    // The left room (2,3) is not joined to the centre and not cleared.
    map.UpdateMiniMap();
    EXPECT_FALSE(Slot(3).gameObject()->activeSelf());
    EXPECT_FALSE(map.NodeAt(2, 3)->isOn);
    // The start below takes its doors from its neighbours: only the right one leads to it.
    EXPECT_EQ(map.NodeAt(3, 2)->hasPaths, (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(MiniMapTest, OnlyUnvisitedRoomsBehindTheDoorsOfAClearedNodeBlink) {
    map.NodeAt(3, 4)->SetClearNode();
    map.UpdateMiniMap();
    EXPECT_FALSE(Slot(1).isBlinking) << "the hero's node is not cleared yet";
    centre->SetClearNode();
    map.UpdateMiniMap();
    EXPECT_TRUE(Slot(1).isBlinking);   // right: unvisited, through a door
    EXPECT_FALSE(Slot(4).isBlinking);  // up: cleared
    EXPECT_FALSE(Slot(2).isBlinking);  // down: no door of the centre leads there
    EXPECT_FALSE(Slot(0).isBlinking);
    // The blink dims the picture and brings it back.
    float lowest = 1.0f;
    for (int32_t i = 0; i < 40; ++i) {
        StepFrames(1);
        lowest = std::min(lowest, Slot(1).calcF);
    }
    EXPECT_LT(lowest, 0.5f);
    EXPECT_GT(lowest, 0.4f);
    // A new window stops the old blinks.
    map.SetCurrentNode(map.NodeAt(3, 4));
    map.UpdateMiniMap();
    EXPECT_FLOAT_EQ(Slot(1).calcF, 1.0f);
}

TEST_F(MiniMapTest, ADoorIntoARoomWithoutTheWayBackIsStillADoor) {
    // (1,3) is code 14 (a door right) into (2,3), code 12 (right and left): joined both ways. (4,4) is
    // code 16, a door left into (3,4), whose code 13 has no door right: one way only.
    const DungeonNode* oneWay = map.NodeAt(4, 4);
    EXPECT_TRUE(oneWay->GetHasPath(2));
    EXPECT_FALSE(map.NodeAt(3, 4)->GetHasPath(0));
}

TEST_F(MiniMapTest, TouchesAskForAMoveOnlyToClearedRoomsOtherThanTheBoss) {
    std::vector<std::pair<int32_t, int32_t>> asked;
    map.onMoveRequest = [&asked](int32_t x, int32_t y) { asked.emplace_back(x, y); };
    DungeonNode* boss = map.NodeAt(5, 3);
    ASSERT_EQ(boss->nodeType, 1);
    boss->SetClearNode();
    boss->TouchNode();
    map.NodeAt(4, 3)->TouchNode();  // not cleared
    map.NodeAt(3, 4)->SetClearNode();
    map.NodeAt(3, 4)->TouchNode();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<int32_t, int32_t>{3, 4}));
}

// Each slot lies where its room lies from the hero's, one cell from the centre, with no slot over
// another, and a touch on a slot asks for the move to its room as a touch on the map's node does.
TEST_F(MiniMapTest, EachSlotLiesTowardItsRoomAndATouchOnItAsksForTheMove) {
    std::vector<engine::Rect> rects;
    for (int32_t i = 0; i < 9; ++i) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(Slot(i).transform());
        ASSERT_NE(rect, nullptr);
        const engine::Vector2 at = rect->anchoredPosition();
        const engine::Vector2 size = rect->sizeDelta();
        if (i > 0) {
            const auto& delta = DungeonLayouts::kDeltaDir[static_cast<size_t>(i - 1)];
            EXPECT_EQ(at.x > 0.0f, delta[0] > 0) << "slot " << i;
            EXPECT_EQ(at.x < 0.0f, delta[0] < 0) << "slot " << i;
            EXPECT_EQ(at.y > 0.0f, delta[1] > 0) << "slot " << i;
            EXPECT_EQ(at.y < 0.0f, delta[1] < 0) << "slot " << i;
        }
        const engine::Rect mine(at.x - size.x / 2, at.y - size.y / 2, size.x, size.y);
        for (const engine::Rect& other : rects) EXPECT_FALSE(mine.Overlaps(other)) << "slot " << i;
        rects.push_back(mine);
    }
    std::vector<std::pair<int32_t, int32_t>> asked;
    map.onMoveRequest = [&asked](int32_t x, int32_t y) { asked.emplace_back(x, y); };
    map.NodeAt(3, 4)->SetClearNode();
    map.UpdateMiniMap();
    Slot(1).GetComponent<engine::Button>()->Press();  // right: not cleared
    Slot(4).GetComponent<engine::Button>()->Press();  // up: cleared
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::pair<int32_t, int32_t>{3, 4}));
}

TEST_F(MiniMapTest, ANodeWithoutDoorsKeepsItsPicture) {
    DungeonNode* node = map.NodeAt(1, 3);
    node->hasPaths = {};
    node->SetClearNode();
    node->pictureIdx = 9;
    node->UpdateNode();
    EXPECT_EQ(node->pictureIdx, 9);
}

}  // namespace
