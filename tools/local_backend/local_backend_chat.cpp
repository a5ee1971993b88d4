// The chat tickets of the local backend: the one at login and a fresh one on request (after a nickname
// change, or when the one held is old), each naming the signed-in account and its nickname now.
#include <charconv>
#include <string>

#include "tools/local_backend/chat_ticket.h"
#include "tools/local_backend/local_backend.h"
#include "tools/local_backend/record_fields.h"

namespace local_backend {

using fields::JsonReply;
using fields::MsgReply;

std::string LocalBackend::IssueChatTicket(int64_t userIndex, const std::string& nickname) const {
    return chat_ticket::Issue(configuration_.chatTicketKey, userIndex, nickname, chat_ticket::Now());
}

Reply LocalBackend::ChatTicket(const nlohmann::json& request) {
    // The session rules let only the account's own session ask (the request names its "user_index").
    const auto member = request.find("user_index");
    if (member == request.end() || !member->is_string()) return MsgReply("ERROR");
    const std::string& text = member->get_ref<const std::string&>();
    int64_t user = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), user);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return MsgReply("ERROR");
    const std::optional<Account> account = store_.FindByIndex(user);
    if (!account || account->banned) return MsgReply("ERROR");
    std::string ticket = IssueChatTicket(account->userIndex, account->nickname);
    if (ticket.empty()) return MsgReply("NO");
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["msg"] = "OK";
    body["nickname"] = account->nickname;
    body["chat_ticket"] = std::move(ticket);
    return JsonReply(body);
}

}  // namespace local_backend
