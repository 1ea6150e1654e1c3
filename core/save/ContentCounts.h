#pragma once
// The sizes of content tables and enumerations that the player record's
// lists follow. Each is read through here so the record's growth rules do
// not depend on how the tables are built.
#include <vector>

struct ContentCounts {
    static int SceneRows();          // scene table
    static int AchievementRows();    // achievement table
    static int HintToolRows();       // hint-tool (booster) table
    static int DialogueEventRows();  // tutorial event table
    static int CraftRows();          // craft table
    static int ItemRows();           // item table

    static int BluePrintIdCount();
    static int AdsTargetCount();
    static int RoomIdCount();
    static int AmuletIdCount();
    static int DialogueIdCount();
    static int TotalCooldownIds();
    static int HOSceneNameCount();  // hidden-object scene names; the scenes with a logo are one fewer

    // One per decor table row, in table order.
    struct DecorRow {
        int roomIdx = 0;
        int categoryIdx = 0;
        bool hasRequirements = false;
    };
    static const std::vector<DecorRow>& DecorRows();

    // The decor catalogue's category names per room and variants per
    // category; read only by the old-layout conversion.
    static int DecorCategoryNameCount(int room);
    static int DecorOptionsCount(int room, int category);
};
