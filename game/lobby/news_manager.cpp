/*
 * Picks between a click tutorial and the news panel when the lobby starts, fills the news
 * sections, and runs a separate reward list panel. LobbyStart reads the player's record and stops
 * at the first tutorial that matches; only when none does can it reach Open_News_Panel. The
 * once-per-run mark is kept on ServerFunctionAccount, not on the component, and is set before the
 * panel opens. Open_News_Panel measures the dated sections against ZoneNow, turns their spans into
 * text with RemainText, and opens the panel last, when its content is in place. LobbyRewardPanel
 * shares none of this state and works only from the arguments of OpenPanel.
 */
#include "game/lobby/news_manager.h"

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/text/format.h"
#include "engine/text/string_util.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/lobby/lobby_click_tutorial_manager.h"
#include "game/lobby/lobby_manager.h"

namespace {
constexpr const char* kOnceKey = "News_Once";
constexpr int32_t kPickupHero = 21;

// Falls back to the key itself when there is no localisation service, so a label shows its key
// instead of staying blank.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// A missing account or an index past the end of the list reads as false, the same as a flag that
// is not set. Callers that need the account itself must still test for it.
bool Flag(bool second, size_t i) {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!server) return false;
    const std::vector<bool>& list = second ? server->serverFlags_2 : server->serverFlags;
    return i < list.size() && list[i];
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Does nothing when the lobby or its tutorial manager is absent. LobbyStart returns after the call
// either way, so the news stays unread for a later call.
void StartClick(int32_t n) {
    LobbyManager* lobby = LobbyManager::instance;
    if (lobby && lobby->lobbyClickTutorialManager) lobby->lobbyClickTutorialManager->StartClickTutorial(n);
}
}  // namespace

engine::DateTime News_Manager::ZoneNow() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    const int64_t micros = running ? running->clock().NowUnixMicroseconds() : 0;
    const engine::DateTime utc = engine::DateTime::FromUnixMicroseconds(micros);
    // The shifted value is neither UTC nor the device's local time, hence the unspecified kind.
    // 20:00 UTC becomes 05:00 of the next day, and the end dates compared with it must be on the
    // same clock.
    return engine::DateTime::SpecifyKind(utc.AddHours(9), engine::DateTimeKind::Unspecified);
}

std::string News_Manager::RemainText(engine::TimeSpan span) {
    // The larger units are cut, not rounded: 59 minutes 50 seconds shows 59 minutes, and 1 day 2
    // hours 30 minutes shows 1 day 2 hours.
    if (span.TotalSeconds() < 3600.0) {
        return std::to_string(span.Minutes()) + Text("SeasonPass_Remain_Minutes") + " " +
               Text("SeasonPass_Remain");
    }
    return std::to_string(span.Days()) + Text("SeasonPass_Remain_Day") + " " + std::to_string(span.Hours()) +
           Text("SeasonPass_Remain_Hour") + " " + Text("SeasonPass_Remain");
}

void News_Manager::Start() {
    LobbyStart();
}

void News_Manager::LobbyStart() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!player) return;
    const int32_t t = player->Record().tutorial_index;
    const int32_t c = player->Record().chapter_clear;
    // Steps 0 to 5 still belong to the lobby tutorial, so neither a click tutorial nor the news
    // may cover it.
    if (t <= 5) return;
    // Needs exactly 20, not 20 or more. Once the preference is non-zero the same player falls
    // through to the news.
    if (t == 6 && c == 20 && engine::PlayerPrefs::GetInt("ClickTutorial5", 0) == 0) {
        StartClick(5);
        return;
    }
    if (t == 6 && c >= 60 && !player->Record().isClearChapter) {
        StartClick(9);
        return;
    }
    if (t == 7 && c >= 100 && !player->Record().isClearChapter && !Flag(false, 1)) {
        StartClick(8);
        return;
    }
    // Returns before the news is marked as read, so a later call can still open it once this
    // record flag is off.
    if (player->Record().isClearChapter) return;
    if (news_chapter && news_chapter->activeSelf()) {
        // Line breaks are replaced after formatting, so escaped ones inside the inserted texts are
        // converted too.
        chapterDetailText = PopupManager::ReplaceEscapedLineBreaks(
            engine::Format(Text("News_New_Chapter_Detail"), Text("Lobby_ChapterSelect_Chpater_7_Title"),
                           Text("News_New_Chapter_Detail_2")));
        SetText(news_chapter_detail, chapterDetailText);
    }
    if (!server || server->is_news_read) return;
    // Marked before opening, so a further LobbyStart, including one from a newly created
    // component, finds it read and stops.
    server->is_news_read = true;
    Open_News_Panel();
}

void News_Manager::Open_News_Panel() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    const engine::DateTime now = ZoneNow();

    const engine::TimeSpan pickupSpan = pickup_end - now;
    // An offer is still shown at the exact tick it ends, while the mystic cube section below needs
    // time left. This section does not need the account: without it the flag reads false and the
    // date alone decides.
    pickupShown = !Flag(true, 11) && pickupSpan.Ticks() >= 0;
    if (pickupShown) {
        pickupRemainText = RemainText(pickupSpan);
        SetText(pickup_remain, pickupRemainText);
        const DataManager* data = DataManager::instance;
        std::string lastName;
        if (data) {
            const auto hero = data->heroInfo.find(kPickupHero);
            // A hero missing from the table leaves the name empty, and the title is still written.
            if (hero != data->heroInfo.end()) lastName = hero->second.heroLastName;
        }
        SetText(pickup_detail, engine::Format(Text("Shop_Pickup_Title"), lastName));
    }
    Show(news_pickup, pickupShown);

    mysticShown = false;
    if (!Flag(true, 26) && server) {
        const engine::TimeSpan span = server->mystic_cube_end_date - now;
        mysticShown = span.Ticks() > 0;
        if (mysticShown) {
            mysticRemainText = RemainText(span);
            SetText(mystic_remain, mysticRemainText);
        }
    }
    Show(news_mystic_cube, mysticShown);

    pvpShown = !Flag(false, 1) && server && server->pvp_season != 0;
    if (pvpShown) {
        pvpRemainText = RemainText(server->pvp_end_date - now);
        SetText(pvp_remain, pvpRemainText);
    }
    Show(news_pvp, pvpShown);

    const int32_t stored = engine::PlayerPrefs::GetInt(kOnceKey, 0);
    check = stored;
    // Other stored values leave the check mark as it was; the next press of Once_Check turns them
    // into 1.
    if (stored == 0 || stored == 1) Show(once_check, stored == 1);
    ++panelOpenings;
    if (news_panel) news_panel->Open();
}

void News_Manager::Once_Check() {
    // Toggles between 1 and 0 and saves at once, so the choice survives the app being closed right
    // after.
    check = check == 1 ? 0 : 1;
    Show(once_check, check == 1);
    engine::PlayerPrefs::SetInt(kOnceKey, check);
    engine::PlayerPrefs::Save();
}

// ---- the reward panel ----

void LobbyRewardPanel::OpenPanel(int32_t _idx0, int32_t _value0, int32_t _idx1, int32_t _value1,
                                 int32_t _idx2, int32_t _value2, int32_t _idx3, int32_t _value3,
                                 int32_t _idx4, int32_t _value4) {
    // Pairs each kind with its amount so that one loop can serve all slots. Kind -1 means an empty
    // slot.
    const std::array<std::pair<int32_t, int32_t>, kSlots> rewards = {
        std::pair{_idx0, _value0}, {_idx1, _value1}, {_idx2, _value2}, {_idx3, _value3}, {_idx4, _value4}};
    const auto slot = [this](size_t i) -> engine::GameObject* {
        return i < rewardSlot.size() ? rewardSlot[i].get() : nullptr;
    };
    // An empty first reward means there is nothing to show: the panel is not opened, no sound
    // plays, and slots 1 to 4 keep their previous state.
    if (rewards[0].first == -1) {
        slotShown[0] = false;
        if (engine::GameObject* first = slot(0)) first->SetActive(false);
        return;
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        const auto [kind, amount] = rewards[i];
        // A gap after the first slot is allowed: kinds 3, -1, 5 show slots 0 and 2. The hidden
        // slot keeps its old text and icon.
        slotShown[i] = kind != -1;
        if (engine::GameObject* object = slot(i)) object->SetActive(slotShown[i]);
        if (!slotShown[i]) continue;
        slotTexts[i] = engine::Concat({"x", std::to_string(amount)});
        // A kind without a sprite keeps the icon the slot had before, but its amount is still
        // written.
        if (i < rewardImages.size() && rewardImages[i] && kind >= 0 &&
            kind < static_cast<int32_t>(rewardSprites.size()))
            rewardImages[i]->sprite = rewardSprites[static_cast<size_t>(kind)];
        if (i < valueTexts.size() && valueTexts[i]) valueTexts[i]->text = slotTexts[i];
    }
    if (SoundManager::instance) SoundManager::instance->PlayDailyMissionAchieve();
    opened = true;
    if (myPanel) myPanel->Open();
}

void LobbyRewardPanel::ClosePanel() {
    opened = false;
    if (myPanel) myPanel->Close();
}
