// The slots by which the screens below the lobby reach the lobby root and the pages it holds: they answer
// the lobby's own objects while it is the lobby, and null (or nothing) once it is gone, as the screens'
// "if the lobby exists" checks did; a second copy of the lobby neither takes nor clears them.
#include <gtest/gtest.h>

#include "content/templates/templates.h"
#include "engine/core/object.h"
#include "game/events/lobby_event_pages.h"
#include "game/events/tax_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/lobby_shop_pages.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

class LobbyRootHooksTest : public LobbyTest {
protected:
    LobbyRootHooksTest() {
        content::templates::RegisterLobbyTemplates();
        BuildLobby();
        lobby->inven = engine::GameObject::Create("Inventory")->AddComponent<Inventory>();
        lobby->tax_manager = engine::GameObject::Create("Tax")->AddComponent<TaxManager>();
        lobby->notice_reward_manager =
            engine::GameObject::Create("Reward Popup")->AddComponent<Notice_Reward_Manager>();
        lobby->shopManager = popups->shop;
        StepFrames(1);
    }

    // Each reference slot with the object the lobby holds for it.
    struct Answer {
        const char* slot;
        const void* answered;
        const void* held;
    };
    std::vector<Answer> Answers() const {
        return {{"inventory", LobbyItemPages::inventory(), lobby ? lobby->inven.get() : nullptr},
                {"shop", LobbyShopPages::shop(), lobby ? lobby->shopManager.get() : nullptr},
                {"taxManager", LobbyEventPages::taxManager(), lobby ? lobby->tax_manager.get() : nullptr},
                {"rewardPopup", LobbyRootHooks::rewardPopup(),
                 lobby ? lobby->notice_reward_manager.get() : nullptr},
                {"mastery (not held)", LobbyItemPages::mastery(), nullptr}};
    }
};

TEST_F(LobbyRootHooksTest, SlotsAnswerTheLobbysObjectsWhileItIsTheLobbyAndNullAfter) {
    for (const Answer& a : Answers()) {
        SCOPED_TRACE(a.slot);
        EXPECT_EQ(a.answered, a.held);
    }
    EXPECT_NE(LobbyItemPages::inventory(), nullptr);
    lobby->isAdTimer = true;
    EXPECT_TRUE(LobbyRootHooks::adTimerRuns());

    engine::DestroyImmediate(lobby->gameObject());
    lobby = nullptr;
    for (const Answer& a : Answers()) {
        SCOPED_TRACE(a.slot);
        EXPECT_EQ(a.answered, nullptr);
    }
    EXPECT_FALSE(LobbyRootHooks::adTimerRuns());
    // A call through a slot with no lobby does nothing.
    LobbyRootHooks::crownPassHighlight();
    LobbyRootHooks::lobbyCanvasActive(false);
}

TEST_F(LobbyRootHooksTest, ASecondLobbyNeitherTakesNorClearsTheSlots) {
    // A second lobby removes itself on its first frame; whether it is still there or not, going away it
    // leaves the first lobby's slots as they are.
    const engine::Ref<LobbyManager> second(
        engine::GameObject::Create("LobbyManager 2")->AddComponent<LobbyManager>());
    StepFrames(1);
    EXPECT_EQ(LobbyItemPages::inventory(), lobby->inven.get());
    if (second) engine::DestroyImmediate(second->gameObject());
    StepFrames(1);
    EXPECT_EQ(LobbyItemPages::inventory(), lobby->inven.get());
    EXPECT_EQ(LobbyRootHooks::rewardPopup(), lobby->notice_reward_manager.get());
}

}  // namespace
}  // namespace lobby_test
