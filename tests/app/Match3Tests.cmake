# The match-three level from the game binary (development builds: the record
# seam and the level's script commands).
if(DWELLORY_DEVELOPMENT)
  set(M3_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/match3)
  set(M3_RECORD ${CMAKE_CURRENT_SOURCE_DIR}/records/four_levels.json)
  record_script_test(match3_intro_and_swaps RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/intro_and_swaps.txt DIR m3_swaps NO_CLOCK)
  record_script_test(match3_german RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/intro_de.txt DIR m3_de NO_CLOCK)

  # The kit's boosters and the hint gauge: extra moves once, locked boosters
  # dead, the hand on and off, the gauge filled by cleared pieces and spent.
  record_script_test(match3_boosters_and_hint_gauge RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/boosters_and_hint_gauge.txt DIR m3_kit NO_CLOCK FRAMES 20000)
  record_script_test(match3_boosters_german RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/boosters_de.txt DIR m3_kit_de NO_CLOCK)

  # The level debugger saves the board's colours and paints them back.
  dwellory_app_test(match3_level_debugger RC 0 CLEAN ${DATA}/m3_debugger
    OUTPUT "Saved the layout of level 1" "Loaded the layout: 10 pieces recoloured"
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_debugger --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/level_debugger.txt)

  # The tutorial hand slides over the tutorial's move.
  record_script_test(match3_tutorial_hand RECORD four_levels_m3_tutorial_due.json SCRIPT ${M3_SCRIPTS}/tutorial_hand.txt DIR m3_hand NO_CLOCK)
  # A new match-three player meets the first-move tutorial: the bot plays its
  # one swap, the lines run to their end, the level to its results, and the
  # record has dialogue 5 (the match-three tutorial) shown.
  record_script_test(match3_tutorial RECORD m3_tutorial.json SCRIPT ${M3_SCRIPTS}/first_move_tutorial.txt DIR m3_tutorial
    NO_CLOCK FRAMES 60000 TIMEOUT 400
    DUMP "\"dialogueShowed\":" "true,true,true,true,true,true,false,false,false,false" "\"currentM3LevelPlayed\":1")

  record_script_test(match3_tutorial_german RECORD m3_tutorial.json SCRIPT ${M3_SCRIPTS}/tutorial_de.txt DIR m3_tutorial_de NO_CLOCK)

  # A Flower level's three goals share the display.
  record_script_test(match3_three_goals RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/three_goals.txt DIR m3_goals NO_CLOCK)

  # The skip counts the level and saves; no coins, no match-three win.
  record_script_test(match3_skip RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/skip.txt DIR m3_skip NO_CLOCK
    DUMP "\"currentLevelPlayed\":5" "\"currentM3LevelPlayed\":0" "\"totalCoins\":100.0")

  # The bot plays Levels/1 by its hints to the win; the record shows the
  # level counted and twice the results' coins paid (100 + 2 x 191).
  record_script_test(match3_bot_wins RECORD ${M3_RECORD} SCRIPT ${M3_SCRIPTS}/bot_plays_level_one.txt DIR m3_bot
    NO_CLOCK FRAMES 60000 TIMEOUT 400
    DUMP "\"currentLevelPlayed\":5" "\"currentM3LevelPlayed\":1" "\"totalCoins\":482.0")
endif()

# Without its level file the level logs the path and the player goes back to
# the house instead of waiting on an empty board.
if(DWELLORY_DEVELOPMENT)
  file(COPY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/resources_without_levels
       PATTERN "Levels" EXCLUDE)
  dwellory_app_test(match3_missing_level RC 0 OUTPUT "Levels/1" CLEAN ${DATA}/m3_missing
    ARGS --headless --fixed-step --frames 3000 --data-dir ${DATA}/m3_missing --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/missing_level.txt)
  set_tests_properties(app.match3_missing_level PROPERTIES ENVIRONMENT
    "DWELLORY_RESOURCES=${CMAKE_CURRENT_BINARY_DIR}/resources_without_levels;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;TZ=UTC")
endif()
