#pragma once
// When the achievement teaser strip shows what: the slots' timing without
// any drawing. A slot slides in (0.5 s), holds (3 s) and slides out (0.5 s);
// a second report for an achievement already on screen refreshes that slot
// and holds it for another 3 s from the refresh, with one slide-out only.
// The strip stays up while any slot is busy: one slot ending never hides
// another still showing. Times are seconds on any steady clock.
#include <string>
#include <vector>

enum class TeaserPhase { Free, SlidingIn, Holding, SlidingOut };

struct TeaserSlot {
    TeaserPhase phase = TeaserPhase::Free;
    int idx = -1;
    int percent = 0;
    double phaseEnds = 0;  // when the current phase is over
    bool isStarting() const { return phase != TeaserPhase::Free; }
};

class AchievementTeaserSlots {
public:
    static constexpr double SlideSeconds = 0.5;
    static constexpr double HoldSeconds = 3.0;

    enum class ShowKind { SlideIn, Refresh, Dropped };
    struct ShowResult {
        ShowKind kind = ShowKind::Dropped;
        int slot = -1;
    };

    explicit AchievementTeaserSlots(int slotCount = 2);

    // A slot already showing the achievement is refreshed; otherwise the
    // first free slot slides in; with every slot busy the teaser is dropped.
    ShowResult Show(int idx, int percent, double now);
    // Moves every slot on to `now`; returns the slots that became free.
    std::vector<int> Advance(double now);

    bool AnyBusy() const;
    // How far a slot is out of its place at `now`: 0 in place (holding), 1
    // fully out (free), in between while it slides.
    float SlideOut(int i, double now) const;
    int SlotCount() const { return int(slots.size()); }
    const TeaserSlot& Slot(int i) const { return slots.at(size_t(i)); }

    // What a slot shows for a per cent.
    static std::string ProgressText(int percent);
    static const char* FillSprite(int percent);

private:
    std::vector<TeaserSlot> slots;
};
