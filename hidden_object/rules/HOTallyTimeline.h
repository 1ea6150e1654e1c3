#pragma once
// The results tally's timing, without a window: its lines appear one after
// another, each rising into place and fading in, and a counting line runs its
// number from a start value to its target. The component that draws it
// (LevelCompleteTextAnim) steps this once a frame and shows what it says.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class HOTallyTimeline {
public:
    static constexpr float kRevealSeconds = 0.25f;
    static constexpr float kRevealRise = 50;      // units below its place a line starts
    static constexpr float kLineGapSeconds = 0.2f;
    static constexpr float kCountSeconds = 1.0f;
    static constexpr const char* kShowSound = "levelcomplete_text_show";
    static constexpr const char* kCountSound = "levelcomplete_convert_time";

    struct LineState {
        bool started = false;
        float reveal = 0;     // 0 (below, clear) to 1 (in place, opaque)
        bool counting = false;
        double value = 0;     // the number a counting line shows now
    };

    // lineCount lines; those in countLines count from fromTo[i].first to
    // fromTo[i].second (a counting line without a pair counts 0 to 0). A
    // counting line whose target is not above its start is only revealed.
    void Start(int lineCount, std::set<int> countLines, std::map<int, std::pair<double, double>> fromTo);
    // One frame. Sounds to play are handed to `sound`.
    void Step(float deltaTime, const std::function<void(const char*)>& sound = {});
    // Jumps to the end: every line in place with its final number; reports
    // completion once, as if the tally had run out.
    void Complete();
    // Stops where it is; no completion.
    void Kill();

    bool Running() const { return running; }
    bool Completed() const { return completed; }
    // Set when the tally has just finished (by running out or Complete);
    // cleared by taking it.
    bool TakeCompletion();

    int LineCount() const { return int(lines.size()); }
    const LineState& Line(int i) const { return lines[std::size_t(i)]; }
    bool IsCountLine(int i) const { return countLines.count(i) > 0; }
    double Target(int i) const;
    float RiseOffset(int i) const { return (1 - Line(i).reveal) * kRevealRise; }

private:
    enum class Phase { FirstFrame, Next, Gap, Revealing, Counting, Settle, Done };
    std::vector<LineState> lines;
    std::set<int> countLines;
    std::map<int, std::pair<double, double>> fromTo;
    std::vector<float> revealClock;
    Phase phase = Phase::Done;
    int current = -1;
    float clock = 0;
    bool running = false;
    bool completed = false;
    bool completionPending = false;

    bool Counts(int i) const;
    void BeginLine(int i, const std::function<void(const char*)>& sound);
    void Finish();
};
