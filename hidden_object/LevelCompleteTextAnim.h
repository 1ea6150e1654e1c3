#pragma once
// The results tally: the lines of a results window appear one after another,
// rising into place and fading in, and the money lines count up to their
// value while coins fly to them. When every line is done it raises
// LevelCompleteAnimationCompleted. The timing is HOTallyTimeline's; this
// component only shows it on the window's texts.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "hidden_object/rules/HOTallyTimeline.h"

namespace engine {
class Text;
class GameObject;
}  // namespace engine

class LevelCompleteTextAnim : public engine::ComponentOf<LevelCompleteTextAnim> {
public:
    static constexpr const char* kTypeName = "LevelCompleteTextAnim";
    static constexpr int kMaxCoins = 20;
    static constexpr float kCoinEvery = 0.08f;

    // One text per tally line, set by the window that owns the tally. A
    // counting line shows its data text followed by the money icon and the
    // number.
    std::vector<engine::Handle<engine::Text>> lineTexts;
    std::vector<std::string> data;
    std::vector<int> idxLineForWait;
    std::map<int, std::pair<double, double>> fromToValue;
    // Where the coins of a counting line start, in the tally object's space.
    engine::Vector2 coinsFrom{0, -120};
    engine::EventChannel<> LevelCompleteAnimationCompleted{"LevelCompleteTextAnim"};

    LevelCompleteTextAnim() = default;
    LevelCompleteTextAnim(const LevelCompleteTextAnim&) = delete;
    LevelCompleteTextAnim& operator=(const LevelCompleteTextAnim&) = delete;

    void StartAnimation(std::vector<std::string> textArr, std::vector<int> idxLineForWait,
                        std::map<int, std::pair<double, double>> fromToValue);
    // The player skips the tally: every line shows its final text at once and
    // the completion is raised as if it had run out.
    void ForceStopAnim();
    // Stops the tally where it is, without its completion.
    void StopAnim();
    bool Running() const { return timeline.Running(); }
    const HOTallyTimeline& Timeline() const { return timeline; }
    // What line i shows now.
    std::string LineText(int i) const;

    void Update() override;
    void OnDisable() override;

private:
    HOTallyTimeline timeline;
    std::vector<engine::Vector2> homes;     // where each line's text rests
    std::vector<float> baseAlpha;
    std::vector<engine::Handle<engine::GameObject>> coins;
    float coinClock = 0;
    void Show();
    void SendCoin(int line);
};
