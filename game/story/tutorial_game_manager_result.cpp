// The end of the tutorial stage: the result panel, the completion request and the way out to the lobby.
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "game/account/record/player_info.h"
#include "game/backend_api/server_function_game_runs.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_fade.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/sound/sound_manager.h"
#include "game/stage/ui_manager.h"
#include "game/story/tutorial_game_manager.h"

namespace {

// The tutorial type of the tutorial stage in the result request.
constexpr int32_t kTutorialStageType = 1;
// The reward the backend grants for the first completion, mirrored into the record on "OK".
constexpr int32_t kRewardLevel = 2;
// Handed to SetEnergyBalance as the balance itself, while kRewardRuby goes to AddRubies as an
// amount to add.
constexpr int32_t kRewardEnergy = 40;
constexpr int64_t kRewardRuby = 100;
// An index into userAchieveInfo rather than a reward amount.
constexpr size_t kLevelUpCounter = 2;

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Resets the panel before the animation runs, showing the recorded level, or 1 without a player.
// It clears the exit's interactable flag, which an "OK" reply sets, so it has to run before that
// reply arrives.
void TutorialGameManager::OnGameResultPanel() {
    Show(gameResultPanel.get(), true);
    if (SoundManager* sound = SoundManager::instance) sound->PlayWinGame();
    const PlayerInfo* player = PlayerInfo::instance;
    const int32_t level = player ? player->Record().userLevel : 1;
    if (gameResultLevelText) gameResultLevelText->text = std::to_string(level);
    float fill = 0.0f;
    // The bar shows the share of the level's experience already earned: 30 of 120 gives 0.25. A
    // missing row or a levelExp of 0 leaves it empty and avoids a division by zero.
    if (const DataManager* data = DataManager::instance; data && player) {
        if (auto row = data->levelInfo.find(level); row != data->levelInfo.end() && row->second.levelExp > 0)
            fill = static_cast<float>(player->Record().userExp) / static_cast<float>(row->second.levelExp);
    }
    if (gameResultLevelSlider) gameResultLevelSlider->SetFillAmount(fill);
    if (exitButton) {
        exitButton->gameObject()->SetActive(false);
        exitButton->interactable = false;
    }
    if (retryButton) retryButton->gameObject()->SetActive(false);
    // A second opening must not leave two animations driving the same labels and bar.
    StopCoroutine(resultAnimation_);
    resultAnimation_ = StartCoroutine(ResultAnimation());
}

// Grows the label by 0.05 a frame until its x scale reaches 1.3, then shrinks it to about 1.05.
// From 1.0 that is roughly six frames up and five down, so the duration follows the frame rate. A
// null label ends at once and the caller's sequence goes on.
engine::Routine TutorialGameManager::PulseLabel(engine::RectTransform* label) {
    if (!label) co_return;
    const engine::Vector3 step{0.05f, 0.05f, 0.0f};
    while (label->localScale().x < 1.3f) {
        label->SetLocalScale(label->localScale() + step);
        co_await engine::NextFrame{};
    }
    while (label->localScale().x > 1.05f) {
        label->SetLocalScale(label->localScale() - step);
        co_await engine::NextFrame{};
    }
}

engine::Routine TutorialGameManager::ResultAnimation() {
    engine::RectTransform* stageLabel = gameResultStageRectTransfom.get();
    if (stageLabel) stageLabel->gameObject()->SetActive(true);
    co_await PulseLabel(stageLabel);
    co_await engine::WaitForSeconds(0.3f);
    engine::RectTransform* levelLabel = gameResultLevelRectTransfom.get();
    if (levelLabel) levelLabel->gameObject()->SetActive(true);
    co_await PulseLabel(levelLabel);
    co_await engine::WaitForSeconds(0.15f);
    // A replay sends no request, so no reply will ever enable the exit; it has to become usable
    // here.
    if (isReplay) {
        if (exitButton) {
            exitButton->gameObject()->SetActive(true);
            exitButton->interactable = true;
        }
        exitShown_ = true;
        co_return;
    }
    if (engine::Image* bar = gameResultLevelSlider.get()) {
        // Fills by 0.05 a frame, clamped to 1: a bar at 0.97 goes straight to 1.0. The break skips
        // a needless frame once it is full.
        while (bar->fillAmount() < 1.0f) {
            bar->SetFillAmount(bar->fillAmount() + 0.05f < 1.0f ? bar->fillAmount() + 0.05f : 1.0f);
            if (bar->fillAmount() >= 1.0f) break;
            co_await engine::NextFrame{};
        }
    }
    // Changes the display only; the record gets this level in OnResultReply.
    if (gameResultLevelText) gameResultLevelText->text = std::to_string(kRewardLevel);
    co_await engine::WaitForSeconds(0.1f);
    // An empty bar matches the zero experience that SetLevel receives on "OK".
    if (gameResultLevelSlider) gameResultLevelSlider->SetFillAmount(0.0f);
    if (PopupFade* popup = userLevelUpPanel.get()) {
        popup->FastOpen();
        if (auto* animator = popup->gameObject()->GetComponent<engine::Animator>())
            animator->SetTrigger("On");
    }
    // The exit is shown now; it becomes usable once the backend has accepted the result.
    if (exitButton) exitButton->gameObject()->SetActive(true);
    exitShown_ = true;
}

// Sends the completion with at most one request in flight. A missing player or server is handled
// as an "ERROR" reply, which leads to the retry button.
void TutorialGameManager::ExitChapter_Server() {
    if (isReplay || resultRequestRunning_) return;
    const PlayerInfo* player = PlayerInfo::instance;
    ServerFunctionGameRuns* server = ServerFunctionGameRuns::Running();
    if (!player || !server) {
        OnResultReply("ERROR");
        return;
    }
    // Set before the call, so that a reply delivered during the call can still clear it.
    resultRequestRunning_ = true;
    if (retryButton) retryButton->gameObject()->SetActive(false);
    // The callback holds a Ref and tests it, so a reply that finds no manager is dropped.
    engine::Ref<TutorialGameManager> self(this);
    server->Tutorial_Result(player->Record().userID, kTutorialStageType, [self](const std::string& code) {
        if (TutorialGameManager* manager = self.get()) manager->OnResultReply(code);
    });
}

// "OK" and "BAN" are final. Without this check, a retry after "OK" could credit the rubies twice.
void TutorialGameManager::RetryExitChapter_Server() {
    if (resultCode == "OK" || resultCode == "BAN") return;
    ExitChapter_Server();
}

// Clears the running flag first, since ExitChapter_Server would otherwise refuse every retry.
void TutorialGameManager::OnResultReply(const std::string& code) {
    resultRequestRunning_ = false;
    resultCode = code;
    if (code == "OK") {
        if (exitButton) exitButton->interactable = true;
        if (PlayerInfo* player = PlayerInfo::instance) {
            player->SetLevel(kRewardLevel, 0);
            player->SetEnergyBalance(kRewardEnergy);
            player->AddRubies(kRewardRuby);
            // Index 2 needs at least three entries; with a shorter list the mission count is
            // skipped.
            if (player->Record().userAchieveInfo.size() > kLevelUpCounter)
                player->CountMission(PlayerInfo::Counter::Achieve, kLevelUpCounter);
        }
        return;
    }
    // The exit stays disabled and no retry is offered. The ban panel goes under the UI manager's
    // parent if there is one, else under the result panel.
    if (code == "BAN") {
        const engine::Prefab* ban = engine::Resources::LoadPrefab("Ban/Ban Exit Panel");
        engine::Transform* parent = UIManager::instance && UIManager::instance->banPanelParent
                                        ? UIManager::instance->banPanelParent.get()
                                        : (gameResultPanel ? gameResultPanel->transform() : nullptr);
        if (ban) {
            if (engine::GameObject* panel = engine::Instantiate(*ban, parent)) panel->SetActive(true);
        }
        return;
    }
    // Any other answer leaves the record as it is and the exit disabled; the player may send it again.
    if (retryText) retryText->text = LocalizationService::Instance()->GetTextByKey("Tutorial_Result_Retry");
    if (retryButton) {
        retryButton->gameObject()->SetActive(true);
        retryButton->interactable = true;
    }
}

// Puts back the hero and weapon types saved from before the stage, then loads the lobby. A
// preHeroIdx of 0 leaves the hero selection alone, but the weapon types are still written.
void TutorialGameManager::ExitChapter() {
    if (PlayerInfo* player = PlayerInfo::instance) {
        if (preHeroIdx != 0) player->SelectHero(preHeroIdx);
        // The stage handed its hero the bow, the staff and the sword; the player's own hero gets its
        // weapon and attack types back.
        player->SetWeaponClass(prePlayerAttackType, prePlayerWeaponType);
    }
    // The time scale is global, so a slowed or paused value would carry over into the lobby.
    engine::Time::SetTimeScale(1.0f);
    ScenesManager* scenes = scenesManager ? scenesManager : ScenesManager::instance;
    if (scenes) {
        scenes->gameObject()->SetActive(true);
        scenes->LoadScene(ScenesManager::kLobby);
    }
}
