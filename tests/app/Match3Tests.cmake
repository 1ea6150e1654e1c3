# The match-three level from the game binary (development builds: the record
# seam and the level's script commands).
if(DWELLORY_DEVELOPMENT)
  set(M3_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/scripts/match3)
  set(M3_RECORD ${CMAKE_CURRENT_SOURCE_DIR}/records/four_levels.json)
  dwellory_app_test(match3_intro_and_swaps RC 0 CLEAN ${DATA}/m3_swaps
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_swaps --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/intro_and_swaps.txt)
  dwellory_app_test(match3_german RC 0 CLEAN ${DATA}/m3_de
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_de --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/intro_de.txt)

  # The kit's boosters and the hint gauge: extra moves once, locked boosters
  # dead, the hand on and off, the gauge filled by cleared pieces and spent.
  dwellory_app_test(match3_boosters_and_hint_gauge RC 0 CLEAN ${DATA}/m3_kit
    ARGS --headless --fixed-step --frames 20000 --data-dir ${DATA}/m3_kit --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/boosters_and_hint_gauge.txt)
  dwellory_app_test(match3_boosters_german RC 0 CLEAN ${DATA}/m3_kit_de
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_kit_de --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/boosters_de.txt)

  # The level debugger saves the board's colours and paints them back.
  dwellory_app_test(match3_level_debugger RC 0 CLEAN ${DATA}/m3_debugger
    OUTPUT "Saved the layout of level 1" "Loaded the layout: 10 pieces recoloured"
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_debugger --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/level_debugger.txt)

  # The tutorial hand slides over the tutorial's move.
  dwellory_app_test(match3_tutorial_hand RC 0 CLEAN ${DATA}/m3_hand
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_hand
         --record ${CMAKE_CURRENT_SOURCE_DIR}/records/four_levels_m3_tutorial_due.json
         --script ${M3_SCRIPTS}/tutorial_hand.txt)

  # The skip counts the level and saves; no coins, no match-three win.
  dwellory_app_test(match3_skip RC 0 CLEAN ${DATA}/m3_skip
    ARGS --headless --fixed-step --frames 6000 --data-dir ${DATA}/m3_skip --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/skip.txt)
  dwellory_app_test(match3_skip_record RC 0
    OUTPUT "\"currentLevelPlayed\":5" "\"currentM3LevelPlayed\":0" "\"totalCoins\":100.0"
    ARGS --data-dir ${DATA}/m3_skip --dump-record)
  set_tests_properties(app.match3_skip PROPERTIES FIXTURES_SETUP m3_skip_data)
  set_tests_properties(app.match3_skip_record PROPERTIES FIXTURES_REQUIRED m3_skip_data)

  # The bot plays Levels/1 by its hints to the win; the record shows the
  # level counted and twice the results' coins paid (100 + 2 x 191).
  dwellory_app_test(match3_bot_wins RC 0 CLEAN ${DATA}/m3_bot
    ARGS --headless --fixed-step --frames 60000 --data-dir ${DATA}/m3_bot --record ${M3_RECORD}
         --script ${M3_SCRIPTS}/bot_plays_level_one.txt)
  dwellory_app_test(match3_bot_record RC 0
    OUTPUT "\"currentLevelPlayed\":5" "\"currentM3LevelPlayed\":1" "\"totalCoins\":482.0"
    ARGS --data-dir ${DATA}/m3_bot --dump-record)
  set_tests_properties(app.match3_bot_wins PROPERTIES FIXTURES_SETUP m3_bot_data TIMEOUT 400)
  set_tests_properties(app.match3_bot_record PROPERTIES FIXTURES_REQUIRED m3_bot_data)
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
