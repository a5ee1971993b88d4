#include "content/scenes/mission_panels.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/core/behaviour.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/events/achieve_panel.h"
#include "game/events/crown_pass_manager.h"
#include "game/events/daily_mission_panel.h"
#include "game/events/mission_manager.h"
#include "game/events/weekly_mission_panel.h"
#include "game/lobby/lobby_manager.h"

namespace content::scenes {

namespace {

// The missions window shows its daily page whenever it opens, however it was opened: only the chosen
// page's rows are filled and drawn, and its tab is lit.
class MissionWindowOpening : public engine::Behaviour {
public:
    engine::Ref<Mission_Manager> missions;

protected:
    void OnEnable() override {
        if (missions) missions->Click_Category(0);
    }
};

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

// A chest's marker in the look of what it marks: while the chest can be opened, a small red dot at its
// upper right corner; once the window gives it the claimed mark, a dark stamp over the whole chest that
// says the chest is claimed at a size that reads (a dot that tiny could not), the chest's own number
// giving way to it, so that a claimed chest never looks like one waiting to be opened.
class ChestMarkLook : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> claimedMark;
    engine::Ref<engine::Image> marker;
    engine::Ref<engine::Text> stamp;
    engine::Ref<engine::Text> number;

protected:
    void LateUpdate() override {
        if (!marker) return;
        const bool claimed = claimedMark && marker->sprite == claimedMark;
        if (stamp) stamp->gameObject()->SetActive(claimed);
        if (number) number->SetEnabled(!claimed);
        if (claimed == claimedLook_) return;
        claimedLook_ = claimed;
        auto* rect = marker->GetComponent<engine::RectTransform>();
        if (claimed) {
            rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
            rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
            rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
            rect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
            marker->color = engine::Color(0.08f, 0.09f, 0.12f, 0.85f);
        } else {
            rect->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
            rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
            rect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
            rect->SetAnchoredPosition(engine::Vector2(-16.0f, -16.0f));
            marker->color = engine::Color(0.9f, 0.15f, 0.1f, 1.0f);
        }
    }

private:
    bool claimedLook_ = false;
};

engine::Button* ButtonNode(const std::string& name, engine::Transform* parent, std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// A red dot or marker image, hidden until its rule shows it.
engine::Image* Marker(const std::string& name, engine::Transform* parent) {
    auto* image = Part<engine::Image>(name, parent);
    image->color = engine::Color(0.9f, 0.15f, 0.1f, 1.0f);
    image->gameObject()->SetActive(false);
    return image;
}

engine::GameObject* Dot(const std::string& name, engine::Transform* parent) {
    return Marker(name, parent)->gameObject();
}

// Finishes a panel made from a template after the scene was built: its popups dressed, its controls
// labelled, its red dots small marks at their owners' corners and no bare white picture.
void LayOutTemplatePanel(engine::Transform* root) {
    DressPopups(root);
    LabelControls(root);
    for (engine::Image* image : root->gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        engine::GameObject* go = image->gameObject();
        if (go->name != "Red Dot") continue;
        auto* rect = go->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
        rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        rect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
        rect->SetAnchoredPosition(engine::Vector2(-16.0f, -16.0f));
        image->raycastTarget = false;
    }
    TintBareImages(root);
}

// The missions window is kPopupSize (960 x 1280) at the screen's centre; its parts are placed from its
// centre. The tabs run along its top, the close button at their right; each tab's page fills the window.
constexpr float kTabY = 560.0f;
constexpr float kRowWidth = 880.0f;
constexpr float kRowHeight = 130.0f;
const engine::Color kRowBand(0.2f, 0.23f, 0.31f, 1.0f);
const engine::Color kBarColour(0.35f, 0.75f, 0.95f, 1.0f);
const engine::Color kBarBack(0.08f, 0.09f, 0.13f, 1.0f);

// A bar that grows rightwards from its left end at `left` (from its parent's centre), over a dark
// groove of `width` that shows how far it can grow; the game sets the bar's width.
engine::RectTransform* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 left,
                           float width, float height) {
    engine::Image* groove = Part<engine::Image>(name + " Back", parent);
    Put(groove->gameObject(), engine::Vector2(left.x + width * 0.5f, left.y), engine::Vector2(width, height));
    groove->color = kBarBack;
    groove->raycastTarget = false;
    auto* bar = Part<engine::RectTransform>(name, parent);
    bar->SetPivot(engine::Vector2(0.0f, 0.5f));
    Put(bar->gameObject(), left, engine::Vector2(0.0f, height));
    auto* image = bar->gameObject()->AddComponent<engine::Image>();
    image->color = kBarColour;
    image->raycastTarget = false;
    return bar;
}

// A page's list: a clipped view from `top` to `bottom` (from the window's centre) that scrolls `count`
// rows of kRowHeight; returns the content the rows go into, each row placed by ListRow.
engine::RectTransform* RowList(const std::string& name, engine::Transform* page, float top, float bottom,
                               int32_t count) {
    const float height = top - bottom;
    engine::GameObject* view = Put(Node(name + " View", page), engine::Vector2(0.0f, (top + bottom) * 0.5f),
                                   engine::Vector2(kRowWidth + 20.0f, height));
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    auto* content = Part<engine::RectTransform>(name, view->transform());
    content->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    content->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    content->SetPivot(engine::Vector2(0.5f, 1.0f));
    content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    content->SetSizeDelta(
        engine::Vector2(kRowWidth, std::max(height, kRowHeight * static_cast<float>(count))));
    scroll->content = content;
    return content;
}

// Row `i` of a list: a band across it, its parts placed from its centre.
template <typename Row>
Row* ListRow(const std::string& name, engine::RectTransform* content, int32_t i) {
    engine::GameObject* object = Node(name, content->transform());
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(0.5f, 1.0f));
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -kRowHeight * (static_cast<float>(i) + 0.5f)));
    rect->SetSizeDelta(engine::Vector2(kRowWidth, kRowHeight - 10.0f));
    auto* band = object->AddComponent<engine::Image>();
    band->color = kRowBand;
    band->raycastTarget = false;
    return object->AddComponent<Row>();
}

// A row's mission name (left-aligned, above its bar) and its progress over the bar.
// A name too long for one line takes two at the smallest size that reads.
engine::Text* RowName(engine::Transform* row, float left, float width) {
    engine::Text* name =
        PutText(Label("Name", row), engine::Vector2(left + width * 0.5f, 26.0f),
                engine::Vector2(width, 62.0f), 30, engine::Color::white, engine::TextAnchor::MiddleLeft);
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = engine::Text::kSmallestReadableSize;
    name->resizeTextMaxSize = 30;
    return name;
}
engine::Text* RowProgress(engine::Transform* row, float left, float width) {
    return PutText(Label("Progress", row), engine::Vector2(left + width * 0.5f, -30.0f),
                   engine::Vector2(width, 44.0f), 26);
}

// A row's button at its right end: move and claim share the place, as only one of them shows at a time.
engine::Button* RowButton(const std::string& name, engine::Transform* row, std::function<void()> click) {
    engine::Button* button = ButtonNode(name, row, std::move(click));
    Put(button->gameObject(), engine::Vector2(kRowWidth * 0.5f - 105.0f, 0.0f),
        engine::Vector2(180.0f, 96.0f));
    return button;
}

// The cover of a claimed row: it dims the row and says the mission is claimed.
engine::GameObject* ClaimedCover(engine::Transform* row) {
    engine::GameObject* cover = Node("Claimed", row);
    auto* rect = cover->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
    auto* shade = cover->AddComponent<engine::Image>();
    shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.6f);
    shade->raycastTarget = false;
    PutText("Caption", cover->transform(), TableText("UI_Claimed"),
            engine::Vector2(kRowWidth * 0.5f - 105.0f, 0.0f), engine::Vector2(180.0f, 96.0f), 30);
    cover->SetActive(false);
    return cover;
}

// A chest of a page's row of chests: a button `width` wide, its marker at its upper right corner (or,
// once claimed, over the whole chest, `number` its points giving way to it).
engine::Button* Chest(const std::string& name, engine::Transform* page, float x, float y, float width,
                      std::function<void()> click, const Mission_Manager& m,
                      engine::Ref<engine::Image>& marker, const std::string& number = std::string()) {
    engine::Button* chest = ButtonNode(name, page, std::move(click));
    Put(chest->gameObject(), engine::Vector2(x, y), engine::Vector2(width, 90.0f));
    // A picture of its own, which the window tints bright once the chest can be opened.
    chest->GetComponent<engine::Image>()->sprite = engine::Sprite::Create("mission_chest", 64.0f, 64.0f);
    engine::Image* mark = Marker("Marker", chest->transform());
    auto* rect = mark->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
    rect->SetAnchoredPosition(engine::Vector2(-16.0f, -16.0f));
    mark->raycastTarget = false;
    marker = mark;
    auto* look = chest->gameObject()->AddComponent<ChestMarkLook>();
    look->claimedMark = m.reward_mark_image;
    look->marker = mark;
    // The chest's own words (its points, or the word its table entry gives a chest) before the stamp, so
    // that they are its label.
    if (number.empty()) {
        LabelControl(*chest->gameObject());
    } else {
        LabelControl(*chest->gameObject(), number);
    }
    for (const char* name : {"Label", kControlLabelName}) {
        if (engine::Transform* label = chest->transform()->Find(name))
            look->number = label->gameObject()->GetComponent<engine::Text>();
    }
    engine::Text* stamp = PutText("Claimed", mark->transform(), TableText("UI_Claimed"),
                                  engine::Vector2::zero, engine::Vector2::zero, 26);
    auto* stampRect = stamp->GetComponent<engine::RectTransform>();
    stampRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    stampRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    stampRect->SetSizeDelta(engine::Vector2(-8.0f, -8.0f));
    stamp->gameObject()->SetActive(false);
    look->stamp = stamp;
    return chest;
}

// The page's points against their goal and the points bar, along the page's top under the tabs.
void PointsLine(engine::Transform* page, engine::Ref<engine::Text>& points,
                engine::Ref<engine::RectTransform>& bar, float barWidth) {
    points =
        PutText(Label("Points", page), engine::Vector2(-385.0f, 450.0f), engine::Vector2(170.0f, 64.0f), 34);
    bar = Bar("Points Bar", page, engine::Vector2(-290.0f, 450.0f), barWidth, 54.0f);
}

void FillPage(engine::GameObject* page) {
    Put(page, engine::Vector2(0.0f, 0.0f), kPopupSize);
}

void BuildDailyTab(Mission_Manager& m, engine::Transform* page) {
    const engine::Ref<Mission_Manager> ref(&m);
    FillPage(page->gameObject());
    PointsLine(page, m.userExpText, m.sliderImage, 750.0f);
    for (int32_t c = 0; c < Mission_Manager::kDailyChests; ++c) {
        engine::Button* chest = Chest(
            "Chest " + std::to_string(c), page, -360.0f + 180.0f * static_cast<float>(c), 345.0f, 160.0f,
            [ref, c] {
                if (ref) ref->TouchRewardDailyMission(c);
            },
            // Each chest reads the daily points it opens at, along the points bar above.
            m, m.rewardRedImages[static_cast<size_t>(c)], std::to_string(Mission_Manager::DailyChestNeed(c)));
        m.reward_images[static_cast<size_t>(c)] = chest->GetComponent<engine::Image>();
    }
    m.dailyMissionContent = RowList("Content", page, 280.0f, -500.0f, Mission_Manager::kDailyMissions);
    const float left = -kRowWidth * 0.5f + 110.0f;
    // The row's full bar width (its progress scales it); the name and the progress share it.
    const float width = 505.0f;
    for (int32_t r = 0; r < Mission_Manager::kDailyMissions; ++r) {
        auto* row =
            ListRow<DailyMissionPanel>("Mission " + std::to_string(r), m.dailyMissionContent.get(), r);
        engine::Transform* t = row->transform();
        const engine::Ref<DailyMissionPanel> rowRef(row);
        // The daily points the mission pays, at the row's left.
        row->rewardExpText =
            PutText(Label("Points", t), engine::Vector2(-kRowWidth * 0.5f + 55.0f, 0.0f),
                    engine::Vector2(90.0f, 90.0f), 34, engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
        row->missionNameText = RowName(t, left, width);
        row->slideImageRT = Bar("Bar", t, engine::Vector2(left, -30.0f), width, 44.0f);
        row->missionAchieveText = RowProgress(t, left, width);
        row->moveButton = RowButton("Move", t, [rowRef] {
            if (rowRef) rowRef->TouchMoveButton();
        });
        row->achieveButton = RowButton("Claim", t, [rowRef] {
            if (rowRef) rowRef->TouchAchieveButton();
        });
        row->blockPanel = ClaimedCover(t);
        m.dailyMissionPanels.emplace_back(row);
    }
    m.clear_mission_all = ButtonNode("Claim All", page, [ref] {
        if (ref) ref->Clear_Mission_All();
    });
    Put(m.clear_mission_all->gameObject(), engine::Vector2(0.0f, -570.0f), engine::Vector2(320.0f, 100.0f));
}

void BuildWeeklyTab(Mission_Manager& m, engine::Transform* page) {
    const engine::Ref<Mission_Manager> ref(&m);
    FillPage(page->gameObject());
    PointsLine(page, m.userExpText_weekly, m.sliderImage_weekly, 740.0f);
    // The last chest's second image (its glow) behind it, tinted with it.
    m.weekly_reward_images[4] = Part<engine::Image>("Chest 3 Glow", page);
    Put(m.weekly_reward_images[4]->gameObject(), engine::Vector2(330.0f, 345.0f),
        engine::Vector2(210.0f, 110.0f));
    m.weekly_reward_images[4]->raycastTarget = false;
    m.weekly_reward_images[4]->sprite = engine::Sprite::Create("mission_chest_glow", 64.0f, 64.0f);
    for (int32_t c = 0; c < Mission_Manager::kWeeklyChests; ++c) {
        engine::Button* chest = Chest(
            "Chest " + std::to_string(c), page, -330.0f + 220.0f * static_cast<float>(c), 345.0f, 180.0f,
            [ref, c] {
                if (ref) ref->TouchRewardWeeklyMission(c);
            },
            // Each chest reads the weekly points it opens at, as the daily chests do.
            m, m.weekly_reward_highlights[static_cast<size_t>(c)], std::to_string(2 * c + 1));
        m.weekly_reward_images[static_cast<size_t>(c)] = chest->GetComponent<engine::Image>();
    }
    m.weeklyMissionContent = RowList("Content", page, 280.0f, -500.0f, Mission_Manager::kWeeklyMissions);
    const float left = -kRowWidth * 0.5f + 110.0f;
    const float width = 485.0f;  // the weekly row's full bar width
    for (int32_t r = 0; r < Mission_Manager::kWeeklyMissions; ++r) {
        auto* row =
            ListRow<WeeklyMissionPanel>("Mission " + std::to_string(r), m.weeklyMissionContent.get(), r);
        engine::Transform* t = row->transform();
        const engine::Ref<WeeklyMissionPanel> rowRef(row);
        // The weekly point the mission pays, at the row's left.
        row->exp_image = Part<engine::Image>("Point", t);
        Put(row->exp_image->gameObject(), engine::Vector2(-kRowWidth * 0.5f + 55.0f, 0.0f),
            engine::Vector2(80.0f, 80.0f));
        row->exp_image->color = engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
        row->exp_image->raycastTarget = false;
        // The one weekly point the mission pays, written on its icon as the daily rows write theirs.
        PutText("Points", row->exp_image->transform(), "1", engine::Vector2::zero,
                engine::Vector2(80.0f, 80.0f), 34, engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
        row->missionNameText = RowName(t, left, width);
        row->slideImageRT = Bar("Bar", t, engine::Vector2(left, -30.0f), width, 44.0f);
        row->missionAchieveText = RowProgress(t, left, width);
        row->moveButton = RowButton("Move", t, [rowRef] {
            if (rowRef) rowRef->TouchMoveButton();
        });
        row->achieveButton = RowButton("Claim", t, [rowRef] {
            if (rowRef) rowRef->TouchAchieveButton();
        });
        row->blockPanel = ClaimedCover(t);
        m.weeklyMissionPanels.emplace_back(row);
    }
    m.remain_time = PutText(Label("Remaining Time", page), engine::Vector2(0.0f, -570.0f),
                            engine::Vector2(860.0f, 64.0f), 30);
}

void BuildAchieveTab(Mission_Manager& m, engine::Transform* page) {
    FillPage(page->gameObject());
    // The list is as long as the achievements it lists: those never listed leave no empty rows at its end.
    int32_t listed = 0;
    for (int32_t k = 0; k < Mission_Manager::kAchievements; ++k)
        listed += Mission_Manager::IsHiddenAchievement(k) ? 0 : 1;
    m.achieveMissionContent = RowList("Content", page, 480.0f, -600.0f, listed);
    const float left = -kRowWidth * 0.5f + 20.0f;
    const float width = 485.0f;  // the achievement row's full bar width
    for (int32_t r = 0; r < Mission_Manager::kAchievements; ++r) {
        auto* row =
            ListRow<AchievePanel>("Achievement " + std::to_string(r), m.achieveMissionContent.get(), r);
        engine::Transform* t = row->transform();
        const engine::Ref<AchievePanel> rowRef(row);
        row->achieveNameText = RowName(t, left, width);
        row->achieveSliderIamge = Bar("Bar", t, engine::Vector2(left, -30.0f), width, 44.0f);
        row->achieveSliderText = RowProgress(t, left, width);
        // The ruby the next tier pays, between the bar and the claim button.
        row->achieveRewardText =
            PutText(Label("Reward", t), engine::Vector2(kRowWidth * 0.5f - 265.0f, 0.0f),
                    engine::Vector2(110.0f, 80.0f), 32, engine::Color(1.0f, 0.5f, 0.6f, 1.0f));
        row->achieveRewardButton = RowButton("Claim", t, [rowRef] {
            if (rowRef) rowRef->TouchRewardButton();
        });
        m.achievePanels.emplace_back(row);
    }
}

}  // namespace

Mission_Manager* BuildMissionPanel(engine::Transform* ui, LobbyManager& lobby) {
    auto* m = Node("Missions", ui)->AddComponent<Mission_Manager>();
    const engine::Ref<Mission_Manager> ref(m);
    m->mission_panel = MakePopup("Mission Panel", ui);
    engine::Transform* window = m->mission_panel->transform();
    const char* tabNames[] = {"Daily", "Weekly", "Achievements"};
    for (int32_t i = 0; i < 3; ++i) {
        const size_t s = static_cast<size_t>(i);
        engine::Button* tab = ButtonNode(std::string(tabNames[i]) + " Tab", window, [ref, i] {
            if (ref) ref->Click_Category(i);
        });
        Put(tab->gameObject(), engine::Vector2(-355.0f + 250.0f * static_cast<float>(i), kTabY),
            engine::Vector2(240.0f, 100.0f));
        // The tab's name on one line at a size that fits the longest of them.
        PutText(Label("Caption", tab->transform()), engine::Vector2(0.0f, 0.0f),
                engine::Vector2(228.0f, 90.0f), 30, engine::Color(0.08f, 0.08f, 0.1f, 1.0f))
            ->text = TableText("UI_" + std::string(tabNames[i]) + "_Tab");
        engine::GameObject* tabDot = nullptr;
        m->category_images[s] = tab->GetComponent<engine::Image>();
        tabDot = Dot("Red Dot", tab->transform());
        auto* dotRect = tabDot->GetComponent<engine::RectTransform>();
        dotRect->SetAnchorMin(engine::Vector2(1.0f, 1.0f));
        dotRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
        dotRect->SetSizeDelta(engine::Vector2(28.0f, 28.0f));
        dotRect->SetAnchoredPosition(engine::Vector2(-16.0f, -16.0f));
        tabDot->GetComponent<engine::Image>()->raycastTarget = false;
        m->category_highlights[s] = tabDot;
        m->category_panels[s] = Node(std::string(tabNames[i]) + " Page", window);
    }
    // The chosen tab is lit with its own picture, the others dimmed with a shared one.
    for (size_t s = 0; s < m->btn_on.size(); ++s)
        m->btn_on[s] = engine::Sprite::Create("mission_tab_on_" + std::to_string(s), 265.0f, 100.0f);
    m->btn_off = engine::Sprite::Create("mission_tab_off", 265.0f, 100.0f);
    // The mark a claimed chest takes, named by the word it stands for.
    m->reward_mark_image = engine::Sprite::Create("UI_Claimed", 64.0f, 64.0f);
    m->mission_panel->gameObject()->AddComponent<MissionWindowOpening>()->missions = m;
    BuildDailyTab(*m, m->category_panels[0]->transform());
    BuildWeeklyTab(*m, m->category_panels[1]->transform());
    BuildAchieveTab(*m, m->category_panels[2]->transform());
    m->userLevelUpPanel = MakePopup("Level Up Panel", ui);
    // Over the missions window, above its rows.
    MakeLevelUpBadge(*m->userLevelUpPanel, engine::Vector2(0.0f, 500.0f));
    engine::Button* close = ButtonNode("Close", window, [ref] {
        if (ref && ref->mission_panel) ref->mission_panel->Close();
    });
    // Right of the tabs, as wide as its one-word label reads at its smallest size ("Schließen").
    Put(close->gameObject(), engine::Vector2(375.0f, kTabY), engine::Vector2(190.0f, 100.0f));
    m->characterSelectManager = lobby.characterSelectManager;
    m->masteryManager = lobby.masteryManager;

    // The home page's missions button.
    engine::Transform* home = lobby.lobby_canvas ? lobby.lobby_canvas->transform() : ui;
    engine::Button* button = ButtonNode("Missions Button", home, [ref] {
        if (ref) ref->Open_Panel();
    });
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vector2(-440.0f, 640.0f));
        rect->SetSizeDelta(engine::Vector2(160.0f, 110.0f));
    }
    m->highlight_obj = Dot("Red Dot", button->transform());
    return m;
}

engine::Text* PassText(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                       engine::Vector2 size, int32_t fontSize) {
    return PutText(Label(name, parent), at, size, fontSize);
}

// A picture that the pass lights white when on: a sprite of its own, so that it is never a bare white
// square.
void GiveSprite(engine::Image* image, const char* sprite) {
    image->sprite = engine::Sprite::Create(sprite, 64.0f, 64.0f);
}

// The season pass on the 960 x 1280 window: its title and the season's remaining time at the top, the six
// page tabs (five levels each) with the light behind the shown one, the page's five levels joined by
// lines, the three reward rows of the selected level (row name, reward picture, reward text, claim button
// or lock), the level bar with the current and next level and the experience, and the level-up and
// daily-ruby buttons at the foot, each opening its confirmation.
CrownPass_Manager* BuildCrownPassPanel(engine::GameObject& root) {
    auto* pass = root.AddComponent<CrownPass_Manager>();
    const engine::Ref<CrownPass_Manager> ref(pass);
    engine::Transform* t = root.transform();
    pass->lock_sprite = engine::Sprite::Create("pass_lock", 64.0f, 64.0f);
    pass->claimed_sprite = engine::Sprite::Create("pass_claimed", 64.0f, 64.0f);
    engine::Text* title =
        PassText("Title", t, engine::Vector2(-170.0f, 570.0f), engine::Vector2(600.0f, 100.0f), 46);
    title->text = TableText("UI_Season_Pass_Button");
    pass->remain_time =
        PassText("Remaining Time", t, engine::Vector2(0.0f, 480.0f), engine::Vector2(860.0f, 60.0f), 34);

    engine::Transform* tabs = Node("Page Tabs", t)->transform();
    Put(tabs->gameObject(), engine::Vector2(0.0f, 390.0f), engine::Vector2(900.0f, 100.0f));
    pass->page_light = Part<engine::RectTransform>("Page Light", tabs);
    Put(pass->page_light->gameObject(), engine::Vector2(-354.0f, 0.0f), engine::Vector2(146.0f, 96.0f));
    auto* light = pass->page_light->gameObject()->AddComponent<engine::Image>();
    light->color = engine::Color(1.0f, 0.87f, 0.55f, 0.8f);
    light->raycastTarget = false;
    const float lightX[] = {-354.0f, -212.5f, -70.8f, 70.8f, 212.5f, 354.0f};
    for (int32_t p = 0; p < CrownPass_Manager::kPages; ++p) {
        engine::Button* tab = ButtonNode("Page " + std::to_string(p), tabs, [ref, p] {
            if (ref) ref->Click_Category(p);
        });
        Put(tab->gameObject(), engine::Vector2(lightX[p], 0.0f), engine::Vector2(130.0f, 80.0f));
        pass->page_tabs[static_cast<size_t>(p)] = tab->GetComponent<engine::Image>();
        GiveSprite(pass->page_tabs[static_cast<size_t>(p)].get(), "pass_tab");
        PassText("Levels", tab->transform(), engine::Vector2::zero, engine::Vector2(126.0f, 76.0f), 28)
            ->text = std::to_string(p * CrownPass_Manager::kLevelsPerPage + 1) + "-" +
                     std::to_string((p + 1) * CrownPass_Manager::kLevelsPerPage);
        pass->page_highlights[static_cast<size_t>(p)] = Dot("Red Dot", tab->transform());
    }
    for (int32_t i = 0; i < CrownPass_Manager::kLevelsPerPage; ++i) {
        const size_t s = static_cast<size_t>(i);
        const float x = -360.0f + 180.0f * static_cast<float>(i);
        if (i < CrownPass_Manager::kLevelsPerPage - 1) {
            pass->level_lines[s] = Part<engine::Image>("Line " + std::to_string(i), t);
            Put(pass->level_lines[s]->gameObject(), engine::Vector2(x + 90.0f, 260.0f),
                engine::Vector2(60.0f, 10.0f));
            GiveSprite(pass->level_lines[s].get(), "pass_line");
            pass->level_lines[s]->raycastTarget = false;
        }
        engine::Button* level = ButtonNode("Level " + std::to_string(i), t, [ref, i] {
            if (ref) ref->Click_Pass_Level(i);
        });
        Put(level->gameObject(), engine::Vector2(x, 260.0f), engine::Vector2(120.0f, 120.0f));
        pass->level_images[s] = level->GetComponent<engine::Image>();
        GiveSprite(pass->level_images[s].get(), "pass_level");
        pass->level_texts[s] =
            PassText("Number", level->transform(), engine::Vector2::zero, engine::Vector2(110.0f, 80.0f), 40);
        pass->level_shines[s] = Node("Shine", level->transform());
        Put(pass->level_shines[s].get(), engine::Vector2(0.0f, -48.0f), engine::Vector2(60.0f, 14.0f));
        auto* shine = pass->level_shines[s]->AddComponent<engine::Image>();
        shine->color = engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
        shine->raycastTarget = false;
        pass->level_highlights[s] = Dot("Red Dot", level->transform());
    }
    const char* rowNames[] = {"Normal", "Special", "Premium"};
    for (int32_t g = 0; g < CrownPass_Manager::kRows; ++g) {
        const size_t s = static_cast<size_t>(g);
        engine::Transform* row = Node(std::string(rowNames[g]) + " Row", t)->transform();
        Put(row->gameObject(), engine::Vector2(0.0f, 100.0f - 160.0f * static_cast<float>(g)),
            engine::Vector2(920.0f, 140.0f));
        auto* band = row->gameObject()->AddComponent<engine::Image>();
        band->color = engine::Color(0.2f, 0.23f, 0.31f, 1.0f);
        band->raycastTarget = false;
        PassText("Name", row, engine::Vector2(-350.0f, 0.0f), engine::Vector2(200.0f, 120.0f), 30)->text =
            TableText("SeasonPass_Row_" + std::to_string(g));
        engine::Button* icon = ButtonNode("Icon", row, [ref, g] {
            if (ref) ref->Show_Reward_Detail(g);
        });
        Put(icon->gameObject(), engine::Vector2(-180.0f, 0.0f), engine::Vector2(110.0f, 110.0f));
        pass->reward_icons[s] = icon->GetComponent<engine::Image>();
        pass->reward_texts[s] =
            PassText("Reward", row, engine::Vector2(70.0f, 0.0f), engine::Vector2(360.0f, 120.0f), 28);
        pass->claim_buttons[s] = ButtonNode("Claim", row, [ref, g] {
            if (ref) ref->Get_Reward(g);
        });
        Put(pass->claim_buttons[s]->gameObject(), engine::Vector2(350.0f, 0.0f),
            engine::Vector2(190.0f, 100.0f));
        pass->lock_images[s] = Part<engine::Image>("Lock", row);
        Put(pass->lock_images[s]->gameObject(), engine::Vector2(350.0f, 0.0f), engine::Vector2(80.0f, 80.0f));
        pass->lock_images[s]->raycastTarget = false;
    }
    engine::Image* expBack = Part<engine::Image>("Experience Back", t);
    Put(expBack->gameObject(), engine::Vector2(0.0f, -350.0f), engine::Vector2(700.0f, 34.0f));
    expBack->color = engine::Color(0.08f, 0.09f, 0.13f, 1.0f);
    expBack->raycastTarget = false;
    pass->exp_bar = Part<engine::RectTransform>("Experience Bar", t);
    Put(pass->exp_bar->gameObject(), engine::Vector2(0.0f, -350.0f), engine::Vector2(700.0f, 34.0f));
    auto* bar = pass->exp_bar->gameObject()->AddComponent<engine::Image>();
    bar->color = engine::Color(0.35f, 0.75f, 0.95f, 1.0f);
    bar->raycastTarget = false;
    pass->exp_text =
        PassText("Experience", t, engine::Vector2(0.0f, -405.0f), engine::Vector2(400.0f, 56.0f), 30);
    pass->current_level_text =
        PassText("Current Level", t, engine::Vector2(-420.0f, -350.0f), engine::Vector2(100.0f, 70.0f), 38);
    pass->next_level_text =
        PassText("Next Level", t, engine::Vector2(420.0f, -350.0f), engine::Vector2(100.0f, 70.0f), 38);
    pass->level_up_button = ButtonNode("Level Up", t, [ref] {
        if (ref) ref->SeasonPass_Level_Up_Open();
    });
    Put(pass->level_up_button->gameObject(), engine::Vector2(-200.0f, -530.0f),
        engine::Vector2(300.0f, 110.0f));
    pass->level_up_panel = MakePopup("Level Up Confirm", t);
    // The confirmation says what it buys: one pass level, for the price under it.
    Label("Title", pass->level_up_panel->transform())->text = TableText("UI_Level_Up");
    pass->price_text = Label("Price", pass->level_up_panel->transform());
    ButtonNode("Buy", pass->level_up_panel->transform(), [ref] {
        if (ref) ref->SeasonPass_Level_Up();
    });
    ButtonNode("Close", pass->level_up_panel->transform(), [ref] {
        if (ref && ref->level_up_panel) ref->level_up_panel->Close();
    });
    engine::Button* ruby = ButtonNode("Daily Ruby", t, [ref] {
        if (ref) ref->Click_Daily_Ruby();
    });
    Put(ruby->gameObject(), engine::Vector2(200.0f, -530.0f), engine::Vector2(300.0f, 110.0f));
    pass->daily_ruby_highlight = Dot("Red Dot", ruby->transform());
    pass->daily_ruby_panel = MakePopup("Daily Ruby Panel", t);
    engine::Transform* rubyPanel = pass->daily_ruby_panel->transform();
    Label("Title", rubyPanel)->text = TableText("UI_Daily_Ruby");
    // The daily allowance of each row, each with the cover that marks it claimed today.
    const struct {
        const char* name;
        int32_t row;
        int32_t amount;
        engine::Ref<engine::GameObject>* cover;
    } kAllowances[] = {{"Special Allowance", 1, 100, &pass->ruby_block_special},
                       {"Premium Allowance", 2, 300, &pass->ruby_block_premium}};
    for (const auto& a : kAllowances) {
        engine::Text* line = Label(a.name, rubyPanel);
        line->text = TableText("SeasonPass_Row_" + std::to_string(a.row)) + ": " + std::to_string(a.amount) +
                     " " + TableText("Lobby_Shop_Tap_1");
        engine::GameObject* cover =
            Node(a.row == 1 ? "Special Claimed" : "Premium Claimed", line->transform());
        *a.cover = cover;
        auto* shade = cover->AddComponent<engine::Image>();
        shade->color = engine::Color(0.05f, 0.06f, 0.09f, 0.6f);
        shade->raycastTarget = false;
    }
    engine::Button* claim = ButtonNode("Claim", rubyPanel, [ref] {
        if (ref) ref->Get_Ruby_Server();
    });
    // The cover over the claim button once both rows are claimed today takes its taps.
    pass->ruby_block = Node("Claim Cover", claim->transform());
    auto* block = pass->ruby_block->AddComponent<engine::Image>();
    block->color = engine::Color(0.05f, 0.06f, 0.09f, 0.6f);
    ButtonNode("Close", rubyPanel, [ref] {
        if (ref && ref->daily_ruby_panel) ref->daily_ruby_panel->Close();
    });
    // The pass's close button lies over the window's own, in its place at the title row's right, as wide as
    // its one-word label reads at its smallest size ("Schließen").
    engine::Button* close = ButtonNode("Close", t, [ref] {
        if (ref) ref->Close_Panel();
    });
    Put(close->gameObject(), engine::Vector2(270.0f, 570.0f), engine::Vector2(200.0f, 100.0f));
    // The confirmations open over the whole pass, its close button included.
    pass->level_up_panel->transform()->SetAsLastSibling();
    pass->daily_ruby_panel->transform()->SetAsLastSibling();
    LayOutTemplatePanel(t);
    return pass;
}

void RegisterMissionTemplates() {
    engine::RegisterTemplate(LobbyManager::kCrownPassPath,
                             [](engine::GameObject& root) { BuildCrownPassPanel(root); });
}

}  // namespace content::scenes
