#include "game/lobby/chapter_select_manager.h"

void Chapter_Select_Manager::Close_Chapter_Panel() {
    ++closeCount;
    if (chapterPanel) chapterPanel->Close();
}
