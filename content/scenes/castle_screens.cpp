/*
 * Assembles the castle's comic list, collection, story replay and prologue screens in code. A
 * Build function receives a root object, hangs nodes and components on it, points the component
 * fields at those nodes and wires button clicks to component methods.
 * RegisterCastleScreenTemplates ties these builders to resource paths, while BuildCastleScreens
 * makes the manager, the panel parents and the lobby buttons directly. The collection also reaches
 * back to the 3D layer that BuildCastleScreens sets up, through CastleUIPanelManager::instance.
 * Click handlers capture an engine::Ref and test it first, so a click does nothing once the Ref is
 * empty.
 */
#include "content/scenes/castle_screens.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "content/scenes/story_panels.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/castle/castle_ui_panel_manager.h"
#include "game/castle/collection_panel.h"
#include "game/castle/screens/castle_webtoon_panel.h"
#include "game/castle/screens/chapter_story_replay_manager.h"
#include "game/castle/screens/sub_story_replay_manager.h"
#include "game/castle/story_replay_panel.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/modes/survival/survival_sub_story_manager.h"
#include "game/story/dungeon/sub_story_manager.h"
#include "game/story/story_manager.h"
#include "game/story/text_typing_effect.h"

namespace content::scenes {

namespace {

using engine::Vector2;
using engine::Vector3;

// Chapters are indexed 0 to 7 here. BuildReplayMap writes one material set and one decoration path
// per index, and RegisterCastleScreenTemplates registers the same decoration paths, so both loops
// have to keep using this constant.
constexpr int32_t kChapters = 8;
// A story told over the lobby keeps its top bar and options button drawn over it: the story's skip
// stands under them, at the screen's right edge.
constexpr float kSkipY = 680.0f;
// Sizes both the boss atlas, whose sprites are named "0" to "39", and the boss preview templates,
// whose paths end in 1 to 40.
constexpr int32_t kBosses = 40;
// The monster slots: at least as many as the largest chapter has monsters.
constexpr int32_t kMonsterSlots = 12;
// Used only when the item table is absent or empty; otherwise the equipment page gets one slot per
// item.
constexpr int32_t kEquipmentSlots = 16;

// The cast is unchecked, so the object must already have a RectTransform as its transform. Objects
// from Node qualify; the replay map's objects come from GameObject::Create and are moved through
// the plain transform instead.
engine::RectTransform* Rect(engine::GameObject* object) {
    return static_cast<engine::RectTransform*>(object->transform());
}

engine::Text* Label(const std::string& name, engine::Transform* parent) {
    return Part<engine::Text>(name, parent);
}

// Creates a new child and places it, unlike ButtonOn, which turns an existing object into a button
// and leaves its place and size alone. The handler is moved into the listener, so it must own or
// safely reference whatever it needs after the builder has returned.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                           std::function<void()> click) {
    engine::GameObject* object = Node(name, parent);
    Rect(object)->SetAnchoredPosition(at);
    Rect(object)->SetSizeDelta(size);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// Keeps an Image that is already on the object, so a picture set up earlier is not doubled, and
// adds one only when there is none.
engine::Button* ButtonOn(engine::GameObject* object, std::function<void()> click) {
    if (!object->GetComponent<engine::Image>()) object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->onClick.AddListener(std::move(click));
    return button;
}

// Sprites are named by their plain decimal index, so a lookup uses std::to_string of the index: a
// count of 2 gives "0" and "1". A count of zero gives an empty atlas. All sprites of one atlas
// share the same size.
std::shared_ptr<engine::SpriteAtlas> NumberedAtlas(const std::string& name, int32_t count, float w, float h) {
    auto atlas = std::make_shared<engine::SpriteAtlas>(name);
    for (int32_t k = 0; k < count; ++k) atlas->Add(engine::Sprite::Create(std::to_string(k), w, h));
    return atlas;
}

// A scrolled list's column: the slots keep the sizes they set themselves (collapsed or expanded).
void ListLayout(engine::GameObject& content) {
    // With control and forced expansion both off, the column only positions its children. Were it
    // to control their height, it would overwrite the size an entry takes when it opens or closes.
    auto* column = content.AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = false;
    column->childControlHeight = false;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    column->spacing = 20.0f;
}

// Hands the same object back, so that creating, hiding and storing a node fit in one expression.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// Makes a screen's window modal and lays out what its builder left unplaced, in it and in its slots.
void DressWindow(engine::GameObject& window) {
    MakeModal(window);
    LayOutWindow(window);
}

// ---- the comic list ----

void BuildWebtoonPanel(engine::GameObject& root) {
    // The RectTransform comes before everything else because the lines below read root.transform()
    // as the parent of UI nodes.
    root.AddComponent<engine::RectTransform>();
    auto* list = root.AddComponent<CastleWebtoonPanel>();
    PopupFade* panel = MakePopup("Webtoon List", root.transform());
    Rect(panel->gameObject())->SetSizeDelta(Vector2(1000.0f, 1600.0f));
    list->myPanel = panel;
    list->titleImage = Part<engine::Image>("Title", panel->transform());
    Put(list->titleImage->gameObject(), Vector2(0.0f, 700.0f), Vector2(520.0f, 110.0f));
    // The title is only a picture; as a raycast target it could take taps meant for controls
    // beneath it.
    list->titleImage->raycastTarget = false;
    for (size_t k = 0; k < list->titleSprites.size(); ++k)
        list->titleSprites[k] = engine::Sprite::Create("webtoon_title_" + std::to_string(k), 600.0f, 120.0f);
    // Episodes count from 1, but webtoonSlots is filled from index 0, so episode e sits at index e
    // - 1. Row height is 150 and the step is 170, which leaves a gap of 20: episode 1 stands at y
    // = 390, episode 2 at 220.
    for (int32_t e = 1; e <= CastleWebtoonSlot::kEpisodeCount; ++e) {
        engine::GameObject* node = Node("Episode " + std::to_string(e), panel->transform());
        Rect(node)->SetAnchoredPosition(Vector2(0.0f, 560.0f - 170.0f * static_cast<float>(e)));
        Rect(node)->SetSizeDelta(Vector2(860.0f, 150.0f));
        auto* slot = node->AddComponent<CastleWebtoonSlot>();
        slot->webtoonIdx = e;
        slot->episodeTitleText = Label("Title", node->transform());
        ButtonOn(node, [ref = engine::Ref<CastleWebtoonSlot>(slot)] {
            if (ref) ref->TouchSlot();
        });
        list->webtoonSlots.emplace_back(slot);
    }
    // Each handler below copies this Ref, because the handlers outlive this function and must not
    // hold references to its locals.
    const engine::Ref<CastleWebtoonPanel> ref(list);
    engine::Button* lang =
        MakeButton("Language", panel->transform(), Vector2(-380.0f, 700.0f), Vector2(200.0f, 90.0f), [ref] {
            if (ref) ref->TouchOpenLangPanel();
        });
    list->langText = Label("Label", lang->transform());
    // The choices are children of this node, so they are all hidden with it and the list needs to
    // switch only one object.
    engine::GameObject* choices = Hidden(Node("Language Choice", panel->transform()));
    list->webtoonLangPanel = choices;
    // Each language's choice is named in its own language, as the options' language list names it.
    for (int32_t k = 0; k < 3; ++k) {
        // The choices hang in a column under the language button, which is at y = 700: k = 0, 1
        // and 2 give 600, 500 and 400. The same k goes to TouchChangeLang and into the text key,
        // so the order here must match the language numbers.
        engine::Button* choice = MakeButton("Language " + std::to_string(k), choices->transform(),
                                            Vector2(-380.0f, 600.0f - 100.0f * static_cast<float>(k)),
                                            Vector2(200.0f, 90.0f), [ref, k] {
                                                if (ref) ref->TouchChangeLang(k);
                                            });
        PutText(Label(kControlLabelName, choice->transform()), Vector2::zero, Vector2(190.0f, 80.0f), 30)
            ->text = TableText("UI_Language_" + std::to_string(k));
    }
    MakeButton("Close", panel->transform(), Vector2(420.0f, 700.0f), Vector2(120.0f, 120.0f),
               [p = engine::Ref<PopupFade>(panel)] {
                   if (p) p->Close();
               });
    // The choice of languages lies over the episodes it opens beside.
    choices->transform()->SetAsLastSibling();
    // The dressing, labelling and tinting passes come last because they work on the tree as it
    // stands when they are called; a control added after them would be left out.
    DressWindow(*panel->gameObject());
    LabelControls(root.transform());
    TintBareImages(root.transform());
}

// ---- the collection ----

void BuildCollectionPanel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* collection = root.AddComponent<CollectionPanel>();
    const engine::Ref<CollectionPanel> ref(collection);
    PopupFade* main = MakePopup("Collection Main", root.transform(), 5);
    Rect(main->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    collection->myPanel = main;
    engine::GameObject* category = Node("Category Select", main->transform());
    collection->categorySelectPanel = category;
    // k is both the row and the argument to TouchTap: 0 is the monsters button at y = 200, 1 the
    // equipment button at y = -200. Swapping the names without the numbers would open the wrong
    // page.
    for (int32_t k = 0; k < 2; ++k) {
        MakeButton(k == 0 ? "Monsters" : "Equipment", category->transform(),
                   Vector2(0.0f, 200.0f - 400.0f * static_cast<float>(k)), Vector2(700.0f, 300.0f), [ref, k] {
                       if (ref) ref->TouchTap(k);
                   });
    }
    MakeButton("Close", main->transform(), Vector2(440.0f, 860.0f), Vector2(120.0f, 120.0f), [ref] {
        if (ref) ref->CloseCollectionPanel();
    });

    // The monster page.
    PopupFade* monsters = MakePopup("Monster Page", main->transform(), 3);
    Rect(monsters->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    collection->monsterPanel = monsters;
    // Both atlases are looked up by number, so these counts set the highest picture index
    // available: 63 for monsters and kBosses - 1 for bosses.
    collection->monsterAtlas = NumberedAtlas("CollectionMonsters", 64, 160.0f, 160.0f);
    collection->bossAtlas = NumberedAtlas("CollectionBosses", kBosses, 200.0f, 200.0f);
    collection->chapterNameText = Label("Chapter Name", monsters->transform());
    collection->chapterNameImage = Part<engine::Image>("Chapter Picture", monsters->transform());
    engine::GameObject* scroll = Node("Monster Content", monsters->transform());
    Rect(scroll)->SetAnchoredPosition(Vector2(0.0f, -300.0f));
    // Layouts are nested: this outer column stacks the boss group over the monster group, and each
    // group stacks its own slots.
    scroll->AddComponent<engine::VerticalLayoutGroup>();
    engine::GameObject* bosses = Node("Bosses", scroll->transform());
    bosses->AddComponent<engine::VerticalLayoutGroup>();
    engine::GameObject* minions = Node("Monsters", scroll->transform());
    minions->AddComponent<engine::VerticalLayoutGroup>();
    // Order matters, as the entries differ only by index: 0 is the outer column, 1 the boss group,
    // 2 the monster group.
    collection->monsterContents = {Rect(scroll), Rect(bosses), Rect(minions)};
    // Makes both kinds of slot; they differ only in name, parent and the isBoss flag. The lambda
    // captures locals by reference, which is fine because it is called only within this function,
    // whereas the click handler inside it is kept by the button and so holds a Ref by value.
    const auto enemySlot = [&](const std::string& name, engine::Transform* parent, bool boss) {
        engine::GameObject* node = Node(name, parent);
        Rect(node)->SetSizeDelta(Vector2(180.0f, 200.0f));
        auto* slot = node->AddComponent<CollectionEnemySlot>();
        slot->collectionPanel = collection;
        slot->isBoss = boss;
        slot->enemyImage = Part<engine::Image>("Picture", node->transform());
        slot->conditionText = Label("Condition", node->transform());
        slot->rewardButton = Node("Reward", node->transform());
        slot->rewardAmountText = Label("Amount", slot->rewardButton->transform());
        // One click drives two slot methods, with OnPointerClick before TouchSlot.
        ButtonOn(node, [s = engine::Ref<CollectionEnemySlot>(slot)] {
            if (!s) return;
            s->OnPointerClick();
            s->TouchSlot();
        });
        return slot;
    };
    // The slots are created once with the panel and not per chapter, which is why kMonsterSlots
    // has to cover the largest chapter.
    for (int32_t k = 0; k < CollectionPanel::kBossesPerChapter; ++k)
        collection->bossSlots.emplace_back(enemySlot("Boss " + std::to_string(k), bosses->transform(), true));
    for (int32_t k = 0; k < kMonsterSlots; ++k)
        collection->enemySlots.emplace_back(
            enemySlot("Monster " + std::to_string(k), minions->transform(), false));
    // The panel's field holds the arrow's object and not its Button, so the arrow can be shown or
    // hidden as a whole.
    collection->nextButton =
        MakeButton("Next Chapter", monsters->transform(), Vector2(460.0f, 600.0f), Vector2(100.0f, 100.0f),
                   [ref] {
                       if (ref) ref->TouchNextChapter();
                   })
            ->gameObject();
    collection->preButton = MakeButton("Previous Chapter", monsters->transform(), Vector2(-460.0f, 600.0f),
                                       Vector2(100.0f, 100.0f),
                                       [ref] {
                                           if (ref) ref->TouchPreChapter();
                                       })
                                ->gameObject();
    collection->achieveText = Label("Kill Title", monsters->transform());
    collection->selectedSlotEffect = Hidden(Node("Selected Slot", monsters->transform()));
    MakeButton("Close", monsters->transform(), Vector2(440.0f, 860.0f), Vector2(120.0f, 120.0f), [ref] {
        if (ref) ref->CloseMonsterPanel();
    });
    // The preview stands on the castle's 3D layer.
    if (CastleUIPanelManager* panels = CastleUIPanelManager::instance) {
        if (engine::GameObject* layer = panels->threeDimensionPanelParent.get()) {
            engine::Transform* summon = layer->transform()->Find("Enemy Summon Pos");
            collection->enemySummonPos = summon ? summon : layer->transform();
        }
    }

    // The equipment page.
    PopupFade* equipment = MakePopup("Equipment Page", main->transform(), 4);
    Rect(equipment->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    collection->equipmentPanel = equipment;
    collection->equipmentBackgroundImage = Part<engine::Image>("Grade Background", equipment->transform());
    collection->equipmentImage = Part<engine::Image>("Picture", equipment->transform());
    collection->emblemImage = Part<engine::Image>("Emblem", equipment->transform());
    collection->equipmentNameText = Label("Name", equipment->transform());
    collection->equipmentGradeText = Label("Grade", equipment->transform());
    collection->equipmentExpalinText = Label("Explanation", equipment->transform());
    // The loop follows the size of the panel's own array, so every entry gets a text. Rich text is
    // on so that markup inside a stat line is drawn as styling and not as characters.
    for (size_t k = 0; k < collection->equipmentPropertiesTexts.size(); ++k) {
        engine::Text* line = Label("Stat Line " + std::to_string(k), equipment->transform());
        line->supportRichText = true;
        collection->equipmentPropertiesTexts[k] = line;
    }
    engine::GameObject* list = Node("Equipment Content", equipment->transform());
    Rect(list)->SetAnchoredPosition(Vector2(0.0f, -500.0f));
    collection->equipmentPanelContent = Rect(list);
    // The count is taken once, while the panel is being built, so the design data must be loaded
    // by then for each item to have a slot. A table of 120 items gives "Equipment 0" to "Equipment
    // 119"; a null manager or an empty table gives kEquipmentSlots slots.
    const DataManager* data = DataManager::instance;
    const int32_t items =
        data && !data->itemInfo.empty() ? static_cast<int32_t>(data->itemInfo.size()) : kEquipmentSlots;
    for (int32_t k = 0; k < items; ++k) {
        engine::GameObject* node = Node("Equipment " + std::to_string(k), list->transform());
        Rect(node)->SetSizeDelta(Vector2(160.0f, 160.0f));
        auto* slot = node->AddComponent<CollectionEquipmentSlot>();
        slot->collectionPanel = collection;
        slot->equipmentImage = Part<engine::Image>("Picture", node->transform());
        ButtonOn(node, [s = engine::Ref<CollectionEquipmentSlot>(slot)] {
            if (s) s->TouchSlot();
        });
        collection->equipmentSlots.emplace_back(slot);
    }
    collection->nextGradeButton =
        MakeButton("Next Grade", equipment->transform(), Vector2(300.0f, 400.0f), Vector2(100.0f, 100.0f),
                   [ref] {
                       if (ref) ref->TouchNextGrade();
                   })
            ->gameObject();
    collection->preGradeButton = MakeButton("Previous Grade", equipment->transform(),
                                            Vector2(-300.0f, 400.0f), Vector2(100.0f, 100.0f),
                                            [ref] {
                                                if (ref) ref->TouchPreGrade();
                                            })
                                     ->gameObject();
    collection->gradeColors = {engine::Color(0.8f, 0.8f, 0.8f, 1.0f), engine::Color(0.4f, 0.9f, 0.4f, 1.0f),
                               engine::Color(0.3f, 0.6f, 1.0f, 1.0f), engine::Color(0.7f, 0.4f, 1.0f, 1.0f),
                               engine::Color(1.0f, 0.8f, 0.2f, 1.0f), engine::Color(1.0f, 0.5f, 0.1f, 1.0f),
                               engine::Color(1.0f, 0.2f, 0.2f, 1.0f)};
    collection->originTextColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    collection->changeTextColor = engine::Color(0.35f, 1.0f, 0.35f, 1.0f);
    MakeButton("Close", equipment->transform(), Vector2(440.0f, 860.0f), Vector2(120.0f, 120.0f), [ref] {
        if (ref) ref->CloseEquipmentPanel();
    });
    // The two pages lie inside the main window but have close methods of their own, so each of the
    // three is made modal separately. Only MakeModal runs here, not DressWindow, so LayOutWindow
    // does not move anything on this screen.
    for (PopupFade* window : {main, monsters, equipment}) MakeModal(*window->gameObject());
    LabelControls(root.transform());
    TintBareImages(root.transform());
}

// ---- the story replay screen ----

ChapterStoryReplayManager* BuildChapterList(engine::Transform* parent) {
    // The manager sits on a holder and the popup is the holder's child, so the manager does not
    // depend on the window being active. The list gets its close button from
    // BuildStoryReplayPanel, because closing goes through StoryReplayPanel.
    engine::GameObject* holder = Node("Chapter Story Replay", parent);
    auto* manager = holder->AddComponent<ChapterStoryReplayManager>();
    const engine::Ref<ChapterStoryReplayManager> ref(manager);
    PopupFade* panel = MakePopup("Chapter Story List", holder->transform(), 6);
    Rect(panel->gameObject())->SetSizeDelta(Vector2(1000.0f, 1700.0f));
    manager->myPanel = panel;
    engine::GameObject* content = Node("Content", panel->transform());
    ListLayout(*content);
    // The entries stand in a column down the window's middle from under its close button (the column had
    // no width, so its entries began at the screen's middle and ran off its right edge).
    content->GetComponent<engine::VerticalLayoutGroup>()->childAlignment = engine::TextAnchor::UpperCenter;
    Put(content, Vector2(0.0f, -60.0f), Vector2(760.0f, 1580.0f));
    manager->myContent = Rect(content);
    // One background per entry: the sprite names run from 0 to kEntryCount - 1, the same range as
    // the storyIdx values given out below.
    manager->slotBackgroundAtlas =
        NumberedAtlas("ChapterReplaySlots", ChapterStoryReplayManager::kEntryCount, 700.0f, 260.0f);
    for (int32_t k = 0; k < ChapterStoryReplayManager::kEntryCount; ++k) {
        engine::GameObject* node = Node("Entry " + std::to_string(k), content->transform());
        auto* slot = node->AddComponent<ChapterStoryReplaySlot>();
        slot->replayManager = manager;
        // Kept so that the entry can set its own size when it opens or closes; ListLayout leaves
        // that size alone.
        slot->slotRect = Rect(node);
        slot->storyIdx = k;
        // The background goes on the entry itself, not on a child, so it also serves as the tap
        // area for the Button added to this node further down.
        slot->backgroundImage = node->AddComponent<engine::Image>();
        slot->titleText = Label("Title", node->transform());
        // The opened entry's summary over its replay button, in the part the entry grows by when opened.
        engine::GameObject* detail = Node("Detail", node->transform());
        Column(detail, 20.0f);
        Put(detail, Vector2(0.0f, -170.0f), Vector2(680.0f, 320.0f));
        slot->detailPanel = Rect(detail);
        slot->detailText = Label("Summary", detail->transform());
        Put(slot->detailText->gameObject(), Vector2::zero, Vector2(660.0f, 200.0f));
        slot->detailText->fontSize = 28;
        MakeButton("Replay", detail->transform(), Vector2(0.0f, -120.0f), Vector2(300.0f, 90.0f),
                   [s = engine::Ref<ChapterStoryReplaySlot>(slot)] {
                       if (s) s->TouchReplayButton();
                   });
        // Entries start collapsed. The summary and the replay button are children of the detail
        // node, so this one call hides both.
        detail->SetActive(false);
        slot->lockObj = Node("Lock", node->transform());
        // The whole entry is a button, and the replay button inside its detail is another with a
        // handler of its own. ButtonOn is not needed, since the entry already has an Image.
        node->AddComponent<engine::Button>()->onClick.AddListener(
            [s = engine::Ref<ChapterStoryReplaySlot>(slot)] {
                if (s) s->TouchSlot();
            });
        manager->storySlots.emplace_back(slot);
    }
    // Starts both inactive and fully transparent, so a fade has to activate the object and raise
    // its alpha before anything shows. As the holder's last child it draws over the list.
    engine::GameObject* fade = Hidden(Node("Replay Fade", holder->transform()));
    Rect(fade)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    manager->fadePanel = fade->AddComponent<engine::Image>();
    manager->fadePanel->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    return manager;
}

// Built like the chapter list, with the manager on a holder and the popup below it, but with a
// fixed pair of entries, a separate picture for the opened state, a reward and no fade of its own.
SubStoryReplayManager* BuildSideList(engine::Transform* parent) {
    engine::GameObject* holder = Node("Sub Story Replay", parent);
    auto* manager = holder->AddComponent<SubStoryReplayManager>();
    PopupFade* panel = MakePopup("Sub Story List", holder->transform(), 7);
    Rect(panel->gameObject())->SetSizeDelta(Vector2(1000.0f, 1700.0f));
    manager->myPanel = panel;
    engine::GameObject* content = Node("Content", panel->transform());
    ListLayout(*content);
    manager->myContent = Rect(content);
    // Two atlases with the same indices: the first has the closed entry's picture, 280 high, the
    // second the opened entry's, 540 high. Story k uses sprite k of each, so a third story needs
    // both counts and the loop below raised together.
    manager->slotBackgroundAtlas = NumberedAtlas("SubReplaySlots", 2, 700.0f, 280.0f);
    manager->slotDetailBackgroundAtlas = NumberedAtlas("SubReplayDetails", 2, 700.0f, 540.0f);
    for (int32_t k = 0; k < 2; ++k) {
        engine::GameObject* node = Node("Side Story " + std::to_string(k), content->transform());
        auto* slot = node->AddComponent<SubStoryReplaySlot>();
        slot->replayManager = manager;
        slot->slotRect = Rect(node);
        slot->storyIdx = k;
        slot->backgroundImage = node->AddComponent<engine::Image>();
        // Only the detail node is switched off. Its children keep their own state, so opening the
        // detail shows the replay button at once while "Received" stays hidden until it is
        // switched on itself.
        engine::GameObject* detail = Hidden(Node("Detail", node->transform()));
        slot->detailPanel = detail;
        slot->detailBackgroundImage = detail->AddComponent<engine::Image>();
        slot->rewardIamge = Part<engine::Image>("Reward Skin", detail->transform());
        slot->rewardGetObj = Hidden(Node("Received", detail->transform()));
        MakeButton("Replay", detail->transform(), Vector2(0.0f, -200.0f), Vector2(300.0f, 90.0f),
                   [s = engine::Ref<SubStoryReplaySlot>(slot)] {
                       if (s) s->TouchReplayButton();
                   });
        slot->lockObj = Node("Lock", node->transform());
        // Index 0 marks the entry and index 1 its detail. The second mark is a child of the
        // detail, so it can be seen only while the entry is open, even if it has been switched on.
        slot->redObjects = {Hidden(Node("Red 0", node->transform())),
                            Hidden(Node("Red 1", detail->transform()))};
        node->AddComponent<engine::Button>()->onClick.AddListener(
            [s = engine::Ref<SubStoryReplaySlot>(slot)] {
                if (s) s->TouchSlot();
            });
        manager->storySlots.emplace_back(slot);
    }
    return manager;
}

void BuildStoryReplayPanel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* replay = root.AddComponent<StoryReplayPanel>();
    const engine::Ref<StoryReplayPanel> ref(replay);
    PopupFade* panel = MakePopup("Story Replay Main", root.transform());
    Rect(panel->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    replay->myPanel = panel;
    engine::GameObject* category = Node("Category Select", panel->transform());
    replay->categorySelectPanel = category;
    MakeButton("Chapter Stories", category->transform(), Vector2(0.0f, 200.0f), Vector2(700.0f, 300.0f),
               [ref] {
                   if (ref) ref->TouchChapterStory();
               });
    engine::Button* side = MakeButton("Side Stories", category->transform(), Vector2(0.0f, -200.0f),
                                      Vector2(700.0f, 300.0f), [ref] {
                                          if (ref) ref->TouchSubStory();
                                      });
    // A child of the side-story button, so the mark moves and hides with it; it is off until
    // something switches it on.
    replay->subStoryRed = Hidden(Node("Red", side->transform()));
    MakeButton("Close", panel->transform(), Vector2(440.0f, 860.0f), Vector2(120.0f, 120.0f),
               [p = engine::Ref<PopupFade>(panel)] {
                   if (p) p->FastClose();
               });
    // Both lists become children of the main popup after the category buttons, so an opened list
    // draws over them.
    replay->chapterStoryReplayManager = BuildChapterList(panel->transform());
    replay->subStoryReplayManager = BuildSideList(panel->transform());
    // These buttons are made here, not in the list builders, because they call StoryReplayPanel.
    // They read myPanel of each manager, so both lists must be built first.
    MakeButton("Close Chapter List", replay->chapterStoryReplayManager->myPanel->transform(),
               Vector2(420.0f, 780.0f), Vector2(120.0f, 120.0f), [ref] {
                   if (ref) ref->CloseChapterStoryReplayPanel();
               });
    MakeButton("Close Side List", replay->subStoryReplayManager->myPanel->transform(),
               Vector2(420.0f, 780.0f), Vector2(120.0f, 120.0f), [ref] {
                   if (ref) ref->CloseSubStoryReplayPanel();
               });
    MakeModal(*panel->gameObject());
    // Runs after the close buttons have been added, so the layout pass sees the finished windows.
    // Taking get() from each Ref gives the braced list plain PopupFade pointers to loop over.
    for (PopupFade* list :
         {replay->chapterStoryReplayManager->myPanel.get(), replay->subStoryReplayManager->myPanel.get()})
        DressWindow(*list->gameObject());
    // The slots' pictures keep their white: the lists tint them by what the player has earned.
    LabelControls(root.transform());
}

// The replay's story player: the lobby dialogue panel with its touch and skip turned to the replay,
// the lobby backdrops, its fade and the comic's place. It has no cut-scene driver of its own, so the
// boss-cleared part takes the screen back at its cut-scene lines at once.
void BuildReplayStoryCanvas(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    // A screen canvas of its own over the open story list (it had none, so a replay drew nothing and took
    // no tap, and the list's cover took the taps meant for the story).
    KeepOverPopups(root);
    root.AddComponent<engine::CanvasScaler>();
    engine::GameObject* panel = Node("Replay Story Panel", root.transform());
    StoryManager* story = BuildStoryPanel(*panel, StoryPanelKind::Lobby);
    const engine::Ref<StoryManager> ref(story);
    // BuildStoryPanel returns a panel made for the lobby, possibly with listeners already
    // attached. Without this clearing, any such listener would run along with the replay's on the
    // same tap.
    story->inputButton->onClick.RemoveAllListeners();
    story->inputButton->onClick.AddListener([ref] {
        if (ref) ref->TouchInputPanelReplay();
    });
    // Every button under the input panel other than the input button itself becomes a replay skip.
    // The true argument includes inactive buttons, so one that is shown later is rewired too. A
    // button added to the lobby panel for another purpose would also turn into a skip here.
    for (engine::Button* button : story->storyInputPanel->GetComponentsInChildren<engine::Button>(true)) {
        if (button == story->inputButton.get()) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([ref] {
            if (ref) ref->TouchReplaySkip();
        });
    }
    // The panel field points at the image's own object, so switching it off also hides the two
    // lobby backdrops, which are its children.
    story->storyBackgroundPanel = story->storyBackgroundImage->gameObject();
    engine::Transform* backdrop = story->storyBackgroundImage->transform();
    story->lobbyBack = Hidden(Node("Lobby Back", backdrop));
    story->lobbyBack2 = Hidden(Node("Lobby Back 2", backdrop));
    // Each call moves its node to the front of the sibling list, so the later call wins: the order
    // ends as Lobby Back 2, Lobby Back, then the rest. Lobby Back therefore draws over Lobby Back
    // 2, and both lie under the other children of the backdrop.
    story->lobbyBack->transform()->SetAsFirstSibling();
    story->lobbyBack2->transform()->SetAsFirstSibling();
    // The comic's parent hangs from the root, not from the story panel, so it can show while that
    // panel is off. It is created before the fade, which therefore covers the comic as well.
    story->tutorialWebtoonReplayParent = Node("Tutorial Webtoon Parent", root.transform())->transform();
    engine::GameObject* fade = Hidden(Node("Story Fade", root.transform()));
    Rect(fade)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    story->fadePanel = fade->AddComponent<engine::Image>();
    story->fadePanel->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Only the panel is switched off; the root canvas stays active and the story appears once the
    // panel is activated.
    panel->SetActive(false);
}

void BuildReplayMap(engine::GameObject& root) {
    // A 3D scene and not a UI tree: its parts come from GameObject::Create with mesh renderers,
    // and Rect must not be used on them.
    auto* map = root.AddComponent<ChapterStoryReplayMap>();
    // Creates one renderer and appends a material per chapter, so the index in the vector is the
    // chapter index. "Back" gives "ReplayBack0" to "ReplayBack7". The mapping holds only if the
    // vector is empty beforehand.
    const auto part = [&](const std::string& name,
                          std::vector<std::shared_ptr<engine::Material>>& materials) {
        engine::GameObject* object = engine::GameObject::Create(name, root.transform());
        for (int32_t c = 0; c < kChapters; ++c)
            materials.push_back(std::make_shared<engine::Material>("Replay" + name + std::to_string(c)));
        return object->AddComponent<engine::MeshRenderer>();
    };
    map->mapBackRenderer = part("Back", map->mapBackMaterials);
    map->mapGroundRenderer = part("Ground", map->mapGroundMaterials);
    engine::GameObject* gate = engine::GameObject::Create("Gate", root.transform());
    map->gateObj = gate;
    // Gate k and Gate Stand k belong together by index. All four hang from the gate object, so the
    // whole gate can be moved or hidden through gateObj.
    for (size_t k = 0; k < 2; ++k) {
        map->gateRenderers[k] = engine::GameObject::Create("Gate " + std::to_string(k), gate->transform())
                                    ->AddComponent<engine::MeshRenderer>();
        map->gateStandRenderers[k] =
            engine::GameObject::Create("Gate Stand " + std::to_string(k), gate->transform())
                ->AddComponent<engine::MeshRenderer>();
    }
    // These lists are indexed by chapter and not by gate half, and all three grow in step: entry c
    // of each belongs to the same chapter.
    for (int32_t c = 0; c < kChapters; ++c) {
        map->gateMaterials.push_back(std::make_shared<engine::Material>("ReplayGate" + std::to_string(c)));
        map->gateStandMaterials.push_back(
            std::make_shared<engine::Material>("ReplayGateStand" + std::to_string(c)));
        // Only the path is stored here. RegisterCastleScreenTemplates registers a template under
        // the same text, so the two strings must stay identical.
        map->mapDecoPrefabs.push_back("TarnhallCastle/Panel/Chapter Replay Deco/" + std::to_string(c));
    }
    // Inactive, so this camera draws nothing until the replay turns it on. It stands 6 above the
    // map and 6 behind the figure along z, at -8 against -2.
    engine::GameObject* cam = Hidden(engine::GameObject::Create("Story Cam", root.transform()));
    cam->transform()->SetLocalPosition(Vector3(0.0f, 6.0f, -8.0f));
    cam->AddComponent<engine::Camera>();
    map->storyCam = cam;
    engine::GameObject* npc = Hidden(engine::GameObject::Create("Figure", root.transform()));
    npc->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -2.0f));
    map->npcObj = npc;
    // The whole map starts switched off, so whoever creates it has to activate the root, and then
    // the camera and the figure separately.
    root.SetActive(false);
}

// The dungeon's castle prologue: the side-story panel with its fade and castle backdrop; its skip leaves
// for the dungeon.
void BuildDungeonLobbyPanel(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    auto* story = root.AddComponent<SubStoryManager>();
    const engine::Ref<SubStoryManager> ref(story);
    // Created first, so it lies beneath all that follows. It stays active but fully transparent,
    // whereas the castle picture over it is switched off as an object.
    auto* background = Part<engine::Image>("Story Background", root.transform());
    background->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    story->storyBackgroundImage = background;
    auto* castle = Part<engine::Image>("Castle Background", root.transform());
    Hidden(castle->gameObject());
    story->castleBackgroundImage = castle;
    engine::GameObject* input = Hidden(Node("Story Input Panel", root.transform()));
    story->storyInputPanel = input;
    // The panel itself is the button, so a tap anywhere on it reaches TouchInputPanel. The texts,
    // the next mark and the skip are its children and are shown and hidden with it.
    story->inputButton = ButtonOn(input, [ref] {
        if (ref) ref->TouchInputPanel();
    });
    story->storyText = Label("Story Text", input->transform());
    story->nameText = Label("Name Text", input->transform());
    story->nameText_JP = Label("Name Text JP", input->transform());
    story->nextButton = Hidden(Node("Next", input->transform()));
    story->subStoryExpImage = Hidden(Node("Side Story Explanation", root.transform()));
    // On the lines' panel, so that the skip shows only while a story is told.
    MakeButton("Skip", input->transform(), Vector2(420.0f, kSkipY), Vector2(220.0f, 100.0f), [ref] {
        if (ref) ref->SkipReplayCastle();
    });
    auto* fade = Part<engine::Image>("Lobby Story Fade", root.transform());
    Rect(fade->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    fade->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    // Created last, so it draws over the lines, the skip and the backdrops. Like the other fades
    // it needs both activation and a raised alpha to be seen.
    Hidden(fade->gameObject());
    story->lobbyStoryFadeImage = fade;
    LabelControls(root.transform());
    TintBareImages(root.transform());
}

// The survival story's prologue in the castle and the lobby: its touch area shows the lines; its skip
// leaves for the survival stage.
void BuildSurvivalLobbyPanel(engine::GameObject& root) {
    // Follows the arrangement of BuildDungeonLobbyPanel with its own manager type: no backdrops,
    // and two figures in their place. A change to the skip or the fade in one usually belongs in
    // the other.
    root.AddComponent<engine::RectTransform>();
    auto* story = root.AddComponent<SurvivalSubStoryManager>();
    const engine::Ref<SurvivalSubStoryManager> ref(story);
    engine::GameObject* input = Hidden(Node("Story Input Panel", root.transform()));
    story->storyInputPanel = input;
    story->inputButton = ButtonOn(input, [ref] {
        if (ref) ref->TouchInputPanel();
    });
    story->storyText = Label("Story Text", input->transform());
    story->nameText = Label("Name Text", input->transform());
    story->nextButton = Hidden(Node("Next", input->transform()));
    // The figures are siblings of the input panel, not children, so showing the lines does not
    // show them; each is switched on by itself.
    story->roDiGraphic = Hidden(Node("Rodi", root.transform()));
    story->demonGraphic = Hidden(Node("Demon", root.transform()));
    // On the lines' panel, so that the skip shows only while a story is told.
    MakeButton("Skip", input->transform(), Vector2(420.0f, kSkipY), Vector2(220.0f, 100.0f), [ref] {
        if (ref) ref->SkipReplayCastle();
    });
    auto* fade = Part<engine::Image>("Lobby Story Fade", root.transform());
    Rect(fade->gameObject())->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    fade->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    Hidden(fade->gameObject());
    story->lobbyStoryFadeImage = fade;
    LabelControls(root.transform());
    TintBareImages(root.transform());
}

void BuildTutorialWebtoon(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    engine::GameObject* canvas = BuildTutorialComicCanvas(root.transform());
    // Makes the comic active whatever state its builder left it in, so it is on as soon as this
    // template has been built.
    canvas->SetActive(true);
    // The canvas must carry a TextTypingEffect on its own object, since the fade below is stored
    // straight into that component. The fade is a child of the canvas, added last, so it covers
    // the comic's pages.
    auto* comic = canvas->GetComponent<TextTypingEffect>();
    engine::GameObject* fade = Hidden(Node("Replay Fade", canvas->transform()));
    Rect(fade)->SetSizeDelta(Vector2(1080.0f, 1920.0f));
    comic->replayFadeImage = fade->AddComponent<engine::Image>();
    comic->replayFadeImage->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

// Only records the builders; no screen is created here. Call it before anything asks for these
// paths. The panel paths are constants of the manager classes that use them, so the two sides
// cannot drift apart.
void RegisterCastleScreenTemplates() {
    engine::RegisterTemplate(CastleUIPanelManager::kWebtoonPanelPath, BuildWebtoonPanel);
    engine::RegisterTemplate(CastleUIPanelManager::kCollectionPanelPath, BuildCollectionPanel);
    engine::RegisterTemplate(CastleUIPanelManager::kStoryReplayPanelPath, BuildStoryReplayPanel);
    engine::RegisterTemplate(ChapterStoryReplayManager::kStoryCanvasPath, BuildReplayStoryCanvas);
    engine::RegisterTemplate(ChapterStoryReplayManager::kReplayMapPath, BuildReplayMap);
    engine::RegisterTemplate(ChapterStoryReplayManager::kTutorialWebtoonPath, BuildTutorialWebtoon);
    engine::RegisterTemplate(SubStoryReplayManager::kDungeonLobbyPath, BuildDungeonLobbyPanel);
    engine::RegisterTemplate(SubStoryReplayManager::kSurvivalLobbyPath, BuildSurvivalLobbyPanel);
    // The decorations are empty objects: the builder adds nothing, but each path stored by
    // BuildReplayMap still has a template behind it.
    for (int32_t c = 0; c < kChapters; ++c) {
        engine::RegisterTemplate("TarnhallCastle/Panel/Chapter Replay Deco/" + std::to_string(c),
                                 [](engine::GameObject&) {});
    }
    // The collection's preview models: monsters by enemy-table key, bosses by boss index + 1.
    for (int32_t k = 1; k <= 64; ++k)
        engine::RegisterTemplate("Collection_Enemy/" + std::to_string(k),
                                 [](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(); });
    // Paths are one ahead of the boss index: boss 0 is "Collection_Enemy/Boss/1" and boss 39 is
    // "Collection_Enemy/Boss/40".
    for (int32_t k = 1; k <= kBosses; ++k)
        engine::RegisterTemplate("Collection_Enemy/Boss/" + std::to_string(k),
                                 [](engine::GameObject& root) { root.AddComponent<engine::MeshRenderer>(); });
}

// Builds the permanent part of the castle screens under ui and returns the manager. Both arguments
// must be non-null: layer2D is dereferenced for the buttons, which become its children and so
// disappear whenever that layer is hidden.
CastleUIPanelManager* BuildCastleScreens(engine::Transform* ui, engine::GameObject* layer2D) {
    engine::GameObject* holder = engine::GameObject::Create("CastleUIPanelManager", ui);
    // The holder is off while the fields below are filled in, so whatever the manager does on
    // activation does not meet them unset. The matching SetActive(true) has to remain after the
    // last assignment.
    holder->SetActive(false);
    auto* panels = holder->AddComponent<CastleUIPanelManager>();
    panels->twoDimensionPanelParnet = layer2D;
    // The preview layer has no parent and stands at x = 2000, far from objects near the origin.
    // Its camera ends up at (2000, 1.5, 0) and the summon point at (2000, 0, 4), four units ahead
    // along z. Hiding the layer also stops the camera, which is its child.
    engine::GameObject* preview = Hidden(engine::GameObject::Create("Collection 3D Layer"));
    preview->transform()->SetPosition(Vector3(2000.0f, 0.0f, 0.0f));
    engine::GameObject* summon = engine::GameObject::Create("Enemy Summon Pos", preview->transform());
    summon->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 4.0f));
    engine::GameObject* previewCam = engine::GameObject::Create("Preview Camera", preview->transform());
    previewCam->transform()->SetLocalPosition(Vector3(0.0f, 1.5f, 0.0f));
    previewCam->AddComponent<engine::Camera>();
    panels->threeDimensionPanelParent = preview;
    // Each screen has a hidden parent of its own, so one can be shown without the others. They are
    // created after the manager's holder, directly under ui.
    panels->webtoonPanelParent = Hidden(Node("Webtoon Parent", ui));
    panels->collectionPanelParent = Hidden(Node("Collection Parent", ui));
    panels->storyReplayPanelParent = Hidden(Node("Story Replay Parent", ui));
    const engine::Ref<CastleUIPanelManager> ref(panels);
    // The three screens' buttons down the left side, wide enough for their labels at full size.
    engine::Transform* buttons = layer2D->transform();
    // The buttons step down by 140 with a height of 120, leaving a gap of 20: y = 700, 560 and
    // 420. Centred at x = -420 and 230 wide, they reach x = -535, just inside the left edge of a
    // 1080-wide screen.
    MakeButton("Webtoon Button", buttons, Vector2(-420.0f, 700.0f), Vector2(230.0f, 120.0f), [ref] {
        if (ref) ref->TouchWebtoonButton();
    });
    MakeButton("Collection Button", buttons, Vector2(-420.0f, 560.0f), Vector2(230.0f, 120.0f), [ref] {
        if (ref) ref->TouchCollcectionButton();
    });
    engine::Button* story =
        MakeButton("Story Replay Button", buttons, Vector2(-420.0f, 420.0f), Vector2(230.0f, 120.0f), [ref] {
            if (ref) ref->TouchStoryButton();
        });
    // The story button is the only one of the three the manager keeps, together with its red mark,
    // which is a child of the button and starts hidden.
    panels->storyReplayButton = story->gameObject();
    panels->storyReplayRed = Hidden(Node("Red", story->transform()));
    holder->SetActive(true);
    return panels;
}

}  // namespace content::scenes
