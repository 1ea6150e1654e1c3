#pragma once
// The kit's parts of the level's display, built into the scene: the booster
// buttons, the hint gauge and the limit's icon.
namespace engine {
class GameObject;
}

namespace match_three {

class LevelManager;
class M3TutorialManager;

// Every booster in two columns right of the board (stock 0 and a lock for
// the kinds this game's pieces do not answer to).
void BuildBoostBar(engine::GameObject* canvas, LevelManager* level);
// The hint bulb under the boosters: cleared pieces fill it; once full a
// press shows the hint and empties it.
void BuildHintGauge(engine::GameObject* canvas, LevelManager* level);
// The limit's icon left of the counter "Energy Limit" on `panel`.
void BuildMovesLabel(engine::GameObject* panel);
// Development builds: "Save layout" and "Load layout" above the board keep
// the pieces' colours in "levelstate.txt" of the data folder's LevelDebugger
// folder and paint them back.
void BuildLevelDebugger(engine::GameObject* canvas);
// The tutorial hand over the board's pieces (`field` holds the board).
void BuildTutorialHand(engine::GameObject* field, M3TutorialManager* tutorial);

}  // namespace match_three
