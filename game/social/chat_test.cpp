#include "game/social/chat_test.h"

#include "game/foundation/design_data/data_manager.h"

ChatTest* ChatTest::instance = nullptr;

void ChatTest::Awake() {
    if (!instance) instance = this;
}

void ChatTest::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ChatTest::Send_Item_Draw(int32_t itemIndex) {
    Publish("ITEM", Table::Item, itemIndex);
}
void ChatTest::Send_Item_Draw_Legend(int32_t itemIndex) {
    Publish("L_ITEM", Table::Item, itemIndex);
}
void ChatTest::Send_Item_Draw_Epic(int32_t itemIndex) {
    Publish("E_ITEM", Table::Item, itemIndex);
}
void ChatTest::Send_Hero_Draw(int32_t heroIndex) {
    Publish("HERO", Table::Hero, heroIndex);
}
void ChatTest::Send_Hero_Draw_Legend(int32_t heroIndex) {
    Publish("L_HERO", Table::Hero, heroIndex);
}
void ChatTest::Send_Limited_Skin(int32_t skinIndex) {
    Publish("L_SKIN", Table::Skin, skinIndex);
}

void ChatTest::Publish(const char* prefix, Table table, int32_t index) {
    if (!connected || !publishSystem) return;
    const DataManager* data = DataManager::instance;
    if (!data) return;
    bool known = false;
    switch (table) {
        case Table::Item:
            known = data->itemInfo.count(index) > 0;
            break;
        case Table::Hero:
            known = data->heroInfo.count(index) > 0;
            break;
        case Table::Skin:
            known = data->heroSkinInfo.count(index) > 0;
            break;
    }
    if (known) publishSystem(prefix + std::to_string(index));
}
