/*
 * Keeps the timing of the teaser slots apart from any drawing: a slot goes from Free through
 * SlidingIn, Holding and SlidingOut back to Free. phaseEnds is the moment its current phase ends.
 * Callers pass in the time, so Show, Advance and SlideOut must all be fed from the same clock.
 */
#include "economy/AchievementTeaserSlots.h"

#include <algorithm>

// At least one slot is made; a negative count cast straight to size_t would ask for a huge vector.
AchievementTeaserSlots::AchievementTeaserSlots(int slotCount) : slots(size_t(std::max(1, slotCount))) {}

AchievementTeaserSlots::ShowResult AchievementTeaserSlots::Show(int idx, int percent, double now) {
    // Phases that have ended are settled first, so a slot whose slide out is over can be taken by
    // this very call.
    Advance(now);
    percent = std::clamp(percent, 0, 100);
    for (int i = 0; i < SlotCount(); ++i) {
        TeaserSlot& slot = slots[size_t(i)];
        // An achievement already on show is updated in its own slot, so it never takes up two.
        if (!slot.isStarting() || slot.idx != idx) continue;
        slot.percent = percent;
        switch (slot.phase) {
            case TeaserPhase::SlidingIn: break;  // its hold starts when it is in
            case TeaserPhase::Holding: slot.phaseEnds = now + HoldSeconds; break;
            case TeaserPhase::SlidingOut:
                // Back in over the distance already slid out, then a new hold.
                slot.phase = TeaserPhase::SlidingIn;
                // Time already slid out becomes the time left to slide in. A quarter of the way
                // out, the old end is 0.75 of SlideSeconds ahead and the new one 0.25, so SlideOut
                // gives 0.25 before and after and the item doesn't jump.
                slot.phaseEnds = now + (SlideSeconds - (slot.phaseEnds - now));
                break;
            case TeaserPhase::Free: break;
        }
        return {ShowKind::Refresh, i};
    }
    for (int i = 0; i < SlotCount(); ++i) {
        TeaserSlot& slot = slots[size_t(i)];
        if (slot.isStarting()) continue;
        slot = {TeaserPhase::SlidingIn, idx, percent, now + SlideSeconds};
        return {ShowKind::SlideIn, i};
    }
    // Every slot is busy with another achievement, so the request is dropped, not queued.
    return {};
}

std::vector<int> AchievementTeaserSlots::Advance(double now) {
    std::vector<int> freed;
    for (int i = 0; i < SlotCount(); ++i) {
        TeaserSlot& slot = slots[size_t(i)];
        // Each new end is added to the old end, not to now, so a late frame doesn't stretch the
        // timeline. After a long gap the loop passes through several phases in one call and can
        // free the slot at once.
        while (slot.isStarting() && slot.phaseEnds <= now) {
            switch (slot.phase) {
                case TeaserPhase::SlidingIn:
                    slot.phase = TeaserPhase::Holding;
                    slot.phaseEnds += HoldSeconds;
                    break;
                case TeaserPhase::Holding:
                    slot.phase = TeaserPhase::SlidingOut;
                    slot.phaseEnds += SlideSeconds;
                    break;
                case TeaserPhase::SlidingOut:
                    slot = TeaserSlot{};
                    freed.push_back(i);
                    break;
                case TeaserPhase::Free: break;
            }
        }
    }
    return freed;
}

bool AchievementTeaserSlots::AnyBusy() const {
    return std::any_of(slots.begin(), slots.end(), [](const TeaserSlot& s) { return s.isStarting(); });
}

float AchievementTeaserSlots::SlideOut(int i, double now) const {
    const TeaserSlot& slot = Slot(i);
    // The share of the phase still to run. It falls from 1 to 0, which is the offset while sliding
    // in; sliding out uses 1 minus it, and a free slot counts as fully out.
    const double left = std::clamp((slot.phaseEnds - now) / SlideSeconds, 0.0, 1.0);
    switch (slot.phase) {
        case TeaserPhase::SlidingIn: return float(left);
        case TeaserPhase::Holding: return 0;
        case TeaserPhase::SlidingOut: return float(1 - left);
        case TeaserPhase::Free: break;
    }
    return 1;
}

std::string AchievementTeaserSlots::ProgressText(int percent) {
    return percent >= 100 ? "Complete!" : std::to_string(percent) + " %";
}

const char* AchievementTeaserSlots::FillSprite(int percent) { return percent >= 100 ? "blue_fill" : "yellow_fill"; }
