/*
 * Builds the interface panels of the stage modes in code and stores their parts in the UIManager,
 * through which other code fills and shows them. BuildSkillSelectPanel names its offers and
 * description bubbles by index; WireSkillSelectPanel finds them again by those names and hands
 * them to the SkillManager, so it has to run afterwards. BuildModePanels adds the path map or the
 * raid panels according to the current mode. RegisterModePanelTemplates ties the event at the end
 * of the skill panel's opening clip to its handler. The panels start hidden, while the notice and
 * the raid's damage list live on the HUD.
 */
#include "content/stage/mode_panels.h"

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/number_names.h"
#include "content/scenes/raid_content.h"
#include "content/stage/fading_notice.h"
#include "content/stage/panel_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animation_event_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/hero/skill_button.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/raid_skill_panel_manager.h"
#include "game/stage/ui/skill_panel_animator_event.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui_manager.h"

namespace content::stage {

namespace {

// The raid result's title says how the raid ended: every hero's turn played out, or left by the player
// from the pause before the turns were done. A raid is measured by the damage dealt, whose total the
// panel shows under the heroes, so neither end is a clear or a defeat.
class RaidResultTitle : public engine::Behaviour {
protected:
    // The key is chosen each time the title is enabled, so it replaces the one set when the panel
    // was built and follows leftByPlayer as it stands at that moment. With no mode manager or no
    // game manager the title reads as an ordinary end of the raid.
    void OnEnable() override {
        auto* title = gameObject()->GetComponent<LocalizedText>();
        if (!title) return;
        const GameModeManager* modes = GameModeManager::instance;
        const GameManager* game = modes ? modes->gameManager.get() : nullptr;
        title->SetKey(game && game->leftByPlayer ? "Stage_Result_Left" : "Raid_Result_Over");
    }
};

using engine::AnimationClipInfo;
using engine::AnimatorCondition;
using engine::AnimatorController;

// Creates the object with a RectTransform from the start, which the cast in Rect depends on. The
// objects built here come from this function, directly or through Ui and Choice.
engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

template <typename T>
T* Ui(const std::string& name, engine::Transform* parent, bool active = true) {
    return Node(name, parent, active)->AddComponent<T>();
}

// The cast is unchecked: an object made without a RectTransform would give undefined behaviour
// here, not a null pointer.
engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

// A button with its face at a place of its own, so that a touch there reaches it.
engine::Button* Choice(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, std::function<void()> onClick, bool active = true) {
    auto* button = Ui<engine::Button>(name, parent, active);
    button->onClick.AddListener(std::move(onClick));
    button->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform* rect = Rect(button->gameObject());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    return button;
}

// Trigger "On" plays `clip` seconds (with `event` at its end when given), then holds still; "On" again
// replays it.
std::shared_ptr<const AnimatorController> OnController(const std::string& name, float clip,
                                                       const char* event) {
    // A new controller is made on each call, so a caller that wants to share one has to keep it.
    auto c = std::make_shared<AnimatorController>(name);
    c->AddTrigger("On");
    engine::AnimatorControllerLayer& layer = c->AddLayer();
    layer.AddState("Idle", std::make_shared<AnimationClipInfo>("Idle", 1.0f));
    auto on = std::make_shared<AnimationClipInfo>("On", clip);
    // The event sits at the clip's full length, so a clip of 0.5 seconds raises it half a second
    // after the trigger. A null name adds no event.
    if (event) on->AddEvent(clip, event);
    layer.AddState("On", on);
    layer.AddState("Shown", std::make_shared<AnimationClipInfo>("Shown", 1.0f));
    layer.defaultState = "Idle";
    // The transition to itself is what lets a second trigger restart the clip while it is still
    // playing.
    layer.AddAnyStateTransition("On", {AnimatorCondition::If("On")}).canTransitionToSelf = true;
    layer.AddExitTransition("On", "Shown");
    return c;
}

// The picked-skill notice: trigger "On" plays it for two seconds (again from its start when it plays),
// after which it is back to hidden.
std::shared_ptr<const AnimatorController> FlashController() {
    // Made on the first call and then shared by every later caller, so nothing particular to one
    // notice may be put into it.
    static const std::shared_ptr<const AnimatorController> made = [] {
        auto c = std::make_shared<AnimatorController>("SelectedSkillText");
        c->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<AnimationClipInfo>("Idle", 1.0f, true));
        layer.AddState("On", std::make_shared<AnimationClipInfo>("On", 2.0f));
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("On", {AnimatorCondition::If("On")}).canTransitionToSelf = true;
        // The return to Idle is what hides the notice: FadingNotice gives any state other than its
        // own an alpha of 0.
        layer.AddExitTransition("On", "Idle");
        return c;
    }();
    return made;
}

// Shared by the offers' description bubbles and the hero-passive bubble. No transition leads out
// of ExpOn, so the state machine does not go back to Idle by itself when the clip ends.
std::shared_ptr<const AnimatorController> DetailController() {
    static const std::shared_ptr<const AnimatorController> made = [] {
        auto c = std::make_shared<AnimatorController>("SkillDetail");
        c->AddTrigger("ExpOn");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<AnimationClipInfo>("Idle", 1.0f));
        layer.AddState("ExpOn", std::make_shared<AnimationClipInfo>("ExpOn", 0.3f));
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("ExpOn", {AnimatorCondition::If("ExpOn")});
        return c;
    }();
    return made;
}

// Builds one offer's card, its description bubble and its "?" button, all as children of the
// panel. The names formed from i, and the name "Text" inside the bubble, are what
// WireSkillSelectPanel searches for, so a change to one needs the same change there.
void BuildOffer(engine::Transform* panel, int32_t i) {
    const std::string n = std::to_string(i);
    // Indexes 0, 1 and 2 give -360, 0 and 360. The cards are 320 wide, which leaves 40 between
    // neighbours and keeps the outer edges at 520, inside the screen's half width of 540.
    const float x = -360.0f + 360.0f * static_cast<float>(i);
    engine::GameObject* go = Node("SkillButton" + n, panel);
    auto* offer = go->AddComponent<SkillButton>();
    // The press handler holds this reference and tests it when the press comes, instead of keeping
    // a bare pointer to the offer.
    engine::Ref<SkillButton> o(offer);
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.AddListener([o] {
        if (o) o->TouchSkillButtonFromPress();
    });
    go->AddComponent<engine::Image>()->color = engine::Color(0.16f, 0.2f, 0.32f, 1.0f);
    Rect(go)->SetAnchoredPosition(engine::Vector2(x, -100.0f));
    Rect(go)->SetSizeDelta(engine::Vector2(320.0f, 420.0f));
    // The card: the skill's picture high on it, its kind in the corner, its name at its foot.
    offer->skillImage = Ui<engine::Image>("Icon", go->transform());
    // The pictures and the name on the card take no raycasts, so that a tap anywhere on it meets
    // the card's own image and with it the button.
    offer->skillImage->raycastTarget = false;
    Rect(offer->skillImage->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, 60.0f));
    Rect(offer->skillImage->gameObject())->SetSizeDelta(engine::Vector2(180.0f, 180.0f));
    offer->skillCategory = Ui<engine::Image>("Category", go->transform());
    offer->skillCategory->raycastTarget = false;
    offer->skillCategory->color = engine::Color(0.95f, 0.85f, 0.55f, 1.0f);
    Rect(offer->skillCategory->gameObject())->SetAnchoredPosition(engine::Vector2(-115.0f, 165.0f));
    Rect(offer->skillCategory->gameObject())->SetSizeDelta(engine::Vector2(60.0f, 60.0f));
    offer->skillNameText = Ui<engine::Text>("Name", go->transform());
    offer->skillNameText->raycastTarget = false;
    offer->skillNameText->fontSize = 38;
    offer->skillNameText->alignment = engine::TextAnchor::MiddleCenter;
    Rect(offer->skillNameText->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, -120.0f));
    Rect(offer->skillNameText->gameObject())->SetSizeDelta(engine::Vector2(300.0f, 140.0f));
    // The description bubble over the offer and the button that shows it, a "?" on the card's top.
    engine::GameObject* bubble = Node("SkillDetail" + n, panel, false);
    bubble->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.05f, 0.08f, 0.92f);
    // The bubble is 260 high and so starts at 190, which is 80 above the card's top edge at -100 +
    // 210 = 110. It covers neither the card nor the "?" button.
    Rect(bubble)->SetAnchoredPosition(engine::Vector2(x, 320.0f));
    Rect(bubble)->SetSizeDelta(engine::Vector2(340.0f, 260.0f));
    auto* description = Ui<engine::Text>("Text", bubble->transform());
    description->raycastTarget = false;
    description->fontSize = 30;
    description->alignment = engine::TextAnchor::MiddleCenter;
    Rect(description->gameObject())->SetSizeDelta(engine::Vector2(320.0f, 240.0f));
    bubble->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(DetailController());
    // The button is a sibling of the card and not its child, so that asking for the description
    // does not also take the offer. It is made after the card and therefore lies over it, in the
    // top right corner: it spans 15 to 105 in height, under the card's top at 110. The index is
    // captured by value, and the SkillManager is looked up only at the press, so it need not exist
    // while the panel is built.
    engine::Button* detail = Choice("SkillDetailButton" + n, panel, {x + 110.0f, 60.0f}, {90.0f, 90.0f}, [i] {
        if (SkillManager::instance) SkillManager::instance->ShowSkillDetail(i);
    });
    detail->gameObject()->GetComponent<engine::Image>()->color = engine::Color(0.9f, 0.75f, 0.25f, 1.0f);
    auto* mark = Ui<engine::Text>("Mark", detail->transform());
    mark->text = std::string(1, '?');  // a move: GCC 12 at -O2 misreads the copy of a short literal here
    mark->raycastTarget = false;
    mark->fontSize = 56;
    mark->fontStyle = engine::FontStyle::Bold;
    mark->color = engine::Color(0.1f, 0.1f, 0.1f, 1.0f);
    mark->alignment = engine::TextAnchor::MiddleCenter;
    Rect(mark->gameObject())->SetSizeDelta(engine::Vector2(90.0f, 90.0f));
}

}  // namespace

// The panel is built hidden and can be built with a null game, in which case the reset button is
// left out and ui.skillResetButton keeps the value it had. The notice of the taken skill goes on
// the HUD and not on the panel, because as the panel's child it would vanish as soon as the panel
// is hidden.
void BuildSkillSelectPanel(UIManager& ui, GameManager* game, engine::Transform* canvas,
                           engine::Transform* hud) {
    engine::GameObject* panel = Node("SkillSelectPanel", canvas, false);
    ui.SkillSelectPanel = panel;
    // The choice dims the whole battlefield and holds the touches until an offer is taken.
    Rect(panel)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    panel->AddComponent<engine::Image>()->color = engine::Color(0.0f, 0.0f, 0.0f, 0.6f);
    ui.skillSelectAnimator = panel->AddComponent<engine::Animator>();
    // Kept in a static so that building the panel again reuses the controller. The event name has
    // to match the one registered in RegisterModePanelTemplates.
    static const auto opening = OnController("SkillSelectPanel", 0.5f, "OnSkillButton");
    ui.skillSelectAnimator->SetRuntimeAnimatorController(opening);
    // The clip's event is delivered to the animator's own object, so the component that handles it
    // has to sit here and not on a child.
    panel->AddComponent<SkillPanelAnimatorEvent>();
    ui.skillLevelUpImgae = Node("LevelUpImage", panel->transform(), false);
    for (int32_t i = 0; i < 3; ++i) BuildOffer(panel->transform(), i);
    const int32_t mode = static_cast<int32_t>(GameModeManager::CurrentMode());
    // Only modes whose numeric value lies between 0 and 3 get a reset button, so reordering or
    // inserting enum values changes which modes have it. The button starts hidden.
    if (game && mode >= 0 && mode <= 3) {
        engine::Ref<GameManager> g(game);
        ui.skillResetButton = Choice(
            "SkillResetButton", panel->transform(), {0.0f, -420.0f}, {300.0f, 120.0f},
            [g] {
                if (g) g->CanResetSkill();
            },
            false);
    }
    // The name of the skill just taken shows high on the screen, over the battlefield's top, for a moment,
    // then fades out and is gone.
    engine::GameObject* flash = Node("SelectedSkillText", hud);
    Rect(flash)->SetAnchoredPosition(engine::Vector2(0.0f, 520.0f));
    Rect(flash)->SetSizeDelta(engine::Vector2(900.0f, 90.0f));
    ui.selectedSkillText = flash->AddComponent<engine::Text>();
    ui.selectedSkillText->raycastTarget = false;
    ui.selectedSkillText->fontSize = 48;
    ui.selectedSkillText->fontStyle = engine::FontStyle::Bold;
    ui.selectedSkillText->color = engine::Color(1.0f, 0.9f, 0.45f, 1.0f);
    ui.selectedSkillText->alignment = engine::TextAnchor::MiddleCenter;
    ui.selectedSkillTextAnimator = flash->AddComponent<engine::Animator>();
    ui.selectedSkillTextAnimator->SetRuntimeAnimatorController(FlashController());
    // The notice keeps its default state name "On", which must stay the name of the playing state
    // in FlashController. With the default fadeFrom of 0.6 and a clip of 2 seconds, the text is at
    // full strength until 1.2 seconds, at half strength at 1.6 and gone at 2.
    auto* look = flash->AddComponent<FadingNotice>();
    look->animator = ui.selectedSkillTextAnimator;
    look->group = flash->AddComponent<engine::CanvasGroup>();
    // Hidden from the outset, before the notice's first update has run. Blocking is switched off
    // once and stays off, because takesTapsWhileSeen is left false and the notice then does not
    // touch blocksRaycasts, so taps pass through the text even while it is seen.
    look->group->SetAlpha(0.0f);
    look->group->blocksRaycasts = false;
}

// Call this once, after the pause panel and the skill panel have been built. The two halves are
// independent: without a pause panel only the explanation bubble is skipped, and without a skill
// panel the offers are left unwired. A second call would find the same offers again but add
// another "SkillExplain" object to the pause panel.
void WireSkillSelectPanel(const UIManager& ui, SkillManager& skills) {
    // The hero-passive explanation bubble lies on the pause panel, over its passive button.
    if (ui.stagePausePanel) {
        engine::GameObject* bubble = Node("SkillExplain", ui.stagePausePanel->transform(), false);
        skills.skillExplainRect = Rect(bubble);
        skills.skillExplainText = Ui<engine::Text>("Text", bubble->transform());
        skills.skillExplainAnimator = bubble->AddComponent<engine::Animator>();
        skills.skillExplainAnimator->SetRuntimeAnimatorController(DetailController());
    }
    if (!ui.SkillSelectPanel) return;
    engine::Transform* panel = ui.SkillSelectPanel->transform();
    // The size of skillButtons bounds all three arrays, so the detail animators and texts must
    // have at least as many entries. A child that is not found leaves its entry as it was, without
    // any report.
    for (size_t i = 0; i < skills.skillButtons.size(); ++i) {
        const std::string n = std::to_string(i);
        if (engine::Transform* offer = panel->Find("SkillButton" + n))
            skills.skillButtons[i] = offer->gameObject()->GetComponent<SkillButton>();
        if (engine::Transform* bubble = panel->Find("SkillDetail" + n)) {
            skills.skillDetailAnimators[i] = bubble->gameObject()->GetComponent<engine::Animator>();
            if (engine::Transform* text = bubble->Find("Text"))
                skills.skillDetailTexts[i] = text->gameObject()->GetComponent<engine::Text>();
        }
    }
}

// Modes other than these two get no panel, and their UIManager fields stay as they were. Code that
// uses those fields has to allow for that.
void BuildModePanels(UIManager& ui, engine::Transform* canvas, engine::Transform* hud) {
    const GameMode mode = GameModeManager::CurrentMode();
    if (mode == GameMode::Event_Top_Path) BuildTopPathPanel(ui, canvas);
    if (mode == GameMode::Raid) BuildRaidPanels(ui, canvas, hud);
}

void BuildTopPathPanel(UIManager& ui, engine::Transform* canvas) {
    // The path map over the whole screen: the section's boss floor at its top, the paths between, and
    // the hero's HP, ultimate charges and points along its foot.
    engine::GameObject* map = Node("TopPathPanel", canvas, false);
    engine::Transform* m = map->transform();
    ui.topPathPanel = map;
    Rect(map)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    map->AddComponent<engine::Image>()->color = engine::Color(0.06f, 0.07f, 0.1f, 0.94f);
    // Returns the object it was given, so that the call can be nested inside another, as the bar
    // helper below does.
    const auto place = [](engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
        Rect(go)->SetAnchoredPosition(at);
        Rect(go)->SetSizeDelta(size);
        return go;
    };
    // Captures the placing helper by reference, which is sound only because these helpers are used
    // within this function and are not stored in any callback.
    const auto text = [&place](engine::Text* t, engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
        place(t->gameObject(), at, size);
        t->fontSize = fontSize;
        t->color = engine::Color::white;
        t->alignment = engine::TextAnchor::MiddleCenter;
        t->raycastTarget = false;
        return t;
    };
    ui.pathDesStageText = text(Ui<engine::Text>("NextBossFloor", m), {-100.0f, 840.0f}, {700.0f, 80.0f}, 44);
    ui.pathHeroImage = Ui<engine::Image>("HeroImage", m);
    place(ui.pathHeroImage->gameObject(), {-420.0f, -850.0f}, {110.0f, 110.0f});
    ui.pathHeroImage->raycastTarget = false;
    // The bars fill from their left end, as wide as the share of HP and of ultimate charges left.
    const auto bar = [&place, m](const char* name, float y, engine::Vector2 size, engine::Color colour) {
        auto* image = Ui<engine::Image>(name, m);
        image->color = colour;
        image->raycastTarget = false;
        // With the pivot on the left edge, the x of -230 names the bar's left end and a change of
        // width moves only the right end. The HP bar runs from -230 to 30 when full; at half, 130
        // wide, it runs from -230 to -100.
        Rect(image->gameObject())->SetPivot(engine::Vector2(0.0f, 0.5f));
        return Rect(place(image->gameObject(), {-230.0f, y}, size));
    };
    // The dark backs are made before the fills so that they are drawn beneath them. They keep
    // their full width and show how much has been lost, so their rectangles are not stored.
    bar("HpBack", -825.0f, {260.0f, 43.0f}, {0.15f, 0.15f, 0.2f, 1.0f});
    bar("ManaBack", -880.0f, {248.0f, 25.0f}, {0.15f, 0.15f, 0.2f, 1.0f});
    ui.pathHpBarRect = bar("HpBar", -825.0f, {260.0f, 43.0f}, {0.85f, 0.25f, 0.25f, 1.0f});
    ui.pathManaBarRect = bar("ManaBar", -880.0f, {248.0f, 25.0f}, {0.3f, 0.55f, 1.0f, 1.0f});
    // The HP figure is centred on the full bar: -100 is the middle of -230 to 30. The mana
    // figure's box begins at 30, to the right of its bar, which ends at 18.
    ui.pathHpText = text(Ui<engine::Text>("HpText", m), {-100.0f, -825.0f}, {260.0f, 43.0f}, 30);
    ui.pathManaText = text(Ui<engine::Text>("ManaText", m), {90.0f, -880.0f}, {120.0f, 43.0f}, 28);
    // The run's tower points, their name over them in a box tall enough for both lines.
    ui.pathPointText = text(Ui<engine::Text>("PointText", m), {350.0f, -850.0f}, {300.0f, 110.0f}, 38);
    content::scenes::NameNumber(ui.pathPointText.get(), panel::kTowerPointsKey, 26);
}

// Builds three separate things: the skill panel and the result panel, both hidden on the canvas,
// and the damage figures, which go on the HUD and are therefore seen as long as the HUD is. The
// result is added to the canvas last, so it is drawn over what the canvas already holds.
void BuildRaidPanels(UIManager& ui, engine::Transform* canvas, engine::Transform* hud) {
    engine::GameObject* skills = Node("RaidSkillPanel", canvas, false);
    ui.raidSkillPanel = skills;
    ui.raidSkillPanelHeroImage = Ui<engine::Image>("HeroSpine", skills->transform());
    content::scenes::BuildRaidSkillPanel(ui, *skills);
    // Each hero's damage down the left of the screen under the HUD's top row, the total at the top.
    const auto put = [](engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
        Rect(go)->SetAnchoredPosition(at);
        Rect(go)->SetSizeDelta(size);
    };
    const auto figure = [&put](engine::Text* text, engine::Vector2 at, engine::Vector2 size, int32_t fontSize,
                               engine::TextAnchor alignment) {
        put(text->gameObject(), at, size);
        text->fontSize = fontSize;
        text->color = engine::Color::white;
        text->alignment = alignment;
        text->raycastTarget = false;
    };
    engine::GameObject* list = Node("RaidHeroDamages", hud);
    put(list, {-360.0f, 560.0f}, {320.0f, 240.0f});
    // The rows are centred at 80, 0 and -80 for indexes 0 to 2. Each is 72 high, leaving 8 between
    // rows, and three of them fill the list's height of 240. The size of raidHeroDamages also
    // bounds the image and text arrays indexed here.
    for (size_t i = 0; i < ui.raidHeroDamages.size(); ++i) {
        engine::GameObject* entry = Node("HeroDamage" + std::to_string(i), list->transform());
        put(entry, {0.0f, 80.0f - 80.0f * static_cast<float>(i)}, {320.0f, 72.0f});
        ui.raidHeroDamages[i] = entry;
        ui.raidHeroImages[i] = Ui<engine::Image>("HeroImage", entry->transform());
        put(ui.raidHeroImages[i]->gameObject(), {-120.0f, 0.0f}, {64.0f, 64.0f});
        ui.raidHeroImages[i]->color = engine::Color(0.55f, 0.6f, 0.75f, 1.0f);
        ui.raidHeroImages[i]->raycastTarget = false;
        ui.raidHeroDamgeTexts[i] = Ui<engine::Text>("Damage", entry->transform());
        figure(ui.raidHeroDamgeTexts[i].get(), {40.0f, 0.0f}, {230.0f, 64.0f}, 32,
               engine::TextAnchor::MiddleLeft);
    }
    ui.totalDamageText = Ui<engine::Text>("TotalDamage", hud);
    figure(ui.totalDamageText.get(), {0.0f, 640.0f}, {600.0f, 70.0f}, 40, engine::TextAnchor::MiddleCenter);
    // Only an empty rectangle is made here; its transform is what the UIManager keeps.
    ui.raidTimeRectT = Rect(Node("RaidBossTime", hud));
    // The raid's result over the stage's result panel, whose exit at the foot stays in view and takes the
    // touches: the raid's title, a card a picked hero (portrait, names, damage, the best hero's band), the
    // total and the rewards it brings.
    engine::GameObject* result = Node("RaidResultPanel", canvas, false);
    ui.raidResultPanel = result;
    engine::Transform* r = result->transform();
    put(result, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The result's pictures are made through this helper with raycasts off, and the figure helper
    // does the same for its texts. One that took raycasts could swallow the taps meant for the
    // exit below.
    const auto paint = [&put](const std::string& name, engine::Transform* parent, engine::Vector2 at,
                              engine::Vector2 size, engine::Color colour) {
        auto* image = Ui<engine::Image>(name, parent);
        image->color = colour;
        image->raycastTarget = false;
        put(image->gameObject(), at, size);
        return image;
    };
    // Covers -650 to 710 in height. The strip from -650 down to the screen's foot at -960 stays
    // open, and that is where the exit shows through.
    paint("Backdrop", r, {0.0f, 30.0f}, {1080.0f, 1360.0f}, {0.04f, 0.05f, 0.08f, 1.0f});
    const auto keyed = [&figure](const std::string& name, engine::Transform* parent, const char* key,
                                 engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
        auto* text = Ui<engine::Text>(name, parent);
        figure(text, at, size, fontSize, engine::TextAnchor::MiddleCenter);
        text->gameObject()->AddComponent<LocalizedText>()->SetKey(key);
        return text;
    };
    // The key given here is only the starting text, since RaidResultTitle picks its own whenever
    // it is enabled. It finds the LocalizedText on its own object and does nothing without one, so
    // the two have to stay together.
    keyed("Title", r, "Raid_Result_Over", {0.0f, 610.0f}, {900.0f, 120.0f}, 80)
        ->gameObject()
        ->AddComponent<RaidResultTitle>();
    for (size_t i = 0; i < ui.raidResultSlots.size(); ++i) {
        engine::GameObject* parent = Node("RaidResultSlotParent" + std::to_string(i), r);
        // Indexes 0 to 2 give -340, 0 and 340. With cards 320 wide that leaves 20 between them,
        // and the row reaches from -500 to 500.
        put(parent, {-340.0f + 340.0f * static_cast<float>(i), 220.0f}, {320.0f, 440.0f});
        // The slot is a child centred on its parent, so moving or scaling the slot leaves the
        // parent's place in the row unchanged. Both are handed to the UIManager.
        engine::GameObject* slot = Node("RaidResultSlot", parent->transform());
        put(slot, {0.0f, 0.0f}, {320.0f, 440.0f});
        engine::Transform* t = slot->transform();
        // Made first among the slot's children, so that the portrait and texts are drawn over it.
        paint("Card", t, {0.0f, 0.0f}, {320.0f, 440.0f}, {0.14f, 0.16f, 0.22f, 1.0f});
        ui.raidResultSlotParent[i] = parent;
        ui.raidResultSlots[i] = slot;
        ui.raidResultHeroImages[i] =
            paint("HeroImage", t, {0.0f, 80.0f}, {180.0f, 180.0f}, engine::Color::white);
        ui.raidHeroFirstNameTexts[i] = Ui<engine::Text>("FirstName", t);
        figure(ui.raidHeroFirstNameTexts[i].get(), {0.0f, -40.0f}, {300.0f, 44.0f}, 28,
               engine::TextAnchor::MiddleCenter);
        ui.raidHeroLastNameTexts[i] = Ui<engine::Text>("LastName", t);
        figure(ui.raidHeroLastNameTexts[i].get(), {0.0f, -90.0f}, {300.0f, 52.0f}, 36,
               engine::TextAnchor::MiddleCenter);
        ui.raidResultDamageTexts[i] = Ui<engine::Text>("Damage", t);
        figure(ui.raidResultDamageTexts[i].get(), {0.0f, -160.0f}, {300.0f, 56.0f}, 38,
               engine::TextAnchor::MiddleCenter);
        // Set after the figure helper has run, because that helper paints its text white and would
        // undo the colour.
        ui.raidResultDamageTexts[i]->color = engine::Color(1.0f, 0.85f, 0.4f, 1.0f);
        // The best hero's card carries a gold band along its top.
        engine::GameObject* mvp = Node("Mvp", t, false);
        // The band is 30 high around 205, so it spans 190 to 220 and ends flush with the top of
        // the card, whose half height is 220. It starts hidden on each card.
        put(mvp, {0.0f, 205.0f}, {320.0f, 30.0f});
        paint("Band", mvp->transform(), {0.0f, 0.0f}, {320.0f, 30.0f}, {1.0f, 0.8f, 0.3f, 1.0f});
        ui.raidMvps[i] = mvp;
    }
    ui.raidResultTotalDamageText = Ui<engine::Text>("TotalDamage", r);
    figure(ui.raidResultTotalDamageText.get(), {0.0f, -140.0f}, {900.0f, 130.0f}, 64,
           engine::TextAnchor::MiddleCenter);
    content::scenes::NameNumber(ui.raidResultTotalDamageText.get(), "Raid_Result_Total", 30);
    keyed("RewardTitle", r, "Raid_Reward_Title", {0.0f, -300.0f}, {800.0f, 70.0f}, 40);
    // Each reward's figure beside its picture, whose sprite is named by the text key its caption reads.
    static const char* const kRewardPictures[] = {"Raid Token", "Ruby"};
    static const char* const kRewardKeys[] = {"Honor_Token", "Lobby_Shop_Tap_1"};
    // The two tables are paired by index, and so are the fields the figures go to: 0 is the token
    // and 1 the ruby. For index 0 the picture is centred at -340 and ends at -295, and the
    // figure's box starts 5 further right, at -290. A further reward would need its own x and its
    // own field as well as new table entries.
    for (int32_t k = 0; k < 2; ++k) {
        const float x = k == 0 ? -230.0f : 230.0f;
        auto* picture = paint(std::string(kRewardPictures[k]) + " Icon", r, {x - 110.0f, -410.0f},
                              {90.0f, 90.0f}, engine::Color::white);
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = kRewardKeys[k];
        picture->sprite = std::move(sprite);
        auto* figureText = Ui<engine::Text>(k == 0 ? "Token" : "Ruby", r);
        figure(figureText, {x + 50.0f, -410.0f}, {220.0f, 80.0f}, 44, engine::TextAnchor::MiddleLeft);
        (k == 0 ? ui.raidResultTokenText : ui.raidResultRubyText) = figureText;
    }
    // The first-ranking bonus among the rubies, under the rewards.
    ui.raidResultBonusText = Ui<engine::Text>("Bonus", r);
    figure(ui.raidResultBonusText.get(), {0.0f, -500.0f}, {900.0f, 60.0f}, 30,
           engine::TextAnchor::MiddleCenter);
    // Hidden after being placed, so the line stays out of sight until other code turns it on.
    ui.raidResultBonusText->gameObject()->SetActive(false);
}

// Events are matched by their text, so the name here must equal the one given to the opening clip
// in BuildSkillSelectPanel. The registration has to be done before that clip first reaches its
// end.
void RegisterModePanelTemplates() {
    engine::AnimationEvents::Register<SkillPanelAnimatorEvent>("OnSkillButton",
                                                               &SkillPanelAnimatorEvent::OnSkillButton);
}

}  // namespace content::stage
