# content_generate_sheets(<out-var> <gen-dir> <sheet.tsv>...)
# Adds one build step per sheet that writes <gen-dir>/content/generated/
# <Sheet>.h and .cpp with content_gen, and appends the generated sources to
# <out-var>. Put <gen-dir> on the include path of the target that compiles
# them.
function(content_generate_sheets out_var gen_dir)
  set(generated ${${out_var}})
  foreach(sheet ${ARGN})
    get_filename_component(name ${sheet} NAME_WE)
    set(header ${gen_dir}/content/generated/${name}.h)
    set(source ${gen_dir}/content/generated/${name}.cpp)
    add_custom_command(
      OUTPUT ${header} ${source}
      COMMAND content_gen sheet ${sheet} ${header} ${source}
      DEPENDS content_gen ${sheet}
      COMMENT "Generating content table ${name}"
      VERBATIM)
    list(APPEND generated ${source} ${header})
  endforeach()
  set(${out_var} ${generated} PARENT_SCOPE)
endfunction()
