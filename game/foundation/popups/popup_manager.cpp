/*
 * Keeps the open popups on a stack, sets their drawing order, closes them singly or together, and
 * fills the shared notice panels. Popups push and pop themselves through PopupManager::instance as
 * they open and close; the manager only asks the top one to close and drops entries whose popup
 * was destroyed. Each push renumbers the whole stack above the other canvases. Update turns the
 * back key into a close request for the top popup, or into the exit panel when none is open.
 */
#include "game/foundation/popups/popup_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/instance_slot.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/foundation/popups/popup_hooks.h"
#include "game/foundation/scenes/scenes_manager.h"
#include "game/foundation/services/atlas_manager.h"

PopupManager* PopupManager::instance = nullptr;

namespace {
// The scenes in which HandleBackKey acts; in any other it returns without doing anything.
constexpr int32_t kLobbyScene = 0;
constexpr int32_t kLoginScene = 4;
constexpr int32_t kCastleScene = 7;

constexpr int32_t kFrameAtlas = 3;
constexpr int32_t kScrollAtlas = 5;
constexpr int32_t kItemAtlas = 2;
constexpr int32_t kHighItemAtlas = 10;
constexpr int32_t kHeroTokenAtlas = 12;
// A sprite number within the frame atlas, not an atlas number like the constants above.
constexpr int32_t kScrollFrame = 99;

// Without a localization service the key itself is shown.
std::string Text(std::string_view key) {
    LocalizationService* texts = LocalizationService::Instance();
    return texts ? texts->GetTextByKey(key) : std::string(key);
}

// Replaces every "{0}", not just the first. The search goes on behind the inserted value, so a
// value that itself holds "{0}" is not expanded again and the loop ends. "{0} and {0}" with "Ann"
// becomes "Ann and Ann".
std::string ReplaceFirstPlaceholder(std::string text, std::string_view value) {
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
        text.replace(at, 3, value);
    }
    return text;
}
}  // namespace

// ---- lifecycle ----

void PopupManager::Awake() {
    if (!engine::ClaimInstance(instance, this)) return;
}

void PopupManager::OnDestroy() {
    engine::ReleaseInstance(instance, this);
}

void PopupManager::Update() {
    HandleBackKey();
}

// ---- the stack ----

void PopupManager::PushPopup(PopupFade* popup) {
    stacks.emplace_back(popup);
    RaiseStack();
}

bool PopupManager::Holds(const PopupFade* popup) const {
    return std::any_of(stacks.begin(), stacks.end(),
                       [popup](const engine::Ref<PopupFade>& held) { return held.get() == popup; });
}

void PopupManager::RaiseStack() {
    // The open popups go over every other canvas, in the order they were opened, so that the top of
    // the stack is drawn over everything and takes the taps before the screen it opened over, wherever
    // its builder put it in the scene.
    auto onStack = [this](const engine::Canvas* canvas) {
        for (const engine::Ref<PopupFade>& popup : stacks) {
            if (popup && popup->ownCanvas() == canvas) return true;
        }
        return false;
    };
    // Starting at 0 means a raised popup gets at least order 1, even if the other canvases all
    // have negative orders.
    int32_t highest = 0;
    if (const engine::UISystem* ui = engine::UISystem::Find()) {
        for (const engine::Canvas* canvas : ui->canvases()) {
            const engine::Canvas* sorting = canvas->sortingCanvas();
            // Canvases of stacked popups are left out, because they carry the orders given by the
            // last call; counting them would push the numbers higher with every raise.
            if (!onStack(sorting)) highest = std::max(highest, sorting->sortingOrder);
        }
    }
    // A popup inside another open popup is drawn with it, over its parts, whichever of the two was
    // pushed first (a screen may open its help before the window holding it is pushed).
    auto insideOpenPopup = [this](const PopupFade& popup) {
        // Walks up all ancestors, so that a popup nested several levels deep is still recognised.
        // The walk starts at the parent, since the popup itself is on the stack too.
        for (const engine::Transform* t = popup.transform()->parent(); t; t = t->parent()) {
            const auto* holder = t->gameObject()->GetComponent<PopupFade>();
            if (holder && Holds(holder)) return true;
        }
        return false;
    };
    // With other canvases at 0 and 5 and a stack of A, B inside A, and C, popup A is drawn at 6, B
    // sorts within A, and C is drawn at 7. Destroyed entries use up no number.
    int32_t order = highest;
    for (const engine::Ref<PopupFade>& popup : stacks) {
        if (!popup) continue;
        if (insideOpenPopup(*popup)) {
            popup->DrawInPlace();
        } else {
            popup->DrawAt(++order);
        }
    }
}

// Null means either an empty stack or a top entry whose popup was destroyed; in the second case
// the entry is removed all the same.
PopupFade* PopupManager::PopPopup() {
    if (stacks.empty()) return nullptr;
    PopupFade* top = stacks.back().get();
    stacks.pop_back();
    return top;
}

PopupFade* PopupManager::PeekPopup() const {
    return stacks.empty() ? nullptr : stacks.back().get();
}

void PopupManager::ClosePopup() {
    // `close` is the manager's own flag here; the popup tests its own flag again in Close. The
    // entry is not removed here, as the popup pops itself when it closes.
    if (stacks.empty() || !close) return;
    if (PopupFade* top = PeekPopup()) top->Close();
}

// The argument is ignored, here and in CloseAllFast; only the choice of method decides between
// fading and closing at once.
void PopupManager::CloseAll(bool) {
    CloseAllPasses(false);
}

void PopupManager::CloseAllFast(bool) {
    CloseAllPasses(true);
}

void PopupManager::CloseAllPasses(bool fast) {
    // The number of passes is limited because a pass need not shrink the stack: a popup whose own
    // flag is clear refuses to close and stays on top, and a loop that ran until the stack was
    // empty would then never end.
    for (int32_t pass = 0; pass < kCloseAllPasses && !stacks.empty(); ++pass) {
        // While the manager's flag is clear, the passes run out without closing anything.
        if (!close) continue;
        PopupFade* top = PeekPopup();
        if (!top) {
            // A popup destroyed while open cannot close itself; its entry is dropped.
            stacks.pop_back();
            continue;
        }
        // A popup with a close route goes through it even when `fast` is set, so the route decides
        // how it closes.
        if (top->closeIdx != 0) {
            top->ExitPanel();
        } else if (fast) {
            top->FastClose();
        } else {
            top->Close();
        }
    }
}

// ---- shared panels ----

void PopupManager::OnUpperUIBlockPanel() {
    if (upperUIBlockPanel) upperUIBlockPanel->SetActive(true);
}

void PopupManager::OffUpperUIBlockPanel() {
    // Also called by PopupFade::ExitPanel for route 6, just before that popup closes.
    if (upperUIBlockPanel) upperUIBlockPanel->SetActive(false);
}

std::string PopupManager::ReplaceEscapedLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound is tested before the next character is read, so a backslash at the very end is
        // copied as it is. Comparing bytes is enough, since neither character can occur inside a
        // multi-byte UTF-8 sequence.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void PopupManager::Open_Notice_Panel(std::string_view ment) {
    // Written before Open, which does nothing for a panel already shown: such a notice just
    // changes its text and is not pushed a second time.
    if (notice_ment) notice_ment->text = ReplaceEscapedLineBreaks(ment);
    if (notice_panel) notice_panel->Open();
}

// Maps a scroll number to its frame sprite: 13 gives 2, 12 gives 3, 9 gives 4, 21 gives 5, and 5
// gives 99.
int32_t PopupManager::ScrollFrameSprite(int32_t idx) {
    switch (idx) {
        case 12:
        case 15:
        case 16:
        case 18:
        case 22:
            return 3;
        case 13:
        case 14:
        case 17:
            return 2;
        case 21:
            return 5;
        case 9:
        case 10:
        case 11:
        case 19:
        case 20:
        case 23:
            return 4;
        default:  // 0 to 8 and above 23
            return kScrollFrame;
    }
}

// `type` selects the table and atlases: 0 for scrolls, 1 for hero tokens, 11 to 16 for items. Any
// other type changes nothing, and the panel opens with the content it had.
void PopupManager::Open_Notice_Panel_Material(int32_t type, int32_t idx, std::string_view /*amount*/) {
    DataManager* data = DataManager::instance;
    auto setSprite = [](const engine::Ref<engine::Image>& image, int32_t atlas, int32_t sprite) {
        if (image) image->sprite = AtlasManager::Find(atlas, sprite);
    };
    auto setText = [](const engine::Ref<engine::Text>& text, std::string value) {
        if (text) text->text = std::move(value);
    };
    if (type == 0) {
        if (data) {
            if (auto it = data->scrollInfo.find(idx); it != data->scrollInfo.end()) {
                setText(notice_material_name, it->second.scrollName);
                setText(notice_material_detail, it->second.scrollDetail);
            }
        }
        setSprite(notice_material_background, kFrameAtlas, kScrollFrame);
        setSprite(notice_material_background, kFrameAtlas, ScrollFrameSprite(idx));
        setSprite(notice_material_image, kScrollAtlas, idx);
    } else if (type == 1) {
        if (data) {
            if (auto it = data->heroInfo.find(idx); it != data->heroInfo.end()) {
                const HeroInfo& hero = it->second;
                setText(notice_material_name, hero.heroLastName + " " + Text("Hero_Token"));
                setText(notice_material_detail,
                        ReplaceFirstPlaceholder(Text("Hero_Token_Detail"), hero.heroLastName));
                // Not a plain subtraction: grades 4 to 6 use the sprite one below their number,
                // but grade 3 uses sprite 0.
                switch (hero.heroGrade) {
                    case 3:
                        setSprite(notice_material_background, kFrameAtlas, 0);
                        break;
                    case 4:
                        setSprite(notice_material_background, kFrameAtlas, 3);
                        break;
                    case 5:
                        setSprite(notice_material_background, kFrameAtlas, 4);
                        break;
                    case 6:
                        setSprite(notice_material_background, kFrameAtlas, 5);
                        break;
                    default:
                        break;  // other grades keep the previous background
                }
            }
        }
        // Set outside the table lookup, so the picture follows `idx` even when there is no record
        // to give a name and detail.
        setSprite(notice_material_image, kHeroTokenAtlas, idx);
    } else if (type >= 11 && type <= 16) {
        if (data) {
            if (auto it = data->itemInfo.find(idx); it != data->itemInfo.end()) {
                setText(notice_material_name, it->second.itemName);
                setText(notice_material_detail, it->second.itemDetail);
            }
        }
        // Types 11 to 16 give frames 0 to 5. Types 11 to 14 take their picture from the item
        // atlas, 15 and 16 from the high item atlas.
        setSprite(notice_material_background, kFrameAtlas, type - 11);
        setSprite(notice_material_image, type <= 14 ? kItemAtlas : kHighItemAtlas, idx);
    }
    if (notice_material_panel) notice_material_panel->Open();
}

void PopupManager::EXITGAME() {
    engine::Application::Quit();
}

// ---- the back key ----

bool PopupManager::IsNetworkWaitShown() {
    return PopupHooks::networkWaitShown();
}

// Runs every frame. A press that one of the checks refuses is dropped, not kept for a later frame.
void PopupManager::HandleBackKey() {
    if (!PopupHooks::requestServiceRunning()) return;
    const bool pressed = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    if (!pressed) return;
    const bool loading = ScenesManager::instance && ScenesManager::instance->isLoading;
    const int32_t scene = ScenesManager::CurrentSceneIdx();
    if (scene == kLobbyScene) {
        if (!PopupHooks::tutorialAllowsBackKey()) return;
        if (PopupHooks::lobbyClickTutorialRuns()) return;
        if (PopupHooks::specialRouletteRuns()) return;
        // `canEscape` holds the key back in the lobby only; the login and castle scenes do not
        // look at it.
        if (!canEscape) return;
        if (IsNetworkWaitShown() || loading) return;
    } else if (scene == kLoginScene) {
        if (IsNetworkWaitShown() || loading) return;
    } else if (scene == kCastleScene) {
        if (IsNetworkWaitShown() || loading) return;
        if (PopupHooks::castleHeroSpecialBlocks()) return;
        if (PopupHooks::castleStoryReplayRuns()) return;
    } else {
        return;  // stage scenes handle their own back key
    }

    // With nothing open, the key offers to leave the game, provided the manager's flag allows it.
    if (stacks.empty()) {
        if (close && exitGamePanel) exitGamePanel->Open();
        return;
    }
    if (!close) return;
    tempPopup = PeekPopup();
    PopupFade* top = tempPopup.get();
    if (!top) {
        // This press is spent on removing the dead entry; the popup beneath answers the next one.
        stacks.pop_back();
        return;
    }
    // Popups without a route close directly, at once or with a fade as `isFastClose` says. For the
    // rest the scene picks the table, because the castle gives the same route numbers other
    // meanings.
    if (top->closeIdx == 0) {
        if (top->isFastClose) {
            top->FastClose();
        } else {
            top->Close();
        }
    } else if (scene == kCastleScene) {
        top->ExitPanelCastle();
    } else {
        top->ExitPanel();
    }
}
