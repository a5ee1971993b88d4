/*
 * Fills the event panel, loads its progress and claims its rewards. The first opening sets the
 * fixed texts and asks the backend to load; the reply then fills the token count and the rows and
 * may create the lobby story. Later openings only move the content back to its origin and refresh
 * the remaining time. Claims are kept in the PlayerInfo record, so a successful claim marks the
 * record first and then has Set_Mission_Rows redraw from it.
 */
#include "game/events/sub_story_panel_manager.h"

#include "engine/core/resources.h"
#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_side_story.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby_core/lobby_root_hooks.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/modes/survival/survival_sub_story_manager.h"

namespace {

constexpr int32_t kSkinOfReward = 22;
constexpr int32_t kHeroOfReward = 13;

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Notice(const char* key) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(Text(key));
}

// Reads claim i, counted from zero. With no player, or a list shorter than i + 1, the answer is
// false, so a reward the record does not mention counts as unclaimed.
bool Claimed(int32_t i) {
    const PlayerInfo* player = PlayerInfo::instance;
    return player && i >= 0 && static_cast<size_t>(i) < player->Record().anniversary_clear.size() &&
           player->Record().anniversary_clear[static_cast<size_t>(i)];
}

void SetClaimed(int32_t i) {
    PlayerInfo* player = PlayerInfo::instance;
    if (!player || i < 0) return;
    player->MarkAnniversaryClear(static_cast<size_t>(i));
}

Notice_Reward_Manager* RewardPopup() {
    return LobbyRootHooks::rewardPopup();
}

}  // namespace

std::string SubStoryPanelManager::TokenLabel(int32_t tokens) {
    if (tokens < kTokenCap) return std::to_string(tokens);
    return "1000<color=#FF2017><size=30> (MAX)</size></color>";
}

// The mission rows pass 1 to 11, so entry 0 belongs to no row: mission 1 gets (13, 22) and mission
// 11 gets (16, 12). A number outside 0 to 11 falls back to (2, 0).
std::pair<int32_t, int32_t> SubStoryPanelManager::RewardSprite(int32_t m) {
    static constexpr std::pair<int32_t, int32_t> kSprites[] = {{6, 13},  {13, 22}, {16, 8}, {5, 16},
                                                               {5, 0},   {16, 5},  {5, 13}, {11, 5},
                                                               {16, 10}, {5, 14},  {11, 6}, {16, 12}};
    if (m < 0 || m > 11) return {2, 0};
    return kSprites[m];
}

std::shared_ptr<engine::Sprite> SubStoryPanelManager::Get_Reward_Image(int32_t m) const {
    const auto [atlas, sprite] = RewardSprite(m);
    return AtlasManager::Find(atlas, sprite);
}

void SubStoryPanelManager::Awake() {
    for (std::string& amount : reward_amounts) amount.clear();
}

void SubStoryPanelManager::OpenPanel(bool first) {
    if (first) {
        static constexpr const char* kAmounts[kMissions] = {
            "", "1,000", "x10", "x500", "1,000,000", "x10", "x300", "2,000", "x10", "x300", "3,000"};
        // Filled before the load is requested, because the reply redraws the rows and these read
        // their amounts from this array.
        for (int32_t i = 0; i < kMissions; ++i) reward_amounts[static_cast<size_t>(i)] = kAmounts[i];
        const DataManager* data = DataManager::instance;
        std::string skinName;
        std::string heroName;
        if (data) {
            if (const auto skin = data->heroSkinInfo.find(kSkinOfReward); skin != data->heroSkinInfo.end())
                skinName = skin->second.skinName;
            if (const auto hero = data->heroInfo.find(kHeroOfReward); hero != data->heroInfo.end())
                heroName = hero->second.heroLastName;
        }
        if (detail_texts[0]) detail_texts[0]->text = engine::Format(Text("SubStory_Reward_Skin"), skinName);
        if (detail_texts[1])
            detail_texts[1]->text =
                engine::Format(Text("SubStory_Detail_Material"), Text("SubStory_2_Token"));
        if (detail_texts[2]) detail_texts[2]->text = engine::Format(Text("SubStory_Detail_Hero"), heroName);
        const PlayerInfo* player = PlayerInfo::instance;
        ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
        if (player && server) {
            // The reply may come after the panel is gone, so the callback holds a reference it can
            // test.
            const engine::Ref<SubStoryPanelManager> self(this);
            server->Event_SubStory2_Load(player->Record().userID, [self](const std::string& code) {
                if (!self) return;
                if (code != "OK") {
                    Notice("Lobby_ServerError_Detail");
                    return;
                }
                const PlayerInfo* record = PlayerInfo::instance;
                if (self->myTokenText && record)
                    self->myTokenText->text = TokenLabel(record->Record().anniversary_token);
                self->Set_Mission_Rows();
                // Claim 0 is the first mission's reward; once it is taken the lobby story is no
                // longer created.
                if (Claimed(0)) return;
                const bool lobby = LobbyRootHooks::noWeaponPanelParent.IsSet();
                const engine::Prefab* prefab = engine::Resources::LoadPrefab(kLobbyStoryPath);
                // An instance from an earlier load is kept, so a second load cannot stack another
                // story on top.
                if (!lobby || !prefab || self->subStoryManager) return;
                self->subStoryManager = engine::Instantiate(*prefab, LobbyRootHooks::noWeaponPanelParent());
                if (!self->subStoryManager) return;
                // Skipping the prologue starts the run as the panel's start button does.
                if (auto* story =
                        self->subStoryManager->GetComponentInChildren<SurvivalSubStoryManager>(true))
                    story->startingRun = [] { LobbyRootHooks::loadStageSurvival(); };
                self->subStoryManager->SetActive(true);
            });
        }
    } else if (content) {
        content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    }
    // Runs on first and later openings alike. The end date has to be set before Remain_Time, which
    // subtracts the server time from it.
    if (remainTime) {
        remainTime->endDate = EndDate();
        remainTime->Remain_Time();
    }
}

void SubStoryPanelManager::Set_Mission_Rows() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    for (size_t r = 0; r < missionSlots.size(); ++r) {
        SubStoryMissionSlot* slot = missionSlots[r].get();
        if (!slot) continue;
        // A row's place in the list gives its mission number, so an empty slot is skipped without
        // shifting the rows after it.
        const int32_t mission = static_cast<int32_t>(r) + 1;
        // Mission i claims reward i - 1; the first mission is the side story's first clear.
        const bool reached = mission == 1
                                 ? player->Record().is_substory_clear
                                 : player->Record().anniversary_token >= SubStoryMissionSlot::Target(mission);
        // Tested before reached, since a claimed mission can still meet its target and would then
        // offer its button again. With 450 tokens and only claim 1 taken, mission 2 is claimed,
        // missions 3 to 5 are ready and mission 6, at 500, is still ahead.
        if (Claimed(mission - 1)) {
            slot->ClearMissionPanel(mission);
        } else if (reached) {
            slot->InitMissionPanel_Ready(mission);
        } else {
            slot->InitMissionPanel_No(mission);
        }
    }
}

void SubStoryPanelManager::TouchStartButton() {
    LobbyRootHooks::loadStageSurvival();
}

// Takes the claim number counted from zero, not the mission number: i = 4 is the reward of mission
// 5. The record changes only after the backend accepts, and without a running server the call does
// nothing.
void SubStoryPanelManager::Achieve_Reward_Server(int32_t i) {
    ServerFunctionGameSideStory* server = ServerFunctionGameSideStory::Running();
    if (!server) return;
    const engine::Ref<SubStoryPanelManager> self(this);
    server->Event_SubStory2_Reward(i, [self, i](const std::string& code) {
        if (code == "OK" || code == "HERO") {
            if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
            // HERO books claim 0 whatever i was, and the popup is given -1 in place of i.
            const int32_t claimed = code == "HERO" ? 0 : i;
            if (Notice_Reward_Manager* popup = RewardPopup())
                popup->Open_Reward_Panel_Anniversary(code == "HERO" ? -1 : i);
            SetClaimed(claimed);
            if (self) self->Set_Mission_Rows();
            return;
        }
        Notice(code == "GOT" ? "Lobby_Daily_ClearError_Detail" : "Lobby_ServerError_Detail");
    });
}
