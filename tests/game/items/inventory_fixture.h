/*
 * Builds the equipment page with its player record, design tables and popups, and lets tests play
 * it without a real server. A test fills the bag with AddItem and Wear, calls Open to run the
 * page's first frame, and then touches cells as a player would. Replies are scripted per path
 * before the action that sends the request, and Answer steps the frames in which they arrive.
 * Results are read from the player's record, the page's cells and the shown notice.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/scenes/inventory_panel.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/game_object.h"
#include "engine/net/http_client_system.h"
#include "engine/net/scripted_http_transport.h"
#include "game/account/backend/http_client.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/items/inventory.h"
#include "game/lobby_core/tap_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/player_info_test_access.h"

namespace items_test {

inline constexpr const char* kHost = "https://game.test";
inline constexpr int32_t kUser = 77;

// The equipment page as the lobby builds it, over the scripted transport, with the content's design
// tables, a player record holding one hero (weapon kind 2) and the popup stack and tab bar it reports to.
// The page sets itself up at the first frame (`Open`).
class InventoryTest : public test_support::EngineTest {
protected:
    InventoryTest() {
        scripted = &engine::Http().UseScripted();
        // A path without a scripted reply answers "ERROR", so a test has to script each success it
        // relies on.
        scripted->SetDefaultReply(engine::ScriptedReply::Ok("\"ERROR\""));
        engine::GameObject::Create("HTTPClient")->AddComponent<HTTPClient>();
        service = ServerFunction::CreateDefault();
        service->hostInfo.HOST = kHost;
        service->serverFlags.assign(31, false);
        data = DataManager::Create();
        // Kind 2 matches the bow, item 3, which the tests use as the weapon that fits.
        data->heroInfo[0].heroWeapon = 2;
        player = engine::GameObject::Create("PlayerInfo")->AddComponent<PlayerInfo>();
        PlayerInfoTestAccess::Edit(*player).userID = kUser;
        PlayerInfoTestAccess::Edit(*player).userGold = 100000;
        player->FillScrolls(std::vector<int32_t>(13, 50));
        PlayerInfoTestAccess::Edit(*player).userAbilityLevelInfo.assign(9, 0);
        PlayerInfoTestAccess::Edit(*player).userDailyMissionInfo.assign(15, 0);
        PlayerInfoTestAccess::Edit(*player).userAchieveInfo.assign(14, 0);
        // One entry per hero in the design table, because tokens are looked up by hero position.
        PlayerInfoTestAccess::Edit(*player).userHeroTokenInfo.assign(data->heroInfo.size(), 0);
        PlayerInfoTestAccess::Edit(*player).equippedItemInvenIdx.assign(6, 0);
        PlayerInfoTestAccess::Edit(*player).isFirst = true;
        userHeroInfo hero;
        hero.hasHero = true;
        PlayerInfoTestAccess::Edit(*player).userHeroInfo[0] = hero;
        canvas = content::scenes::MakeCanvas("Canvas");
        popups = content::scenes::AddSceneServices(canvas->transform(), false);
        popups->goldLackPanel = content::scenes::MakePopup("Gold Lack Panel", canvas->transform());
        tabs = engine::GameObject::Create("Tab Bar")->AddComponent<TapManager>();
        content::scenes::RegisterInventoryTemplates();
        page = content::scenes::BuildInventoryPanel(canvas->transform());
    }

    // Adds an item to the bag (in the order of the calls); its inventory index.
    int32_t AddItem(int32_t itemIdx, int32_t grade, int32_t level, bool bookmark = false) {
        InvenItem item;
        // Indices run 1, 2, 3 in the order of the calls and are not reused, even after the bag has
        // been emptied.
        item.invenIdx = nextIndex++;
        item.itemIdx = itemIdx;
        // The type comes from the design table, so an item cannot contradict its own number; the
        // number must exist there.
        item.itemType = data->itemInfo.at(itemIdx).itemType;
        item.itemGrade = grade;
        item.itemLv = level;
        item.isBookmark = bookmark;
        // This changes the record alone. On an open page the item gets its cell when the page is
        // next initialised.
        player->AddInvenItem(item);
        return item.invenIdx;
    }
    // Makes the hero wear an item in its slot before the page opens.
    void Wear(int32_t slot, int32_t index) {
        *PlayerInfoTestAccess::Edit(*player).userHeroInfo[0].Slot(slot) = index;
        // The hero's field and the current hero's equipped list are two copies of one fact and are
        // written together. The item's isEquipped flag is not touched here.
        PlayerInfoTestAccess::Edit(*player).equippedItemInvenIdx[static_cast<size_t>(slot)] = index;
    }

    // Items and worn slots belong before this call, since the page reads them when it sets itself
    // up.
    void Open() { StepFrames(1); }
    // Scripted replies come at the next pump.
    void Answer() { StepFrames(4); }
    // Wraps the code in quotes, so OK is sent as the JSON string "OK" and not as a bare word.
    void Reply(const std::string& path, const std::string& code) {
        scripted->SetReply(path, engine::ScriptedReply::Ok("\"" + code + "\""));
    }

    // The bag cell showing an item, or -1.
    int32_t CellOf(int32_t index) const {
        // Inactive cells are passed over, since one may still carry the index of an item it showed
        // earlier.
        for (size_t i = 0; i < page->invenSlots.size(); ++i) {
            const ItemSlot* cell = page->invenSlots[i].get();
            if (cell && cell->gameObject()->activeSelf() && cell->invenIdx == index)
                return static_cast<int32_t>(i);
        }
        return -1;
    }
    int32_t ShownCells() const {
        int32_t shown = 0;
        for (const auto& cell : page->invenSlots) shown += cell && cell->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // Opens the popup for an item in the bag or in an equip slot.
    void TouchBag(int32_t index) {
        const int32_t cell = CellOf(index);
        // Stops -1 from being cast to a huge unsigned index. The assertion ends this helper but
        // not the test that called it.
        ASSERT_GE(cell, 0);
        page->invenSlots[static_cast<size_t>(cell)]->TouchInvenSlot(cell);
    }
    void TouchEquip(int32_t slot) { page->equipSlots[static_cast<size_t>(slot)]->TouchEquipSlot(slot); }

    // Just the share that worn items add to a stat slot, kept apart from the slot's other parts.
    int32_t ItemPart(int32_t slot) const {
        return player->Record().statusInfo[static_cast<size_t>(slot)].statusItem;
    }
    // Uses the page's own formula on the item as it stands now, so the tests check that shares are
    // added and removed correctly, not the formula itself. The item must still be in the record's
    // bag; a worn one is.
    int32_t Value(int32_t index) const {
        const InvenItem& item = player->Record().invenItems.at(index);
        return page->GetItemStatusValue(item.itemIdx, item.itemGrade, item.itemLv);
    }
    static std::string Notice(const char* key) {
        // Applies the popup's own line-break replacement, so the result can be compared directly
        // with the text on screen.
        return PopupManager::ReplaceEscapedLineBreaks(LocalizationService::Instance()->GetTextByKey(key));
    }
    // The placeholder keeps a missing notice distinct from an empty one and readable in a failure
    // message.
    std::string ShownNotice() const {
        return popups->notice_panel && popups->notice_panel->gameObject()->activeSelf()
                   ? popups->notice_ment->text
                   : std::string("<none>");
    }
    // Needs a notice that has been shown, because the panel pointer is used without a check.
    void CloseNotice() {
        popups->notice_panel->close = true;
        popups->notice_panel->FastClose();
    }
    // Counts from the start of the test or from the last ClearLog on the transport.
    int32_t Sent(const std::string& path) const { return scripted->CountTo(path); }

    // Plain pointers to objects made in the constructor; the fixture does not delete them.
    engine::ScriptedHttpTransport* scripted = nullptr;
    ServerFunction* service = nullptr;
    DataManager* data = nullptr;
    PlayerInfo* player = nullptr;
    engine::GameObject* canvas = nullptr;
    PopupManager* popups = nullptr;
    TapManager* tabs = nullptr;
    Inventory* page = nullptr;
    // Starts at 1 because 0 stands for an empty slot in the equipped list and for taking off in a
    // request.
    int32_t nextIndex = 1;
};

}  // namespace items_test
