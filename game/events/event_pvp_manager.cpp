/*
 * Drives the PvP season page: its season picture, its sub-panels, the remaining time and the start
 * of a battle. Backend answers arrive in callbacks that hold a Ref to the page and test it,
 * because the page may be gone by then. Sub-panels are kept in their fields once made, so later
 * openings reuse them. A battle start, drawn or tutorial, stores the opponent in the player record
 * and then loads the scene; that order matters, as the scene call carries nothing but the scene
 * number.
 */
#include "game/events/event_pvp_manager.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_ranked.h"
#include "game/backend_api/server_function_game_rankings.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/pvp_panels.h"

namespace {
constexpr int32_t kPvpClosedFlag = 1;
constexpr int32_t kPvpTutorialOffFlag2 = 8;
constexpr int32_t kPvpChapterClear = 99;
constexpr int32_t kClosedSeasonAtlas = 2;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}
void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}
// An index outside the list reads as false, so a flag the list does not hold counts as off.
bool Entry(const std::vector<bool>& flags, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(flags.size()) && flags[static_cast<size_t>(index)];
}
}  // namespace

void Event_PVP_Manager::LoadScene(int32_t scene) {
    // Recorded before the manager is looked up, so it holds the requested scene even when there is
    // no manager to load it.
    launchedScene = scene;
    ScenesManager* scenes = ScenesManager::instance;
    if (!scenes) return;
    scenes->gameObject()->SetActive(true);
    scenes->LoadScene(scene);
}

// If the template does not load, the field stays empty, null comes back and the next call tries
// again. Without a host the panel goes under the page itself.
template <typename T>
T* Event_PVP_Manager::MakeOnce(engine::Ref<T>& field, const engine::Ref<PopupFade>& host, const char* path) {
    if (!field) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(path);
        engine::Transform* parent = host ? host->transform() : transform();
        engine::GameObject* made = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        if (made) {
            field = made->GetComponent<T>();
            made->transform()->SetAsFirstSibling();
        }
    }
    return field.get();
}

// Chapter progress must be above 99: a value of 99 gets the notice, 100 goes on to the season.
void Event_PVP_Manager::Open_PVP_Panel() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || player->Record().chapter_clear <= kPvpChapterClear) {
        Notice(engine::Format(Text("Chapter_Error"), "1-5"));
        return;
    }
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    ServerFunctionGameRankings* rankings = ServerFunctionGameRankings::Running();
    // A closed season and a backend that is not running look the same to the player: the closed
    // picture, and no request.
    if (!server || !rankings || Entry(server->serverFlags, kPvpClosedFlag)) {
        if (season_image) season_image->sprite = AtlasManager::Find(kClosedSeasonAtlas, 0);
        return;
    }
    // Season 0 shows the closed picture as well, though the load below still runs. Otherwise
    // parity chooses: season 3 takes season_odd, season 4 season_even.
    if (season_image) {
        season_image->sprite = server->pvp_season == 0
                                   ? AtlasManager::Find(kClosedSeasonAtlas, 0)
                                   : (server->pvp_season % 2 != 0 ? season_odd : season_even);
    }
    if (!isFirst) return;
    const engine::Ref<Event_PVP_Manager> self(this);
    rankings->PVP_Load([self](const Callback_PVP& reply) {
        Event_PVP_Manager* page = self.get();
        const PlayerInfo* record = PlayerInfo::instance;
        if (!page || !record) return;
        if (reply.msg != "OK") {
            Notice(Text("Lobby_ServerError_Detail"));
            return;
        }
        // Cleared only on OK, so after a failed load the next opening asks again.
        page->isFirst = false;
        Ranking_PVP_Load_Output own;
        own.ranking = reply.ranking;
        own.user_index = record->Record().userID;
        own.user_nickname = record->Record().userNickname;
        own.pvp_point = reply.point;
        own.pvp_nametag = record->Record().nametag;
        if (page->my_ranking_panel) page->my_ranking_panel->Init_Ranking_Panel(own);
    });
}

void Event_PVP_Manager::Open_Ranker_Panel() {
    PVP_Ranker_Manager* list = MakeOnce(ranker_manager, ranker_parent, kRankerPath);
    if (list) {
        // The list gets its callback before it opens, so a row picked in it can reach this page.
        list->pvp_manager = engine::Ref<engine::Behaviour>(this);
        const engine::Ref<Event_PVP_Manager> self(this);
        list->openRankerInfo = [self](int32_t user, int32_t ranking, const std::string& nickname,
                                      int32_t point, int32_t nametag) {
            if (self) self->Open_Ranker_Info(user, ranking, nickname, point, nametag);
        };
        list->Open_Panel();
    }
    if (ranker_parent) ranker_parent->Open();
}

// Joins two sources: the list row supplies name, rank, points and nametag, which travel in the
// callback, and the backend adds the roster. The panel opens once both are there, so a failed
// answer gives a notice and no half-filled panel.
void Event_PVP_Manager::Open_Ranker_Info(int32_t user_index, int32_t ranking, const std::string& nickname,
                                         int32_t point, int32_t nametag) {
    MakeOnce(ranker_info_manager, ranker_info_parent, kRankerInfoPath);
    ServerFunctionGameRankings* server = ServerFunctionGameRankings::Running();
    if (!server) return;
    const engine::Ref<Event_PVP_Manager> self(this);
    server->PVP_Load_Ranking_Detail(
        user_index, [self, ranking, nickname, point, nametag](const Callback_PVP_Ranking_Detail& reply) {
            Event_PVP_Manager* page = self.get();
            if (!page) return;
            if (reply.msg != "OK") {
                Notice(Text("Lobby_ServerError_Detail"));
                return;
            }
            Ranker_Info info;
            info.user_nickname = nickname;
            info.ranking = ranking;
            info.pvp_point = point;
            info.hero_index = reply.hero_index.value_or(std::vector<int32_t>{});
            info.hero_skin = reply.hero_skin.value_or(std::vector<int32_t>{});
            info.hero_combat = reply.hero_combat.value_or(std::vector<int32_t>{});
            info.nametag = nametag;
            if (page->ranker_info_manager) page->ranker_info_manager->Open_Panel(info);
            if (page->ranker_info_parent) page->ranker_info_parent->FastOpen();
        });
}

void Event_PVP_Manager::Open_Reward_Panel() {
    if (PVP_Reward_Panel* panel = MakeOnce(reward_panel, reward_parent, kRewardPath))
        panel->Open_First(Remain_Time());
    if (reward_parent) reward_parent->FastOpen();
}

void Event_PVP_Manager::Open_Description_Panel() {
    if (PVP_Description_Manager* panel = MakeOnce(description_panel, description_parent, kDescriptionPath))
        panel->Open_First(Remain_Time());
    if (description_parent) description_parent->Open();
}

// Minutes appear only in the last hour: 40 minutes left shows 40, while 2 days 3 hours 40 minutes
// shows 2 and 3 and drops the 40. A span of exactly zero is not yet over and reads as 0 minutes.
std::string Event_PVP_Manager::RemainText(const engine::DateTime& end, const engine::DateTime& now) {
    const engine::TimeSpan span = end - now;
    if (span.TotalSeconds() < 0.0) return Text("Top_Season_End");
    if (span.Days() == 0 && span.Hours() == 0) {
        return Text("Ranking_Season_Remain") + std::to_string(span.Minutes()) +
               Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
    }
    return Text("Ranking_Season_Remain") + std::to_string(span.Days()) + Text("SeasonPass_Remain_Day") + " " +
           std::to_string(span.Hours()) + Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain");
}

std::string Event_PVP_Manager::Remain_Time() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const engine::DateTime end = server ? server->pvp_end_date : engine::DateTime();
    // One clock reading feeds both the span and the text, so the two agree.
    const engine::DateTime now = ServerFunctionAccount::ServerNow();
    Remain_Span = end - now;
    remain_time = RemainText(end, now);
    return remain_time;
}

void Event_PVP_Manager::Click_Start() {
    PlayerInfo* player = PlayerInfo::instance;
    const ServerFunctionAccount* account = ServerFunctionAccount::instance;
    ServerFunctionGameRanked* server = ServerFunctionGameRanked::Running();
    if (!player) return;
    // The tutorial comes before the backend check because its opponent is built locally. Entry 8
    // of serverFlags_2 switches it off; without an account object it stays on.
    if (player->Record().tutorial_index == kPvpTutorialStep &&
        !(account && Entry(account->serverFlags_2, kPvpTutorialOffFlag2))) {
        StartPvpTutorial();
        return;
    }
    if (!server) return;
    const engine::Ref<Event_PVP_Manager> self(this);
    server->PVP_Start(player->Record().userID, [self](const Callback_PVP_Start& reply) {
        PlayerInfo* record = PlayerInfo::instance;
        if (!self || !record) return;
        if (reply.msg == "NO") {
            Notice(Text("PVP_No_Opponent"));
            return;
        }
        if (reply.msg != "OK") {
            Notice(Text("Lobby_ServerError_Detail"));
            return;
        }
        record->SetPvpOpponent(reply);
        self->LoadScene(ScenesManager::kPvpStage);
    });
}

// Builds the same reply type a drawn opponent arrives in, msg included, so both kinds of start
// store it the same way. Without a player a default reply comes back.
Callback_PVP_Start Event_PVP_Manager::TutorialOpponent() {
    Callback_PVP_Start opponent;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return opponent;
    opponent.user_index = -1;
    opponent.user_nickname = player->Record().userNickname;
    opponent.pvp_point = kTutorialPoints;
    // The battle reads every opponent as the backend numbers it: heroes from 1, skins and colour variants
    // from 1 with 0 for none. The record numbers them from 0 with -1 for none, so each is shifted by one.
    std::vector<int32_t> heroes, skins, chromas, combats;
    // One pass fills all four lists, so a position means the same hero in each. A hero with
    // heroIdx 0, heroSkin -1 and hero_chroma 2 is stored as 1, 0 and 3; hero_combat is copied
    // unshifted.
    for (const auto& [key, hero] : player->Record().userHeroInfo) {
        heroes.push_back(hero.heroIdx + 1);
        skins.push_back(hero.heroSkin + 1);
        chromas.push_back(hero.hero_chroma + 1);
        combats.push_back(hero.hero_combat);
    }
    opponent.hero_index = std::move(heroes);
    opponent.hero_skin = std::move(skins);
    opponent.hero_chroma = std::move(chromas);
    opponent.hero_combat = std::move(combats);
    opponent.msg = "OK";
    return opponent;
}

void Event_PVP_Manager::StartPvpTutorial() {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    player->SetPvpOpponent(TutorialOpponent());
    LoadScene(ScenesManager::kPvpStageTutorial);
}
