/*
 * Runs a guided ten-card draw, keeping the speech step in mentIdx and the number of successful
 * draws in drawCnt. The speech and shop buttons lead to TouchDrawButton, whose successful reply
 * runs InitPanel and OpenResultPanel to deal the server's boxhero10_output onto the cards. Cards
 * report back through CheckOpenAll, and the tenth opening brings up the buttons that end or repeat
 * the draw. A confirmed draw counts its new heroes and saves the tutorial step. Results carry
 * 1-based hero numbers while hero keys are one lower, so the code converts between them.
 */
#include "game/lobby/lobby_hero_draw_tutorial.h"

#include <algorithm>

#include "engine/text/format.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/server_function_game_hero_story.h"
#include "game/events/mission_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/inventory.h"
#include "game/lobby/lobby_hero_spine_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/tap_manager.h"
#include "game/shop/shop_manager.h"

namespace {
constexpr int32_t kPickupCategory = 4;
constexpr int32_t kDoneStep = 6;
// The comparison with this value is exclusive: a grade 5 result leaves isSpecial false, a grade 6
// result sets it.
constexpr int32_t kSpecialGrade = 5;

std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Returns null when the data manager or the key is missing, so callers must test the result. The
// pointer refers into the manager's own table.
const HeroInfo* Design(int32_t heroKey) {
    const DataManager* data = DataManager::instance;
    if (!data) return nullptr;
    const auto it = data->heroInfo.find(heroKey);
    return it == data->heroInfo.end() ? nullptr : &it->second;
}

ServerFunctionGameHeroStory* Server() {
    return ServerFunctionGameHeroStory::Running();
}
}  // namespace

// ---- a card ----

void LobbyHeroDrawTutorialSlot::Init_Object_Hero(int32_t heroNumber, int32_t grade, int32_t tokens) {
    // Cards are dealt again for each draw, so the opened state is reset first; otherwise a card
    // opened in the last draw would ignore taps in this one.
    heroIndex = heroNumber;
    heroGrade = grade;
    heroTokenCnt = tokens;
    isOpened = false;
    backShown = true;
    frontShown = false;
    const HeroInfo* design = Design(heroNumber - 1);
    const std::string first = design ? design->heroFirstName : std::string();
    const std::string last = design ? design->heroLastName : std::string();
    // A positive token count selects the token layout, where the grade decides the look: grade 3
    // gets sprite 0 and no aura, grade 4 sprite 1 and no aura, grade 5 sprite 1 and the aura. Zero
    // falls through to the new-hero layout, which has sprite 1 and the aura at any grade.
    if (tokens > 0) {
        nameShown = false;
        tokenShown = true;
        newShown = false;
        backSprite = grade >= 4 ? 1 : 0;
        auraShown = grade >= 5;
        frontSprite = grade >= 4 ? 1 : 0;
        particleShown = false;
        heroTokenText = "<size=30><color=white>" + first + "</color></size>\n<size=40>" + last + "</size>\n" +
                        Text("Hero_Token") + " x" + std::to_string(tokens);
        return;
    }
    nameShown = true;
    tokenShown = false;
    backSprite = frontSprite = 1;
    heroNameText = first + "\n<size=40>" + last + "</size>";
    auraShown = newShown = true;
    static const engine::Color kColours[] = {
        engine::Color(0.42f, 0.42f, 0.42f, 1.0f), engine::Color(0.75f, 0.39f, 1.0f, 1.0f),
        engine::Color(1.0f, 0.33f, 0.93f, 1.0f), engine::Color(1.0f, 0.53f, 0.0f, 1.0f)};
    // Grades 3 to 6 map to indexes 0 to 3, so grade 5 takes index 2. Other grades would read
    // outside the array; they leave particleColor as it was.
    if (grade >= 3 && grade <= 6) particleColor = kColours[grade - 3];
    particleShown = true;
}

// Opens one card by hand. The isOpened guard makes a card count once toward the ten openings
// however often it is tapped. A token card turns at once, while a hero card first shows the hero
// view and is turned later by End_Hero_Open.
void LobbyHeroDrawTutorialSlot::TouchSlot() {
    if (isOpened) return;
    isOpened = true;
    LobbyHeroDrawTutorial* owner = drawTutorialManage.get();
    if (heroTokenCnt > 0) {
        if (heroGrade == 4) auraShown = false;
        if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Card();
        lastAnimation = "Box_Hero_Result_Click";
    } else if (owner) {
        owner->selectedSlot = this;
        owner->ShowHero(heroIndex - 1);
    }
    if (owner) owner->CheckOpenAll();
}

// Plays no sound and shows no hero view, because End_Hero_Open has already done both by the time
// it calls this. Cards opened by hand return early and are not counted twice.
void LobbyHeroDrawTutorialSlot::Open_All() {
    if (isOpened) return;
    if (heroTokenCnt > 0 && heroGrade == 4) auraShown = false;
    isOpened = true;
    lastAnimation = "Box_Hero_Result_Click";
    if (drawTutorialManage) drawTutorialManage->CheckOpenAll();
}

void LobbyHeroDrawTutorialSlot::Anim_Show() {
    backShown = false;
    frontShown = true;
}

// ---- the tutorial ----

void LobbyHeroDrawTutorial::ClickSound() const {
    if (SoundManager::instance) SoundManager::instance->PlayClick();
}

void LobbyHeroDrawTutorial::Music(bool resultSound) const {
    SoundManager* sound = SoundManager::instance;
    if (!sound) return;
    if (resultSound) {
        sound->PauseBGM();
        sound->Play_Shop_Hero_Background();
    } else {
        sound->Play_Shop_Hero_Background_Stop();
        sound->PlayBGM();
    }
}

void LobbyHeroDrawTutorial::TouchMentButton() {
    shownMent = PopupManager::ReplaceEscapedLineBreaks(
        Text("Lobby_HeroDrawTutorial_Ment_" + std::to_string(mentIdx)));
    if (mentText) mentText->text = shownMent;
    ++mentIdx;
    Show(mentPanel, true);
}

void LobbyHeroDrawTutorial::StartDrawTutorial() {
    ClickSound();
    Show(panel, true);
    Show(explainPanel, true);
    Show(tutorialButtonRect[0], true);
    TouchMentButton();
}

void LobbyHeroDrawTutorial::TouchShopButton() {
    ClickSound();
    if (PopupManager::instance && PopupManager::instance->shop)
        PopupManager::instance->shop->Tap_Category(kPickupCategory);
    if (TapManager::instance) TapManager::instance->MoveShopTap();
    Show(tutorialButtonRect[0], false);
    TouchMentButton();
    Show(nextButton, true);
}

void LobbyHeroDrawTutorial::TouchNextButton() {
    ClickSound();
    if (mentIdx == 2) {
        TouchMentButton();
    } else if (mentIdx == 3) {
        Show(nextButton, false);
        Show(mentPanel, false);
        Show(tutorialButtonRect[1], true);
    } else if (mentIdx == 4) {
        Show(panel, false);
    }
}

void LobbyHeroDrawTutorial::TouchShopDrawButton() {
    ClickSound();
    Show(tutorialButtonRect[1], false);
    TouchDrawButton();
}

void LobbyHeroDrawTutorial::TouchDrawButton() {
    ClickSound();
    Show(confirmButton, false);
    Show(reloadButton, false);
    drawBackground = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    Show(explainPanel, false);
    if (drawCnt >= kMaxDraws) return;
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameHeroStory* server = Server();
    if (!player || !server) return;
    if (TapManager::instance) TapManager::instance->MoveTap(-2);
    engine::Ref<LobbyHeroDrawTutorial> self(this);
    server->Tutorial_Buy_Hero(player->Record().userID, [self](const std::string& code) {
        if (!self || code != "OK") return;  // the view stays; the draw control can be pressed again
        // Counting on success means a failed request uses up no draw. The count must rise before
        // InitPanel, which prints the remainder: after the third draw, 10 - 3 = 7.
        ++self->drawCnt;
        // The tenth draw cannot be replaced by another, so it is confirmed without waiting for the
        // player, and InitPanel still deals its cards.
        if (self->drawCnt == kMaxDraws) self->HeroDrawConfirm_Server(true);
        self->InitPanel();
    });
}

void LobbyHeroDrawTutorial::InitPanel() {
    // Openings left over from the previous draw would make CheckOpenAll show the end buttons
    // before the new cards are open.
    openCnt = 0;
    isOpenAll = false;
    Show(openAllBtn, true);
    isOnce = false;
    isSpecial = false;
    const ServerFunctionGameHeroStory* server = Server();
    heroCnt = 0;
    if (server) {
        for (const auto& [key, result] : server->boxhero10_output) {
            if (result.hero_token == 0) ++heroCnt;
            if (result.hero_grade > kSpecialGrade) isSpecial = true;
        }
    }
    // OpenResultPanel appends to this list, so old entries would be presented again by the
    // open-all run.
    heroIndexes.clear();
    resultBackground = isSpecial ? engine::Color(1.0f, 1.0f, 0.0f, 1.0f) : engine::Color::white;
    if (remainCntText) remainCntText->text = engine::Format(Text("Event_Start_Remain"), kMaxDraws - drawCnt);
    OpenResultPanel();
}

void LobbyHeroDrawTutorial::OpenResultPanel() {
    const ServerFunctionGameHeroStory* server = Server();
    if (!server) return;
    size_t card = 0;
    for (const auto& [key, result] : server->boxhero10_output) {
        if (result.hero_token == 0) heroIndexes.push_back(result.hero_index);
        if (card < results.size() && results[card]) {
            results[card]->drawTutorialManage = this;
            results[card]->Init_Object_Hero(result.hero_index, result.hero_grade, result.hero_token);
        }
        // Advances even past an empty card reference, so a result keeps its position. Results
        // beyond the card list are not drawn, but a new hero among them is still queued above.
        ++card;
    }
    Music(true);
    Show(resultPanel, true);
}

void LobbyHeroDrawTutorial::ShowHero(int32_t heroKey) {
    shownHero = heroKey;
    if (LobbyManager::instance && LobbyManager::instance->lobbyHeroSpineManager)
        LobbyManager::instance->lobbyHeroSpineManager->SetHeroSummonVoice(heroKey);
    const HeroInfo* design = Design(heroKey);
    if (heroNameText && design) heroNameText->text = design->heroFirstName + " " + design->heroLastName;
    const DataManager* data = DataManager::instance;
    if (heroSpeechText && data) {
        const auto speech = data->heroSpeechInfo.find(heroKey);
        heroSpeechText->text =
            speech != data->heroSpeechInfo.end() ? speech->second.summonString : std::string();
    }
    Show(heroPanel, true);
    // The list holds hero numbers, so key 4 marks entries equal to 5. Equal entries are marked
    // together, which means a hero drawn twice is presented once in the open-all run. The -99 mark
    // is also what lets End_Hero_Open move on to the next hero.
    if (!isOnce) std::replace(heroIndexes.begin(), heroIndexes.end(), heroKey + 1, -99);
}

// In open-all mode this is a loop spread over several calls. With heroIndexes {5, -99, 8} it shows
// key 4, then key 7, and the third call finds nothing unmarked and turns the cards.
void LobbyHeroDrawTutorial::End_Hero_Open() {
    LobbyHeroSpineManager* voice =
        LobbyManager::instance ? LobbyManager::instance->lobbyHeroSpineManager.get() : nullptr;
    if (isOpenAll) {
        const auto next =
            std::find_if(heroIndexes.begin(), heroIndexes.end(), [](int32_t n) { return n != -99; });
        if (next != heroIndexes.end()) {
            // The old voice must stop before ShowHero sets the next one; stopping it afterwards
            // would silence the new hero.
            if (voice) voice->StopSummonVoice();
            ShowHero(*next - 1);
            return;
        }
        Show(heroPanel, false);
        shownHero = -1;
        if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Card();
        for (const engine::Ref<LobbyHeroDrawTutorialSlot>& card : results) {
            if (card) card->Open_All();
        }
    } else {
        Show(heroPanel, false);
        shownHero = -1;
        if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Card();
        // TouchSlot already marked and counted this card, so its turning animation is what
        // remains.
        if (selectedSlot) selectedSlot->lastAnimation = "Box_Hero_Result_Click";
    }
    if (voice) voice->StopSummonVoice();
}

void LobbyHeroDrawTutorial::OpenResultAll() {
    // Must be set first, because End_Hero_Open chooses its branch by it.
    isOpenAll = true;
    End_Hero_Open();
    ClickSound();
}

void LobbyHeroDrawTutorial::CheckOpenAll() {
    ++openCnt;
    if (openCnt <= 9) return;
    Show(openAllBtn, false);
    // After the tenth draw there is nothing left to choose, so the closing button replaces the
    // confirm and reload pair.
    if (drawCnt > 9) {
        Show(confirmButton, false);
        Show(reloadButton, false);
        Show(offDrawResultButton, true);
    } else {
        Show(confirmButton, true);
        Show(reloadButton, true);
    }
}

void LobbyHeroDrawTutorial::TouchConfirmButton() {
    Show(confirmButton, false);
    Show(reloadButton, false);
    HeroDrawConfirm_Server(false);
    ClickSound();
}

// With automatic set, the cards of the tenth draw are still to be opened, so success skips
// EndDrawUI, which would hide them, and the buttons are left to CheckOpenAll.
void LobbyHeroDrawTutorial::HeroDrawConfirm_Server(bool automatic) {
    // Sent once per success: a failed confirmation can be sent again (the confirm button comes back),
    // and a second one while the first is in flight is not sent.
    if (isEndDrawTutirial || confirmInFlight_) return;
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameHeroStory* server = Server();
    if (!player || !server) return;
    confirmInFlight_ = true;
    engine::Ref<LobbyHeroDrawTutorial> self(this);
    server->Tutorial_Buy_Hero_Confirm(player->Record().userID, [self, automatic](const std::string& code) {
        if (!self) return;
        self->confirmInFlight_ = false;
        if (code != "OK") {
            if (!automatic) {
                Show(self->confirmButton, true);
                Show(self->reloadButton, self->drawCnt < kMaxDraws);
            }
            return;
        }
        self->isEndDrawTutirial = true;
        // The new heroes count toward the achievement for the draw kept, when it is confirmed, not for
        // every draw that was replaced before it.
        int32_t fresh = 0;
        if (const ServerFunctionGameHeroStory* service = Server()) {
            for (const auto& [key, result] : service->boxhero10_output) {
                if (result.hero_token == 0) ++fresh;
            }
        }
        PlayerInfo* record = PlayerInfo::instance;
        if (record) record->CountMission(PlayerInfo::Counter::Achieve, kNewHeroCounter, fresh);
        if (Mission_Manager::instance) Mission_Manager::instance->CanRewardAchieve();
        if (!automatic) self->EndDrawUI();
        self->DrawHeroEnd_Server();
    });
}

void LobbyHeroDrawTutorial::EndDrawUI() {
    Show(resultPanel, false);
    drawBackground = engine::Color(0.0f, 0.0f, 0.0f, 0.5f);
    Show(explainPanel, true);
    Show(nextButton, true);
    mentIdx = 3;
    TouchMentButton();
    if (LobbyManager::instance && LobbyManager::instance->inven)
        LobbyManager::instance->inven->InitUserHeroToken();
    Music(false);
}

void LobbyHeroDrawTutorial::DrawHeroEnd_Server() {
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    if (!player || !server) return;
    server->Tutorial_Save(player->Record().userID, kDoneStep, 0, [](const std::string& code) {
        // The local step follows the server's OK, so a failed save leaves the player's record at
        // its earlier step.
        if (code == "OK" && PlayerInfo::instance) PlayerInfo::instance->SetTutorialIndex(kDoneStep);
    });
}

void LobbyHeroDrawTutorial::CloseResultPanel() {
    Show(panel, false);
    Music(false);
}

void LobbyHeroDrawTutorial::PlayDrawSound() {
    if (SoundManager::instance) SoundManager::instance->Play_Shop_Hero_Special();
}
