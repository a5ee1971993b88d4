#include "content/scenes/mail_panels.h"

#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/number_names.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/events/attend_event_new_year.h"
#include "game/events/attend_manager.h"
#include "game/events/event_new_manager.h"
#include "game/events/event_shop_manager.h"
#include "game/events/mail_manager.h"
#include "game/events/sub_story_panel_manager.h"
#include "game/events/tax_hero_slot.h"
#include "game/events/tax_manager.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby_core/remain_time_label.h"
#include "game/lobby_core/reward_texts.h"

namespace content::scenes {

namespace {

constexpr const char* kMailRowPath = "Lobby/Mail_Panel";
constexpr int32_t kMailRewardKinds = 16;
constexpr int32_t kTopRewardSprites = 3;
constexpr int32_t kTaxHeroSlots = 40;
constexpr int32_t kMaxStars = 5;
// The hero the special login board's last day gives.
constexpr int32_t kSpecialLastDayHero = 7;

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

engine::Button* ButtonNode(const std::string& name, engine::Transform* parent, std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

engine::GameObject* Hidden(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = Node(name, parent);
    object->SetActive(false);
    return object;
}

std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

// The picture of a mail's reward of `kind` (1 to 16, as mails number their reward kinds), which names
// its chip: the currencies, energy and raid tokens by the text keys their captions read, the keys and
// scrolls by their atlas pictures (named by the scroll table).
std::shared_ptr<engine::Sprite> MailRewardSprite(int32_t kind) {
    switch (kind) {
        case 1:
            return NamedSprite("Lobby_Shop_Tap_2");
        case 2:
            return NamedSprite("Lobby_Shop_Tap_1");
        case 5:
            return NamedSprite("Reward_Energy");
        case 14:
            return NamedSprite("Honor_Token");
        default:
            break;
    }
    // The scroll kind of each reward kind from 3 on (-1 where none): the gold and ruby keys, energy, the
    // three weapon scrolls, hero scrolls, option scrolls, the two ticket kinds and the mystic cube.
    static constexpr int32_t kScrollKinds[] = {13, 14, -1, 1, 2, 3, 0, 12, 15, 16, 23};
    const int32_t at = kind - 3;
    if (at >= 0 && at < static_cast<int32_t>(std::size(kScrollKinds)) && kScrollKinds[at] >= 0) {
        if (std::shared_ptr<engine::Sprite> scroll = AtlasManager::Find(5, kScrollKinds[at])) return scroll;
    }
    return NamedSprite("Mail Reward " + std::to_string(kind));
}

// The tax explanation box's controller: its pop-in, started by the "ExpOn_Tax" trigger.
std::shared_ptr<const engine::AnimatorController> TaxExplainController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        auto made = std::make_shared<engine::AnimatorController>("TaxExplain");
        engine::AnimatorControllerParameter trigger;
        trigger.name = "ExpOn_Tax";
        trigger.type = engine::AnimatorControllerParameterType::Trigger;
        made->parameters.push_back(trigger);
        made->AddLayer().AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 0.3f, false));
        return made;
    }();
    return controller;
}

// A mail's reward: its picture and the amount beside it, in a group of `size` at `at`; the claimed
// cover dims the group once the mail is received.
MailRewardGroup RewardGroup(const std::string& name, engine::Transform* parent, bool withCover,
                            engine::Vector2 at = engine::Vector2(0.0f, 1.0f),
                            engine::Vector2 size = engine::Vector2(220.0f, 64.0f)) {
    MailRewardGroup group;
    engine::GameObject* object = Put(Node(name, parent), at, size);
    group.object = object;
    group.icon = Part<engine::Image>("Icon", object->transform());
    Put(group.icon->gameObject(), engine::Vector2(-size.x * 0.5f + 32.0f, 0.0f),
        engine::Vector2(56.0f, 56.0f));
    group.icon->raycastTarget = false;
    group.label = PutText(Label("Amount", object->transform()), engine::Vector2(32.0f, 0.0f),
                          engine::Vector2(size.x - 70.0f, size.y), 28, engine::Color::white,
                          engine::TextAnchor::MiddleLeft);
    if (withCover) {
        group.cover = Stretch(Hidden("Cover", object->transform()));
        auto* shade = group.cover->AddComponent<engine::Image>();
        shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.6f);
        shade->raycastTarget = false;
    }
    return group;
}

// A mail's row of the mailbox list, 880 x 150: its title across the top, its two rewards under it, the
// new mark at its upper right and the received cover over it all; the whole row opens the mail.
constexpr engine::Vector2 kMailRowSize{880.0f, 150.0f};

void BuildMailRow(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(kMailRowSize);
    auto* row = root.AddComponent<MailPanel>();
    row->title =
        PutText(Label("Title", root.transform()), engine::Vector2(-20.0f, 35.0f),
                engine::Vector2(800.0f, 60.0f), 30, engine::Color::white, engine::TextAnchor::MiddleLeft);
    row->background = root.AddComponent<engine::Image>();
    row->background->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
    row->rewards[0] = RewardGroup("Reward 1", root.transform(), true, engine::Vector2(-300.0f, -35.0f));
    row->rewards[1] = RewardGroup("Reward 2", root.transform(), true, engine::Vector2(-60.0f, -35.0f));
    row->newMark = Hidden("New", root.transform());
    Put(row->newMark.get(), engine::Vector2(kMailRowSize.x * 0.5f - 24.0f, kMailRowSize.y * 0.5f - 24.0f),
        engine::Vector2(28.0f, 28.0f));
    row->newMark->AddComponent<engine::Image>()->color = engine::Color(0.9f, 0.15f, 0.1f, 1.0f);
    row->newMark->GetComponent<engine::Image>()->raycastTarget = false;
    row->receivedMark = Stretch(Hidden("Received", root.transform()));
    row->receivedMark->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.06f, 0.09f, 0.5f);
    row->receivedMark->GetComponent<engine::Image>()->raycastTarget = false;
    auto* button = root.AddComponent<engine::Button>();
    const engine::Ref<MailPanel> ref(row);
    button->onClick.AddListener([ref] {
        if (ref) ref->Show_Detail();
    });
}

void BuildMailbox(engine::Transform* ui) {
    engine::GameObject* host = Node("Mailbox", ui);
    auto* mail = host->AddComponent<MailManager>();
    const engine::Ref<MailManager> ref(mail);
    PopupFade* panel = MakePopup("Mail Panel", host->transform());
    // The mails in a column that scrolls inside the window, under its title row and over its buttons.
    engine::GameObject* view = Put(Node("List", panel->transform()), engine::Vector2(0.0f, -10.0f),
                                   engine::Vector2(kMailRowSize.x + 20.0f, 1000.0f));
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* content = Part<engine::RectTransform>("Content", view->transform());
    content->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    content->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    content->SetPivot(engine::Vector2(0.5f, 1.0f));
    content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    content->SetSizeDelta(engine::Vector2(kMailRowSize.x, 1000.0f));
    Column(content->gameObject(), 12.0f);
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    mail->panel_base = content;
    for (int32_t kind = 1; kind <= kMailRewardKinds; ++kind)
        mail->reward_image.push_back(MailRewardSprite(kind));
    for (int32_t tier = 1; tier <= kTopRewardSprites; ++tier)
        mail->topRewardSprites.push_back(NamedSprite("Tower Reward " + std::to_string(tier)));
    // The lobby's mail button opens the mailbox; its red dot sits on it.
    const engine::Ref<PopupFade> panelRef(panel);
    engine::Button* open = ButtonNode("Mail Button", ui, [panelRef] {
        if (panelRef) panelRef->Open();
    });
    mail->redHighlight = Hidden("Red Dot", open->transform());
    mail->refreshButton = ButtonNode("Refresh", panel->transform(), [ref] {
        if (ref) ref->RefreshMail();
    });
    Put(mail->refreshButton->gameObject(), engine::Vector2(-200.0f, -570.0f),
        engine::Vector2(280.0f, 100.0f));
    // Shown in place of the list when the mailbox holds nothing, so that an empty window says why.
    engine::Text* empty = PutText(Label("Empty", panel->transform()), engine::Vector2(0.0f, 0.0f),
                                  engine::Vector2(800.0f, 80.0f), 32);
    empty->gameObject()->AddComponent<LocalizedText>()->SetKey("UI_Mail_Empty");
    mail->mail_empty_text = empty->gameObject();
    PopupFade* detail = MakePopup("Mail Detail Panel", host->transform());
    mail->detailPanel = detail;
    // The mail read whole: its title, text and end date down the window, its two rewards side by side
    // (each a button that explains its reward), and the receive and close buttons at its foot.
    engine::Transform* d = detail->transform();
    mail->detail_title =
        PutText(Label("Title", d), engine::Vector2(0.0f, 500.0f), engine::Vector2(860.0f, 80.0f), 40);
    mail->detail_text =
        PutText(Label("Text", d), engine::Vector2(0.0f, 230.0f), engine::Vector2(860.0f, 420.0f), 30);
    mail->detail_end_date =
        PutText(Label("End Date", d), engine::Vector2(0.0f, -30.0f), engine::Vector2(860.0f, 56.0f), 28);
    mail->detail_rewards[0] =
        RewardGroup("Reward 1", d, false, engine::Vector2(-210.0f, -200.0f), engine::Vector2(380.0f, 110.0f));
    mail->detail_rewards[1] =
        RewardGroup("Reward 2", d, false, engine::Vector2(210.0f, -200.0f), engine::Vector2(380.0f, 110.0f));
    // Each reward is a button of its own face that explains its reward.
    for (int32_t r = 0; r < 2; ++r) {
        const bool first = r == 0;
        engine::GameObject* group = mail->detail_rewards[static_cast<size_t>(r)].object.get();
        group->AddComponent<engine::Image>()->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
        group->AddComponent<engine::Button>()->onClick.AddListener([ref, first] {
            if (ref) ref->Show_Reward_Detail(first);
        });
        // Hidden until a mail with a reward fills it: an empty reward is a blank button.
        group->SetActive(false);
    }
    engine::Button* receive = ButtonNode("Receive", d, [ref] {
        if (ref) ref->Mail_Get();
    });
    Put(receive->gameObject(), engine::Vector2(-180.0f, -540.0f), engine::Vector2(320.0f, 110.0f));
    mail->receive_btn = receive->gameObject();
    const engine::Ref<PopupFade> detailRef(detail);
    engine::Button* close = ButtonNode("Close", d, [detailRef] {
        if (detailRef) detailRef->Close();
    });
    Put(close->gameObject(), engine::Vector2(180.0f, -540.0f), engine::Vector2(320.0f, 110.0f));
    mail->receive_btn_2 = close->gameObject();
}

TaxManager* BuildTax(engine::Transform* ui) {
    engine::GameObject* host = Node("Tax", ui);
    auto* tax = host->AddComponent<TaxManager>();
    const engine::Ref<TaxManager> ref(tax);
    PopupFade* panel = MakePopup("Tax Panel", host->transform());
    tax->taxPanel = panel;
    engine::Transform* p = panel->transform();
    tax->claimButtons[0] = ButtonNode("Claim", p, [ref] {
                               if (ref) ref->TouchAcquireButton(0);
                           })->gameObject();
    // Today's income collected: the claim's place says so.
    tax->claimButtons[1] = Hidden("Collected", p);
    Put(tax->claimButtons[1].get(), engine::Vector2(-303.0f, -416.0f), engine::Vector2(280.0f, 110.0f));
    Paint(tax->claimButtons[1].get(), engine::Color(0.3f, 0.34f, 0.42f, 1.0f));
    PutText("Text", tax->claimButtons[1]->transform(), TableText("UI_Energy_Gift_Claimed"),
            engine::Vector2::zero, engine::Vector2(270.0f, 100.0f), 30);
    // The lobby's tax button opens the panel; its red dot sits on it.
    engine::Button* open = ButtonNode("Tax Button", ui, [ref] {
        if (ref) ref->OpenPanel();
    });
    tax->redHightlight = Hidden("Red Dot", open->transform());
    // The income, in two columns under the pass: the gold, then the nine scroll kinds, each reading
    // what it is and how much of it the panel's filling shows.
    for (size_t i = 0; i < tax->rewardSlots.size(); ++i) {
        engine::GameObject* slot = Node("Reward " + std::to_string(i), p);
        Put(slot, engine::Vector2(i % 2 == 0 ? -222.0f : 222.0f, 440.0f - 60.0f * static_cast<float>(i / 2)),
            engine::Vector2(430.0f, 54.0f));
        Paint(slot, engine::Color(0.16f, 0.18f, 0.24f, 1.0f));
        tax->rewardSlots[i] = slot;
        PutText(Label("Kind", slot->transform()), engine::Vector2(-65.0f, 0.0f),
                engine::Vector2(280.0f, 54.0f), 26, engine::Color::white, engine::TextAnchor::MiddleLeft)
            ->text = i == 0 ? reward_texts::Text("Lobby_Shop_Tap_2")
                            : reward_texts::ScrollName(static_cast<int32_t>(i) - 1);
        tax->rewardTexts[i] = PutText(
            Label("Amount", slot->transform()), engine::Vector2(145.0f, 0.0f), engine::Vector2(120.0f, 54.0f),
            28, engine::Color(1.0f, 0.86f, 0.45f, 1.0f), engine::TextAnchor::MiddleRight);
    }
    // The heroes who raise the income: a grid of slots a finger can tap, four across, each wide enough
    // for its hero's name on two readable lines over its picture.
    engine::GameObject* heroGrid =
        Put(Node("Heroes", p), engine::Vector2(0.0f, -89.0f), engine::Vector2(900.0f, 498.0f));
    auto* grid = heroGrid->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = engine::Vector2(210.0f, 78.0f);
    grid->spacing = engine::Vector2(12.0f, 6.0f);
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    engine::Transform* heroes = heroGrid->transform();
    heroes->gameObject()->AddComponent<TaxPanelBuffDrag>()->taxManager = ref;
    for (int32_t s = 0; s < kTaxHeroSlots; ++s) {
        engine::GameObject* object = Node("Hero " + std::to_string(s), heroes);
        auto* slot = object->AddComponent<TaxHeroSlot>();
        slot->taxManager = ref;
        slot->heroImage = object->AddComponent<engine::Image>();
        // The lock dims a hero the player does not have.
        slot->lockImage = Stretch(Hidden("Lock", object->transform()));
        auto* shade = slot->lockImage->AddComponent<engine::Image>();
        shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.55f);
        shade->raycastTarget = false;
        for (int32_t star = 0; star < kMaxStars; ++star)
            slot->starImages.emplace_back(Hidden("Star " + std::to_string(star), object->transform()));
        slot->nameText = PutText(Label("Name", object->transform()), engine::Vector2(0.0f, 0.0f),
                                 engine::Vector2(204.0f, 74.0f), 26);
        const engine::Ref<TaxHeroSlot> slotRef(slot);
        object->AddComponent<engine::Button>()->onClick.AddListener([slotRef] {
            if (slotRef) slotRef->TouchSlot();
        });
        tax->taxHeroSlots.emplace_back(slot);
        tax->heroSlotRectT.emplace_back(object->GetComponent<engine::RectTransform>());
    }
    // The season pass's mark and its info button, in the panel's upper left beside the close button.
    tax->passRectT = Part<engine::RectTransform>("Pass", p);
    Put(tax->passRectT->gameObject(), engine::Vector2(-300.0f, 540.0f), engine::Vector2(260.0f, 110.0f));
    tax->passImages[0] = tax->passRectT->gameObject()->AddComponent<engine::Image>();
    tax->passImages[1] = Part<engine::Image>("Pass Mark", tax->passRectT->transform());
    Put(tax->passImages[1]->gameObject(), engine::Vector2(-95.0f, 0.0f), engine::Vector2(60.0f, 60.0f));
    Put(ButtonNode("Pass Info", tax->passRectT->transform(),
                   [ref] {
                       if (ref) ref->ShowSeasonPassInfo();
                   })
            ->gameObject(),
        engine::Vector2(30.0f, 0.0f), engine::Vector2(190.0f, 100.0f));
    // The explanation box hangs under the point it is moved to (the pass mark or a hero), clear of it:
    // the share it explains on its first line, the goods a hero adds beside their icon under it.
    engine::GameObject* explain = Hidden("Explain", p);
    tax->explianRectT = explain->GetComponent<engine::RectTransform>();
    tax->explianRectT->SetSizeDelta(engine::Vector2(320.0f, 130.0f));
    tax->explianRectT->SetPivot(engine::Vector2(0.5f, 1.5f));
    Paint(explain, engine::Color(0.1f, 0.12f, 0.17f, 0.96f))->raycastTarget = false;
    tax->explainAnimator = explain->AddComponent<engine::Animator>();
    tax->explainAnimator->SetRuntimeAnimatorController(TaxExplainController());
    tax->explainText = PutText(Label("Text", explain->transform()), engine::Vector2(0.0f, 28.0f),
                               engine::Vector2(300.0f, 56.0f), 34, engine::Color(1.0f, 0.86f, 0.45f, 1.0f));
    tax->explainText->raycastTarget = false;
    tax->explainGoodsImage = Part<engine::Image>("Goods", explain->transform());
    Put(tax->explainGoodsImage->gameObject(), engine::Vector2(-60.0f, -32.0f), engine::Vector2(48.0f, 48.0f));
    tax->explainGoodsImage->raycastTarget = false;
    tax->explainGoodsText = PutText(Label("Goods Amount", explain->transform()),
                                    engine::Vector2(30.0f, -32.0f), engine::Vector2(160.0f, 50.0f), 28);
    tax->explainGoodsText->raycastTarget = false;
    PopupFade* reward = MakePopup("Tax Reward Panel", host->transform());
    tax->rewardPanel = reward;
    // What the collection paid, one row a kind: its name and the amount the backend granted.
    for (size_t i = 0; i < tax->rewardPanelTexts.size(); ++i) {
        const float y = 380.0f - 72.0f * static_cast<float>(i);
        PutText(Label("Kind " + std::to_string(i), reward->transform()), engine::Vector2(-150.0f, y),
                engine::Vector2(460.0f, 60.0f), 30, engine::Color::white, engine::TextAnchor::MiddleLeft)
            ->text = i == 0 ? reward_texts::Text("Lobby_Shop_Tap_2")
                            : reward_texts::ScrollName(static_cast<int32_t>(i) - 1);
        tax->rewardPanelTexts[i] =
            PutText(Label("Amount " + std::to_string(i), reward->transform()), engine::Vector2(250.0f, y),
                    engine::Vector2(240.0f, 60.0f), 32, engine::Color(1.0f, 0.86f, 0.45f, 1.0f),
                    engine::TextAnchor::MiddleRight);
    }
    PopupFade* ad = MakePopup("Tax Boost Panel", host->transform());
    tax->adPanel = ad;
    for (size_t i = 0; i < tax->adSlotTexts.size(); ++i)
        tax->adSlotTexts[i] = Label("Amount " + std::to_string(i), ad->transform());
    // The boost button opens the boosted-claim panel; its confirm buttons claim the boosted income.
    tax->adButton = ButtonNode("Boost", p, [ref] {
                        if (ref) ref->OpenAdPanel();
                    })->gameObject();
    tax->freeButton = ButtonNode("Boost Free", p, [ref] {
                          if (ref) ref->OpenAdPanel();
                      })->gameObject();
    tax->checkPanelAdButton = ButtonNode("Watch", ad->transform(), [ref] {
                                  if (ref) ref->TouchAcquireButton(1);
                              })->gameObject();
    tax->checkPanelFreeButton = ButtonNode("Take", ad->transform(), [ref] {
                                    if (ref) ref->TouchAcquireButton(1);
                                })->gameObject();
    return tax;
}

// Places `go` at `at` (centre origin) with `size`; a text or picture placed so takes no taps.
engine::GameObject* PutPart(engine::GameObject* go, engine::Vector2 at, engine::Vector2 size) {
    Put(go, at, size);
    if (!go->GetComponent<engine::Button>()) {
        for (engine::Graphic* graphic : go->GetComponents<engine::Graphic>()) graphic->raycastTarget = false;
    }
    return go;
}

// A side-story mission row: its condition and, over its progress bar, how far the player is; the reward
// with its amount and the claim button at the right; the cover over all once claimed.
constexpr engine::Vector2 kSubStoryRowSize{900.0f, 140.0f};
void LayOutSubStoryRow(SubStoryMissionSlot& slot) {
    engine::GameObject* row = slot.gameObject();
    Put(row, engine::Vector2::zero, kSubStoryRowSize);
    auto* back = row->AddComponent<engine::Image>();
    back->color = engine::Color(0.24f, 0.28f, 0.38f, 1.0f);
    back->raycastTarget = false;
    const float left = -kSubStoryRowSize.x * 0.5f;
    PutText(slot.missionText.get(), engine::Vector2(left + 20.0f + 310.0f, 32.0f),
            engine::Vector2(620.0f, 52.0f), 30, engine::Color::white, engine::TextAnchor::MiddleLeft);
    // The bar grows from its left end (to its full width at the goal) as the progress does, under the
    // progress's words.
    engine::RectTransform* bar = slot.slideImageRT.get();
    bar->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    bar->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
    bar->SetPivot(engine::Vector2(0.0f, 0.5f));
    bar->SetAnchoredPosition(engine::Vector2(20.0f, -30.0f));
    bar->SetSizeDelta(engine::Vector2(0.0f, SubStoryMissionSlot::kBarHeight));
    auto* fill = bar->gameObject()->AddComponent<engine::Image>();
    fill->color = engine::Color(0.36f, 0.62f, 0.42f, 1.0f);
    fill->raycastTarget = false;
    bar->transform()->SetSiblingIndex(slot.missionAchieveText->transform()->GetSiblingIndex());
    PutText(slot.missionAchieveText.get(), engine::Vector2(left + 20.0f + 310.0f, -30.0f),
            engine::Vector2(620.0f, 50.0f), 28);
    PutPart(slot.rewardImage->gameObject(), engine::Vector2(left + 700.0f, 14.0f),
            engine::Vector2(80.0f, 80.0f));
    PutText(slot.rewardCntText.get(), engine::Vector2(left + 700.0f, -46.0f), engine::Vector2(200.0f, 40.0f),
            26);
    PutPart(slot.achieveButton.get(), engine::Vector2(left + 830.0f, 0.0f), engine::Vector2(120.0f, 110.0f));
    PutPart(slot.blockPanel.get(), engine::Vector2::zero, kSubStoryRowSize);
    slot.blockPanel->transform()->SetAsLastSibling();
}

// What a day of the special login board gives, in the words of its reward popup: the amount and the
// name (of the first of several kinds); an item day says only that it gives equipment, which
// the backend draws when it is claimed.
std::string SpecialDayReward(int32_t day) {
    using reward_texts::ScrollName;
    using reward_texts::Text;
    const std::string ruby = " " + Text("Lobby_Shop_Tap_1");
    // Several kinds on a card too small to name them all: the first, and how many more.
    auto several = [](std::initializer_list<int32_t> kinds, const char* amount) {
        return std::string(amount) + " " + ScrollName(*kinds.begin()) + " +" +
               std::to_string(kinds.size() - 1);
    };
    switch (day) {
        case 1:
        case 6:
        case 11:
        case 16:
            return "1000" + ruby;
        case 2:
        case 12:
            return "x3 " + ScrollName(14);
        case 3:
        case 8:
        case 10:
        case 13:
        case 18:
            return Text("UI_Item");
        case 4:
            return "100000 " + Text("Lobby_Shop_Tap_2");
        case 5:
            return "x10 " + ScrollName(16);
        case 7:
        case 17:
            return "x5 " + ScrollName(13);
        case 9:
            return several({1, 2, 3}, "x100");
        case 14:
            return "x100 " + ScrollName(0);
        case 15:
            return "x10 " + ScrollName(12);
        case 19:
            return several({4, 5, 6, 7, 8}, "x100");
        case 20:
            return several({9, 10, 11}, "x10");
        case 21: {
            const HeroInfo* hero = reward_texts::HeroOf(kSpecialLastDayHero);
            return hero ? hero->heroFirstName + " " + hero->heroLastName : std::string();
        }
        default:
            return std::string();
    }
}

// What a day of the regular week gives (the board's slots claim days 22 to 28).
std::string WeekDayReward(int32_t day) {
    using reward_texts::ScrollName;
    using reward_texts::Text;
    if (day == 26) return "x3 " + ScrollName(14);
    return (day <= 25 ? "100 " : "200 ") + Text("Lobby_Shop_Tap_1");
}

void BuildAttendance(engine::Transform* ui) {
    engine::GameObject* host = Node("Attendance", ui);
    auto* board = host->AddComponent<Attend_Manager>();
    board->icon_attend_special = Node("Special Icon", ui);
    board->icon_attend = Node("Attend Icon", ui);
    board->redHighlightImage = Hidden("Special Red Dot", board->icon_attend_special->transform());
    board->attend_redHighlightImage = Hidden("Attend Red Dot", board->icon_attend->transform());
    PopupFade* special = MakePopup("Special Attendance Panel", host->transform());
    board->special_eve_anim = special->gameObject()->AddComponent<engine::Animator>();
    board->special_eve_anim->SetEnabled(false);
    const float top = kPopupSize.y * 0.5f;
    constexpr engine::Color kCard{0.22f, 0.26f, 0.36f, 1.0f};
    constexpr engine::Color kReady{0.95f, 0.75f, 0.25f, 1.0f};
    // A day's card: its day over its reward, a bright band when it can be claimed, a cover once claimed.
    auto makeSlot = [&](const std::string& name, engine::Transform* parent, int32_t shownDay,
                        const std::string& reward, engine::Vector2 at, engine::Vector2 size) {
        engine::GameObject* object = Node(name, parent);
        PutPart(object, at, size);
        auto* slot = object->AddComponent<Attend_Panel>();
        slot->slot_image = object->AddComponent<engine::Image>();
        slot->slot_image->color = kCard;
        slot->slot_btn = object->AddComponent<engine::Button>();
        slot->slot_btn->interactable = false;
        slot->slot_special = Hidden("Ready", object->transform());
        slot->slot_special->AddComponent<engine::Image>();
        PutPart(slot->slot_special.get(), engine::Vector2(0.0f, size.y * 0.5f - 6.0f),
                engine::Vector2(size.x, 12.0f))
            ->GetComponent<engine::Image>()
            ->color = kReady;
        PutText("Day", object->transform(), TableText("UI_Day") + " " + std::to_string(shownDay),
                engine::Vector2(0.0f, size.y * 0.5f - 32.0f), engine::Vector2(size.x - 20.0f, 44.0f), 30,
                kReady);
        // Three lines under the day: an amount, a long name and "+2" for the further kinds.
        engine::Text* words = PutText("Reward", object->transform(), reward, engine::Vector2(0.0f, -24.0f),
                                      engine::Vector2(size.x - 20.0f, size.y - 50.0f), 26);
        words->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        slot->slot_cover = Hidden("Cover", object->transform());
        slot->slot_cover->AddComponent<engine::Image>();
        PutPart(slot->slot_cover.get(), engine::Vector2::zero, size)->GetComponent<engine::Image>()->color =
            engine::Color(0.05f, 0.06f, 0.09f, 0.75f);
        PutText("Text", slot->slot_cover->transform(), TableText("UI_Claimed"), engine::Vector2::zero,
                engine::Vector2(size.x - 20.0f, 50.0f), 30);
        return slot;
    };
    auto title = [&](PopupFade* popup, const char* key) {
        PutText("Title", popup->transform(), TableText(key), engine::Vector2(-150.0f, top - 70.0f),
                engine::Vector2(560.0f, 90.0f), 46);
    };
    title(special, "UI_Special_Attendance_Button");
    // The 21 days three to a row, from the top down.
    constexpr engine::Vector2 kDayCard{290.0f, 140.0f};
    for (int32_t k = 0; k < Attend_Manager::kSpecialDays; ++k) {
        const int32_t day = k + 1;
        const engine::Vector2 at(-300.0f + 300.0f * static_cast<float>(k % 3),
                                 top - 215.0f - 150.0f * static_cast<float>(k / 3));
        Attend_Panel* slot = makeSlot("Day " + std::to_string(day), special->transform(), day,
                                      SpecialDayReward(day), at, kDayCard);
        const engine::Ref<Attend_Panel> ref(slot);
        const bool itemDay = day == 3 || day == 8 || day == 10 || day == 13 || day == 18;
        slot->slot_btn->onClick.AddListener([ref, day, itemDay] {
            if (!ref) return;
            if (itemDay) {
                ref->Get_Reward_Special_Item(day);
            } else {
                ref->Get_Reward_Special(day);
            }
        });
        board->attend_special_slots[static_cast<size_t>(k)] = slot;
    }
    PopupFade* week = MakePopup("Attendance Panel", host->transform());
    title(week, "UI_Attendance_Tab");
    for (int32_t k = 0; k < Attend_Manager::kWeekDays; ++k) {
        // The regular week's slots claim days 22 to 28; they read as the week's days 1 to 7.
        const int32_t day = Attend_Manager::kSpecialDays + 1 + k;
        const engine::Vector2 at(k % 2 == 0 ? -228.0f : 228.0f,
                                 top - 240.0f - 200.0f * static_cast<float>(k / 2));
        Attend_Panel* slot = makeSlot("Day " + std::to_string(day), week->transform(), k + 1,
                                      WeekDayReward(day), at, engine::Vector2(440.0f, 180.0f));
        const engine::Ref<Attend_Panel> ref(slot);
        slot->slot_btn->onClick.AddListener([ref, day] {
            if (ref) ref->Get_Reward_Attend(day);
        });
        board->attend_slots[static_cast<size_t>(k)] = slot;
    }
    const engine::Ref<PopupFade> specialRef(special);
    const engine::Ref<PopupFade> weekRef(week);
    // The special attendance board's opener, named for what it opens.
    ButtonNode("Special Attendance Button", board->icon_attend_special->transform(), [specialRef] {
        if (specialRef) specialRef->Open();
    });
    ButtonNode("Open", board->icon_attend->transform(), [weekRef] {
        if (weekRef) weekRef->Open();
    });
}

// The new-player board (14 days) and its follow-up board (days 15 to 21), each a window opened from its
// icon on the home screen: the title, the days logged in, and a row per day in two columns, each row
// naming its day over the day's reward cells (picture and count) and covered once claimed; the claimable
// row takes the board's bright row picture. The rows are the boards' claim buttons.
void BuildNewPlayerBoard(engine::Transform* ui) {
    engine::GameObject* host = Node("New Player Board", ui);
    auto* board = host->AddComponent<Event_New_Manager>();
    PopupFade* newPanel = MakePopup("New Player Panel", host->transform());
    PopupFade* followPanel = MakePopup("Follow-up Panel", host->transform());
    const float top = kPopupSize.y * 0.5f;
    for (PopupFade* panel : {newPanel, followPanel}) {
        const bool followUp = panel == followPanel;
        PutText("Title", panel->transform(), TableText(followUp ? "UI_Follow_up_Icon" : "UI_New_Player_Icon"),
                engine::Vector2(-170.0f, top - 70.0f), engine::Vector2(600.0f, 100.0f), 46);
    }
    board->upperImage = Part<engine::Image>("Title Picture", newPanel->transform());
    PutPart(board->upperImage->gameObject(), engine::Vector2(0.0f, top - 175.0f),
            engine::Vector2(900.0f, 90.0f));
    board->upperImage->transform()->SetSiblingIndex(0);
    // The title art of each language reads the board's title in the player's language.
    for (size_t i = 0; i < board->upperSprites.size(); ++i)
        board->upperSprites[i] = NamedSprite("UI_New_Player_Icon");
    board->icon_event_new = Node("New Player Icon", ui);
    board->icon_attend = Node("Follow-up Icon", ui);
    board->icon_event_ice = Node("Event Icon", ui);
    // The days logged in, on the title's picture, which they name: the board's title above says the rest,
    // so the picture writes no caption of its own under them.
    PutText("Days Caption", board->upperImage->transform(), TableText("UI_New_Player_Days"),
            engine::Vector2(-120.0f, 0.0f), engine::Vector2(560.0f, 70.0f), 32);
    board->day_text = PutText("Days", board->upperImage->transform(), "", engine::Vector2(280.0f, 0.0f),
                              engine::Vector2(200.0f, 70.0f), 40);
    board->slot_base = NamedSprite("Row");
    board->slot_special = NamedSprite("Row Ready");
    board->attend_slot_base = NamedSprite("Follow-up Row");
    board->attend_slot_special = NamedSprite("Follow-up Row Ready");
    // Each reward cell's picture names what the day pays: gold and rubies by the words their captions
    // read, the keys and scrolls by their atlas pictures (named by the scroll table): the gold and ruby
    // keys, then the hero, weapon, armour and mastery scrolls the board credits, in the pictures' order.
    static constexpr int32_t kScrollOfPicture[] = {-1, -1, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    for (int32_t i = 0; i <= static_cast<int32_t>(Event_New_Manager::Picture::SkillMagic); ++i) {
        std::shared_ptr<engine::Sprite> picture;
        if (i == static_cast<int32_t>(Event_New_Manager::Picture::Gold))
            picture = NamedSprite("Lobby_Shop_Tap_2");
        if (i == static_cast<int32_t>(Event_New_Manager::Picture::Ruby))
            picture = NamedSprite("Lobby_Shop_Tap_1");
        if (!picture && kScrollOfPicture[i] >= 0) picture = AtlasManager::Find(5, kScrollOfPicture[i]);
        if (!picture) picture = NamedSprite("Reward " + std::to_string(i));
        board->PictureSprite(static_cast<Event_New_Manager::Picture>(i)) = picture;
    }
    board->redHighlightImage = Hidden("Red Dot", board->icon_event_new->transform());
    board->attend_redHighlightImage = Hidden("Red Dot", board->icon_attend->transform());
    const engine::Vector2 rowSize(440.0f, 138.0f);
    auto makeRows = [&](auto& slots, auto& buttons, engine::Transform* parent, int32_t firstDay,
                        bool followUp) {
        for (size_t k = 0; k < slots.size(); ++k) {
            const int32_t day = firstDay + static_cast<int32_t>(k);
            engine::GameObject* object = Node("Day " + std::to_string(day), parent);
            PutPart(
                object,
                engine::Vector2(k % 2 == 0 ? -228.0f : 228.0f, 355.0f - 150.0f * static_cast<float>(k / 2)),
                rowSize);
            auto* row = object->AddComponent<Event_New_Panel>();
            row->slot_image = object->AddComponent<engine::Image>();
            row->slot_image->sprite = followUp ? board->attend_slot_base : board->slot_base;
            PutText("Day", object->transform(), TableText("UI_Day") + " " + std::to_string(day),
                    engine::Vector2(0.0f, 45.0f), engine::Vector2(420.0f, 40.0f), 28)
                ->color = engine::Color(0.1f, 0.1f, 0.15f, 1.0f);
            if (const Event_New_Manager::DayReward* reward = Event_New_Manager::RewardOf(day)) {
                const float n = static_cast<float>(reward->cells.size());
                for (size_t c = 0; c < reward->cells.size(); ++c) {
                    const float x = (static_cast<float>(c) - (n - 1.0f) * 0.5f) * 84.0f;
                    auto* picture = Part<engine::Image>("Reward " + std::to_string(c), object->transform());
                    picture->sprite = board->PictureSprite(reward->cells[c].picture);
                    PutPart(picture->gameObject(), engine::Vector2(x, -5.0f), engine::Vector2(56.0f, 56.0f));
                    PutText("Count " + std::to_string(c), object->transform(), reward->cells[c].count,
                            engine::Vector2(x, -50.0f), engine::Vector2(std::max(84.0f, 420.0f / n), 34.0f),
                            26)
                        ->color = engine::Color(0.1f, 0.1f, 0.15f, 1.0f);
                }
            }
            // A claimed day is dimmed under its cover.
            row->slot_cover = Hidden("Cover", object->transform());
            PutPart(row->slot_cover.get(), engine::Vector2::zero, rowSize);
            row->slot_cover->AddComponent<engine::Image>()->color = engine::Color(0.05f, 0.06f, 0.09f, 0.7f);
            PutText("Text", row->slot_cover->transform(), TableText("UI_Claimed"), engine::Vector2::zero,
                    engine::Vector2(420.0f, 60.0f), 32);
            const engine::Ref<Event_New_Panel> ref(row);
            auto* button = object->AddComponent<engine::Button>();
            button->onClick.AddListener([ref, day, followUp] {
                if (!ref) return;
                if (followUp) {
                    ref->Get_Reward_Attend(day);
                } else {
                    ref->Get_Reward(day);
                }
            });
            slots[k] = row;
            buttons[k] = button;
        }
    };
    engine::GameObject* rows =
        PutPart(Node("Rows", newPanel->transform()), engine::Vector2::zero, engine::Vector2(900.0f, 1060.0f));
    makeRows(board->event_slots, board->eventNewButtons, rows->transform(), 1, false);
    engine::GameObject* followRows = PutPart(Node("Follow-up Rows", followPanel->transform()),
                                             engine::Vector2::zero, engine::Vector2(900.0f, 1060.0f));
    makeRows(board->attend_slots, board->attend_Buttons, followRows->transform(),
             Event_New_Manager::kNewDays + 1, true);
    // The icons open their boards.
    const std::pair<engine::GameObject*, PopupFade*> openers[] = {{board->icon_event_new.get(), newPanel},
                                                                  {board->icon_attend.get(), followPanel}};
    for (const auto& [icon, panel] : openers) {
        icon->AddComponent<engine::Image>();
        const engine::Ref<PopupFade> ref(panel);
        icon->AddComponent<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->Open();
        });
    }
    auto makeRewardPanel = [&](const char* name, auto& lists, auto& pictures, auto& counts) {
        PopupFade* panel = MakePopup(name, host->transform());
        for (size_t c = 0; c < lists.size(); ++c) {
            engine::GameObject* cell = Node("Cell " + std::to_string(c), panel->transform());
            lists[c] = cell;
            pictures[c] = cell->AddComponent<engine::Image>();
            counts[c] = Label("Count", cell->transform());
        }
        return panel;
    };
    board->reward_panel = makeRewardPanel("New Player Reward Panel", board->reward_lists,
                                          board->reward_images, board->reward_counts);
    board->attend_reward_panel = makeRewardPanel("Follow-up Reward Panel", board->attend_reward_lists,
                                                 board->attend_reward_images, board->attend_reward_counts);
}

RemainTimeLabel* RemainLabels(engine::GameObject* host, std::initializer_list<engine::Text*> labels) {
    auto* remain = host->AddComponent<RemainTimeLabel>();
    for (engine::Text* label : labels) remain->labels.emplace_back(label);
    return remain;
}

void BuildEventPanels(engine::Transform* ui) {
    // The new-year board.
    // The seven days stand in a strip of cards, three in view, that the board slides to the day to claim
    // (and a player drags): each card with its reward's name over its claim, a bright band while it can be
    // claimed and a cover once claimed. The time left heads the window, left of its close.
    PopupFade* year = MakePopup("New Year Panel", ui);
    auto* board = year->gameObject()->AddComponent<Attend_Event_New_Year>();
    const float yearTop = kPopupSize.y * 0.5f;
    constexpr engine::Vector2 kYearCard{250.0f, 760.0f};
    constexpr float kYearStep = 270.0f;
    engine::GameObject* strip = PutPart(Node("Strip", year->transform()), engine::Vector2(0.0f, -20.0f),
                                        engine::Vector2(880.0f, kYearCard.y + 40.0f));
    strip->AddComponent<engine::RectMask2D>();
    auto* slide = strip->AddComponent<engine::ScrollRect>();
    slide->vertical = false;
    slide->movementType = engine::ScrollRect::MovementType::Clamped;
    // The strip's left edge at the view's: at the board's position 0 the first days are in view.
    board->content = Part<engine::RectTransform>("Days", strip->transform());
    board->content->SetAnchorMin(engine::Vector2(0.0f, 0.5f));
    board->content->SetAnchorMax(engine::Vector2(0.0f, 0.5f));
    board->content->SetPivot(engine::Vector2(0.0f, 0.5f));
    PutPart(board->content->gameObject(), engine::Vector2::zero,
            engine::Vector2(kYearStep * static_cast<float>(Attend_Event_New_Year::kDays), kYearCard.y));
    slide->content = board->content.get();
    for (int32_t d = 0; d < Attend_Event_New_Year::kDays; ++d) {
        engine::GameObject* cell = Node("Day " + std::to_string(d + 1), board->content->transform());
        // Day 1 at the strip's left; the board's strip positions bring later days into view.
        PutPart(cell,
                engine::Vector2(-kYearStep * static_cast<float>(Attend_Event_New_Year::kDays) * 0.5f +
                                    kYearStep * (static_cast<float>(d) + 0.5f) + 10.0f,
                                0.0f),
                kYearCard);
        // The card takes the touch that drags the strip.
        Paint(cell, engine::Color(0.22f, 0.26f, 0.36f, 1.0f))->raycastTarget = true;
        PutText("Day", cell->transform(), TableText("UI_Day") + " " + std::to_string(d + 1),
                engine::Vector2(0.0f, kYearCard.y * 0.5f - 40.0f),
                engine::Vector2(kYearCard.x - 20.0f, 50.0f), 32, engine::Color(0.95f, 0.75f, 0.25f, 1.0f));
        board->reward_names[static_cast<size_t>(d)] =
            PutText(Label("Name", cell->transform()), engine::Vector2(0.0f, 60.0f),
                    engine::Vector2(kYearCard.x - 20.0f, 400.0f), 30);
        const engine::Ref<Attend_Event_New_Year> ref(board);
        const int32_t day = d + 1;
        board->claim_buttons[static_cast<size_t>(d)] = ButtonNode("Claim", cell->transform(), [ref, day] {
                                                           if (ref) ref->Get_Reward(day);
                                                       })->gameObject();
        Put(board->claim_buttons[static_cast<size_t>(d)].get(),
            engine::Vector2(0.0f, -kYearCard.y * 0.5f + 70.0f), engine::Vector2(kYearCard.x - 30.0f, 100.0f));
        board->selected_effs[static_cast<size_t>(d)] = Hidden("Highlight", cell->transform());
        Paint(PutPart(board->selected_effs[static_cast<size_t>(d)].get(),
                      engine::Vector2(0.0f, kYearCard.y * 0.5f - 6.0f), engine::Vector2(kYearCard.x, 12.0f)),
              engine::Color(0.95f, 0.75f, 0.25f, 1.0f));
        board->block_objs[static_cast<size_t>(d)] = Hidden("Cover", cell->transform());
        Paint(PutPart(board->block_objs[static_cast<size_t>(d)].get(), engine::Vector2::zero, kYearCard),
              engine::Color(0.05f, 0.06f, 0.09f, 0.75f));
        PutText("Text", board->block_objs[static_cast<size_t>(d)]->transform(), TableText("UI_Claimed"),
                engine::Vector2::zero, engine::Vector2(kYearCard.x - 20.0f, 50.0f), 30);
    }
    engine::Text* yearRemain =
        PutText(Label("Remain", year->transform()), engine::Vector2(-150.0f, yearTop - 70.0f),
                engine::Vector2(560.0f, 80.0f), 32);
    board->remainTime = RemainLabels(year->gameObject(), {yearRemain});

    // The side-story event panel.
    PopupFade* story = MakePopup("Sub Story Event Panel", ui);
    auto* panel = story->gameObject()->AddComponent<SubStoryPanelManager>();
    const engine::Ref<SubStoryPanelManager> storyRef(panel);
    // The window as a player reads it: the time left in the title row, the player's tokens and the
    // event's three lines under it, the missions in a column that scrolls, the start button at the foot.
    const float top = kPopupSize.y * 0.5f;
    panel->myTokenText = Label("Tokens", story->transform());
    PutText(panel->myTokenText.get(), engine::Vector2(0.0f, top - 162.0f), engine::Vector2(880.0f, 80.0f),
            34);
    // The count under the name of what it counts, the side story's token.
    NameNumber(panel->myTokenText.get(), "SubStory_2_Token");
    engine::GameObject* list =
        PutPart(Node("Mission List", story->transform()), engine::Vector2(0.0f, -50.0f),
                engine::Vector2(kSubStoryRowSize.x + 20.0f, 620.0f));
    list->AddComponent<engine::RectMask2D>();
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    panel->content = Part<engine::RectTransform>("Missions", list->transform());
    panel->content->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    panel->content->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    panel->content->SetPivot(engine::Vector2(0.5f, 1.0f));
    panel->content->SetAnchoredPosition(engine::Vector2::zero);
    panel->content->SetSizeDelta(engine::Vector2(kSubStoryRowSize.x, 620.0f));
    Column(panel->content->gameObject(), 10.0f);
    panel->content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = panel->content.get();
    for (size_t i = 0; i < panel->detail_texts.size(); ++i) {
        panel->detail_texts[i] = Label("Detail " + std::to_string(i), story->transform());
        PutText(panel->detail_texts[i].get(),
                engine::Vector2(0.0f, top - 240.0f - 50.0f * static_cast<float>(i)),
                engine::Vector2(880.0f, 48.0f), 28);
    }
    for (int32_t m = 1; m <= SubStoryPanelManager::kMissions; ++m) {
        engine::GameObject* object = Node("Mission " + std::to_string(m), panel->content->transform());
        auto* slot = object->AddComponent<SubStoryMissionSlot>();
        slot->subStoryPanelManager = storyRef;
        slot->missionText = Label("Title", object->transform());
        slot->missionAchieveText = Label("Progress", object->transform());
        slot->rewardImage = Part<engine::Image>("Reward", object->transform());
        slot->rewardCntText = Label("Reward Count", object->transform());
        slot->slideImageRT = Part<engine::RectTransform>("Bar", object->transform());
        const int32_t reward = m - 1;
        slot->achieveButton = ButtonNode("Claim", object->transform(), [storyRef, reward] {
                                  if (storyRef) storyRef->Achieve_Reward_Server(reward);
                              })->gameObject();
        slot->achieveButton->SetActive(false);
        slot->blockPanel = Hidden("Cover", object->transform());
        slot->myAnimator = object->AddComponent<engine::Animator>();
        LayOutSubStoryRow(*slot);
        panel->missionSlots.emplace_back(slot);
    }
    PutPart(ButtonNode("Start", story->transform(),
                       [storyRef] {
                           if (storyRef) storyRef->TouchStartButton();
                       })
                ->gameObject(),
            engine::Vector2(0.0f, -top + 220.0f), engine::Vector2(300.0f, 110.0f));
    engine::Text* remain = Label("Remain", story->transform());
    PutText(remain, engine::Vector2(-150.0f, top - 70.0f), engine::Vector2(560.0f, 80.0f), 32);
    panel->remainTime = RemainLabels(story->gameObject(), {remain});
    // The lobby's side-story button shows the panel; its first showing of the run loads the event.
    const engine::Ref<PopupFade> storyPopup(story);
    ButtonNode("Side Story Button", ui, [storyRef, storyPopup, first = std::make_shared<bool>(true)] {
        if (!storyRef || !storyPopup) return;
        storyPopup->Open();
        storyRef->OpenPanel(*first);
        *first = false;
    });
    // The dungeon side story's start: the lobby's launch, with its start request.
    ButtonNode("Dungeon Story Button", ui, [] {
        if (LobbyManager::instance) LobbyManager::instance->LoadStage_Dungeon();
    });

    // The event shop panel.
    engine::GameObject* shopHost = Node("Event Shop", ui);
    auto* shop = shopHost->AddComponent<Event_Shop_Manager>();
    const engine::Ref<Event_Shop_Manager> shopRef(shop);
    shop->Buy_Confirm_Panel = MakePopup("Event Shop Confirm", shopHost->transform());
    engine::Transform* confirm = shop->Buy_Confirm_Panel->transform();
    // Each offer's preview: its name, what it gives and its price, with its own buy button; the panel
    // shows the chosen offer's only.
    struct Offer {
        const char* name;
        const char* gives[3];
        int32_t price;
    };
    const Offer offers[] = {
        {"UI_Event_Pack_Large", {"x10 ", "x5 ", "x100 "}, 3000},
        {"UI_Event_Pack_Small", {"x3 ", "x1 ", "x30 "}, 1000},
    };
    static constexpr int32_t kOfferScrolls[] = {13, 14, 0};
    for (int32_t offer = 1; offer <= 2; ++offer) {
        const Offer& o = offers[offer - 1];
        engine::GameObject* preview = Node(offer == 1 ? "Offer 1 Rewards" : "Offer 2 Rewards", confirm);
        PutPart(preview, engine::Vector2::zero, engine::Vector2(900.0f, 1100.0f));
        preview->SetActive(false);
        shop->confirm_rewards[static_cast<size_t>(offer - 1)] = preview;
        engine::Transform* p = preview->transform();
        PutText("Title", p, TableText(o.name), engine::Vector2(-150.0f, kPopupSize.y * 0.5f - 70.0f),
                engine::Vector2(560.0f, 90.0f), 46);
        for (size_t k = 0; k < 3; ++k) {
            engine::GameObject* row = Node("Reward " + std::to_string(k + 1), p);
            PutPart(row, engine::Vector2(0.0f, 300.0f - 170.0f * static_cast<float>(k)),
                    engine::Vector2(800.0f, 150.0f));
            row->AddComponent<engine::Image>()->color = engine::Color(0.22f, 0.26f, 0.36f, 1.0f);
            row->GetComponent<engine::Image>()->raycastTarget = false;
            PutText("Text", row->transform(), o.gives[k] + reward_texts::ScrollName(kOfferScrolls[k]),
                    engine::Vector2::zero, engine::Vector2(760.0f, 80.0f), 36);
        }
        PutText("Price", p,
                engine::Format(TableText("UI_Golden_Carriage_Price"), engine::Format("{0:#,##0}", o.price)),
                engine::Vector2(0.0f, -240.0f), engine::Vector2(600.0f, 70.0f), 40)
            ->color = engine::Color(0.95f, 0.75f, 0.25f, 1.0f);
        // Each preview has its one buy button, of its own offer.
        engine::Button* buy = ButtonNode("Buy", p, [shopRef, offer] {
            if (!shopRef) return;
            shopRef->Buy_Check(offer);
            shopRef->Buy_Ok();
        });
        PutPart(buy->gameObject(), engine::Vector2(0.0f, -400.0f), engine::Vector2(360.0f, 120.0f));
    }
    // The two offers, each named for itself (the first is the larger pack, at 3,000 ruby; the second at
    // 1,000).
    for (int32_t offer = 1; offer <= 2; ++offer) {
        ButtonNode(offer == 1 ? "Event Pack Large" : "Event Pack Small", shopHost->transform(),
                   [shopRef, offer] {
                       if (shopRef) shopRef->Open_Confirm_Panel(offer);
                   });
    }
    shop->remainTime = RemainLabels(
        shopHost, {Label("Remain", shopHost->transform()), Label("Remain Stage", shopHost->transform())});
}

}  // namespace

void BuildMailAndBoardPanels(engine::Transform* ui, LobbyManager& lobby) {
    BuildMailbox(ui);
    lobby.tax_manager = BuildTax(ui);
    BuildAttendance(ui);
    BuildNewPlayerBoard(ui);
    BuildEventPanels(ui);
}

void RegisterMailTemplates() {
    engine::RegisterTemplate(kMailRowPath, BuildMailRow);
}

}  // namespace content::scenes
