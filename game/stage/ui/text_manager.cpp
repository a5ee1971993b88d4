/*
 * Shows floating battle texts from three pools, one for each kind of text. A request is logged,
 * takes a free object or builds one, places it at the screen point of the world position, writes
 * its words and colours, and then starts its motion. The motion call comes last, when the text is
 * complete. Taking an object marks it used, and it can be picked again once that flag is false.
 * The gradient, tempVec and mainCam members are shared by all requests.
 */
#include "game/stage/ui/text_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance_slot.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/stage/camera/follow_cam.h"

TextManager* TextManager::instance = nullptr;

namespace {
constexpr size_t kShownLimit = 1024;

engine::Text* MakeText(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    return go->AddComponent<engine::Text>();
}
}  // namespace

void TextManager::Awake() {
    engine::ClaimInstance(instance, this);
    // The follow camera may not exist yet at this point; Place tries again on each call while
    // mainCam is empty.
    if (!mainCam && FollowCam::instance) mainCam = FollowCam::instance->mainCam;
}

void TextManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void TextManager::Record(const engine::Vector3& pos, int32_t value, int32_t type, bool critical,
                         int32_t style) {
    // At 1024 entries the oldest 512 go before the new one is added, leaving 513. Entries shift
    // down when this happens, so an index into shown does not stay valid.
    if (shown.size() >= kShownLimit) shown.erase(shown.begin(), shown.begin() + kShownLimit / 2);
    shown.push_back({pos, value, type, critical, style});
}

void TextManager::Place(engine::Transform& t, const engine::Vector3& world) {
    // The camera is looked for in order: the one already held, the follow camera's, then the
    // engine's main camera. Once found it is kept.
    if (!mainCam && FollowCam::instance) mainCam = FollowCam::instance->mainCam;
    if (!mainCam) mainCam = engine::Camera::main();
    // With no camera at all the text lands at the screen origin.
    const engine::Vector3 screen = mainCam ? mainCam->WorldToScreenPoint(world) : engine::Vector3::zero;
    // The projected depth is dropped, so that texts share one plane whatever their distance from
    // the camera.
    tempVec = engine::Vector3(screen.x, screen.y, 0.0f);
    t.SetPosition(tempVec);
}

engine::Color32 TextManager::ColourAt(const std::vector<engine::Color32>& list, int32_t idx) const {
    // Negative or too large indices give opaque white, so a type with no colours in the table
    // still draws.
    if (idx < 0 || static_cast<size_t>(idx) >= list.size()) return engine::Color32(255, 255, 255, 255);
    return list[static_cast<size_t>(idx)];
}

void TextManager::Paint(engine::Text* text, const TextGradient& g) {
    if (!text) return;
    // The flat renderer draws the top colour; the gradient stays with the text object.
    const float alpha = text->color.a;
    // The text's present alpha is carried over, so recolouring does not undo a transparency
    // already set on it.
    text->color = g.topLeft.ToColor().WithAlpha(alpha);
}

DamageText* TextManager::TakeDamageText(const engine::Vector3& pos) {
    DamageText* text = nullptr;
    // The first free entry wins, so low entries are reused most and the list grows only when all
    // are busy.
    for (const auto& t : damageTextList) {
        if (t && !t->used) {
            text = t.get();
            break;
        }
    }
    if (!text) {
        engine::GameObject* go =
            damageTextPrefab ? engine::Instantiate(*damageTextPrefab, transform())
                             : engine::GameObject::Create<engine::RectTransform>("DamageText", transform());
        text = go->GetComponent<DamageText>();
        // A template that already carries the component keeps its own number text; only an object
        // without one gets a text child made here.
        if (!text) {
            text = go->AddComponent<DamageText>();
            text->textMesh = MakeText("Number", go->transform());
        }
        damageTextList.emplace_back(text);
    }
    // A pooled text may come back with its mesh disabled, so it is enabled on every take.
    if (text->textMesh) text->textMesh->SetEnabled(true);
    // Must be set before the next request, or the same object would be handed out twice.
    text->used = true;
    Place(*text->transform(), pos);
    return text;
}

HeadShotText* TextManager::TakeHeadShotText(const engine::Vector3& pos) {
    HeadShotText* text = nullptr;
    // The same pooling as for damage texts, except that a head shot built without a template gets
    // an image child instead of a text.
    for (const auto& t : headShotTextList) {
        if (t && !t->used) {
            text = t.get();
            break;
        }
    }
    if (!text) {
        engine::GameObject* go = headShotTextPrefab ? engine::Instantiate(*headShotTextPrefab, transform())
                                                    : engine::GameObject::Create<engine::RectTransform>(
                                                          "HeadShotText", transform());
        text = go->GetComponent<HeadShotText>();
        if (!text) {
            text = go->AddComponent<HeadShotText>();
            text->headShotImage =
                engine::GameObject::Create<engine::RectTransform>("HeadShot", go->transform())
                    ->AddComponent<engine::Image>();
        }
        headShotTextList.emplace_back(text);
    }
    if (text->headShotImage) text->headShotImage->SetEnabled(true);
    text->used = true;
    Place(*text->transform(), pos);
    return text;
}

NormalText* TextManager::TakeNormalText(const engine::Vector3& pos) {
    NormalText* text = nullptr;
    // Status texts have their own pool, so a burst of damage numbers cannot use them up.
    for (const auto& t : normalTextList) {
        if (t && !t->used) {
            text = t.get();
            break;
        }
    }
    if (!text) {
        engine::GameObject* go =
            normalTextPrefab ? engine::Instantiate(*normalTextPrefab, transform())
                             : engine::GameObject::Create<engine::RectTransform>("NormalText", transform());
        text = go->GetComponent<NormalText>();
        if (!text) {
            text = go->AddComponent<NormalText>();
            text->textMesh = MakeText("Text", go->transform());
        }
        normalTextList.emplace_back(text);
    }
    if (text->textMesh) text->textMesh->SetEnabled(true);
    text->used = true;
    Place(*text->transform(), pos);
    return text;
}

void TextManager::ColourDamage(DamageText& text, int32_t type, bool critical) {
    // Only type 0 gets the critical look; a critical hit of another type keeps its table colours.
    const bool marked = type == 0 && critical;
    // Set in both cases, because a reused object may still show the marker of an earlier critical
    // hit.
    if (text.criticalGO) text.criticalGO->SetActive(marked);
    if (marked) {
        gradient = TextGradient::Vertical(criticalColor1, criticalColor2);
    } else {
        // The table holds a top and a bottom colour for each type: type 3 reads entries 6 and 7.
        gradient = TextGradient::Vertical(ColourAt(damageTextColor, 2 * type),
                                          ColourAt(damageTextColor, 2 * type + 1));
    }
    // The text gets its own copy, as the next request overwrites the shared gradient member.
    text.gradient = gradient;
    Paint(text.textMesh.get(), gradient);
}

void TextManager::SetDamageText(const engine::Vector3& _pos, int32_t _dmg, int32_t _type, bool _isCritical) {
    Record(_pos, _dmg, _type, _isCritical, 0);
    DamageText* text = TakeDamageText(_pos);
    if (text->textMesh) text->textMesh->text = std::to_string(_dmg);
    ColourDamage(*text, _type, _isCritical);
    text->FlotingText(false);
}

void TextManager::SetDamageTextSimple(const engine::Vector3& _pos, int32_t _dmg, int32_t _type,
                                      bool _isCritical) {
    Record(_pos, _dmg, _type, _isCritical, 4);
    // Shares pool and colours with SetDamageText; the logged style and the motion call differ.
    DamageText* text = TakeDamageText(_pos);
    if (text->textMesh) text->textMesh->text = std::to_string(_dmg);
    ColourDamage(*text, _type, _isCritical);
    text->FlotingTextSimple(false);
}

void TextManager::SetDamageText2(const engine::Vector3& _pos, int32_t _dmg, int32_t _type, bool _isCritical) {
    // The log keeps the whole number, not its two parts.
    Record(_pos, _dmg, _type, _isCritical, 1);
    DamageText* text = TakeDamageText(_pos);
    // Both parts are cut down, so they can add up to one less than the hit: 50 shows as 45 and 4.
    if (text->textMesh) text->textMesh->text = std::to_string(SplitMain(_dmg));
    ColourDamage(*text, _type, _isCritical);
    // The bonus text is made at the first split number and then stays with the pooled object for
    // later ones.
    if (!text->additionalTextMesh) {
        text->additionalTextMesh = MakeText("Bonus", text->transform());
        text->additionalTextMesh->gameObject()->SetActive(false);
    }
    text->additionalTextMesh->text = std::to_string(SplitBonus(_dmg));
    // The bonus has fixed colours, whatever the hit's type.
    text->additionalGradient = TextGradient::Vertical(hero16PassiveColor0, hero16PassiveColor1);
    Paint(text->additionalTextMesh.get(), text->additionalGradient);
    text->FlotingText(true);
}

void TextManager::SetHeadShotText(const engine::Vector3& _pos) {
    Record(_pos, 0, 0, false, 2);
    TakeHeadShotText(_pos)->MoveText();
}

std::string TextManager::NormalTextOf(int32_t type, int32_t value) const {
    switch (type) {
        case 0:
            return evasionText;
        case 1:
            return plusString + " " + std::to_string(value);
        case 2:
            return maxHpString + plusString + " " + std::to_string(value);
        case 3:
            // The sign is written here, so the loss is expected as a positive value: 25 reads "Max
            // HP - 25".
            return maxHpString + minusString + " " + std::to_string(value);
        case 5: {
            const DataManager* data = DataManager::instance;
            // The localised text is used for "KR" alone; other languages, or a missing service,
            // get the English line.
            if (data && data->csv_Lang == "KR") {
                LocalizationService* texts = LocalizationService::Instance();
                if (texts) return texts->GetTextByKey("Stage_Ultimate_CanUse");
            }
            return "Ultimate Available";
        }
        case 6:
            return resurrectionString;
        case 7:
            return blockString;
        // Type 4 also ends here: its text is taken and moved like the others but has no words.
        default:
            return "";
    }
}

void TextManager::SetNormalText(const engine::Vector3& _pos, int32_t _value, int32_t _type) {
    Record(_pos, _value, _type, false, 3);
    NormalText* text = TakeNormalText(_pos);
    if (text->textMesh) text->textMesh->text = NormalTextOf(_type, _value);
    // Type 7 takes its colours from the two hero19 members and skips the table.
    if (_type == 7) {
        gradient = TextGradient::Vertical(hero19PassiveColor0, hero19PassiveColor1);
    } else {
        gradient = TextGradient::Vertical(ColourAt(nomalTextColor, 2 * _type),
                                          ColourAt(nomalTextColor, 2 * _type + 1));
    }
    text->gradient = gradient;
    Paint(text->textMesh.get(), gradient);
    text->MoveText(_type);
}
