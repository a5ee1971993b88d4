#include "content/scenes/story_panels.h"

#include <memory>
#include <string>

#include "content/scenes/control_labels.h"
#include "content/scenes/scene_parts.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/animation/skeleton_data_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/foundation/localisation/localized_text.h"
#include "game/story/story_manager.h"
#include "game/story/text_typing_effect.h"

namespace content::scenes {

namespace {

// The tutorial story's voice switch reads the state it is in: "Voice on" until a press mutes it.
class VoiceSwitchLook : public engine::Behaviour {
public:
    engine::Ref<StoryManager> story;
    engine::Ref<engine::Text> label;

protected:
    void LateUpdate() override {
        if (!story || !label) return;
        const int32_t state = story->isMuteTutorial ? 1 : 0;
        if (state == shown_) return;
        shown_ = state;
        label->text = TableText(state == 1 ? "UI_Story_Voice_Off" : "UI_Story_Voice_On");
    }

private:
    int32_t shown_ = -1;
};

// The portraits' expressions: the player's character has nine, the others the first five of them.
std::shared_ptr<const engine::SkeletonDataAsset> PortraitData(const std::string& name) {
    auto data = std::make_shared<engine::SkeletonDataAsset>(name);
    data->AddAnimation("normal", 2.0f);
    for (int i = 1; i <= 8; ++i) data->AddAnimation("emotion" + std::to_string(i), 2.0f);
    return data;
}

engine::SkeletonGraphic* Portrait(const std::string& name, engine::Transform* parent) {
    auto* figure = Part<engine::SkeletonGraphic>(name, parent);
    figure->skeletonDataAsset = PortraitData(name);
    figure->startingAnimation = "normal";
    figure->startingLoop = true;
    figure->Initialize(true);
    figure->gameObject()->SetActive(false);
    return figure;
}

// A touch anywhere on the screen goes to `button`: it covers the whole canvas with an image that is not
// seen but takes the touches.
void TouchArea(engine::Button& button) {
    auto* rect = button.gameObject()->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    auto* image = button.gameObject()->AddComponent<engine::Image>();
    image->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

// A dialogue text's place, size and font size on the canvas.
void Place(engine::Text& text, engine::Vector2 at, engine::Vector2 size, int32_t fontSize) {
    auto* rect = text.gameObject()->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
    text.fontSize = fontSize;
}

}  // namespace

StoryManager* BuildStoryPanel(engine::GameObject& root, StoryPanelKind kind) {
    const bool tutorial = kind == StoryPanelKind::Tutorial;
    auto* story = root.AddComponent<StoryManager>();
    // The dark backdrop holds the dialogue: hiding it (the lobby's skip) hides the whole dialogue.
    auto* backdrop = Part<engine::Image>("Story Background", root.transform());
    backdrop->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    story->storyBackgroundImage = backdrop;
    engine::Transform* at = backdrop->transform();

    story->demonGraphic = Portrait("Demon Graphic", at);
    story->roDiGraphic = Portrait("RoDi Graphic", at);
    if (tutorial) {
        story->npcGraphic = Portrait("Npc Graphic", at);
        // Rodi is a silhouette until she steps into the light.
        story->roDiGraphic->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    } else {
        story->lobbyGodGraphic = Portrait("Lobby God Graphic", at)->gameObject();
        story->lobbyPristGraphic = Portrait("Lobby Prist Graphic", at)->gameObject();
        engine::GameObject* boss = Node("Boss Portrait", at);
        story->npcImage = Part<engine::Image>("Boss Image", boss->transform());
        story->npcRT = story->npcImage->gameObject()->GetComponent<engine::RectTransform>();
        boss->SetActive(false);
        story->npcObject = boss;
    }

    engine::GameObject* input = Node("Story Input Panel", at);
    story->storyInputPanel = input;
    auto* button = Part<engine::Button>("Input Button", input->transform());
    TouchArea(*button);
    story->inputButton = button;
    StoryManager* player = story;
    if (tutorial) {
        button->onClick.AddListener([player] { player->TouchTutorialInputPanel(); });
        story->left_bar = Node("Left Bar", input->transform());
        story->right_bar = Node("Right Bar", input->transform());
        // The voice switch: a press mutes or unmutes the story's voice, and its face says which it is now.
        story->muteImage = Part<engine::Image>("Mute Button", input->transform());
        auto* muteRect = story->muteImage->gameObject()->GetComponent<engine::RectTransform>();
        muteRect->SetSizeDelta(engine::Vector2(220.0f, 100.0f));
        muteRect->SetAnchoredPosition(engine::Vector2(-390.0f, 860.0f));
        story->muteImage->color = engine::Color(0.2f, 0.22f, 0.3f, 0.9f);
        story->muteSprites[0] = engine::Sprite::Create("story_voice_on", 220.0f, 100.0f);
        story->muteSprites[1] = engine::Sprite::Create("story_voice_off", 220.0f, 100.0f);
        story->muteImage->sprite = story->muteSprites[0];
        story->muteImage->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
            [player] { player->MuteTutorialStoryVoice(); });
        engine::Text* muteLabel = PutText("Label", story->muteImage->transform(), std::string(),
                                          engine::Vector2::zero, engine::Vector2(210.0f, 96.0f), 34);
        auto* look = story->muteImage->gameObject()->AddComponent<VoiceSwitchLook>();
        look->story = story;
        look->label = muteLabel;
    } else {
        button->onClick.AddListener([player] { player->TouchInputPanel(); });
        auto* skip = Part<engine::Button>("Skip Button", input->transform());
        auto* skipRect = skip->gameObject()->GetComponent<engine::RectTransform>();
        // In the dialogue box's top right corner, beside the speaker's name: clear of the lobby's top bar
        // and options button, which a story told in the lobby keeps over it, and of the lobby's buttons.
        skipRect->SetSizeDelta(engine::Vector2(220.0f, 80.0f));
        skipRect->SetAnchoredPosition(engine::Vector2(400.0f, -430.0f));
        Paint(skip->gameObject(), engine::Color(0.2f, 0.22f, 0.3f, 0.9f));
        engine::Text* skipLabel = PutText("Label", skip->transform(), std::string(), engine::Vector2::zero,
                                          engine::Vector2(210.0f, 76.0f), 40);
        skipLabel->gameObject()->AddComponent<LocalizedText>()->SetKey("UI_Skip");
        if (kind == StoryPanelKind::Stage) {
            skip->onClick.AddListener([player] { player->SkipStory(); });
        } else {
            skip->onClick.AddListener([player] { player->SkipLobbyStory(); });
        }
    }
    // The dialogue's box across the foot of the screen: the speaker's name and the line read on it, not
    // on whatever screen lies under the story. It takes no taps (the touch area under it does).
    auto* box = Part<engine::Image>("Dialogue Box", input->transform());
    box->color = engine::Color(0.03f, 0.04f, 0.07f, 0.95f);
    box->raycastTarget = false;
    Put(box->gameObject(), engine::Vector2(0.0f, -600.0f), engine::Vector2(1040.0f, 480.0f));
    // The skip lies on the box.
    if (engine::Transform* skip = input->transform()->Find("Skip Button")) skip->SetAsLastSibling();
    story->storyText = Part<engine::Text>("Story Text", input->transform());
    story->storyText->supportRichText = true;
    story->storyText->raycastTarget = false;
    Place(*story->storyText, engine::Vector2(0.0f, -640.0f), engine::Vector2(960.0f, 320.0f), 44);
    story->nameText = Part<engine::Text>("Name Text", input->transform());
    story->nameText->raycastTarget = false;
    Place(*story->nameText, engine::Vector2(-190.0f, -430.0f), engine::Vector2(640.0f, 80.0f), 44);
    story->nextButton = Node("Next Button", input->transform());
    story->nextButton->SetActive(false);
    story->bangImage = Node("Bang Image", at)->GetComponent<engine::RectTransform>();
    story->bangImage->gameObject()->SetActive(false);
    story->dryadFace = Node("Dryad Face", at);
    story->dryadFace->SetActive(false);
    story->voiceAudioSource = root.AddComponent<engine::AudioSource>();
    if (!tutorial) input->SetActive(false);
    return story;
}

engine::GameObject* BuildTutorialStoryCanvas(engine::Transform* parent) {
    engine::GameObject* canvas = Node("Story Canvas", parent);
    canvas->SetActive(false);
    engine::GameObject* panel = Node("Tutorial Story Panel", canvas->transform());
    BuildStoryPanel(*panel, StoryPanelKind::Tutorial);
    return canvas;
}

engine::GameObject* BuildTutorialComicCanvas(engine::Transform* parent) {
    constexpr int kPages = 6;
    constexpr int kTextsPerPage = 2;
    engine::GameObject* canvas = Node("Webtoon Canvas", parent);
    canvas->SetActive(false);
    auto* comic = canvas->AddComponent<TextTypingEffect>();
    // The comic is read two pages to a screen, one above the other: each page a panel nearly as wide as
    // the screen with its number in its corner and its two balloons, the first high on the page and the
    // second low, each a light box with its caption.
    auto* backdrop = canvas->AddComponent<engine::Image>();
    backdrop->color = engine::Color(0.05f, 0.05f, 0.08f, 1.0f);
    backdrop->raycastTarget = false;
    canvas->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(1080.0f, 1920.0f));
    constexpr engine::Vector2 kPageSize{1000.0f, 900.0f};
    for (int page = 0; page < kPages; ++page) {
        auto* image = Part<engine::Image>("Page " + std::to_string(page), canvas->transform());
        image->color = engine::Color(0.22f, 0.24f, 0.32f, 1.0f);
        image->raycastTarget = false;
        auto* pageRect = image->gameObject()->GetComponent<engine::RectTransform>();
        pageRect->SetSizeDelta(kPageSize);
        pageRect->SetAnchoredPosition(engine::Vector2(0.0f, page % 2 == 0 ? 470.0f : -470.0f));
        image->gameObject()->SetActive(page < 2);
        comic->PageImage.emplace_back(image);
        auto* number = Part<engine::Text>("Page Number", image->transform());
        number->text = std::to_string(page + 1);
        number->raycastTarget = false;
        number->alignment = engine::TextAnchor::UpperRight;
        number->color = engine::Color(0.85f, 0.85f, 0.9f, 1.0f);
        Place(*number, engine::Vector2(420.0f, 400.0f), engine::Vector2(120.0f, 70.0f), 48);
        for (int k = 0; k < kTextsPerPage; ++k) {
            const int n = page * kTextsPerPage + k;
            engine::GameObject* balloon = Node("Balloon " + std::to_string(n), image->transform());
            auto* box = balloon->AddComponent<engine::Image>();
            box->color = engine::Color(0.96f, 0.95f, 0.9f, 1.0f);
            box->raycastTarget = false;
            auto* balloonRect = balloon->GetComponent<engine::RectTransform>();
            balloonRect->SetSizeDelta(engine::Vector2(820.0f, 300.0f));
            balloonRect->SetAnchoredPosition(
                engine::Vector2(k == 0 ? -50.0f : 50.0f, k == 0 ? 190.0f : -230.0f));
            TextTypingClass text;
            text.page = page;
            text.UI_Text = Part<engine::Text>("Text", balloon->transform());
            text.UI_Text->raycastTarget = false;
            text.UI_Text->color = engine::Color(0.1f, 0.1f, 0.12f, 1.0f);
            text.UI_Text->alignment = engine::TextAnchor::MiddleCenter;
            Place(*text.UI_Text, engine::Vector2::zero, engine::Vector2(780.0f, 270.0f), 42);
            // The second text of the last two pages closes with the player's name; the last page's
            // balloons pop up as their texts play.
            text.nickname = n == 9 || n == 10;
            text.popup = page == kPages - 1;
            comic->textTypingClass.push_back(text);
        }
    }
    // The sound words, large and slanted in the gutter between the two pages.
    for (int k = 0; k < 2; ++k) {
        auto* word = Part<engine::Text>("Sound Word " + std::to_string(k), canvas->transform());
        word->raycastTarget = false;
        word->fontStyle = engine::FontStyle::BoldAndItalic;
        word->color = engine::Color(1.0f, 0.85f, 0.3f, 1.0f);
        word->alignment = engine::TextAnchor::MiddleCenter;
        Place(*word, engine::Vector2(k == 0 ? -300.0f : 300.0f, 0.0f), engine::Vector2(420.0f, 40.0f), 34);
        comic->backTexts.emplace_back(word);
    }
    comic->nextImage = Node("Next Image", canvas->transform());
    comic->nextImage->SetActive(false);
    auto* touch = Part<engine::Button>("Touch Button", canvas->transform());
    TouchArea(*touch);
    touch->onClick.AddListener([comic] { comic->NextPage(false); });
    return canvas;
}

}  // namespace content::scenes
