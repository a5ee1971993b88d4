// A new player's road played by a finger only: the finger road script signs up, reads the tutorial's
// comic and story, plays the tutorial stage, follows the first-lobby tutorial into chapter 1 and plays
// that run to its result, by taps, drags and held fingers at screen points, against the local backend.
// Each screen it shows is read from the frame's interface state as it first settles: its labels, its
// pictures, the controls a player must find and, on the battle screen, where the HUD lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/client_run.h"
#include "app/player_script.h"
#include "engine/core/game_object.h"
#include "engine/input/screen.h"
#include "engine/storage/sqlite_settings_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/localisation/localization_service.h"
#include "tests/app/scripted_run_fixture.h"

namespace {

using Kind = PlayerScript::Kind;

// A rectangle of the 1080 x 1920 reference screen, y down.
struct Box {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

Box OnScreen(const engine::RectTransform& rect) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vector3& corner : rect.GetWorldCorners()) {
        const float x = corner.x * PlayerScript::kReferenceWidth / width;
        const float y = (height - corner.y) * PlayerScript::kReferenceHeight / height;
        box =
            Box{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
    return box;
}

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* at = object->transform(); at; at = at->parent())
        path = at->gameObject()->name + (path.empty() ? "" : "/") + path;
    return path;
}

// Whether a group above the object hides it or keeps touches off it.
bool Hidden(const engine::GameObject& object) {
    for (const engine::Transform* at = object.transform(); at; at = at->parent()) {
        for (const engine::CanvasGroup* group : at->gameObject()->GetComponents<engine::CanvasGroup>()) {
            if (group->enabled() && group->alpha() <= 0.0f) return true;
        }
    }
    return false;
}

bool HasLabel(const engine::GameObject& object) {
    for (const engine::Text* text : object.GetComponentsInChildren<engine::Text>(false)) {
        if (text->enabled() && !text->text.empty()) return true;
    }
    return false;
}

void Walk(const engine::Transform* at, std::vector<const engine::GameObject*>& objects) {
    const engine::GameObject* object = at->gameObject();
    if (!object->activeInHierarchy()) return;
    objects.push_back(object);
    for (int32_t i = 0; i < at->childCount(); ++i) Walk(at->GetChild(i), objects);
}

// The screen-space root canvases' active objects, in hierarchy order.
std::vector<const engine::GameObject*> ShownObjects() {
    std::vector<const engine::GameObject*> objects;
    engine::UISystem* ui = engine::UISystem::Find();
    if (!ui) return objects;
    for (const engine::Canvas* canvas : ui->canvases()) {
        if (!canvas->isRootCanvas() || !canvas->isActiveAndEnabled() ||
            canvas->renderMode == engine::RenderMode::WorldSpace)
            continue;
        Walk(canvas->transform(), objects);
    }
    return objects;
}

// The battlefield's middle, where the hero fights: the HUD leaves it free.
constexpr Box kBattlefieldCentre{240.0f, 560.0f, 840.0f, 1360.0f};

// What follows the battle in the world (bars over heads, damage numbers, edge markers) or is drawn only
// where a finger holds the stick (its ring and knob), rather than the HUD. The rest of the stick's canvas
// (the ultimate's display, the guide) is HUD and is checked like it.
bool FollowsTheBattle(const std::string& path) {
    for (const char* root : {"Canvas/HpCanvas", "Canvas/TextManager", "Canvas/OutCamManager",
                             "Canvas/JoyStick/Stick/Background", "Canvas/JoyStick/Stick/Handle",
                             "Canvas/ComboCounter", "Canvas/HeroConditionMessage", "Canvas/FadePanel"}) {
        if (path.rfind(root, 0) == 0) return true;
    }
    return false;
}

// What a player would find wrong on the screen shown now, one line each.
std::vector<std::string> Inspect(const std::string& screen) {
    std::vector<std::string> problems;
    const std::vector<const engine::GameObject*> objects = ShownObjects();
    // The panel on top, when the screen is named after one: only its controls must be reachable.
    const engine::GameObject* panel = nullptr;
    const size_t cut = screen.find('_');
    const std::string scene = screen.substr(0, cut);
    if (cut != std::string::npos) {
        for (const engine::GameObject* object : objects) {
            if (scene + "_" + ClientRun::ScreenWord(object->name) == screen) panel = object;
        }
    }
    const engine::EventSystem* events = engine::EventSystem::current();
    for (const engine::GameObject* object : objects) {
        if (Hidden(*object)) continue;
        const std::string path = PathOf(object);
        const auto* rect = object->GetComponent<engine::RectTransform>();
        for (const engine::Graphic* graphic : object->GetComponents<engine::Graphic>()) {
            if (!graphic->enabled() || graphic->color.a <= 0.0f) continue;
            if (const auto* text = dynamic_cast<const engine::Text*>(graphic)) {
                if (text->text.empty()) continue;
                if (text->text.rfind("[ERROR KEY", 0) == 0 || text->text == "[EMPTY]")
                    problems.push_back(path + " shows \"" + text->text + "\" for want of its text");
                const engine::Transform* parent = object->transform()->parent();
                if (text->text == object->name || (parent && text->text == parent->gameObject()->name))
                    problems.push_back(path + " shows an object's name");
            } else if (const auto* image = dynamic_cast<const engine::Image*>(graphic)) {
                const engine::Color c = image->color;
                if (!image->sprite && c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f)
                    problems.push_back(path + " is drawn as a bare white rectangle");
            }
            if (scene == "Stage" && screen == scene && rect && !FollowsTheBattle(path)) {
                const Box box = OnScreen(*rect);
                if (box.left < -0.5f || box.top < -0.5f || box.right > 1080.5f || box.bottom > 1920.5f)
                    problems.push_back(path + " lies partly off the screen");
                if (box.Overlaps(kBattlefieldCentre))
                    problems.push_back(path + " covers the battlefield's middle");
            }
        }
        // The controls: each shows what it is, and a tap at its centre reaches it.
        const auto* control = object->GetComponent<engine::Selectable>();
        if (!control || !control->enabled() || !control->IsInteractable() || !rect) continue;
        if (panel && object != panel && !object->transform()->IsChildOf(panel->transform())) continue;
        const auto* face = object->GetComponent<engine::Graphic>();
        if (face && face->enabled() && face->color.a > 0.0f && !HasLabel(*object) &&
            !(dynamic_cast<const engine::Image*>(face) && static_cast<const engine::Image*>(face)->sprite))
            problems.push_back(path + " is a control with nothing but its object's name to show");
        const Box box = OnScreen(*rect);
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        const engine::Vector2 centre(
            (box.left + box.right) / 2.0f * width / PlayerScript::kReferenceWidth,
            height - (box.top + box.bottom) / 2.0f * height / PlayerScript::kReferenceHeight);
        const engine::GameObject* hit = events ? events->RaycastTop(centre) : nullptr;
        if (!hit || (hit != object && !hit->transform()->IsChildOf(object->transform()))) {
            char at[48];
            std::snprintf(at, sizeof(at), " (%.0f, %.0f)", static_cast<double>((box.left + box.right) / 2.0f),
                          static_cast<double>((box.top + box.bottom) / 2.0f));
            problems.push_back(path + ": a tap at its centre" + at + " hits " +
                               (hit ? "\"" + PathOf(hit) + "\"" : std::string("nothing")));
        }
    }
    return problems;
}

// The first row of the in-stage skills' table, by column.
std::map<std::string, std::string> FirstSkillRow() {
    std::ifstream file(std::string(SOURCE_ROOT) + "/content/data/Tables/Random_Skill_Info.csv");
    const auto cells = [](const std::string& line) {
        std::vector<std::string> out(1);
        for (char c : line) {
            if (c == ',') {
                out.emplace_back();
            } else if (c != '\r') {
                out.back() += c;
            }
        }
        return out;
    };
    std::string header;
    std::string first;
    std::getline(file, header);
    std::getline(file, first);
    const std::vector<std::string> names = cells(header);
    const std::vector<std::string> values = cells(first);
    std::map<std::string, std::string> row;
    for (size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = values[i];
    return row;
}

class FingerRoadTest : public ScriptedRunTest {
protected:
    FingerRoadTest() : ScriptedRunTest("finger_road") {}
};

TEST_F(FingerRoadTest, ANewPlayerPlaysFromTheLoginToAChapterResultByFingerAlone) {
    StartServers();
    ClientRun::Options options = Options(std::string(SOURCE_ROOT) + "/content/data/scripts/finger_road.txt");
    ASSERT_TRUE(options.script);
    // Only what a finger and a keyboard do, and waits for what the player would see.
    for (const PlayerScript::Action& action : options.script->actions()) {
        const bool byFinger = action.kind == Kind::Tap || action.kind == Kind::Drag ||
                              action.kind == Kind::Press || action.kind == Kind::Move ||
                              action.kind == Kind::Release || action.kind == Kind::Keys;
        const bool waits = action.kind == Kind::Wait || action.kind == Kind::WaitScene ||
                           action.kind == Kind::WaitActive || action.kind == Kind::WaitUntil ||
                           action.kind == Kind::Timeout;
        EXPECT_TRUE(byFinger || waits) << "line " << action.line << " acts otherwise than by a finger";
        if (action.kind == Kind::Tap) {
            EXPECT_FALSE(action.aim.empty()) << "line " << action.line << ": a tap names the object it means";
        }
    }
    std::map<std::string, std::vector<std::string>> screens;
    std::vector<std::string> order;
    std::vector<std::string> skillCardTexts;
    options.onScreen = [&](const std::string& screen) {
        order.push_back(screen);
        screens[screen] = Inspect(screen);
        if (screen != "TutorialStage_Skill_Panel") return;
        for (const engine::GameObject* object : ShownObjects()) {
            const auto* text = object->GetComponent<engine::Text>();
            if (text && !Hidden(*object) && !text->text.empty()) skillCardTexts.push_back(text->text);
        }
    };
    std::vector<std::string> log;
    const auto keep = options.log;
    options.log = [&](const std::string& line) {
        keep(line);
        log.push_back(line);
    };
    const ClientRun::Result run = ClientRun::Run(options);
    // A tap that missed says what it hit and where the object it meant lies now.
    std::string failure;
    for (const std::string& line : log) {
        if (line.rfind("script:", 0) == 0) failure += line + "\n";
    }
    EXPECT_EQ(run.exitCode, 0) << failure;
    EXPECT_EQ(run.endScene, "Lobby") << failure;

    // The screens of the road, each read as it first settled.
    const char* const kRoad[] = {
        "Login_agree_panel",
        "Login_sign_in_panel",
        "Login_login_Panel",
        "Tutorial",
        "Tutorial_Tutorial_Story_Panel",
        "TutorialStage",
        "TutorialStage_Skill_Panel",
        "TutorialStage_Game_Result_Panel",
        "Stage",
        "Stage_SkillSelectPanel",
        "Stage_GameResultPanel",
    };
    std::string shown;
    for (const std::string& screen : order) shown += " " + screen;
    for (const char* screen : kRoad) {
        const auto found = screens.find(screen);
        if (found == screens.end()) {
            ADD_FAILURE() << "the road never showed " << screen << "; it showed" << shown;
            continue;
        }
        std::string problems;
        for (const std::string& problem : found->second) problems += "\n  " + problem;
        EXPECT_TRUE(found->second.empty()) << screen << ":" << problems;
    }
    // The tutorial's skill card names the skill it offers and says what it does, as the skills' table
    // has them in the player's language.
    const std::map<std::string, std::string> skill = FirstSkillRow();
    for (const char* column : {"Random_Skill_Name_EN", "Random_Skill_Description_EN"}) {
        const std::string& wanted = skill.at(column);
        EXPECT_NE(std::find(skillCardTexts.begin(), skillCardTexts.end(), wanted), skillCardTexts.end())
            << column << " \"" << wanted << "\" is not on the skill card";
    }
}

// The text of `key` in a language's table, read straight from its file.
std::string TableText(const std::string& language, const std::string& key) {
    std::ifstream file(std::string(SOURCE_ROOT) + "/content/data/Localization/" + language + ".csv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(key + ",", 0) == 0) return line.substr(key.size() + 1);
    }
    return "";
}

class LoginLanguageTest : public ScriptedRunTest {
protected:
    LoginLanguageTest() : ScriptedRunTest("login_language") {}
};

// The login's labels are the chosen language's entries, and another choice shows another language's.
TEST_F(LoginLanguageTest, TheLoginShowsItsLabelsInTheChosenLanguage) {
    StartServers();
    const std::filesystem::path script = folder / "login.txt";
    std::ofstream(script) << "wait_scene Login\nwait_active login_ui/sign_in_guest\nwait 1\n";
    for (const char* language : {"English", "Korean", "German"}) {
        std::optional<int32_t> index;
        for (const LanguageInfo& info : LocalizationService::Languages()) {
            if (info.name == language) index = info.index;
        }
        ASSERT_TRUE(index) << language;
        {
            engine::SqliteSettingsStore store([](std::string_view) {});
            ASSERT_TRUE(store.Open(folder / "settings.sqlite"));
            store.SetInt(LocalizationService::kLanguageKey, *index);
            ASSERT_TRUE(store.Save());
        }
        ClientRun::Options options = Options(script.string());
        std::map<std::string, std::string> shown;
        options.onScreen = [&shown](const std::string& screen) {
            if (screen != "Login") return;
            for (const char* label : {"login_ui/sign_in_guest/Label"}) {
                const engine::GameObject* object = engine::GameObject::Find(label);
                const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
                shown[label] = text ? text->text : "(none)";
            }
        };
        const ClientRun::Result run = ClientRun::Run(options);
        EXPECT_EQ(run.exitCode, 0) << language;
        EXPECT_EQ(shown["login_ui/sign_in_guest/Label"], TableText(language, "Login_Guest_Button"))
            << language;
    }
    EXPECT_NE(TableText("English", "Login_Guest_Button"), TableText("Korean", "Login_Guest_Button"));
}

}  // namespace
