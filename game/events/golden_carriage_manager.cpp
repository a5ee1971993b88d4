/*
 * Runs a lobby screen with a daily pack claimed through the ads manager, three items sold for
 * rubies, and summons handed on to the shop. Load_Info fetches the bought flags and item indices
 * from the server, and once they are here later openings redraw from the stored fields. A purchase
 * goes from Open_Buy_Check, which stores the offer number, to Buy_Item, which reads it. Init_Panel
 * draws the screen from the fields, so it has to run after a flag changes.
 */
#include "game/events/golden_carriage_manager.h"

#include "engine/text/format.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_golden_carriage.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/lobby_shop_pages.h"
#include "game/shop/shop_manager.h"

namespace {
constexpr int32_t kUniqueAtlas = 10;
constexpr int32_t kRareAtlas = 2;
constexpr const char* kWeaponTexts[] = {"Lobby_Top_Melee", "Lobby_Top_Range", "Lobby_Top_Magic"};

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
void Show(const engine::Ref<engine::GameObject>& target, bool on) {
    if (target) target->SetActive(on);
}
// A missing account or a list too short for the index reads as off, so index 12 needs at least 13
// entries.
bool SwitchOn(size_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index < server->serverFlags_2.size() && server->serverFlags_2[index];
}
Notice_Reward_Manager* RewardPopup() {
    return LobbyRootHooks::rewardPopup();
}
void OpenParent() {
    if (PopupFade* frame = LobbyRootHooks::carriageFrame()) frame->FastOpen();
}
}  // namespace

void Golden_Carriage_Manager::Awake() {
    if (ServerFunctionGameGoldenCarriage::Running()) {
        engine::Ref<Golden_Carriage_Manager> self(this);
        // The callback holds a Ref and tests it before use; OnDestroy clears the hook with the
        // same owner that is passed here.
        RefreshHooks::afterDailyAdsPack.Set(this, [self] {
            if (self) self->After_Daily_Ads_Pack();
        });
    }
}

void Golden_Carriage_Manager::OnDestroy() {
    RefreshHooks::afterDailyAdsPack.Clear(this);
}

// Returns a reference, so Buy_Item can both test the flag and set it. Every number other than 0
// and 1 lands on the second rare flag, so callers must check the range 0 to 2 first.
bool& Golden_Carriage_Manager::BoughtFlag(int32_t offer) {
    return offer == 0 ? is_buy_unique : offer == 1 ? is_buy_rare_1 : is_buy_rare_2;
}

void Golden_Carriage_Manager::Load_Info() {
    // An index of -1 means nothing has been loaded yet. Otherwise no request is sent, and the
    // names and pictures from the first drawing stay.
    if (unique_item_index != -1) {
        Init_Panel(false, true);
        return OpenParent();
    }
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameGoldenCarriage* server = ServerFunctionGameGoldenCarriage::Running();
    if (!player || !server) return;
    engine::Ref<Golden_Carriage_Manager> self(this);
    server->Golden_Carriage_Load(player->Record().userID, [self](const Callback_Golden_Carriage& reply) {
        if (!self) return;
        // A failed load stores nothing and leaves the frame closed. The index stays at -1, so the
        // next opening asks the server again.
        if (reply.msg != "OK") return Notice(Text("Lobby_ServerError_Detail"));
        self->is_buy_free = reply.is_buy_free;
        self->is_buy_unique = reply.is_buy_unique;
        self->is_buy_rare_1 = reply.is_buy_rare_1;
        self->is_buy_rare_2 = reply.is_buy_rare_2;
        self->unique_item_index = reply.unique_item_index;
        self->rare_item_index_1 = reply.rare_item_index_1;
        self->rare_item_index_2 = reply.rare_item_index_2;
        // The mark is on while the daily pack is still unclaimed, the same condition Init_Panel
        // uses for the red light.
        if (PlayerInfo* p = PlayerInfo::instance)
            p->SetLobbyMark(PlayerInfo::LobbyMark::Golden, !reply.is_buy_free);
        self->Init_Panel(true, true);
        OpenParent();
    });
}

// The first flag adds the item names, pictures and summon texts, which need filling only once
// after loading. Everything below that block is redrawn on each call, and packageTab picks the tab
// left showing.
void Golden_Carriage_Manager::Init_Panel(bool first, bool packageTab) {
    if (first) {
        const DataManager* data = DataManager::instance;
        const int32_t items[] = {unique_item_index, rare_item_index_1, rare_item_index_2};
        for (size_t i = 0; i < 3; ++i) {
            if (item_names[i] && data) {
                const auto it = data->itemInfo.find(items[i]);
                // An index missing from the design data gives an empty name instead of leaving the
                // earlier text in place.
                item_names[i]->text = it == data->itemInfo.end() ? std::string() : it->second.itemName;
            }
            if (item_images[i] && AtlasManager::instance) {
                item_images[i]->sprite =
                    AtlasManager::instance->GetSpriteFromAtlas(i == 0 ? kUniqueAtlas : kRareAtlas, items[i]);
            }
        }
        for (size_t w = 0; w < 3; ++w) {
            const std::string weapon = Text(kWeaponTexts[w]);
            if (summon_titles[w])
                summon_titles[w]->text = engine::Format(Text("Summon_Card_Special"), weapon);
            if (summon_details[w]) {
                summon_details[w]->text = engine::Format(Text("Summon_Card_Special_Detail"), weapon);
            }
        }
    }
    Click_Category(packageTab);
    LobbyRootHooks::showCarriageRedlight(!is_buy_free);
    Show(daily_soldout, is_buy_free);
    if (daily_package_btn) daily_package_btn->interactable = !is_buy_free;
    Show(item_soldouts[0], is_buy_unique);
    Show(item_soldouts[1], is_buy_rare_1);
    Show(item_soldouts[2], is_buy_rare_2);
    // The format groups thousands: 12345 reads 12,345, and 0 still reads 0.
    if (my_ruby && PlayerInfo::instance)
        my_ruby->text = engine::Format("{0:#,##0}", PlayerInfo::instance->Record().userRuby);
    // Must come before Remain_Time, which hands End_Date to the label.
    if (const ServerFunctionAccount* server = ServerFunctionAccount::instance)
        End_Date = server->golden_carriage_end_date;
    Remain_Time();
}

// The button of the open tab is made non-interactable and the other one is enabled, so only the
// hidden tab can be tapped.
void Golden_Carriage_Manager::Click_Category(bool packageTab) {
    Show(package_scroll_view, packageTab);
    Show(special_scroll_view, !packageTab);
    if (package_btn) {
        package_btn->interactable = !packageTab;
        if (engine::Image* art = package_btn->gameObject()->GetComponent<engine::Image>()) {
            art->sprite = packageTab ? btn_on : btn_off;
        }
    }
    if (special_btn) {
        special_btn->interactable = packageTab;
        if (engine::Image* art = special_btn->gameObject()->GetComponent<engine::Image>()) {
            art->sprite = packageTab ? btn_off : btn_on;
        }
    }
    // Moves the shown list back to its origin. Init_Panel comes through here too, so a redraw also
    // drops the scroll position.
    const engine::Ref<engine::RectTransform>& content = packageTab ? package_content : special_content;
    if (content) content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

// Has to run before Buy_Item, which takes no argument and works on the number stored here.
void Golden_Carriage_Manager::Open_Buy_Check(int32_t offer) {
    shop_index = offer;
    if (buy_check_panel) buy_check_panel->Open();
}

// Offers 0 to 2 are the items, 11 to 13 single summons and 101 to 103 ten-summons; other numbers
// do nothing.
void Golden_Carriage_Manager::Buy_Item() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int32_t offer = shop_index;
    if (offer >= 0 && offer <= 2) {
        const int32_t price = offer == 0 ? kUniquePrice : kRarePrice;
        // Compares with the local record, so a short balance is turned away before a request is
        // sent. The price is not subtracted in this method.
        if (player->Record().userRuby < price) return Notice(Text("Lobby_Ruby_Lack_Detail"));
        if (BoughtFlag(offer)) return Notice(Text("Shop_Package_Detail_2"));
        ServerFunctionGameGoldenCarriage* server = ServerFunctionGameGoldenCarriage::Running();
        // One request at a time: without buying_ a second tap before the answer would send the
        // purchase again. The disabled button shows the same state but may be unset, so the flag
        // is what counts.
        if (!server || buying_) return;
        const int32_t item = offer == 0   ? unique_item_index
                             : offer == 1 ? rare_item_index_1
                                          : rare_item_index_2;
        // The offer and its item are taken now: the answer marks the offer that was sent, whatever the
        // confirmation shows by the time it comes.
        buying_ = true;
        if (buy_button) buy_button->interactable = false;
        engine::Ref<Golden_Carriage_Manager> self(this);
        server->Golden_Carriage_Buy_Item(player->Record().userID, offer, item,
                                         [self, offer, item](const std::string& code) {
                                             if (!self) return;
                                             // Released before the result is examined, so a failed
                                             // purchase can be tried again.
                                             self->buying_ = false;
                                             if (self->buy_button) self->buy_button->interactable = true;
                                             if (code != "OK")
                                                 return Notice(Text("Lobby_ServerError_Detail"));
                                             // Set before Init_Panel below, which reads the flag
                                             // to put up the sold-out cover.
                                             self->BoughtFlag(offer) = true;
                                             if (Notice_Reward_Manager* popup = RewardPopup())
                                                 popup->Open_Reward_Panel_Golden(offer, item);
                                             self->Init_Panel(false, false);
                                         });
        return;
    }
    ShopManager* shop = LobbyShopPages::shop();
    if (offer >= 11 && offer <= 13) {
        if (player->Record().userRuby < kSummonPrice) return Notice(Text("Lobby_Ruby_Lack_Detail"));
        // Turns the offer number into a type from 1 to 3: 11 becomes 1 and 13 becomes 3. The
        // ten-summons do the same with 100, so 102 becomes 2.
        if (shop) shop->BuyHero_Type_Server(offer - 10);
    } else if (offer >= 101 && offer <= 103) {
        if (player->Record().userRuby < kTenSummonPrice) return Notice(Text("Lobby_Ruby_Lack_Detail"));
        if (shop) shop->BuyHero_Type_10_Server(offer - 100);
    }
}

void Golden_Carriage_Manager::Buy_Daily_Package() {
    if (is_buy_free) return Notice(Text("Shop_Package_Detail_2"));
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    // The switch chooses between two ways to the reward, both for the same placement. Nothing is
    // marked as claimed here; After_Daily_Ads_Pack does that.
    if (SwitchOn(12)) {
        ads->Show_Ads_Reward(AdsManager::kGoldenCarriage);
    } else {
        ads->GetAdReward_premiumPass(AdsManager::kGoldenCarriage);
    }
}

// Reached through the hook set in Awake. The flag goes first so that the redraw shows the pack as
// sold out. The popup gets 3, the number after the three item offers, and -1 in place of an item
// index.
void Golden_Carriage_Manager::After_Daily_Ads_Pack() {
    is_buy_free = true;
    if (Notice_Reward_Manager* popup = RewardPopup()) popup->Open_Reward_Panel_Golden(3, -1);
    Init_Panel(false, true);
}

void Golden_Carriage_Manager::Close_Panel() {
    if (PopupFade* frame = LobbyRootHooks::carriageFrame()) frame->FastClose();
}

// ---- remaining time ----

void Golden_Carriage_Manager::Remain_Time() {
    // One repeat serves the label however often the screen redraws.
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    // The label's counter runs on across calls, so only the difference is added: a move from 4 to
    // 5 adds 1, and a call that starts no timer adds 0.
    const int32_t starts = label.timerStarts;
    label.Remain_Time();
    Remain_Span = label.remainSpan;
    remainTimerStarts += label.timerStarts - starts;
}

// One tick of the countdown: the label does the work and the new span is copied back, so
// Remain_Span keeps in step with it.
void Golden_Carriage_Manager::Event_Remain_Repeat() {
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    label.Event_Remain_Repeat();
    Remain_Span = label.remainSpan;
}
