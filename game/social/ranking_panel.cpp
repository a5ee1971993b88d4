/*
 * Fills one tower ranking row from a loaded record and keeps the record's values, so that a later
 * tap can hand them to the owning Ranking_Manager for its info popup. Init_Ranking_Panel has to
 * run before Open_Ranker, which reads nothing but those kept values.
 */
#include "game/social/ranking_panel.h"

#include <string>

#include "game/account/record/player_info.h"
#include "game/foundation/localisation/escape_rich_text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/lobby_info_manager.h"
#include "game/social/ranking_manager.h"
#include "game/social/ranking_rows.h"

void Ranking_Panel::Init_Ranking_Panel(const Ranking_Top_Load_Output& ranker_info) {
    // A negative place becomes the unranked value here, so the row and the popup both work from
    // the corrected number.
    info_ranking = ranker_info.ranking < 0 ? ranking_rows::kUnranked : ranker_info.ranking;
    info_user_index = ranker_info.user_index;
    info_nickname = ranker_info.user_nickname;
    info_floor = ranker_info.top_floor;
    info_record = ranker_info.top_record;
    info_character = ranker_info.top_character;
    info_character_skin = ranker_info.top_character_skin;
    info_character_atk = ranker_info.top_character_atk;
    info_character_hp = ranker_info.top_character_hp;
    info_skill_list = ranker_info.top_skill_list;

    if (nickname) nickname->text = EscapeRichText(ranker_info.user_nickname);
    if (floor) floor->text = Lobby_Info_Manager::FloorText(ranker_info.top_floor);
    if (record) record->text = EscapeRichText(ranker_info.top_record);

    // Corrected copies, used for the portrait only: an unknown hero becomes hero 1 and loses its
    // skin, which belonged to another hero. The kept fields hold the values as loaded, and
    // Open_Ranker_Info does its own range checks.
    int32_t hero = ranker_info.top_character;
    int32_t skin = ranker_info.top_character_skin;
    if (hero > ranking_rows::HeroRows() || hero < 1) {
        hero = 1;
        skin = 0;
    }
    if (skin > ranking_rows::SkinRows()) skin = 0;
    if (character_image) character_image->sprite = ranking_rows::Portrait(hero, skin);

    // An empty list that outlives the call, so a row without an owner can still pass references to
    // ApplyPlace.
    static const std::vector<std::shared_ptr<engine::Sprite>> kNone;
    const Ranking_Manager* owner = ranking_manager.get();
    ranking_rows::ApplyPlace(info_ranking, owner ? owner->ranking_image : kNone,
                             owner ? owner->ranking_panel_image : kNone, rank_image.get(), rank_text.get(),
                             rank_panel.get());

    const PlayerInfo* player = PlayerInfo::instance;
    // On the player's own row the nametag comes from the player's record and not from the ranking
    // record, which may hold another one. The choice is stored, so the popup shows the same
    // nametag as the row.
    info_nametag = player && ranker_info.user_index == player->Record().userID ? player->Record().nametag
                                                                               : ranker_info.top_nametag;
    if (nametag) nametag->sprite = AtlasManager::Find(ranking_rows::kNametagAtlas, info_nametag);
}

void Ranking_Panel::Open_Ranker() {
    if (!ranking_manager) return;
    ranking_manager->Open_Ranker_Info(info_ranking, info_nickname, info_floor, info_record, info_character,
                                      info_character_skin, info_character_atk, info_character_hp,
                                      info_skill_list, info_nametag);
}
