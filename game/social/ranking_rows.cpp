/*
 * Turns places, season time and hero numbers into what a ranking row or popup shows, and opens a
 * ranker's profile. The page and popup texts share one word-order test and one localised place
 * word, while ApplyPlace takes its sprite choice from StyleOf and writes it onto the row's
 * widgets. Services are looked up at the moment of use, and a missing one leads to a fallback
 * text, a zero or no action. Widgets passed in may be null.
 */
#include "game/social/ranking_rows.h"

#include "game/backend_api/server_function_game_social.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/social/lobby_info_manager.h"

namespace ranking_rows {

// Decides the word order of both place texts below; a code outside these four, an empty one
// included, puts the place word first.
bool NumberFirst(const std::string& language) {
    return language == "KR" || language == "JP" || language == "EN" || language == "CN";
}

std::string Language() {
    const DataManager* data = DataManager::instance;
    return data ? data->csv_Lang : std::string("EN");
}

std::string Text(const char* key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Notice(const std::string& text) {
    if (PopupManager::instance) PopupManager::instance->Open_Notice_Panel(text);
}

// The page counts from 1: page 2 gives 2 * 10 - 9 = 11 up to 2 * 10 = 20. The upper end is always
// the full page, however many rows are filled.
std::string PageRangeText(int32_t page, const std::string& language) {
    const std::string first = std::to_string(page * kPageRows - (kPageRows - 1));
    const std::string last = std::to_string(page * kPageRows);
    const std::string word = Text("Top_Place");
    if (NumberFirst(language)) return first + word + " ~ " + last + word;
    return word + first + " ~ " + word + last;
}

std::string InfoPlaceText(int32_t place, const std::string& language) {
    const std::string number = "<color=white>" + std::to_string(place) + "</color>";
    const std::string word = Text("Top_Place");
    if (NumberFirst(language)) return number + " " + word;
    return word + number;
}

// Places 2 and 3 have their own medals but share background 1. A place outside 1 to 3, zero and
// negative ones included, takes the number and background 2.
PlaceStyle StyleOf(int32_t place) {
    switch (place) {
        case 1:
            return {0, 0};
        case 2:
            return {1, 1};
        case 3:
            return {2, 1};
        default:
            return {-1, 2};
    }
}

namespace {
// An index outside the list gives no sprite, so a row may pass empty lists and still go through
// ApplyPlace.
std::shared_ptr<engine::Sprite> At(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(sprites.size()) ? sprites[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

// Switches both the medal and the number on each call, so a row reused for another place keeps
// nothing of the old one. Place 3 shows medal 2 on background 1 and hides its label; place 12
// shows "12" on background 2.
void ApplyPlace(int32_t place, const std::vector<std::shared_ptr<engine::Sprite>>& medals,
                const std::vector<std::shared_ptr<engine::Sprite>>& backgrounds, engine::Image* rankImage,
                engine::Text* rankText, engine::Image* rankPanel) {
    const PlaceStyle style = StyleOf(place);
    // The number is written even under a medal, so that the label always tells the row's place. A row
    // without a place (none yet, or the backend's 0 or its highest number for none) reads "-", as the
    // profile shows it, rather than a number that looks like a place.
    const bool placed = place > 0 && place < kUnranked;
    if (rankText) rankText->text = placed ? std::to_string(place) : "-";
    if (style.medal >= 0) {
        if (rankText) rankText->gameObject()->SetActive(false);
        if (rankImage) {
            rankImage->gameObject()->SetActive(true);
            rankImage->sprite = At(medals, style.medal);
        }
    } else {
        if (rankImage) rankImage->gameObject()->SetActive(false);
        if (rankText) rankText->gameObject()->SetActive(true);
    }
    if (rankPanel) rankPanel->sprite = At(backgrounds, style.background);
}

std::string RemainText(const engine::TimeSpan& span) {
    // Tested on the total, since a span under an hour has zero days and hours whichever side of
    // zero it lies on.
    if (span.TotalSeconds() < 0.0) return std::string();
    // With a day or an hour left the minutes are dropped: 2 days 3 h 40 min reads 2 and 3. Below
    // an hour only the minutes are written, so the last 59 seconds read 0.
    if (span.Days() != 0 || span.Hours() != 0) {
        return Text("Ranking_Season_Remain") + std::to_string(span.Days()) + Text("SeasonPass_Remain_Day") +
               " " + std::to_string(span.Hours()) + Text("SeasonPass_Remain_Hour") + " " +
               Text("SeasonPass_Remain");
    }
    return Text("Ranking_Season_Remain") + std::to_string(span.Minutes()) +
           Text("SeasonPass_Remain_Minutes") + " " + Text("SeasonPass_Remain");
}

int32_t HeroRows() {
    const DataManager* data = DataManager::instance;
    return data ? static_cast<int32_t>(data->heroInfo.size()) : 0;
}

int32_t SkinRows() {
    const DataManager* data = DataManager::instance;
    return data ? static_cast<int32_t>(data->heroSkinInfo.size()) : 0;
}

// A skin number takes precedence over the hero number. Both count from 1 while the atlas index
// counts from 0, hence the subtraction.
std::shared_ptr<engine::Sprite> Portrait(int32_t hero, int32_t skin) {
    if (skin >= 1) return AtlasManager::Find(kSkinAtlas, skin - 1);
    return AtlasManager::Find(kHeroAtlas, hero - 1);
}

void OpenProfileByNickname(const std::string& nickname, const engine::Ref<Lobby_Info_Manager>& profile) {
    ServerFunctionGameSocial* server = ServerFunctionGameSocial::Running();
    if (!server) return;
    // The reply handler holds its own copy of the reference, because the caller's may be gone by
    // then, and tests it before use.
    server->Get_User_Info_Nickname(nickname, [profile](const UserInfo_Callback& info) {
        if (info.msg == "OK") {
            if (!profile) return;
            // The slots are filled before the panel opens, so that it does not come up with the
            // previous player's data.
            profile->Init_Slots(info, -1);
            if (profile->user_info_panel) profile->user_info_panel->Open();
        } else if (info.msg == "NO") {
            Notice(Text("User_Info_Error_Nickname"));
        } else {
            Notice(Text("Lobby_ServerError_Detail"));
        }
    });
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace ranking_rows
