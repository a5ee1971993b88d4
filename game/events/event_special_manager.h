#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/popups/popup_fade.h"

class Event_Special_Manager;

// The turning of the special event's wheel, one step per displayed frame: a fixed 100 steps of
// slowing down, then a pass over the slot six places before the prize, then the slow run to the prize.
// A target counts as reached when the wheel's angle comes near it or when the frame's turn carried the
// wheel across it on the wrapped angle, so a long frame can never step over it and spin for ever.
struct RouletteSpin {
    static constexpr int32_t kSlots = 10;
    static constexpr float kStartSpeed = 1000.0f;
    static constexpr int32_t kPhaseOneSteps = 100;

    std::array<float, kSlots> indexAngle{};
    float z = 0.0f;
    float speed = kStartSpeed;
    float preAngle = 0.0f;
    int32_t phase = 1;
    int32_t steps = 0;
    int32_t stopSlot = 0;
    int32_t passSlot = 0;
    float stopAngle = 0.0f;
    bool stopped = false;
    int32_t ticks = 0;
    // The smallest speed seen in each phase (for the rules' floors).
    std::array<float, 4> lowestSpeed{kStartSpeed, kStartSpeed, kStartSpeed, kStartSpeed};

    // Centre angle of slot i: (90 + i * (360 div slots)) mod 360.
    static std::array<float, kSlots> SlotAngles();
    // The slot a prize kind stops on: the kind itself, or 9 for kinds above 9 (and below 0).
    static int32_t StopSlotOf(int32_t kind) { return kind >= 0 && kind <= 9 ? kind : 9; }

    void Begin(int32_t kind, float startAngle, float startPreAngle);
    // One frame of `dt` seconds; `offset` gives the stop angle's random offset (-5 to 5) when needed.
    void Step(float dt, const std::function<float()>& offset);

private:
    // Turns the wheel; true when the turn carried it onto or across `target`.
    bool TurnTowards(float dt, float target);
    void Turn(float dt, float& from, float& travel);
    void TickCheck();
};

// One row of the special event's lists: an attendance day (0..6) or a shop row (0..10, 100..103).
class Event_Special_Panel : public engine::Behaviour {
public:
    engine::Ref<Event_Special_Manager> event_special_manager;
    int32_t panelIdx = 0;
    engine::Ref<engine::GameObject> blockImage, frameEffect;
    engine::Ref<engine::Button> myButton;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<engine::Text> shopNameText;

    void InitAttendencePanel();
    void InitShopPanel();
    void GetAttendanceReward();
    void BuyItem();
};

// The special event: a seven-day attendance list, a token roulette and a token shop, above them the
// token counter. Every grant is confirmed by the backend, whose answer the request applies to the record
// before this panel redraws and shows the reward.
class Event_Special_Manager : public engine::Behaviour {
public:
    static Event_Special_Manager* instance;
    static constexpr int32_t kSpinCost = 20;
    static constexpr int32_t kDailyCap = 100;
    static constexpr int32_t kLimitedRows = 11;

    std::vector<engine::Ref<engine::GameObject>> innerPanels;
    engine::Ref<engine::RectTransform> attend_content, shop_content;
    engine::Ref<engine::Text> tokenText, tokenLimitText;
    std::vector<engine::Ref<Event_Special_Panel>> attendancePanels;
    std::vector<engine::Ref<Event_Special_Panel>> shopPanels;
    std::vector<engine::Ref<engine::Text>> buyRemainTexts;
    engine::Ref<engine::RectTransform> rouletteRectT;
    engine::Ref<engine::Button> rouletteButton;
    std::array<engine::Ref<engine::GameObject>, RouletteSpin::kSlots> rouletteFrameEffects, rouletteEffects;
    std::shared_ptr<engine::Sprite> event_token_sprite;
    float ORIGINSPEED = RouletteSpin::kStartSpeed;
    float tempSpeed = RouletteSpin::kStartSpeed;
    engine::Vector3 rotateAngle{0.0f, 0.0f, 1.0f};
    int32_t count = RouletteSpin::kSlots;
    std::array<float, RouletteSpin::kSlots> indexAngle{};
    float preRouletteAngle = 0.0f;
    // False while a spin runs.
    bool isEndRouletteAni = true;
    int32_t selecedShopItmeIdx = -1;
    engine::Ref<PopupFade> descriptionPanel;
    engine::Ref<engine::Text> remain_time;
    engine::Ref<engine::Image> chromaImage;

    // The last spin, for the tests and the popup: its state as it stopped.
    RouletteSpin lastSpin;

    void OpenPanel(const std::string& remainText);
    void TouchCategory(int32_t page);
    void UpdateTokenUI();
    void SetAttendancePanels();
    void InitShopPanel();
    void InitShopPanel_One(int32_t row);
    void GetAttendanceReward_Server(int32_t day);
    void StartRoulette();
    void SetSelecedShopItmeIdx(int32_t row) { selecedShopItmeIdx = row; }
    void TouchCheckPanelBuyButton();
    void Buy_Event_Shop(int32_t row);

    // The token price of a shop row; 0 for a row that does not exist.
    static int32_t PriceOf(int32_t row);
    // The name label of a shop row in a season ("" where the template's text stays).
    static std::string ShopName(int32_t row, int32_t season);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Spin(int32_t kind, int32_t amount);
    float WheelZ() const;
};
