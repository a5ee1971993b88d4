#include "content/scenes/scene_parts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <vector>

#include "content/scenes/control_labels.h"
#include "content/scenes/popup_on_top.h"
#include "content/stage/fading_notice.h"
#include "engine/animation/animation_clip_info.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/services/atlas_manager.h"
#include "game/foundation/services/vibrate_manager.h"

namespace content::scenes {

namespace {
// Sprite names each atlas holds: the indexes the callers pass, from -20 (status effects, the weapon-less
// skill) to 150.
constexpr int32_t kFirstSprite = -20;
constexpr int32_t kLastSprite = 150;

std::string AtlasPath(int32_t atlas) {
    return "Atlas/" + std::to_string(atlas);
}

// The panel colour behind a popup's parts (their texts are white unless their builder chose).
constexpr engine::Color kPopupBackground{0.13f, 0.15f, 0.21f, 0.97f};
// The dim over the screen behind an open popup. Twice the screen each way, so that it covers the screen
// wherever on it the popup stands.
constexpr engine::Color kCoverColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Vector2 kCoverSize{2160.0f, 3840.0f};
// Texts left at the engine's default size are too small to read on a phone screen.
constexpr int32_t kDefaultFontSize = 14;
constexpr int32_t kPopupTextSize = 34;
constexpr int32_t kPopupTitleSize = 46;

bool NameHas(const std::string& name, std::string_view word) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find(word) != std::string::npos;
}

bool IsControl(const engine::GameObject& go) {
    return go.GetComponent<engine::Button>() || go.GetComponent<engine::Toggle>();
}

bool IsCloseControl(const engine::GameObject& go) {
    return IsControl(go) && (NameHas(go.name, "close") || NameHas(go.name, "exit"));
}

// A part its builder has not placed: still the default square at its parent's centre.
bool Unplaced(const engine::RectTransform& rect) {
    const engine::Vector2 centre(0.5f, 0.5f);
    return rect.anchorMin() == centre && rect.anchorMax() == centre &&
           rect.anchoredPosition() == engine::Vector2::zero &&
           rect.sizeDelta() == engine::Vector2(100.0f, 100.0f);
}

// Whether a part holds parts its builder placed: such a group stays where it is, so that what was placed
// inside it keeps its place on the screen.
bool HoldsPlacedParts(const engine::GameObject& go) {
    for (const engine::Transform* child : go.transform()->children()) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(child);
        if ((rect && !Unplaced(*rect)) || HoldsPlacedParts(*child->gameObject())) return true;
    }
    return false;
}

// Places a part. A text or picture placed here takes no taps, so that moving it over a control of a
// screen under it does not cover that control.
void Place(engine::RectTransform& rect, engine::Vector2 at, engine::Vector2 size) {
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    engine::GameObject* go = rect.gameObject();
    if (IsControl(*go)) return;
    for (engine::Graphic* graphic : go->GetComponents<engine::Graphic>()) graphic->raycastTarget = false;
}

void ReadableText(engine::GameObject& go, int32_t size) {
    auto* text = go.GetComponent<engine::Text>();
    if (!text || text->fontSize != kDefaultFontSize) return;
    text->fontSize = size;
    text->alignment = engine::TextAnchor::MiddleCenter;
}

bool HasLayoutGroup(const engine::GameObject& go) {
    return go.GetComponent<engine::LayoutGroup>() != nullptr;
}

// Lays the unplaced parts of `box` (of `size`) out over it: up to six in a column when the box is tall
// enough, more in a grid of cells near the box's shape; each part then lays out its own the same way,
// a few levels down. A part with a layout group of its own keeps it.
void LayOutParts(engine::GameObject& box, engine::Vector2 size, int32_t depth) {
    if (depth > 5 || HasLayoutGroup(box) || size.x < 20.0f || size.y < 20.0f) return;
    std::vector<engine::RectTransform*> parts;
    for (engine::Transform* child : box.transform()->children()) {
        auto* part = dynamic_cast<engine::RectTransform*>(child);
        if (part && Unplaced(*part) && !HoldsPlacedParts(*child->gameObject())) parts.push_back(part);
    }
    if (parts.empty()) return;
    const int32_t n = static_cast<int32_t>(parts.size());
    int32_t cols = 1;
    if (n > 6 || size.y < size.x * 0.5f) {
        cols = std::clamp(
            static_cast<int32_t>(std::lround(std::sqrt(static_cast<float>(n) * size.x / size.y))), 1, n);
    }
    const int32_t rows = (n + cols - 1) / cols;
    const engine::Vector2 cell(size.x / static_cast<float>(cols), size.y / static_cast<float>(rows));
    for (int32_t i = 0; i < n; ++i) {
        const int32_t row = i / cols;
        const int32_t col = i % cols;
        const engine::Vector2 at(-size.x * 0.5f + cell.x * (static_cast<float>(col) + 0.5f),
                                 size.y * 0.5f - cell.y * (static_cast<float>(row) + 0.5f));
        engine::GameObject* go = parts[static_cast<size_t>(i)]->gameObject();
        engine::Vector2 partSize(std::max(cell.x - 8.0f, 4.0f), std::max(cell.y - 8.0f, 4.0f));
        if (IsControl(*go))
            partSize = engine::Vector2(std::min(partSize.x, 300.0f), std::min(partSize.y, 110.0f));
        Place(*parts[static_cast<size_t>(i)], at, partSize);
        // A button with nothing to draw is given a face, so that it is seen and takes taps; a touch area
        // is a clear face over the whole of its owner.
        if (IsControl(*go) && !go->GetComponent<engine::Graphic>()) {
            auto* face = go->AddComponent<engine::Image>();
            if (go->name == "Touch") {
                face->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
                parts[static_cast<size_t>(i)]->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
                parts[static_cast<size_t>(i)]->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
                parts[static_cast<size_t>(i)]->SetAnchoredPosition(engine::Vector2::zero);
                parts[static_cast<size_t>(i)]->SetSizeDelta(engine::Vector2::zero);
                parts[static_cast<size_t>(i)]->SetAsLastSibling();
            }
        }
        ReadableText(*go, std::clamp(static_cast<int32_t>(partSize.y * 0.5f), 18, kPopupTextSize));
        LayOutParts(*go, partSize, depth + 1);
    }
}

// The close button stands in the title row, right of the title and short of the popup's corner, and the
// buttons' rows start a little above the popup's foot.
constexpr engine::Vector2 kCloseAt{230.0f, kPopupSize.y * 0.5f - 70.0f};
constexpr engine::Vector2 kCloseSize{200.0f, 100.0f};
constexpr float kFootRow = 220.0f;
constexpr engine::Vector2 kBadgeSize{720.0f, 150.0f};

// An open popup is modal, as on a phone: a cover over the whole screen, under the popup's parts, takes
// every tap beside its buttons, so that nothing under the popup is pressed, dragged or scrolled through
// it. The cover dims the screen behind the popup's panel, which is drawn over the cover as its own part
// when the popup's builder gave it no picture; over a picture of the builder's own the cover is clear, so
// that it does not darken the panel. Both fade with the popup's canvas group.
void CoverScreen(engine::GameObject& panel) {
    const bool ownPicture = panel.GetComponent<engine::Graphic>() != nullptr;
    engine::GameObject* cover = Node("Modal Cover", panel.transform());
    cover->transform()->SetAsFirstSibling();
    static_cast<engine::RectTransform*>(cover->transform())->SetSizeDelta(kCoverSize);
    cover->AddComponent<engine::Image>()->color =
        ownPicture ? engine::Color(0.0f, 0.0f, 0.0f, 0.0f) : kCoverColor;
    cover->AddComponent<PopupOnTop>();
    if (ownPicture) return;
    engine::GameObject* body = Node("Popup Body", panel.transform());
    body->transform()->SetSiblingIndex(1);
    auto* rect = static_cast<engine::RectTransform*>(body->transform());
    rect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(engine::Vector2::zero);
    body->AddComponent<engine::Image>()->color = kPopupBackground;
}

// Marks a popup DressPopup has dressed.
class DressedPopup : public engine::Component {};

// Whether the popup was dressed (it is at the popup size).
bool DressPopup(PopupFade& fade, bool addClose) {
    engine::GameObject* panel = fade.gameObject();
    auto* rect = panel->GetComponent<engine::RectTransform>();
    if (!rect || rect->sizeDelta() != kPopupSize) return false;
    // A popup is dressed once: the scene's notices are dressed as they are made, and a scene that dresses
    // its popups afterwards finds them so.
    if (panel->GetComponent<DressedPopup>()) return true;
    panel->AddComponent<DressedPopup>();
    std::vector<engine::RectTransform*> column;
    std::vector<engine::RectTransform*> buttons;
    engine::RectTransform* title = nullptr;
    bool hasClose = false;
    for (engine::Transform* child : panel->transform()->children()) {
        engine::GameObject* go = child->gameObject();
        hasClose = hasClose || IsCloseControl(*go);
        auto* part = dynamic_cast<engine::RectTransform*>(child);
        if (!part || !Unplaced(*part) || HoldsPlacedParts(*go)) continue;
        if (IsCloseControl(*go)) {
            if (!go->GetComponent<engine::Graphic>()) go->AddComponent<engine::Image>();
            Place(*part, kCloseAt, kCloseSize);
        } else if (IsControl(*go)) {
            // A button with nothing to draw is given a face, so that it is seen and takes taps.
            if (!go->GetComponent<engine::Graphic>()) go->AddComponent<engine::Image>();
            buttons.push_back(part);
        } else if (!title && go->GetComponent<engine::Text>() && NameHas(go->name, "title")) {
            title = part;
        } else {
            column.push_back(part);
        }
    }
    if (!hasClose && addClose) {
        engine::GameObject* close = Node("Close Button", panel->transform());
        close->AddComponent<engine::Image>();
        const engine::Ref<PopupFade> ref(&fade);
        close->AddComponent<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->Close();
        });
        Place(*close->GetComponent<engine::RectTransform>(), kCloseAt, kCloseSize);
    }

    CoverScreen(*panel);

    // Every text the builder left at the engine's small default size reads at a phone's size.
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(true)) {
        if (text->fontSize == kDefaultFontSize) text->fontSize = 28;
    }
    const float top = kPopupSize.y * 0.5f;
    if (title) {
        Place(*title, engine::Vector2(-170.0f, top - 70.0f), engine::Vector2(600.0f, 100.0f));
        ReadableText(*title->gameObject(), kPopupTitleSize);
    }
    // The buttons, three to a row, from the foot up.
    constexpr int32_t kPerRow = 3;
    constexpr float kRowHeight = 130.0f;
    const int32_t rows = (static_cast<int32_t>(buttons.size()) + kPerRow - 1) / kPerRow;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int32_t row = static_cast<int32_t>(i) / kPerRow;
        const int32_t inRow =
            std::min<int32_t>(kPerRow, static_cast<int32_t>(buttons.size()) - row * kPerRow);
        const int32_t col = static_cast<int32_t>(i) % kPerRow;
        const float x = (static_cast<float>(col) - static_cast<float>(inRow - 1) * 0.5f) * 300.0f;
        const float y = -top + kFootRow + kRowHeight * static_cast<float>(rows - 1 - row);
        Place(*buttons[i], engine::Vector2(x, y), engine::Vector2(280.0f, 110.0f));
    }
    // The rest in a column between the title and the buttons, each a share of the room there.
    const float columnTop = top - 150.0f;
    const float columnBottom = -top + kFootRow - 50.0f + kRowHeight * static_cast<float>(rows);
    if (column.empty()) return true;
    const float step = std::min(140.0f, (columnTop - columnBottom) / static_cast<float>(column.size()));
    for (size_t i = 0; i < column.size(); ++i) {
        engine::GameObject* go = column[i]->gameObject();
        const float y = columnTop - step * (static_cast<float>(i) + 0.5f);
        const bool picture = go->GetComponent<engine::Graphic>() && !go->GetComponent<engine::Text>();
        const float height = std::max(step - 10.0f, 20.0f);
        const engine::Vector2 size(picture ? std::min(height, 200.0f) : 860.0f, height);
        Place(*column[i], engine::Vector2(0.0f, y), size);
        ReadableText(*go, std::clamp(static_cast<int32_t>(height * 0.5f), 18, kPopupTextSize));
        LayOutParts(*go, size, 1);
    }
    return true;
}
}  // namespace

engine::GameObject* MakeCanvas(const std::string& name) {
    return engine::GameObject::Create<engine::RectTransform>(name);
}

void LayOutAsPopup(engine::GameObject* panel) {
    // A popup is a window of its own at its parent's centre, sized for a 1080 x 1920 phone screen, so
    // that it is drawn and hit at that size rather than as the bare default square.
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    rect->SetSizeDelta(kPopupSize);
}

void LayOutPage(engine::GameObject* page, engine::Vector2 size) {
    if (page) LayOutParts(*page, size, 0);
}

void LayOutWindow(engine::GameObject& window) {
    auto* rect = window.GetComponent<engine::RectTransform>();
    if (!rect) return;
    for (engine::Transform* child : window.transform()->children()) {
        auto* part = dynamic_cast<engine::RectTransform*>(child);
        if (part && !Unplaced(*part)) LayOutParts(*child->gameObject(), part->sizeDelta(), 1);
    }
    LayOutParts(window, rect->sizeDelta(), 0);
}

engine::InputField* MakeInputField(engine::GameObject* field, engine::Vector2 at, engine::Vector2 size,
                                   std::string hint, int32_t fontSize) {
    Put(field, at, size);
    auto* input = field->GetComponent<engine::InputField>();
    if (!input) input = field->AddComponent<engine::InputField>();
    auto* face = field->GetComponent<engine::Image>();
    if (!face) face = field->AddComponent<engine::Image>();
    face->color = engine::Color(0.9f, 0.9f, 0.92f, 1.0f);
    face->raycastTarget = true;
    input->targetGraphic = face;
    const engine::Vector2 inner(size.x - 40.0f, size.y - 16.0f);
    engine::Text* placeholder =
        PutText("Placeholder", field->transform(), std::move(hint), engine::Vector2::zero, inner, fontSize,
                engine::Color(0.45f, 0.45f, 0.5f, 1.0f));
    placeholder->alignment = engine::TextAnchor::MiddleLeft;
    input->placeholder = placeholder;
    engine::Text* typed = PutText("Text", field->transform(), "", engine::Vector2::zero, inner, fontSize,
                                  engine::Color(0.08f, 0.08f, 0.1f, 1.0f));
    typed->alignment = engine::TextAnchor::MiddleLeft;
    // What a player types is shown as written, never read as markup.
    typed->supportRichText = false;
    input->textComponent = typed;
    typed->text = input->displayText();
    placeholder->SetEnabled(input->text().empty());
    return input;
}

void MakeModal(engine::GameObject& panel) {
    CoverScreen(panel);
}

void KeepOverPopups(engine::GameObject& object) {
    engine::UISystem::Get().SetSortingLayers({"Default", kOverPopupsLayer});
    auto* canvas = object.GetComponent<engine::Canvas>();
    if (!canvas) canvas = object.AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = kOverPopupsLayer;
    if (!object.GetComponent<engine::GraphicRaycaster>()) object.AddComponent<engine::GraphicRaycaster>();
}

void DressPopups(engine::Transform* root, engine::Transform* over,
                 const std::vector<const PopupFade*>& ownWayOut) {
    if (!root) return;
    // The open popups are drawn over every other canvas of their layer (the popup stack raises them):
    // what the screen puts over its popups (`over` and what follows it: a fade, an input blocker, the
    // tutorials, the story panels) goes in the layer drawn over that one, and takes the taps there.
    if (over && over->parent() == root) {
        const std::vector<engine::Transform*> children = root->children();
        for (size_t i = static_cast<size_t>(over->GetSiblingIndex()); i < children.size(); ++i) {
            engine::GameObject* go = children[i]->gameObject();
            if (!go->GetComponent<PopupFade>()) KeepOverPopups(*go);
        }
    }
    for (PopupFade* fade : root->gameObject()->GetComponentsInChildren<PopupFade>(true)) {
        const bool addClose = std::find(ownWayOut.begin(), ownWayOut.end(), fade) == ownWayOut.end();
        const bool dressed = DressPopup(*fade, addClose);
        // A popup its builder sized goes over the other open popups when it opens, as a dressed one does.
        if (!dressed) fade->gameObject()->AddComponent<PopupOnTop>();
        if (!dressed || !over || over->parent() != root) continue;
        // A popup is modal only over what is drawn before it: the screen's own popups go over its pages
        // and bars, in the order they were made, and stay under `over` and what follows it.
        engine::Transform* popup = fade->transform();
        if (popup->parent() == root && popup->GetSiblingIndex() < over->GetSiblingIndex())
            popup->SetSiblingIndex(over->GetSiblingIndex() - 1);
    }
}

void DressPopupsOnTop(engine::Transform* root) {
    if (!root) return;
    DressPopups(root);
    std::vector<engine::Transform*> popups;
    for (engine::Transform* child : root->children()) {
        if (child->gameObject()->GetComponent<PopupFade>()) popups.push_back(child);
    }
    for (engine::Transform* popup : popups) {
        popup->SetAsLastSibling();
        // The close button the dressing gave it says what it does.
        LabelControls(popup);
    }
}

PopupFade* MakePopup(const std::string& name, engine::Transform* parent, int32_t closeIdx, bool isFastClose) {
    engine::GameObject* panel = engine::GameObject::Create<engine::RectTransform>(name, parent);
    LayOutAsPopup(panel);
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* fade = panel->AddComponent<PopupFade>();
    fade->canvasGroup = group;
    fade->closeIdx = closeIdx;
    fade->isFastClose = isFastClose;
    panel->SetActive(false);
    return fade;
}

void MakeLevelUpBadge(PopupFade& popup, engine::Vector2 at) {
    engine::GameObject* panel = popup.gameObject();
    auto* rect = static_cast<engine::RectTransform*>(panel->transform());
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(kBadgeSize);
    // Shown at once when the badge opens, faded out over the end of its two and a half seconds.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("LevelUpBadge");
        c->AddTrigger("On");
        engine::AnimatorControllerLayer& layer = c->AddLayer();
        layer.AddState("Idle", std::make_shared<engine::AnimationClipInfo>("Idle", 1.0f));
        layer.AddState("On", std::make_shared<engine::AnimationClipInfo>("On", 2.5f));
        layer.defaultState = "On";
        layer.AddAnyStateTransition("On", {engine::AnimatorCondition::If("On")});
        layer.AddExitTransition("On", "Idle");
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    auto* animator = panel->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    engine::GameObject* band = Node("Badge", panel->transform());
    auto* bandRect = static_cast<engine::RectTransform*>(band->transform());
    bandRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    bandRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    bandRect->SetSizeDelta(engine::Vector2::zero);
    auto* look = band->AddComponent<content::stage::FadingNotice>();
    look->animator = animator;
    look->group = band->AddComponent<engine::CanvasGroup>();
    look->group->SetAlpha(0.0f);
    look->group->blocksRaycasts = false;
    // While seen, the band takes the taps that fall on it (it is the top of the popup stack, and a tap
    // through it would press what it hides) and a tap closes it, so that what lies under it is a tap
    // away; once faded it takes none.
    look->takesTapsWhileSeen = true;
    auto* back = band->AddComponent<engine::Image>();
    back->color = engine::Color(0.98f, 0.8f, 0.3f, 0.95f);
    back->raycastTarget = true;
    const engine::Ref<PopupFade> badge(&popup);
    band->AddComponent<engine::Button>()->onClick.AddListener([badge] {
        if (badge) badge->Close();
    });
    auto* title = Part<engine::Text>("Title", band->transform());
    auto* titleRect = static_cast<engine::RectTransform*>(title->transform());
    titleRect->SetAnchorMin(engine::Vector2(0.0f, 0.0f));
    titleRect->SetAnchorMax(engine::Vector2(1.0f, 1.0f));
    titleRect->SetSizeDelta(engine::Vector2::zero);
    title->text = TableText("UI_Level_Up_Title");
    title->fontSize = 64;
    title->fontStyle = engine::FontStyle::Bold;
    title->alignment = engine::TextAnchor::MiddleCenter;
    title->color = engine::Color(0.15f, 0.1f, 0.05f, 1.0f);
    title->raycastTarget = false;
}

PopupManager* AddSceneServices(engine::Transform* canvas, bool withExitPanel) {
    engine::GameObject* services = engine::GameObject::Create("SceneServices");
    auto* atlases = services->AddComponent<AtlasManager>();
    for (int32_t a = 0; a < AtlasManager::kAtlasCount; ++a) {
        atlases->spriteAtlas.push_back(engine::Resources::Load<engine::SpriteAtlas>(AtlasPath(a)));
    }
    services->AddComponent<VibrateManager>();

    auto* popups = services->AddComponent<PopupManager>();
    popups->notice_panel = MakePopup("Notice Panel", canvas);
    popups->notice_ment =
        engine::GameObject::Create<engine::RectTransform>("Ment", popups->notice_panel->transform())
            ->AddComponent<engine::Text>();
    PopupFade* material = MakePopup("Notice Material Panel", canvas);
    popups->notice_material_panel = material;
    auto text = [&](const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name, material->transform())
            ->AddComponent<engine::Text>();
    };
    auto image = [&](const char* name) {
        return engine::GameObject::Create<engine::RectTransform>(name, material->transform())
            ->AddComponent<engine::Image>();
    };
    popups->notice_material_name = text("Name");
    popups->notice_material_detail = text("Detail");
    popups->notice_material_amount = text("Amount");
    popups->notice_material_background = image("Background");
    popups->notice_material_image = image("Icon");
    // Both notices read the same in every scene, whether or not the scene dresses its own popups.
    DressPopup(*popups->notice_panel, true);
    DressPopup(*material, true);
    LabelControls(popups->notice_panel->transform());
    LabelControls(material->transform());
    if (withExitPanel) {
        // The quit confirmation asks before the game ends; its quit button ends it, its close keeps playing.
        PopupFade* exit = MakePopup("Exit Game Panel", canvas);
        popups->exitGamePanel = exit;
        auto* question = Part<engine::Text>("Question", exit->transform());
        question->text = TableText("Login_Quit_Question");
        question->horizontalOverflow = engine::HorizontalWrapMode::Wrap;
        PutText(question, engine::Vector2(0.0f, 150.0f), engine::Vector2(860.0f, 300.0f), 44);
        engine::GameObject* quit =
            Put(Node("Quit Button", exit->transform()),
                engine::Vector2(0.0f, -kPopupSize.y * 0.5f + kFootRow), engine::Vector2(380.0f, 130.0f));
        quit->AddComponent<engine::Image>();
        const engine::Ref<PopupManager> manager(popups);
        quit->AddComponent<engine::Button>()->onClick.AddListener([manager] {
            if (manager) manager->EXITGAME();
        });
        auto* label = Part<engine::Text>("Label", quit->transform());
        Stretch(label->gameObject());
        label->text = TableText("Login_Quit_Button");
        label->fontSize = 40;
        label->color = engine::Color(0.08f, 0.08f, 0.1f, 1.0f);
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->raycastTarget = false;
    }
    popups->upperUIBlockPanel =
        engine::GameObject::Create<engine::RectTransform>("Upper UI Block Panel", canvas);
    popups->upperUIBlockPanel->SetActive(false);
    return popups;
}

void RegisterSceneAssets() {
    for (int32_t a = 0; a < AtlasManager::kAtlasCount; ++a) {
        auto atlas = std::make_shared<engine::SpriteAtlas>(AtlasPath(a));
        for (int32_t s = kFirstSprite; s <= kLastSprite; ++s) {
            atlas->Add(engine::Sprite::Create(std::to_string(s), 64.0f, 64.0f, AtlasPath(a)));
        }
        engine::Resources::Register<engine::SpriteAtlas>(AtlasPath(a), atlas);
    }
}

}  // namespace content::scenes
