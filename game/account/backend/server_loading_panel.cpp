/*
 * Composes the overlay's caption line: Start stores its parts and writes the text, and later
 * enables refresh the user id and the clock through StartSetTime. Version, platform and language
 * stay as Start read them.
 */
#include "game/account/backend/server_loading_panel.h"

#include <cstdint>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/text/date_time.h"
#include "game/account/backend/server_function.h"
#include "game/account/record/player_info.h"

ServerLoadingPanel* ServerLoadingPanel::instance = nullptr;

void ServerLoadingPanel::Awake() {
    if (instance == nullptr) instance = this;
}

void ServerLoadingPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string ServerLoadingPanel::UserIdText() {
    // A missing player record counts as id 0, which gives an empty string.
    const int32_t id = PlayerInfo::instance ? PlayerInfo::instance->Record().userID : 0;
    return id == 0 ? std::string() : std::to_string(id);
}

void ServerLoadingPanel::Start() {
    b = engine::Application::version() + ".36";
    c = engine::Application::platformName();
    d = engine::SystemLanguageName(engine::Application::systemLanguage());
    e = UserIdText();
    cached_ = true;
    Write();
}

void ServerLoadingPanel::OnEnable() {
    // Until Start has stored the parts, cached_ is false and enabling writes nothing; Start does
    // the first write itself.
    if (cached_ && gameObject()->activeInHierarchy()) StartSetTime();
}

void ServerLoadingPanel::StartSetTime() {
    e = UserIdText();
    Write();
}

std::string ServerLoadingPanel::Caption() const {
    // The server's clock is the game's day clock, nine hours ahead of UTC: the line says so, as a "Z" would
    // claim UTC itself.
    const engine::DateTime now = ServerFunctionAccount::ServerNow();
    // An application version of "1.2" is stored as "1.2.36", so the line begins "v1.2.36".
    return "v" + b + " " + c + "(" + d + ") " + e + ", " + now.ToString("yyyy-MM-dd HH:mm:ss") + " UTC+9";
}

void ServerLoadingPanel::Write() {
    if (myText) myText->text = Caption();
}
