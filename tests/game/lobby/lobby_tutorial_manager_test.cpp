// The first-lobby tutorial in the game's own lobby scene, against the local backend on loopback: a
// player signed up with a tutorial step stored on the backend enters the lobby, and the tutorial's
// copies are pressed the way a player presses them, with touches on the screen.
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_injector.h"
#include "engine/net/http_client_system.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "game/account/backend/host_info.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/items/inventory.h"
#include "game/items/item_slot.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/lobby_tutorial_manager.h"
#include "game/shop/buy_box_result_panel.h"
#include "tests/support/backend_scene_test.h"
#include "tools/local_backend/local_backend.h"

namespace lobby_test {
namespace {

using nlohmann::ordered_json;

// Parent path of the tutorial's copies. Path() appends a copy's name to it, while Active() takes a
// full path and so serves the real objects outside the panel.
constexpr const char* kPanel = "Canvas/Lobby Tutorial/LobbyTutorialPanel(Clone)/Panel";
// One id serves the sign-up, the store lookups and the login; if they differed, the seeded account
// would not be the one that logs in.
constexpr const char* kDevice = "tutorial-device";

// The tests look at two sides: Record() and StoredStep() read what the backend has stored,
// PlayerInfo::instance->Record() is what the client holds. Most presses that save are checked on
// both, since a step kept only by the client would be lost on a restart.
class LobbyTutorialTest : public test_support::BackendSceneTest {
protected:
    LobbyTutorialTest() : BackendSceneTest("lobby_tutorial_test", true) {}

    // Returns a copy of the stored JSON taken inside WithStore, so a test sees later saves only by
    // calling it again. The looked-up account is dereferenced directly, so the sign-up in
    // EnterLobbyAtStep must have happened first.
    ordered_json Record() {
        return backend.WithStore(
            [](local_backend::BackendStore& store) { return store.FindByDevice(kDevice)->record; });
    }
    int64_t StoredStep() { return Record()["tutorial_index"].get<int64_t>(); }

    // Signs up a player whose account holds tutorial step `step` (with the gold box's armor from step 3
    // on), logs in and enters the lobby.
    void EnterLobbyAtStep(int32_t step) {
        ASSERT_TRUE(started);
        // The sign-up needs the server object and its flags loaded, so the login scene is awaited
        // with its singletons in place and no traffic pending.
        ASSERT_TRUE(Await([&] {
            return engine::SceneManager::GetActiveScene().name() == "Login" && ServerFunction::instance &&
                   PlayerInfo::instance && ScenesManager::instance &&
                   !ServerFunction::instance->serverFlags.empty() && Idle();
        }));
        ServerFunction* server = ServerFunction::instance;
        ASSERT_EQ(Request([&](auto cb) { server->Add_User_New("Pupil", kDevice, "uid", "English", cb); }),
                  "OK");
        // The record is changed between sign-up and login: before it there is no account to
        // change, and the login after it brings the seeded step to the client. The account is a
        // local copy, so the edits reach the store only through SetRecord.
        backend.WithStore([step](local_backend::BackendStore& store) {
            std::optional<local_backend::Account> account = store.FindByDevice(kDevice);
            if (!account) return false;
            ordered_json& record = account->record;
            record["player_level"] = 2;
            record["tutorial_index"] = step;
            if (step >= 3) {
                // An item is one entry at the same position in eight parallel arrays, so each must
                // get exactly one push. This one is item 7 under inventory index 4, the same pair
                // the gold box test expects from the purchase.
                record["user_item_index"].push_back(4);
                record["item_index"].push_back(7);
                record["item_grade"].push_back(1);
                // Step 4 is reached by levelling the armor up, so from there on it is stored at
                // level 2; at step 3 it is still level 1.
                record["item_level"].push_back(step >= 4 ? 2 : 1);
                record["item_option_1"].push_back(42);
                record["item_option_2"].push_back(0);
                record["item_option_3"].push_back(0);
                record["item_bookmark"].push_back(false);
            }
            return store.SetRecord(account->userIndex, record);
        });
        ASSERT_TRUE(Await([] { return Idle(); }));
        ASSERT_EQ(Request([&](auto cb) { server->Login_User_Renewal(kDevice, cb); }), "OK");
        ASSERT_TRUE(Await([] { return Idle(); }));
        ReloadLobby();
    }
    // Loads the lobby scene without a new login. Called from inside the lobby it stands for a
    // restart: the objects of the old lobby must not be used afterwards.
    void ReloadLobby() {
        ScenesManager::instance->LoadScene(ScenesManager::kLobby);
        // On a reload from the lobby the active scene's name matches already, so the loading flag
        // and the idle state are awaited as well.
        ASSERT_TRUE(Await([] {
            return LobbyManager::instance != nullptr && !ScenesManager::instance->isLoading &&
                   engine::SceneManager::GetActiveScene().name() == "Lobby" && Idle();
        }));
        StepFrames(2);
    }

    // Looked up through the current lobby on every call, so it stays right after ReloadLobby; a
    // reference kept across a reload would not.
    static LobbyTutorialManager& Tutorial() { return *LobbyManager::instance->lobbyTutorialManager; }
    static std::string Path(const std::string& name) { return std::string(kPanel) + "/" + name; }
    // Asks for activity in the hierarchy, so a copy under a hidden panel counts as not shown. A
    // name that is not found also answers false.
    static bool Shown(const std::string& name) {
        const engine::GameObject* object = engine::GameObject::Find(Path(name));
        return object && object->activeInHierarchy();
    }
    static bool Active(const std::string& path) {
        const engine::GameObject* object = engine::GameObject::Find(path);
        return object && object->activeInHierarchy();
    }
    static bool ExplainShown(int32_t k) { return Shown("Explain " + std::to_string(k)); }
    // Null when no copy with that number is found. The number is the copy's place in the tutorial,
    // not an inventory index: copy 3 holds the item with index 4.
    static ItemSlot* SlotCopy(int32_t k) {
        engine::GameObject* object = engine::GameObject::Find(Path("Item Slot " + std::to_string(k)));
        return object ? object->GetComponent<ItemSlot>() : nullptr;
    }
    // A touch on the copy; then the frames its request and reply take.
    void Press(const std::string& name) {
        ASSERT_EQ(engine::InputInjector::ClickButton(Path(name)), engine::InputInjector::ClickResult::Queued)
            << name;
        // The click is only queued, so Idle() could hold before the request is even sent. Four
        // frames let the touch arrive first, then the reply is awaited, and two more frames pass
        // before the test looks at the view.
        StepFrames(4);
        ASSERT_TRUE(Await([] { return Idle(); }));
        StepFrames(2);
    }
};

// Walks steps 0 to 2 in one run: wearing a weapon stores step 1, and starting the stage stores
// step 2. The reload between them checks that the stored step is enough to carry on.
TEST_F(LobbyTutorialTest, ANewPlayerWearsAWeaponAndStartsTheFirstStageWithStepsKeptAcrossARestart) {
    EnterLobbyAtStep(0);
    ASSERT_TRUE(Shown("Equipment Tab"));
    EXPECT_FALSE(Active("Canvas/Tap Bar/Equipment Tab")) << "the copy covers the real tab";
    EXPECT_TRUE(Active("Canvas/Tap Bar/Equipment Tab Stand-in"));
    EXPECT_TRUE(ExplainShown(0));
    EXPECT_TRUE(Shown("Arrow"));

    Press("Equipment Tab");
    EXPECT_TRUE(Active("Canvas/Tap Bar/Equipment Tab"));
    EXPECT_FALSE(ExplainShown(0));
    EXPECT_TRUE(ExplainShown(1));
    // Belongs to the lobby now loaded, so it is used only up to the reload further down.
    Inventory* inven = LobbyManager::instance->inven.get();
    // The bag holds the two weapons the hero does not wear; the third cell is empty, so the bag does not
    // show it and its copy, which would have no cell to stand on, stays hidden.
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_EQ(Shown("Item Slot " + std::to_string(k)), k < 2) << "cell " << k;
        if (k == 2) continue;
        ASSERT_NE(SlotCopy(k), nullptr) << "cell " << k;
        EXPECT_EQ(SlotCopy(k)->invenIdx, inven->invenSlots[static_cast<size_t>(k)]->invenIdx);
        // Index 0 counts as no item for the Equip copy, so a copy offering it could never be worn.
        EXPECT_GT(SlotCopy(k)->invenIdx, 0) << "cell " << k;
        // Each copy stands on its real cell, as the bag's grid laid the cell out.
        EXPECT_LT(
            (SlotCopy(k)->GetComponent<engine::RectTransform>()->worldCenter() -
             inven->invenSlots[static_cast<size_t>(k)]->GetComponent<engine::RectTransform>()->worldCenter())
                .magnitude(),
            0.5f)
            << "cell " << k;
    }
    // Kept now because the copies are hidden later; the selection, the stored weapon and the
    // client's worn weapon are all compared with it.
    const int32_t chosen = SlotCopy(0)->invenIdx;

    // The first item's information opens; its close copy brings the slot copies back.
    Press("Item Slot 0");
    EXPECT_TRUE(inven->itemInfoPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("Equip"));
    EXPECT_TRUE(Shown("Close Info"));
    EXPECT_FALSE(Shown("Item Slot 1"));
    EXPECT_EQ(Tutorial().selectedItemIdx, chosen);
    Press("Close Info");
    EXPECT_FALSE(inven->itemInfoPanel->gameObject()->activeSelf());
    // -1 means nothing is selected. Closing clears the choice, which is why the slot has to be
    // pressed again before Equip.
    EXPECT_EQ(Tutorial().selectedItemIdx, -1);
    EXPECT_TRUE(Shown("Item Slot 1"));
    EXPECT_FALSE(Shown("Equip"));

    Press("Item Slot 0");
    Press("Equip");
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_EQ(Record()["hero_weapon"][0], chosen);
    EXPECT_EQ(PlayerInfo::instance->Record().tutorial_index, 1);
    // Entry 0 of the worn items is the weapon; the armor test finds the armor in entry 1.
    EXPECT_EQ(PlayerInfo::instance->Record().equippedItemInvenIdx[0], chosen);
    EXPECT_FALSE(inven->itemInfoPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("Home Tab"));
    EXPECT_FALSE(Shown("Item Slot 0"));
    EXPECT_TRUE(ExplainShown(2));

    // The lobby is entered again (the game restarted): the view is rebuilt from the stored step.
    ReloadLobby();
    // Only the step is stored, not the place within it. Before the reload step 1 showed the Home
    // Tab copy with explanation 2; on arrival it begins at the Chapter Button with explanation 3.
    EXPECT_TRUE(Shown("Chapter Button"));
    EXPECT_FALSE(Shown("Equipment Tab"));
    EXPECT_TRUE(ExplainShown(3));
    Press("Chapter Button");
    EXPECT_TRUE(LobbyManager::instance->chapterSelectManager->chapter_panel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown("Game Start"));
    EXPECT_FALSE(Active("Canvas/Chapter Panel/Play"));

    // The start goes straight to the stage, which saves step 2 in place of a start request.
    ASSERT_EQ(engine::InputInjector::ClickButton(Path("Game Start")),
              engine::InputInjector::ClickResult::Queued);
    // The scene change and the save need not finish together, so the scene, the stored step and
    // the client's step are awaited as one condition.
    ASSERT_TRUE(Await([&] {
        return engine::SceneManager::GetActiveScene().name() == "Stage" && StoredStep() == 2 &&
               PlayerInfo::instance->Record().tutorial_index == 2;
    }));
    EXPECT_EQ(PlayerInfo::instance->Record().tutorial_index, 2);
    EXPECT_EQ(PlayerInfo::instance->Record().selectedChapterIdx, 0);
}

// Calls the method directly, because the Equip copy is not on the screen while no item is
// selected.
TEST_F(LobbyTutorialTest, TheEquipCopyWithNoItemOrInventoryIndexZeroDoesNothing) {
    EnterLobbyAtStep(0);
    Press("Equipment Tab");
    for (const int32_t none : {-1, 0}) {
        Tutorial().selectedItemIdx = none;
        Tutorial().TouchEquipButtonTutorial();
        // Checked before any frame runs, so a request started by the call would still be pending
        // here. The ten frames after it give a delayed save the chance to show up in the store.
        EXPECT_TRUE(Idle()) << "no save is sent for " << none;
        StepFrames(10);
        EXPECT_EQ(StoredStep(), 0);
        EXPECT_EQ(PlayerInfo::instance->Record().tutorial_index, 0);
        EXPECT_FALSE(Shown("Home Tab"));
    }
}

// stepAfter is expected both in the store and in the client's record once the arrival has settled.
// It equals step except for 5, which becomes 6.
struct ResumeCase {
    int32_t step;
    const char* copy;  // the copy shown on arrival; empty: the panel is not shown
    int32_t explain;   // the explanation shown; -1 none
    int64_t stepAfter;
};

class LobbyTutorialResume : public LobbyTutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(LobbyTutorialResume, TheStoredStepDecidesWhatTheLobbyShows) {
    const ResumeCase& c = GetParam();
    EnterLobbyAtStep(c.step);
    const bool panel = Active(kPanel);
    // An empty copy name stands for a hidden panel, so the first character decides which of the
    // two is expected.
    EXPECT_EQ(panel, c.copy[0] != '\0');
    if (panel) {
        EXPECT_TRUE(Shown(c.copy));
        // Goes through every explanation, so one left over from another step fails the case as
        // surely as a missing one.
        for (int32_t k = 0; k < LobbyTutorialManager::kExplainCount; ++k)
            EXPECT_EQ(ExplainShown(k), k == c.explain) << "explanation " << k;
    }
    // At step 5 the arrival closes the tutorial: step 6 is saved.
    EXPECT_TRUE(Await([&] { return StoredStep() == c.stepAfter && Idle(); }));
    EXPECT_EQ(PlayerInfo::instance->Record().tutorial_index, c.stepAfter);
}

// Steps 3 and 4 arrive at the same copy and explanation, because the armor is owned in both and
// they part only once its information is open. Step 8 lies past the end and must stay 8 instead of
// being set back to 6.
INSTANTIATE_TEST_SUITE_P(Steps, LobbyTutorialResume,
                         ::testing::Values(ResumeCase{0, "Equipment Tab", 0, 0},
                                           ResumeCase{1, "Chapter Button", 3, 1},
                                           ResumeCase{2, "Shop Tab", 5, 2},
                                           ResumeCase{3, "Equipment Tab 2", 8, 3},
                                           ResumeCase{4, "Equipment Tab 2", 8, 4}, ResumeCase{5, "", -1, 6},
                                           ResumeCase{6, "", -1, 6}, ResumeCase{8, "", -1, 8}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) {
                             // The suffix becomes part of the test's name, which must be unique
                             // and free of spaces or punctuation, so a step can appear only once
                             // in the list.
                             return "Step" + std::to_string(info.param.step);
                         });

TEST_F(LobbyTutorialTest, TheShopCopyFollowsThePageForThreeSecondsThenStops) {
    EnterLobbyAtStep(2);
    Press("Shop Tab");
    EXPECT_TRUE(Shown("Gold Box"));
    EXPECT_TRUE(ExplainShown(6));
    EXPECT_TRUE(Tutorial().FollowRunning());
    // Press has already run some frames since the touch, so 2.7 seconds leaves a margin before the
    // three-second end. Adding 0.5 gives 3.2, which is past it.
    StepSeconds(2.7f);
    EXPECT_TRUE(Tutorial().FollowRunning());
    StepSeconds(0.5f);
    EXPECT_FALSE(Tutorial().FollowRunning());
    EXPECT_TRUE(Shown("Gold Box"));
}

// Here the follow is ended by the press, well inside its three seconds, not by running out.
TEST_F(LobbyTutorialTest, TheGoldBoxCopyStopsTheFollowAndTheBoxGivesTheArmor) {
    EnterLobbyAtStep(2);
    Press("Shop Tab");
    ASSERT_TRUE(Tutorial().FollowRunning());
    Press("Gold Box");
    EXPECT_FALSE(Tutorial().FollowRunning());
    EXPECT_TRUE(Shown("Buy Box Panel"));
    EXPECT_FALSE(ExplainShown(6));

    Press("Buy Box Panel/Buy Button");
    EXPECT_EQ(StoredStep(), 3);
    EXPECT_EQ(PlayerInfo::instance->Record().tutorial_index, 3);
    EXPECT_FALSE(Shown("Buy Box Panel"));
    // Asserted first because at(4) throws when the armor is missing.
    ASSERT_EQ(PlayerInfo::instance->Record().invenItems.count(4), 1u);
    EXPECT_EQ(PlayerInfo::instance->Record().invenItems.at(4).itemIdx, 7);
    EXPECT_EQ(Record()["item_index"].back(), 7);
    // The box opens; once its reveal ends the exit copy lies over the result's exit.
    ASSERT_TRUE(Await([] { return Shown("Box Result Exit"); }, 3000));
    EXPECT_TRUE(ExplainShown(7));
    Press("Box Result Exit");
    EXPECT_TRUE(Await(
        [] { return !LobbyManager::instance->buyBoxResultPanel->panel->gameObject()->activeSelf(); }, 600));
    // The same copy and explanation as on arrival at step 3, so playing on and coming back after a
    // restart continue from one view.
    EXPECT_TRUE(Shown("Equipment Tab 2"));
    EXPECT_TRUE(ExplainShown(8));
}

// Both cases use the same new account, and the seeding sets no scrolls. The step and the armor's
// level are all that differs, so the scroll count expected at step 3 but not at step 4 follows
// from them.
struct ArmorCase {
    int32_t step;
    bool levelUpShown;
    int32_t armorScrolls;  // the account's armor scrolls while the armor's information is open
};

class LobbyTutorialArmor : public LobbyTutorialTest, public ::testing::WithParamInterface<ArmorCase> {};

// The two cases part when the armor's information opens and meet again at Equip Armor: step 3 goes
// through Level Up first, step 4 skips it.
TEST_P(LobbyTutorialArmor, TheArmorLeadsToItsLevelUpOrStraightToItsEquipThenTheEnd) {
    const ArmorCase& c = GetParam();
    EnterLobbyAtStep(c.step);
    Press("Equipment Tab 2");
    ASSERT_TRUE(Shown("Item Slot 3"));
    EXPECT_EQ(SlotCopy(3)->invenIdx, 4);
    Press("Item Slot 3");
    EXPECT_TRUE(LobbyManager::instance->inven->itemInfoPanel->gameObject()->activeSelf());
    // Exactly one of the two copies may be shown, otherwise the player could skip the level-up or
    // be asked for it twice.
    EXPECT_EQ(Shown("Level Up"), c.levelUpShown);
    EXPECT_EQ(Shown("Equip Armor"), !c.levelUpShown);
    EXPECT_EQ(PlayerInfo::instance->Record().userScrollInfo[4], c.armorScrolls);

    if (c.levelUpShown) {
        Press("Level Up");
        EXPECT_EQ(StoredStep(), 4);
        EXPECT_EQ(Record()["item_level"].back(), 2);
        EXPECT_EQ(PlayerInfo::instance->Record().invenItems.at(4).itemLv, 2);
        // The level-up spends the scroll: the count goes from 1 to 0 while the armor goes from
        // level 1 to 2.
        EXPECT_EQ(PlayerInfo::instance->Record().userScrollInfo[4], 0);
        ASSERT_TRUE(Shown("Equip Armor"));
    }
    Press("Equip Armor");
    EXPECT_EQ(StoredStep(), 5);
    EXPECT_EQ(Record()["hero_armor"][0], 4);
    EXPECT_EQ(PlayerInfo::instance->Record().equippedItemInvenIdx[1], 4);
    EXPECT_TRUE(ExplainShown(12));
    Press("Exit Button");
    // Leaving saves step 6 with a request of its own, so it is awaited. A player who quits before
    // this is covered by the step 5 arrival, which saves the same step.
    EXPECT_TRUE(Await([&] { return StoredStep() == 6 && Idle(); }));
    EXPECT_EQ(PlayerInfo::instance->Record().tutorial_index, 6);
    EXPECT_FALSE(Active(kPanel));
}

INSTANTIATE_TEST_SUITE_P(Steps, LobbyTutorialArmor,
                         ::testing::Values(ArmorCase{3, true, 1}, ArmorCase{4, false, 0}),
                         [](const ::testing::TestParamInfo<ArmorCase>& info) {
                             return "Step" + std::to_string(info.param.step);
                         });

}  // namespace
}  // namespace lobby_test
