/*
 * Shows a hero's name panel for a short while and passes a tap on it to the special-story list.
 * InitMark picks the hero and must come before OnMark, which opens the panel and starts the
 * countdown. The countdown and the button both end in OffMark, which forgets the hero.
 */
#include "game/castle/world/castle_hero_click_mark.h"

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"

// A known skin replaces only the first name, and an unknown one leaves the hero's own. A hero
// without a row and without a known skin gives a single space.
std::string CastleHeroFullName(int32_t heroIdx, int32_t skinIdx) {
    const DataManager* data = DataManager::instance;
    if (!data) return {};
    std::string first, last;
    const auto hero = data->heroInfo.find(heroIdx);
    if (hero != data->heroInfo.end()) {
        first = hero->second.heroFirstName;
        last = hero->second.heroLastName;
    }
    if (skinIdx >= 0) {
        const auto skin = data->heroSkinInfo.find(skinIdx);
        if (skin != data->heroSkinInfo.end()) first = skin->second.skinName;
    }
    return first + " " + last;
}

void CastleHeroClickMark::InitMark(int32_t _heroIdx) {
    // Comes before `heroIdx` is set, since OffMark writes -1 there; a countdown left running would
    // close the new hero's panel early.
    if (timerCoroutine) OffMark(0);
    heroIdx = _heroIdx;
    CastleManager* castle = CastleManager::instance;
    heroListIdx = castle ? castle->GetHeroListIdx(_heroIdx) : -1;
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* hero = player ? player->Hero(_heroIdx) : nullptr;
    if (heroNameText) heroNameText->text = CastleHeroFullName(_heroIdx, hero ? hero->heroSkin : -1);
}

void CastleHeroClickMark::OnMark() {
    isOn = true;
    if (myButton) myButton->interactable = true;
    if (myPanel) myPanel->Open();
    timerCoroutine = StartCoroutine(HideTimer());
}

engine::Routine CastleHeroClickMark::HideTimer() {
    co_await engine::WaitForSeconds(offDelay);
    if (myButton) myButton->interactable = false;
    // Dropped first so that OffMark does not try to stop the coroutine it is being called from.
    timerCoroutine.reset();
    OffMark(0);
}

void CastleHeroClickMark::OffMark(int32_t _flag) {
    isOn = false;
    if (myButton) myButton->interactable = false;
    if (timerCoroutine) StopCoroutine(timerCoroutine);
    timerCoroutine.reset();
    heroIdx = -1;
    if (myPanel) myPanel->FastClose();
}

void CastleHeroClickMark::TouchReplaySpecialButton() {
    // Kept aside because OffMark sets `heroIdx` to -1.
    const int32_t shown = heroIdx;
    OffMark(0);
    CastleManager* castle = CastleManager::instance;
    if (castle && castle->replaySpecialManager) castle->replaySpecialManager->OnPanel(shown);
}

void CastleHeroClickMark::SetMarkPos(engine::Vector2 _pos) {
    if (myRectT) myRectT->SetAnchoredPosition(_pos);
}
