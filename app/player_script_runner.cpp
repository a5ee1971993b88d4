#include "app/player_script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input_injector.h"
#include "engine/input/screen.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/battle_core/stage_info.h"
#include "game/enemies/framework/enemy_status.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_status.h"
#include "game/hero/skill_button.h"
#include "game/hero/skill_manager.h"
#include "game/stage/game_manager.h"
#include "game/stage/game_mode_manager.h"
#include "game/stage/offers/devil.h"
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

// The engine's screen point (pixels from the lower-left corner) of a point of the reference screen
// (pixels from the top-left corner, y down).
engine::Vector2 ScreenPoint(float x, float y) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    return engine::Vector2(x * width / PlayerScript::kReferenceWidth,
                           height - y * height / PlayerScript::kReferenceHeight);
}

engine::GameObject* ActiveObject(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// An object's path of names from its root, as GameObject::Find takes it.
std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::Transform* at = object->transform(); at; at = at->parent())
        path = at->gameObject()->name + (path.empty() ? "" : "/") + path;
    return path;
}

std::string Point(float x, float y) {
    char text[48];
    std::snprintf(text, sizeof(text), "(%.0f, %.0f)", static_cast<double>(x), static_cast<double>(y));
    return text;
}

// Where an object's rectangle lies on the reference screen (y down), for a reader re-aiming a tap.
std::string WhereOnScreen(const engine::GameObject* object) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(object->transform());
    if (!rect) return "has no rectangle on the screen";
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (width <= 0.0f || height <= 0.0f) return "has no screen to lie on";
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (const engine::Vector3& corner : rect->GetWorldCorners()) {
        const float x = corner.x * PlayerScript::kReferenceWidth / width;
        const float y = (height - corner.y) * PlayerScript::kReferenceHeight / height;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    char text[160];
    std::snprintf(text, sizeof(text), "lies at x %.0f..%.0f, y %.0f..%.0f now (its centre %.0f %.0f)",
                  static_cast<double>(left), static_cast<double>(right), static_cast<double>(top),
                  static_cast<double>(bottom), static_cast<double>((left + right) / 2.0f),
                  static_cast<double>((top + bottom) / 2.0f));
    return text;
}

// Whether a condition of the run holds now: the room in play has no living enemy left, or a panel is
// open over the stage.
GameManager* RunningStage() {
    const GameModeManager* modes = GameModeManager::instance;
    return modes ? modes->gameManager.get() : nullptr;
}

bool RunConditionHolds(const std::string& name) {
    if (name == "panel_open") return UIManager::instance && UIManager::instance->OnUIPanel;
    const GameManager* stage = RunningStage();
    return stage && stage->currentStageInfo && stage->currentStageInfo->livingEnemyCount < 1;
}

// The battle stick pushed fully toward a point of the floor (screen up is the world's +z), or let go.
void PushStickToward(const engine::Vector3& from, const engine::Vector3& to) {
    JoyStick* stick = JoyStick::instance;
    if (!stick) return;
    engine::Vector2 toward(to.x - from.x, to.z - from.z);
    const float length = toward.magnitude();
    if (length < 1e-4f) return;
    toward = toward * (1.0f / length);
    if (!stick->isPress) stick->Press(engine::Vector2::zero);
    stick->Drag(toward * stick->radius);
}

void LetGoOfStick() {
    if (JoyStick* stick = JoyStick::instance) {
        if (stick->isPress || stick->isDrag) stick->EndDrag();
    }
}

// The next point to walk toward on the way from `at` to `to` over the floor's walking mesh, around the
// room's stones; `to` itself when it is in plain reach or there is no path.
engine::Vector3 AlongFloor(const engine::Vector3& at, const engine::Vector3& to) {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(at, to, engine::NavMesh::AllAreas, path)) return to;
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) {
        const engine::Vector3 gap = path.corners[i] - at;
        if (gap.x * gap.x + gap.z * gap.z > 0.09f) return path.corners[i];
    }
    return to;
}

// The living enemy of the room in play nearest to the hero.
const EnemyStatus* NearestLivingEnemy(const GameManager& stage, const engine::Vector3& hero) {
    const EnemyStatus* nearest = nullptr;
    float best = 0.0f;
    for (const auto& enemy : stage.currentStageInfo->enemyList) {
        if (!enemy || !enemy->living || !enemy->gameObject()->activeInHierarchy()) continue;
        const float distance = (enemy->transform()->position() - hero).sqrMagnitude();
        if (!nearest || distance < best) {
            nearest = EnemyStatus::Of(enemy.get());
            best = distance;
        }
    }
    return nearest;
}

// The level-up skill choice is open over the stage.
bool SkillChoiceOpen() {
    const UIManager* ui = UIManager::instance;
    return ui && ui->SkillSelectPanel && ui->SkillSelectPanel->activeInHierarchy();
}

// The offer to tap on the open level-up choice: `button` when it holds a skill that can be taken now,
// else the first such offer; null while none can be taken (the choice's opening still plays).
SkillButton* OfferToTake(int32_t button) {
    const SkillManager* skills = SkillManager::instance;
    if (!skills) return nullptr;
    const auto takes = [](const engine::Ref<SkillButton>& offer) {
        return offer && offer->canSelect && offer->skillIdx >= 0 && offer->gameObject()->activeInHierarchy();
    };
    if (button >= 0 && button < static_cast<int32_t>(skills->skillButtons.size()) &&
        takes(skills->skillButtons[static_cast<size_t>(button)]))
        return skills->skillButtons[static_cast<size_t>(button)].get();
    for (const auto& offer : skills->skillButtons) {
        if (takes(offer)) return offer.get();
    }
    return nullptr;
}

// What a reader of a failed walk to the gate needs: the stage state, the devil and the panels that hold
// the gate shut, and where the hero and the devil stand.
std::string GateWalkState(const GameManager& stage, const PlayerStatus& hero) {
    const bool devilShown = stage.devil && stage.devil->gameObject()->activeInHierarchy();
    std::string state = "the stage state " + std::to_string(static_cast<int32_t>(stage.gameState));
    if (devilShown) state += ", the devil shown";
    if (devilShown && stage.devil->boxCollider && !stage.devil->boxCollider->enabled())
        state += ", the devil not touchable";
    if (stage.isActGateAni) state += ", the gate open";
    if (SkillChoiceOpen()) state += ", the level-up choice open";
    if (UIManager::instance && UIManager::instance->OnUIPanel) state += ", a panel up";
    const engine::Vector3 h = hero.transform()->position();
    char at[64];
    std::snprintf(at, sizeof(at), "; the hero at (%.1f, %.1f)", static_cast<double>(h.x),
                  static_cast<double>(h.z));
    state += at;
    if (devilShown) {
        const engine::Vector3 d = stage.devil->transform()->position();
        std::snprintf(at, sizeof(at), ", the devil at (%.1f, %.1f)", static_cast<double>(d.x),
                      static_cast<double>(d.z));
        state += at;
    }
    return state;
}

}  // namespace

bool PlayerScriptRunner::AnswerSkillChoice(int32_t button) {
    if (pickFramesLeft_ > 0) {
        --pickFramesLeft_;
        return true;
    }
    if (!SkillChoiceOpen()) return false;
    if (SkillButton* offer = OfferToTake(button)) {
        if (engine::InputInjector::ClickObject(offer->gameObject()) ==
            engine::InputInjector::ClickResult::Queued)
            pickFramesLeft_ = kFramesAfterPress;
    }
    return true;
}

PlayerScriptRunner::PlayerScriptRunner(PlayerScript script, WallClock wallClock)
    : script_(std::move(script)), wallClock_(std::move(wallClock)) {
    if (!wallClock_) {
        wallClock_ = [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        };
    }
}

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
        if (firstCall) startedAt_ = wallClock_();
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
            // A person's wait: real frame time, which runs on while the game is paused.
            return waitedUnscaled_ >= action.seconds;
        case Kind::Timeout:
            waitLimit_ = action.seconds;
            return true;
        case Kind::WaitScene: {
            const std::string& current = engine::SceneManager::GetActiveScene().name();
            for (const std::string& name : action.targets) {
                if (current == name) return true;
            }
            if (PastWaitLimit(waitLimit_)) {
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
        case Kind::Pick: {
            // Done a few frames after the tap, as a click is.
            if (framesLeft_ > 0) return --framesLeft_ == 0;
            if (SkillChoiceOpen()) {
                SkillButton* offer = OfferToTake(static_cast<int32_t>(action.angle));
                if (offer && engine::InputInjector::ClickObject(offer->gameObject()) ==
                                 engine::InputInjector::ClickResult::Queued) {
                    framesLeft_ = kFramesAfterPress;
                    return false;
                }
            }
            if (PastWaitLimit(waitLimit_)) {
                Fail(action, "no level-up choice to pick from within " + Seconds(waitLimit_));
                return true;
            }
            return false;
        }
        case Kind::Tap:
        case Kind::Drag:
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
        case Kind::Keys:
            return PerformPointer(action, firstCall);
        case Kind::Fight:
            return Fight(action, firstCall);
        case Kind::WalkToGate:
            return WalkToGate(action, firstCall);
        case Kind::WaitUntil: {
            // One condition, or two separated by a blank of which either may hold.
            const size_t blank = action.text.find(' ');
            if (RunConditionHolds(action.text.substr(0, blank)) ||
                (blank != std::string::npos && RunConditionHolds(action.text.substr(blank + 1))))
                return true;
            const float limit = action.hasLimit ? action.seconds : waitLimit_;
            if (PastWaitLimit(limit)) {
                std::string named = action.text;
                if (blank != std::string::npos) named.replace(blank, 1, " or ");
                Fail(action, "the run's condition " + named + " did not hold within " + Seconds(limit));
                return true;
            }
            return false;
        }
        case Kind::WaitActive: {
            for (const std::string& path : action.targets) {
                if (ActiveObject(path)) return true;
            }
            if (PastWaitLimit(waitLimit_)) {
                Fail(action, Names(action.targets) + " did not become active within " + Seconds(waitLimit_));
                return true;
            }
            return false;
        }
    }
    return true;
}

bool PlayerScriptRunner::PastWaitLimit(float limit) const {
    if (waitedUnscaled_ < limit) return false;
    return wallClock_() - startedAt_ >= limit;
}

bool PlayerScriptRunner::HitsAim(const PlayerScript::Action& action) {
    const engine::EventSystem* events = engine::EventSystem::current();
    const engine::GameObject* hit = events ? events->RaycastTop(ScreenPoint(action.x, action.y)) : nullptr;
    const engine::GameObject* aimed = ActiveObject(action.aim);
    if (hit && aimed && (hit == aimed || hit->transform()->IsChildOf(aimed->transform()))) return true;
    std::string message = "the point " + Point(action.x, action.y) + " meant " + Quoted(action.aim) +
                          " but hit " + (hit ? Quoted(PathOf(hit)) : std::string("nothing")) + "; " +
                          Quoted(action.aim) + " ";
    message += aimed ? WhereOnScreen(aimed) : std::string("is not active now");
    Fail(action, message);
    return false;
}

bool PlayerScriptRunner::PerformPointer(const PlayerScript::Action& action, bool firstCall) {
    using Kind = PlayerScript::Kind;
    // The finger that press puts down is the first; taps and drags made while it is down are a second.
    constexpr int32_t kHeldFinger = 0;
    const int32_t finger = fingerDown_ ? 1 : 0;
    if (framesLeft_ > 0) return --framesLeft_ == 0;
    const auto share = [this](float seconds) {
        return seconds <= 0.0f ? 1.0f : std::min(waitedUnscaled_ / seconds, 1.0f);
    };
    if (firstCall && !action.aim.empty() && !HitsAim(action)) return true;
    switch (action.kind) {
        case Kind::Keys:
            if (!firstCall) return true;
            engine::InputInjector::TypeText(action.text);
            framesLeft_ = 2;
            return false;
        case Kind::Tap:
            if (!firstCall) return true;
            engine::InputInjector::Tap(ScreenPoint(action.x, action.y), finger);
            framesLeft_ = kFramesAfterPress;
            return false;
        case Kind::Press:
            if (!firstCall) return true;
            if (fingerDown_) {
                Fail(action, "a finger is down already (release lifts it)");
                return true;
            }
            engine::InputInjector::PointerDown(kHeldFinger, ScreenPoint(action.x, action.y));
            fingerDown_ = true;
            fingerX_ = action.x;
            fingerY_ = action.y;
            // The press lands in the next frame; what follows comes after it.
            framesLeft_ = 1;
            return false;
        case Kind::Move: {
            if (!fingerDown_) {
                Fail(action, "no finger is down to move (press puts one down)");
                return true;
            }
            if (firstCall) {
                fromX_ = fingerX_;
                fromY_ = fingerY_;
            }
            const float t = share(action.seconds);
            fingerX_ = fromX_ + (action.x - fromX_) * t;
            fingerY_ = fromY_ + (action.y - fromY_) * t;
            engine::InputInjector::PointerMove(kHeldFinger, ScreenPoint(fingerX_, fingerY_));
            if (t < 1.0f) return false;
            framesLeft_ = 1;
            return false;
        }
        case Kind::Release:
            if (!fingerDown_) {
                Fail(action, "no finger is down to release");
                return true;
            }
            if (!firstCall) return true;
            engine::InputInjector::PointerUp(kHeldFinger, ScreenPoint(fingerX_, fingerY_));
            fingerDown_ = false;
            framesLeft_ = kFramesAfterPress;
            return false;
        case Kind::Drag: {
            if (firstCall) {
                engine::InputInjector::PointerDown(finger, ScreenPoint(action.x, action.y));
                dragAtEnd_ = false;
                return false;
            }
            if (dragAtEnd_) {
                engine::InputInjector::PointerUp(finger, ScreenPoint(action.toX, action.toY));
                framesLeft_ = kFramesAfterPress;
                return false;
            }
            const float t = share(action.seconds);
            engine::InputInjector::PointerMove(finger, ScreenPoint(action.x + (action.toX - action.x) * t,
                                                                   action.y + (action.toY - action.y) * t));
            dragAtEnd_ = t >= 1.0f;
            return false;
        }
        default:
            return true;
    }
}

bool PlayerScriptRunner::Fight(const PlayerScript::Action& action, bool firstCall) {
    // Seconds without a fall before the hero moves, and how long it steps.
    constexpr float kStuckSeconds = 3.0f;
    constexpr float kStepSeconds = 1.0f;
    GameManager* stage = RunningStage();
    const PlayerStatus* hero = PlayerStatus::instance;
    if (firstCall) {
        LetGoOfStick();
        fightLiving_ = -1;
        sinceFall_ = 0.0f;
        stepLeft_ = 0.0f;
    }
    if (stage && stage->gameState == GameState::End) return true;
    const bool inRoom = stage && stage->currentStageInfo && hero;
    if (inRoom && stage->currentStageInfo->livingEnemyCount < 1) {
        LetGoOfStick();
        return true;
    }
    const float limit = action.hasLimit ? action.seconds : waitLimit_;
    if (waitedUnscaled_ >= limit) {
        LetGoOfStick();
        if (!inRoom) {
            Fail(action, "no room in play to fight");
            return true;
        }
        // Which enemies held out, and where: what a reader of the failure needs first.
        std::string left;
        for (const auto& enemy : stage->currentStageInfo->enemyList) {
            if (!enemy || !enemy->living) continue;
            const engine::Vector3 p = enemy->transform()->position();
            char where[96];
            std::snprintf(where, sizeof(where), " %d at (%.1f, %.1f)%s", enemy->enemyId,
                          static_cast<double>(p.x), static_cast<double>(p.z),
                          enemy->gameObject()->activeInHierarchy() ? "" : " hidden");
            left += where;
        }
        if (hero) {
            const engine::Vector3 h = hero->transform()->position();
            char at[64];
            std::snprintf(at, sizeof(at), "; the hero at (%.1f, %.1f)", static_cast<double>(h.x),
                          static_cast<double>(h.z));
            left += at;
        }
        Fail(action, "room " + std::to_string(stage->currentStage) + " was not cleared within " +
                         Seconds(limit) + " (" + std::to_string(stage->currentStageInfo->livingEnemyCount) +
                         " counted living:" + left + ")");
        return true;
    }
    // A level-up choice is answered with its first offer; any other panel over the stage holds the
    // fight, and the script deals with it.
    if (AnswerSkillChoice(0)) return false;
    if (!inRoom || (UIManager::instance && UIManager::instance->OnUIPanel)) return false;
    const float dt = firstCall ? 0.0f : engine::Time::deltaTime();
    const int32_t living = stage->currentStageInfo->livingEnemyCount;
    if (living != fightLiving_) {
        fightLiving_ = living;
        sinceFall_ = 0.0f;
    } else {
        sinceFall_ += dt;
    }
    if (stepLeft_ > 0.0f) {
        stepLeft_ -= dt;
        if (stepLeft_ <= 0.0f) LetGoOfStick();
    } else if (sinceFall_ >= kStuckSeconds) {
        const engine::Vector3 at = hero->transform()->position();
        if (const EnemyStatus* target = NearestLivingEnemy(*stage, at)) {
            // Toward a far enemy; from one at the hero's feet (its shots start past it) back to the
            // middle of the room, away from the walls.
            engine::Vector3 toward = target->transform()->position();
            const engine::Vector3 gap = at - toward;
            if (gap.x * gap.x + gap.z * gap.z < 1.0f) {
                // Three steps straight away from it (down the room when it stands on the hero), kept
                // off the walls; the middle of the room when that leaves no room to step.
                const int32_t slot = GameManager::SlotOf(stage->currentStageInfo.get());
                const engine::Vector3 middle = stage->mapPos[static_cast<size_t>(slot)];
                engine::Vector3 away(gap.x, 0.0f, gap.z);
                away = away.sqrMagnitude() < 1e-4f ? engine::Vector3(0.0f, 0.0f, -1.0f) : away.normalized();
                engine::Vector3 to = at + away * 3.0f;
                to.x = std::clamp(to.x, middle.x - 6.0f, middle.x + 6.0f);
                to.z = std::clamp(to.z, middle.z - 9.0f, middle.z + 9.0f);
                const engine::Vector3 step = to - at;
                toward = AlongFloor(at, step.x * step.x + step.z * step.z < 1.0f ? middle : to);
            } else {
                toward = AlongFloor(at, toward);
            }
            PushStickToward(at, toward);
            stepLeft_ = kStepSeconds;
        }
        sinceFall_ = 0.0f;
    }
    return false;
}

bool PlayerScriptRunner::WalkToGate(const PlayerScript::Action& action, bool firstCall) {
    GameManager* stage = RunningStage();
    const PlayerStatus* hero = PlayerStatus::instance;
    if (!stage || !hero) {
        Fail(action, "no stage run to walk in");
        return true;
    }
    if (firstCall) gateRoom_ = stage->currentStage;
    if (stage->gameState == GameState::End) {
        LetGoOfStick();
        return true;
    }
    if (stage->currentStage != gateRoom_ && stage->gameState != GameState::MoveNextStage) {
        LetGoOfStick();
        return true;
    }
    const float limit = action.hasLimit ? action.seconds : waitLimit_;
    if (waitedUnscaled_ >= limit) {
        LetGoOfStick();
        Fail(action, "the hero did not pass the gate of room " + std::to_string(gateRoom_) + " within " +
                         Seconds(limit) + " (" + GateWalkState(*stage, *hero) + ")");
        return true;
    }
    // Through the fade the game holds the hero.
    if (stage->gameState == GameState::MoveNextStage) return false;
    // A level-up choice is answered with its first offer, and the walk goes on.
    if (AnswerSkillChoice(0)) return false;
    // A panel that opens over the stage (the devil's offer in front of his gate) ends the walk: the
    // script answers it and walks on.
    if (UIManager::instance && UIManager::instance->OnUIPanel) {
        LetGoOfStick();
        return true;
    }
    const int32_t slot = stage->currentStageInfo ? GameManager::SlotOf(stage->currentStageInfo.get()) : 1;
    const auto& gate = stage->chapterMapGate[static_cast<size_t>(slot)];
    if (!gate) {
        Fail(action, "the room in play has no gate");
        return true;
    }
    // Along the floor's walking mesh around the room's stones to the gate, then past its opening into
    // its trigger zone.
    const engine::Vector3 at = hero->transform()->position();
    engine::Vector3 opening = gate->transform()->position();
    // The devil stands in front of a gate that opens only once the hero has met him: walk up to him and
    // stay on him (he can be touched only once his appearance has played out).
    const bool toDevil =
        stage->devil && stage->devil->gameObject()->activeInHierarchy() && !stage->isActGateAni;
    if (toDevil) {
        opening = stage->devil->transform()->position();
        const engine::Vector3 off = opening - at;
        if (off.x * off.x + off.z * off.z < 0.09f) {
            LetGoOfStick();
            return false;
        }
    }
    engine::Vector3 toward = AlongFloor(at, opening);
    if (!toDevil && (toward - opening).sqrMagnitude() < 1e-6f)
        toward = opening + engine::Vector3(0.0f, 0.0f, 2.0f);
    PushStickToward(at, toward);
    return false;
}
