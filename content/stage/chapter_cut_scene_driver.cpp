/*
 * Runs each base story step first, then the same step on the manager when set.
 */
#include "content/stage/chapter_cut_scene_driver.h"

void ChapterCutSceneDriver::StartTimeLine() {
    StoryCutSceneDriver::StartTimeLine();
    if (manager) manager->StartTimeLine();
}

void ChapterCutSceneDriver::InitAppear() {
    StoryCutSceneDriver::InitAppear();
    if (manager) manager->InitAppear();
}
