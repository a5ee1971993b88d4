/*
 * Plays a scripted scene in a coroutine, then hands the pace over to taps. StartTutorial fills in
 * the speaker's name and starts Opening, which drives the dimmer's alpha up, down and part way up
 * again, shows the input panel and calls TouchInputPanel itself for the first line. After that
 * each accepted tap advances currentIdx and starts FadeInText, which locks the input button until
 * its line is fully visible.
 */
#include "game/stage/objects/save_point_stage_tutorial.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "game/foundation/design_data/data_manager.h"
#include "game/foundation/localisation/localization_service.h"
#include "game/hero/joy_stick.h"
#include "game/hero/player_status.h"
#include "game/stage/camera/follow_cam.h"

std::string SavePointStageTutorial::Unescape(const std::string& raw) {
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // The bound check lets a lone backslash at the very end be copied as it is. Any other pair
        // keeps its backslash too, so a written \t comes out as the same two characters.
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            if (raw[i + 1] == 'n') {
                out += '\n';
                // Steps over the escaped letter; without it the n would also be appended after the
                // line break.
                ++i;
                continue;
            }
            if (raw[i + 1] == '"') {
                out += '"';
                ++i;
                continue;
            }
        }
        out += raw[i];
    }
    return out;
}

void SavePointStageTutorial::SetAlpha(engine::Graphic* graphic, float a) {
    if (graphic) graphic->color.a = a;
}

void SavePointStageTutorial::StartTutorial() {
    const DataManager* data = DataManager::instance;
    if (data && nameText) {
        const auto priest = data->npcInfo.find(1);
        if (priest != data->npcInfo.end())
            nameText->text = priest->second.npcFirstName + " " + priest->second.npcLastName;
    }
    StartCoroutine(Opening());
}

engine::Routine SavePointStageTutorial::Opening() {
    engine::Graphic* dimmer = storyBackgroundImage.get();
    SetAlpha(dimmer, 0.0f);
    co_await engine::WaitForSeconds(1.0f);
    float a = 0.0f;
    while (a < 1.0f) {
        SetAlpha(dimmer, a);
        // Alpha grows by elapsed seconds, so the fade takes about one second at any frame rate.
        a += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (joyStick) joyStick->EndDrag();
    while (a > 0.0f) {
        SetAlpha(dimmer, a);
        a -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (bangImage) {
        engine::Vector3 at = engine::Vector3::zero;
        // The follow camera's own camera is preferred over the main one. With no camera or no hero
        // the point stays zero and the mark lands at (50, 100); a hero at screen point (400, 300)
        // puts it at (450, 400).
        const engine::Camera* cam =
            FollowCam::instance ? FollowCam::instance->mainCam.get() : engine::Camera::main();
        if (cam && PlayerStatus::instance)
            at = cam->WorldToScreenPoint(PlayerStatus::instance->transform()->position());
        bangImage->transform()->SetPosition(engine::Vector3(at.x + 50.0f, at.y + 100.0f, 0.0f));
        bangImage->gameObject()->SetActive(true);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (bangImage) bangImage->gameObject()->SetActive(false);
    a = 0.0f;
    // Stops near 0.4, which leaves the scene partly dimmed behind the dialogue.
    while (a < 0.4f) {
        SetAlpha(dimmer, a);
        a += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    if (npcPrist) npcPrist->SetActive(true);
    if (storyInputPanel) storyInputPanel->SetActive(true);
    TouchInputPanel();
}

void SavePointStageTutorial::TouchInputPanel() {
    // Taps while a line fades in do nothing: the input is disabled until it is fully shown.
    if (inputButton && !inputButton->interactable && currentIdx >= 0) return;
    if (nextButton) nextButton->SetActive(false);
    ++currentIdx;
    // The index runs from -1 to 0, 1 and 2 for the three text keys; the fourth call makes it 3 and
    // hides the whole object.
    if (currentIdx > 2) {
        gameObject()->SetActive(false);
        return;
    }
    LocalizationService* texts = LocalizationService::Instance();
    const std::string raw =
        texts ? texts->GetTextByKey("Stage_Tutorial_SavePoint_" + std::to_string(currentIdx)) : std::string();
    if (storyText) storyText->text = Unescape(raw);
    StartCoroutine(FadeInText());
}

engine::Routine SavePointStageTutorial::FadeInText() {
    if (inputButton) inputButton->interactable = false;
    float a = 0.0f;
    while (a < 1.0f) {
        SetAlpha(storyText.get(), a);
        // The factor 2 makes the text appear in about half a second.
        a += 2.0f * engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop's last write is below 1, so full opacity is set here before input is unlocked.
    SetAlpha(storyText.get(), 1.0f);
    if (inputButton) inputButton->interactable = true;
    if (nextButton) nextButton->SetActive(true);
}
