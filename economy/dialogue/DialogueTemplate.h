#pragma once
// The dialogue box start-up puts under the overlay canvas, and the portrait
// templates "AllScene/CharacterIcons/dpbig_<CharacterID>".
namespace engine {
class GameObject;
}

// The tree of "AllScene/DialogueManager": the box "Container" (portrait
// circle, text bubble, buttons "button1", "button2" and "skip") and the
// pointing "Arrow", with the DialogueManager's references set.
engine::GameObject* BuildDialogueManager(engine::GameObject* parent);
// The portrait templates, one per character.
void RegisterDialogueTemplates();
