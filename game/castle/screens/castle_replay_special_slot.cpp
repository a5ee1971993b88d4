/*
 * Shows one story of the list and answers a tap on it. CastleReplaySpecialManager sets the mark
 * index and calls InitSlot, which stores the story number, state and skin and picks texts and
 * images from them. TouchSlot later acts on the stored state: a seen story goes back to the replay
 * manager, an open one to the manager of the hero marks, and a locked one shows the text from
 * LockedReason. The hero is not stored here but read from the castle's replay manager, so slot and
 * list agree on it.
 */
#include "game/castle/screens/castle_replay_special_slot.h"

#include <string>

#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/player_info.h"
#include "game/castle/screens/castle_hero_special_manager.h"
#include "game/castle/screens/castle_hero_special_mark.h"
#include "game/castle/screens/castle_replay_special_manager.h"
#include "game/castle/world/castle_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_manager.h"

namespace {

// Without a localisation service the key itself is shown.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

void CastleReplaySpecialSlot::InitSlot(int32_t _idx, int32_t _stateIdx, int32_t _skinIdx) {
    specialIdx = _idx;
    stateIdx = _stateIdx;
    skinIdx = _skinIdx;
    const DataManager* data = DataManager::instance;
    const CastleManager* castle = CastleManager::instance;
    const CastleReplaySpecialManager* manager = castle ? castle->replaySpecialManager.get() : nullptr;
    const int32_t shownHero = manager ? manager->heroIdx : -1;
    std::string condition, title;
    int32_t badge = 0, background = 0;
    if (_idx == 0) {
        condition = Text("Lobby_HeroSelect_Button_Summon");
        // The first step has one title for all heroes: the first title of the first record,
        // whichever hero is listed.
        if (data && !data->heroSpecialTitleInfo.empty() &&
            !data->heroSpecialTitleInfo.begin()->second.titles.empty())
            title = data->heroSpecialTitleInfo.begin()->second.titles[0];
    } else if (_idx >= 1 && _idx <= 4) {
        // These texts repeat CastleHeroSpecialMark::kStepLevels, so the two have to change
        // together. Step 3 reads as the level title followed by " 20".
        static const char* kLevels[] = {"", " 5", " 10", " 20", " 30"};
        condition = Text("Lobby_Talent_Ability_Result_LevelTitle") + kLevels[_idx];
        if (data) {
            const auto titles = data->heroSpecialTitleInfo.find(shownHero);
            if (titles != data->heroSpecialTitleInfo.end() &&
                _idx < static_cast<int32_t>(titles->second.titles.size()))
                title = titles->second.titles[static_cast<size_t>(_idx)];
        }
        badge = 1;
    } else {
        if (data) {
            // A skin story is looked up by skin index, not by story number. The condition line
            // names the skin, and the title stays empty if the skin has no title record.
            const auto skin = data->heroSkinInfo.find(_skinIdx);
            if (skin != data->heroSkinInfo.end()) condition = skin->second.skinName;
            const auto titles = data->heroSkinSpecialTitleInfo.find(_skinIdx);
            if (titles != data->heroSkinSpecialTitleInfo.end() && !titles->second.titles.empty())
                title = titles->second.titles[0];
        }
        badge = 2;
        background = 1;
    }
    if (conditionText) conditionText->text = condition;
    if (titleText) titleText->text = title;
    // badge is 0 for step 0, 1 for the later steps and 2 for a skin story, each a position in the
    // manager's sprite list. Without a manager the images stay as they are.
    if (manager) {
        if (conditionImage) conditionImage->sprite = manager->GetSlotConditionSprite(badge);
        if (backgroundImage) backgroundImage->sprite = manager->GetSlotBackgroundSprite(background);
    }
    // A locked story takes its tap too: it says what the player still has to do to open it.
    if (myButton) myButton->interactable = true;
    // A seen story shows neither the lock nor the highlight.
    Show(lockImage, _stateIdx == kLocked);
    Show(redHighlight, _stateIdx == kOpenNow);
    // OnPanel hides the slots a hero has no story for, so a slot that is needed again has to be
    // switched back on.
    gameObject()->SetActive(true);
}

// The checks run in order: level, earlier stories, talk. For step 3 with one step seen, level 12
// gives the text asking for level 20 and level 25 the one asking for the earlier stories; with
// three steps seen at level 25 the talk is what remains.
std::string CastleReplaySpecialSlot::LockedReason() const {
    const CastleManager* castle = CastleManager::instance;
    const CastleReplaySpecialManager* manager = castle ? castle->replaySpecialManager.get() : nullptr;
    const int32_t hero = manager ? manager->heroIdx : -1;
    if (specialIdx >= 5) {
        std::string skinName;
        if (const DataManager* data = DataManager::instance) {
            const auto skin = data->heroSkinInfo.find(skinIdx);
            if (skin != data->heroSkinInfo.end()) skinName = skin->second.skinName;
        }
        return engine::Format(Text("Castle_Tale_Need_Skin"), skinName);
    }
    const PlayerInfo* player = PlayerInfo::instance;
    const userHeroInfo* record = player ? player->Hero(hero) : nullptr;
    // A hero without a record counts as level 0 with nothing seen, so step 1 asks for level 5.
    const int32_t level = record ? record->heroLevel : 0;
    const int32_t seen = record ? record->heroSpecial : 0;
    const int32_t needed =
        specialIdx >= 0 && specialIdx <= 4 ? CastleHeroSpecialMark::kStepLevels[specialIdx] : 0;
    if (level < needed) return engine::Format(Text("Castle_Tale_Need_Level"), std::to_string(needed));
    // The earlier tale to watch next is on this list, except the first step of the hero whose list leaves
    // it out: that one is told by the hero in the castle, so the way on is to talk to it.
    const bool nextUnlisted = hero == CastleReplaySpecialManager::kHeroWithoutFirstStep && seen == 0;
    // Hero 0 at level 6 with nothing seen: step 1 lies past the steps seen, yet the text asks for
    // the talk.
    if (specialIdx > seen && !nextUnlisted) return Text("Castle_Tale_Need_Earlier");
    return Text("Castle_Tale_Need_Talk");
}

void CastleReplaySpecialSlot::TouchSlot() {
    CastleManager* castle = CastleManager::instance;
    if (!castle) return;
    if (stateIdx == kLocked) {
        if (PopupManager* popups = PopupManager::instance) popups->Open_Notice_Panel(LockedReason());
        return;
    }
    if (stateIdx == kSeen) {
        if (castle->replaySpecialManager) castle->replaySpecialManager->TouchButton(specialIdx);
    } else if (stateIdx == kOpenNow) {
        // This route does not pass through TouchButton, which closes the list for a seen story, so
        // the list is closed here.
        if (castle->castleHeroSpecialManager) castle->castleHeroSpecialManager->StartSpecialStory(markIdx);
        if (castle->replaySpecialManager && castle->replaySpecialManager->replaySpecialPanle)
            castle->replaySpecialManager->replaySpecialPanle->FastClose();
    }
}
