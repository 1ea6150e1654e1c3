#include "flow/screen/SkeletonReplaceAttachment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SkeletonReplaceAttachment::Start() {
    const std::string where = " on " + gameObject()->name;
    auto* player = gameObject()->GetComponent<engine::SkeletonAnimation>();
    if (!player || !player->skeletonData) {
        engine::Log::Warning("[SkeletonReplaceAttachment] No skeleton" + where);
        return;
    }
    if (player->skeletonData->FindSlot(targetSlot) < 0) {
        engine::Log::Warning("[SkeletonReplaceAttachment] No slot " + targetSlot + where);
        return;
    }
    const engine::SkeletonData& source = skeletonDataSource ? *skeletonDataSource : *player->skeletonData;
    auto found = source.attachments.find(attachmentPath);
    if (found == source.attachments.end()) {
        engine::Log::Warning("[SkeletonReplaceAttachment] No attachment " + attachmentPath + where);
        return;
    }
    // The player draws only attachments its own data knows, so one from
    // another asset goes into a copy of that data; the shared asset itself
    // stays as other players of it expect.
    if (&source != player->skeletonData.get()) {
        auto data = std::make_shared<engine::SkeletonData>(*player->skeletonData);
        data->attachments[attachmentPath] = found->second;
        player->skeletonData = std::move(data);
    }
    player->SetAttachment(targetSlot, attachmentPath);
}
