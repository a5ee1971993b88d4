/*
 * Turns client requests into lobby chat lines and answers each with a short word. A bind checks
 * the ticket and ties the sending connection to an account and nickname in bindings_. A say or an
 * announcement needs that binding, passes its content checks, then spends a token of the account's
 * bucket, and only then is published. A disconnect advisory removes the binding but leaves the
 * buckets. SetConnection comes before the handlers, since answers and lines go out on connection_.
 */
#include "tools/social_keeper/chat_keeper.h"

#include <nats/nats.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "engine/net/chat_client.h"
#include "engine/net/chat_subjects.h"
#include "engine/net/room_protocol.h"
#include "tools/local_backend/chat_ticket.h"
#include "tools/social_keeper/plaza_keeper.h"
#include "tools/social_keeper/requester.h"

namespace social_keeper {

namespace subjects = engine::chat_subjects;

namespace {

std::string_view Payload(natsMsg* message) {
    const int length = natsMsg_GetDataLength(message);
    // The view borrows the message's own memory, so it is usable only until the message is
    // destroyed. A negative length becomes 0, because the cast to size_t would turn it into a huge
    // one.
    return std::string_view(natsMsg_GetData(message), static_cast<size_t>(std::max(length, 0)));
}

}  // namespace

// The first call fills the bucket; later ones add what was earned since the last call, up to the
// burst. At 1 per second with a burst of 5, five calls at once pass and the sixth fails; 400 ms
// later the bucket holds 0.4 and still refuses.
bool TokenBucket::Take(int64_t nowMs, double perSecond, double burst) {
    if (tokens < 0) {
        tokens = burst;
    } else {
        tokens = std::min(burst, tokens + static_cast<double>(nowMs - lastMs) * perSecond / 1000.0);
    }
    // A refused call moves the time too, which loses nothing because the fraction earned so far
    // stays in tokens.
    lastMs = nowMs;
    if (tokens < 1.0) return false;
    tokens -= 1.0;
    return true;
}

ChatKeeper::ChatKeeper(std::string ticketKey, AnnouncementTables tables)
    : ticketKey_(std::move(ticketKey)), tables_(tables) {}

void ChatKeeper::Log(const std::string& kind, const std::string& line) {
    log_.Write(NowMs(), kind, line);
}

void ChatKeeper::Answer(natsMsg* request, const char* answer) {
    const char* reply = natsMsg_GetReply(request);
    if (reply && *reply && connection_) natsConnection_PublishString(connection_, reply, answer);
}

// Null with `unbound` false means the message gave no usable requester; null with it true means
// the requester has no binding here. The pointer leads into bindings_ and holds until that entry
// is erased.
const ChatKeeper::Binding* ChatKeeper::BindingOf(natsMsg* message, const char* what, bool* unbound) {
    *unbound = false;
    const Requester requester = RequesterOf(message);
    if (requester.headers > 1)
        Log("forged requester", std::string("social_keeper: refused a ") + what + " that carried " +
                                    std::to_string(requester.headers) +
                                    " requester headers (only the server's own is taken)");
    if (!requester.who) return nullptr;
    const auto it = bindings_.find(*requester.who);
    if (it == bindings_.end()) {
        *unbound = true;
        Log("unbound " + std::string(what),
            std::string("social_keeper: refused a ") + what + " from a connection that showed no ticket");
        return nullptr;
    }
    return &it->second;
}

void ChatKeeper::HandleBind(natsMsg* request) {
    const Requester requester = RequesterOf(request);
    if (requester.headers > 1)
        Log("forged requester", "social_keeper: refused a ticket that carried " +
                                    std::to_string(requester.headers) +
                                    " requester headers (only the server's own is taken)");
    const std::optional<local_backend::chat_ticket::Holder> holder =
        local_backend::chat_ticket::Check(ticketKey_, Payload(request), local_backend::chat_ticket::Now());
    if (!requester.who || !holder) {
        if (requester.who) Log("refused ticket", "social_keeper: refused a chat ticket (forged or expired)");
        return Answer(request, "NO");
    }
    // A connection speaks for one account under one name for as long as it lasts: a later ticket of
    // that same holder is taken (nothing changes), any other is refused.
    const auto [it, added] =
        bindings_.try_emplace(*requester.who, Binding{holder->account, holder->nickname});
    // try_emplace leaves an existing entry as it was, so the comparison is with the first holder:
    // the same account under another nickname gets "NO" and the first binding stays.
    if (!added && (it->second.account != holder->account || it->second.nickname != holder->nickname)) {
        Log("rebind", "social_keeper: refused a second chat ticket of another holder on one connection");
        return Answer(request, "NO");
    }
    Answer(request, "OK");
}

void ChatKeeper::HandleSay(natsMsg* line) {
    const std::optional<std::string> channel = subjects::ParseSaySubject(natsMsg_GetSubject(line));
    bool unbound = false;
    const Binding* binding = BindingOf(line, "chat line", &unbound);
    // A connection this keeper does not know (it restarted, say) is told so, and shows its ticket again.
    if (unbound) return Answer(line, kUnbound);
    if (!binding || !channel) return Answer(line, "NO");
    const std::string_view text = Payload(line);
    // The system channel takes the keeper's announcements only.
    if (channel->empty() || channel->size() > subjects::kMaxSenderBytes || !subjects::IsValidUtf8(*channel) ||
        *channel == engine::ChatClient::kSystemChannel || text.empty() ||
        text.size() > subjects::kMaxLineBytes || !subjects::IsValidUtf8(text)) {
        Log("refused line", "social_keeper: refused a chat line that is not one a client sends");
        return Answer(line, "NO");
    }
    // Taken last, so a malformed line costs no token. The bucket belongs to the account, so its
    // connections share one rate and reconnecting does not refill it.
    if (!lines_[binding->account].Take(NowMs(), kLinesPerSecond, kLineBurst)) {
        Log("line rate", "social_keeper: dropped chat lines of account " + std::to_string(binding->account) +
                             " beyond its rate");
        return Answer(line, "NO");
    }
    const std::string subject = subjects::LineSubject(*channel, binding->nickname);
    natsConnection_Publish(connection_, subject.c_str(), text.data(), static_cast<int>(text.size()));
    Answer(line, "OK");
}

void ChatKeeper::HandleAnnounce(natsMsg* request) {
    bool unbound = false;
    const Binding* binding = BindingOf(request, "announcement", &unbound);
    if (unbound) return Answer(request, kUnbound);
    const std::string_view text = Payload(request);
    const std::optional<Announcement> announcement = DecodeAnnouncement(text);
    // Only what the backend gave this account is announced: the request carries the backend's grant.
    const char* grant = nullptr;
    if (natsMsgHeader_Get(request, subjects::kGrantHeader, &grant) != NATS_OK) grant = nullptr;
    const bool granted = binding && grant &&
                         local_backend::chat_ticket::Granted(ticketKey_, binding->account, text, grant,
                                                             local_backend::chat_ticket::Now());
    if (binding && announcement && !granted)
        Log("ungranted announcement", "social_keeper: refused an announcement the backend did not grant");
    bool accepted = binding && granted && announcement && InTable(*announcement, tables_);
    // The rate comes after every other check, so a refused announcement spends no token, and
    // `binding` is known to be non-null here.
    if (accepted &&
        !announcements_[binding->account].Take(NowMs(), kAnnouncementsPerSecond, kAnnouncementBurst)) {
        Log("announcement rate", "social_keeper: dropped announcements of account " +
                                     std::to_string(binding->account) + " beyond its rate");
        accepted = false;
    }
    if (accepted) {
        const std::string subject =
            subjects::LineSubject(engine::ChatClient::kSystemChannel, binding->nickname);
        // The payload goes out as it came; the decoded form serves only the checks.
        natsConnection_Publish(connection_, subject.c_str(), text.data(), static_cast<int>(text.size()));
    }
    Answer(request, accepted ? "OK" : "NO");
    // What is kept of accounts long silent.
    const int64_t now = NowMs();
    if (now - lastTrimMs_ > 60'000) {
        lastTrimMs_ = now;
        // A minute without a call earns 60 tokens at 1 per second, more than either burst, so
        // dropping the entry changes nothing: the account's next call finds a full bucket either
        // way.
        for (auto* rates : {&lines_, &announcements_})
            for (auto it = rates->begin(); it != rates->end();)
                it = now - it->second.lastMs > 60'000 ? rates->erase(it) : std::next(it);
    }
}

void ChatKeeper::HandleGone(natsMsg* advisory) {
    const std::optional<std::string> gone =
        engine::room_protocol::DecodeDisconnectAdvisory(Payload(advisory));
    // Erasing a connection that never bound does nothing.
    if (gone) bindings_.erase(*gone);
}

}  // namespace social_keeper
