# The tutorial a new player walks through, played on the binary with
# play-tutorial (it taps each line's button or the object the line points
# at) and the round bot; every line is pictured as it is answered. The runs
# need the development seams (--record, --dump-record, the bots).
if(DWELLORY_DEVELOPMENT)
  # A new player on an empty data folder: Cobweb_Cleaning from the first
  # round into the house, then Play starts level 1. The first round's coins
  # stay with the round (it has no results), so the 50 of a new game remain.
  # The record checks give the whole dialogueShowed list: its brackets must
  # pair up, or CMake would not split the list of expected texts there.
  # RUN: texts the run's output must hold besides the bot's; RECORD: texts
  # of the saved record.
  function(tutorial_app_test name record)
    cmake_parse_arguments(T "" "" "RUN;RECORD" ${ARGN})
    set(args --headless --fixed-step --frames 40000 --data-dir ${DATA}/${name} --utc-now 2026-03-10T10:00:00Z)
    if(record)
      list(APPEND args --record ${CMAKE_CURRENT_SOURCE_DIR}/records/${record})
    endif()
    dwellory_app_test(${name} RC 0 CLEAN ${DATA}/${name} OUTPUT "[DialogueBot]" ${T_RUN}
      ARGS ${args} --script ${CMAKE_CURRENT_SOURCE_DIR}/scripts/${name}.txt)
    set_tests_properties(app.${name} PROPERTIES FIXTURES_SETUP ${name}_data TIMEOUT 300)
    dwellory_app_test(${name}_record RC 0 OUTPUT ${T_RECORD}
      ARGS --data-dir ${DATA}/${name} --dump-record)
    set_tests_properties(app.${name}_record PROPERTIES FIXTURES_REQUIRED ${name}_data)
  endfunction()

  tutorial_app_test(tutorial_new_player "" RECORD "\"dialogueShowed\":[true,false,false,false,false,false,false,false,false,false]"
    "\"currentLevelPlayed\":1" "\"HOPlayedCount\":1" "\"totalCoins\":50.0" "\"playerName\":\"Rosa\"")
  tutorial_app_test(tutorial_new_player_de "" RECORD "\"dialogueShowed\":[true,false,false,false,false,false,false,false,false,false]"
    "\"currentLevelPlayed\":1" "\"currentLanguage\":1")
  # HOG_Tutorial_1 on level 1, then the whole round to its results.
  tutorial_app_test(tutorial_level1 tutorial_level1.json
    # The first customer alone came in, and the timer has not started.
    RUN "left=10 served=0 found=1 coins=0.00 timeLeft=0.00" "customer 1 char=9 queued"
    RECORD "\"dialogueShowed\":[true,true,false,false,false,false,false,false,false,false]"
    "\"currentLevelPlayed\":2" "\"totalCoins\":346.0")
  # Decor_Tutorial_1 with its first purchase (the floor, 100 coins), then
  # HOG_Tutorial_2 on level 2 and the first loose coin's line.
  tutorial_app_test(tutorial_level2 tutorial_level2.json RECORD "\"dialogueShowed\":[true,true,true,true,true,false,false,false,false,false]"
    "\"totalCoins\":246.0")
  tutorial_app_test(tutorial_level2_de tutorial_level2.json RECORD "\"dialogueShowed\":[true,true,true,true,true,false,false,false,false,false]"
    "\"totalCoins\":246.0")
  # With 60 coins the floor's 100 are made up by the tutorial.
  tutorial_app_test(tutorial_level2_short tutorial_level2_short.json
    RUN "[DecorItemSelectionController] The first decor tutorial gives 40 coins for its purchase"
    RECORD "\"dialogueShowed\":[true,true,false,true,false,false,false,false,false,false]" "\"totalCoins\":0.0")
endif()
