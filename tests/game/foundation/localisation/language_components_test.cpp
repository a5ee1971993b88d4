/*
 * Runs two components on game objects inside an EngineTest world. WendrelLocalizer picks one of
 * its three strings by the language name stored under "localization", or by the device language
 * when none is stored, and writes it to the text component on its own object as it starts; so a
 * test sets the language first, adds the component, steps a frame and then reads the text.
 * FontChanger acts at once when ChangeAllFonts is called and takes its font from Resources, so the
 * font has to be registered before the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"
#include "game/foundation/localisation/font_asset.h"
#include "game/foundation/localisation/font_changer.h"
#include "game/foundation/localisation/wendrel_localizer.h"
#include "tests/support/engine_test.h"

namespace {

class LanguageComponentsTest : public test_support::EngineTest {
protected:
    void SetDeviceLanguage(engine::SystemLanguage language) {
        // The facts are written back as a whole, so they are copied first to keep the other values
        // as they were.
        engine::ApplicationFacts facts = engine::Application::facts();
        facts.systemLanguage = language;
        engine::Application::SetFacts(facts);
    }

    // A label with the three texts; the component chooses when it starts (next frame).
    engine::GameObject* MakeLabel(bool text3D) {
        // The flag decides both which text component is added and what Text3D says, so the two
        // agree in each label made here.
        engine::GameObject* object = engine::GameObject::Create("Label");
        if (text3D) {
            object->AddComponent<engine::TextMesh>();
        } else {
            object->AddComponent<engine::Text>();
        }
        auto* localizer = object->AddComponent<WendrelLocalizer>();
        // The doubled backslash stores a backslash and an "n" as two characters. The expected
        // texts hold a real line feed, so the component has to convert the pair.
        localizer->kor_string = "안녕\\n하세요";
        localizer->jap_string = "こんにちは";
        localizer->eng_string = "Hello\\nthere";
        localizer->Text3D = text3D;
        return object;
    }
};

TEST_F(LanguageComponentsTest, ThreeTextLabelFollowsTheStoredName) {
    // A stored name other than Korean or Japanese, such as "French", ends at the English text.
    const struct {
        const char* stored;
        const char* expected;
    } cases[] = {{"Korean", "안녕\n하세요"}, {"Japanese", "こんにちは"}, {"French", "Hello\nthere"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetString("localization", c.stored);
        // The chosen table does not matter.
        engine::PlayerPrefs::SetInt("Language", 0);
        engine::GameObject* label = MakeLabel(false);
        StepFrames(1);
        EXPECT_EQ(label->GetComponent<engine::Text>()->text, c.expected);
    }
}

TEST_F(LanguageComponentsTest, ThreeTextLabelUsesTheDeviceLanguageWithoutStoredName) {
    SetDeviceLanguage(engine::SystemLanguage::Japanese);
    engine::GameObject* mesh = MakeLabel(true);
    StepFrames(1);
    EXPECT_EQ(mesh->GetComponent<engine::TextMesh>()->text, "こんにちは");

    // Chosen once: a later change of the stored name does not change it.
    engine::PlayerPrefs::SetString("localization", "Korean");
    StepFrames(2);
    EXPECT_EQ(mesh->GetComponent<engine::TextMesh>()->text, "こんにちは");
}

TEST_F(LanguageComponentsTest, ThreeTextLabelWithoutItsTextComponentDoesNothing) {
    engine::GameObject* object = engine::GameObject::Create("Bare");
    auto* localizer = object->AddComponent<WendrelLocalizer>();
    // The flag asks for a TextMesh that the object lacks. The start must neither fail nor add one.
    localizer->Text3D = true;
    StepFrames(1);
    EXPECT_EQ(object->GetComponent<engine::TextMesh>(), nullptr);
}

TEST_F(LanguageComponentsTest, ThaiFontGoesToEveryTextButFrozenOnes) {
    engine::Resources::Register<FontAsset>("Font/Thai", std::make_shared<FontAsset>(FontAsset{"Thai"}));
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Text>();
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    auto* inactive = hidden->AddComponent<engine::Text>();
    hidden->SetActive(false);
    engine::GameObject* frozenObject = engine::GameObject::Create("Frozen");
    // The tag sits on the object, not on the text, and is what keeps the font from being replaced.
    frozenObject->tag = "Font_Freeze";
    auto* frozen = frozenObject->AddComponent<engine::Text>();
    auto* disabled = engine::GameObject::Create("Disabled")->AddComponent<engine::Text>();
    disabled->SetEnabled(false);
    auto* mesh = engine::GameObject::Create("Mesh")->AddComponent<engine::TextMesh>();
    mesh->font = "Arial";

    auto* changer = engine::GameObject::Create("Changer")->AddComponent<FontChanger>();
    changer->ChangeAllFonts();
    EXPECT_EQ(plain->font, "Thai");
    EXPECT_EQ(inactive->font, "Thai");
    EXPECT_EQ(disabled->font, "Thai");
    EXPECT_EQ(frozen->font, "Arial");
    // Only user-interface texts change.
    EXPECT_EQ(mesh->font, "Arial");
}

TEST_F(LanguageComponentsTest, WithoutTheThaiFontNothingChanges) {
    auto* plain = engine::GameObject::Create("Plain")->AddComponent<engine::Text>();
    engine::GameObject::Create("Changer")->AddComponent<FontChanger>()->ChangeAllFonts();
    // "Arial" is what a new Text starts with, so finding it here means the call wrote nothing.
    EXPECT_EQ(plain->font, "Arial");
}

}  // namespace
