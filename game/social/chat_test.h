#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"

// The lobby's chat client, as far as the lobby uses it: the system announcements of rare items, heroes
// and limited skins a player obtained. The chat connection itself (channels, messages, the plaza) belongs
// to the plaza's client; it reports the connection with `connected` and sends what is published on the
// system channel through `publishSystem`. Until then nothing is published.
class ChatTest : public engine::Behaviour {
public:
    static ChatTest* instance;

    // True while the client holds its chat connection.
    bool connected = false;
    // Sends one message on the system channel (set by the connection).
    std::function<void(const std::string&)> publishSystem;

    // Each publishes its prefix followed by the index ("ITEM12"), only while connected and only for an
    // index of the design table it names (items, heroes, hero skins); anything else is dropped.
    void Send_Item_Draw(int32_t itemIndex);
    void Send_Item_Draw_Legend(int32_t itemIndex);
    void Send_Item_Draw_Epic(int32_t itemIndex);
    void Send_Hero_Draw(int32_t heroIndex);
    void Send_Hero_Draw_Legend(int32_t heroIndex);
    void Send_Limited_Skin(int32_t skinIndex);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Table { Item, Hero, Skin };
    void Publish(const char* prefix, Table table, int32_t index);
};
