#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "game/foundation/design_data/speech_design_records.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class SpineFigureLayer;
class VitrineHeroSelectSlot;

// The exhibition's hero select: three tabbed lists of hero buttons (one per attack type) from the
// exhibition hero list, the chosen hero's portrait, name and passives, its detail and skill panels, and
// the start button that plays the exhibition stage with it.
class VitrineLobbyManager : public engine::Behaviour {
public:
    static VitrineLobbyManager* instance;

    const engine::Prefab* heroSlotPrefab = nullptr;
    std::array<engine::Ref<engine::Transform>, 3> heroSlotContents;
    std::array<engine::Ref<engine::Image>, 3> heroCategoryBackgroundImages;
    // Sprite 0 for an idle tab, sprite idx + 1 for the chosen tab idx.
    std::vector<std::shared_ptr<engine::Sprite>> backgroundSprites;
    int32_t heroIdx = 11;
    int32_t skinIdx = -1;
    engine::Ref<SpineFigureLayer> heroSpine;
    HeroSpinePosInfo heroSpinPosInfo;
    engine::Ref<engine::Text> heroNameText;
    std::array<engine::Ref<engine::Image>, 2> heroPassiveImages;
    std::array<engine::Ref<engine::Text>, 2> heroPassiveTexts;
    engine::Ref<engine::GameObject> boostMark;
    engine::Ref<engine::GameObject> heroDetailPanel;
    engine::Ref<SpineFigureLayer> heroDetailSpine;
    engine::Ref<engine::RectTransform> storyPanel;
    engine::Ref<engine::Text> detailNameText;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::GameObject> storyOpenButton;
    engine::Ref<engine::GameObject> storyCloseButton;
    engine::Ref<engine::GameObject> skillDetailPanel;
    engine::Ref<engine::Text> passiveDetailTitle;
    engine::Ref<engine::Image> passiveDetailImage;
    engine::Ref<engine::Text> passiveDetail;
    engine::Ref<engine::Text> skillType;
    engine::Ref<engine::Text> boostCondition;
    engine::Ref<engine::Text> skillUpgradeStar;
    engine::Color starColorOn{1.0f, 0.74f, 0.35f, 1.0f};
    engine::Color starColorOff{0.71f, 0.71f, 0.71f, 1.0f};
    engine::Ref<engine::RectTransform> heroSlotContent;
    engine::Ref<engine::GameObject> difficultyPanel;
    // The hero select itself (shown once a difficulty is chosen).
    engine::Ref<engine::GameObject> heroSelectPanel;

    // Builds the hero buttons from the exhibition hero list; a faulty list builds none and is reported.
    void InitHeroSlot();
    void SelectDifficulty(int32_t idx);
    void TouchHeroCategory(int32_t idx);
    void InitHeroSpine(int32_t _heroIdx, int32_t _skinIdx);
    void TouchStartButton();
    void ShowHeroDetail();
    void StoryOpen(bool isopen);
    void OpenSkillPanel(int32_t type);
    void OffHeroSelectPanel();

    // The slots made by InitHeroSlot, in the order of the list.
    const std::vector<engine::Ref<VitrineHeroSelectSlot>>& slots() const { return slots_; }
    // What was wrong with the hero list ("" when it was read).
    const std::string& heroListError() const { return heroListError_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::string Text(const char* key) const;
    std::vector<engine::Ref<VitrineHeroSelectSlot>> slots_;
    std::string heroListError_;
};
