#include "app/player_script_runner.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input_injector.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "game/hero/joy_stick.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/run/stage_info.h"
#include "game/stage/ui_manager.h"
#include "game/story/tutorial_joystick.h"

namespace {

// Frames to let pass after a tap or a key press: down, up, and one for what the press sets off.
constexpr int32_t kFramesAfterPress = 3;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Names(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " or ") + Quoted(name);
    return text;
}

std::string Seconds(float seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g s", static_cast<double>(seconds));
    return text;
}

engine::GameObject* ActiveObject(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// Whether a condition of the run holds now: the room in play has no living enemy left, or a panel is
// open over the stage.
bool RunConditionHolds(const std::string& name) {
    if (name == "panel_open") return UIManager::instance && UIManager::instance->OnUIPanel;
    const GameModeManager* modes = GameModeManager::instance;
    const GameManager* stage = modes ? modes->gameManager.get() : nullptr;
    return stage && stage->currentStageInfo && stage->currentStageInfo->livingEnemyCount < 1;
}

}  // namespace

PlayerScriptRunner::PlayerScriptRunner(PlayerScript script) : script_(std::move(script)) {}

void PlayerScriptRunner::Fail(const PlayerScript::Action& action, const std::string& message) {
    state_ = State::Failed;
    failure_ = PlayerScript::Error{action.line, message}.ToString();
}

PlayerScriptRunner::State PlayerScriptRunner::Advance() {
    while (state_ == State::Running) {
        if (next_ >= script_.actions().size()) {
            state_ = State::Finished;
            break;
        }
        const PlayerScript::Action& action = script_.actions()[next_];
        if (!started_ && action.condition) {
            const bool active = ActiveObject(action.condition->path) != nullptr;
            if (active != action.condition->active) {
                ++next_;
                continue;
            }
        }
        const bool firstCall = !started_;
        started_ = true;
        if (!firstCall) {
            waited_ += engine::Time::deltaTime();
            waitedUnscaled_ += engine::Time::unscaledDeltaTime();
        }
        if (!Perform(action, firstCall)) break;
        if (state_ != State::Running) break;
        started_ = false;
        waited_ = 0.0f;
        waitedUnscaled_ = 0.0f;
        framesLeft_ = 0;
        ++next_;
    }
    return state_;
}

bool PlayerScriptRunner::Perform(const PlayerScript::Action& action, bool firstCall) {
    using Kind = PlayerScript::Kind;
    switch (action.kind) {
        case Kind::Click:
        case Kind::Back: {
            if (framesLeft_ > 0) return --framesLeft_ == 0;
            if (!firstCall) return true;
            if (action.kind == Kind::Back) {
                engine::InputInjector::PressBack();
            } else {
                switch (engine::InputInjector::ClickButton(action.targets[0])) {
                    case engine::InputInjector::ClickResult::Queued:
                        break;
                    case engine::InputInjector::ClickResult::NotFound:
                        Fail(action, "no active object " + Quoted(action.targets[0]) + " to click");
                        return true;
                    case engine::InputInjector::ClickResult::NotOnScreen:
                        Fail(action, Quoted(action.targets[0]) + " is not on a screen canvas");
                        return true;
                }
            }
            framesLeft_ = kFramesAfterPress;
            return false;
        }
        case Kind::Toggle: {
            engine::GameObject* object = ActiveObject(action.targets[0]);
            engine::Toggle* toggle = object ? object->GetComponent<engine::Toggle>() : nullptr;
            if (!toggle) {
                Fail(action, "no active toggle " + Quoted(action.targets[0]));
                return true;
            }
            toggle->SetIsOn(action.on);
            return true;
        }
        case Kind::Type: {
            engine::GameObject* object = ActiveObject(action.targets[0]);
            engine::InputField* field = object ? object->GetComponent<engine::InputField>() : nullptr;
            if (!field) {
                Fail(action, "no active input field " + Quoted(action.targets[0]));
                return true;
            }
            field->ActivateInputField();
            if (!field->isFocused()) {
                Fail(action, "the input field " + Quoted(action.targets[0]) + " takes no text");
                return true;
            }
            field->ProcessKeyboardText(action.text);
            field->DeactivateInputField();
            return true;
        }
        case Kind::Wait:
            return waited_ >= action.seconds;
        case Kind::Timeout:
            waitLimit_ = action.seconds;
            return true;
        case Kind::WaitScene: {
            const std::string& current = engine::SceneManager::GetActiveScene().name();
            for (const std::string& name : action.targets) {
                if (current == name) return true;
            }
            if (waitedUnscaled_ >= waitLimit_) {
                Fail(action, "scene " + Names(action.targets) + " did not load within " +
                                 Seconds(waitLimit_) + " (the scene is " + Quoted(current) + ")");
                return true;
            }
            return false;
        }
        case Kind::StickHold: {
            if (firstCall) {
                // Fully pushed: the stick's radius in the direction, y up on the screen.
                const float radians = action.angle * 3.14159265f / 180.0f;
                const engine::Vector2 toward(std::sin(radians), std::cos(radians));
                if (JoyStick* stick = JoyStick::instance) {
                    stick->Press(engine::Vector2::zero);
                    stick->Drag(toward * stick->radius);
                } else if (TutorialJoystick* tutorial = TutorialJoystick::instance) {
                    tutorial->Press(engine::Vector2::zero);
                    tutorial->Drag(toward * tutorial->radius);
                } else {
                    Fail(action, "no battle stick in the scene to hold");
                    return true;
                }
            }
            return waited_ >= action.seconds;
        }
        case Kind::StickRelease: {
            if (JoyStick* stick = JoyStick::instance) {
                stick->EndDrag();
            } else if (TutorialJoystick* tutorial = TutorialJoystick::instance) {
                tutorial->EndDrag();
            } else {
                Fail(action, "no battle stick in the scene to let go");
            }
            return true;
        }
        case Kind::WaitUntil: {
            if (RunConditionHolds(action.text)) return true;
            const float limit = action.hasLimit ? action.seconds : waitLimit_;
            if (waitedUnscaled_ >= limit) {
                Fail(action, "the run's condition " + action.text + " did not hold within " + Seconds(limit));
                return true;
            }
            return false;
        }
        case Kind::WaitActive: {
            for (const std::string& path : action.targets) {
                if (ActiveObject(path)) return true;
            }
            if (waitedUnscaled_ >= waitLimit_) {
                Fail(action, Names(action.targets) + " did not become active within " + Seconds(waitLimit_));
                return true;
            }
            return false;
        }
    }
    return true;
}
