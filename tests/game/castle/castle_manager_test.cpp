// The castle's start: every owned hero placed in a room (wandering in its area or seated on a free
// chair, never two on one chair, room 2 falling back to room 0 when its chairs are taken), the room
// fade and the seats offered to the player's figure.
#include "game/castle/world/castle_manager.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <cmath>

#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/castle/world/castle_follow_cam.h"
#include "game/castle/world/castle_hero_interact_manager.h"
#include "game/castle/world/castle_joystick.h"
#include "game/items/hero_material_manager.h"
#include "tests/game/castle/castle_fixture.h"

namespace {

using castle_test::CastleTest;
using castle_test::OwnedHero;
using engine::Vector3;

// Allows for rounding between a chair's point and the position a seated hero ends up with.
bool Near(float a, float b) {
    return std::fabs(a - b) < 0.001f;
}

struct PlacementCase {
    int32_t seed;
    int32_t owned;       // heroes 0 to owned - 1
    int32_t takenRoom2;  // chairs of room 2 marked used before the start
};

class CastlePlacementTest : public CastleTest, public ::testing::WithParamInterface<PlacementCase> {};

// Loads the scene itself instead of calling Load, because the chairs of room 2 have to be marked
// after the scene exists and before the frame that places the heroes.
TEST_P(CastlePlacementTest, EveryOwnedHeroIsPlacedInARoomOrOnAFreeChair) {
    const PlacementCase c = GetParam();
    for (int32_t h = 0; h < c.owned; ++h) Own({h});
    engine::Random::InitState(c.seed);
    engine::SceneManager::LoadScene("TarnhallCastle");
    CastleManager* castle = CastleManager::instance;
    ASSERT_NE(castle, nullptr);
    for (int32_t k = 0; k < c.takenRoom2 && k < static_cast<int32_t>(castle->chairInfosRoom2.size()); ++k)
        castle->chairInfosRoom2[static_cast<size_t>(k)].isUsed = true;
    // Room 2 has eight chairs, so 8 taken fills it and 6 taken leaves two that heroes can still
    // get.
    const bool room2Full = c.takenRoom2 >= static_cast<int32_t>(castle->chairInfosRoom2.size());
    StepFrames(1);

    // Both counts stop the test when wrong, since the loop below reads heroes and marks with the
    // same index.
    ASSERT_EQ(castle->castleHeroAIs.size(), static_cast<size_t>(c.owned));
    ASSERT_EQ(castle->castleHeroSpecialManager->heroMarks.size(), static_cast<size_t>(c.owned));
    // Counts heroes by the name of the chair object; a count of 2 means that two heroes were given
    // the same seat.
    std::map<std::string, int32_t> seated;  // chair name -> heroes on it
    int32_t inRoom2 = 0;
    for (size_t k = 0; k < castle->castleHeroAIs.size(); ++k) {
        const CastleHeroAI* hero = castle->castleHeroAIs[k].get();
        SCOPED_TRACE("hero " + std::to_string(hero->heroIdx));
        EXPECT_EQ(hero->heroIdx, static_cast<int32_t>(k)) << "placed in hero-index order";
        EXPECT_EQ(castle->GetHeroListIdx(hero->heroIdx), static_cast<int32_t>(k));
        EXPECT_EQ(castle->castleHeroSpecialManager->heroMarks[k]->heroListIdx, static_cast<int32_t>(k));
        EXPECT_TRUE(hero->gameObject()->activeSelf());
        const Vector3 p = hero->transform()->position();
        if (hero->actIdx == CastleHeroAI::kSeated) {
            // The hero's room decides which chairs to search. Room 1 has no chairs for heroes, so
            // a seated hero there fails on the next line.
            const auto& chairs = hero->roomIdx == 0 ? castle->chairInfosRoom0 : castle->chairInfosRoom2;
            ASSERT_TRUE(hero->roomIdx == 0 || hero->roomIdx == 2);
            EXPECT_FLOAT_EQ(p.y, 0.715f);
            bool onChair = false;
            for (const CastleChairInfo& chair : chairs) {
                // Matches on x and z alone, as the height is that of the sitting pose and is
                // checked above.
                if (Near(chair.Point().x, p.x) && Near(chair.Point().z, p.z)) {
                    onChair = true;
                    EXPECT_TRUE(chair.isUsed);
                    ++seated[chair.chairPos->gameObject()->name];
                }
            }
            EXPECT_TRUE(onChair);
            if (hero->roomIdx == 2) ++inRoom2;
        } else {
            ASSERT_EQ(hero->actIdx, CastleHeroAI::kWalk);
            ASSERT_NE(hero->roomIdx, 2) << "room 2 has no area: its heroes are seated";
            // The start area and the walking area are not the same. In room 0 a hero starts at a z
            // of at most 10 but may later walk up to 20.
            if (hero->roomIdx == 0) {
                EXPECT_GE(p.x, -25.0f);
                EXPECT_LE(p.x, 25.0f);
                EXPECT_GE(p.z, -25.0f);
                EXPECT_LE(p.z, 10.0f);
                EXPECT_EQ(hero->areaMaxZ, 20.0f);
            } else {
                // Here a hero can even start outside its walking area: z 186 is a valid start,
                // while destinations begin at 195.
                EXPECT_GE(p.x, -15.0f);
                EXPECT_LE(p.x, 15.0f);
                EXPECT_GE(p.z, 185.0f);
                EXPECT_LE(p.z, 200.0f);
                EXPECT_EQ(hero->areaMinZ, 195.0f);
                EXPECT_EQ(hero->areaMaxX, 10.0f);
            }
        }
    }
    for (const auto& [name, count] : seated) EXPECT_EQ(count, 1) << name << " holds one hero";
    // The fallback is checked by the absence of heroes in room 2. Those that drew it have been
    // checked above as walking or seated elsewhere.
    if (room2Full) {
        EXPECT_EQ(inRoom2, 0) << "a hero that drew room 2 wanders in room 0";
    }
}

// Covers a full set of heroes under three seeds, a smaller set, a full room 2, a room 2 with two
// chairs left, and a single hero.
INSTANTIATE_TEST_SUITE_P(Seeds, CastlePlacementTest,
                         ::testing::Values(PlacementCase{1, 22, 0}, PlacementCase{2, 22, 0},
                                           PlacementCase{3, 22, 0}, PlacementCase{4, 12, 0},
                                           PlacementCase{5, 22, 8}, PlacementCase{6, 22, 6},
                                           PlacementCase{7, 1, 0}));

// Room, x and z of each hero are compared exactly, without a tolerance, so one extra or reordered
// random draw during the start shows up. Tests that rely on a fixed seed depend on this.
TEST_F(CastleTest, TheSameSeedPlacesTheHeroesTheSameWay) {
    for (int32_t h = 0; h < 22; ++h) Own({h});
    std::vector<std::vector<float>> runs;
    for (int32_t run = 0; run < 2; ++run) {
        Load(99);
        std::vector<float> where;
        for (const auto& hero : CastleManager::instance->castleHeroAIs) {
            where.push_back(static_cast<float>(hero->roomIdx));
            where.push_back(hero->transform()->position().x);
            where.push_back(hero->transform()->position().z);
        }
        runs.push_back(where);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(CastleTest, RoomsAreDrawnInRoughlyTheirShares) {
    // Over many visits of 22 heroes: about 60 % in room 0, 5 % in room 1 and the rest in room 2 while
    // its eight chairs last (the overflow wanders in room 0).
    for (int32_t h = 0; h < 22; ++h) Own({h});
    int32_t rooms[3] = {0, 0, 0};
    for (int32_t seed = 1; seed <= 8; ++seed) {
        Load(seed);
        for (const auto& hero : CastleManager::instance->castleHeroAIs) ++rooms[hero->roomIdx];
    }
    // Eight visits of 22 heroes make 176. The limits are loose around the shares: room 1 stays
    // below 22 where about 9 are expected, room 2 lies above 44 and at most at 64, and room 0 is
    // above 88.
    const int32_t total = rooms[0] + rooms[1] + rooms[2];
    ASSERT_EQ(total, 8 * 22);
    EXPECT_GT(rooms[1], 0);
    EXPECT_LT(rooms[1], total / 8);
    EXPECT_GT(rooms[2], total / 4);
    EXPECT_LE(rooms[2], 8 * 8) << "never more heroes in room 2 than its chairs";
    EXPECT_GT(rooms[0], total / 2);
}

// A player without heroes is a valid record. Asking for a speech bubble must then create none, and
// -1 stands for no selected hero.
TEST_F(CastleTest, AnEmptyCastleHasNoHeroesMarksOrSlots) {
    Load();
    CastleManager& castle = *CastleManager::instance;
    EXPECT_TRUE(castle.castleHeroAIs.empty());
    EXPECT_TRUE(castle.castleHeroSpecialManager->heroMarks.empty());
    EXPECT_TRUE(castle.heroInteractManager->interactSlots.empty());
    castle.OnSpeechBubble();
    EXPECT_TRUE(castle.heroSpeechBubbles.empty());
    EXPECT_EQ(castle.selectedHeroIdx, -1);
}

// Both heroes have colour 0 set, but hero 0 also wears a skin. The skin wins, so hero 0 keeps the
// plain material while hero 1 gets the coloured one.
TEST_F(CastleTest, ASkinnedHeroWearsItsSkinWithoutTheColourAndSaysTheSkinLine) {
    // Hero 0's first skin is skin 0 (order 1); colour 0 would switch its materials without the skin.
    Own({0, 1, 5, 0, 0});
    Own({1, 1, 5, -1, 0});
    const std::string skinLine = data->heroSkinSpineTouchMent.at(0).touchMents.at(0);
    Load();
    const CastleHeroAI* skinned = HeroOf(0);
    const CastleHeroAI* coloured = HeroOf(1);
    ASSERT_NE(skinned, nullptr);
    ASSERT_NE(coloured, nullptr);
    // The object's name carries hero and skin order, "0.1" for hero 0 with its first skin, and
    // HeroIdxFromName reads the part before the dot.
    EXPECT_EQ(skinned->gameObject()->name, "0.1(Clone)");
    EXPECT_EQ(CastleManager::HeroIdxFromName(skinned->gameObject()->name), 0);
    EXPECT_EQ(coloured->gameObject()->name, "1(Clone)");
    const auto* skinMaterials = skinned->gameObject()->GetComponent<Hero_Material_Manager>();
    const auto* colourMaterials = coloured->gameObject()->GetComponent<Hero_Material_Manager>();
    const int32_t order = data->chromaInfo.at(0).chroma_order;
    // An order of 0 would give the coloured hero the same ending as the plain material, and the
    // two checks below could no longer tell them apart.
    ASSERT_NE(order, 0);
    EXPECT_EQ(skinMaterials->face_mesh->sharedMaterial()->shaderName(), "CastleFace_0_0");
    EXPECT_EQ(colourMaterials->face_mesh->sharedMaterial()->shaderName(),
              "CastleFace_1_" + std::to_string(order));
    // The castle's start puts the skin's first line at position 3 of the hero's own touch lines,
    // in the loaded tables themselves.
    EXPECT_EQ(data->heroSpineTouchMent.at(0).touchMents.at(3), skinLine);
}

// The number ends at the dot or at the bracket, so "21.2(Clone)" gives 21. A name that does not
// start with a number, or an empty one, gives -1.
TEST_F(CastleTest, HeroNamesReadAsHeroIndexes) {
    const std::pair<const char*, int32_t> cases[] = {
        {"3(Clone)", 3}, {"3.1(Clone)", 3}, {"21.2(Clone)", 21}, {"12", 12}, {"Chair(Clone)", -1}, {"", -1}};
    for (const auto& [name, idx] : cases) EXPECT_EQ(CastleManager::HeroIdxFromName(name), idx) << name;
}

TEST_F(CastleTest, TheRoomFadeHoldsTheFigureAndLandsItInTheNewRoom) {
    CastleManager& castle = Load();
    CastleUserController* figure = CastleUserController::instance;
    ASSERT_NE(figure, nullptr);
    // Sets up a stick that is being held, so the test can show that MoveRoom lets go of it.
    // Otherwise the figure could walk on as soon as it is allowed to move.
    figure->joystick->Press();
    figure->joystick->isDrag = true;
    castle.MoveRoom(1);
    EXPECT_FALSE(figure->canMove);
    EXPECT_FALSE(figure->joystick->isDrag) << "the stick is released";
    EXPECT_TRUE(castle.fadeImage->gameObject()->activeSelf());
    EXPECT_EQ(figure->currentRoomIdx, 0) << "the figure changes room only behind the full fade";
    // Partway through the fade: the image is visibly darker, yet the figure is still in the old
    // room.
    StepSeconds(0.5f);
    EXPECT_EQ(figure->currentRoomIdx, 0);
    EXPECT_GT(castle.fadeImage->color.a, 0.3f);
    // The two waits separate the halves of the fade. The room changes first, with the figure still
    // held, and control comes back once the image has faded out and is hidden.
    ASSERT_TRUE(RunUntil([&] { return figure->currentRoomIdx == 1; }, 200));
    EXPECT_FALSE(figure->canMove);
    ASSERT_TRUE(RunUntil([&] { return figure->canMove; }, 200));
    EXPECT_FALSE(castle.fadeImage->gameObject()->activeSelf());
    EXPECT_EQ(castle.fadeImage->color.a, 0.0f);
    const Vector3 at = figure->Position();
    EXPECT_NEAR(at.x, castle.roomMovePlayerPositions[0].x, 0.01f);
    EXPECT_NEAR(at.z, castle.roomMovePlayerPositions[0].z, 0.5f);
    // The camera's limits belong to the room and have to change with it, or the camera would stay
    // behind in the hall.
    EXPECT_EQ(castle.followCam->camMinZ, 193.5f);
    EXPECT_EQ(castle.followCam->camMaxZ, 206.0f);
    EXPECT_EQ(castle.followCam->camMaxX, 10.0f);

    castle.MoveRoom(0);
    // Waits for both conditions, because the room index changes in the middle of the fade, before
    // the figure may move again.
    ASSERT_TRUE(RunUntil([&] { return figure->currentRoomIdx == 0 && figure->canMove; }, 400));
    EXPECT_NEAR(figure->Position().z, castle.roomReturnPlayerPositions[0].z, 0.5f);
    EXPECT_EQ(castle.followCam->camMaxZ, 20.0f);
}

struct SeatCase {
    const char* what;
    int32_t room;
    int32_t seat;    // index in the room's player-only seats (room 0, 1) or hero chairs (room 2)
    float distance;  // from the seat along x
    bool offered;
    bool special;
};

class CastleSeatTest : public CastleTest, public ::testing::WithParamInterface<SeatCase> {};

// Puts the figure at a set distance from one seat and asks the castle directly, without stepping a
// frame, so nothing moves in between.
TEST_P(CastleSeatTest, TheSitButtonOffersANearFreeSeat) {
    const SeatCase c = GetParam();
    CastleManager& castle = Load();
    CastleUserController* figure = CastleUserController::instance;
    // Points into the castle's own lists. The offered seat is compared by address below, which a
    // copy would not match.
    std::vector<CastleChairInfo>* seats = c.room == 0   ? &castle.playerChairInfosRoom0
                                          : c.room == 1 ? &castle.playerChairInfosRoom1
                                                        : &castle.chairInfosRoom2;
    CastleChairInfo& seat = (*seats)[static_cast<size_t>(c.seat)];
    // The room's hero chairs are taken so that only the seat under test can be offered.
    if (c.room == 0)
        for (CastleChairInfo& chair : castle.chairInfosRoom0) chair.isUsed = true;
    // Set by hand because PutFigure does not change the room, and the room decides which seats are
    // considered.
    figure->currentRoomIdx = c.room;
    PutFigure(seat.Point() + Vector3(c.distance, 0.0f, 0.0f));
    castle.CanOnSitButton();
    EXPECT_EQ(castle.sitButton->activeSelf(), c.offered) << c.what;
    EXPECT_EQ(castle.selectedChairInfo == &seat, c.offered) << c.what;
    if (c.offered) {
        EXPECT_EQ(castle.isSpecialChair, c.special) << c.what;
    }
}

// The throne reaches farther than the benches: it is offered at 2.9 units and not at 3.1, while a
// bench is offered at 1.9 and no longer at 2.5. The throne alone counts as a special chair.
INSTANTIATE_TEST_SUITE_P(Seats, CastleSeatTest,
                         ::testing::Values(SeatCase{"the throne from 2.9 units", 0, 0, 2.9f, true, true},
                                           SeatCase{"the throne from 3.1 units", 0, 0, 3.1f, false, false},
                                           SeatCase{"a hall bench from 1.9 units", 0, 1, 1.9f, true, false},
                                           SeatCase{"a hall bench from 2.5 units", 0, 1, 2.5f, false, false},
                                           SeatCase{"a garden bench from 1.5 units", 1, 0, 1.5f, true, false},
                                           SeatCase{"a library chair from 1.9 units", 2, 0, 1.9f, true,
                                                    false}));

TEST_F(CastleTest, SittingOnTheThroneAndStandingUpReturnsTheFigure) {
    CastleManager& castle = Load();
    CastleUserController* figure = CastleUserController::instance;
    for (CastleChairInfo& chair : castle.chairInfosRoom0) chair.isUsed = true;
    CastleChairInfo& throne = castle.playerChairInfosRoom0[0];
    // 2.5 units away, which is within the throne's reach but would be too far for a bench.
    const Vector3 from = throne.Point() + Vector3(0.0f, 0.0f, -2.5f);
    PutFigure(from);
    castle.CanOnSitButton();
    ASSERT_EQ(castle.selectedChairInfo, &throne);
    castle.SitPlayer();
    EXPECT_EQ(figure->playerState, CastleUserController::State::Sit);
    EXPECT_FALSE(castle.sitButton->activeSelf());
    EXPECT_TRUE(castle.standButton->activeSelf());
    EXPECT_FALSE(figure->canMove);
    // Read after sitting down, so it is the direction of the seated figure. The figure sits 1.3
    // units forward of the seat's point, with its height based on 0.45: facing straight along +z
    // it would be moved by (0, 0, 1.3).
    const Vector3 forward = figure->tarnHallTF->forward();
    const Vector3 at = figure->Position();
    EXPECT_NEAR(at.x, throne.Point().x + forward.x * 1.3f, 0.01f);
    EXPECT_NEAR(at.y, 0.45f + forward.y * 1.3f, 0.01f);
    EXPECT_NEAR(at.z, throne.Point().z + forward.z * 1.3f, 0.01f);
    EXPECT_FALSE(throne.isUsed) << "the figure taking a seat never marks it used";
    // Gives the check that runs with the frames a chance to bring the button back, which it must
    // not do while the figure sits.
    StepFrames(3);
    EXPECT_FALSE(castle.sitButton->activeSelf()) << "not offered while seated";

    castle.StandPlayer();
    EXPECT_FALSE(castle.standButton->activeSelf());
    EXPECT_TRUE(figure->canMove);
    // Standing up returns the figure to the place it sat down from, not to the seat, so it does
    // not end up inside the throne.
    EXPECT_NEAR(figure->Position().x, from.x, 0.01f);
    EXPECT_NEAR(figure->Position().z, from.z, 0.01f);
    StepFrames(3);
    EXPECT_TRUE(castle.sitButton->activeSelf()) << "offered again once standing idle near it";
}

// The hero's position is read once and no frame is stepped, so even a walking hero is still there
// for both checks. The button reacts between 4.9 and 5.1 units.
TEST_F(CastleTest, TheInteractButtonWaitsForAHeroWithinFiveUnits) {
    Own({0});
    CastleManager& castle = Load();
    CastleHeroAI* hero = HeroOf(0);
    ASSERT_NE(hero, nullptr);
    const Vector3 p = hero->transform()->position();
    PutFigure(p + Vector3(4.9f, 0.0f, 0.0f));
    castle.CanOnInterectButton();
    EXPECT_TRUE(castle.interactButton->interactable);
    PutFigure(p + Vector3(5.1f, 0.0f, 0.0f));
    castle.CanOnInterectButton();
    EXPECT_FALSE(castle.interactButton->interactable);
}

}  // namespace
