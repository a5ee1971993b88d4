#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/backend_api/records/event_bingo_load_output.h"
#include "game/foundation/popups/popup_fade.h"

class Event_Bingo_Manager;
class PressButton;

// One cell of the bingo board.
class Event_Bingo_Slot : public engine::Behaviour {
public:
    engine::Ref<Event_Bingo_Manager> event_Bingo_Manager;
    engine::Ref<engine::Image> slotImage, rewardImage;
    int32_t slotIndex = 0;
    int32_t rewardIndex = 0;
    bool isGet = false;

    // The cell's background colour: gold when open, else the checkerboard's dark or light shade.
    static engine::Color ColourOf(int32_t cell, bool open);
    void InitSlot(int32_t cell, int32_t reward, bool open, bool draw);
};

// The bingo of the odd seasons: 36 cells in 6 columns of 6, opened one per token; the backend chooses
// the cell and counts the lines, this screen shows the opening and credits the cell's reward. Completed
// lines pay 100 ruby each and unlock three rewards at 3, 7 and 14 lines; four daily missions give tokens.
class Event_Bingo_Manager : public engine::Behaviour {
public:
    static constexpr int32_t kCells = 36;
    static constexpr int32_t kLines = 14;
    static constexpr float kOpeningSeconds = 5.5f;
    static constexpr std::array<int32_t, 3> kLineNeeds{3, 7, 14};

    // The six cells of line k (0..5 columns, 6..11 rows, 12 and 13 the diagonals).
    static std::array<int32_t, 6> LineCells(int32_t line);
    // Whether mission m (1..3) is reached by the player's record.
    static bool MissionReached(int32_t mission);

    std::optional<EventBingoLoad_Output> myData;
    std::array<engine::Ref<Event_Bingo_Slot>, kCells> bingoSlots;
    std::array<int32_t, kCells> slotRewardNumber{};
    std::vector<bool> slotRewardUse;
    int32_t selected_slot_idx = -1;
    std::array<engine::Ref<engine::Slider>, kLines> clearLineSlider;
    std::array<engine::Ref<engine::GameObject>, kCells> slotPaticles;
    std::array<std::shared_ptr<engine::Sprite>, 2> devilSpr;
    engine::Ref<engine::Button> start_btn;
    engine::Ref<PressButton> startBtnAin;
    engine::Ref<engine::Text> bingoToken_Text;
    engine::Ref<engine::GameObject> bingoTokenRedLight, bingoResetObj;
    engine::Ref<engine::Text> bingoLineNumberText, bingoLineNumberText_2;
    std::array<engine::Ref<engine::Button>, 3> lineRewardBtn;
    std::array<engine::Ref<engine::Text>, 3> lineRewardText;
    std::array<engine::Ref<engine::GameObject>, 3> getLineRewardImage, offLineRewardBtn, lineRewardRedlinght;
    std::array<engine::Ref<engine::GameObject>, 4> missionBtn, getTockenImage;
    std::array<engine::Ref<engine::Text>, 4> MissionText;
    std::array<engine::Ref<engine::Image>, 4> MissionImage;
    std::array<engine::Ref<engine::GameObject>, 3> missionMoveBtn;
    std::array<engine::Ref<engine::GameObject>, 2> tapRedlinght;
    engine::Ref<PopupFade> rewardPopup, missionPopup, detailPanel, bingoAnim_Panel;
    engine::Ref<engine::GameObject> bingo_backgound;
    engine::Ref<engine::Text> bingoResult_Text;
    engine::Ref<engine::Image> slot_patricle_image;
    engine::Ref<engine::GameObject> slot_particle_eff;
    std::shared_ptr<engine::Sprite> bingoTokenSpr;
    std::array<std::shared_ptr<engine::AudioClip>, 3> bingoClips;
    engine::Ref<engine::Text> remainTime_Text;

    void Open_Panel();
    void ClickBingoButton();
    void MissionBtn(int32_t mission);
    void MissionAdBtn();
    void MissionMoveBtn(int32_t mission);
    void BingoLineRewardBtn(int32_t reward);
    void ReturnBingoAdsCallback(const std::string& code);
    void TapMove(const std::string& name);
    void ClickDescriptionButton();
    void BingoResetBtn();
    void ScreenBackCheck(bool allowed);

    // True while a cell's opening is being shown.
    bool Opening() const { return openingRoutine_.running(); }

private:
    void SAM(bool draw);
    void TokenState();
    void LineRewardState();
    void MissionState();
    void LineCheck(bool animate);
    void FullBoardCheck();
    void WriteMissionLabels();
    void WriteLineCount();
    void GrantCell(int32_t cell, int32_t hero, int32_t newLines);
    bool MissionClaimed(int32_t index) const;
    void SetMissionClaimed(int32_t index);
    void PlayClip(size_t index);
    engine::Routine Opening(int32_t cell, int32_t newLines, int32_t hero);
    engine::Routine CellReveal(int32_t cell, int32_t newLines, int32_t hero);
    engine::Routine LineFill(int32_t line);
    engine::Routine HideSparkles();

    std::array<bool, kLines> lineShown_{};
    engine::CoroutineHandle openingRoutine_;
};
