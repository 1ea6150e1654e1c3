/*
 * Gives each decor test its own manager over a new player record, with hooks that count or answer
 * in place of the real game. The record, the requirement keys and the reward grants are shared by
 * the whole process, so set-up starts from a cleared state and tear-down clears it again.
 */
#pragma once
// A fresh record with the shipped catalogue and the decor keys registered;
// saves are counted instead of written.
#include <gtest/gtest.h>

#include "core/save/SaveManager.h"
#include "core/utilities/RequirementKeys.h"
#include "core/utilities/RewardGrants.h"
#include "decor/DecorManager.h"
#include "decor/DecorRequirements.h"
#include "engine/core/Log.h"

class DecorFixture : public ::testing::Test {
protected:
    // The record has to exist before the manager starts, and the keys are cleared before this
    // manager registers its own.
    void SetUp() override {
        engine::Log::SetEcho(false);
        SaveManager::ResetStateForTests();
        SaveManager::Init(std::make_unique<PlayerData>());
        RequirementKeys::Clear();
        manager.Init();
        // The hooks capture the fixture, which also owns the manager, so they cannot outlive what
        // they refer to.
        manager.hooks.requestSave = [this] { ++saves; };
        manager.hooks.countFirstPurchase = [this] { ++firstPurchases; };
        manager.hooks.unlockAll = [this] { return unlockAll; };
        RegisterDecorRequirements(manager);
        RegisterDecorRewards(manager);
    }
    // Runs before the manager member is destroyed, so registrations made for it are gone by the
    // time it dies.
    void TearDown() override {
        RequirementKeys::Clear();
        RewardGrants::Reset();
        SaveManager::ResetStateForTests();
        engine::Log::SetEcho(true);
    }
    PlayerData& record() { return *SaveManager::playerData(); }
    // These return references, so a test can read a mask or write a raw one that no purchase would
    // produce.
    int& bought(int room, int category) { return (*record().decorItemBought)[room][category]; }
    int& level(int room, int category) { return (*record().decorItemLevel)[room][category]; }
    int& unlocked(int room, int category) { return (*record().decorItemUnlocked)[room][category]; }

    DecorManager manager;
    int saves = 0;
    int firstPurchases = 0;
    bool unlockAll = false;
};
