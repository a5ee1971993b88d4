/*
 * Fills the PvP season's screens. A ranking page is drawn from the rankings client's cache, or
 * requested first when its opening slot is empty, and written into a fixed set of row panels. A
 * row keeps the values it was given, and its button passes them on through the list's hook or its
 * own. The popup keeps a copy of the record it shows, so that the profile can later be opened by
 * the same nickname. The reward and rules pages switch between two contents each and request
 * nothing.
 */
#include "game/social/pvp_panels.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/backend/server_function.h"
#include "game/account/ranking/pvp_tier.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_rows.h"

using ranking_rows::Show;

namespace {
// Missing data counts as open: without an account server, or with a flag list too short, the
// answer is false. The flag number is 1, so the list needs at least two entries before it may be
// indexed.
bool PvpClosed() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const int32_t flag = PVP_Ranker_Manager::kPvpClosedFlag;
    return server && flag < static_cast<int32_t>(server->serverFlags.size()) && server->serverFlags[flag];
}
}  // namespace

// ---- the ranking list ----

void PVP_Ranker_Manager::Awake() {
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    if (!PvpClosed() && server) server->ResetPvpRankings();
}

void PVP_Ranker_Manager::Open_Panel() {
    Show(next_btn, true);
    Show(previous_btn, false);
    Show_Rank();
}

// Starts the list over at page 1. The page number, range text and buttons are set here because
// Load_Ranker only scrolls, fetches and draws the page it is given.
void PVP_Ranker_Manager::Show_Rank() {
    Show(next_btn, true);
    Show(previous_btn, false);
    ranker_page = 1;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(1, ranking_rows::Language());
    Load_Ranker(1);
}

void PVP_Ranker_Manager::Next_Ranker() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    // The click sounds even when there is no further page, but the step ends here, which keeps
    // ranker_page from passing kPages.
    if (ranker_page >= ranking_rows::kPages) return;
    // Tested before the increment: standing on kPages - 1 means that the step below enters the
    // last page.
    if (ranker_page == ranking_rows::kPages - 1) Show(next_btn, false);
    Show(previous_btn, true);
    ++ranker_page;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(ranker_page, ranking_rows::Language());
    Load_Ranker(ranker_page);
}

void PVP_Ranker_Manager::Previous_Ranker() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    if (ranker_page <= 1) return;
    // From page 2 the step back lands on page 1, which has nothing before it. The next button can
    // return untested, since a step back cannot end on the last page.
    if (ranker_page == 2) Show(previous_btn, false);
    Show(next_btn, true);
    --ranker_page;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(ranker_page, ranking_rows::Language());
    Load_Ranker(ranker_page);
}

void PVP_Ranker_Manager::ShowPage(int32_t page) {
    const ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    if (!server) return;
    const std::vector<Ranking_PVP_Load_Output>& cache = server->Ranking_PVP_Arr;
    // ranking_panels holds ten rows and is indexed without a bounds test, so kPageRows must not
    // exceed ten.
    for (int32_t i = 0; i < ranking_rows::kPageRows; ++i) {
        PVP_Ranking_Panel* row = ranking_panels[static_cast<size_t>(i)].get();
        if (!row) continue;
        // Pages count from 1, slots from 0. With ten rows to a page, i = 4 on page 3 reads slot (3
        // - 1) * 10 + 4 = 24.
        const size_t slot = static_cast<size_t>((page - 1) * ranking_rows::kPageRows + i);
        // The size test comes first because it keeps cache[slot] in range. An unfilled slot hides
        // its panel, so a short page does not leave rows of the page shown before.
        const bool filled = slot < cache.size() && ServerFunctionGameRankings::HasRankingRow(cache[slot]);
        row->gameObject()->SetActive(filled);
        if (filled) row->Init_Ranking_Panel(cache[slot]);
    }
}

void PVP_Ranker_Manager::Load_Ranker(int32_t page) {
    if (ranker_content) ranker_content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    const ServerFunctionAccount* account = ServerFunctionAccount::instance;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !account || !player || page < 1 || page > ranking_rows::kPages) return;
    const size_t first = static_cast<size_t>((page - 1) * ranking_rows::kPageRows);
    // The first slot stands for the whole page: when it is filled, the page is drawn at once and
    // no request goes out.
    if (first < server->Ranking_PVP_Arr.size() &&
        ServerFunctionGameRankings::HasRankingRow(server->Ranking_PVP_Arr[first])) {
        ShowPage(page);
        return;
    }
    // The reply may arrive after the list is gone, so the callback holds a Ref and tests it before
    // touching the list.
    const engine::Ref<PVP_Ranker_Manager> self(this);
    server->PVP_Load_Ranking(player->Record().userID, account->pvp_season, page,
                             [self, page](const std::string& code) {
                                 PVP_Ranker_Manager* list = self.get();
                                 if (!list) return;
                                 if (code == "OK") {
                                     // The reply brings only a code; ShowPage reads the rows
                                     // themselves from the client's cache.
                                     list->ShowPage(page);
                                 } else {
                                     ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
                                 }
                             });
}

void PVP_Ranker_Manager::Open_Ranker_Info(int32_t user_index, int32_t ranking, const std::string& nickname,
                                          int32_t point, int32_t nametag) {
    // Calling an empty std::function throws, so the hook is tested first.
    if (openRankerInfo) openRankerInfo(user_index, ranking, nickname, point, nametag);
}

// ---- a ranking row ----

void PVP_Ranking_Panel::Init_Ranking_Panel(const Ranking_PVP_Load_Output& row) {
    // Place 0 stands for no place and is kept as 99999, the same number the popup uses.
    info_ranking = row.ranking == 0 ? kUnranked : row.ranking;
    info_user_index = row.user_index;
    // Kept unescaped, because the popup escapes the name for its own label; an escaped one would
    // be escaped twice.
    info_nickname = row.user_nickname;
    info_point = row.pvp_point;
    if (nickname) nickname->text = EscapeRichText(row.user_nickname);
    if (point) point->text = std::to_string(row.pvp_point);
    if (tier_image)
        tier_image->sprite = AtlasManager::Find(ranking_rows::kTierAtlas, pvp_tier::TierOf(row.pvp_point));
    // The medals and backgrounds are the tower ranking screen's.
    static const std::vector<std::shared_ptr<engine::Sprite>> kNone;
    const Ranking_Manager* tower = Ranking_Manager::instance;
    ranking_rows::ApplyPlace(info_ranking, tower ? tower->ranking_image : kNone,
                             tower ? tower->ranking_panel_image : kNone, rank_image.get(), rank_text.get(),
                             rank_panel.get());
    const PlayerInfo* player = PlayerInfo::instance;
    // For the player's own row the tag comes from the local record, even when the ranking row
    // carries a different one.
    info_nametag =
        player && row.user_index == player->Record().userID ? player->Record().nametag : row.pvp_nametag;
    if (nametag) nametag->sprite = AtlasManager::Find(ranking_rows::kNametagAtlas, info_nametag);
}

void PVP_Ranking_Panel::Open_Ranker_me() {
    if (openRankerInfo)
        openRankerInfo(info_user_index, info_ranking, info_nickname, info_point, info_nametag);
}

void PVP_Ranking_Panel::Open_Ranker() {
    // A list row has a ranking_manager and goes through the list's hook; a row without one falls
    // back to its own hook.
    if (ranking_manager) {
        ranking_manager->Open_Ranker_Info(info_user_index, info_ranking, info_nickname, info_point,
                                          info_nametag);
    } else {
        Open_Ranker_me();
    }
}

// ---- the ranker popup ----

void PVP_Ranker_Info_Manager::Open_Panel(const Ranker_Info& info) {
    shown = info;
    if (shown.ranking == 0) shown.ranking = PVP_Ranking_Panel::kUnranked;
    if (user_nickname) user_nickname->text = EscapeRichText(shown.user_nickname);
    if (tier_text) tier_text->text = std::to_string(shown.pvp_point);
    if (tier_image)
        tier_image->sprite = AtlasManager::Find(ranking_rows::kTierAtlas, pvp_tier::TierOf(shown.pvp_point));
    if (rank_text) rank_text->text = ranking_rows::InfoPlaceText(shown.ranking, ranking_rows::Language());

    const DataManager* data = DataManager::instance;
    const int32_t heroes = ranking_rows::HeroRows();
    const int32_t skins = ranking_rows::SkinRows();
    // i walks the record and k the popup's places. A hero number outside 1 to heroes uses up no
    // place: with {3, 0, 5}, heroes 3 and 5 fill places 0 and 1, and hero 5 still reads its skin
    // and combat power at index 2.
    size_t k = 0;
    for (size_t i = 0; i < shown.hero_index.size(); ++i) {
        const int32_t hero = shown.hero_index[i];
        if (hero > heroes || hero < 1) continue;
        // The skin and combat arrays may be shorter than the hero array; a missing entry reads as
        // 0.
        int32_t skin = i < shown.hero_skin.size() ? shown.hero_skin[i] : 0;
        if (skin > skins) skin = 0;
        const int32_t combat = i < shown.hero_combat.size() ? shown.hero_combat[i] : 0;
        if (k < hero_images.size() && hero_images[k]) {
            hero_images[k]->sprite = ranking_rows::Portrait(hero, skin);
            hero_images[k]->gameObject()->SetActive(true);
        }
        if (k < hero_combats.size() && hero_combats[k]) {
            hero_combats[k]->text = std::to_string(combat);
            hero_combats[k]->gameObject()->SetActive(true);
        }
        // The large figure shows the first valid hero. Placements are stored from 0: skin 4 reads
        // heroSkinSpinePosInfos[3], while hero 3 without a skin reads heroSpinePosInfos[2].
        if (k == 0 && data) {
            const HeroSpinePosInfo* placement = nullptr;
            if (skin >= 1 && static_cast<size_t>(skin - 1) < data->heroSkinSpinePosInfos.size())
                placement = &data->heroSkinSpinePosInfos[static_cast<size_t>(skin - 1)];
            else if (skin < 1 && static_cast<size_t>(hero - 1) < data->heroSpinePosInfos.size())
                placement = &data->heroSpinePosInfos[static_cast<size_t>(hero - 1)];
            if (placement) {
                infoSpinePosInfo = *placement;
                if (info_spine) {
                    // The asset is assigned before Initialize(true), which sets the figure up from
                    // it.
                    info_spine->skeletonDataAsset = placement->spinData;
                    engine::Transform* figure = info_spine->gameObject()->transform();
                    figure->SetLocalPosition(
                        engine::Vector3(placement->localPos.x, placement->localPos.y, 0.0f));
                    if (auto* rect = dynamic_cast<engine::RectTransform*>(figure))
                        rect->SetSizeDelta(placement->sizeDelta);
                    figure->SetLocalScale(placement->localScale);
                    info_spine->Initialize(true);
                }
            }
        }
        ++k;
    }
    // Every hero place after the last one shown is hidden whole: its portrait and its combat power, so that
    // neither an earlier roster's number nor the number's name over a blank stays.
    for (size_t rest = k; rest < hero_images.size(); ++rest)
        if (hero_images[rest]) hero_images[rest]->gameObject()->SetActive(false);
    for (size_t rest = k; rest < hero_combats.size(); ++rest)
        if (hero_combats[rest]) hero_combats[rest]->gameObject()->SetActive(false);
    if (nametag) nametag->sprite = AtlasManager::Find(ranking_rows::kNametagAtlas, shown.nametag);
}

void PVP_Ranker_Info_Manager::Open_User_Info() {
    ranking_rows::OpenProfileByNickname(shown.user_nickname, user_info_manager);
}

// ---- the reward table and the rules ----

void PVP_Reward_Panel::Open_First(const std::string& remain) {
    if (remain_time) remain_time->text = remain;
    Click_Category(1);
}

void PVP_Reward_Panel::Click_Category(int32_t is_nametag) {
    // The argument and the stored category run in opposite directions: 1 is stored as 0, and any
    // other value as 1. The shown tab's own button is disabled.
    const bool nametags = is_nametag == 1;
    if (nametag_btn) nametag_btn->interactable = !nametags;
    if (ruby_btn) ruby_btn->interactable = nametags;
    Show(nametag_content, nametags);
    Show(ruby_content, !nametags);
    category = nametags ? 0 : 1;
}

void PVP_Description_Manager::Open_First(const std::string& remain) {
    if (remain_time) remain_time->text = remain;
    Open_Tab(0);
}

void PVP_Description_Manager::Open_Tab(int32_t page) {
    if (page == 0) {
        Show(tier_panel, false);
        Show(info_panel, true);
        if (description_rt) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(description_rt.get());
    } else if (page == 1) {
        Show(info_panel, false);
        Show(tier_panel, true);
    } else {
        // An unknown page returns before the assignment below, so tab keeps naming the page that
        // is visible.
        return;
    }
    tab = page;
}
