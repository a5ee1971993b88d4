// Chapter select's one-time rewards: the ruby reward of each cleared stage per difficulty, the name tag of
// a chapter cleared in normal, and the red lights of the chapter arrows toward chapters with a claim.
#include <algorithm>

#include "engine/core/resources.h"

#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby/chapter_clear_ticket_manager.h"
#include "game/lobby/chapter_select_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/notice_reward_manager.h"
#include "game/shop/notice_reward_nametag.h"

namespace {
constexpr int32_t kRubyReward = 2;
constexpr int32_t kNametagAtlas = 25;

// An index outside the vector reads as not set, so a short or empty vector leaves the rewards
// beyond its end counted as not yet taken.
bool Bit(const std::vector<bool>& bits, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(bits.size()) && bits[static_cast<size_t>(i)];
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// The chapter index starts at 0, hence the + 1: chapter 2 pays 300 in normal and 600 in hell.
int32_t Chapter_Select_Manager::StageRewardRuby(int32_t chapter, int32_t difficulty) {
    return (chapter + 1) * (difficulty == 1 ? 200 : 100);
}

// Chapters 0 to 6 map to tags 6 to 12; the last chapter does not continue that run and needs its
// own case.
int32_t Chapter_Select_Manager::ChapterNametag(int32_t chapter) {
    if (chapter >= 0 && chapter < MAX_CHAPTER_IDX) return chapter + 6;
    return chapter == MAX_CHAPTER_IDX ? 19 : 0;
}

const std::vector<bool>& Chapter_Select_Manager::RewardBits() const {
    // The result is a reference, so the case without a player needs a vector that outlives the
    // call. Bit reads each index of it as not set.
    static const std::vector<bool> kNone;
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return kNone;
    return selectedChapterDifficulty == 1 ? player->Record().hell_reward_bit
                                          : player->Record().chapter_reward_bit;
}

void Chapter_Select_Manager::Set_Rewards() {
    const int32_t c = selectedChapterIdx;
    const int32_t p = Progress();
    // Progress is 100 per chapter plus 20 per cleared stage: 340 gives f = 3 and s = 2, so
    // chapters 0 to 2 count as cleared whole and chapter 3 has stages 0 and 1 cleared. At 800 the
    // plain division would give chapter 8 with no stages, so f is held at 7 and s is set to 5.
    const int32_t f = std::min(p / 100, MAX_CHAPTER_IDX);
    const int32_t s = p == kAllCleared ? kStages : (p % 100) / 20;
    const std::vector<bool>& bits = RewardBits();
    for (int32_t i = 0; i < kStages; ++i) {
        bool shown = false;
        if (c < f || (c == f && (p == kAllCleared || i < s))) shown = !Bit(bits, kStages * c + i);
        stageRewardShown[static_cast<size_t>(i)] = shown;
        if (i < static_cast<int32_t>(stage_rewards.size()))
            SetShown(stage_rewards[static_cast<size_t>(i)], shown);
    }
    nametagShown = selectedChapterDifficulty != 1 && Check_Nametag_Get(c);
    if (nametagShown) Set_Nametag_Reward();
    SetShown(nametag_panel, nametagShown);
}

void Chapter_Select_Manager::Get_Reward(int32_t stage) {
    PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    const int32_t c = selectedChapterIdx;
    const int32_t d = selectedChapterDifficulty;
    if (!player || stage < 0 || stage >= kStages || c < 0 || c > MAX_CHAPTER_IDX || (d != 0 && d != 1))
        return;
    // Each chapter takes five consecutive bits, in stage order: chapter 2, stage 4 is bit 14.
    // Set_Rewards and ChapterClaim index the same way.
    const int32_t bit = kStages * c + stage;
    if (Bit(RewardBits(), bit)) {
        Notice("Lobby_Daily_ClearError_Detail");
        Set_Rewards();
        return;
    }
    // Only a cleared stage pays: the progress has reached the stage after it.
    if (!server || Progress() < 100 * c + 20 * stage + 20) {
        Notice("Lobby_ServerError_Detail");
        Set_Rewards();
        return;
    }
    // The reply comes later, when the selection may have moved on, so the callback keeps the
    // requested chapter, difficulty and bit instead of reading them again. The request counts
    // stages from 1 but chapters from 0.
    engine::Ref<Chapter_Select_Manager> self(this);
    server->Reward_Game_Clear_Renewal(d == 1, c, stage + 1, [self, c, d, bit](const std::string& code) {
        PlayerInfo* record = PlayerInfo::instance;
        if (!self) return;
        if (code == "OK" && record) {
            // The claim goes into the record before Set_Rewards runs below, because that redraw
            // decides the stage marks from the record's bits.
            record->MarkChapterRewardTaken(d, bit);
            const int32_t ruby = StageRewardRuby(c, d);
            record->UpdateRuby(ruby, true);
            if (LobbyManager::instance && LobbyManager::instance->notice_reward_manager)
                LobbyManager::instance->notice_reward_manager->Open_Reward_Panel(0, kRubyReward, ruby);
        } else if (code == "NO" || code == "GOT") {
            self->Notice("Lobby_Achieve_NotAchieveError_Detail");
        } else {
            self->Notice("Lobby_ServerError_Detail");
        }
        // The panel may show another chapter or difficulty by now; it redraws what it shows.
        self->Set_Rewards();
        self->Set_Next_Buttons();
    });
}

// Tests chapter_clear whichever difficulty is shown, so callers that care about hell check it
// themselves. Chapter 2 needs 300. A tag absent from my_nametag and one stored as false both count
// as not owned.
bool Chapter_Select_Manager::Check_Nametag_Get(int32_t chapter) const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || chapter < 0 || chapter > MAX_CHAPTER_IDX) return false;
    if (player->Record().chapter_clear < 100 * chapter + 100) return false;
    const auto owned = player->Record().my_nametag.find(ChapterNametag(chapter));
    return owned == player->Record().my_nametag.end() || !owned->second;
}

void Chapter_Select_Manager::Set_Nametag_Reward() {
    if (nametag_image)
        nametag_image->sprite = AtlasManager::Find(kNametagAtlas, ChapterNametag(selectedChapterIdx));
}

void Chapter_Select_Manager::Get_Chapter_Nametag() {
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    const int32_t c = selectedChapterIdx;
    if (!server || !Check_Nametag_Get(c)) {
        Notice("Lobby_ServerError_Detail");
        return;
    }
    engine::Ref<Chapter_Select_Manager> self(this);
    server->Reward_Game_Clear_Nametag(c, [self, c](const std::string& code) {
        PlayerInfo* record = PlayerInfo::instance;
        if (!self) return;
        if (code != "OK" || !record) {
            self->Notice("Lobby_ServerError_Detail");
            return;
        }
        const int32_t tag = ChapterNametag(c);
        record->GrantNametag(tag);
        // Another chapter may be selected by the time the reply arrives, and its name-tag panel
        // must stay as it is. The tag is granted either way.
        if (self->selectedChapterIdx == c) {
            self->nametagShown = false;
            SetShown(self->nametag_panel, false);
        }
        if (LobbyManager::instance && LobbyManager::instance->notice_reward_nametag)
            LobbyManager::instance->notice_reward_nametag->Open_Reward_Panel_NameTag(0, tag);
        self->Set_Next_Buttons();
    });
}

// Stages are tried in order, so a waiting early reward is found before an uncleared later stage
// ends the search. In normal with progress 240, chapter 2 returns 1 while bit 10 or 11 is unset;
// with both set it returns -1 at stage 2, which needs 260.
int32_t Chapter_Select_Manager::ChapterClaim(int32_t k) const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return -1;
    const bool hell = selectedChapterDifficulty == 1;
    if (!hell && Check_Nametag_Get(k)) return 1;
    const int32_t p = hell ? player->Record().hell_clear : player->Record().chapter_clear;
    const std::vector<bool>& bits = RewardBits();
    for (int32_t j = 0; j < kStages; ++j) {
        // A stage not cleared ends the search: nothing further on can be waiting.
        if (p < 100 * k + 20 * j + 20) return -1;
        if (!Bit(bits, kStages * k + j)) return 1;
    }
    return 0;
}

bool Chapter_Select_Manager::Check_Redlights_Next() const {
    // Chapters with nothing to claim are passed over; the first other result decides the light.
    // With no chapter selected (-1) the search starts at chapter 0.
    for (int32_t k = std::max(selectedChapterIdx + 1, 0); k <= MAX_CHAPTER_IDX; ++k) {
        const int32_t claim = ChapterClaim(k);
        if (claim != 0) return claim > 0;
    }
    return false;
}

bool Chapter_Select_Manager::Check_Redlights_Prev() const {
    // The bound is exclusive, so the selected chapter does not light its own arrow. At -1 or 0 the
    // loop does not run and the light stays off.
    const int32_t last = std::min(selectedChapterIdx, MAX_CHAPTER_IDX + 1);
    for (int32_t k = 0; k < last; ++k) {
        const int32_t claim = ChapterClaim(k);
        if (claim != 0) return claim > 0;
    }
    return false;
}

// ---- clear ticket of the chapter stages ----

Chapter_Clear_Ticket_Manager* Chapter_Select_Manager::ClearTicketManager() {
    // The panel field also serves the adventure stages' clear ticket, so it can be set while the
    // manager is not. In that case no second panel is made and only the manager is looked up.
    if (clear_ticket_manager && clear_ticket_panel) return clear_ticket_manager.get();
    if (!clear_ticket_panel) {
        const engine::Prefab* prefab = engine::Resources::LoadPrefab(kClearTicketPanelPath);
        engine::Transform* parent = clear_ticket_parent ? clear_ticket_parent.get() : transform();
        engine::GameObject* made = prefab ? engine::Instantiate(*prefab, parent) : nullptr;
        if (made) clear_ticket_panel = made->GetComponent<PopupFade>();
    }
    if (!clear_ticket_panel) return nullptr;
    auto* manager =
        clear_ticket_panel->gameObject()->GetComponentInChildren<Chapter_Clear_Ticket_Manager>(true);
    if (manager) manager->chapter_select_manager = this;
    clear_ticket_manager = manager;
    return manager;
}

void Chapter_Select_Manager::Open_Clear_Ticket() {
    const int32_t d = selectedChapterDifficulty;
    const int32_t c = selectedChapterIdx;
    const int32_t s = selectedStageIdx;
    if (d != 0 && d != 1) return;
    const int32_t p = Progress();
    // With progress 340, stages 0 and 1 of chapter 3 pass and stage 2 is refused. At 800 the
    // quotient is 8, above the last chapter, so full progress needs no case of its own here.
    if (p / 100 < c || (c == p / 100 && s >= (p % 100) / 20)) {
        Notice("Clear_Ticket_No_Stage");
        return;
    }
    Chapter_Clear_Ticket_Manager* manager = ClearTicketManager();
    if (!manager) return;
    // The stage is set before the panel opens. The panel needs no null check, since
    // ClearTicketManager returns a manager only when the panel exists.
    manager->Set_Panel(d, c, s);
    clear_ticket_panel->Open();
}
