#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/account/record/square_hero_info.h"
#include "game/lobby_core/hero_figure.h"

// The plaza's hero summary and hero stat details of the picked player, built from the avatar stat
// record that player published. The name line carries the player's nickname, escaped.
class SquareHeroInfoManager : public engine::Behaviour {
public:
    static constexpr size_t kDetailLines = 30;

    std::vector<engine::Ref<engine::Text>> statusDetailTexts;
    int32_t textIdx = 0;
    std::string colorTagString = "<color=white> : ";
    std::string endColorTagString = "</color>";
    std::string plusString = "+";
    std::string perCentEndColorTagString = "%</color>";
    std::string userNameColorTag = "<color=#BCB2F1>";
    std::vector<engine::Ref<engine::Image>> itemBackgroundImages, itemTypeImages, itemImages;
    std::vector<engine::Ref<engine::Text>> itemLevelTexts;
    engine::Ref<engine::Text> hpText, attackText, nameText, levelText;
    engine::Ref<engine::Image> gradeImage;
    // The hero's portrait figure and its placement on show.
    engine::Ref<HeroFigure> heroFigure;
    HeroSpinePosInfo heroSpinPosInfo;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Text> userNameText;
    std::string userNameFormat = "<color=#BCB2F1>{0}</color>  {1} {2}";

    // Fills the summary from the plaza manager's selection.
    void OpenPanelSquare();
    // Fills the 30 detail lines from the plaza manager's selection.
    void OpenPanelSquareDetail();

    // The 30 detail lines of a record, each label from `label` (the name of a stat slot).
    static std::array<std::string, kDetailLines> DetailLines(
        const SquareHeroInfo& info, const std::function<std::string(int32_t)>& label);
    // The equipment kind icon of an item number (1 to 8; 0 below 1).
    static int32_t KindSprite(int32_t item);

private:
    // The portrait: the worn skin's figure placement, else the hero's, playing "normal" in a loop.
    void SetFigure(const SquareHeroInfo& s);
};
