/*
 * Turns a message's requester headers into a count and, for exactly one, a decoded sender; a
 * failed lookup yields zero and none.
 */
#include "tools/social_keeper/requester.h"

#include <nats/nats.h>

#include <cstdlib>

#include "engine/net/room_protocol.h"

namespace social_keeper {

Requester RequesterOf(natsMsg* message) {
    Requester requester;
    const char** values = nullptr;
    int count = 0;
    if (natsMsgHeader_Values(message, engine::room_protocol::kRequesterHeader, &values, &count) != NATS_OK)
        return requester;
    requester.headers = count;
    if (count == 1 && values[0]) requester.who = engine::room_protocol::DecodeRequester(values[0]);
    // The array is the caller's to free, but its strings belong to the message.
    std::free(static_cast<void*>(values));
    return requester;
}

}  // namespace social_keeper
