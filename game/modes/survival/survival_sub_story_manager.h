#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/stage/objects/final_stage_manager.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

class JoyStick;

// The survival side story's dialogue player over the game, reading the script "Sub_Story_1_Info" cut into
// parts by its marker lines (speaker 99): part 3 the prologue from line 0 (the castle's replay and the
// lobby's event panel), part 0 the opening of the survival stage, part 1 the boss's appearance and part 2
// the boss cleared, each from the line after its marker. In the stage a part ends at its marker (the boss
// cleared part at the cut-scene's pause on line 45) and hands back to the stage interface; the castle
// prologue's end leads into the survival stage; the lobby's prologue closes at its last line.
class SurvivalSubStoryManager : public engine::Behaviour {
public:
    static constexpr const char* kScript = "Sub_Story_1_Info";
    static constexpr const char* kBossClearCutScene = "Survival/TimeLine/BossClear";
    static constexpr int32_t kSurvivalScene = 14;
    static constexpr int32_t kCastleScene = 7;
    static constexpr int32_t kCastlePrologue = 3;
    static constexpr int32_t kMarker = 99;
    static constexpr int32_t kHero = 13;
    // The boss-cleared part ends at the cut-scene's pause on this line.
    static constexpr int32_t kBossClearEndLine = 45;

    struct Line {
        int32_t storyIdx = 0;
        int32_t storyType = 0;
        std::string storyText;
        int32_t storyFaceType = 0;
    };

    // The script's lines and the name of the script read last.
    std::vector<Line> storyInfo;
    std::string prePathe;
    std::string readError;
    int32_t currentIdx = -1;
    int32_t inGameStoryIdx = -1;
    engine::Ref<JoyStick> joyStick;
    engine::Ref<engine::GameObject> storyInputPanel;
    engine::Ref<engine::Button> inputButton;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Text> storyText;
    engine::Ref<engine::Text> nameText;
    std::string userNickName;
    engine::Ref<engine::Image> storyBackgroundImage;
    engine::Ref<engine::GameObject> bangImage;
    std::vector<engine::Ref<engine::GameObject>> heroSkeletonGraphics;
    engine::Ref<engine::GameObject> roDiGraphic;
    engine::Ref<engine::GameObject> demonGraphic;
    // The running animation of each portrait (the speaker's face).
    std::string roDiAnimation;
    std::string demonAnimation;
    // The Rodi portrait shows skin 22 from its line on.
    bool roDiInSkin22 = false;
    std::vector<std::string> demonSpineAniName{"normal",   "emotion1", "emotion2", "emotion3", "emotion4",
                                               "emotion5", "emotion6", "emotion7", "emotion8"};
    float touchDelay = 0.1f;
    bool canTextFade = true;
    engine::Ref<engine::Image> lobbyStoryFadeImage;
    engine::Ref<FinalStageManager> finalStageManager;
    // Called as the castle prologue leaves for the survival stage (the castle hides its interface).
    std::function<void()> leavingCastle;
    // Called when the lobby's prologue reaches its last line and closes.
    std::function<void()> closingLobby;
    // Starts the survival run the prologue leads into through the run's start request, which loads the
    // survival stage once the backend has registered the run (a run it never registered has its result
    // refused). Set by the screen that opens the prologue; without it the stage is loaded at once.
    std::function<void()> startingRun;

    // Starts part idx (see above).
    void Init(int32_t idx);
    // The next line, or the part's end.
    void TouchInputPanel();
    // The stage's skip of a run part; nothing outside the survival stage.
    void SkipReplay();
    // The castle prologue's end: loads the survival stage.
    void SkipReplayCastle();
    // The cut-scene's pause: the boss-cleared part ends on its last line, else the dialogue goes on.
    void ReStartBossClearStory();
    void OffBossAppearStory();
    void SetJoystick(JoyStick* stick);

    // Reads a script from its text (tests and content checks); `ReadStoryCSV` reads it by name once.
    void ReadStoryText(std::string_view name, std::string_view text);
    void ReadStoryCSV();
    // The line after the k-th marker (k from 1), or 0 when the script has fewer markers.
    int32_t PartStart(int32_t k) const;
    const Line* CurrentLine() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine Opening(int32_t idx);
    engine::Routine PrologueFadeIn();
    engine::Routine TextFade();
    engine::Routine FadeBackground(float from, float to);
    engine::Routine RaiseBackgroundAndFade();
    void ShowLine();
    void RunRules(const Line& line);
    void SpeakerRules(const Line& line, bool runRules);
    void EndRunPart();
    void CloseLobbyPrologue();
    void HidePortraits();
    void SetBackground(float alpha);
    std::string HeroName() const;
    int32_t Scene() const;
    engine::CoroutineHandle opening_;
    engine::CoroutineHandle fade_;
    bool ended_ = false;
};
