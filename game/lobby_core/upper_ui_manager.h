#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/account/record/top_bar_view.h"

// The lobby's top bar: account level and experience fill, energy as "current / maximum", gold, ruby and
// the daily-mission points. Other code changes the player record and asks for one value to be redrawn;
// reward effects count a value up from the running fields (TopBarView) while their icons arrive.
class UpperUIManager : public engine::Behaviour, public TopBarView {
public:
    static UpperUIManager* instance;
    static constexpr int32_t kTopLevel = 65;

    // What the bar shows, kept as text; the labels below (set in the scene) show the same.
    std::string levelText;
    std::string energyText;
    std::string goldText;
    std::string rubyText;
    std::string dailyMissionExpText;
    float expFill = 0.0f;
    float dailyMissionFill = 0.0f;
    bool levelMaxShown = false;

    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayout;
    engine::Ref<engine::Image> expImage;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Text> energyLabel;
    engine::Ref<engine::Text> goldLabel;
    engine::Ref<engine::Text> rubyLabel;
    // Shown at the top level; some layouts have none.
    engine::Ref<engine::GameObject> level_Max_Text;
    engine::Ref<engine::Slider> dailyMissionSlider;
    engine::Ref<engine::Text> dailyMissionExpLabel;

    // " / " + the maximum energy, appended to every energy value shown.
    std::string energyPostfixString;
    float calcFloat = 0.0f;

    // Every display from the record.
    void InitUI();
    void UpdateExeUI();
    // Raises the record's maximum energy by `value` and redraws the energy.
    void UpdateMaxEnergy(int32_t value);
    void UpdateEnergyUI() override;
    void UpdateGoldUI() override;
    void UpdateRubyUI() override;
    void UpdateDailyMissionExp();
    // Running values: add to the value being counted up and show it.
    void UpdateCalcRubyUI(int32_t value);
    void UpdateCalcGoldUI(int32_t value);
    void UpdateCalcEnergyUI(int32_t value);
    // Adds to the running experience; the fill rolls the running level over once when it passes full.
    void UpdateCalcExpUI(int32_t value);

    // "0" for zero, else the amount with thousands separators.
    static std::string CurrencyText(int64_t value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ReleaseLayout();
    void ShowExpFill(float fill, bool atTopLevel);
    static void Show(engine::Text* label, const std::string& text);
    bool isInstance = false;
};
