#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/rendering/camera.h"
#include "game/stage/ui/damage_text.h"
#include "game/stage/ui/head_shot_text.h"
#include "game/stage/ui/normal_text.h"
#include "game/stage/ui/text_gradient.h"

// The battle scene's floating texts: damage numbers, head-shot labels and status texts, each taken from
// a pool that only grows (the first free object in list order, a new one from the template when all are
// busy, none destroyed while the scene lives) and placed at the screen projection of a world point.
class TextManager : public engine::Behaviour {
public:
    static TextManager* instance;

    const engine::Prefab* damageTextPrefab = nullptr;
    std::vector<engine::Ref<DamageText>> damageTextList;
    const engine::Prefab* headShotTextPrefab = nullptr;
    std::vector<engine::Ref<HeadShotText>> headShotTextList;
    const engine::Prefab* normalTextPrefab = nullptr;
    std::vector<engine::Ref<NormalText>> normalTextList;
    engine::Ref<engine::Camera> mainCam;

    const std::string minusString = "-";
    const std::string plusString = "+";
    const std::string evasionText = "miss";
    const std::string maxHpString = "Max HP ";
    const std::string resurrectionString = "Resurrection";
    const std::string blockString = "Block";

    TextGradient gradient;
    std::vector<engine::Color32> damageTextColor;
    engine::Color32 criticalColor1 = engine::Color32(255, 0, 25, 255);
    engine::Color32 criticalColor2 = engine::Color32(255, 150, 0, 255);
    std::vector<engine::Color32> nomalTextColor;
    engine::Color32 hero16PassiveColor0 = engine::Color32(228, 255, 112, 255);
    engine::Color32 hero16PassiveColor1 = engine::Color32(112, 147, 88, 255);
    engine::Color32 hero19PassiveColor0 = engine::Color32(161, 0, 255, 255);
    engine::Color32 hero19PassiveColor1 = engine::Color32(38, 38, 38, 255);
    engine::Vector3 tempVec;

    // A damage number: type 0 hits on enemies (critical colours and marker when critical), 1 damage the
    // hero takes, 2 to 5 elemental hits (element + 1), 6 the execution number.
    void SetDamageText(const engine::Vector3& _pos, int32_t _dmg, int32_t _type, bool _isCritical);
    // The short variant of the survival mode.
    void SetDamageTextSimple(const engine::Vector3& _pos, int32_t _dmg, int32_t _type, bool _isCritical);
    // A number split into its 1.1-times bonus: _dmg / 1.1 and the rest, each truncated.
    void SetDamageText2(const engine::Vector3& _pos, int32_t _dmg, int32_t _type, bool _isCritical);
    void SetHeadShotText(const engine::Vector3& _pos);
    // A status text: 0 "miss", 1 a heal, 2 and 3 maximum HP up and down, 4 level-up, 5 the ultimate is
    // ready, 6 "Resurrection", 7 "Block".
    void SetNormalText(const engine::Vector3& _pos, int32_t _value, int32_t _type);

    // The two parts of a split number.
    // In single precision, as the hit's numbers are: 110 splits into 100 and 10, 100 into 90 and 9.
    static int32_t SplitMain(int32_t dmg) {
        const float main = static_cast<float>(dmg) / 1.1f;
        return static_cast<int32_t>(main);
    }
    static int32_t SplitBonus(int32_t dmg) {
        const float main = static_cast<float>(dmg) / 1.1f;
        const float bonus = static_cast<float>(dmg) - main;
        return static_cast<int32_t>(bonus);
    }
    // The text a status type shows.
    std::string NormalTextOf(int32_t type, int32_t value) const;

    // The latest requests, kept for the stage's inspection (the oldest half is dropped past 1024).
    struct Shown {
        engine::Vector3 position;
        int32_t value = 0;
        int32_t type = 0;
        bool isCritical = false;
        int32_t style = 0;  // 0 damage number, 1 split number, 2 head shot, 3 status text, 4 simple number
    };
    std::vector<Shown> shown;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    DamageText* TakeDamageText(const engine::Vector3& pos);
    HeadShotText* TakeHeadShotText(const engine::Vector3& pos);
    NormalText* TakeNormalText(const engine::Vector3& pos);
    void Place(engine::Transform& t, const engine::Vector3& world);
    void ColourDamage(DamageText& text, int32_t type, bool critical);
    engine::Color32 ColourAt(const std::vector<engine::Color32>& list, int32_t idx) const;
    static void Paint(engine::Text* text, const TextGradient& g);
    void Record(const engine::Vector3& pos, int32_t value, int32_t type, bool critical, int32_t style);
};
