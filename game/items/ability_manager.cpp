// The talent page: the total against its cap, the price of the next level, the level-up with its flash
// and blink sequences, the result popup and the explain bubble.
#include "game/items/ability_manager.h"

#include <algorithm>

#include "engine/core/instance_slot.h"
#include "engine/core/random.h"
#include "engine/text/format.h"
#include "game/account/record/player_info.h"
#include "game/account/record/record_screen_hooks.h"
#include "game/account/record/stat_math.h"
#include "game/backend_api/refresh_hooks.h"
#include "game/backend_api/server_function_game_growth.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/popups/popup_manager.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/items/growth_ui.h"
#include "game/items/inventory.h"
#include "game/items/level_up_multi_manager.h"
#include "game/items/lobby_item_pages.h"
#include "game/lobby_core/mission_progress.h"
#include "game/lobby_core/tap_manager.h"

// Set by the page that claims it in Awake and given up in OnDestroy, so users elsewhere have to
// check it for null.
AbilityManager* AbilityManager::instance = nullptr;

namespace {

constexpr int32_t kTalentLevelUpDaily = 5;
constexpr int32_t kTalentAchieve = 4;
// Raising either of these two talents makes SetResult refresh the inventory page's equipment
// texts.
constexpr int32_t kItemFactorTalent = 7;
constexpr int32_t kHeroFactorTalent = 8;
constexpr float kFlashWait = 0.08f;
constexpr float kBlinkWait = 0.15f;
// A reply that never comes ends the flashing after this many flashes (about 40 s); the page unlocks and a
// late "OK" still shows its result.
constexpr int32_t kFlashLimit = 500;

// Null when the tables are not there or have no such talent.
const AbilityInfo* Talent(int32_t k) {
    if (!DataManager::instance) return nullptr;
    const auto found = DataManager::instance->abilityInfo.find(k);
    return found == DataManager::instance->abilityInfo.end() ? nullptr : &found->second;
}

template <typename T>
T* Entry(const std::vector<engine::Ref<T>>& list, int32_t i) {
    // Null for an index outside the list as well as for an empty entry, so one check by the caller
    // covers both.
    return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AbilityManager::Awake() {
    // A second page that fails to claim the slot stops here and sets no hooks.
    if (!engine::ClaimInstance(instance, this)) return;
    RecordScreenHooks::goldChanged.Set(this, [this] { UpdateAbilityRedHighlight(); });
    if (ServerFunctionGameGrowth::Running()) {
        // The hook holds a reference that it tests before use, so a call after the page is gone
        // does nothing.
        const engine::Ref<AbilityManager> self(this);
        RefreshHooks::setAbilityInfo.Set(this, [self] {
            if (self) self->Set_Ability_Info();
        });
    }
}

void AbilityManager::Start() {
    // The total comes first, because the level text and the highlight below are both worked out
    // from it.
    InitLevelCount();
    InitAbilitySlot();
    if (masteryTitleText) masteryTitleText->color = kTitleOff;
    Set_Ability_Level_Text();
    UpdateAbilityRedHighlight();
}

void AbilityManager::OnDestroy() {
    RefreshHooks::setAbilityInfo.Clear(this);
    engine::ReleaseInstance(instance, this);
    RecordScreenHooks::goldChanged.Clear(this);
}

int32_t AbilityManager::TalentCount() const {
    return DataManager::instance ? static_cast<int32_t>(DataManager::instance->abilityInfo.size()) : 0;
}

// Three talent levels for each user level, kept between 0 and kMaxTotal: user level 10 allows 30,
// unless kMaxTotal is lower. The product is taken in 64 bits so that a huge level cannot overflow.
int32_t AbilityManager::Cap(int32_t userLevel) {
    return static_cast<int32_t>(std::clamp<int64_t>(3LL * userLevel, 0, kMaxTotal));
}

// The price row is looked up by the current total, so every talent costs the same at a given
// moment. A missing row gives 0.
int32_t AbilityManager::Price() const {
    if (!DataManager::instance) return 0;
    const auto row = DataManager::instance->upgradeAbilityInfo.find(levelCount);
    return row == DataManager::instance->upgradeAbilityInfo.end() ? 0 : row->second.requireGold;
}

bool AbilityManager::CanLevelUp() const {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || levelCount >= Cap(player->Record().userLevel)) return false;
    // Checked apart from the price: Price gives 0 for a missing row, and a player with no gold at
    // all would pass the comparison below.
    if (!DataManager::instance || !DataManager::instance->upgradeAbilityInfo.count(levelCount)) return false;
    return player->Record().userGold >= Price();
}

void AbilityManager::InitLevelCount() {
    // Summed in 64 bits and clamped at the end, so large levels cannot wrap around.
    int64_t sum = 0;
    if (PlayerInfo::instance) {
        for (const int32_t level : PlayerInfo::instance->Record().userAbilityLevelInfo) sum += level;
    }
    levelCount = stat_math::ClampToInt32(sum);
}

void AbilityManager::InitAbilitySlot() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || !DataManager::instance) return;
    // The table key doubles as the index into the text and image lists. A talent without a widget
    // there is skipped.
    for (const auto& [k, talent] : DataManager::instance->abilityInfo) {
        if (engine::Text* level = Entry(abilityLevelText, k))
            level->text = levelS + std::to_string(growth_ui::At(player->Record().userAbilityLevelInfo, k));
        if (engine::Text* name = Entry(abilityNameText, k)) name->text = talent.abilityName;
        if (engine::Image* icon = Entry(abilityImage, k)) icon->sprite = AtlasManager::Find(0, k);
    }
}

void AbilityManager::Set_Ability_Level_Text() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || !ability_Level_Text) return;
    const std::string title = growth_ui::Text("Lobby_Talent_Ability_MaxLevel");
    const int32_t cap = Cap(player->Record().userLevel);
    const std::string text = title + " " + std::to_string(levelCount) + "/" + std::to_string(cap);
    // The whole line turns red once the total reaches the cap of the present user level.
    ability_Level_Text->text = levelCount < cap ? text : "<color=#FF120E>" + text + "</color>";
}

void AbilityManager::UpdateAbilityRedHighlight() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player) return;
    // MAX appears only at the overall limit. A player held back by the user level still sees the
    // price.
    if (levelCount >= kMaxTotal) {
        growth_ui::SetText(goldText, "MAX");
    } else {
        const int32_t price = Price();
        const std::string amount = std::to_string(price);
        growth_ui::SetText(goldText, player->Record().userGold < price ? growth_ui::Red(amount) : amount);
    }
    // The page's two marks and the lobby tab get the same answer, so they cannot disagree.
    const bool can = CanLevelUp();
    growth_ui::SetShown(redHighlightImage, can);
    growth_ui::SetShown(upImage, can);
    if (TapManager::instance) TapManager::instance->UpdateCanLevelUpAbility(can);
}

// Rebuilds the page from the record, the total first because the two last steps read it.
void AbilityManager::Set_Ability_Info() {
    InitLevelCount();
    InitAbilitySlot();
    Set_Ability_Level_Text();
    UpdateAbilityRedHighlight();
}

// Checks the request, locks the page and popups, then starts the flashing and asks the server. The
// reply comes back through OnReply; the talent itself is raised only when the blinking ends, in
// SetResult.
void AbilityManager::pushLevelUpButton() {
    const PlayerInfo* player = PlayerInfo::instance;
    if (!player || levelCount >= kMaxTotal) return;
    // A result not yet shown or a running sequence refuses a further push, so two level-ups cannot
    // overlap.
    if (selectedAbilityIdx != -1 || flashRoutine_ || blinkRoutine_) return;
    // Gold is checked before the user level, so a player short of both is told about the gold.
    if (player->Record().userGold < Price()) return growth_ui::OpenGoldLack();
    if (levelCount >= 3LL * player->Record().userLevel)
        return growth_ui::Notice("Lobby_Talent_Ability_Level_Lack_Detail");
    if (levelUpButton) levelUpButton->interactable = false;
    growth_ui::SetShown(blockPanel, true);
    if (PopupManager::instance) {
        PopupManager::instance->close = false;
        PopupManager::instance->OnUpperUIBlockPanel();
    }
    // The flashing starts first: a request that cannot go out answers at once and stops it.
    flashRoutine_ = StartCoroutine(FlashSequence());
    CanLevelUpAbility_Server();
}

void AbilityManager::pushLevelUpButton_Multi() {
    const PlayerInfo* player = PlayerInfo::instance;
    // Refuses without any notice, both at the overall limit and at the user level's cap.
    if (!player || levelCount > kMaxTotal - 1 || levelCount >= 3LL * player->Record().userLevel) return;
    if (Level_Up_Multi_Manager* multi = Level_Up_Multi_Manager::instance)
        multi->Open_LevelUp_Multi_Ability(levelCount);
}

void AbilityManager::CanLevelUpAbility_Server() {
    // Cleared for this request, so that a flag left from an earlier reply cannot end the new
    // flashing early.
    isResponsedServer = false;
    ServerFunctionGameGrowth* server = ServerFunctionGameGrowth::Running();
    const PlayerInfo* player = PlayerInfo::instance;
    // With no server or player, the default reply takes the failure path in OnReply, which stops
    // the flashing and unlocks the page.
    if (!server || !player) return OnReply(GrowthReply{});
    const engine::Ref<AbilityManager> self(this);
    // The reply may arrive after the page is destroyed, so the callback tests its reference first.
    server->Upgrade_Ability(player->Record().userID, [self](const GrowthReply& reply) {
        if (self) self->OnReply(reply);
    });
}

// An accepted reply books the missions, total and gold and leaves the display to the sequences.
// Any other reply shows a notice, stops the sequences and unlocks the page.
void AbilityManager::OnReply(const GrowthReply& reply) {
    PlayerInfo* player = PlayerInfo::instance;
    const std::string& code = reply.msg;
    // The reply counts talents from 1.
    const int32_t chosen = reply.selectedAbilityIdx - 1;
    // The index must fit both the table and the record's levels before anything is changed. A
    // reply naming 3 means talent 2.
    if (code == "OK" && player && chosen >= 0 && chosen < TalentCount() &&
        chosen < static_cast<int32_t>(player->Record().userAbilityLevelInfo.size())) {
        // Read before levelCount goes up, since Price looks up the current total and would
        // otherwise return the next level's price.
        const int32_t price = Price();
        selectedAbilityIdx = chosen;
        // Lets FlashSequence leave its waiting loop.
        isResponsedServer = true;
        player->CountMission(PlayerInfo::Counter::Daily, kTalentLevelUpDaily, 1);
        player->CountMission(PlayerInfo::Counter::Achieve, kTalentAchieve, 1);
        mission_progress::RecheckDaily();
        mission_progress::RecheckAchieve();
        // Only the total is raised here; the talent's own level follows in SetResult.
        levelCount = stat_math::Add(levelCount, 1);
        player->UpdateUserGold(-price, false);
        // The flashing gave up waiting: show the result at once.
        if (!flashRoutine_ && !blinkRoutine_) blinkRoutine_ = StartCoroutine(BlinkSequence());
        return;
    }
    if (code == "GOLD") {
        growth_ui::OpenGoldLack();
    } else if (code == "LEVEL") {
        growth_ui::Notice("Lobby_UserLevel_Lack_Detail");
    } else {
        // An "OK" naming no talent of the table is a faulty reply: nothing of the record changes.
        growth_ui::Notice("Lobby_ServerError_Detail");
    }
    StopCoroutine(flashRoutine_);
    StopCoroutine(blinkRoutine_);
    // A flash stopped during its wait never reaches the line that hides its effect, so the effects
    // are all hidden here.
    for (const auto& effect : abilityEffetGO) growth_ui::SetShown(effect, false);
    Unlock(true);
}

void AbilityManager::Unlock(bool releasePopups) {
    growth_ui::SetShown(blockPanel, false);
    if (levelUpButton) levelUpButton->interactable = true;
    // With false, the popup manager's close flag and upper block panel stay as the push left them.
    if (releasePopups && PopupManager::instance) {
        PopupManager::instance->close = true;
        PopupManager::instance->OffUpperUIBlockPanel();
    }
}

// Lights a random talent and returns its index through previous, which the caller needs to hide it
// again. It never repeats the last one when there are two or more.
void AbilityManager::Flash(int32_t& previous) {
    const int32_t rows = TalentCount();
    if (rows < 1) return;
    // Any talent but the one lit last, drawn from the ones that qualify.
    int32_t r = 0;
    if (rows > 1) {
        const bool previousInRange = previous >= 0 && previous < rows;
        // Draws from one fewer and steps over the last one. With 9 rows and 4 lit last, the draw
        // is 0 to 7: 3 stays 3, 4 becomes 5 and 7 becomes 8, so each other row is equally likely.
        r = engine::Random::Range(0, previousInRange ? rows - 1 : rows);
        if (previousInRange && r >= previous) ++r;
    }
    previous = r;
    flashHistory.push_back(r);
    if (SoundManager::instance) SoundManager::instance->PlayAbility();
    Show(Entry(abilityEffetGO, r), true);
}

engine::Routine AbilityManager::FlashSequence() {
    flashHistory.clear();
    // The upper bound is excluded, so this gives 8 to 12 flashes.
    const int32_t n = engine::Random::Range(8, 13);
    int32_t previous = 0;
    int32_t made = 0;
    // Runs for at least n flashes, however quick the reply, and then on until the reply arrives.
    while (made < n || !isResponsedServer) {
        if (made >= kFlashLimit) {
            Unlock(true);
            co_return;
        }
        Flash(previous);
        co_await engine::WaitForSeconds(kFlashWait);
        Show(Entry(abilityEffetGO, previous), false);
        ++made;
    }
    // Five closing flashes follow the reply. With n at 10 and a quick reply that makes 15 flashes,
    // about 1.2 s, before the blinking takes over.
    isResponsedServer = false;
    for (int32_t i = 0; i < 5; ++i) {
        Flash(previous);
        co_await engine::WaitForSeconds(kFlashWait);
        Show(Entry(abilityEffetGO, previous), false);
    }
    blinkRoutine_ = StartCoroutine(BlinkSequence());
}

engine::Routine AbilityManager::BlinkSequence() {
    // With no talent chosen there is nothing to blink, so the page is just unlocked.
    if (selectedAbilityIdx == -1) {
        Unlock(false);
        co_return;
    }
    // Four blinks of 0.15 s on and 0.15 s off, about 1.2 s in all.
    for (int32_t i = 0; i < 4; ++i) {
        if (SoundManager::instance) SoundManager::instance->PlayAbility();
        Show(Entry(abilityEffetGO, selectedAbilityIdx), true);
        co_await engine::WaitForSeconds(kBlinkWait);
        Show(Entry(abilityEffetGO, selectedAbilityIdx), false);
        co_await engine::WaitForSeconds(kBlinkWait);
    }
    if (SoundManager::instance) SoundManager::instance->PlayHero();
    // The result is written before the page is unlocked, so a new push cannot come in between.
    SetResult();
    Unlock(false);
}

void AbilityManager::SetResult() {
    PlayerInfo* player = PlayerInfo::instance;
    const int32_t k = selectedAbilityIdx;
    // Cleared before the checks below, since pushLevelUpButton refuses while it is set and an
    // early return would otherwise leave the button dead.
    selectedAbilityIdx = -1;
    Set_Ability_Level_Text();
    const AbilityInfo* talent = Talent(k);
    if (!player || !talent || k < 0 ||
        k >= static_cast<int32_t>(player->Record().userAbilityLevelInfo.size()))
        return;

    // A refused raise ends here, without a popup or a changed level text.
    if (player->RaiseTalent(k) != PlayerInfo::GrowthRefusal::None) return;
    // Read after the raise, so this is the new level; ShowResult takes one off for the old one.
    const int32_t L = player->Record().userAbilityLevelInfo[static_cast<size_t>(k)];
    UpdateAbilityRedHighlight();
    if (engine::Text* text = Entry(abilityLevelText, k)) text->text = levelS + std::to_string(L);
    if (k == kItemFactorTalent || k == kHeroFactorTalent) {
        Inventory* page = LobbyItemPages::inventory();
        if (page) page->SetEquipmentPanelTexts(false);
    }
    ShowResult(k, L);
}

void AbilityManager::ShowResult(int32_t k, int32_t L) {
    const AbilityInfo* talent = Talent(k);
    if (!talent) return;
    if (popupFade) popupFade->Open();
    if (abilityResultAnimator) abilityResultAnimator->SetTrigger("On");
    growth_ui::SetText(abilityResultNameText, talent->abilityName);
    if (abilityResultImage) abilityResultImage->sprite = AtlasManager::Find(0, k);
    growth_ui::SetText(abilityResultPreLevelText, levelS + std::to_string(L - 1));
    growth_ui::SetText(abilityResultLevelText, levelS + std::to_string(L));
    growth_ui::SetText(abilityResultValueTitleText, talent->abilityDetail);
    // Talents from 4 up are percentages and those below are plain numbers; ShowAbilityExplain
    // follows the same rule.
    const std::string unit = k >= 4 ? "%" : "";
    // The value is the rise per level times the level: a rise of 2 at new level 5 shows 8 before
    // and 10 after. The 64-bit product avoids overflow.
    growth_ui::SetText(abilityResultPreValueText,
                       std::to_string(static_cast<int64_t>(talent->abilityRise) * (L - 1)) + unit);
    growth_ui::SetText(abilityResultValueText,
                       std::to_string(static_cast<int64_t>(talent->abilityRise) * L) + unit);
}

void AbilityManager::ShowAbilityExplain(int32_t i) {
    const AbilityInfo* talent = Talent(i);
    const PlayerInfo* player = PlayerInfo::instance;
    if (!talent || !player || i < 0) return;
    // Talents share a title colour in threes: 0 to 2 use the first, 3 to 5 the second. Past the
    // end of the list the old colour stays.
    const size_t colour = static_cast<size_t>(i / 3);
    if (abilityExplain_Title) {
        if (colour < explainTextColors.size()) abilityExplain_Title->color = explainTextColors[colour];
        abilityExplain_Title->text = talent->abilityName;
    }
    const int64_t value =
        static_cast<int64_t>(growth_ui::At(player->Record().userAbilityLevelInfo, i)) * talent->abilityRise;
    // The table's detail is the whole rule ("Attack +2 per level"); what the levels give so far goes on
    // its own line, with its sign and unit.
    growth_ui::SetText(abilityExplainText,
                       talent->abilityDetail + "\n" +
                           engine::Format(growth_ui::Text("UI_Talent_Now"),
                                          "+" + std::to_string(value) + (i > 3 ? "%" : "")));
    if (abilityExplainRect) {
        abilityExplainRect->gameObject()->SetActive(true);
        if (engine::RectTransform* slot = Entry(abilityRect, i)) {
            const engine::Vector3 at = slot->localPosition();
            // Places the bubble 200 units above the talent's slot. With no slot for the talent it
            // stays where it was last.
            abilityExplainRect->SetAnchoredPosition(engine::Vector2(at.x, at.y + 200.0f));
        }
    }
    if (abilityExplainAnimator) abilityExplainAnimator->SetTrigger("ExpOn");
    // A bubble stays only for a look: it goes away by itself, as the game's other explain bubbles do.
    StopCoroutine(explainRoutine_);
    // The previous timer was stopped just above, so a bubble opened again gets its full time.
    explainRoutine_ = StartCoroutine(ExplainSequence());
}

engine::Routine AbilityManager::ExplainSequence() {
    co_await engine::WaitForSeconds(kExplainSeconds);
    // The handle is emptied before the call because HideAbilityExplain stops whatever it holds,
    // which here would be this very routine.
    explainRoutine_ = {};
    HideAbilityExplain();
}

void AbilityManager::HideAbilityExplain() {
    // Hiding by hand also ends the timer, so it cannot close a bubble opened later.
    StopCoroutine(explainRoutine_);
    explainRoutine_ = {};
    if (abilityExplainRect) abilityExplainRect->gameObject()->SetActive(false);
}

// Only the two title colours change here; Start sets the same colour for the mastery title.
void AbilityManager::TouchAbilityButton() {
    if (abilityTitleText) abilityTitleText->color = kTitleOn;
    if (masteryTitleText) masteryTitleText->color = kTitleOff;
}
