#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}  // namespace engine

// The in-stage stat sheet the player opens from the battle screen: thirty lines, each a stat slot's
// name and the hero's value of it. It reads the hero's numbers and changes nothing of them.
class PlayerStatusPanel : public engine::Behaviour {
public:
    static constexpr size_t kLineCount = 30;

    std::array<engine::Ref<engine::Text>, kLineCount> statusDetailTexts;
    int32_t textIdx = 0;
    std::string colorTagString = "<color=white>  ";
    std::string endColorTagString = "</color>";
    std::string plusString = " +";
    std::string perCentEndColorTagString = "%</color>";

    // Fills the lines, blocks the back key and shows the panel.
    void OpenPanel();
    void OffPanel();

    // The text of line `line` as OpenPanel writes it (empty outside 0..29 or without a hero).
    static std::string LineText(int32_t line);
    // The attack shown on line 0: without the weapon's bonus, except in the dungeon and survival.
    static int64_t ShownAttack();

private:
    void SetLine(int32_t line);
};
