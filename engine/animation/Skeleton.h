#pragma once
// A minimal 2D skeleton player: bones in a tree, slots that show one
// attachment (a sprite) each, named animations that turn, move and scale
// bones and switch attachments over time, and attachment replacement from
// code. Enough for the few animated characters and props the game has.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Math.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;
    Vector2 position;  // local, world units
    float rotation = 0;
    Vector2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // the setup pose's attachment ("" none)
};

struct AttachmentData {
    std::string sprite;
    Vector2 offset;    // from the bone
    float rotation = 0;
    Vector2 size;      // world units; 0 the sprite's native size
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe> rotation, x, y, scaleX, scaleY;  // added to the setup pose (scale multiplies)
};

struct AttachmentKey {
    float time = 0;
    int slot = 0;
    std::string attachment;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 1;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentKey> attachments;  // by time
};

struct SkeletonData {
    std::vector<BoneData> bones;  // parents before children
    std::vector<SlotData> slots;  // draw order
    std::map<std::string, AttachmentData> attachments;  // by attachment name
    std::vector<SkeletonAnimationData> animations;
    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const SkeletonAnimationData* FindAnimation(const std::string& name) const;
};

class SkeletonAnimation : public ComponentOf<SkeletonAnimation> {
public:
    static constexpr const char* kTypeName = "SkeletonAnimation";
    std::shared_ptr<const SkeletonData> skeletonData;
    float timeScale = 1;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Color color = Color::White();
    EventChannel<const std::string&> onComplete{"SkeletonAnimation"};

    // False (logged) when the skeleton has no animation of that name.
    bool SetAnimation(const std::string& name, bool loop);
    const std::string& AnimationName() const { return animation; }
    float AnimationTime() const { return time; }
    // Replaces what a slot shows; false when the slot or attachment is unknown.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    std::string GetAttachment(const std::string& slot) const;

    struct Posed {
        std::string sprite;
        Vector2 position;  // in the object's local space
        float rotation = 0;
        Vector2 scale{1, 1};
        Vector2 size;  // world units before scale; 0 native
    };
    std::vector<Posed> Pose() const;

    void Update() override;
    void Advance(float dt);

    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& o)
        : ComponentOf<SkeletonAnimation>(o), skeletonData(o.skeletonData), timeScale(o.timeScale),
          sortingLayerName(o.sortingLayerName), sortingOrder(o.sortingOrder), color(o.color) {}

private:
    void EnsureSlots();
    std::string animation;
    bool looping = false;
    float time = 0;
    std::vector<std::string> slotAttachments;
    std::map<int, std::string> overrides;  // attachments set from code win over timelines
};

}  // namespace engine
