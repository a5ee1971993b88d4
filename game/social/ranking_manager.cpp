/*
 * Drives the tower ranking screen: a category and page are chosen, and the rows are drawn from the
 * backend client's caches or requested first when the page is not there yet. Opening the screen,
 * choosing a tab and turning a page all end in Load_Ranker, which draws through ShowPage either at
 * once or after the reply. A successful page reply also asks for the player's own rows until that
 * load has succeeded once. ranker_category and ranker_page hold the position from which the page
 * buttons move. The info popup is filled from one row's values and keeps the nickname for opening
 * the profile.
 */
#include "game/social/ranking_manager.h"

#include <optional>
#include <string>

#include "engine/core/instance_slot.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/account/backend/server_function.h"
#include "game/account/options/option_hooks.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/ranking_panel.h"
#include "game/social/ranking_rows.h"

using ranking_rows::Show;

namespace {
// The tab text colours of tower types 1 to 3.
const engine::Color kTabTextColors[] = {engine::Color(0.654902f, 0.90588236f, 1.0f, 1.0f),
                                        engine::Color(0.6627451f, 1.0f, 0.654902f, 1.0f),
                                        engine::Color(0.92156863f, 0.654902f, 1.0f, 1.0f)};
// Opacity of the icon and text of a tab that is not selected; its button stays opaque and is
// darkened through its colour instead.
constexpr float kDimmedAlpha = 0.5882353f;
constexpr float kDimmedButton = 0.81f;

// Empty parts are kept so that later entries stay in their place: "3,,7" gives "3", "" and "7",
// and a trailing comma adds an empty last part. An empty list gives no parts at all.
std::vector<std::string> SplitCommas(const std::string& list) {
    std::vector<std::string> parts;
    if (list.empty()) return parts;
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        parts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

// A whole decimal number, or nullopt.
std::optional<int32_t> ParseIndex(const std::string& text) {
    // Nine digits at most keep the sum below inside int32_t: the largest result is 999999999,
    // while ten digits could overflow.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int32_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Builds the number digit by digit: "12" goes from 0 to 1, then to 1 * 10 + 2 = 12. A sign
        // or a space has already ended the parse.
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

Ranking_Manager* Ranking_Manager::instance = nullptr;

void Ranking_Manager::Awake() {
    engine::ClaimInstance(instance, this);
    // Set together with the cache reset below, so that the own rows are requested again along with
    // the pages.
    isFirst = true;
    // Every lobby visit starts with empty page caches.
    if (ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running())
        server->ResetTopRankings();
}

void Ranking_Manager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
    // The hook is cleared with this object as the key, so it does not stay behind pointing at a
    // destroyed screen.
    OptionHooks::CheckMyTowerRanking.Clear(this);
}

// Returns a pointer into the running client's own list, not a copy, so callers fetch it anew
// instead of storing it. Null means either no running client or an unknown category, and callers
// have to check for it.
std::vector<Ranking_Top_Load_Output>* Ranking_Manager::Cache(int32_t category) {
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    if (!server) return nullptr;
    switch (category) {
        case 1:
            return &server->Ranking_Top_Arr_1;
        case 2:
            return &server->Ranking_Top_Arr_2;
        case 3:
            return &server->Ranking_Top_Arr_3;
        default:
            return nullptr;
    }
}

// Only the vertical offset goes back to 0; the horizontal one is kept. A null content is accepted.
void Ranking_Manager::ScrollTop(engine::RectTransform* content) {
    if (content) content->SetAnchoredPosition(engine::Vector2(content->anchoredPosition().x, 0.0f));
}

void Ranking_Manager::Open_Ranking_Panel() {
    Show(next_btn, true);
    Show(previous_btn, false);
    ranker_category = 1;
    ranker_page = 1;
    // Fills the tabs, own row and first page before the panel opens; a page that is not cached
    // arrives later through the reply.
    Show_Rank_Category(1);
    if (ranking_panel) ranking_panel->Open();
}

void Ranking_Manager::Show_Rank_Category(int32_t category) {
    for (int32_t k = 0; k < kCategories; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Categories count from 1 and the arrays from 0: category 2 selects k = 1, the second
        // button, icon and text colour.
        const bool selected = k == category - 1;
        if (category_btn[i]) {
            category_btn[i]->color = selected
                                         ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                         : engine::Color(kDimmedButton, kDimmedButton, kDimmedButton, 1.0f);
        }
        if (category_icon[i]) {
            engine::Color c = category_icon[i]->color;
            c.a = selected ? 1.0f : kDimmedAlpha;
            category_icon[i]->color = c;
        }
        if (category_text[i]) {
            // The colour is copied before its alpha changes, so the shared table keeps its full
            // opacity. The icon above keeps its own red, green and blue in the same way.
            engine::Color c = kTabTextColors[i];
            c.a = selected ? 1.0f : kDimmedAlpha;
            category_text[i]->color = c;
        }
    }
    const PlayerInfo* player = PlayerInfo::instance;
    if (player && category >= 1 && category <= kCategories) {
        // The own place is optional: without a value the row is hidden and not filled, so the
        // dereference below is reached only with a row present.
        const auto& own = player->Record().my_ranking[static_cast<size_t>(category - 1)];
        // The player's own row shows only with a place to show.
        if (myRankingPanel) myRankingPanel->gameObject()->SetActive(own.has_value());
        if (own && myRankingPanel) myRankingPanel->Init_Ranking_Panel(*own);
    }
    Show(next_btn, true);
    Show(previous_btn, false);
    // Both position fields must be set along with the button states above, since Next_Ranker and
    // Previous_Ranker work from them and would otherwise turn the pages of the former category.
    ranker_category = category;
    ranker_page = 1;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(1, ranking_rows::Language());
    Load_Ranker(category, 1);
}

void Ranking_Manager::ShowPage(int32_t category, int32_t page) {
    const std::vector<Ranking_Top_Load_Output>* cache = Cache(category);
    if (!cache) return;
    for (int32_t i = 0; i < ranking_rows::kPageRows; ++i) {
        Ranking_Panel* row = ranking_panels[static_cast<size_t>(i)].get();
        if (!row) continue;
        // Position in the category's list, which holds its pages one after another: with ten rows
        // a page, row 0 of page 2 is slot 10 and row 9 of page 10 is slot 99.
        const size_t slot = static_cast<size_t>((page - 1) * ranking_rows::kPageRows + i);
        // The size test must come first, because a list may end before this slot. A slot without a
        // ranking row hides its panel, so nothing from the page shown before remains.
        const bool filled = slot < cache->size() && ServerFunctionGameRankings::HasRankingRow((*cache)[slot]);
        row->gameObject()->SetActive(filled);
        if (filled) row->Init_Ranking_Panel((*cache)[slot]);
    }
}

// Shows one page, from the cache if possible. The list scrolls to its top even when the arguments
// are then rejected or a request is still needed.
void Ranking_Manager::Load_Ranker(int32_t category, int32_t page) {
    ScrollTop(ranker_content.get());
    const std::vector<Ranking_Top_Load_Output>* cache = Cache(category);
    if (!cache || page < 1 || page > ranking_rows::kPages) return;
    const size_t first = static_cast<size_t>((page - 1) * ranking_rows::kPageRows);
    // The page's first row stands for the whole page: if it is present, the page counts as loaded
    // and no request is sent, even if later rows are empty.
    if (first < cache->size() && ServerFunctionGameRankings::HasRankingRow((*cache)[first])) {
        ShowPage(category, page);
        return;
    }
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    const engine::Ref<Ranking_Manager> self(this);
    server->Ranking_Top_Load(player->Record().userID, category, page,
                             [self, category, page](const std::string& code) {
                                 // The reply can arrive after the screen is gone, so the Ref is
                                 // resolved again here and the reply dropped when it gives null.
                                 Ranking_Manager* screen = self.get();
                                 if (!screen) return;
                                 if (code == "OK") {
                                     screen->ShowPage(category, page);
                                     // Own rows are requested after a page reply and not on a
                                     // cache hit; LoadMyTopRanking itself turns away repeated
                                     // calls.
                                     screen->LoadMyTopRanking();
                                 } else if (code != "NO") {
                                     // "NO" is passed over silently; any other code but "OK"
                                     // brings up the server error notice.
                                     ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
                                 }
                             });
}

void Ranking_Manager::Next_Ranker() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    if (ranker_page >= ranking_rows::kPages) return;
    // Tested before the page number goes up: with ten pages, the step from 9 to 10 hides the next
    // button, as no page follows.
    if (ranker_page == ranking_rows::kPages - 1) Show(next_btn, false);
    Show(previous_btn, true);
    ++ranker_page;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(ranker_page, ranking_rows::Language());
    Load_Ranker(ranker_category, ranker_page);
}

void Ranking_Manager::Previous_Ranker() {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
    if (ranker_page <= 1) return;
    // The step from page 2 to page 1 hides the previous button. At page 1 the check above has
    // already returned.
    if (ranker_page == 2) Show(previous_btn, false);
    Show(next_btn, true);
    --ranker_page;
    if (ranking_text) ranking_text->text = ranking_rows::PageRangeText(ranker_page, ranking_rows::Language());
    Load_Ranker(ranker_category, ranker_page);
}

void Ranking_Manager::Open_Ranker_Info(int32_t ranking, const std::string& nickname, int32_t floor,
                                       const std::string& record, int32_t character_index,
                                       int32_t character_skin, int32_t character_atk, int32_t character_hp,
                                       const std::string& skill_list, int32_t nametag) {
    // Kept unescaped because Open_User_Info looks the profile up by this nickname; the escaped
    // form below is for display only.
    shownNickname = nickname;
    if (info_nickname) info_nickname->text = EscapeRichText(nickname);
    if (info_nametag) info_nametag->sprite = AtlasManager::Find(ranking_rows::kNametagAtlas, nametag);
    if (info_ranking) info_ranking->text = ranking_rows::InfoPlaceText(ranking, ranking_rows::Language());
    if (info_floor) info_floor->text = std::to_string(floor);
    if (info_record) info_record->text = EscapeRichText(record);
    if (info_atk) info_atk->text = std::to_string(character_atk);
    if (info_hp) info_hp->text = std::to_string(character_hp);

    // The figure: the skin's placement when hero and skin are in the tables, else the hero's (hero 1
    // for a hero beyond the table).
    const DataManager* data = DataManager::instance;
    if (data) {
        const bool heroKnown = character_index >= 1 && character_index <= ranking_rows::HeroRows();
        // A skin counts only together with a known hero. When both are in range but the skin has
        // no placement entry, placement stays null and the figure is left as it was.
        const bool withSkin = heroKnown && character_skin >= 1 && character_skin <= ranking_rows::SkinRows();
        const HeroSpinePosInfo* placement = nullptr;
        if (withSkin && static_cast<size_t>(character_skin - 1) < data->heroSkinSpinePosInfos.size()) {
            placement = &data->heroSkinSpinePosInfos[static_cast<size_t>(character_skin - 1)];
        } else if (!withSkin) {
            const size_t h = heroKnown ? static_cast<size_t>(character_index - 1) : 0;
            if (h < data->heroSpinePosInfos.size()) placement = &data->heroSpinePosInfos[h];
        }
        if (placement) {
            infoSpinePosInfo = *placement;
            if (info_spine) {
                info_spine->skeletonDataAsset = placement->spinData;
                engine::Transform* figure = info_spine->gameObject()->transform();
                figure->SetLocalPosition(engine::Vector3(placement->localPos.x, placement->localPos.y, 0.0f));
                // The size is set only if the figure's transform is a RectTransform; position and
                // scale apply to either kind.
                if (auto* rect = dynamic_cast<engine::RectTransform*>(figure))
                    rect->SetSizeDelta(placement->sizeDelta);
                figure->SetLocalScale(placement->localScale);
                // Comes last, once the new skeleton asset and the placement are set.
                info_spine->Initialize(true);
            }
        }
    }

    // The skills picked in the run, one cell each; the rest hidden.
    const std::vector<std::string> skills = SplitCommas(skill_list);
    for (size_t j = 0; j < infoSkillImages.size(); ++j) {
        engine::Image* cell = infoSkillImages[j].get();
        if (!cell) continue;
        // Cells and list entries are matched by position, so an entry that is no number hides its
        // own cell without shifting the others. Entries beyond the last cell are not shown.
        const std::optional<int32_t> index = j < skills.size() ? ParseIndex(skills[j]) : std::nullopt;
        cell->gameObject()->SetActive(index.has_value());
        if (index) {
            cell->sprite = AtlasManager::Find(ranking_rows::kSkillAtlas, *index);
        }
    }
    if (skillContent) {
        // Switching cells on and off changes the content's layout, so it is rebuilt at once,
        // before the content is moved back to its horizontal start.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(skillContent.get());
        skillContent->SetAnchoredPosition(engine::Vector2(0.0f, skillContent->anchoredPosition().y));
    }
    if (info_panel) info_panel->FastOpen();
}

void Ranking_Manager::Open_User_Info() {
    ranking_rows::OpenProfileByNickname(shownNickname, user_info_manager);
}

void Ranking_Manager::Open_Top_Reward() {
    ScrollTop(reward_content.get());
    Remain_Time();
    if (top_reward_panel) top_reward_panel->FastOpen();
}

void Ranking_Manager::Remain_Time() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const engine::DateTime end = server ? server->top_end_date : engine::DateTime();
    Remain_Span = end - ServerFunctionAccount::ServerNow();
    // A span below zero hides both texts; a span of exactly zero is still written out.
    if (Remain_Span.TotalSeconds() < 0.0) {
        Show(remain_time, false);
        Show(remain_time_2, false);
        return;
    }
    const std::string text = ranking_rows::RemainText(Remain_Span);
    if (remain_time) remain_time->text = text;
    if (remain_time_2) remain_time_2->text = text;
}

void Ranking_Manager::LoadMyTopRanking() {
    // Two guards: isFirst ends the requests after a success, and isLoadingMine stops a second one
    // while the first is under way. A failed load clears only the latter, so a later page reply
    // tries again.
    if (!isFirst || isLoadingMine) return;
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    if (!server || !player) return;
    isLoadingMine = true;
    const engine::Ref<Ranking_Manager> self(this);
    server->Ranking_Top_Load_My(player->Record().userID, [self](const std::string& code) {
        Ranking_Manager* screen = self.get();
        if (!screen) return;
        screen->isLoadingMine = false;
        if (code == "OK") {
            screen->isFirst = false;
            if (screen->onMyTopRankingLoaded) screen->onMyTopRankingLoaded();
        } else if (code != "NO") {
            ranking_rows::Notice(ranking_rows::Text("Lobby_ServerError_Detail"));
        }
    });
}

void Ranking_Manager::Check_My_Ranking() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->NameOwnTopRankings();
}
