/*
 * Plays a skeleton's animations and computes where its attachments are drawn. Advance moves the
 * time and writes attachment keys into slotAttachments; Pose reads that state and works out bones
 * and sprites without changing it. An attachment set by SetAttachment goes into overrides, which
 * outranks the animation's keys and stays when SetAnimation changes the animation. Slots refer to
 * bones, and bones to their parents, by index.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

int SkeletonData::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

const SkeletonAnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    for (auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Fills the slots from the setup attachments when their number differs from the skeleton's;
// otherwise the current attachments are kept.
void SkeletonAnimation::EnsureSlots() {
    if (!skeletonData || slotAttachments.size() == skeletonData->slots.size()) return;
    slotAttachments.clear();
    for (auto& s : skeletonData->slots) slotAttachments.push_back(s.attachment);
}

bool SkeletonAnimation::SetAnimation(const std::string& name, bool loop) {
    if (!skeletonData || !skeletonData->FindAnimation(name)) {
        Log::Warning("[SkeletonAnimation] No animation " + name);
        return false;
    }
    animation = name;
    looping = loop;
    time = 0;
    // A step of zero applies the keys at time 0 now, without waiting for the next Update.
    Advance(0);
    return true;
}

bool SkeletonAnimation::SetAttachment(const std::string& slot, const std::string& attachment) {
    if (!skeletonData) return false;
    int s = skeletonData->FindSlot(slot);
    // An empty name is allowed and leaves the slot with nothing to draw; any other must exist in
    // the skeleton.
    if (s < 0 || (!attachment.empty() && !skeletonData->attachments.count(attachment))) return false;
    EnsureSlots();
    overrides[s] = attachment;
    slotAttachments[std::size_t(s)] = attachment;
    return true;
}

// Looks first at the override, then at the attachment set by keys. The setup attachment serves
// when the slots have not been filled yet, as when Pose runs before the first Advance.
std::string SkeletonAnimation::GetAttachment(const std::string& slot) const {
    if (!skeletonData) return {};
    int s = skeletonData->FindSlot(slot);
    if (s < 0) return {};
    if (auto it = overrides.find(s); it != overrides.end()) return it->second;
    return std::size_t(s) < slotAttachments.size() ? slotAttachments[std::size_t(s)] : skeletonData->slots[std::size_t(s)].attachment;
}

void SkeletonAnimation::Update() { Advance(Time::deltaTime * timeScale); }

void SkeletonAnimation::Advance(float dt) {
    if (!skeletonData) return;
    EnsureSlots();
    const SkeletonAnimationData* a = skeletonData->FindAnimation(animation);
    if (!a) return;
    float before = time;
    time += dt;
    if (time >= a->duration) {
        if (looping && a->duration > 0) {
            // Keeps the overshoot: with duration 1, a time of 1.2 continues at 0.2.
            time = std::fmod(time, a->duration);
        } else {
            time = a->duration;
        }
        // An animation that does not loop stays at its duration, so the test on before reports its
        // end once. A looping one reports once per step that reaches the end, even if the step
        // spans several laps.
        if (before < a->duration || looping) onComplete.Raise(animation);
    }
    // Attachment keys: the last key at or before the time wins per slot.
    for (auto& k : a->attachments)
        if (k.time <= time && !overrides.count(k.slot) && std::size_t(k.slot) < slotAttachments.size())
            slotAttachments[std::size_t(k.slot)] = k.attachment;
}

// Builds world transforms bone by bone, then places the attachment of each slot on its bone. The
// result follows slot order and leaves out slots with no known attachment or no valid bone. With
// no animation it gives the setup pose.
std::vector<SkeletonAnimation::Posed> SkeletonAnimation::Pose() const {
    std::vector<Posed> out;
    if (!skeletonData) return out;
    const SkeletonData& d = *skeletonData;
    const SkeletonAnimationData* a = d.FindAnimation(animation);
    struct World {
        Vector2 position;
        float rotation;
        Vector2 scale;
    };
    std::vector<World> world(d.bones.size());
    for (std::size_t i = 0; i < d.bones.size(); ++i) {
        const BoneData& b = d.bones[i];
        Vector2 pos = b.position;
        float rot = b.rotation;
        Vector2 scale = b.scale;
        if (a) {
            for (auto& tl : a->bones) {
                if (tl.bone != int(i)) continue;
                // Keys are changes to the setup pose: rotation and position are added, scale is
                // multiplied. The fallbacks 0 and 1 make an empty curve leave the setup value as
                // it is.
                rot += SampleCurve(tl.rotation, time, 0);
                pos.x += SampleCurve(tl.x, time, 0);
                pos.y += SampleCurve(tl.y, time, 0);
                scale.x *= SampleCurve(tl.scaleX, time, 1);
                scale.y *= SampleCurve(tl.scaleY, time, 1);
            }
        }
        // A parent must come before its children in the list, since its world transform is read
        // here; a bone whose parent does not is treated as a root.
        if (b.parent < 0 || std::size_t(b.parent) >= i) {
            world[i] = {pos, rot, scale};
            continue;
        }
        const World& p = world[std::size_t(b.parent)];
        float r = p.rotation * Mathf::Deg2Rad;
        // Scale comes before rotation. With a parent at (10, 0), turned 90 degrees and scaled by
        // 2, a child at (3, 0) becomes (6, 0), turns to (0, 6) and lands at (10, 6).
        Vector2 scaled{pos.x * p.scale.x, pos.y * p.scale.y};
        Vector2 turned{scaled.x * std::cos(r) - scaled.y * std::sin(r), scaled.x * std::sin(r) + scaled.y * std::cos(r)};
        world[i] = {p.position + turned, p.rotation + rot, Vector2::Scale(p.scale, scale)};
    }
    for (std::size_t s = 0; s < d.slots.size(); ++s) {
        std::string name = GetAttachment(d.slots[s].name);
        auto it = d.attachments.find(name);
        if (name.empty() || it == d.attachments.end()) continue;
        int bi = d.slots[s].bone;
        if (bi < 0 || std::size_t(bi) >= world.size()) continue;
        const World& w = world[std::size_t(bi)];
        const AttachmentData& att = it->second;
        float r = w.rotation * Mathf::Deg2Rad;
        // The offset is in the bone's space, so it takes the bone's scale and rotation as a child
        // bone's position does. The size is passed on unscaled, next to the scale.
        Vector2 off{att.offset.x * w.scale.x, att.offset.y * w.scale.y};
        Vector2 turned{off.x * std::cos(r) - off.y * std::sin(r), off.x * std::sin(r) + off.y * std::cos(r)};
        out.push_back({att.sprite, w.position + turned, w.rotation + att.rotation, w.scale, att.size});
    }
    return out;
}

}  // namespace engine
