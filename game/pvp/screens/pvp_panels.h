#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class Sprite;
class Text;
class Transform;
}  // namespace engine
class PvpBuffButton;
class PvpBuffDetailPanel;

// The attack and health a hero shows in the detail panel: the side's base numbers times
// 1 + 0.1 x the upgrades of its attack type, times the star factor (1.4 / 1.5 at star 2, 1.8 / 2 at
// star 3), truncated.
struct PvpDetailStats {
    int32_t attack = 0;
    int32_t health = 0;
};
PvpDetailStats PvpDetailStatsOf(int32_t baseAttack, int32_t baseHealth, int32_t upgrades, int32_t star);

// The hero detail panel, opened by holding a draw slot: the hero's portrait, name, combat power, stars,
// attack and health in this battle, and its skill texts.
class PvpHeroDetailPanel : public engine::Behaviour {
public:
    // The numbers put into each hero's skill text, for stars 1, 2 and 3.
    static const std::array<std::array<float, 3>, 22> kHeroValues;

    engine::Ref<engine::Text> heroNameText, heroCpText;
    engine::Ref<engine::Image> heroImage;
    std::array<engine::Ref<engine::Text>, 2> statusTexts;
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Text> passiveTitleText, passiveDetailText;
    int32_t heroIdx = -1, heroGrade = 0, heroStar = 1, heroAttackType = 1;
    engine::Ref<engine::Image> attackTypeImage;
    float calcFloat = 1.0f;

    void OpenPanel(int32_t heroIdx);
    void TouchPassiveButton();
    void TouchActiveButton();
    void ClosePanel();
};

// One roster entry of the pause panel.
class PvpPauseHeroSlot : public engine::Behaviour {
public:
    int32_t heroIdx = -1;
    int32_t heroSkin = -1;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Text> heroCpText;

    void Init(int32_t heroIdx, int32_t combatPower, int32_t heroSkin);
};

// The pause panel: the buffs chosen in this battle and the player's whole roster by combat power (built
// at the first opening only).
class PvpPausePanel : public engine::Behaviour {
public:
    int32_t buffIdx = -1;
    int32_t heroBuffIdx = -1;
    // The two chosen buffs (0 the devil buff, 1 the hero buff) and their detail screen.
    std::array<engine::Ref<PvpBuffButton>, 2> buffButtons;
    engine::Ref<PvpBuffDetailPanel> buffDetailPanel;
    engine::Ref<engine::Transform> heroInfoParentRect;
    const engine::Prefab* slotTemplate = nullptr;
    engine::Ref<PvpPauseHeroSlot> tempSlot;
    std::vector<engine::Ref<PvpPauseHeroSlot>> rosterSlots;
    bool isInit = false;
    engine::Ref<engine::Text> buffNameText, heroBuffNameText;

    void OpenPanel();
    void OffPanel();
    void SetBuffIdx(int32_t idx) { buffIdx = idx; }
    void SetHeroBuffIdx(int32_t idx) { heroBuffIdx = idx; }
    // Bound to the two buff buttons: 0 the devil buff, 1 the hero buff.
    void OpenBuffDetailPanel(int32_t idx);
    void CloseBuffDetailPanel();
};
