#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One icon of the pause panel: the hero's passive (-1) or a skill taken in the run.
class StagePausePanellSlot : public engine::Behaviour {
public:
    int32_t myIdx = -1;
    engine::Ref<engine::Image> slotImage;

    void InitPassiveSlot();
    void InitSkillSlot(int32_t _skillIdx);
    void OffSlot();
    // Opens the explanation of the passive or the skill.
    void TouchSlot();
};

// The pause panel: the hero's attack and maximum HP in this run, its passive, every skill taken in pick
// order, and an information line (version, platform, language, user id, time).
class StagePausePanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::RectTransform> slotParent;
    const engine::Prefab* slotPrefab = nullptr;
    engine::Ref<StagePausePanellSlot> passiveSlot;
    engine::Ref<StagePausePanellSlot> tempSlot;
    std::vector<engine::Ref<StagePausePanellSlot>> skillSlots;

    void OpenPanel();
    void ClosePanel();

private:
    StagePausePanellSlot* NewSlot();
};
