#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class BoxCollider;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// The roulette box panel of a chapter room: the chest opens for a gold amount drawn from a table by
// chapter and difficulty; then, a few times a day, a ruby roulette whose prize the backend decides.
class RouletteBox : public engine::Behaviour {
public:
    // Rows: chapter index 0 to 6; columns: the drawn gold column 0 to 5.
    using GoldTable = std::array<std::array<int32_t, 6>, 7>;
    static constexpr int32_t kCellCount = 6;
    static constexpr float kCellSpacing = 250.0f;
    // The ruby stage is offered while fewer than this many ruby boxes were claimed today.
    static constexpr int32_t kDailyRubyBoxes = 5;

    std::array<std::shared_ptr<engine::Sprite>, 2> boxSprites;  // closed, open
    engine::Ref<engine::Image> boxImage;
    std::array<engine::Ref<engine::GameObject>, 2> boxOpenEffects;
    engine::Ref<engine::GameObject> selectEffect;
    engine::Ref<engine::GameObject> openButton;
    engine::Ref<engine::GameObject> getButton;
    std::vector<engine::Ref<engine::RectTransform>> slots;
    std::vector<engine::Ref<engine::Image>> slotImages;
    engine::Ref<engine::Animator> myAnimator;
    std::shared_ptr<engine::Sprite> goldSprite;
    std::shared_ptr<engine::Sprite> rubySprite;
    std::vector<engine::Ref<engine::Text>> countTexts;
    int32_t selectedIdx = 0;
    static const GoldTable easyGold;
    static const GoldTable normalGold;
    static const GoldTable hardGold;
    std::string xString = "x";
    std::array<int32_t, 3> rubyReward{20, 30, 50};
    engine::Ref<engine::GameObject> rubyAdsButton;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::GameObject> freeButton;
    engine::Ref<engine::Text> freeRemainText;
    float aniDelay = 0.4f;
    engine::Ref<engine::GameObject> rubyExplain;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::Text> adsRemainText;
    engine::Ref<engine::GameObject> recheckConnectPanel;
    engine::Ref<engine::Button> recheckConnectButton;
    // The connection-retry panel of the ruby stage is up (the back key leaves it alone).
    bool isOnServerPanel = false;
    // The ruby roulette was started (the backend paid its prize) and the panel not reset since.
    bool isRubyRouletteSpinning = false;

    // The gold of a chapter index, difficulty (0 normal, 100 easy, else hell) and column; no prize (0) for
    // a chapter or column the tables have no cell for.
    static int32_t GoldAmount(int32_t chapterIdx, int32_t chapterDifficulty, int32_t column);

    // Resets the panel to its closed chest, every control hidden.
    void SetBoxClose();
    // Animation event of the panel's appearance: the open button and the gold cells.
    void EndAppearAni();
    // The open button: the gold stage.
    void OpenBox();
    // The collect button: pays the gold, then offers the ruby stage or closes the panel.
    void TouchGetButton();
    // Animation event of the ruby stage's appearance: the claim and close buttons and the ruby cells.
    void EndAppearRubyAni();
    // The ruby claim button: probes the connection, then asks for the reward.
    void TouchShowAdButton();
    // Shows the opened box and spins the ruby roulette to the backend's prize.
    void StartRubyRoulette();
    void TouchCloseButton();
    void OnErrorPanel();
    void TouchReconectButton();
    void TouchExitButton();

    // The gold the open box pays (0 before it was opened).
    int32_t shownGold = 0;
    // The amount each cell shows, in cell order.
    std::vector<std::string> CellTexts() const;
    bool IsSpinning() const { return spinning_; }

private:
    void ProbeConnection();
    void PlaceCells();
    void SetCellText(size_t cell, const std::string& text);
    engine::Routine OpenEffectsAfterDelay();
    engine::Routine SpinSequence();
    engine::CoroutineHandle spin_;
    engine::CoroutineHandle openEffects_;
    bool spinning_ = false;
};

// The roulette chest standing in a room: touching it opens the roulette box panel.
class RouletteBoxCollider : public engine::Behaviour {
public:
    engine::Ref<RouletteBox> rouletteBox;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Animator> myAnimator;

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
