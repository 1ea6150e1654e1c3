/*
 * Plays the tally as a small state machine that frame time drives. Start loads the lines, Step
 * moves through the phases, and the tally ends by running out, by Complete or by Kill. One clock
 * times the current phase while each line has its own reveal clock, so a line can still be fading
 * in when the next begins. Time left over from one phase is carried into the next, which keeps the
 * pace independent of the frame rate.
 */
#include "hidden_object/rules/HOTallyTimeline.h"

#include <algorithm>

void HOTallyTimeline::Start(int lineCount, std::set<int> countLines_, std::map<int, std::pair<double, double>> fromTo_) {
    lines.assign(std::size_t(std::max(0, lineCount)), {});
    revealClock.assign(lines.size(), 0);
    countLines = std::move(countLines_);
    fromTo = std::move(fromTo_);
    // Needs countLines and fromTo already stored above. The count check keeps the lookup from
    // adding pairs for lines that have none.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (IsCountLine(int(i))) lines[i].value = fromTo.count(int(i)) ? fromTo[int(i)].first : 0;
    current = -1;
    clock = 0;
    completed = completionPending = false;
    running = true;
    // The window's layout settles in its first frame; the tally starts after it.
    phase = Phase::FirstFrame;
}

double HOTallyTimeline::Target(int i) const {
    auto it = fromTo.find(i);
    return it == fromTo.end() ? 0 : it->second.second;
}

bool HOTallyTimeline::Counts(int i) const {
    if (!IsCountLine(i)) return false;
    auto it = fromTo.find(i);
    return it != fromTo.end() && it->second.second > it->second.first;
}

void HOTallyTimeline::BeginLine(int i, const std::function<void(const char*)>& sound) {
    LineState& l = lines[std::size_t(i)];
    l.started = true;
    if (Counts(i) && sound) sound(kCountSound);
    if (sound) sound(kShowSound);
    clock = 0;
    // A line that counts waits for its full reveal. Other lines wait only 0.2 of the 0.25 seconds,
    // so the next one starts when their reveal is at 0.8.
    phase = Counts(i) ? Phase::Revealing : Phase::Gap;
}

void HOTallyTimeline::Step(float dt, const std::function<void(const char*)>& sound) {
    if (!running) return;
    dt = std::max(0.0f, dt);
    // Reveals run on by themselves, also while the next line has started.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].started && lines[i].reveal < 1) {
            revealClock[i] += dt;
            lines[i].reveal = std::min(1.0f, revealClock[i] / kRevealSeconds);
        }
    float left = dt;
    // A long frame may carry the tally through several steps.
    for (int guard = 0; guard < 4 * int(lines.size()) + 4 && running; ++guard) {
        switch (phase) {
            case Phase::FirstFrame:
                phase = Phase::Next;
                return;
            case Phase::Next:
                ++current;
                if (current >= int(lines.size())) {
                    phase = Phase::Settle;
                    break;
                }
                BeginLine(current, sound);
                // The reveal loop above ran before this line had started, so the line gets its
                // share of the frame here. The time left is not used up: the phase that follows
                // still counts it.
                revealClock[std::size_t(current)] = std::min(left, kRevealSeconds);
                lines[std::size_t(current)].reveal = std::min(1.0f, revealClock[std::size_t(current)] / kRevealSeconds);
                break;
            case Phase::Gap: {
                clock += left;
                if (clock < kLineGapSeconds) return;
                // With 0.5 seconds arriving on a fresh gap, 0.3 are left: the next line appears
                // fully revealed, its own gap passes too, and the line after that starts with 0.1
                // seconds, at a reveal of 0.4.
                left = clock - kLineGapSeconds;
                phase = Phase::Next;
                break;
            }
            case Phase::Revealing: {
                clock += left;
                if (clock < kRevealSeconds) return;
                left = clock - kRevealSeconds;
                clock = 0;
                lines[std::size_t(current)].counting = true;
                phase = Phase::Counting;
                break;
            }
            case Phase::Counting: {
                clock += left;
                LineState& l = lines[std::size_t(current)];
                const auto& ft = fromTo[current];
                if (clock < kCountSeconds) {
                    l.value = ft.first + (ft.second - ft.first) * (clock / kCountSeconds);
                    return;
                }
                // The last frame shows the target itself, never a near miss.
                l.value = ft.second;
                l.counting = false;
                left = clock - kCountSeconds;
                clock = 0;
                // Goes straight to the next line, without a gap after the count.
                phase = Phase::Next;
                break;
            }
            case Phase::Settle:
                // The last line's reveal has to end before the tally does.
                if (std::all_of(lines.begin(), lines.end(), [](const LineState& l) { return l.reveal >= 1; })) Finish();
                return;
            case Phase::Done:
                return;
        }
    }
}

void HOTallyTimeline::Finish() {
    running = false;
    phase = Phase::Done;
    completed = true;
    completionPending = true;
}

void HOTallyTimeline::Complete() {
    // A tally that has finished or was killed ignores this, so a completion cannot be reported
    // twice.
    if (!running) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].started = true;
        lines[i].reveal = 1;
        lines[i].counting = false;
        if (IsCountLine(int(i))) lines[i].value = Target(int(i));
    }
    Finish();
}

// Leaves completionPending alone, so a completion reached earlier can still be taken.
void HOTallyTimeline::Kill() {
    running = false;
    phase = Phase::Done;
}

bool HOTallyTimeline::TakeCompletion() {
    const bool was = completionPending;
    completionPending = false;
    return was;
}
