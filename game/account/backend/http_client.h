#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/net/http_client.h"

// The one transport to the game's backend: a POST of a JSON text to a full URL whose single answer goes
// to a reply callback on the main thread. Foreground posts allow one request in flight, raise the
// network-wait overlay while it is, and send most failures a second time; background posts do neither.
// The transport also holds the installation's session with the backend: a sign-in reply gives a
// credential in a reply header, and every later request carries it back in the same header.
class HTTPClient : public engine::Behaviour {
public:
    static HTTPClient* Instance;

    using ReplyCallback = std::function<void(const engine::HttpResponse&)>;

    static constexpr int32_t kTimeoutMs = 18000;
    // What a reply without body reads as.
    static constexpr const char* kNoBodyText = "NULL CHECK";

    // How the first answer of a post is handled.
    enum class FirstAnswer : int32_t {
        Success = 0,  // handed to the callback
        NoBody = 1,   // handed over with status 500, not sent again
        Timeout = 2,  // the body mentions "timeout": handed over, not sent again
        Resend = 3,   // any other failure: sent once more, the second answer is final
    };

    // The header that carries the session credential both ways.
    static constexpr const char* kSessionHeader = "X-Session";
    // The longest credential kept; a longer header is ignored.
    static constexpr size_t kMaxSessionLength = 256;

    // A foreground request is in flight.
    bool connecting = false;

    // The credential of the last sign-in (a newer one replaces it); empty before any.
    const std::string& session() const { return session_; }

    // Foreground post: dropped without callback while another is in flight; otherwise the callback is
    // called exactly once.
    void POST_New(const std::string& url, const std::string& input, ReplyCallback callback);
    // Background post: no overlay, no one-request rule; the callback is called exactly once.
    void POST_New_BackGround(const std::string& url, const std::string& input, ReplyCallback callback);

    static FirstAnswer Classify(const engine::HttpResponse& response);
    // The body decoded as text; "NULL CHECK" for a reply without body bytes.
    static std::string BodyText(const engine::HttpResponse& response);
    static bool IsSuccess(const engine::HttpResponse& response);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One send: a fresh request with the transport's fixed settings and the credential, when there is one.
    static void Send(const std::string& url, const std::string& input, const std::string& session,
                     ReplyCallback onAnswer);
    // Keeps the credential a reply carries.
    void KeepSession(const engine::HttpResponse& response);
    void FinishForeground(const engine::HttpResponse& response, const ReplyCallback& callback,
                          bool lowerOverlay);

    std::string session_;
};
