/*
 * Drives the roulette panel through a gold stage and then a ruby stage. A touch on the chest
 * resets and opens the panel, OpenBox draws an amount, and TouchGetButton pays it and either
 * closes the panel or moves on to rubies. The ruby claim probes the backend connection before
 * asking for the reward, and StartRubyRoulette plays a spin that ends on the amount held in the
 * player record. Both stages reuse the same cells and box image, so SetBoxClose must stop running
 * coroutines and hide the controls before each stage.
 */
#include "game/stage/offers/roulette_box.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/account/ads/ads_manager.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/hero/player_controller.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/in_game_save_manager.h"
#include "game/stage/ui_manager.h"

namespace {

GameManager* Game() {
    return GameModeManager::instance ? GameModeManager::instance->gameManager.get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

SoundManager* Sound() {
    return SoundManager::instance;
}

// The backend switch that grants the ruby box without an advertisement while it is off.
bool RubyBoxNeedsAdvert() {
    const ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // Entry 12 needs a list of at least 13 flags. A missing server or a shorter list counts as the
    // switch being off.
    return server && server->serverFlags_2.size() > 12 && server->serverFlags_2[12];
}

// Without a player record the count is 0, so the full daily allowance is displayed.
int32_t RubyBoxesToday() {
    return PlayerInfo::instance ? PlayerInfo::instance->Record().ingame_ads_rubybox : 0;
}

void AllowPause(bool allowed) {
    if (UIManager::instance) UIManager::instance->canOpenPause = allowed;
}

}  // namespace

// In every row of the three tables columns 0 to 2 are equal, 3 and 4 are equal, and 5 is the
// highest. With an even draw the low amount therefore comes up half the time, the middle one a
// third and the top one a sixth.
const RouletteBox::GoldTable RouletteBox::easyGold{{
    {100, 100, 100, 200, 200, 300},
    {150, 150, 150, 300, 300, 450},
    {200, 200, 200, 400, 400, 600},
    {300, 300, 300, 600, 600, 900},
    {500, 500, 500, 1000, 1000, 1500},
    {1000, 1000, 1000, 1600, 1600, 2500},
    {1400, 1400, 1400, 2000, 2000, 3000},
}};

const RouletteBox::GoldTable RouletteBox::normalGold{{
    {150, 150, 150, 300, 300, 450},
    {250, 250, 250, 400, 400, 600},
    {300, 300, 300, 600, 600, 900},
    {450, 450, 450, 900, 900, 1350},
    {750, 750, 750, 1500, 1500, 2250},
    {1500, 1500, 1500, 2400, 2400, 3750},
    {2100, 2100, 2100, 3000, 3000, 4500},
}};

// Each amount is twice its easy counterpart: 100, 200 and 300 in the first easy row become 200,
// 400 and 600 here.
const RouletteBox::GoldTable RouletteBox::hardGold{{
    {200, 200, 200, 400, 400, 600},
    {300, 300, 300, 600, 600, 900},
    {400, 400, 400, 800, 800, 1200},
    {600, 600, 600, 1200, 1200, 1800},
    {1000, 1000, 1000, 2000, 2000, 3000},
    {2000, 2000, 2000, 3200, 3200, 5000},
    {2800, 2800, 2800, 4000, 4000, 6000},
}};

int32_t RouletteBox::GoldAmount(int32_t chapterIdx, int32_t chapterDifficulty, int32_t column) {
    // Chapter index 2 with column 5 pays 600 on difficulty 100, 900 on 0 and 1200 on any other
    // value.
    const GoldTable& table = chapterDifficulty == 0     ? normalGold
                             : chapterDifficulty == 100 ? easyGold
                                                        : hardGold;
    // The tables stop at chapter index 6: a later chapter (or a damaged index) pays nothing rather than
    // reading past them.
    if (chapterIdx < 0 || chapterIdx >= static_cast<int32_t>(table.size())) return 0;
    if (column < 0 || column >= kCellCount) return 0;
    return table[static_cast<size_t>(chapterIdx)][static_cast<size_t>(column)];
}

std::vector<std::string> RouletteBox::CellTexts() const {
    std::vector<std::string> texts;
    for (const auto& text : countTexts) texts.push_back(text ? text->text : std::string());
    return texts;
}

void RouletteBox::SetCellText(size_t cell, const std::string& text) {
    if (cell < countTexts.size() && countTexts[cell]) countTexts[cell]->text = text;
}

// Six cells stand at x = 0, 250, 500, 750, 1000 and 1250. Cell 0 at x = 0 is the resting place of
// the winning amount, and the wrap in SpinSequence relies on this spacing.
void RouletteBox::PlaceCells() {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i])
            slots[i]->SetAnchoredPosition(engine::Vector2(kCellSpacing * static_cast<float>(i), 0.0f));
}

// ---- panel reset and gold stage ----

void RouletteBox::SetBoxClose() {
    // Both routines are stopped first, or they would go on moving cells and showing effects on the
    // closed box. A stopped spin does not reach its own last lines, so spinning_ has to be cleared
    // here.
    StopCoroutine(spin_);
    StopCoroutine(openEffects_);
    spinning_ = false;
    isRubyRouletteSpinning = false;
    if (boxImage) boxImage->sprite = boxSprites[0];
    for (const auto& effect : boxOpenEffects) Show(effect, false);
    Show(selectEffect, false);
    Show(openButton, false);
    Show(getButton, false);
    Show(rubyAdsButton, false);
    Show(closeButton, false);
    Show(freeButton, false);
    Show(rubyExplain, false);
    LocalizationService* texts = LocalizationService::Instance();
    // Two boxes claimed today leave 5 - 2 = 3. Without the localisation service the bare number is
    // shown.
    const std::string remain =
        engine::Format(texts ? texts->GetTextByKey("Event_Start_Remain") : std::string("{0}"),
                       kDailyRubyBoxes - RubyBoxesToday());
    if (adsRemainText) adsRemainText->text = remain;
    if (freeRemainText) freeRemainText->text = remain;
}

void RouletteBox::EndAppearAni() {
    Show(openButton, true);
    for (const auto& image : slotImages)
        if (image) image->sprite = goldSprite;
}

void RouletteBox::OpenBox() {
    if (Sound()) Sound()->PlayOpenBox();
    Show(openButton, false);
    if (boxImage) boxImage->sprite = boxSprites[1];
    for (const auto& effect : boxOpenEffects) Show(effect, true);
    if (myAnimator) myAnimator->SetTrigger("Open");
    PlaceCells();
    // The cells do not roll in the gold stage: the drawn column just decides the amount written
    // into cell 0.
    selectedIdx = engine::Random::Range(0, kCellCount);
    const GameManager* game = Game();
    shownGold = game ? GoldAmount(game->chapterIdx, game->chapterDifficulty, selectedIdx) : 0;
    SetCellText(0, xString + std::to_string(shownGold));
    PlaceCells();
    Show(getButton, true);
    // The handle lets SetBoxClose cancel the delayed effects when the gold is collected before
    // aniDelay has passed. They would otherwise light up over the closed box of the ruby stage.
    openEffects_ = StartCoroutine(OpenEffectsAfterDelay());
}

engine::Routine RouletteBox::OpenEffectsAfterDelay() {
    co_await engine::WaitForSeconds(aniDelay);
    Show(selectEffect, true);
    for (const auto& effect : boxOpenEffects) Show(effect, true);
}

void RouletteBox::TouchGetButton() {
    // The collect button pays once: it hides itself and the gold is spent from `shownGold`.
    Show(getButton, false);
    const int32_t gold = shownGold;
    shownGold = 0;
    if (GameManager* game = Game()) game->AcquireUserGoldAndExp(gold, 0);
    if (UIManager::instance) UIManager::instance->UpdateAcquiredUserGoldText();
    if (InGameSaveManager::instance) InGameSaveManager::instance->SaveClearStage();
    const GameManager* game = Game();
    if (PlayerInfo::instance && PlayerInfo::instance->Record().playerAttackType == 1 && game &&
        game->playerController)
        game->playerController->EndJumpAttack();
    const bool advert = AdsManager::instance && AdsManager::instance->Check_Ads_Available();
    // Four boxes claimed today still lead to the ruby stage, while five close the panel. An
    // available advertisement is required here even if the backend switch later makes the box
    // free.
    if (RubyBoxesToday() > kDailyRubyBoxes - 1 || !advert) {
        if (UIManager::instance) UIManager::instance->OffRouletteBoxPanel();
        return;
    }
    // The reset has to come before the lines below, because it also hides rubyExplain.
    SetBoxClose();
    if (myAnimator) myAnimator->SetTrigger("InitRuby");
    Show(rubyExplain, true);
    if (UIManager::instance) UIManager::instance->isOnRubyPanel = true;
}

// ---- ruby stage ----

void RouletteBox::EndAppearRubyAni() {
    // The switch shows exactly one of the two claim buttons.
    const bool advert = RubyBoxNeedsAdvert();
    Show(freeButton, !advert);
    Show(rubyAdsButton, advert);
    Show(closeButton, true);
    for (const auto& image : slotImages)
        if (image) image->sprite = rubySprite;
    SetCellText(0, xString + "10");
}

void RouletteBox::TouchShowAdButton() {
    // Pausing stays blocked through a failed probe and its retries, until a probe succeeds or the
    // player leaves by TouchExitButton.
    AllowPause(false);
    Show(rubyAdsButton, false);
    Show(closeButton, false);
    Show(rubyExplain, false);
    Show(freeButton, false);
    ProbeConnection();
}

void RouletteBox::ProbeConnection() {
    ServerFunctionAccount* server = ServerFunctionAccount::instance;
    // The answer may arrive after the panel is gone, so the callback holds a checked reference
    // instead of a bare this.
    engine::Ref<RouletteBox> self(this);
    const auto answer = [self](const std::string& code) {
        if (!self) return;
        if (code != "OK") {
            // TouchReconectButton switched this button off, so a further failure must make it
            // pressable again.
            if (self->recheckConnectButton) self->recheckConnectButton->interactable = true;
            Show(self->recheckConnectPanel, true);
            self->isOnServerPanel = true;
            return;
        }
        AllowPause(true);
        self->isOnServerPanel = false;
        AdsManager* ads = AdsManager::instance;
        if (!ads) return;
        // The switch is read again when the answer arrives, so the path taken follows its current
        // value and not the button that was pressed.
        if (RubyBoxNeedsAdvert())
            ads->Show_Ads_Reward(AdsManager::kRubyBox);
        else
            ads->GetAdReward_premiumPass(AdsManager::kRubyBox);
    };
    if (!server) {
        // No backend object is handled like a failed probe, which brings up the same retry panel.
        answer("ERROR");
        return;
    }
    server->Server_Connect(answer);
}

void RouletteBox::TouchReconectButton() {
    // Disabled until a probe fails, so one press starts one probe.
    if (recheckConnectButton) recheckConnectButton->interactable = false;
    Show(recheckConnectPanel, false);
    ProbeConnection();
}

void RouletteBox::TouchExitButton() {
    AllowPause(true);
    if (recheckConnectButton) recheckConnectButton->interactable = false;
    Show(recheckConnectPanel, false);
    if (UIManager::instance) UIManager::instance->OffRouletteBoxPanel();
    isOnServerPanel = false;
}

void RouletteBox::StartRubyRoulette() {
    isRubyRouletteSpinning = true;
    if (boxImage) boxImage->sprite = boxSprites[1];
    for (const auto& effect : boxOpenEffects) Show(effect, true);
    if (myAnimator) myAnimator->SetTrigger("Open");
    // An earlier spin is stopped so that two routines do not move the same cells.
    StopCoroutine(spin_);
    spin_ = StartCoroutine(SpinSequence());
}

engine::Routine RouletteBox::SpinSequence() {
    spinning_ = true;
    PlaceCells();
    co_await engine::WaitForSeconds(aniDelay);
    if (Sound()) Sound()->PlayItemOptionChange();
    // The prize is fixed before the cells move; the random amounts below are for show.
    const int32_t prize = PlayerInfo::instance ? PlayerInfo::instance->Record().ingameRubyReward : 0;
    const float wrap = kCellSpacing * static_cast<float>(kCellCount);
    // Moves every cell left; a cell that leaves on the left re-enters on the right with a decoy amount.
    // Answers whether cell 0 jumped.
    const auto step = [this, wrap](float speed) {
        // Speed is in units per second: 2500 over a 0.02 second frame moves a cell by 50.
        const float dx = speed * engine::Time::deltaTime();
        bool firstJumped = false;
        for (size_t i = 0; i < slots.size(); ++i) {
            engine::RectTransform* cell = slots[i].get();
            if (!cell) continue;
            engine::Vector2 p = cell->anchoredPosition();
            p.x -= dx;
            if (p.x <= -kCellSpacing) {
                // Adding the full width of 6 * 250 = 1500 keeps the overshoot, so a cell at -260
                // re-enters at 1240 and the spacing stays even.
                p.x += wrap;
                if (Sound()) Sound()->PlayItemOptionChange();
                // The upper bound must stay exclusive and equal to the size of rubyReward, since
                // the result indexes it directly.
                const int32_t decoy = rubyReward[static_cast<size_t>(engine::Random::Range(0, 3))];
                SetCellText(i, xString + std::to_string(decoy));
                if (i == 0) firstJumped = true;
            }
            cell->SetAnchoredPosition(p);
        }
        return firstJumped;
    };
    engine::RectTransform* first = slots.empty() ? nullptr : slots[0].get();
    if (first) {
        float speed = 2500.0f;
        int32_t laps = 4;
        // Cell 0 first wraps after 250 units and then every 1500, so four laps cover 250 + 3 *
        // 1500 = 4750 units, roughly 2.3 seconds at this slowing speed.
        while (laps > 0 && slots[0]) {
            if (step(speed)) --laps;
            speed = std::max(1500.0f, speed - 400.0f * engine::Time::deltaTime());
            // No frame passes after the last lap, so the decoy written by that wrap is replaced by
            // the prize before it can be seen.
            if (laps > 0) co_await engine::NextFrame();
        }
        // Cell 0 has just re-entered on the right: it carries the backend's prize to the centre.
        SetCellText(0, xString + std::to_string(prize));
        // The cell is checked again after each wait because it can disappear while the routine is
        // suspended.
        while (slots[0] && slots[0]->anchoredPosition().x >= 0.0f) {
            co_await engine::NextFrame();
            speed = std::max(200.0f, speed - 1050.0f * engine::Time::deltaTime());
            // Cell 0 stops before it could wrap again; only the others re-enter.
            const engine::Vector2 before = slots[0] ? slots[0]->anchoredPosition() : engine::Vector2();
            step(speed);
            // Cells move left, so a larger x means a long frame carried cell 0 past the wrap. From
            // 100, a step of 400 gives -300 and then 1200; putting it at -1 ends the loop, and the
            // decoy text is overwritten.
            if (slots[0] && slots[0]->anchoredPosition().x > before.x) {
                slots[0]->SetAnchoredPosition(engine::Vector2(-1.0f, before.y));
                SetCellText(0, xString + std::to_string(prize));
            }
        }
    }
    // Written once more for the case where cell 0 is missing and the whole animation was skipped.
    SetCellText(0, xString + std::to_string(prize));
    if (Sound()) Sound()->PlayItemOptionEnd();
    // Cell 0 stopped slightly left of the centre; this snaps the row back to exact positions.
    PlaceCells();
    // The claim press hid this button, so it comes back once the prize is showing.
    Show(closeButton, true);
    Show(selectEffect, true);
    spinning_ = false;
}

void RouletteBox::TouchCloseButton() {
    if (UIManager::instance) UIManager::instance->OffRouletteBoxPanel();
    isOnServerPanel = false;
}

void RouletteBox::OnErrorPanel() {
    Show(errorPanel, true);
}

// ---- the chest ----

void RouletteBoxCollider::OnEnable() {
    if (myAnimator) myAnimator->SetTrigger("Reset");
    if (boxCollider) boxCollider->SetEnabled(true);
}

void RouletteBoxCollider::OnTriggerEnter(engine::Collider& other) {
    // Only the hero opens the chest (an enemy or a bullet in the room must not).
    if (!other.CompareTag("Player")) return;
    if (myAnimator) myAnimator->SetTrigger("Open");
    // Switched off at the first touch, so the chest opens once until it is enabled again.
    if (boxCollider) boxCollider->SetEnabled(false);
    // Reset before the panel is shown, so nothing from an earlier box remains visible.
    if (rouletteBox) rouletteBox->SetBoxClose();
    if (UIManager::instance) UIManager::instance->OnRouletteBoxPanel();
    if (GameManager* game = Game()) game->OpenGate();
}
