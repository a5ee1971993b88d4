#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class StoryManager;
class TextTypingEffect;

namespace content::scenes {

// Where a story panel is shown: its skip button and its touch differ.
enum class StoryPanelKind { Tutorial, Lobby, Stage };

// The story panel's parts on `root` (a story player with its touch panel, texts, backdrop, speaker
// portraits, surprise marker and voice source): the tutorial story's, the lobby prologue's and the
// chapter stage's.
StoryManager* BuildStoryPanel(engine::GameObject& root, StoryPanelKind kind);
// The tutorial scene's story canvas (hidden; the tutorial flow shows it after the comic).
engine::GameObject* BuildTutorialStoryCanvas(engine::Transform* parent);
// The tutorial comic's canvas (hidden; the tutorial flow shows it at its first fade): six page images in
// three pairs, two texts on each page, the next marker and the full-screen touch button.
engine::GameObject* BuildTutorialComicCanvas(engine::Transform* parent);

}  // namespace content::scenes
