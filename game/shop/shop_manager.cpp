/*
 * Runs the lobby shop: draws its five pages, takes the player's choice in the purchase panel,
 * sends the purchase and shows what it gave. Set_Buy_Box stores the chosen offer in boxIndex; the
 * panel's buttons take it out again and test the rubies, keys or cards in the player's record
 * before a request leaves. Box requests carry a PurchaseCredit with the price and mission counts,
 * and their replies open a result panel or a notice. Server switches hide or lock parts of the
 * shop, while InitShopBox and Set_Daily_Goods redraw the rest from the record.
 */
#include "game/shop/shop_manager.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_boxes.h"
#include "game/backend_api/server_function_game_shop.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/mission_progress.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/screen_hooks.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/box_hero_result_panel.h"
#include "game/shop/buy_box_result_panel.h"
#include "game/shop/mystic_cube_manager.h"

namespace {

// Prices the shop tests locally and names with each purchase, for the record to take with its goods.
constexpr int32_t kGoldBoxRuby = 60;
constexpr int32_t kRubyBoxRuby = 300;
// Ten cost nine times one: 9 x 300 = 2700 here, 9 x 500 = 4500 for hero boxes and 9 x 800 = 7200
// for weapon-class draws. The labels in kOffers repeat the box prices as text, so a price changed
// here has to be changed there too.
constexpr int32_t kTenRubyBoxesRuby = 2700;
constexpr int32_t kHeroBoxRuby = 500;
constexpr int32_t kTenHeroBoxesRuby = 4500;
constexpr int32_t kHeroTypeRuby = 800;
constexpr int32_t kTenHeroTypeRuby = 7200;
constexpr int32_t kEnergyRuby = 100;
constexpr int32_t kDiamondOneRuby = 300;
constexpr int32_t kEnergyBought = 20;
constexpr int32_t kTenBoxes = 10;

// Mission counters the box purchases move.
constexpr int32_t kDailyGoldBox = 7;
constexpr int32_t kDailyRubyBox = 8;
// The same number as the daily gold box, but in another list: the MissionCounter named with each
// entry keeps the two apart.
constexpr int32_t kWeeklyRubyBox = 7;

using Currency = PurchaseCredit::Currency;

// Sets only the currency and the price and leaves the other fields at their defaults. Callers add
// the gold of a gold offer or the mission counts of a box afterwards.
PurchaseCredit Charge(Currency currency, int32_t price) {
    PurchaseCredit charge;
    charge.currency = currency;
    charge.price = price;
    return charge;
}

// A ruby box counts the day's ruby box mission once and `weekly` onto the week's (set to it when
// `setWeekly`), a gold box the day's gold box mission once.
void CountRubyBoxes(PurchaseCredit& charge, int32_t weekly, bool setWeekly) {
    // The last field chooses between setting and adding. The daily count is set to 1, so a second
    // box on the same day leaves it at 1.
    charge.missions.push_back({MissionCounter::Daily, kDailyRubyBox, 1, true});
    charge.missions.push_back({MissionCounter::Weekly, kWeeklyRubyBox, weekly, setWeekly});
}

void CountGoldBox(PurchaseCredit& charge) {
    charge.missions.push_back({MissionCounter::Daily, kDailyGoldBox, 1, true});
}

// What a single box of `kind` costs and counts: 1 a gold box and 2 a ruby box bought with rubies, 3 and 4
// the same opened with a gold or a ruby key.
PurchaseCredit SingleBoxCharge(int32_t kind) {
    PurchaseCredit charge;
    if (kind == 1) charge = Charge(Currency::Rubies, kGoldBoxRuby);
    if (kind == 2) charge = Charge(Currency::Rubies, kRubyBoxRuby);
    if (kind == 3) charge = Charge(Currency::GoldKeys, 1);
    if (kind == 4) charge = Charge(Currency::RubyKeys, 1);
    // The mission follows the box and not the way it was paid for, so kinds 2 and 4 count alike,
    // and so do 1 and 3.
    if (kind == 2 || kind == 4) {
        CountRubyBoxes(charge, 1, false);
    } else if (kind == 1 || kind == 3) {
        CountGoldBox(charge);
    }
    return charge;
}

std::string Text(const char* key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// A remaining span in whole days and hours, or in minutes under an hour.
std::string DaysHours(engine::TimeSpan span) {
    // Under an hour the minutes part is all that is left, so 45 minutes reads as 45. From an hour
    // on the minutes are dropped: 2 days 5 hours 40 minutes reads as 2 days 5 hours. A negative
    // span would take the minutes branch too, so callers test for an ended span first.
    if (span.TotalSeconds() < 3600.0) {
        return std::to_string(span.Minutes()) + Text("SeasonPass_Remain_Minutes") + " " +
               Text("SeasonPass_Remain");
    }
    return std::to_string(span.Days()) + Text("SeasonPass_Remain_Day") + " " + std::to_string(span.Hours()) +
           Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain");
}

// A remaining span under a day in hours and minutes, or in minutes under an hour.
std::string HoursMinutes(engine::TimeSpan span) {
    // Days are not written, so 26 hours would read as 2 hours. WriteAdsLabel therefore sends spans
    // of a day or more to DaysHours.
    if (span.TotalSeconds() < 3600.0) {
        return std::to_string(span.Minutes()) + Text("SeasonPass_Remain_Minutes") + " " +
               Text("SeasonPass_Remain");
    }
    return std::to_string(span.Hours()) + Text("SeasonPass_Remain_Hour") + " " +
           std::to_string(span.Minutes()) + Text("SeasonPass_Remain_Minutes") + " " +
           Text("SeasonPass_Remain");
}

engine::DateTime ZoneNow() {
    // The shop's countdowns take the time from here, so offer ends, the daily reset and the
    // advertisement waits are compared on one clock.
    return ServerFunctionAccount::ServerNow();
}

PopupManager* Popups() {
    return PopupManager::instance;
}

ServerFunctionGameShop* ShopRequests() {
    return ServerFunctionGameShop::Running();
}

ServerFunctionGameBoxes* BoxRequests() {
    return ServerFunctionGameBoxes::Running();
}

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void OpenReward(int32_t type, int32_t index, int32_t detail) {
    if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
        popup->Open_Reward_Panel(type, index, detail);
}

}  // namespace

// ---- helpers ----

bool ShopManager::Flag(int32_t index) {
    // A missing server object, a negative index and an index past the end all read as an unset
    // switch. The sign is tested before the cast, since a negative number would turn into a huge
    // size_t. Flag2 and PackageFlag keep the same rule on their own lists.
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index >= 0 && static_cast<size_t>(index) < server->serverFlags.size() &&
           server->serverFlags[static_cast<size_t>(index)];
}

bool ShopManager::Flag2(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index >= 0 && static_cast<size_t>(index) < server->serverFlags_2.size() &&
           server->serverFlags_2[static_cast<size_t>(index)];
}

bool ShopManager::PackageFlag(int32_t index) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && index >= 0 && static_cast<size_t>(index) < server->packageFlags.size() &&
           server->packageFlags[static_cast<size_t>(index)];
}

// Takes a text key, not finished text. It needs no shop object, so a reply can still show its
// notice after the shop screen is gone.
void ShopManager::Notice(const char* key) {
    if (Popups()) Popups()->Open_Notice_Panel(Text(key));
}

void ShopManager::RubyLack() {
    if (Popups() && Popups()->rubyLackPanel) Popups()->rubyLackPanel->Open();
}

void ShopManager::ServerError() {
    Notice("Lobby_ServerError_Detail");
}

void ShopManager::ClosePopup() {
    if (Popups()) Popups()->ClosePopup();
}

void ShopManager::MissionDaily() {
    mission_progress::RecheckDaily();
}

void ShopManager::MissionWeekly() {
    mission_progress::RecheckWeekly();
}

void ShopManager::Play_Sound_Click() {
    PlayClick();
}

// ---- lifecycle ----

void ShopManager::Awake() {
    // This hook and the next two capture the object itself, so they are valid only while it lives
    // and OnDestroy has to clear them.
    PopupHooks::shopCategory.Set(this, [this](int32_t category) { Tap_Category(category); });
    ShopScreenHooks::openMysticCube.Set(this, [this] { Open_Mystic_Cube(); });
    ShopScreenHooks::mysticCubeStepBack.Set(this,
                                            [this](int32_t offeredIn) { MysticCubeStepBack(offeredIn); });
    // The boxes redraw from the record alone: the reward popup and the events redraw them without the
    // request service too.
    const engine::Ref<ShopManager> self(this);
    RefreshHooks::initShopBox.Set(this, [self] {
        if (self) self->InitShopBox();
    });
}

void ShopManager::Start() {
    // The boxes come first because they switch buttons on and off, and FirstEnable then rebuilds
    // the layout of the box page around what is shown.
    InitShopBox();
    FirstEnable();
}

void ShopManager::OnDestroy() {
    PopupHooks::shopCategory.Clear(this);
    ShopScreenHooks::openMysticCube.Clear(this);
    ShopScreenHooks::mysticCubeStepBack.Clear(this);
    RefreshHooks::initShopBox.Clear(this);
}

void ShopManager::FirstEnable() {
    const PlayerInfo* player = PlayerInfo::instance;
    // 1. The pick-up panel while its offer runs.
    remain_span = pickup_event_end - ZoneNow();
    // Switch 11 of the second list withdraws the offer early. Otherwise it runs to its end, and
    // exactly zero seconds left still counts as running.
    if (!Flag2(11) && remain_span.TotalSeconds() >= 0.0) {
        const DataManager* data = DataManager::instance;
        std::string last;
        if (data) {
            // The title names hero 21. When the design data lacks that hero, the title is
            // formatted with an empty name.
            const auto hero = data->heroInfo.find(21);
            if (hero != data->heroInfo.end()) last = hero->second.heroLastName;
        }
        if (pickup_title) pickup_title->text = engine::Format(Text("Shop_Pickup_Title"), last);
        if (pickup_remain) pickup_remain->text = DaysHours(remain_span);
        Show(hero_new_mark, true);
        Show(pickup_panel, true);
    } else {
        Show(hero_new_mark, false);
        Show(pickup_panel, false);
    }
    // 2. The starting page and the limited strip.
    remain_span = new_item_package_end - ZoneNow();
    // Before tutorial step 5, or without a record, the shop starts on the boxes and hides the
    // limited strip. When the strip's offer is withdrawn by switch 24 or has ended, it starts on
    // the heroes; otherwise on the boxes, with the strip if a package is left.
    if (!player || player->Record().tutorial_index < 5) {
        Tap_Category(0);
        Show(new_item_obj, false);
    } else if (Flag(24) || remain_span.TotalSeconds() < 0.0) {
        Tap_Category(4);
        Show(new_item_obj, false);
    } else {
        // remain_span must still hold the limited offer's time when the strip is written below.
        // Page 0 leaves it alone, whereas Tap_Category(4) overwrites it with the pick-up offer's
        // time.
        Tap_Category(0);
        // The strip goes only when both packages are sold. With one sold, say switch 28 set and 29
        // unset, the first shows its block and the second stays on offer.
        if (PackageFlag(28) && PackageFlag(29)) {
            Show(new_item_obj, false);
        } else {
            Show(new_item_block_1, PackageFlag(28));
            Show(new_item_package_1, !PackageFlag(28));
            Show(new_item_block_2, PackageFlag(29));
            Show(new_item_package_2, !PackageFlag(29));
            if (new_item_remain) new_item_remain->text = DaysHours(remain_span);
            Show(new_item_obj, true);
        }
    }
    // 3. The box page fits what it now shows.
    if (box_panel_fitter) {
        // The switching above changed what the page contains, so its layout is rebuilt at once.
        if (auto* rect = box_panel_fitter->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    // 4. Diamond shop button and the daily goods.
    now_panel = 0;
    if (Flag2(19)) Show(dia_shop_btn, false);
    Set_Daily_Goods();
}

// ---- pages ----

void ShopManager::Tap_Category(int32_t category) {
    // An unknown page is dropped before currentCategory changes, so the stored number keeps
    // matching the page on show.
    if (category < 0 || category > 4) return;
    currentCategory = category;
    const engine::Color on(1.0f, 1.0f, 1.0f, 1.0f);
    const engine::Color off(0.5f, 0.5f, 0.5f, 1.0f);
    // Labels and pages stand in the same order: 0 boxes, 1 rubies, 2 gold, 3 diamonds, 4 heroes.
    // The loop below relies on one index meaning the same page in both arrays.
    const engine::Ref<engine::Text> labels[] = {boxText, rubyText, goldText, diaText, heroText};
    const engine::Ref<engine::GameObject> pages[] = {box_panel, ruby_panel, gold_panel, dia_panel,
                                                     hero_panel};
    for (int32_t k = 0; k < 5; ++k) {
        if (labels[k]) labels[k]->color = k == category ? on : off;
        Show(pages[k], k == category);
    }
    const PlayerInfo* player = PlayerInfo::instance;
    if (category == 3) {
        // The daily diamond is redrawn from the record on each visit: its text gives 1 while it
        // can be bought and 0 afterwards.
        const bool bought = player && player->Record().isBuyDia;
        Interactable(diaOneButton, !bought);
        Show(diaOneSoldOut, bought);
        if (diaOneDailyText)
            diaOneDailyText->text = engine::Format(Text("Shop_Diamond_Daily"), bought ? "0" : "1");
        if (Flag(12)) {
            for (const auto& button : diaButtons) Interactable(button, false);
        }
    } else if (category == 4) {
        // The offer may have run out since FirstEnable drew it, so its end is checked again. This
        // branch only hides the panel or rewrites the time; showing the panel is left to
        // FirstEnable.
        remain_span = pickup_event_end - ZoneNow();
        if (Flag2(11) || remain_span.TotalSeconds() < 0.0) {
            Show(hero_new_mark, false);
            Show(pickup_panel, false);
        } else if (pickup_remain) {
            pickup_remain->text = DaysHours(remain_span);
        }
    }
}

namespace {
// Brings the player to a shop page from elsewhere in the lobby. Popups and the item details are
// closed first, then the lobby moves to its tab 0, the page is chosen, and the scrollbar goes back
// to 0. `fast` picks the quick close and adds the click sound; only the diamond bar asks for it.
void JumpToShop(ShopManager& shop, int32_t category, bool fast) {
    PopupManager* popups = PopupManager::instance;
    if (popups) {
        if (fast) {
            popups->CloseAllFast(true);
        } else {
            popups->CloseAll(true);
        }
    }
    if (Inventory* page = LobbyItemPages::inventory()) page->ExitItemInfo();
    if (TapManager::instance) TapManager::instance->MoveTap(0);
    shop.Tap_Category(category);
    if (fast) PlayClick();
    if (popups && popups->shopScrollbar) popups->shopScrollbar->SetValue(0.0f);
}
}  // namespace

void ShopManager::TouchBox() {
    JumpToShop(*this, 0, false);
}

void ShopManager::TouchRubyBar() {
    JumpToShop(*this, 1, false);
}

void ShopManager::TouchGoldBar() {
    JumpToShop(*this, 2, false);
}

void ShopManager::TouchDiamondBar() {
    JumpToShop(*this, 3, true);
}

void ShopManager::InitShopBox() {
    const PlayerInfo* player = PlayerInfo::instance;
    // The counts, the button pairs and the count labels share one order: gold keys, ruby keys,
    // summon cards. Without a record the counts are 0, so the buttons for an empty stock are
    // shown.
    const int32_t counts[] = {player ? player->Record().goldKeyCount : 0,
                              player ? player->Record().rubyKeyCount : 0,
                              player ? player->Record().summonCard : 0};
    const std::array<engine::Ref<engine::GameObject>, 2>* pairs[] = {&boxButtons_gold, &boxButtons_ruby,
                                                                     &boxButtons_card};
    for (size_t k = 0; k < 3; ++k) {
        const bool held = counts[k] >= 1;
        // In each pair entry 0 stands for nothing held and entry 1 for at least one, so one of the
        // two is on and the other off.
        Show((*pairs[k])[0], !held);
        Show((*pairs[k])[1], held);
        if (held && keyCountTexts[k]) keyCountTexts[k]->text = std::to_string(counts[k]);
    }
    if (TapManager::instance) TapManager::instance->CanOnRedHighlight(0);
    // Switch 15 turns the advertisement boxes off: their waits are not worked out and their labels
    // are hidden.
    if (!Flag(15)) {
        Set_Ads_Time();
    } else {
        for (const auto& label : shop_ads) Show(label, false);
    }
}

engine::DateTime ShopManager::NextDailyReset(const engine::DateTime& serverZoneNow) {
    const engine::DateTime sixToday = serverZoneNow.Date().AddHours(6);
    // At 05:59 the next reset is 06:00 today. At 06:00 exactly the comparison fails and it is
    // 06:00 tomorrow, so the result always lies after the given time.
    return serverZoneNow < sixToday ? sixToday : sixToday.AddDays(1);
}

void ShopManager::Set_Daily_Goods() {
    const PlayerInfo* player = PlayerInfo::instance;
    // Switch 3 of the second list closes both daily goods. It returns before Set_Daily_Time, which
    // would replace the maintenance text with the countdown.
    if (Flag2(3)) {
        Interactable(daily_ruby, false);
        Interactable(daily_dia, false);
        Show(daily_ruby_block, true);
        Show(daily_dia_block, true);
        const std::string maintenance = Text("Lobby_Chapter_Maintainance");
        if (daily_ruby_remain) daily_ruby_remain->text = maintenance;
        if (daily_dia_remain) daily_dia_remain->text = maintenance;
        return;
    }
    if (player && player->Record().isDailyRuby) {
        Interactable(daily_ruby, false);
        Show(daily_ruby_block, true);
        if (daily_ruby_remain) daily_ruby_remain->text = Text("Shop_Buy_OK");
    }
    if (player && player->Record().isDailyDia) {
        Interactable(daily_dia, false);
        Show(daily_dia_block, true);
        if (daily_dia_remain) daily_dia_remain->text = Text("Shop_Buy_OK");
    }
    Set_Daily_Time();
}

void ShopManager::Set_Daily_Time() {
    const PlayerInfo* player = PlayerInfo::instance;
    const engine::DateTime now = ZoneNow();
    // At 21:30 the next reset is 06:00 tomorrow, which reads as 8 hours 30 minutes.
    const engine::TimeSpan span = NextDailyReset(now) - now;
    const std::string label = span.TotalSeconds() < 0.0 ? std::string() : HoursMinutes(span);
    // A product already bought keeps the text that Set_Daily_Goods gave it; only the other one
    // shows the countdown.
    if (!(player && player->Record().isDailyRuby) && daily_ruby_remain) daily_ruby_remain->text = label;
    if (!(player && player->Record().isDailyDia) && daily_dia_remain) daily_dia_remain->text = label;
}

void ShopManager::Open_Mystic_Cube() {
    PlayerInfo* player = PlayerInfo::instance;
    // The mark is cleared before the switch below is tested, so a tap removes the highlight even
    // while switch 26 of the second list keeps the cube closed.
    if (player && player->Record().lobby_highlight_mystic) {
        player->SetLobbyMark(PlayerInfo::LobbyMark::Mystic, false);
        LobbyRootHooks::mysticCubeHighlight(false);
    }
    if (Flag2(26)) return;
    // The cube screen is made on its first opening and kept, so later openings reuse the same
    // object.
    if (!mystic_cube_manager) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kMysticCubePath);
        if (prefab && mystic_parent)
            mystic_cube_manager = engine::Instantiate(*prefab, mystic_parent->transform());
    }
    if (mystic_cube_manager) {
        if (auto* cube = mystic_cube_manager->GetComponentInChildren<Mystic_Cube_Manager>(true))
            cube->Open_Panel();
    }
    if (mystic_parent) mystic_parent->FastOpen();
}

void ShopManager::MysticCubeStepBack(int32_t offeredIn) {
    // Works only on a cube screen that Open_Mystic_Cube has already made. It goes back one season
    // for each season since the offer: with season 7 running and an offer from season 5,
    // Before_Season is called twice, and an offer from the running or a later season moves
    // nothing. The difference is taken in 64 bits, so extreme season numbers cannot overflow it.
    if (!mystic_cube_manager) return;
    auto* cube = mystic_cube_manager->GetComponentInChildren<Mystic_Cube_Manager>(true);
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!cube || !server) return;
    // Season 1 is the first: a season number out of range steps no further than that.
    for (int64_t step = int64_t{server->mystic_cube_season} - offeredIn; step > 0 && cube->now_season > 1;
         --step)
        cube->Before_Season();
}

void ShopManager::Close_Mystic_Cube() {
    if (mystic_parent) mystic_parent->FastClose();
}

// ---- the purchase panel ----

namespace {
// How the purchase panel draws one offer: the price label, the icon of what is paid with, and
// whether the ten mark shows. `art` picks the box picture and the name text together, so it must
// stay within boxSprites.
struct BoxOffer {
    int32_t offer;
    const char* label;
    int32_t iconAtlas;
    int32_t iconSprite;
    int32_t art;
    bool ten;
};
// The same box keeps its art however it is paid for: offers 1 and 3 both use art 0, offers 2 and 4
// art 1. Offers priced in rubies take sprite 7 of atlas 16, those paid with a key or card a sprite
// of atlas 5.
constexpr BoxOffer kOffers[] = {
    {1, "x60", 16, 7, 0, false},    {2, "x300", 16, 7, 1, false},   {3, "x 1", 5, 13, 0, false},
    {4, "x 1", 5, 14, 1, false},    {10, "x2700", 16, 7, 1, true},  {11, "x500", 16, 7, 2, false},
    {12, "x4500", 16, 7, 3, true},  {13, "x 1", 5, 16, 2, false},   {20, "x300", 16, 7, 4, false},
    {100, "x500", 16, 7, 2, false}, {101, "x4500", 16, 7, 3, true},
};

const BoxOffer* OfferOf(int32_t offer) {
    for (const BoxOffer& row : kOffers) {
        if (row.offer == offer) return &row;
    }
    return nullptr;
}

// What a box of an art can give: an item box names the grades it draws from (a gold box common to rare,
// a ruby box uncommon to unique), a hero box a hero or its tokens, the diamond offer one diamond.
std::string BoxContents(int32_t art) {
    if (art == 0 || art == 1) {
        std::string grades;
        // An item box spans three grades starting at its own art number: art 1 joins the texts
        // Item_Grade_1, Item_Grade_2 and Item_Grade_3.
        for (int32_t grade = art; grade <= art + 2; ++grade) {
            if (!grades.empty()) grades += ", ";
            grades += Text(("Item_Grade_" + std::to_string(grade)).c_str());
        }
        return engine::Format(Text("Shop_Box_Gives_Items"), grades);
    }
    return Text(art == 4 ? "Shop_Box_Gives_Diamond" : "Shop_Box_Gives_Hero");
}

// The advertisement box of an offer: 0 gold, 1 ruby, 2 hero; -1 none.
int32_t AdsBoxOf(int32_t offer) {
    // A box has one advertisement whether its offer is paid in rubies or with a key or card. The
    // ten-box, diamond and pick-up offers have none.
    if (offer == 1 || offer == 3) return 0;
    if (offer == 2 || offer == 4) return 1;
    if (offer == 11 || offer == 13) return 2;
    return -1;
}
}  // namespace

void ShopManager::Set_Buy_Box(int32_t offer) {
    const BoxOffer* row = OfferOf(offer);
    if (row) {
        Show(buy_10_mark, row->ten);
        if (boxPriceText) boxPriceText->text = row->label;
        const std::shared_ptr<engine::Sprite> icon = AtlasManager::Find(row->iconAtlas, row->iconSprite);
        if (goodsImage) goodsImage->sprite = icon;
        if (boxImage) boxImage->sprite = boxSprites[static_cast<size_t>(row->art)];
        if (boxTitleText) boxTitleText->text = Text(("Shop_Box_Name_" + std::to_string(row->art)).c_str());
        if (boxContentsText) boxContentsText->text = BoxContents(row->art);
        const PlayerInfo* player = PlayerInfo::instance;
        // Stays -1 for an offer paid in rubies, so the ten-key button is hidden for it. With 12
        // gold keys offer 3 shows the button, unless switch 24 of the second list is set.
        int32_t held = -1;
        if (player && offer == 3) held = player->Record().goldKeyCount;
        if (player && offer == 4) held = player->Record().rubyKeyCount;
        if (player && offer == 13) held = player->Record().summonCard;
        const bool tenShown = held >= kTenBoxes && !Flag2(24);
        Show(buy_Key_10_btn, tenShown);
        if (tenShown && goodsImage_10) goodsImage_10->sprite = icon;
    }
    PlayClick();
    // Kept for the panel's buttons, which read the offer and set it back to -1 when they act.
    boxIndex = offer;
    if (buyBoxPanel) buyBoxPanel->Open();
    // With the advertisement boxes switched off, the free and the advertisement button are left as
    // they are.
    if (Flag(15)) return;
    const int32_t box = AdsBoxOf(offer);
    // The number is tested first because -1 would index outside is_ads_ok. A box whose wait is
    // over shows the free button while switch 12 of the second list is unset, and the
    // advertisement button once it is set.
    if (box < 0 || !is_ads_ok[static_cast<size_t>(box)]) {
        Show(buy_Free, false);
        Show(buy_Ads, false);
    } else if (!Flag2(12)) {
        Show(buy_Ads, false);
        Show(buy_Free, true);
    } else {
        Show(buy_Ads, true);
        Show(buy_Free, false);
    }
    const bool ready = AdsManager::instance && AdsManager::instance->Check_Ads_Available();
    Interactable(buy_Ads_btn, ready);
    if (buy_Ads_text) buy_Ads_text->text = ready ? Text("Shop_Ads_Free") : std::string("LOADING...");
}

void ShopManager::Set_Buy_Box_Pickup(int32_t hero) {
    // Draws the panel as offer 100 and keeps the hero beside it for the purchase. The free and
    // advertisement buttons are hidden here as well, because Set_Buy_Box returns before touching
    // them while switch 15 is set.
    Set_Buy_Box(100);
    pickup_hero_index = hero;
    Show(buy_Key_10_btn, false);
    Show(buy_Free, false);
    Show(buy_Ads, false);
}

void ShopManager::Set_Buy_Box_Pickup_10(int32_t hero) {
    // Works like the single pick-up, with offer 101 for ten draws.
    Set_Buy_Box(101);
    pickup_hero_index = hero;
    Show(buy_Key_10_btn, false);
    Show(buy_Free, false);
    Show(buy_Ads, false);
}

void ShopManager::TouchBuyBoxButton() {
    if (buyBoxPanel) buyBoxPanel->Close();
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t offer = boxIndex;
    // The offer is taken out before anything is tested, so a second tap finds -1 and buys nothing.
    // After a refusal, too, the panel has to be opened again through Set_Buy_Box.
    boxIndex = -1;
    if (!player) return;
    const int64_t ruby = player->Record().userRuby;
    // Tests the record first, which spares a request that is bound to be refused. The replies
    // still handle a shortage of their own.
    auto needRuby = [&](int64_t price) {
        if (ruby >= price) return true;
        RubyLack();
        return false;
    };
    switch (offer) {
        case 1:
            if (needRuby(kGoldBoxRuby)) BuyBox_Server(1, false);
            return;
        case 2:
            if (needRuby(kRubyBoxRuby)) BuyBox_Server(2, false);
            return;
        case 3:
            if (player->Record().goldKeyCount >= 1) BuyBox_Server(3, false);
            return;
        case 4:
            if (player->Record().rubyKeyCount >= 1) BuyBox_Server(4, false);
            return;
        case 10:
            if (needRuby(kTenRubyBoxesRuby)) BuyBox10_Server();
            return;
        case 11:
            if (needRuby(kHeroBoxRuby)) BuyBoxHero_Server();
            return;
        case 12:
            if (needRuby(kTenHeroBoxesRuby)) BuyBoxHero10_Server();
            return;
        case 13:
            if (player->Record().summonCard >= 1) BuyBoxHero_Card_Server();
            return;
        case 20:
            // Comes before the ruby test, so a player who already has today's diamond is not told
            // that rubies are short.
            if (player->Record().isBuyDia) return;
            if (needRuby(kDiamondOneRuby)) BuyDiamondOne_Server();
            return;
        case 100:
            if (needRuby(kHeroBoxRuby)) BuyBoxHero_Pickup_Server(pickup_hero_index);
            return;
        case 101:
            if (needRuby(kTenHeroBoxesRuby)) BuyBoxHero_Pickup_10_Server(pickup_hero_index);
            return;
        default:
            return;
    }
}

// Buys by box kind without the purchase panel, so boxIndex is neither read nor changed. Kind 2
// alone asks for the rebuy form of the result panel.
void ShopManager::TouchBuyBoxButton(int32_t box_kind) {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    const int64_t ruby = player->Record().userRuby;
    switch (box_kind) {
        case 1:
            if (ruby >= kGoldBoxRuby) return BuyBox_Server(1, false);
            return RubyLack();
        case 2:
            if (ruby >= kRubyBoxRuby) return BuyBox_Server(2, true);
            return RubyLack();
        case 3:
            if (player->Record().goldKeyCount >= 1) BuyBox_Server(3, false);
            return;
        case 4:
            if (player->Record().rubyKeyCount >= 1) BuyBox_Server(4, false);
            return;
        case 10:
            if (ruby >= kTenRubyBoxesRuby) return BuyBox10_Server();
            return RubyLack();
        case 11:
            if (ruby >= kHeroBoxRuby) return BuyBox_Server(11, false);
            return RubyLack();
        case 12:
            if (ruby < kTenHeroBoxesRuby) RubyLack();
            return;
        default:
            return;
    }
}

void ShopManager::TouchBuyBoxButton_Key_10() {
    if (buyBoxPanel) buyBoxPanel->Close();
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t offer = boxIndex;
    boxIndex = -1;
    if (!player) return;
    // More than 9 is the same limit as kTenBoxes in Set_Buy_Box. It is tested again because the
    // record may have changed while the panel stood open.
    if (offer == 3 && player->Record().goldKeyCount > 9) return BuyBox10_Key_Server(false);
    if (offer == 4 && player->Record().rubyKeyCount > 9) return BuyBox10_Key_Server(true);
    if (offer == 13 && player->Record().summonCard > 9) BuyBoxHero10_Card_Server();
}

void ShopManager::TouchBuyBoxButton_Ads() {
    if (buyBoxPanel) buyBoxPanel->Close();
    const int32_t offer = boxIndex;
    boxIndex = -1;
    int32_t kind = -1;
    // Offers of the same box lead to the same advertisement, as in AdsBoxOf. Any other offer keeps
    // -1 and ends below.
    if (offer == 1 || offer == 3) kind = AdsManager::kGoldBox;
    if (offer == 2 || offer == 4) kind = AdsManager::kRubyEquipBox;
    if (offer == 11 || offer == 13) kind = AdsManager::kHeroBox;
    AdsManager* ads = AdsManager::instance;
    if (kind < 0 || !ads) return;
    // The same switch that chose the button in Set_Buy_Box: unset, the reward is asked for through
    // the premium pass call; set, through an advertisement.
    if (!Flag2(12)) {
        ads->GetAdReward_premiumPass(kind);
    } else {
        ads->Show_Ads_Reward(kind);
    }
}

// ---- item boxes ----

void ShopManager::BuyBox_Server(int32_t kind, bool rebuy) {
    ServerFunctionGameBoxes* server = BoxRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    // The reply may come after the shop screen is gone, so the Ref is tested before each use. The
    // notices and mission rechecks do not need the screen.
    const engine::Ref<ShopManager> self(this);
    auto answer = [self, kind, rebuy](const BoxDrawReply& drawn) {
        const std::string& code = drawn.msg;
        // A refusal says what was short: the rubies of a box bought with rubies, the key of one opened
        // with a key.
        if (code == "NO" && (kind == 3 || kind == 4)) return Notice("Lobby_Key_Lack_Detail");
        if (code == "NO") return RubyLack();
        if (code != "OK" || !PlayerInfo::instance) return ServerError();
        const int32_t key = drawn.buyBoxIdx;
        if (self && self->buyBoxResulPanel) {
            if (rebuy) {
                self->buyBoxResulPanel->InitPanel_Rebuy(kind, 0, key);
            } else {
                self->buyBoxResulPanel->InitPanel(kind, 0, key);
            }
        }
        // Drawn after the reply, so that the key counts and buttons come from the record as the
        // purchase left it.
        if (self) self->InitShopBox();
        if (kind == 2 || kind == 4) {
            MissionDaily();
            MissionWeekly();
        } else if (kind == 1 || kind == 3) {
            MissionDaily();
        }
    };
    // The price and the mission counts travel with the request as one charge, so the rechecks in
    // the reply have nothing to count themselves.
    server->Buy_Box_Item(player->Record().userID, kind, std::move(answer), SingleBoxCharge(kind));
}

void ShopManager::BuyBox10_Server() {
    ServerFunctionGameBoxes* server = BoxRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<ShopManager> self(this);
    PurchaseCredit charge = Charge(Currency::Rubies, kTenRubyBoxesRuby);
    CountRubyBoxes(charge, kTenBoxes, true);
    auto answer = [self](const BoxDrawReply& drawn) {
        const std::string& code = drawn.msg;
        if (code == "NO") return RubyLack();
        if (code != "OK" || !PlayerInfo::instance) return ServerError();
        MissionDaily();
        MissionWeekly();
        // The first number tells the result panel how the ten boxes were bought: 10 with rubies,
        // 11 with gold keys, 12 with ruby keys.
        if (self && self->buyBoxResulPanel) self->buyBoxResulPanel->InitPanel(10, 10, 0, drawn);
    };
    server->Buy_Box_Item_10(player->Record().userID, std::move(answer), std::move(charge));
}

void ShopManager::BuyBox10_Key_Server(bool rubyKeys) {
    ServerFunctionGameBoxes* server = BoxRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<ShopManager> self(this);
    PurchaseCredit charge = Charge(rubyKeys ? Currency::RubyKeys : Currency::GoldKeys, kTenBoxes);
    if (rubyKeys) {
        CountRubyBoxes(charge, kTenBoxes, true);
    } else {
        // Ten gold boxes move the daily mission once, as a single one does.
        CountGoldBox(charge);
    }
    auto answer = [self, rubyKeys](const BoxDrawReply& drawn) {
        const std::string& code = drawn.msg;
        if (code == "NO") return Notice("Lobby_Key_Lack_Detail");
        if (code != "OK" || !PlayerInfo::instance) return ServerError();
        if (rubyKeys) {
            if (self && self->buyBoxResulPanel) self->buyBoxResulPanel->InitPanel(12, 10, 0, drawn);
            MissionDaily();
            MissionWeekly();
        } else {
            if (self && self->buyBoxResulPanel) self->buyBoxResulPanel->InitPanel(11, 10, 0, drawn);
            MissionDaily();
        }
        // Ten keys are gone, so the buttons may change: from 12 keys 2 are left and the key button
        // stays, from 10 none is left and the other button returns.
        if (self) self->InitShopBox();
    };
    server->Buy_Box_Item_10_Key(player->Record().userID, rubyKeys, std::move(answer), std::move(charge));
}

// ---- hero boxes ----

void ShopManager::AfterHeroDebit(HeroDraw draw) {
    // The weapon-class draws are sold by the golden carriage, whose ruby label shows the ruby left once
    // the price is taken. The carriage is made on its first opening; before that there is no label.
    if (draw != HeroDraw::Type) return;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // The format groups thousands, so 12500 reads as 12,500.
    LobbyRootHooks::setCarriageRubyText(engine::Format("{0:#,##0}", player->Record().userRuby));
}

void ShopManager::BuyBoxHero_Server() {
    // This and the other named hero purchases only choose the draw and its argument. The price,
    // the request and the reply are handled in BuyHeroSingle and BuyHeroTen.
    BuyHeroSingle(HeroDraw::Ruby, 0);
}

void ShopManager::BuyBoxHero_Card_Server() {
    BuyHeroSingle(HeroDraw::Card, 0);
}

void ShopManager::BuyBoxHero10_Server() {
    BuyHeroTen(HeroDraw::Ruby, 0);
}

void ShopManager::BuyBoxHero10_Card_Server() {
    BuyHeroTen(HeroDraw::Card, 0);
}

void ShopManager::BuyBoxHero_Pickup_Server(int32_t hero) {
    BuyHeroSingle(HeroDraw::Pickup, hero);
}

void ShopManager::BuyBoxHero_Pickup_10_Server(int32_t hero) {
    BuyHeroTen(HeroDraw::Pickup, hero);
}

// `argument` is the hero for a pick-up and the weapon class for a Type draw; ruby and card draws
// do not use it and pass 0.
void ShopManager::BuyHeroSingle(HeroDraw draw, int32_t argument) {
    ServerFunctionGameBoxes* server = BoxRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<ShopManager> self(this);
    // One summon card for a card draw, 800 rubies for a weapon-class draw, and 500 for the plain
    // and the pick-up draw.
    const PurchaseCredit charge =
        draw == HeroDraw::Card
            ? Charge(Currency::SummonCards, 1)
            : Charge(Currency::Rubies, draw == HeroDraw::Type ? kHeroTypeRuby : kHeroBoxRuby);
    auto reply = [self, draw](const BoxDrawReply& drawn) {
        const std::string& code = drawn.msg;
        if (code == "NO") return RubyLack();
        if ((code != "OK" && code != "HERO") || !PlayerInfo::instance) return ServerError();
        // Two codes mean success: HERO gives result kind 1 and OK gives kind 2. Ads_Ends uses the
        // same two kinds for the hero box of an advertisement.
        const int32_t resultKind = code == "HERO" ? 1 : 2;
        // Of the hero draws only this one spends something the box buttons count, so the others
        // need no redraw.
        if (draw == HeroDraw::Card && self) self->InitShopBox();
        const int32_t hero = drawn.buyBoxIdx;
        if (self) {
            self->Open_Result_Hero_Panel(1, resultKind, hero, drawn);
            self->AfterHeroDebit(draw);
        }
    };
    // Each draw has its own request, and the weapon-class one goes without the user id. A new
    // HeroDraw needs a case here, another in BuyHeroTen, and a price in both.
    switch (draw) {
        case HeroDraw::Ruby:
            return server->Buy_Box_Hero(player->Record().userID, std::move(reply), charge);
        case HeroDraw::Card:
            return server->Buy_Box_Hero_Card(player->Record().userID, std::move(reply), charge);
        case HeroDraw::Pickup:
            return server->Buy_Box_Hero_Pickup(player->Record().userID, argument, std::move(reply), charge);
        case HeroDraw::Type:
            return server->Buy_Hero_Type(argument, std::move(reply), charge);
    }
}

void ShopManager::BuyHeroTen(HeroDraw draw, int32_t argument) {
    ServerFunctionGameBoxes* server = BoxRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<ShopManager> self(this);
    // Ten summon cards, 7200 rubies for the weapon class, or 4500 for the plain and the pick-up
    // draw.
    const PurchaseCredit charge =
        draw == HeroDraw::Card
            ? Charge(Currency::SummonCards, kTenBoxes)
            : Charge(Currency::Rubies, draw == HeroDraw::Type ? kTenHeroTypeRuby : kTenHeroBoxesRuby);
    auto reply = [self, draw](const BoxDrawReply& drawn) {
        const std::string& code = drawn.msg;
        if (code == "NO") {
            if (draw == HeroDraw::Card) return Notice("Lobby_Ingredient_Lack_Detail");
            return RubyLack();
        }
        // OK is the only success code for ten draws. The results are all in `drawn`, so the panel
        // gets kind 10 and hero 0 in place of a single hero.
        if (code != "OK" || !PlayerInfo::instance) return ServerError();
        if (draw == HeroDraw::Card && self) self->InitShopBox();
        if (self) {
            self->Open_Result_Hero_Panel(2, 10, 0, drawn);
            self->AfterHeroDebit(draw);
        }
    };
    switch (draw) {
        case HeroDraw::Ruby:
            return server->Buy_Box_Hero_10(player->Record().userID, std::move(reply), charge);
        case HeroDraw::Card:
            return server->Buy_Box_Hero_10_Card(player->Record().userID, std::move(reply), charge);
        case HeroDraw::Pickup:
            return server->Buy_Box_Hero_Pickup_10(player->Record().userID, argument, std::move(reply),
                                                  charge);
        case HeroDraw::Type:
            return server->Buy_Hero_Type_10(argument, std::move(reply), charge);
    }
}

void ShopManager::BuyHero_Type_Server(int32_t weapon_type) {
    BuyHeroSingle(HeroDraw::Type, weapon_type);
}

void ShopManager::BuyHero_Type_10_Server(int32_t weapon_type) {
    BuyHeroTen(HeroDraw::Type, weapon_type);
}

void ShopManager::Open_Result_Hero_Panel(int32_t box_type, int32_t result_kind, int32_t hero,
                                         const BoxDrawReply& drawn) {
    // The panel is made for the first result and kept. It hangs under its own parent, or under the
    // shop when none is set. Set_Panel runs once after the making, InitPanel for each result.
    if (!result_hero_panel) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kHeroResultPath);
        engine::Transform* parent =
            result_hero_panel_parent ? result_hero_panel_parent->transform() : transform();
        engine::GameObject* made = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        if (!made) return;
        result_hero_panel = made->GetComponent<Box_Hero_Result_Panel>();
        if (!result_hero_panel) return;
        result_hero_panel->Set_Panel(result_hero_panel_parent.get());
    }
    result_hero_panel->InitPanel(box_type, result_kind, hero, drawn);
}

void ShopManager::CloseHeroResultPanel() {
    if (result_hero_panel) result_hero_panel->CloseResultPanel();
}

// ---- gold, energy, the daily diamond ----

void ShopManager::Set_Buy_Gold(int32_t offer) {
    PlayClick();
    // The six offers index the gold and the price table alike, so a new offer needs an entry in
    // both and a wider range here and in Buy_Gold_Server.
    if (offer >= 0 && offer <= 5) {
        if (product_text) product_text->text = std::to_string(kGoldOfferGold[static_cast<size_t>(offer)]);
        // The price says its currency.
        if (product_price && LocalizationService::Instance())
            product_price->text =
                engine::Format(LocalizationService::Instance()->GetTextByKey("UI_Golden_Carriage_Price"),
                               engine::Format("{0:#,##0}", kGoldOfferRuby[static_cast<size_t>(offer)]));
    }
    // The pictures sit one place after the offer number: offer 0 takes sprite 1 and offer 5 takes
    // sprite 6.
    if (product_image) product_image->sprite = AtlasManager::Find(16, offer + 1);
    gold_index = offer;
}

void ShopManager::Buy_Gold_Server() {
    ServerFunctionGameShop* server = ShopRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    // Copied so that the reply shows the gold of the offer that was sent, even if another one has
    // been picked meanwhile.
    const int32_t offer = gold_index;
    // An offer outside the six the shop shows is sent as it is but credited with nothing.
    PurchaseCredit charge;
    if (offer >= 0 && offer <= 5) {
        charge = Charge(Currency::Rubies, kGoldOfferRuby[static_cast<size_t>(offer)]);
        charge.gold = kGoldOfferGold[static_cast<size_t>(offer)];
    }
    auto answer = [offer](const std::string& code) {
        if (code == "OK" && PlayerInfo::instance) {
            if (offer < 0 || offer > 5) return;
            ClosePopup();
            OpenReward(0, 1, kGoldOfferGold[static_cast<size_t>(offer)]);
            return;
        }
        ClosePopup();
        // The gold, energy and diamond requests answer NEED when rubies are short, while the box
        // requests answer NO.
        if (code == "NEED") return RubyLack();
        ServerError();
    };
    server->Buy_Gold(player->Record().userID, offer, std::move(answer), std::move(charge));
}

void ShopManager::TouchEnergyBar() {
    ++energyBarTouches;
    PopupManager* popups = Popups();
    if (popups && popups->energyBuyPanel) popups->energyBuyPanel->Open();
    // The energy panel has three states. While the advertisement timer runs, the advertisement
    // button is shown but locked, with the timer text on. Otherwise, with switch 12 of the second
    // list unset, the free button takes its place; with it set, the button is usable only if an
    // advertisement is ready.
    if (LobbyRootHooks::adTimerRuns()) {
        if (energy_ads_btn) energy_ads_btn->gameObject()->SetActive(true);
        Interactable(energy_ads_btn, false);
        Show(energyFreeBtn, false);
        Show(energy_ads_ok, false);
        Show(energy_ads_no, false);
        LobbyRootHooks::onAdTimerText();
        return;
    }
    engine::GameObject* adsButton = energy_ads_btn ? energy_ads_btn->gameObject() : nullptr;
    if (!Flag2(12)) {
        if (adsButton) adsButton->SetActive(false);
        Show(energyFreeBtn, true);
        return;
    }
    if (adsButton) adsButton->SetActive(true);
    Show(energyFreeBtn, false);
    LobbyRootHooks::offAdTimerText();
    const bool ready = AdsManager::instance && AdsManager::instance->Check_Ads_Available();
    Show(energy_ads_ok, ready);
    Show(energy_ads_no, !ready);
    Interactable(energy_ads_btn, ready);
}

void ShopManager::TouchBuyEnergyButton(int32_t way) {
    // Way 0 pays with rubies, way 1 goes through an advertisement and way 2 through the premium
    // pass call. Only way 0 tests the rubies, and it returns before AdsManager is needed.
    if (way == 0) {
        const PlayerInfo* player = PlayerInfo::instance;
        if (!player) return;
        if (player->Record().userRuby < kEnergyRuby) return RubyLack();
        return BuyEnergy_Server();
    }
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    if (way == 1) ads->Show_Ads_Reward(AdsManager::kEnergy);
    if (way == 2) ads->GetAdReward_premiumPass(AdsManager::kEnergy);
}

void ShopManager::BuyEnergy_Server() {
    ServerFunctionGameShop* server = ShopRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    // The reply captures nothing: the popups and notices are reached through shared objects, so it
    // works without this screen.
    auto answer = [](const BuyEnergyReply& reply) {
        if (reply.msg == "NEED") return RubyLack();
        if (reply.msg != "OK" || !PlayerInfo::instance) return ServerError();
        OpenReward(0, 5, kEnergyBought);
        PopupManager* popups = PopupManager::instance;
        if (popups && popups->energyBuyPanel) popups->energyBuyPanel->Close();
    };
    server->Buy_Energy(player->Record().userID, 0, std::move(answer), Charge(Currency::Rubies, kEnergyRuby));
}

void ShopManager::BuyDiamondOne_Server() {
    ServerFunctionGameShop* server = ShopRequests();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<ShopManager> self(this);
    server->Buy_Diamond_1(player->Record().userID, [self](const std::string& code) {
        if (code == "NEED") return RubyLack();
        if (code == "NO") return;
        if (code != "OK") return ServerError();
        // The day's purchase is recorded before the screen is tested, so it is remembered even if
        // the shop is gone when the reply comes.
        if (PlayerInfo* record = PlayerInfo::instance)
            record->SetDailyFlag(PlayerInfo::DailyFlag::BuyDia, true);
        if (!self) return;
        Interactable(self->diaOneButton, false);
        Show(self->diaOneSoldOut, true);
        if (self->diaOneDailyText)
            self->diaOneDailyText->text = engine::Format(Text("Shop_Diamond_Daily"), "0");
    });
}

// ---- advertisement boxes ----

engine::DateTime ShopManager::AdsEnd(int32_t box) const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return engine::DateTime();
    // Each wait starts at the time stored in the record and lasts that box's own number of hours.
    // Any number other than 0 or 1 means the hero box.
    if (box == 0) return player->Record().ads_time_gold.AddHours(kGoldAdsHours);
    if (box == 1) return player->Record().ads_time_ruby.AddHours(kRubyAdsHours);
    return player->Record().ads_time_hero.AddHours(kHeroAdsHours);
}

void ShopManager::WriteAdsLabel(int32_t box, engine::TimeSpan span) {
    const engine::Ref<engine::Text>& label = ads_remain_times[static_cast<size_t>(box)];
    std::string text;
    // The box opens only once its end has passed, not at exactly zero seconds. Under a day the
    // label gives hours and minutes; from 86400 seconds on it gives days and hours, so 26 hours
    // reads as 1 day 2 hours.
    if (span.TotalSeconds() < 0.0) {
        text = Text("Shop_Ads_Free_Available");
        is_ads_ok[static_cast<size_t>(box)] = true;
    } else if (span.TotalSeconds() < 86400.0) {
        text = HoursMinutes(span);
    } else {
        text = DaysHours(span);
    }
    if (label) label->text = text;
}

void ShopManager::Set_Ads_Time() {
    // Closed first, because WriteAdsLabel only ever opens a box: one whose wait has just started
    // again would otherwise stay open.
    is_ads_ok = {false, false, false};
    Now_Date = ZoneNow();
    ads_gold_ok_Date = AdsEnd(0);
    ads_ruby_ok_Date = AdsEnd(1);
    ads_hero_ok_Date = AdsEnd(2);
    Remain_Span_Gold = ads_gold_ok_Date - Now_Date;
    Remain_Span_Ruby = ads_ruby_ok_Date - Now_Date;
    Remain_Span_Hero = ads_hero_ok_Date - Now_Date;
    const engine::TimeSpan spans[] = {Remain_Span_Gold, Remain_Span_Ruby, Remain_Span_Hero};
    for (int32_t box = 0; box < 3; ++box) {
        // This method runs at each redraw of the boxes, so the old clock is stopped first, or two
        // clocks would write the same label.
        StopCoroutine(adsClocks_[static_cast<size_t>(box)]);
        const engine::TimeSpan span = spans[box];
        // Only the last hour needs a clock, since the label then changes by the minute. A longer
        // or finished wait is written once and looked at again at the next redraw.
        if (span.TotalSeconds() >= 0.0 && span.TotalSeconds() < 3600.0) {
            adsClocks_[static_cast<size_t>(box)] = StartCoroutine(AdsClock(box));
        } else {
            WriteAdsLabel(box, span);
        }
    }
}

engine::Routine ShopManager::AdsClock(int32_t box) {
    for (;;) {
        Remain_Time_Tick(box);
        // Ends the clock once the box is open. As it looks once a minute, the box can open up to
        // about a minute after its wait is over.
        if (is_ads_ok[static_cast<size_t>(box)]) co_return;
        co_await engine::WaitForSecondsRealtime(60.0f);
    }
}

void ShopManager::Remain_Time_Tick(int32_t box) {
    // Worked out anew from the record and the current time, so delays between the ticks do not add
    // up.
    const engine::TimeSpan span = AdsEnd(box) - ZoneNow();
    WriteAdsLabel(box, span);
}

void ShopManager::Invoke_Remain_Time_Gold() {
    Remain_Time_Tick(0);
}

void ShopManager::Invoke_Remain_Time_Ruby() {
    Remain_Time_Tick(1);
}

void ShopManager::Invoke_Remain_Time_Hero() {
    Remain_Time_Tick(2);
}

void ShopManager::Ads_Ends(int32_t type, const BoxDrawReply& drawn) {
    PlayerInfo* record = PlayerInfo::instance;
    const int32_t key = drawn.buyBoxIdx;
    if (record) {
        // Stamping comes before the redraw at the end: InitShopBox works the waits out from these
        // times, so the box just used closes and its countdown starts over. Types 3 and 4 share
        // the hero box's stamp.
        const engine::DateTime now = ZoneNow();
        if (type == 1) record->SetAdsTime(PlayerInfo::AdsKind::Gold, now);
        if (type == 2) record->SetAdsTime(PlayerInfo::AdsKind::Ruby, now);
        if (type == 3 || type == 4) record->SetAdsTime(PlayerInfo::AdsKind::Hero, now);
    }
    if ((type == 1 || type == 2) && buyBoxResulPanel) buyBoxResulPanel->InitPanel(type, 0, key);
    // Types 3 and 4 differ only in the result shown: kind 2 for type 3 and kind 1 for type 4.
    if (type == 3) Open_Result_Hero_Panel(1, 2, key, drawn);
    if (type == 4) Open_Result_Hero_Panel(1, 1, key);
    InitShopBox();
}
