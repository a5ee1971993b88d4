#include "content/stage/stage_interface.h"

#include "content/scenes/number_names.h"
#include "content/scenes/options_panel.h"
#include "content/scenes/scene_parts.h"
#include "content/stage/battle_overlay.h"
#include "content/stage/goods_slot_look.h"
#include "content/stage/mode_panels.h"
#include "content/stage/offer_panels.h"
#include "content/stage/panel_parts.h"
#include "content/stage/sprite_caption.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_core/hp_bar.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_controller.h"
#include "game/hero/player_status.h"
#include "game/modes/survival/survival_game_manager.h"
#include "game/modes/survival/survival_rules.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/ui/acquire_goods_slot.h"
#include "game/stage/ui/boss_hp_bar.h"
#include "game/stage/ui/hp_canvas_manager.h"
#include "game/stage/ui/stage_explain_panel.h"
#include "game/stage/ui/stage_pause_panel.h"
#include "game/stage/ui_manager.h"

namespace content::stage {

namespace {

engine::GameObject* Node(const std::string& name, engine::Transform* parent, bool active = true) {
    engine::GameObject* go = engine::GameObject::Create<engine::RectTransform>(name, parent);
    go->SetActive(active);
    return go;
}

template <typename T>
T* Ui(const std::string& name, engine::Transform* parent, bool active = true) {
    return Node(name, parent, active)->AddComponent<T>();
}

engine::RectTransform* Rect(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

engine::Image* FillImage(const std::string& name, engine::Transform* parent) {
    auto* image = Ui<engine::Image>(name, parent);
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    return image;
}

// The HUD's rows, from the screen's centre (the screen is 1920 high: its top edge is at 960).
constexpr float kTopRowY = 880.0f;
constexpr float kLevelRowY = 780.0f;
constexpr float kBossRowY = 690.0f;
constexpr float kExpBarWidth = 800.0f;
constexpr float kExpBarHeight = 64.0f;

using panel::KeyLabel;
using panel::Label;
using panel::Place;

// An image of a plain colour, filling `size` at its parent's centre; pointers pass through it.
engine::Image* Colour(engine::Image* image, engine::Color color, engine::Vector2 size) {
    return panel::Picture(image, engine::Vector2::zero, size, color);
}

// The result's title, chosen when the result opens from how the run ended: cleared (a chapter, or another
// mode), the hero fallen, or the run left by the player while the hero still stood. The chapter's stage
// label is the chapter run's alone: the other modes show the rooms they reached, but for survival, which
// has no rooms and measures how long the hero held out: its figure is the run's clock.
class ResultTitle : public engine::Behaviour {
public:
    engine::Ref<LocalizedText> title;
    engine::Ref<engine::GameObject> chapterLabel;
    engine::Ref<LocalizedText> measureLabel;
    engine::Ref<engine::Text> measure;

protected:
    void OnEnable() override {
        const GameModeManager* modes = GameModeManager::instance;
        const GameManager* game = modes ? modes->gameManager.get() : nullptr;
        const bool chapter = GameModeManager::CurrentMode() == GameMode::Normal;
        if (chapterLabel) chapterLabel->SetActive(chapter);
        const SurvivalGameManager* survival = SurvivalGameManager::Current();
        if (measureLabel) measureLabel->SetKey(survival ? "Stage_Result_Survived" : "Stage_Result_Rooms");
        if (survival && measure) measure->text = survival_rules::ClockText(survival->currentTime);
        if (!title) return;
        // A room cleared when the player left is not the run cleared: leaving reads as leaving.
        const bool cleared =
            game && !game->leftByPlayer && (game->endedCleared || game->gameState == GameState::Clear);
        const bool fallen = PlayerStatus::instance && !PlayerStatus::instance->living;
        if (cleared) {
            title->SetKey(chapter ? "Stage_Result_Clear" : "Stage_Result_Mode_Clear");
        } else {
            title->SetKey(fallen ? "Stage_Result_Defeat" : "Stage_Result_Left");
        }
    }
};

engine::Button* Control(const std::string& name, engine::Transform* parent, std::function<void()> onClick,
                        bool active = true) {
    auto* button = Ui<engine::Button>(name, parent, active);
    button->onClick.AddListener(std::move(onClick));
    return button;
}

void BuildBossBar(UIManager& ui, engine::Transform* hud) {
    // The boss's bar under the level row: a dark bed, the trailing effects and the health in red.
    engine::GameObject* root = Node("BossHpBar", hud, false);
    auto* bar = root->AddComponent<BossHpBar>();
    const engine::Vector2 full(774.0f, 46.0f);
    Place(root, {0.0f, kBossRowY}, full);
    const auto layer = [&](const std::string& name, engine::Ref<engine::Image>& image,
                           engine::Ref<engine::RectTransform>* rect, engine::Color color) {
        image = Ui<engine::Image>(name, root->transform());
        Rect(image->gameObject())->SetSizeDelta(full);
        image->color = color;
        image->raycastTarget = false;
        if (rect) *rect = Rect(image->gameObject());
    };
    layer("Background", bar->hpBackgroundImage, nullptr, {0.08f, 0.08f, 0.1f, 0.9f});
    layer("Effect2", bar->hpEffectImgae2, &bar->hpEffect2RectTransform, {0.95f, 0.95f, 0.85f, 1.0f});
    layer("Effect", bar->hpEffectImgae, &bar->hpEffectRectTransform, {1.0f, 0.8f, 0.3f, 1.0f});
    layer("Hp", bar->hpImage, &bar->hpImageRectTransform, {0.85f, 0.15f, 0.15f, 1.0f});
    bar->fakeEffectImage = Node("FakeEffect", root->transform(), false);
    for (int32_t i = 0; i < 3; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "BossHpBar_" + std::to_string(i);
        bar->hpBarSprites.push_back(sprite);
    }
    bar->hpCountText = Ui<engine::Text>("Count", root->transform());
    Label(bar->hpCountText.get(), {0.0f, 0.0f}, full, 34, engine::TextAnchor::MiddleCenter);
    ui.bossHpBar = root;
    ui.bossHp = bar;
}

void BuildConnectionPanels(GameManager* game, engine::Transform* canvas) {
    engine::Ref<GameManager> g(game);
    // A request the backend did not take (the result, or the ruby revive): a window over the result or
    // the battlefield that says so, holding the one button that sends the same request again. Which of
    // the two buttons shows is the run's choice; they share the window's foot.
    engine::GameObject* connecting = Node("ConnectingPanel", canvas, false);
    panel::MakeWindow(connecting, {840.0f, 600.0f}, "Stage_Connecting_Title");
    KeyLabel("Ment", connecting->transform(), "Stage_Connecting_Ment", {0.0f, 50.0f}, {740.0f, 200.0f}, 38);
    game->connectingPanel = connecting;
    game->resendButton = panel::LabelledButton(
        "ResendButton", connecting->transform(), {0.0f, -180.0f}, {520.0f, 140.0f}, "Stage_Result_Resend",
        [g] {
            if (g) g->TouchResendButton();
        },
        false);
    game->rubyResurrectionButton = panel::LabelledButton(
        "RubyRetryButton", connecting->transform(), {0.0f, -180.0f}, {520.0f, 140.0f}, "Stage_Revive_Ruby",
        [g] {
            if (g) g->TouchRubyButton();
        },
        false);
    // The result went through only after a retry: a notice that it was counted once, which the player
    // closes to reach the result's exit under it.
    engine::GameObject* overlap = Node("OverlapPanel", canvas, false);
    panel::MakeWindow(overlap, {840.0f, 600.0f}, "Stage_Overlap_Title");
    KeyLabel("Ment", overlap->transform(), "Stage_Overlap_Ment", {0.0f, 50.0f}, {740.0f, 200.0f}, 38);
    game->Overlap_Panel = overlap;
    panel::LabelledButton("CloseButton", overlap->transform(), {0.0f, -180.0f}, {520.0f, 140.0f},
                          "Stage_Panel_Close", [o = engine::Ref<engine::GameObject>(overlap)] {
                              if (o) o->SetActive(false);
                          });
    engine::GameObject* recheck = Node("RecheckConnectPanel", canvas, false);
    game->recheckConnectPanel = recheck;
    game->recheckConnectButton = Control("RetryButton", recheck->transform(), [g] {
        if (g) g->TouchRecheckConnectButton();
    });
    panel::DressRecheckPanel(recheck, game->recheckConnectButton.get());
}

// A reward slot's reveal: idle until "On1", then a short grow whose end shows the slot's count.
std::shared_ptr<const engine::AnimatorController> GoodsSlotController() {
    static const std::shared_ptr<const engine::AnimatorController> made = [] {
        auto c = std::make_shared<engine::AnimatorController>("AcquireGoodsSlot");
        c->AddTrigger("On1");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f));
        auto reveal = std::make_shared<engine::AnimationClipInfo>("On1", 0.3f);
        reveal->AddEvent(0.25f, "ShowGoodsCount");
        layer.AddState("On1", reveal);
        layer.defaultState = "Idle";
        layer.AddAnyStateTransition("On1", {engine::AnimatorCondition::If("On1")});
        layer.AddExitTransition("On1", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return made;
}

void BuildResultPanel(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    // The result covers the whole screen: the chapter and its outcome at the top, the rooms reached, the
    // account's level bar, the rewards in rows of six, and the exit at the foot.
    engine::GameObject* panel = Node("GameResultPanel", canvas, false);
    ui.gameResultPanel = panel;
    Colour(panel->AddComponent<engine::Image>(), {0.04f, 0.05f, 0.08f, 0.94f}, {1080.0f, 1920.0f});
    Rect(panel)->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    panel->GetComponent<engine::Image>()->raycastTarget = true;
    ui.gameResulDelayBlockPanel = Node("GameResultDelayBlock", canvas, false);
    engine::Transform* p = panel->transform();
    auto* resultTitle = panel->AddComponent<ResultTitle>();
    resultTitle->title = KeyLabel("Title", p, "Stage_Result_Defeat", {0.0f, 620.0f}, {1000.0f, 140.0f}, 80)
                             ->GetComponent<LocalizedText>();
    resultTitle->measureLabel =
        KeyLabel("RoomsLabel", p, "Stage_Result_Rooms", {0.0f, 360.0f}, {800.0f, 80.0f}, 40)
            ->GetComponent<LocalizedText>();
    ui.gameResultStageText = Ui<engine::Text>("StageText", p, false);
    resultTitle->measure = ui.gameResultStageText;
    ui.gameResultStageText->supportRichText = true;
    Label(ui.gameResultStageText.get(), {0.0f, 260.0f}, {600.0f, 120.0f}, 80,
          engine::TextAnchor::MiddleCenter);
    ui.gameResultStageRectTransfom = Rect(ui.gameResultStageText->gameObject());
    // The chapter's stage the run played, under the title: its label, then its number.
    engine::Text* chapterLabel =
        KeyLabel("ChapterLabel", p, "Stage_Result_Stage", {-210.0f, 480.0f}, {400.0f, 90.0f}, 44);
    chapterLabel->alignment = engine::TextAnchor::MiddleRight;
    resultTitle->chapterLabel = chapterLabel->gameObject();
    ui.gameResultChapterText = Ui<engine::Text>("ChapterText", p);
    Label(ui.gameResultChapterText.get(), {210.0f, 480.0f}, {400.0f, 90.0f}, 52,
          engine::TextAnchor::MiddleLeft);
    ui.gameResultLevelText = Ui<engine::Text>("LevelText", p, false);
    Label(ui.gameResultLevelText.get(), {0.0f, 120.0f}, {400.0f, 70.0f}, 44,
          engine::TextAnchor::MiddleCenter);
    ui.gameResultLevelRectTransfom = Rect(ui.gameResultLevelText->gameObject());
    // The figure is the account level: its caption left of it, shown and grown with it.
    KeyLabel("LevelLabel", ui.gameResultLevelText->transform(), "UI_Level_Title", {-170.0f, 0.0f},
             {200.0f, 70.0f}, 36)
        ->alignment = engine::TextAnchor::MiddleRight;
    Colour(Ui<engine::Image>("LevelBackground", p), {0.15f, 0.15f, 0.2f, 1.0f}, {800.0f, 40.0f});
    Rect(p->Find("LevelBackground")->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, 50.0f));
    ui.gameResultLevelSlider = FillImage("LevelSlider", p);
    Colour(ui.gameResultLevelSlider.get(), {0.3f, 0.55f, 1.0f, 1.0f}, {800.0f, 40.0f});
    Rect(ui.gameResultLevelSlider->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, 50.0f));
    engine::GameObject* slots = Node("GoodsSlots", p);
    for (int32_t i = 0; i < 12; ++i) {
        engine::GameObject* go = Node("GoodsSlot" + std::to_string(i), slots->transform(), false);
        Place(go,
              {-375.0f + 150.0f * static_cast<float>(i % 6), -120.0f - 170.0f * static_cast<float>(i / 6)},
              {130.0f, 130.0f});
        auto* slot = go->AddComponent<AcquireGoodsSlot>();
        slot->goodsImage = Ui<engine::Image>("Image", go->transform());
        Place(slot->goodsImage->gameObject(), {0.0f, 10.0f}, {110.0f, 110.0f});
        slot->goodsCountText = Ui<engine::Text>("Count", go->transform());
        Label(slot->goodsCountText.get(), {0.0f, -50.0f}, {130.0f, 50.0f}, 32,
              engine::TextAnchor::MiddleCenter);
        // Its reveal: the slot is shown at the trigger "On1" and its count comes into view as the clip
        // ends. It plays in real time, as the result does.
        slot->animator = go->AddComponent<engine::Animator>();
        slot->animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
        slot->animator->SetRuntimeAnimatorController(GoodsSlotController());
        go->AddComponent<GoodsSlotLook>()->count = slot->goodsCountText->gameObject();
        ui.acquireGoodsSlots.emplace_back(slot);
        go->AddComponent<engine::Button>()->onClick.AddListener([ref = engine::Ref<AcquireGoodsSlot>(slot)] {
            if (ref) ref->TouchGameResultSlot();
        });
    }
    ui.eventGoodsSlot = Node("EventGoodsSlot", p, false);
    ui.eventGoodsSlotText = Ui<engine::Text>("Count", ui.eventGoodsSlot->transform());
    ui.eventGoodsSlotImage = Ui<engine::Image>("Image", ui.eventGoodsSlot->transform());
    ui.goldUpGO = Node("GoldUp", p, false);
    ui.userLevelMax = Node("UserLevelMax", p, false);
    // The rewards' pictures are named by the text keys their captions read.
    ui.goldSprite = std::make_shared<engine::Sprite>();
    ui.goldSprite->name = "Lobby_Shop_Tap_2";
    ui.expSprite = std::make_shared<engine::Sprite>();
    ui.expSprite->name = "Caption_Experience";
    ui.EventTokenSprite = std::make_shared<engine::Sprite>();
    ui.EventTokenSprite->name = "Event_Special_Token";
    if (!game) return;
    engine::Ref<GameManager> g(game);
    // The leave control is shown at the end of the sequence and pressable once the result is confirmed.
    engine::Button* exit = Control(
        "ExitButton", p,
        [g] {
            if (g) g->ExitChapter();
        },
        false);
    exit->interactable = false;
    // It takes touches through a picture of its own, at the panel's foot, clear of the other controls.
    exit->gameObject()->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.45f, 0.8f, 1.0f);
    Rect(exit->gameObject())->SetAnchoredPosition(engine::Vector2(0.0f, -760.0f));
    Rect(exit->gameObject())->SetSizeDelta(engine::Vector2(520.0f, 140.0f));
    KeyLabel("Label", exit->transform(), "Stage_Result_Exit", {0.0f, 0.0f}, {520.0f, 140.0f}, 44);
    ui.exitButton = exit->gameObject();
    game->exitButton = exit;
    BuildConnectionPanels(game, canvas);
    // The pause button in the top row's left corner.
    game->pauseButton = Control("PauseButton", canvas, [g] {
        if (g) g->TouchPauseButton();
    });
    Place(game->pauseButton->gameObject(), {-460.0f, kTopRowY}, {120.0f, 120.0f});
    game->pauseButton->gameObject()->AddComponent<engine::Image>()->color =
        engine::Color(0.15f, 0.17f, 0.25f, 0.9f);
    Label(Ui<engine::Text>("Mark", game->pauseButton->transform()), {0.0f, 0.0f}, {120.0f, 120.0f}, 56,
          engine::TextAnchor::MiddleCenter)
        ->text = "II";
    // It belongs to the HUD, under the revive offer, the result and the stage's windows, which cover it.
    engine::GameObject* under = ui.rubyResurrectionPanel ? ui.rubyResurrectionPanel.get() : panel;
    game->pauseButton->transform()->SetSiblingIndex(under->transform()->GetSiblingIndex());
}

void BuildRevivePanel(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    // The offer covers the battlefield while the fallen hero waits: a window with the question, the
    // seconds left, the ruby choice with its price and, in the modes that offer it, the free or advert
    // choice under it.
    engine::GameObject* panel = Node("RubyResurrectionPanel", canvas, false);
    ui.rubyResurrectionPanel = panel;
    panel::MakeWindow(panel, {900.0f, 1160.0f}, "Stage_Revive_Title");
    engine::Transform* p = panel->transform();
    KeyLabel("Ment", p, "Stage_Revive_Ment", {0.0f, 360.0f}, {780.0f, 120.0f}, 38);
    ui.rubyResurrectionTimeImgae = Ui<engine::Image>("Count", p);
    panel::Picture(ui.rubyResurrectionTimeImgae.get(), {0.0f, 110.0f}, {240.0f, 240.0f},
                   {0.85f, 0.3f, 0.3f, 1.0f});
    engine::Text* digit = Ui<engine::Text>("Digit", ui.rubyResurrectionTimeImgae->transform());
    Label(digit, {0.0f, 0.0f}, {240.0f, 240.0f}, 150, engine::TextAnchor::MiddleCenter)->fontStyle =
        engine::FontStyle::Bold;
    auto* caption = panel->AddComponent<SpriteCaption>();
    caption->image = ui.rubyResurrectionTimeImgae;
    caption->text = digit;
    ui.rubyResurrectionAnimator = panel->AddComponent<engine::Animator>();
    if (!game) return;
    for (int32_t i = 1; i <= 4; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = "Count_" + std::to_string(i);
        game->resurrectionCountImages.push_back(sprite);
        caption->captions.emplace_back(sprite, std::to_string(i));
    }
    engine::Ref<GameManager> g(game);
    engine::Button* ruby = Control("RubyButton", p, [g] {
        if (g) g->TouchResurrectionButton(0);
    });
    panel::Face(ruby, {0.0f, -200.0f}, {600.0f, 150.0f}, "");
    KeyLabel("Label", ruby->transform(), "Stage_Revive_Ruby", {-80.0f, 0.0f}, {400.0f, 150.0f}, 44);
    // The price: a ruby and its count at the button's right end.
    panel::Picture(Ui<engine::Image>("RubyIcon", ruby->transform()), {170.0f, 0.0f}, {60.0f, 60.0f},
                   {0.9f, 0.2f, 0.35f, 1.0f})
        ->sprite = panel::NamedSprite("Ruby");
    Label(Ui<engine::Text>("Price", ruby->transform()), {250.0f, 0.0f}, {100.0f, 150.0f}, 44,
          engine::TextAnchor::MiddleLeft)
        ->text = std::to_string(GameManager::kRevivePrice);
    game->resurrection_Btn_Ads = panel::LabelledButton(
                                     "AdsButton", p, {0.0f, -390.0f}, {600.0f, 130.0f}, "Stage_Revive_Ads",
                                     [g] {
                                         if (g) g->TouchResurrectionButton(1);
                                     },
                                     false, panel::kQuietButtonColour)
                                     ->gameObject();
    game->resurrectionBtn_Free = panel::LabelledButton(
                                     "FreeButton", p, {0.0f, -390.0f}, {600.0f, 130.0f}, "Stage_Revive_Free",
                                     [g] {
                                         if (g) g->TouchResurrectionButton(2);
                                     },
                                     false, panel::kQuietButtonColour)
                                     ->gameObject();
    // Too few rubies: a notice over the battlefield while the run ends.
    engine::GameObject* need = Node("RubyNeed", canvas, false);
    panel::MakeWindow(need, {840.0f, 360.0f}, "");
    KeyLabel("Ment", need->transform(), "Stage_Revive_Ruby_Need", {0.0f, 0.0f}, {760.0f, 240.0f}, 44);
    game->ruby_need = need;
}

constexpr float kPauseSlot = 140.0f;
constexpr float kPauseSlotGap = 20.0f;
constexpr float kPauseSlotsColumns = 5.0f;

// One icon of the pause panel: the passive's or a skill's picture, pressed for its explanation.
void MakePauseSlot(engine::GameObject& root) {
    if (!root.GetComponent<engine::RectTransform>()) root.AddComponent<engine::RectTransform>();
    Rect(&root)->SetSizeDelta(engine::Vector2(kPauseSlot, kPauseSlot));
    auto* slot = root.AddComponent<StagePausePanellSlot>();
    slot->slotImage = Ui<engine::Image>("Image", root.transform());
    Rect(slot->slotImage->gameObject())->SetAnchors(engine::Vector2::zero, engine::Vector2::one);
    Rect(slot->slotImage->gameObject())->SetSizeDelta(engine::Vector2::zero);
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = slot->slotImage;
    button->onClick.AddListener([ref = engine::Ref<StagePausePanellSlot>(slot)] {
        if (ref) ref->TouchSlot();
    });
}

void BuildPausePanels(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    // The pause is modal like the stage's other windows: its veil over the whole screen takes the taps
    // beside the window, so that no HUD button or stick under it answers while the run stands still.
    engine::GameObject* pause = Node("StagePausePanel", canvas, false);
    panel::MakeWindow(pause, content::scenes::kPopupSize, "Stage_Pause_Title");
    auto* panel = pause->AddComponent<StagePausePanel>();
    panel->attackText = Ui<engine::Text>("AttackText", pause->transform());
    Label(panel->attackText.get(), {-220.0f, 410.0f}, {400.0f, 100.0f}, 40, engine::TextAnchor::MiddleCenter);
    panel->hpText = Ui<engine::Text>("HpText", pause->transform());
    Label(panel->hpText.get(), {220.0f, 410.0f}, {400.0f, 100.0f}, 40, engine::TextAnchor::MiddleCenter);
    // Each figure says what it is above it.
    content::scenes::NameNumber(panel->attackText.get(), "Caption_Attack", 30);
    content::scenes::NameNumber(panel->hpText.get(), "Caption_HP", 30);
    panel->infoText = Ui<engine::Text>("InfoText", pause->transform());
    Label(panel->infoText.get(), {0.0f, -580.0f}, {900.0f, 80.0f}, 26, engine::TextAnchor::MiddleCenter);
    // The passive and the skills taken, in rows of five between the figures and the buttons; each slot
    // opens its explanation.
    engine::GameObject* slots = Node("Slots", pause->transform());
    panel->slotParent = Rect(slots);
    Place(slots, {0.0f, 20.0f}, {kPauseSlotsColumns * (kPauseSlot + kPauseSlotGap), 600.0f});
    auto* grid = slots->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = engine::Vector2(kPauseSlot, kPauseSlot);
    grid->spacing = engine::Vector2(kPauseSlotGap, kPauseSlotGap);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = static_cast<int32_t>(kPauseSlotsColumns);
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    engine::GameObject* passive = Node("PassiveSlot", slots->transform());
    MakePauseSlot(*passive);
    panel->passiveSlot = passive->GetComponent<StagePausePanellSlot>();
    panel->slotPrefab = engine::Resources::LoadPrefab("Stage/Pause Skill Slot");
    ui.stagePausePanel = panel;
    content::scenes::BuildStageOptions(pause->transform());
    engine::Button* resume = Control("ResumeButton", pause->transform(), [] {
        if (UIManager::instance) UIManager::instance->OffPausePanel();
    });
    engine::Button* leave = Control("ExitGameButton", pause->transform(), [] {
        if (UIManager::instance) UIManager::instance->OnExitGamePanel();
    });
    const std::pair<engine::Button*, const char*> buttons[] = {{resume, "Stage_Pause_Resume"},
                                                               {leave, "Stage_Pause_Leave"}};
    for (size_t i = 0; i < 2; ++i) {
        engine::GameObject* go = buttons[i].first->gameObject();
        Place(go, {i == 0 ? -210.0f : 210.0f, -420.0f}, {360.0f, 130.0f});
        go->AddComponent<engine::Image>()->color = engine::Color(0.2f, 0.45f, 0.8f, 1.0f);
        KeyLabel("Label", go->transform(), buttons[i].second, {0.0f, 0.0f}, {360.0f, 130.0f}, 44);
    }
    // The leave confirmation over the pause panel: staying closes it; leaving ends the run as it stands
    // (the room in play does not count) and shows the result, so what the run collected is reported.
    engine::GameObject* exit = Node("ExitGamePanel", canvas, false);
    ui.exitGamePanel = exit;
    panel::MakeWindow(exit, {880.0f, 640.0f}, "Stage_Leave_Title");
    KeyLabel("Ment", exit->transform(), "Stage_Leave_Ment", {0.0f, 50.0f}, {780.0f, 220.0f}, 38);
    panel::LabelledButton("StayButton", exit->transform(), {-210.0f, -200.0f}, {380.0f, 130.0f},
                          "Stage_Leave_Stay", [] {
                              if (UIManager::instance) UIManager::instance->OffExitGamePanel();
                          });
    engine::Ref<GameManager> g(game);
    panel::LabelledButton("LeaveButton", exit->transform(), {210.0f, -200.0f}, {380.0f, 130.0f},
                          "Stage_Leave_Confirm",
                          [g] {
                              if (UIManager* ui = UIManager::instance) {
                                  ui->OffExitGamePanel();
                                  ui->OffPausePanel();
                              }
                              if (g) g->LeaveRun();
                          },
                          true, {0.75f, 0.25f, 0.25f, 1.0f});
    // The explanation of a passive, skill or reward, over the pause panel or the result: its picture,
    // its name and what it does.
    engine::GameObject* explain = Node("StageExplainPanel", canvas, false);
    panel::MakeWindow(explain, {880.0f, 1000.0f}, "");
    auto* ex = explain->AddComponent<StageExplainPanel>();
    engine::Transform* e = explain->transform();
    ex->backgroundIamge = Ui<engine::Image>("Background", e);
    panel::Picture(ex->backgroundIamge.get(), {0.0f, 250.0f}, {260.0f, 260.0f}, {0.55f, 0.6f, 0.75f, 1.0f});
    ex->myImage = Ui<engine::Image>("Image", e);
    panel::Picture(ex->myImage.get(), {0.0f, 250.0f}, {200.0f, 200.0f}, {0.75f, 0.8f, 0.9f, 0.0f});
    ex->nameText = Ui<engine::Text>("Name", e);
    Label(ex->nameText.get(), {0.0f, 410.0f}, {780.0f, 90.0f}, 48, engine::TextAnchor::MiddleCenter)
        ->fontStyle = engine::FontStyle::Bold;
    ex->explainText = Ui<engine::Text>("Explain", e);
    Label(ex->explainText.get(), {0.0f, -90.0f}, {780.0f, 360.0f}, 36, engine::TextAnchor::UpperCenter);
    panel::LabelledButton("CloseButton", e, {0.0f, -400.0f}, {360.0f, 120.0f}, "Stage_Panel_Close", [] {
        if (UIManager::instance) UIManager::instance->OffExpalinPanel();
    });
    ui.stageExplainPanel = ex;
}

}  // namespace

float HudTopStripHeight() {
    // From the screen's top edge (960 above the centre) to the foot of the level row, with a small gap.
    return 960.0f - (kLevelRowY - kExpBarHeight / 2.0f) + 8.0f;
}

void BuildStageInterface(UIManager& ui, GameManager* game, engine::Transform* canvas) {
    engine::GameObject* hud = Node("HUD", canvas);
    ui.hudCanvesRT = Rect(hud);
    ui.canvasRT = dynamic_cast<engine::RectTransform*>(canvas);
    // The HUD keeps to the screen's top rows and its lower corners, so that the battlefield's middle
    // stays free: the pause button and the run's gold on the top row, the level and its experience bar
    // below them, the boss's bar under that.
    engine::GameObject* level = Node("PlayerLevelUI", hud->transform(), false);
    ui.playerLevelUI = level;
    Place(level, {0.0f, kLevelRowY}, {kExpBarWidth, kExpBarHeight});
    Colour(Ui<engine::Image>("ExpBackground", level->transform()), {0.08f, 0.08f, 0.12f, 0.85f},
           {kExpBarWidth, kExpBarHeight});
    engine::GameObject* exp = Node("ExpBar", level->transform());
    ui.expRect = Rect(exp);
    // The bar grows from its left end as the experience fills it (its width is set by the interface).
    ui.expRect->SetPivot(engine::Vector2(0.0f, 0.5f));
    ui.expRect->SetAnchoredPosition(engine::Vector2(-kExpBarWidth / 2.0f, 0.0f));
    ui.expRect->SetSizeDelta(engine::Vector2(25.0f, kExpBarHeight));
    exp->AddComponent<engine::Image>()->color = engine::Color(0.3f, 0.55f, 1.0f, 1.0f);
    ui.playerLevelText = Ui<engine::Text>("LevelText", level->transform());
    Label(ui.playerLevelText.get(), {0.0f, 0.0f}, {400.0f, kExpBarHeight}, 40,
          engine::TextAnchor::MiddleCenter);
    ui.acquiredUserGoldText = Ui<engine::Text>("GoldText", hud->transform());
    Label(ui.acquiredUserGoldText.get(), {330.0f, kTopRowY}, {340.0f, 90.0f}, 48,
          engine::TextAnchor::MiddleRight);
    ui.acquiredUserGoldText->color = engine::Color(1.0f, 0.84f, 0.3f, 1.0f);
    ui.joystickPanel = Node("JoystickPanel", hud->transform(), false);
    ui.dashButton = Ui<engine::Button>("DashButton", hud->transform());
    // The dash button in the lower right corner, clear of the stick's usual place.
    Place(ui.dashButton->gameObject(), {400.0f, -760.0f}, {200.0f, 200.0f});
    ui.dashButton->gameObject()->AddComponent<engine::Image>()->color =
        engine::Color(0.2f, 0.45f, 0.8f, 0.85f);
    KeyLabel("Label", ui.dashButton->transform(), "Stage_Dash_Button", {0.0f, 0.0f}, {200.0f, 200.0f}, 40);
    {
        engine::Ref<GameManager> g(game);
        ui.dashButton->onClick.AddListener([g] {
            if (g && g->joystick && g->joystick->playerController) g->joystick->playerController->StartDash();
        });
    }
    ui.ultimateWarningText = Node("UltimateWarning", hud->transform(), false);
    ui.banPanelParent = canvas;
    BuildBossBar(ui, hud->transform());
    // What follows the battle (floating texts, the combo, markers, the hero's lines) lies under every
    // window of the stage: the result and the offers cover it as they cover the battlefield.
    BuildBattleOverlay(game, canvas);
    BuildRevivePanel(ui, game, canvas);
    BuildResultPanel(ui, game, canvas);
    BuildPausePanels(ui, game, canvas);
    BuildOfferPanels(ui, game, canvas, hud->transform());
    BuildSkillSelectPanel(ui, game, canvas, hud->transform());
    BuildModePanels(ui, canvas, hud->transform());
    if (game && game->hpCanvasManager)
        game->hpCanvasManager->hpBarPrefab = engine::Resources::LoadPrefab("UI/EnemyHpBar");
    ui.UpdateAcquiredUserGoldText();
}

void RegisterStageInterfaceTemplates() {
    RegisterBattleOverlayTemplates();
    RegisterOfferPanelTemplates();
    RegisterModePanelTemplates();
    engine::RegisterTemplate("Stage/Pause Skill Slot", [](engine::GameObject& root) { MakePauseSlot(root); });
    engine::RegisterTemplate("UI/EnemyHpBar", [](engine::GameObject& root) {
        auto* bar = root.AddComponent<HpBar>();
        // A template's root has a plain transform: the bar's rectangle is its frame.
        engine::GameObject* frame = Node("Frame", root.transform());
        bar->myRectTransform = Rect(frame);
        bar->myRectTransform->SetSizeDelta(bar->originSize);
        engine::Transform* f = frame->transform();
        // A dark frame; the trailing effect (pale) and the health (red) fill it from the left.
        auto* back = frame->AddComponent<engine::Image>();
        back->color = engine::Color(0.1f, 0.1f, 0.12f, 0.85f);
        back->raycastTarget = false;
        bar->hpEffectImgae = FillImage("Effect", f);
        bar->hpImage = FillImage("Hp", f);
        bar->shieldImage = FillImage("Shield", f);
        const std::pair<engine::Image*, engine::Color> layers[] = {
            {bar->hpEffectImgae.get(), engine::Color(1.0f, 0.9f, 0.6f, 1.0f)},
            {bar->hpImage.get(), engine::Color(0.9f, 0.2f, 0.2f, 1.0f)},
            {bar->shieldImage.get(), engine::Color(0.7f, 0.8f, 0.95f, 1.0f)},
        };
        for (const auto& [layer, color] : layers) {
            Rect(layer->gameObject())->SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
            Rect(layer->gameObject())->SetSizeDelta(engine::Vector2::zero);
            layer->color = color;
            layer->raycastTarget = false;
        }
        bar->shieldImage->gameObject()->SetActive(false);
        bar->eliteImage = Node("Elite", f, false);
        // The elite's element icon left of the bar and its debuff icon right of it, each a small square
        // of the bar's height, so neither covers the bar nor the enemy under it.
        bar->elementalDefImage = Ui<engine::Image>("Element", f, false);
        bar->debuffImage = Ui<engine::Image>("Debuff", f, false);
        const float side = bar->originSize.y;
        const float off = (bar->originSize.x + side) * 0.5f + 4.0f;
        for (const auto& [icon, x] :
             {std::pair{bar->elementalDefImage.get(), -off}, std::pair{bar->debuffImage.get(), off}}) {
            Rect(icon->gameObject())->SetAnchoredPosition(engine::Vector2(x, 0.0f));
            Rect(icon->gameObject())->SetSizeDelta(engine::Vector2(side, side));
            icon->raycastTarget = false;
        }
    });
    engine::RegisterTemplate("Ban/Ban Exit Panel", [](engine::GameObject& root) {
        Control("QuitButton", root.transform(), [] { engine::Application::Quit(); });
    });
}

}  // namespace content::stage
