# Every room of the house pictured from the binary: once with its defaults
# only, once with a few variants bought in each room, and the variants again
# in German. The pictures land in the build tree (rooms/) to be looked at.
if(DWELLORY_DEVELOPMENT)
  set(ROOM_SHOTS ${CMAKE_CURRENT_BINARY_DIR}/rooms)
  file(MAKE_DIRECTORY ${ROOM_SHOTS})
  set(OUT ${ROOM_SHOTS})
  function(decor_rooms_test name record suffix room4 language)
    set(SUFFIX ${suffix})
    set(ROOM4 ${room4})
    set(LANGUAGE ${language})
    configure_file(scripts/decor_rooms.txt ${ROOM_SHOTS}/${name}.txt @ONLY)
    record_script_test(${name} RECORD ${record} SCRIPT ${ROOM_SHOTS}/${name}.txt FRAMES 8000)
  endfunction()
  decor_rooms_test(decor_rooms_defaults all_rooms.json "_defaults" "Reading Room" "")
  decor_rooms_test(decor_rooms_variants all_rooms_variants.json "_variants" "Reading Room" "")
  decor_rooms_test(decor_rooms_variants_de all_rooms_variants.json "_variants_de" "Lesezimmer"
    "tap language\nwait-until-active WChangeLanguage 3\nwait 0.6\ntap flag_DE\ntap select\nwait 0.8")
endif()
