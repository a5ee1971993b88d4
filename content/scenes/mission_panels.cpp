#include "content/scenes/mission_panels.h"

#include <functional>
#include <string>
#include <utility>

#include "content/scenes/scene_parts.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/events/achieve_panel.h"
#include "game/events/crown_pass_manager.h"
#include "game/events/daily_mission_panel.h"
#include "game/events/mission_manager.h"
#include "game/events/weekly_mission_panel.h"
#include "game/lobby/lobby_manager.h"

namespace content::scenes {

namespace {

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

template <typename Row>
Row* MakeRow(const std::string& name, engine::Transform* parent) {
    engine::GameObject* object = Node(name, parent);
    return object->AddComponent<Row>();
}

void BuildDailyTab(Mission_Manager& m, engine::Transform* page) {
    const engine::Ref<Mission_Manager> ref(&m);
    m.userExpText = Label("Points", page);
    m.sliderImage = Part<engine::RectTransform>("Points Bar", page);
    m.dailyMissionContent = Part<engine::RectTransform>("Content", page);
    for (int32_t r = 0; r < Mission_Manager::kDailyMissions; ++r) {
        auto* row = MakeRow<DailyMissionPanel>("Mission " + std::to_string(r), m.dailyMissionContent.get());
        engine::Transform* t = row->transform();
        const engine::Ref<DailyMissionPanel> rowRef(row);
        row->rewardExpText = Label("Points", t);
        row->missionNameText = Label("Name", t);
        row->missionAchieveText = Label("Progress", t);
        row->moveButton = ButtonNode("Move", t, [rowRef] {
            if (rowRef) rowRef->TouchMoveButton();
        });
        row->achieveButton = ButtonNode("Claim", t, [rowRef] {
            if (rowRef) rowRef->TouchAchieveButton();
        });
        row->blockPanel = Node("Claimed", t);
        row->blockPanel->SetActive(false);
        row->slideImageRT = Part<engine::RectTransform>("Bar", t);
        m.dailyMissionPanels.emplace_back(row);
    }
    for (int32_t c = 0; c < Mission_Manager::kDailyChests; ++c) {
        engine::Button* chest = ButtonNode("Chest " + std::to_string(c), page, [ref, c] {
            if (ref) ref->TouchRewardDailyMission(c);
        });
        m.reward_images[static_cast<size_t>(c)] = chest->GetComponent<engine::Image>();
        m.rewardRedImages[static_cast<size_t>(c)] = Marker("Marker", chest->transform());
    }
    m.clear_mission_all = ButtonNode("Claim All", page, [ref] {
        if (ref) ref->Clear_Mission_All();
    });
}

void BuildWeeklyTab(Mission_Manager& m, engine::Transform* page) {
    const engine::Ref<Mission_Manager> ref(&m);
    m.userExpText_weekly = Label("Points", page);
    m.sliderImage_weekly = Part<engine::RectTransform>("Points Bar", page);
    m.remain_time = Label("Remaining Time", page);
    m.weeklyMissionContent = Part<engine::RectTransform>("Content", page);
    for (int32_t r = 0; r < Mission_Manager::kWeeklyMissions; ++r) {
        auto* row = MakeRow<WeeklyMissionPanel>("Mission " + std::to_string(r), m.weeklyMissionContent.get());
        engine::Transform* t = row->transform();
        const engine::Ref<WeeklyMissionPanel> rowRef(row);
        row->missionNameText = Label("Name", t);
        row->missionAchieveText = Label("Progress", t);
        row->moveButton = ButtonNode("Move", t, [rowRef] {
            if (rowRef) rowRef->TouchMoveButton();
        });
        row->achieveButton = ButtonNode("Claim", t, [rowRef] {
            if (rowRef) rowRef->TouchAchieveButton();
        });
        row->blockPanel = Node("Claimed", t);
        row->blockPanel->SetActive(false);
        row->slideImageRT = Part<engine::RectTransform>("Bar", t);
        row->exp_image = Part<engine::Image>("Point", t);
        m.weeklyMissionPanels.emplace_back(row);
    }
    for (int32_t c = 0; c < Mission_Manager::kWeeklyChests; ++c) {
        engine::Button* chest = ButtonNode("Chest " + std::to_string(c), page, [ref, c] {
            if (ref) ref->TouchRewardWeeklyMission(c);
        });
        m.weekly_reward_images[static_cast<size_t>(c)] = chest->GetComponent<engine::Image>();
        m.weekly_reward_highlights[static_cast<size_t>(c)] = Marker("Marker", chest->transform());
    }
    // The last chest's second image (its glow), tinted with it.
    m.weekly_reward_images[4] = Part<engine::Image>("Chest 3 Glow", page);
}

void BuildAchieveTab(Mission_Manager& m, engine::Transform* page) {
    m.achieveMissionContent = Part<engine::RectTransform>("Content", page);
    for (int32_t r = 0; r < Mission_Manager::kAchievements; ++r) {
        auto* row = MakeRow<AchievePanel>("Achievement " + std::to_string(r), m.achieveMissionContent.get());
        engine::Transform* t = row->transform();
        const engine::Ref<AchievePanel> rowRef(row);
        row->achieveNameText = Label("Name", t);
        row->achieveSliderIamge = Part<engine::RectTransform>("Bar", t);
        row->achieveSliderText = Label("Progress", t);
        row->achieveRewardText = Label("Reward", t);
        row->achieveRewardButton = ButtonNode("Claim", t, [rowRef] {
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
        m->category_images[s] = tab->GetComponent<engine::Image>();
        m->category_highlights[s] = Dot("Red Dot", tab->transform());
        m->category_panels[s] = Node(std::string(tabNames[i]) + " Page", window);
    }
    BuildDailyTab(*m, m->category_panels[0]->transform());
    BuildWeeklyTab(*m, m->category_panels[1]->transform());
    BuildAchieveTab(*m, m->category_panels[2]->transform());
    m->userLevelUpPanel = MakePopup("Level Up Panel", ui);
    ButtonNode("Close", window, [ref] {
        if (ref && ref->mission_panel) ref->mission_panel->Close();
    });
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

CrownPass_Manager* BuildCrownPassPanel(engine::GameObject& root) {
    auto* pass = root.AddComponent<CrownPass_Manager>();
    const engine::Ref<CrownPass_Manager> ref(pass);
    engine::Transform* t = root.transform();
    for (int32_t p = 0; p < CrownPass_Manager::kPages; ++p) {
        engine::Button* tab = ButtonNode("Page " + std::to_string(p), t, [ref, p] {
            if (ref) ref->Click_Category(p);
        });
        pass->page_tabs[static_cast<size_t>(p)] = tab->GetComponent<engine::Image>();
        pass->page_highlights[static_cast<size_t>(p)] = Dot("Red Dot", tab->transform());
    }
    pass->page_light = Part<engine::RectTransform>("Page Light", t);
    for (int32_t i = 0; i < CrownPass_Manager::kLevelsPerPage; ++i) {
        const size_t s = static_cast<size_t>(i);
        engine::Button* level = ButtonNode("Level " + std::to_string(i), t, [ref, i] {
            if (ref) ref->Click_Pass_Level(i);
        });
        pass->level_images[s] = level->GetComponent<engine::Image>();
        pass->level_texts[s] = Label("Number", level->transform());
        pass->level_shines[s] = Node("Shine", level->transform());
        pass->level_highlights[s] = Dot("Red Dot", level->transform());
        if (i < CrownPass_Manager::kLevelsPerPage - 1)
            pass->level_lines[s] = Part<engine::Image>("Line " + std::to_string(i), t);
    }
    const char* rowNames[] = {"Normal", "Special", "Premium"};
    for (int32_t g = 0; g < CrownPass_Manager::kRows; ++g) {
        const size_t s = static_cast<size_t>(g);
        engine::Transform* row = Node(std::string(rowNames[g]) + " Row", t)->transform();
        engine::Button* icon = ButtonNode("Icon", row, [ref, g] {
            if (ref) ref->Show_Reward_Detail(g);
        });
        pass->reward_icons[s] = icon->GetComponent<engine::Image>();
        pass->reward_texts[s] = Label("Reward", row);
        pass->claim_buttons[s] = ButtonNode("Claim", row, [ref, g] {
            if (ref) ref->Get_Reward(g);
        });
        pass->lock_images[s] = Part<engine::Image>("Lock", row);
    }
    pass->exp_bar = Part<engine::RectTransform>("Experience Bar", t);
    pass->exp_text = Label("Experience", t);
    pass->current_level_text = Label("Current Level", t);
    pass->next_level_text = Label("Next Level", t);
    pass->level_up_button = ButtonNode("Level Up", t, [ref] {
        if (ref) ref->SeasonPass_Level_Up_Open();
    });
    pass->level_up_panel = MakePopup("Level Up Confirm", t);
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
    pass->daily_ruby_highlight = Dot("Red Dot", ruby->transform());
    pass->daily_ruby_panel = MakePopup("Daily Ruby Panel", t);
    engine::Transform* rubyPanel = pass->daily_ruby_panel->transform();
    pass->ruby_block_special = Node("Special Claimed", rubyPanel);
    pass->ruby_block_premium = Node("Premium Claimed", rubyPanel);
    ButtonNode("Claim", rubyPanel, [ref] {
        if (ref) ref->Get_Ruby_Server();
    });
    pass->ruby_block = Node("Claim Cover", rubyPanel);
    ButtonNode("Close", rubyPanel, [ref] {
        if (ref && ref->daily_ruby_panel) ref->daily_ruby_panel->Close();
    });
    pass->remain_time = Label("Remaining Time", t);
    ButtonNode("Close", t, [ref] {
        if (ref) ref->Close_Panel();
    });
    return pass;
}

void RegisterMissionTemplates() {
    engine::RegisterTemplate(LobbyManager::kCrownPassPath,
                             [](engine::GameObject& root) { BuildCrownPassPanel(root); });
}

}  // namespace content::scenes
