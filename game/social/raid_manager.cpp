/*
 * Runs the raid lobby: the ready page for two raid kinds, the paged ranking list, the popup for a
 * ranked player, the raid shop and the hero cells of the team picker. raid_type is shared by the
 * ready page and the list, and each sets it before loading anything. Ranking pages come from the
 * rankings client's cache or are requested into it, while the player's own place lives in
 * PlayerInfo and is requested once per kind, guarded by isFirst and loadingMine. Records pass
 * through CorrectHeroes before display, so hero and skin numbers above the design tables do not
 * reach the portrait and figure lookups.
 */
#include "game/social/raid_manager.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_hooks.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/reward_texts.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/ranking_rows.h"

using ranking_rows::Show;

namespace {
// An index into serverFlags, so the list must hold at least 26 entries before the flag can count
// as set.
constexpr int32_t kRaidClosedFlag = 25;
// Compared strictly: a chapter_clear of 59 is still refused and 60 is the first value let in.
constexpr int32_t kRaidChapter = 59;

// Without an account server, or with too short a flag list, the raid counts as open.
bool RaidClosed() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    return server && kRaidClosedFlag < static_cast<int32_t>(server->serverFlags.size()) &&
           server->serverFlags[kRaidClosedFlag];
}

void ChapterNotice() {
    ranking_rows::Notice(engine::Format(ranking_rows::Text("Chapter_Error"), "1-3"));
}

// The three hero places of a record: number, skin, points, attack, health.
struct HeroPlace {
    // These point into the record given to Places, so writing through them changes that record,
    // and they must not be used after it is gone.
    int32_t* hero;
    int32_t* skin;
    int32_t* point;
    int32_t* atk;
    int32_t* hp;
};
// Lets the numbered fields of a record be walked in a loop. The array order is the place order, so
// index 0 is hero_index_1 and its companions; StrongestHero returns an index in this same order.
std::array<HeroPlace, 3> Places(Ranking_Raid_Load_Output& r) {
    return {HeroPlace{&r.hero_index_1, &r.hero_skin_1, &r.hero_point_1, &r.hero_atk_1, &r.hero_hp_1},
            HeroPlace{&r.hero_index_2, &r.hero_skin_2, &r.hero_point_2, &r.hero_atk_2, &r.hero_hp_2},
            HeroPlace{&r.hero_index_3, &r.hero_skin_3, &r.hero_point_3, &r.hero_atk_3, &r.hero_hp_3}};
}

// A whole number with thousands separators ("N0").
std::string Grouped(int64_t value) {
    return engine::Format("{0:N0}", value);
}

void ScrollTop(engine::RectTransform* content) {
    // Only the vertical offset is reset; the content keeps its horizontal position.
    if (content) content->SetAnchoredPosition(engine::Vector2(content->anchoredPosition().x, 0.0f));
}
}  // namespace

// ---- the raid lobby ----

void Raid_Manager::Awake() {
    // true means that the player's own place of that kind has not been fetched yet. It turns false
    // once the backend has answered "OK" or "NO".
    isFirst = {true, true};
    raid_type = 0;
    // Every lobby visit starts with empty page caches.
    if (ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running())
        server->ResetRaidRankings();
}

void Raid_Manager::OnDestroy() {
    OptionHooks::CheckMyRaidRanking.Clear(this);
}

// Brings numbers above the design tables back into range, in the record itself. With tables of 40
// heroes and 60 skins, hero 41 becomes hero 1 with skin 0, and hero 7 with skin 61 keeps its
// number but gets skin 0. A hero number of 0 is left alone, because the displays read it as an
// empty place. Points, attack and health are not changed.
void Raid_Manager::CorrectHeroes(Ranking_Raid_Load_Output& record) {
    const int32_t heroes = ranking_rows::HeroRows();
    const int32_t skins = ranking_rows::SkinRows();
    for (const HeroPlace& place : Places(record)) {
        if (*place.hero > heroes) {
            *place.hero = 1;
            *place.skin = 0;
        }
        if (*place.skin > skins) *place.skin = 0;
    }
}

int32_t Raid_Manager::StrongestHero(const Ranking_Raid_Load_Output& record) {
    const int32_t points[] = {record.hero_point_1, record.hero_point_2, record.hero_point_3};
    int32_t best = 0;
    // The comparison is strict, so the earlier place wins a tie: points of 500, 700 and 700 give
    // 1. The result is a place index from 0, not a hero number.
    for (int32_t k = 1; k < 3; ++k)
        if (points[k] > points[best]) best = k;
    return best;
}

void Raid_Manager::Open_Raid_Panel2() {
    const PlayerInfo* player = PlayerInfo::instance;
    // A player record that is not there yet is treated like too little progress and gets the same
    // notice. A closed raid, tested afterwards, returns without one.
    if (!player || player->Record().chapter_clear <= kRaidChapter) {
        ChapterNotice();
        return;
    }
    if (RaidClosed()) return;
    // The page is filled for the first raid kind before the panel opens.
    Set_Ready_Category(0);
    if (raid_panel) raid_panel->Open();
}

void Raid_Manager::Set_Ready_Category(int32_t type) {
    // Stored before any range test. The art below changes only for kinds 0 and 1, and the loaders
    // test the range again themselves.
    raid_type = type;
    const auto tint = [](const engine::Ref<engine::Image>& image, const engine::Color& color) {
        if (image) image->color = color;
    };
    if (type == 0 || type == 1) {
        const size_t t = static_cast<size_t>(type);
        tint(ready_category[0], type == 0 ? color_on : color_off);
        tint(ready_category[1], type == 1 ? color_on : color_off);
        if (back_image) back_image->sprite = ready_boss_sprites[t];
        if (inner_image) inner_image->sprite = ready_boss_sprites[t];
        tint(back_image, type == 0 ? color_background_1 : color_background_2);
        if (ready_boss_aka)
            ready_boss_aka->text =
                ranking_rows::Text(type == 0 ? "Raid_Boss_First_Name" : "Raid_Boss1_First_Name");
        if (ready_boss_name) {
            ready_boss_name->text =
                type == 0 ? "<color=#FF7553>" + ranking_rows::Text("Raid_Boss_Last_Name") + "</color>"
                          : "<color=#53C7FF>" + ranking_rows::Text("Raid_Boss1_Last_Name") + "</color>";
        }
    }
    // Entries left: one free entry a day plus the season pass's extra entry.
    const PlayerInfo* player = PlayerInfo::instance;
    // The counts are a list of their own length, so type is tested against that length and not
    // against the two kinds.
    if (remain_text && player && type >= 0 &&
        type < static_cast<int32_t>(player->Record().raidModeCounts.size())) {
        const int32_t used = player->Record().raidModeCounts[static_cast<size_t>(type)];
        const bool extraSpent = player->Record().seasonPass_daily_raid;
        // With no entry used the text says 2, or 1 once the season pass entry is spent. With one
        // or two used it says 1 while the pass entry is unspent, and otherwise shows the
        // Event_Start_2 text. From three used on, the red text appears whatever the pass says.
        if (used <= 0) {
            remain_text->text = engine::Format(ranking_rows::Text("Event_Start_Remain"), extraSpent ? 1 : 2);
        } else if (used <= 2) {
            remain_text->text = extraSpent ? ranking_rows::Text("Event_Start_2")
                                           : engine::Format(ranking_rows::Text("Event_Start_Remain"), 1);
        } else {
            remain_text->text = "<color=red>" + ranking_rows::Text("Event_Start_3") + "</color>";
        }
    }
    LoadMyRaidRanking(type);
}

void Raid_Manager::Open_Raid_Panel() {
    if (RaidClosed()) return;
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && player->Record().chapter_clear > kRaidChapter) {
        // Hands the kind chosen last to the hook, which may be unset; an empty std::function would
        // throw if called.
        if (characterSelectRaid) characterSelectRaid(raid_type);
        return;
    }
    ChapterNotice();
}

void Raid_Manager::FillOwnRow(Raid_Ranking_Panel* row, int32_t type) {
    PlayerInfo* player = PlayerInfo::instance;
    // The type test has to precede the lookup below, since type indexes my_ranking_raid directly.
    if (!row || !player || type < 0 || type >= kTypes) return;
    const auto& own = player->Record().my_ranking_raid[static_cast<size_t>(type)];
    // The player's own row shows only with a place to show.
    row->gameObject()->SetActive(own.has_value());
    // The row has already been hidden at this point, so a player without a place leaves no old
    // values on screen.
    if (!own) return;
    // The panel corrects the row it shows (no place, missing heroes); the record keeps the corrected row.
    RaidRankingInfo shown = *own;
    // Init_Ranking_Panel changes the record it is given, so it works on a copy and the result is
    // then stored through PlayerInfo.
    row->Init_Ranking_Panel(shown);
    player->SetMyRaidRanking(static_cast<size_t>(type), shown);
}

// Shows the player's own place on the ready page, asking the backend only while it has not yet
// answered for this kind. Later calls draw from the player record.
void Raid_Manager::LoadMyRaidRanking(int32_t type) {
    if (type < 0 || type >= kTypes) return;
    const size_t t = static_cast<size_t>(type);
    if (!isFirst[t]) {
        FillOwnRow(eventTapMyRankingPanel.get(), type);
        return;
    }
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    // loadingMine stops a second request for the same kind while one is under way, for instance
    // when the player flips between the tabs. Load_Ranker sets and tests the same flag.
    if (!server || !player || loadingMine[t]) return;
    // Set before the request, because the callback clears it: in the other order, a reply
    // delivered during the call would leave the flag set and block later requests.
    loadingMine[t] = true;
    const engine::Ref<Raid_Manager> self(this);
    server->Ranking_Raid_Load_My(player->Record().userID, type, [self, type, t](const std::string& code) {
        Raid_Manager* screen = self.get();
        if (!screen) return;
        screen->loadingMine[t] = false;
        // "NO" is an answer too and ends the asking; FillOwnRow then shows or hides the row by
        // what the player record holds. After any other code isFirst stays true, so the next visit
        // to the tab tries again.
        if (code == "OK" || code == "NO") {
            screen->isFirst[t] = false;
            screen->FillOwnRow(screen->eventTapMyRankingPanel.get(), type);
        } else {
            ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
        }
    });
}

void Raid_Manager::Open_Ranking_Panel() {
    Show(next_btn, true);
    Show(previous_btn, false);
    Show_Rank_Category(0);
    if (ranking_panel) ranking_panel->Open();
}

void Raid_Manager::Show_Rank_Category(int32_t type) {
    ranker_page = 1;
    ranker_category = 1;
    // Load_Ranker takes the kind from raid_type and not from an argument, so this must be set
    // before the call below.
    raid_type = type;
    for (int32_t k = 0; k < kTypes; ++k)
        if (ranking_category[static_cast<size_t>(k)])
            ranking_category[static_cast<size_t>(k)]->color = k == type ? color_on : color_off;
    // Drawn from the player record as it stands. When the place has not been fetched yet, the row
    // is filled later, by the second request in Load_Ranker.
    FillOwnRow(myRankingPanel.get(), type);
    Show(next_btn, true);
    Show(previous_btn, false);
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(1, ranking_rows::Language());
    Load_Ranker(1);
}

void Raid_Manager::ShowPage(int32_t type, int32_t page) {
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    if (!server || type < 0 || type >= kTypes) return;
    // Not const, because Init_Ranking_Panel corrects the rows in place; a cached row is therefore
    // already in range when its page is shown again.
    std::vector<Ranking_Raid_Load_Output>& cache = server->Ranking_Raid_Arr[static_cast<size_t>(type)];
    for (int32_t i = 0; i < ranking_rows::kPageRows; ++i) {
        Raid_Ranking_Panel* row = ranking_panels[static_cast<size_t>(i)].get();
        if (!row) continue;
        // With ten rows to a page, the first row of page 2 reads slot (2 - 1) * 10 + 0 = 10.
        const size_t slot = static_cast<size_t>((page - 1) * ranking_rows::kPageRows + i);
        const bool filled = slot < cache.size() && ServerFunctionGameRankings::HasRankingRow(cache[slot]);
        row->gameObject()->SetActive(filled);
        if (filled) row->Init_Ranking_Panel(cache[slot]);
    }
}

// Shows a page of the current kind from the cache, or requests it and draws it when the reply
// comes. After a successful page request it also fetches the player's own place if that is still
// unknown, so the two requests run one after the other.
void Raid_Manager::Load_Ranker(int32_t page) {
    ScrollTop(ranker_content.get());
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t type = raid_type;
    if (!server || !player || type < 0 || type >= kTypes || page < 1 || page > ranking_rows::kPages) return;
    const std::vector<Ranking_Raid_Load_Output>& cache = server->Ranking_Raid_Arr[static_cast<size_t>(type)];
    const size_t first = static_cast<size_t>((page - 1) * ranking_rows::kPageRows);
    // One filled first slot is taken as proof that the page was loaded before.
    if (first < cache.size() && ServerFunctionGameRankings::HasRankingRow(cache[first])) {
        ShowPage(type, page);
        return;
    }
    const engine::Ref<Raid_Manager> self(this);
    const int32_t user = player->Record().userID;
    server->Ranking_Raid_Load(user, type, page, [self, type, page, user](const std::string& code) {
        Raid_Manager* screen = self.get();
        if (!screen) return;
        if (code == "NO") return;
        if (code != "OK") {
            ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
            return;
        }
        screen->ShowPage(type, page);
        const size_t t = static_cast<size_t>(type);
        // The client is looked up again instead of being captured, since it may have stopped
        // running between the request and the reply.
        ServerFunctionGameRankings* again = ServerFunctionGameRankings::Running();
        // Skips the second request when the own place is already known or the ready page is asking
        // for it.
        if (!screen->isFirst[t] || screen->loadingMine[t] || !again) return;
        screen->loadingMine[t] = true;
        again->Ranking_Raid_Load_My(user, type, [self, type, t](const std::string& mine) {
            Raid_Manager* owner = self.get();
            if (!owner) return;
            owner->loadingMine[t] = false;
            if (mine == "OK" || mine == "NO") {
                owner->isFirst[t] = false;
                owner->FillOwnRow(owner->myRankingPanel.get(), type);
            } else {
                ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
            }
        });
    });
}

void Raid_Manager::Next_Ranker() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    // The limits and the buttons work as in the PvP list: the page stays between 1 and kPages, and
    // each button is hidden on the page where it would lead nowhere.
    if (ranker_page >= ranking_rows::kPages) return;
    if (ranker_page == ranking_rows::kPages - 1) Show(next_btn, false);
    Show(previous_btn, true);
    ++ranker_page;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(ranker_page, ranking_rows::Language());
    Load_Ranker(ranker_page);
}

void Raid_Manager::Previous_Ranker() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    if (ranker_page <= 1) return;
    if (ranker_page == 2) Show(previous_btn, false);
    Show(next_btn, true);
    --ranker_page;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(ranker_page, ranking_rows::Language());
    Load_Ranker(ranker_page);
}

void Raid_Manager::Open_Ranker_Info(Ranking_Raid_Load_Output& r) {
    // The plain nickname is kept for Open_User_Info; the escaped form is only for the label.
    shownNickname = r.user_nickname;
    if (info_nickname) info_nickname->text = EscapeRichText(r.user_nickname);
    if (info_ranking) info_ranking->text = ranking_rows::InfoPlaceText(r.ranking, ranking_rows::Language());
    // Has to run before the portraits, names and figure below are looked up. It writes to the
    // caller's record, which for a ranking row is the row's own info.
    CorrectHeroes(r);
    const DataManager* data = DataManager::instance;
    const auto places = Places(r);
    for (size_t k = 0; k < places.size(); ++k) {
        const HeroPlace& place = places[k];
        // Only the second and third places can be empty; the first is drawn as a hero whatever its
        // number.
        const bool empty = k > 0 && *place.hero < 1;
        if (info_hero_images[k]) {
            info_hero_images[k]->sprite =
                empty ? empty_image : ranking_rows::Portrait(*place.hero, *place.skin);
        }
        std::string name, atk, hp, point;
        if (!empty) {
            // Record numbers count from 1 and heroInfo keys from 0, so hero 5 is looked up as key
            // 4. Without design data the iterator is a blank one, which heroFound keeps from being
            // compared or read.
            const auto hero = data ? data->heroInfo.find(*place.hero - 1) : decltype(data->heroInfo.end()){};
            const bool heroFound = data && hero != data->heroInfo.end();
            std::string first = heroFound ? hero->second.heroFirstName : std::string();
            // A known skin replaces the hero's first name but not the last name. If the skin is
            // not in the table, the hero's own first name stays.
            if (*place.skin >= 1 && data) {
                const auto skin = data->heroSkinInfo.find(*place.skin - 1);
                if (skin != data->heroSkinInfo.end()) first = skin->second.skinName;
            }
            name = first + "  " + (heroFound ? hero->second.heroLastName : std::string());
            atk = std::to_string(*place.atk);
            hp = std::to_string(*place.hp);
            point = Grouped(*place.point);
        }
        // Written for empty places as well, where the strings are blank, so values from the player
        // shown before do not remain.
        if (info_hero_name[k]) info_hero_name[k]->text = name;
        if (info_hero_atks[k]) info_hero_atks[k]->text = atk;
        if (info_hero_hps[k]) info_hero_hps[k]->text = hp;
        if (info_hero_points[k]) info_hero_points[k]->text = point;
    }
    // The figure shows the first hero holding the highest points.
    const HeroPlace& best = places[static_cast<size_t>(StrongestHero(r))];
    if (data) {
        const HeroSpinePosInfo* placement = nullptr;
        // The test for at least 1 comes before the subtraction, so the cast to size_t cannot turn
        // a negative number into a huge index. Skin 4 uses skin placement 3, and hero 7 without a
        // skin uses hero placement 6.
        if (*best.skin >= 1 && static_cast<size_t>(*best.skin - 1) < data->heroSkinSpinePosInfos.size()) {
            placement = &data->heroSkinSpinePosInfos[static_cast<size_t>(*best.skin - 1)];
        } else if (*best.skin < 1 && *best.hero >= 1 &&
                   static_cast<size_t>(*best.hero - 1) < data->heroSpinePosInfos.size()) {
            placement = &data->heroSpinePosInfos[static_cast<size_t>(*best.hero - 1)];
        }
        if (placement) {
            infoSpinePosInfo = *placement;
            if (info_spine) {
                // The asset and the placement go in first; Initialize(true) then sets the figure
                // up with them.
                info_spine->skeletonDataAsset = placement->spinData;
                engine::Transform* figure = info_spine->gameObject()->transform();
                figure->SetLocalPosition(engine::Vector3(placement->localPos.x, placement->localPos.y, 0.0f));
                // A size delta exists only on a RectTransform, so a figure with a plain Transform
                // gets position and scale alone.
                if (auto* rect = dynamic_cast<engine::RectTransform*>(figure))
                    rect->SetSizeDelta(placement->sizeDelta);
                figure->SetLocalScale(placement->localScale);
                info_spine->Initialize(true);
            }
        }
    }
    if (info_nametag) info_nametag->sprite = AtlasManager::Find(ranking_rows::kNametagAtlas, r.nametag);
    if (info_panel) info_panel->FastOpen();
}

void Raid_Manager::Open_User_Info() {
    ranking_rows::OpenProfileByNickname(shownNickname, user_info_manager);
}

void Raid_Manager::Open_Raid_Reward() {
    if (raid_reward_panel) raid_reward_panel->FastOpen();
}

void Raid_Manager::Open_Raid_Shop() {
    ScrollTop(shop_content.get());
    const PlayerInfo* player = PlayerInfo::instance;
    // The balance is written on each opening, so it matches the player record at that moment.
    if (my_raid_token && player) my_raid_token->text = std::to_string(player->Record().userRaidToken);
    if (raid_shop_panel) raid_shop_panel->Open();
}

void Raid_Manager::Show_First_Reward(bool is_active) {
    Show(first_reward_alarm, is_active);
}

void Raid_Manager::Check_My_Ranking() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->NameOwnRaidRankings();
}

// ---- a raid ranking row ----

void Raid_Ranking_Panel::Init_Ranking_Panel(Ranking_Raid_Load_Output& ranker_info) {
    // A negative place is read as unranked. This and the hero correction happen before the copy
    // into info, so the caller's record and the row hold the same values.
    if (ranker_info.ranking < 0) ranker_info.ranking = ranking_rows::kUnranked;
    Raid_Manager::CorrectHeroes(ranker_info);
    info = ranker_info;
    Raid_Manager* owner = ranking_manager.get();
    // The first-reward marker follows the kind shown: each raid kind pays its first ranked result once.
    if (owner) owner->Show_First_Reward(info.ranking == ranking_rows::kUnranked);
    if (nickname) nickname->text = EscapeRichText(info.user_nickname);
    if (record) record->text = Grouped(info.raid_point);
    const auto places = Places(info);
    engine::Image* portraits[] = {hero_1.get(), hero_2.get(), hero_3.get()};
    for (size_t k = 0; k < places.size(); ++k) {
        if (!portraits[k]) continue;
        // Same rule as in the popup: the first place is drawn as a hero, the others may show the
        // empty picture.
        const bool empty = k > 0 && *places[k].hero < 1;
        portraits[k]->sprite = empty ? (owner ? owner->empty_image : nullptr)
                                     : ranking_rows::Portrait(*places[k].hero, *places[k].skin);
    }
    static const std::vector<std::shared_ptr<engine::Sprite>> kNone;
    ranking_rows::ApplyPlace(info.ranking, owner ? owner->ranking_image : kNone,
                             owner ? owner->ranking_panel_image : kNone, rank_image.get(), rank_text.get(),
                             rank_panel.get());
    if (nametag) nametag->sprite = AtlasManager::Find(ranking_rows::kNametagAtlas, info.nametag);
}

void Raid_Ranking_Panel::Open_Ranker() {
    // Passes the row's own copy by reference, so corrections made by the popup land in info and
    // not in the page cache.
    if (ranking_manager) ranking_manager->Open_Ranker_Info(info);
}

// ---- the raid shop ----

int32_t Raid_Shop_Manager::Price(int32_t idx) {
    // Items count from 1, so item 8 reads kPrices[7] and costs 30. Any other number gives 0, which
    // every balance that is not negative covers, so Buy_Raid_Shop has to refuse such numbers
    // before it compares.
    static constexpr int32_t kPrices[kItems] = {300, 300, 300, 300, 200, 200, 100, 30, 200, 500};
    return idx >= 1 && idx <= kItems ? kPrices[idx - 1] : 0;
}

std::string Raid_Shop_Manager::GoodsName(int32_t idx) {
    using reward_texts::ScrollName;
    using reward_texts::Text;
    // The scroll slots the items credit (the mastery scrolls, the option scroll) name their goods.
    switch (idx) {
        case 1:
        case 2:
        case 3:
            // Items 1, 2 and 3 name scrolls 9, 10 and 11.
            return ScrollName(8 + idx);
        case 4:
            return Text("Lobby_Equip_Token") + " x5";
        case 5:
            return ScrollName(12);
        case 6:
            return ScrollName(16);
        case 7:
            return ScrollName(14);
        case 8:
            return ScrollName(13) + " x2";
        case 9:
            return "100,000 " + Text("Lobby_Shop_Tap_2");
        case 10:
            return "300,000 " + Text("Lobby_Shop_Tap_2");
        default:
            return {};
    }
}

void Raid_Shop_Manager::SetSelecedShopItmeIdx(int32_t idx) {
    // Only remembers the choice and asks for confirmation; the purchase starts in
    // TouchCheckPanelBuyButton.
    selecedShopItmeIdx = idx;
    if (buyCheckPanel) buyCheckPanel->Open();
}

void Raid_Shop_Manager::TouchCheckPanelBuyButton() {
    if (selecedShopItmeIdx == -1) return;
    const int32_t idx = selecedShopItmeIdx;
    // Cleared before the purchase, so a second press on the confirm button finds -1 and sends
    // nothing.
    selecedShopItmeIdx = -1;
    Buy_Raid_Shop(idx);
}

void Raid_Shop_Manager::Buy_Raid_Shop(int32_t idx) {
    // Only the ten items of the shop exist; any other number is not sent.
    if (idx < 1 || idx > kItems) return;
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    if (!player || !server) return;
    // Compares with the local balance, so a purchase the player plainly cannot pay for costs no
    // request. The backend still decides: its "NO" leads to the same notice below.
    if (player->Record().userRaidToken < Price(idx)) {
        ranking_rows::Notice(ranking_rows::Text("Lobby_Honor_Token_Lack"));
        return;
    }
    const engine::Ref<Raid_Shop_Manager> self(this);
    server->Ranking_Raid_Shop(player->Record().userID, idx, [self, idx](const RaidShopReply& reply) {
        Raid_Shop_Manager* shop = self.get();
        if (!shop) return;
        const std::string& code = reply.msg;
        if (code == "OK") {
            // The record is looked up again when the reply arrives, because the pointer tested
            // before the request may be outdated by then.
            const PlayerInfo* record = PlayerInfo::instance;
            if (shop->my_raid_token && record)
                shop->my_raid_token->text = std::to_string(record->Record().userRaidToken);
            // The popup's hero-token row shows the hero the reply credited.
            RefreshHooks::openRewardPanel(3, idx, reply.raid_shop_token);
        } else if (code == "NO") {
            ranking_rows::Notice(ranking_rows::Text("Lobby_Honor_Token_Lack"));
        } else {
            ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
        }
    });
}

// ---- a hero cell of the raid team picker ----

void Raid_Hero_Slot::Init_Slot(int32_t index, bool has_hero, bool is_selected) {
    // index counts from 0 here and is used directly as the heroInfo key, unlike the hero numbers
    // in ranking records, which count from 1.
    hero_index = index;
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(index) : nullptr;
    if (has_hero) {
        // A hero already in the team stays visible but cannot be pressed again, and its label says
        // so.
        if (slot_btn) slot_btn->interactable = !is_selected;
        if (slot_text)
            slot_text->text = is_selected ? ranking_rows::Text("Lobby_Raid_HeroSelected") : std::string();
        if (hero_image) {
            // heroSkin counts from 0 as well, so skin 0 is a real skin and a negative value means
            // none; the cell then shows the hero's own picture.
            hero_image->sprite = hero && hero->heroSkin >= 0
                                     ? AtlasManager::Find(ranking_rows::kSkinAtlas, hero->heroSkin)
                                     : AtlasManager::Find(ranking_rows::kHeroAtlas, index);
        }
    } else {
        // A hero the player does not have keeps its picture but cannot be picked, and the label is
        // cleared in case the cell was used for another hero before.
        if (slot_btn) slot_btn->interactable = false;
        if (slot_text) slot_text->text.clear();
        if (hero_image) hero_image->sprite = AtlasManager::Find(ranking_rows::kHeroAtlas, index);
    }
    const DataManager* data = DataManager::instance;
    const auto info = data ? data->heroInfo.find(index) : decltype(data->heroInfo.end()){};
    // The data test must stand before the comparison: without design data, info is a blank
    // iterator that belongs to no container.
    if (grade_image && data && info != data->heroInfo.end())
        grade_image->sprite = AtlasManager::Find(ranking_rows::kGradeAtlas, info->second.heroGrade);
}
