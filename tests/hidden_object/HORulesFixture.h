#pragma once
// Round statics are process-wide: every test starts from a fresh program's
// values and a muted log.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "hidden_object/rules/HOGameplayManager.h"
#include "hidden_object/rules/HORoundOptions.h"

class HORulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        HORoundOptions::ResetOptions();
        HORoundOptions::debugMode = false;
        HORoundOptions::totalListedItems = 0;
        HOGameplayManager::HOGameMode = HOGameMode::Classic;
        HOGameplayManager::HOSearchMode = HOSearchMode::Picture;
        HOGameplayManager::HOSceneIdx = 0;
        HOGameplayManager::lastListedIndex = 0;
    }
    void TearDown() override { engine::Log::SetEcho(true); }
};
