/*
 * Runs the mystic cube screen: browsing seasons, opening one or ten cubes, the pity bar and its
 * claim, buying a cube and claiming the name tag. Most of it hangs on now_season: Init_Season
 * draws that season and ends in Check_Limited_Get, which sets is_pity, and Set_Pity reads is_pity
 * afterwards, so a change of season or of owned skins has to pass through them in that order.
 * Requests answer through callbacks that hold a Ref to the manager and stop if it is gone. Prizes
 * go into the player's record first, and the texts are then drawn from it.
 */
#include "game/shop/mystic_cube_manager.h"

#include <limits>

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_mystic_cube.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/items/inventory.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/limited_skin_grant.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/lobby_shop_pages.h"
#include "game/shop/mystic_cube_result_panel.h"
#include "game/shop/notice_reward_nametag.h"
#include "game/shop/shop_manager.h"

namespace {

constexpr int32_t kSkinAtlas = 13;
constexpr int32_t kNametagAtlas = 25;
constexpr int32_t kCubeEntry = 23;
// Added to a season number to get its name-tag key: season 1 gives 13 and season 6 gives 18.
// SeasonOf lists the same keys as its second value, so the two must stay in step.
constexpr int32_t kNametagBase = 12;
// The reward type of a skin. Credit_Prize switches on it, and a pity claim passes it to the result
// panel so that the claimed skin is shown like a drawn one.
constexpr int32_t kSkinPrize = 99;

std::string Text(const char* key) {
    return LocalizationService::Instance()->GetTextByKey(key);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

// Accepts an empty reference, so callers can switch optional scene objects without testing each
// one.
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

std::string ScrollName(int32_t kind) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->scrollInfo.find(kind);
    return found == data->scrollInfo.end() ? std::string() : found->second.scrollName;
}

// Null for an unknown key. The pointer leads into DataManager's own table, so use it at once and
// do not keep it.
const HeroSkinInfo* SkinOf(int32_t key) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto found = data->heroSkinInfo.find(key);
    return found == data->heroSkinInfo.end() ? nullptr : &found->second;
}

std::string HeroLastName(int32_t hero) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->heroInfo.find(hero);
    return found == data->heroInfo.end() ? std::string() : found->second.heroLastName;
}

std::string NametagName(int32_t key) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    const auto found = data->nameTagInfo.find(key);
    return found == data->nameTagInfo.end() ? std::string() : found->second.nametag_name;
}

// The range is tested before the index is used: keys are worked out from a season offset and can
// lie outside the list, and such a skin counts as not owned.
bool OwnsSkin(const PlayerInfo& player, int32_t key) {
    return key >= 0 && static_cast<size_t>(key) < player.Record().my_skin.size() &&
           player.Record().my_skin[static_cast<size_t>(key)];
}

Inventory* Inven() {
    return LobbyItemPages::inventory();
}

// Redraws the cube's slot in the inventory; call it after the record's cube count has changed, as
// the opening and buying replies do.
void RefreshCubeEntry() {
    if (Inventory* inven = Inven()) inven->UpdateScrollSlotSpecial(kCubeEntry);
}

void RefreshShopBox() {
    if (ShopManager* shop = LobbyShopPages::shop()) shop->InitShopBox();
}

}  // namespace

// The fixed look and keys of one season, or nothing for a season outside 1 to 6. A new season
// needs a case here, or Init_Season leaves the previous season's title, colours and skin offset in
// place.
std::optional<Mystic_Cube_Manager::Season> Mystic_Cube_Manager::SeasonOf(int32_t season) {
    using engine::Color;
    switch (season) {
        case 1:
            // The first value is the 1-based key of the season's first limited skin: 7 means that
            // the slots start at skin key 6. The offsets do not grow evenly (7, 10, 14, 17, 20,
            // 24), so they cannot be computed from the season number.
            return Season{7,
                          13,
                          "<color=#FFD878>",
                          Color(1.0f, 0.872f, 0.628f, 1.0f),
                          Color(0.151f, 0.018f, 0.022f, 1.0f),
                          Color(0.858f, 0.703f, 0.499f, 1.0f),
                          Color(0.161f, 0.005f, 0.0f, 1.0f)};
        case 2:
            return Season{10,
                          14,
                          "<color=#8DF7FF>",
                          Color(0.751f, 0.93f, 1.0f, 1.0f),
                          Color(0.022f, 0.021f, 0.179f, 1.0f),
                          Color(0.524f, 0.745f, 1.0f, 1.0f),
                          Color(0.0f, 0.001f, 0.161f, 1.0f)};
        case 3:
            return Season{14,
                          15,
                          "<color=#FFC78D>",
                          Color(1.0f, 0.832f, 0.788f, 1.0f),
                          Color(0.122f, 0.02f, 0.18f, 1.0f),
                          Color(0.84f, 0.642f, 0.638f, 1.0f),
                          Color(0.161f, 0.0f, 0.148f, 1.0f)};
        case 4:
            return Season{17,
                          16,
                          "<color=#FFC44A>",
                          Color(1.0f, 0.795f, 0.439f, 1.0f),
                          Color(0.18f, 0.02f, 0.025f, 1.0f),
                          Color(0.934f, 0.664f, 0.375f, 1.0f),
                          Color(0.161f, 0.0f, 0.075f, 1.0f)};
        case 5:
            return Season{20,
                          17,
                          "<color=#51C18D>",
                          Color(0.8f, 1.0f, 0.647f, 1.0f),
                          Color(0.0f, 0.151f, 0.114f, 1.0f),
                          Color(1.0f, 1.0f, 1.0f, 1.0f),
                          Color(0.161f, 0.0f, 0.075f, 1.0f)};
        case 6:
            return Season{24,
                          18,
                          "<color=#FF99D2>",
                          Color(1.0f, 0.806f, 0.93f, 1.0f),
                          Color(0.415f, 0.1f, 0.314f, 1.0f),
                          Color(1.0f, 0.85f, 0.95f, 1.0f),
                          Color(0.161f, 0.0f, 0.075f, 1.0f)};
        default:
            return std::nullopt;
    }
}

// ---- opening and the season view ----

void Mystic_Cube_Manager::Open_Panel() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const int32_t current = server ? server->mystic_cube_season : 1;
    // Set up once, so that reopening the panel keeps the marks of seasons already loaded and does
    // not ask for them again.
    if (!has_season_info) {
        is_season_info.assign(static_cast<size_t>(std::max(current, 1)), false);
        has_season_info = true;
    }
    // Each opening starts at the current season, wherever the browser was left. The floor of 1
    // keeps now_season - 1 a valid index.
    now_season = std::max(current, 1);
    // Has to come before Load_Pity_Info: it ends in Check_Limited_Get, which sets the is_pity that
    // Set_Pity reads, and Set_Pity can run at once when the season is already loaded.
    Init_Setting();
    Load_Pity_Info();
    ShowCounts();
    const PlayerInfo* player = PlayerInfo::instance;
    if (nametag_nickname && player) nametag_nickname->text = player->Record().userNickname;
}

// Draws both counts from the record, so callers change the record first and call this afterwards.
void Mystic_Cube_Manager::ShowCounts() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    if (my_cube_text) my_cube_text->text = std::to_string(player->Record().userMysticCube);
    if (my_dia_text) my_dia_text->text = std::to_string(player->Record().userDiamond);
}

void Mystic_Cube_Manager::Init_Setting() {
    if (open_text[0]) open_text[0]->text = engine::Format(Text("Event_MysticCube_Open"), 1);
    if (open_text[1]) open_text[1]->text = engine::Format(Text("Event_MysticCube_Open"), 10);
    if (buy_names[0]) buy_names[0]->text = Text("Event_MysticCube");
    // One text holds the whole list of prize kinds, a line for each. The order of the pieces is
    // the order on screen, so anything laid out beside it has to follow the same order.
    if (percent_text) {
        percent_text->text = "<color=#FFC23E>" + Text("Event_MysticCube_Goods_Limited") +
                             "</color>\n<color=#FF7800>" + ScrollName(21) + "</color>\n<color=#FF39C8>" +
                             ScrollName(20) + "</color>\n" + Text("SeasonPass_Equip_Name_4") + "\n" +
                             Text("SeasonPass_Equip_Name_3") + "\n" + Text("SeasonPass_Equip_Name_2") + "\n" +
                             ScrollName(16) + "\n" + ScrollName(12) + "\n" + Text("Scroll_BoxKey") + "\n" +
                             Text("Lobby_Shop_Tap_1") + "\n" + Text("Lobby_Shop_Tap_2") + "\n" +
                             Text("Lobby_HeroSelect_LevelUp_UpgradeTitle");
    }
    Init_Season();
}

// Redraws everything that depends on now_season. Callers set now_season first and call
// Load_Pity_Info afterwards, because the pity bar is not drawn here.
void Mystic_Cube_Manager::Init_Season() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const int32_t current = server ? server->mystic_cube_season : 1;
    // The current season is the last one that can be browsed, so it has no next button, and only
    // it can show the remaining time.
    if (now_season == current) {
        Show(next_btn, false);
        // Season 1 has nothing before it, even while it is the current one.
        Show(before_btn, now_season != 1);
        if (server && server->is_mystic_cube_limited) {
            // The end date has to be stored before Remain_Time, which passes it to the label.
            End_Date = server->mystic_cube_end_date;
            Remain_Time();
            // remainLabel_ is read only after Remain_Time has handed it to RemainTimeLabel::Of. A
            // label that has marked itself hidden is not switched on here.
            if (remain_time && !remainLabel_->hidden) remain_time->gameObject()->SetActive(true);
        } else if (remain_time) {
            remain_time->gameObject()->SetActive(false);
        }
    } else {
        Show(next_btn, true);
        Show(before_btn, now_season != 1);
        if (remain_time) remain_time->gameObject()->SetActive(false);
    }
    const std::optional<Season> season = SeasonOf(now_season);
    // Done before the slot loop and before Check_Limited_Get, as both work out their skin keys
    // from this offset.
    if (season) limited_index_offset = season->limitedIndexOffset;
    for (size_t j = 0; j < limited_slot_images.size(); ++j) {
        // The offset is 1-based and skin keys are 0-based: in season 2 the offset 10 gives key 9
        // for slot 0 and key 11 for slot 2.
        const int32_t key = limited_index_offset - 1 + static_cast<int32_t>(j);
        const HeroSkinInfo* skin = SkinOf(key);
        // An unknown skin clears the name, so that the previous season's name does not stay in the
        // slot.
        if (limited_slot_names[j])
            limited_slot_names[j]->text =
                skin ? skin->skinName + " " + HeroLastName(skin->heroIdx) : std::string();
        if (limited_slot_images[j]) limited_slot_images[j]->sprite = AtlasManager::Find(kSkinAtlas, key);
    }
    // The art lists are indexed by season - 1. A season without an entry keeps the picture shown
    // before.
    const size_t at = static_cast<size_t>(std::max(now_season - 1, 0));
    if (title_image && at < season_titles.size()) title_image->sprite = season_titles[at];
    if (panel_image && at < season_panels.size()) panel_image->sprite = season_panels[at];
    if (season) {
        const std::string tag = NametagName(season->nametag);
        if (nametag_image) nametag_image->sprite = AtlasManager::Find(kNametagAtlas, season->nametag);
        if (title_text)
            title_text->text =
                std::string(season->titleColour) + tag + "</color> " + Text("Event_MysticCube");
        if (detail_text) {
            detail_text->text = engine::Format(Text("MysticCube_Detail_Ment"), tag);
            detail_text->color = season->detail;
        }
        if (title_outlines[0]) title_outlines[0]->effectColor = season->outline1;
        if (title_outlines[1]) title_outlines[1]->effectColor = season->outline2;
        if (detail_outline) detail_outline->effectColor = season->detailOutline;
    }
    // Runs last, since it tints the images whose sprites were set above and decides is_pity for
    // the new season.
    Check_Limited_Get();
}

// Marks the owned skins of the shown season and derives two things from them: is_pity, true while
// a skin is still missing, and the name tag's state. Run it after each change of season, skins or
// name tags, and before Set_Pity.
void Mystic_Cube_Manager::Check_Limited_Get() {
    const PlayerInfo* player = PlayerInfo::instance;
    int32_t owned = 0;
    for (size_t j = 0; j < limited_slot_images.size(); ++j) {
        const bool has = player && OwnsSkin(*player, limited_index_offset - 1 + static_cast<int32_t>(j));
        owned += has ? 1 : 0;
        if (limited_slot_images[j]) limited_slot_images[j]->color = has ? color_limited_get : color_on;
        Show(limited_slot_checks[j], has);
        Show(limited_slot_shining[j], !has);
    }
    // With all three skins owned the pity no longer applies and the name tag is earned. It then
    // has two states: claimable, with the button and animation on, or already claimed, dimmed with
    // a check mark.
    if (owned == 3) {
        is_pity = false;
        if (!Check_Nametag_Get()) {
            if (nametag_image) nametag_image->color = color_on;
            Show(nametag_check, false);
            Show(nametag_get_btn, true);
            if (nametag_anim) nametag_anim->SetEnabled(true);
            // Leaves early because the lines at the end switch the claim button and its animation
            // off.
            return;
        }
        if (nametag_image) nametag_image->color = color_limited_get;
        Show(nametag_check, true);
    } else {
        is_pity = true;
        if (nametag_image) nametag_image->color = color_on;
        Show(nametag_check, false);
    }
    // Reached when a skin is missing or the tag is already claimed; in both cases there is nothing
    // to claim.
    Show(nametag_get_btn, false);
    if (nametag_anim) {
        nametag_anim->SetEnabled(false);
        // Stopping the animator can leave the tag at whatever scale it had reached, so the normal
        // size is put back by hand.
        nametag_anim->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}

// True only if the record holds the tag's key with a true value; an unknown season or no player
// counts as not claimed.
bool Mystic_Cube_Manager::Check_Nametag_Get() const {
    if (!SeasonOf(now_season)) return false;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return false;
    const auto found = player->Record().my_nametag.find(kNametagBase + now_season);
    return found != player->Record().my_nametag.end() && found->second;
}

// ---- pity ----

bool Mystic_Cube_Manager::CountsPity() const {
    // Pity is counted only while the limited event runs and the season on screen is the current
    // one. An older season therefore never moves the counter.
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && server->is_mystic_cube_limited && now_season == server->mystic_cube_season;
}

void Mystic_Cube_Manager::Load_Pity_Info() {
    const size_t at = static_cast<size_t>(std::max(now_season - 1, 0));
    // A season already loaded is drawn without a request. An index past the end of the list counts
    // as not loaded.
    if (at < is_season_info.size() && is_season_info[at]) return Set_Pity(CountsPity());
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!server) return;
    const engine::Ref<Mystic_Cube_Manager> self(this);
    // The season asked for is kept, because the player may have moved to another one by the time
    // the reply arrives.
    const int32_t season = now_season;
    server->Mystic_Cube_Load_New(season, [self, season](const std::string& code) {
        if (!self) return;
        const size_t index = static_cast<size_t>(std::max(season - 1, 0));
        // Both codes are valid answers and mark the season as loaded: "OK" draws the pity bar,
        // "NO" draws the blocked state. Any other code closes the panel with an error notice.
        if (code == "OK" || code == "NO") {
            if (index < self->is_season_info.size()) self->is_season_info[index] = true;
            if (season == self->now_season) {
                self->Set_Pity(code == "OK");
                return;
            }
            // A reply for a season the player has stepped away from meanwhile only marks it loaded. The
            // load of the season shown now was dropped while this one was in flight (one request at a
            // time), so it is asked now.
            self->Load_Pity_Info();
            return;
        }
        self->Close_Panel();
        Notice("Lobby_ServerError_Detail");
    });
}

// Draws the pity area in one of two forms: the bar with its claim button, or a block with a
// message. The bar needs both a season with pity (is_limited) and a skin still missing (is_pity),
// so passing true after the last skin has been won still gives the block.
void Mystic_Cube_Manager::Set_Pity(bool is_limited) {
    if (is_limited && is_pity) {
        const PlayerInfo* player = PlayerInfo::instance;
        const int32_t p = player ? player->Record().userMysticCube_pity : 0;
        bool ready = false;
        if (p < 1) {
            if (pity_count) pity_count->text = "0 / 200";
            if (pity_bar) pity_bar->SetSizeDelta(engine::Vector2(0.0f, kPityBarHeight));
            Show(pity_bar_eff, false);
        } else if (p < kPityTarget) {
            if (pity_count) pity_count->text = std::to_string(p) + " / 200";
            // The cast comes before the division, as whole numbers would give 0 for each count
            // below the target. A count at half of kPityTarget gives half of kPityBarWidth.
            const float width = static_cast<float>(p) / static_cast<float>(kPityTarget) * kPityBarWidth;
            if (pity_bar) pity_bar->SetSizeDelta(engine::Vector2(width, kPityBarHeight));
            Show(pity_bar_eff, true);
        } else {
            // Counts above the target are shown as exactly full, so the bar cannot outgrow its
            // frame.
            if (pity_count) pity_count->text = "200 / 200";
            if (pity_bar) pity_bar->SetSizeDelta(engine::Vector2(kPityBarWidth, kPityBarHeight));
            Show(pity_bar_eff, false);
            ready = true;
        }
        // Only a full bar makes the claim button clickable; it is set on each draw, so it locks
        // again once a claim has put the count back to 0.
        if (pity_btn) pity_btn->interactable = ready;
        Show(pity_ready_text, ready);
        Show(pity_ready_eff, ready);
        Show(pity_obj, true);
        Show(pity_block, false);
        return;
    }
    Show(pity_obj, false);
    if (pity_ment) {
        // Two reasons lead here. If a skin is missing, the season has no pity; if none is missing,
        // the message says that the pity is complete, whatever is_limited was.
        const bool missing = !is_limited && is_pity;
        pity_ment->text = Text(missing ? "MysticCube_No_Pity" : "Event_MysticCube_Pity_Complete");
    }
    Show(pity_block, true);
}

// ---- remaining time ----

void Mystic_Cube_Manager::Remain_Time() {
    // The label does the counting. Remain_Span is copied from it after each update so that the
    // manager's own field matches the label.
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    label.Remain_Time();
    Remain_Span = label.remainSpan;
}

void Mystic_Cube_Manager::Event_Remain_Repeat() {
    RemainTimeLabel& label = RemainTimeLabel::Of(remainLabel_, *gameObject(), remain_time, End_Date);
    label.Event_Remain_Repeat();
    Remain_Span = label.remainSpan;
}

// ---- the season browser ----

void Mystic_Cube_Manager::Next_Season() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const int32_t current = server ? server->mystic_cube_season : 1;
    // The browser never passes the current season (the button is hidden there).
    if (now_season >= current) return;
    ++now_season;
    // The season is redrawn first, so that is_pity already belongs to the new season when
    // Load_Pity_Info draws the bar.
    Init_Season();
    Load_Pity_Info();
}

void Mystic_Cube_Manager::Before_Season() {
    // Season 1 is the first; a caller stepping further back (the skin screen with a skin of an unknown
    // season) stays on it.
    if (now_season <= 1) return;
    --now_season;
    Init_Season();
    Load_Pity_Info();
}

void Mystic_Cube_Manager::Close_Panel() {
    if (ShopManager* shop = LobbyShopPages::shop()) shop->Close_Mystic_Cube();
}

// ---- opening cubes ----

void Mystic_Cube_Manager::Open_Buy_Check(bool is_one) {
    // Remembers the choice for Open_Mystic_Cube_Server, which runs on confirmation and takes no
    // argument of its own.
    is_open_one = is_one;
    Show(open_image_10, !is_one);
    if (open_check_panel) open_check_panel->Open();
}

void Mystic_Cube_Manager::Open_Mystic_Cube_Server() {
    if (open_check_panel) open_check_panel->FastClose();
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t held = player ? player->Record().userMysticCube : 0;
    // Ten cubes are opened all or none: with 9 held, a ten opening leads to the buy panel and
    // sends no request.
    const int32_t need = is_open_one ? 1 : 10;
    if (held < need) {
        if (buy_cube_panel) buy_cube_panel->Open();
        Notice("Event_MysticCube_NO");
        return;
    }
    if (is_open_one) {
        Open_Mystic_Cube();
    } else {
        Open_Mystic_Cube_10();
    }
}

void Mystic_Cube_Manager::Open_Mystic_Cube() {
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!server) return;
    const engine::Ref<Mystic_Cube_Manager> self(this);
    // Opens a cube of the season on screen, which may be an older one. The record is not touched
    // until the reply says "OK".
    server->Mystic_Cube_Open_New(now_season, [self](const MysticCube_Output& result) {
        if (self) self->After_Open_One(result);
    });
}

// Applies one opened cube in a fixed order: take the cube off, credit the prize, show it, then
// draw the pity. A refused opening returns before the record changes, so no cube is lost.
void Mystic_Cube_Manager::After_Open_One(const MysticCube_Output& result) {
    if (result.msg != "OK") {
        Notice(result.msg == "NO" ? "Event_MysticCube_NO" : "Lobby_ServerError_Detail");
        return;
    }
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->AddCount(PlayerInfo::Count::MysticCubes, -1);
    ShowCounts();
    // Has to come before Set_Pity below: if the prize is the last missing skin, Credit_Prize turns
    // is_pity off and the bar gives way to the completed message.
    Credit_Prize(result.reward_type, result.reward_amount, result.detail_type, result.item_option_1,
                 result.item_option_2, true);
    if (result_manager)
        result_manager->InitPanel(result.reward_type, result.reward_amount, result.detail_type);
    if (CountsPity()) {
        // A negative stored count is treated as 0, so the first cube gives 1.
        player->SetMysticCubePity(stat_math::Add(std::max(player->Record().userMysticCube_pity, 0), 1));
        Set_Pity(true);
    } else {
        Set_Pity(false);
    }
    RefreshCubeEntry();
}

void Mystic_Cube_Manager::Open_Mystic_Cube_10() {
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!server) return;
    const engine::Ref<Mystic_Cube_Manager> self(this);
    server->Mystic_Cube_Open_10_New(now_season, [self](const MysticCube_Output_10& result) {
        if (!self) return;
        if (result.msg != "OK") {
            Notice(result.msg == "NO" ? "Event_MysticCube_NO" : "Lobby_ServerError_Detail");
            return;
        }
        PlayerInfo* player = PlayerInfo::instance;
        if (!player) return;
        player->AddCount(PlayerInfo::Count::MysticCubes, -10);
        self->ShowCounts();
        // The five lists run side by side, and entry k of each describes prize k. The loop goes by
        // the length of reward_type, so the others must be at least as long.
        for (size_t k = 0; k < result.reward_type.size(); ++k) {
            self->Credit_Prize(result.reward_type[k], result.reward_amount[k], result.detail_type[k],
                               result.item_option_1[k], result.item_option_2[k], false);
        }
        // Done once for the whole batch; the false passed to Credit_Prize keeps each key or card
        // prize from redrawing the box page.
        RefreshShopBox();
        if (self->result_manager)
            self->result_manager->InitPanel_10(result.reward_type, result.reward_amount, result.detail_type);
        if (self->CountsPity()) {
            // The ten cubes count together, so a count of 195 becomes 205 and is drawn as a full
            // 200 / 200.
            player->SetMysticCubePity(stat_math::Add(std::max(player->Record().userMysticCube_pity, 0), 10));
            self->Set_Pity(true);
        } else {
            self->Set_Pity(false);
        }
        RefreshCubeEntry();
    });
}

// Writes one prize into the record and refreshes the page that shows it. The meaning of
// reward_amount and detail_type changes with reward_type: for most prizes the first is a quantity,
// but for items it is the inventory key and for skins the 1-based skin key. An unknown type
// credits nothing.
void Mystic_Cube_Manager::Credit_Prize(int32_t reward_type, int32_t reward_amount, int32_t detail_type,
                                       int32_t option_1, int32_t option_2, bool refreshBoxPage) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    Inventory* inven = Inven();
    // The inventory page is redrawn only if the record took the scrolls.
    auto scrolls = [&](int32_t kind) {
        if (player->AddScrolls(kind, reward_amount) != PlayerInfo::ScrollRefusal::None) return;
        if (inven) inven->InitUserScroll();
    };
    auto counted = [&](PlayerInfo::Count count) {
        player->AddCount(count, reward_amount);
        if (refreshBoxPage) RefreshShopBox();
    };
    switch (reward_type) {
        case 1:
            player->UpdateUserGold(reward_amount, true);
            return;
        case 2:
            player->UpdateRuby(reward_amount, true);
            return;
        case 3:
            // detail_type is 1-based here, so 1 credits scroll kind 0.
            return scrolls(detail_type - 1);
        case 4:
            return scrolls(12);
        case 5:
        case 12: {
            // Also 1-based: detail_type 1 is hero 0. The bounds test guards the token list, and a
            // hero outside it gets nothing.
            const int32_t hero = detail_type - 1;
            if (hero < 0 || static_cast<size_t>(hero) >= player->Record().userHeroTokenInfo.size()) return;
            player->AddHeroTokens(hero, reward_amount);
            if (inven) inven->UpdateHeroTokenSlot(hero);
            return;
        }
        case 6:
        case 7:
        case 8: {
            InvenItem item;
            item.invenIdx = reward_amount;
            item.itemIdx = detail_type;
            // Types 6, 7 and 8 become grades 2, 3 and 4.
            item.itemGrade = reward_type - 4;
            item.randomOption = {option_1, option_2, 0};
            item.itemLv = 1;
            item.isNew = true;
            // An item the design tables do not know, or a key the inventory already uses, is not added:
            // the stored item under that key is never replaced.
            if (player->AddNewItem(item, DataManager::instance) != PlayerInfo::NewItemRefusal::None) return;
            if (TapManager::instance) TapManager::instance->UpdateNewItemCount(1);
            if (inven) inven->InitInvenPage(1);
            return;
        }
        case 9:
            return counted(PlayerInfo::Count::GoldKeys);
        case 10:
            return counted(PlayerInfo::Count::RubyKeys);
        case 11:
            return counted(PlayerInfo::Count::SummonCards);
        case kSkinPrize:
            // The rare-draw announcement is the backend's own system message; the client posts none.
            limited_skin::Grant(reward_amount - 1);
            // Recomputes the slots and is_pity at once, because the caller draws the pity bar
            // right after crediting.
            Check_Limited_Get();
            return;
        default:
            return;
    }
}

// ---- pity claim, diamonds, name tag ----

void Mystic_Cube_Manager::Click_Pity() {
    // is_pity is false once the three skins of the shown season are owned, so there is nothing
    // left to claim and no request is sent.
    if (!is_pity) {
        Notice("Lobby_ServerError_Detail");
        return;
    }
    Open_Mystic_Cube_Pity();
}

void Mystic_Cube_Manager::Open_Mystic_Cube_Pity() {
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!server) return;
    const engine::Ref<Mystic_Cube_Manager> self(this);
    server->Mystic_Cube_Pity_New(now_season, [self](const MysticCube_Output& result) {
        if (!self) return;
        if (result.msg != "OK") {
            Notice(result.msg == "NO" ? "Event_MysticCube_NO" : "Lobby_ServerError_Detail");
            return;
        }
        // The reply gives the skin 1-based, so 7 grants key 6. The result panel below gets the
        // number unshifted, as it does for a skin drawn from a cube.
        limited_skin::Grant(result.reward_amount - 1);
        // Comes before Set_Pity so that claiming the third skin shows the completed message and
        // not an empty bar.
        self->Check_Limited_Get();
        if (self->result_manager) self->result_manager->InitPanel(kSkinPrize, result.reward_amount, 0);
        PlayerInfo* player = PlayerInfo::instance;
        if (self->CountsPity() && player) {
            // A claim uses up the whole count: whatever stood above the target is not carried
            // over.
            player->SetMysticCubePity(0);
            self->Set_Pity(true);
        } else {
            self->Set_Pity(false);
        }
    });
}

void Mystic_Cube_Manager::Buy_Mystic_Cube_Dia() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!player || !server) return;
    // Answers from the local record before a request is made; the reply can still say "NEED" if
    // the diamonds do not suffice.
    if (player->Record().userDiamond < kDiamondsPerCube) {
        Notice("Lobby_Dia_Lack_Detail");
        return;
    }
    const engine::Ref<Mystic_Cube_Manager> self(this);
    server->Mystic_Cube_Buy_Dia(player->Record().userID, [self](const std::string& code) {
        if (!self) return;
        if (code == "OK") {
            PlayerInfo* buyer = PlayerInfo::instance;
            if (!buyer) return;
            // The cube is added before ShowCounts and RefreshCubeEntry, as both show what the
            // record holds at that moment. The buy panel stays open after a success and is closed
            // only when the purchase fails.
            buyer->AddCount(PlayerInfo::Count::MysticCubes, 1);
            self->ShowCounts();
            if (Notice_Reward_Manager* popup = LobbyRootHooks::rewardPopup())
                popup->Open_Reward_Panel(7, 0, -1);
            RefreshCubeEntry();
            return;
        }
        if (self->buy_cube_panel) self->buy_cube_panel->FastClose();
        Notice(code == "NEED" ? "Lobby_Dia_Lack_Detail" : "Lobby_ServerError_Detail");
    });
}

void Mystic_Cube_Manager::Get_NameTag() {
    ServerFunctionGameMysticCube* server = ServerFunctionGameMysticCube::Running();
    if (!server) return;
    const engine::Ref<Mystic_Cube_Manager> self(this);
    // Fixed at the click, so the tag granted belongs to the season that was asked for even if the
    // player browses on: season 3 gives key 15.
    const int32_t season = now_season;
    server->Mystic_Cube_Nametag(season, [self, season](const std::string& code) {
        if (!self) return;
        if (code != "OK") {
            Notice("Lobby_ServerError_Detail");
            return;
        }
        const int32_t key = kNametagBase + season;
        if (PlayerInfo::instance) PlayerInfo::instance->GrantNametag(key);
        // The tag is in the record by now, so this swaps the claim button for the check mark.
        self->Check_Limited_Get();
        if (Notice_Reward_NameTag* nametag = LobbyShopPages::nameTagPopup())
            nametag->Open_Reward_Panel_NameTag(0, key);
    });
}

// ---- preview and description ----

void Mystic_Cube_Manager::Open_Limited_Panel(int32_t index) {
    // The same key formula as the slots in Init_Season, so a slot previews the skin it shows:
    // index 1 in season 1 is key 7.
    const int32_t key = index + limited_index_offset - 1;
    const HeroSkinInfo* skin = SkinOf(key);
    const DataManager* data = DataManager::instance;
    // Without the skin's data the preview does not open at all, so it cannot show the texts of
    // another skin.
    if (!skin || !data) return;
    if (preview_name) preview_name->text = HeroLastName(skin->heroIdx);
    if (preview_skin_name) preview_skin_name->text = skin->skinName;
    if (preview_skin_unique) preview_skin_unique->text = skin->optionDetail;
    if (preview_skin_common) {
        const auto unlock = data->heroUnlockInfo.find(skin->unlock_index);
        std::string line;
        if (unlock != data->heroUnlockInfo.end()) {
            // Name and value are joined without a space, and a percent sign follows only for
            // unlocks marked as percentages: a value of 5 ends the line in "5%" or in "5".
            line = unlock->second.heroUnlockName + std::to_string(skin->unlock_value);
            if (unlock->second.heroUnlockIsPercent != 0) line += "%";
        }
        preview_skin_common->text = line;
    }
    // Poses are stored in a list by skin key. A key outside it leaves the figure untouched, and
    // the panel still opens with the new texts.
    if (key >= 0 && static_cast<size_t>(key) < data->heroSkinSpinePosInfos.size()) {
        heroSpinPosInfo = data->heroSkinSpinePosInfos[static_cast<size_t>(key)];
        if (heroSpine) {
            heroSpine->skeletonDataAsset = heroSpinPosInfo.spinData;
            engine::Transform* figure = heroSpine->gameObject()->transform();
            figure->SetLocalPosition(
                engine::Vector3(heroSpinPosInfo.localPos.x, heroSpinPosInfo.localPos.y, 0.0f));
            figure->SetLocalScale(heroSpinPosInfo.localScale);
            if (auto* rect = heroSpine->gameObject()->GetComponent<engine::RectTransform>())
                rect->SetSizeDelta(heroSpinPosInfo.sizeDelta);
            // Comes last, so that the skeleton is built from the asset assigned above.
            heroSpine->Initialize(true);
        }
    }
    if (preview_limited_panel) preview_limited_panel->FastOpen();
}

void Mystic_Cube_Manager::Open_Description_Panel() {
    // The page is chosen before the panel opens, so it starts on the information page even if the
    // percentages were shown last.
    Description_Category(true);
    if (description_panel) description_panel->FastOpen();
}

// Exactly one of the two pages is on: true shows the information, false the percentages.
void Mystic_Cube_Manager::Description_Category(bool is_info) {
    Show(description_info, is_info);
    Show(description_percent, !is_info);
}
