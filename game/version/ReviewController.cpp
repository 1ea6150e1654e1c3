/*
 * Runs the review in two routines: one fetches the review information ahead of time, the other
 * launches the flow with it. They share the answer slot and _myPlayReviewInfo, so
 * PrepareForReviewPopUp has to complete before PopUpReviewIfConditionMet can show anything. Both
 * entry points test the same condition.
 */
#include "game/version/ReviewController.h"

#include <memory>

#include "core/save/SaveManager.h"
#include "engine/core/Log.h"

ReviewController::ReviewController() : _myReviewManager(&ReviewService::Current()) {}

bool ReviewController::IsPopUpReviewConditionMet() const {
    const PlayerData* record = SaveManager::playerData();
    // Without a loaded record the answer is no; 19 levels are too few, 20 are enough.
    return record && !record->alreadyShowReviewAppWindow && record->currentLevelPlayed >= MinimumLevelsPlayed;
}

void ReviewController::PrepareForReviewPopUp() {
    if (IsPopUpReviewConditionMet()) StartRoutine(requestFlowOperationRoutine());
}

void ReviewController::PopUpReviewIfConditionMet() {
    if (IsPopUpReviewConditionMet()) StartRoutine(launchFlowOperationRoutine());
}

// The answers come back through callbacks into a slot the component owns;
// the routine waits for it frame by frame, and an answer that comes after
// the component is gone finds no slot and is dropped.
engine::Routine ReviewController::requestFlowOperationRoutine() {
    engine::Log::Info("[ReviewController] requestFlowOperationRoutine");
    isTryingToAskForReview = true;
    // The slot has to exist before the request, because the callback may answer at once.
    answer = std::make_shared<Answer>();
    std::weak_ptr<Answer> slot = answer;
    _myReviewManager->RequestReviewFlow([slot](std::optional<ReviewInfo> info, ReviewErrorCode error) {
        if (auto a = slot.lock()) *a = {true, std::move(info), error};
    });
    co_await engine::WaitUntil([this] { return answer->done; });
    if (answer->error != ReviewErrorCode::NoError || !answer->info) {
        engine::Log::Info("[ReviewController] review info error: " + ReviewErrorName(answer->error));
        isTryingToAskForReview = false;
        co_return;
    }
    // On success isTryingToAskForReview stays set, so isShowing() holds until the launch routine
    // clears it.
    _myPlayReviewInfo = answer->info;
}

engine::Routine ReviewController::launchFlowOperationRoutine() {
    engine::Log::Info("[ReviewController] launchFlowOperationRoutine");
    // No information was obtained, or it has not arrived yet; the attempt ends after one frame.
    if (!_myPlayReviewInfo) {
        co_await engine::NextFrame();
        isTryingToAskForReview = false;
        co_return;
    }
    // A fresh slot, so the done flag of the request cannot end this wait early.
    answer = std::make_shared<Answer>();
    std::weak_ptr<Answer> slot = answer;
    _myReviewManager->LaunchReviewFlow(*_myPlayReviewInfo, [slot](ReviewErrorCode error) {
        if (auto a = slot.lock()) *a = {true, std::nullopt, error};
    });
    co_await engine::WaitUntil([this] { return answer->done; });
    // The information serves one launch, even a failed one; another needs a new request.
    _myPlayReviewInfo.reset();
    if (answer->error != ReviewErrorCode::NoError) {
        engine::Log::Info("[ReviewController] review launch error: " + ReviewErrorName(answer->error));
        isTryingToAskForReview = false;
        co_return;
    }
    if (PlayerData* record = SaveManager::playerData()) {
        // Set just after a launch without error, so a failed one leaves the condition met for a
        // later try.
        record->alreadyShowReviewAppWindow = true;
        SaveManager::SaveGame(true, false, false);
    }
    co_await engine::NextFrame();
    isTryingToAskForReview = false;
}
