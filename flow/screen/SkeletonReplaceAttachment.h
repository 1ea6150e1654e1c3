#pragma once
// Shows one attachment in one slot of the skeleton player on the same
// object, chosen in the scene rather than by an animation: a prop's variant,
// a character's outfit. The attachment may come from another skeleton data
// asset than the one the player plays.
#include <memory>
#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/core/Component.h"

class SkeletonReplaceAttachment : public engine::ComponentOf<SkeletonReplaceAttachment> {
public:
    static constexpr const char* kTypeName = "SkeletonReplaceAttachment";

    // Where the attachment is looked up; empty means the player's own data.
    std::shared_ptr<const engine::SkeletonData> skeletonDataSource;
    std::string attachmentPath;  // the attachment's name in that data
    std::string targetSlot;

    void Start() override;
};
