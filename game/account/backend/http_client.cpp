/*
 * Posts JSON to the backend and hands the reply to a callback, resending once after some failures.
 * Foreground posts run one at a time under the loading overlay, while background posts skip both
 * the overlay and the busy flag. Both paths classify the first answer and share one session, which
 * a successful reply can replace and later sends carry. Callbacks still run if the client object
 * has been destroyed meanwhile.
 */
#include "game/account/backend/http_client.h"

#include <memory>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/net/http_client_system.h"
#include "game/account/backend/server_loading_manager.h"

HTTPClient* HTTPClient::Instance = nullptr;

void HTTPClient::Awake() {
    if (Instance != nullptr && Instance != this) {
        // A second client removes its whole game object and leaves Instance with the first.
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void HTTPClient::OnDestroy() {
    // A destroyed duplicate must not clear the pointer to the live client.
    if (Instance == this) Instance = nullptr;
}

bool HTTPClient::IsSuccess(const engine::HttpResponse& response) {
    return response.isSuccess();
}

std::string HTTPClient::BodyText(const engine::HttpResponse& response) {
    // A missing and an empty body give the same marker text, which Classify compares against.
    if (!response.body || response.body->empty()) return kNoBodyText;
    return *response.body;
}

HTTPClient::FirstAnswer HTTPClient::Classify(const engine::HttpResponse& response) {
    if (IsSuccess(response)) return FirstAnswer::Success;
    const std::string text = BodyText(response);
    if (text == kNoBodyText) return FirstAnswer::NoBody;
    // The search is case-sensitive and reached only for failed replies that have a body; other
    // such replies are sent again.
    if (text.find("timeout") != std::string::npos) return FirstAnswer::Timeout;
    return FirstAnswer::Resend;
}

void HTTPClient::Send(const std::string& url, const std::string& input, const std::string& session,
                      ReplyCallback onAnswer) {
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = url;
    request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    // Before a session is known the header is left out rather than sent empty.
    if (!session.empty()) request.headers.emplace_back(kSessionHeader, session);
    request.body = input;
    request.timeoutMs = kTimeoutMs;
    request.reuseConnection = false;
    engine::Http().Send(std::move(request), std::move(onAnswer));
}

void HTTPClient::KeepSession(const engine::HttpResponse& response) {
    // Only a sign-in reply carries the header; any reply that does names the session to use from now on.
    if (!response.isSuccess()) return;
    const std::string* credential = response.FindHeader(kSessionHeader);
    // An empty or overlong value is ignored and the current session stays in use.
    if (!credential || credential->empty() || credential->size() > kMaxSessionLength) return;
    session_ = *credential;
}

void HTTPClient::FinishForeground(const engine::HttpResponse& response, const ReplyCallback& callback,
                                  bool lowerOverlay) {
    KeepSession(response);
    if (lowerOverlay && ServerLoadingManager::instance) ServerLoadingManager::instance->ServerLoading(false);
    // Cleared before the callback runs, so the callback can start the next POST_New; otherwise
    // that call would be dropped as busy. The session is stored earlier for the same reason.
    connecting = false;
    if (callback) callback(response);
}

void HTTPClient::POST_New(const std::string& url, const std::string& input, ReplyCallback callback) {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable &&
        ServerLoadingManager::instance) {
        // This only raises the panel; the request below is still attempted.
        ServerLoadingManager::instance->ShowServerErrorPanel();
    }
    // A call made while another is in flight is dropped, and its callback is never run.
    if (connecting) return;
    connecting = true;
    if (ServerLoadingManager::instance) ServerLoadingManager::instance->ServerLoading(true);

    engine::Ref<HTTPClient> self(this);
    // Shared so that the handlers of the first and second answers can use the same callback
    // without copying it.
    auto shared = std::make_shared<ReplyCallback>(std::move(callback));
    // The address and body are captured by value, because the caller's strings may be gone when a
    // resend needs them.
    Send(url, input, session_, [self, shared, url, input](const engine::HttpResponse& first) {
        switch (Classify(first)) {
            case FirstAnswer::Success:
                if (self) {
                    self->FinishForeground(first, *shared, true);
                } else if (*shared) {
                    (*shared)(first);
                }
                return;
            case FirstAnswer::NoBody:
            case FirstAnswer::Timeout: {
                engine::HttpResponse handed = first;
                // A reply without a body is handed on as status 500; a timeout reply keeps its own
                // status.
                if (Classify(first) == FirstAnswer::NoBody) handed.status = 500;
                // The overlay stays up, so its own count brings up the server-error panel.
                if (self) {
                    self->FinishForeground(handed, *shared, false);
                } else if (*shared) {
                    (*shared)(handed);
                }
                return;
            }
            case FirstAnswer::Resend:
                if (ServerLoadingManager::instance) ServerLoadingManager::instance->ServerLoading(true);
                // The session is read again, since a background reply may have replaced it while
                // this request was waiting.
                Send(url, input, self ? self->session_ : std::string(),
                     [self, shared](const engine::HttpResponse& second) {
                         if (self) {
                             // The second answer is final whatever it says, so one call sends at
                             // most two requests.
                             self->FinishForeground(second, *shared, true);
                         } else if (*shared) {
                             (*shared)(second);
                         }
                     });
                return;
        }
    });
}

// Neither checks nor sets `connecting`, so background posts may overlap each other and a
// foreground post.
void HTTPClient::POST_New_BackGround(const std::string& url, const std::string& input,
                                     ReplyCallback callback) {
    engine::Ref<HTTPClient> self(this);
    auto shared = std::make_shared<ReplyCallback>(std::move(callback));
    Send(url, input, session_, [self, shared, url, input](const engine::HttpResponse& first) {
        const FirstAnswer kind = Classify(first);
        if (kind == FirstAnswer::Resend) {
            Send(url, input, self ? self->session_ : std::string(),
                 [self, shared](const engine::HttpResponse& second) {
                     // The session is stored before the callback, so a request started there
                     // already uses the new one.
                     if (self) self->KeepSession(second);
                     if (*shared) (*shared)(second);
                 });
            return;
        }
        if (self) self->KeepSession(first);
        engine::HttpResponse handed = first;
        // Only the copy handed to the callback is changed, as the received response is const.
        if (kind == FirstAnswer::NoBody) handed.status = 500;
        if (*shared) (*shared)(handed);
    });
}
