#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "game/foundation/popups/popup_fade.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class SpriteAtlas;
class Text;
class Transform;
}  // namespace engine

class CollectionPanel;

// A monster or boss of the monster page; touching it previews its model.
class CollectionEnemySlot : public engine::Behaviour {
public:
    engine::Ref<CollectionPanel> collectionPanel;
    bool isBoss = false;
    int32_t enemyIdx = 0;
    engine::Ref<engine::Image> enemyImage;
    engine::Ref<engine::Text> conditionText;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::Text> rewardAmountText;

    void InitSlot(bool _isBoss, int32_t _enemyIdx);
    void TouchSlot();
    // A pointer click on the slot: the click sound.
    void OnPointerClick();
};

// A piece of equipment of the equipment page.
class CollectionEquipmentSlot : public engine::Behaviour {
public:
    engine::Ref<CollectionPanel> collectionPanel;
    int32_t equipmentIdx = 0;
    engine::Ref<engine::Image> equipmentImage;

    void InitSlot(int32_t _idx);
    void TouchSlot();
};

// The castle's collection: a category choice leading to the monster page (one chapter at a time, its
// five bosses and its monsters, a touched one previewed as a model on the 3D layer) and the equipment
// page (every item, shown at any of the seven grades with its stat lines).
class CollectionPanel : public engine::Behaviour {
public:
    // A boss's preview number is its index plus this, so that bosses and monsters never share one.
    static constexpr int32_t kBossOffset = 10000;
    static constexpr int32_t kLastChapter = 7;
    static constexpr int32_t kLastGrade = 6;
    static constexpr int32_t kBossesPerChapter = 5;

    engine::Ref<PopupFade> myPanel;
    engine::Ref<PopupFade> monsterPanel;
    engine::Ref<PopupFade> equipmentPanel;
    engine::Ref<engine::GameObject> categorySelectPanel;
    std::shared_ptr<engine::SpriteAtlas> monsterAtlas;
    std::shared_ptr<engine::SpriteAtlas> bossAtlas;
    engine::Ref<engine::Text> chapterNameText;
    engine::Ref<engine::Image> chapterNameImage;
    std::vector<engine::Ref<CollectionEnemySlot>> bossSlots;
    std::vector<engine::Ref<CollectionEnemySlot>> enemySlots;
    std::vector<engine::Ref<engine::RectTransform>> monsterContents;
    int32_t selectedChapterIdx = 0;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> preButton;
    engine::Ref<engine::Text> achieveText;
    engine::Ref<engine::Transform> enemySummonPos;
    engine::Ref<engine::GameObject> tempEnemyObj;
    int32_t summonEnemyIdx = -1;
    int32_t summonEnemyChapter = -1;
    engine::Ref<engine::GameObject> selectedSlotEffect;

    engine::Ref<engine::Image> equipmentBackgroundImage;
    engine::Ref<engine::Image> equipmentImage;
    engine::Ref<engine::Image> emblemImage;
    engine::Ref<engine::Text> equipmentNameText;
    engine::Ref<engine::Text> equipmentGradeText;
    engine::Ref<engine::Text> equipmentExpalinText;
    std::array<engine::Ref<engine::Text>, 4> equipmentPropertiesTexts;
    int32_t selectedEquipmentIdx = 1;
    int32_t selectedGradeIdx = 0;
    std::vector<engine::Ref<CollectionEquipmentSlot>> equipmentSlots;
    engine::Ref<engine::GameObject> nextGradeButton;
    engine::Ref<engine::GameObject> preGradeButton;
    engine::Ref<engine::RectTransform> equipmentPanelContent;
    std::vector<engine::Color> gradeColors;
    engine::Color originTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color changeTextColor{0.35f, 1.0f, 0.35f, 1.0f};

    void OpenPanel();
    void TouchTap(int32_t _idx);
    void OpenMonsterCollection();
    void SelectChapter();
    void TouchNextChapter();
    void TouchPreChapter();
    std::shared_ptr<engine::Sprite> GetBossSprite(int32_t _idx) const;
    std::shared_ptr<engine::Sprite> GetEnemySprite(int32_t _idx) const;
    void SetEnemyObject(int32_t _idx, const engine::Vector3& _pos);
    void SetBossObject(int32_t _idx, const engine::Vector3& _pos);
    void CloseMonsterPanel();
    void OpenEquipmentCollection();
    void TouchEquipmentSlot(int32_t _idx);
    void TouchNextGrade();
    void TouchPreGrade();
    void InitEquipmentInfo();
    void CloseEquipmentPanel();
    void CloseCollectionPanel();

private:
    void Preview(int32_t summonIdx, const std::string& path, const engine::Vector3& at);
    void SetLine(size_t line, const std::string& text, bool highlighted);
};
