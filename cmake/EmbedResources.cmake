# embed_resources(TARGET name=file ...): compiles each file into the target as a
# named resource that FindResource(u"name") returns at run time. Every program
# linking the target carries them, also from a static library: nothing refers
# to the resources by symbol, so each link is told to keep them.
function(embed_resources target)
  set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  string(MAKE_C_IDENTIFIER "renvelo2_resources_${target}" anchor)
  set(entries "")
  set(depends "")
  foreach(pair IN LISTS ARGN)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 0 name)
    list(GET parts 1 file)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND entries "${name}=${file}")
    list(APPEND depends "${file}")
  endforeach()
  # A list would be split into separate arguments on the command line.
  string(REPLACE ";" "|" entries "${entries}")
  add_custom_command(
    OUTPUT "${generated}"
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${generated} "-DENTRIES=${entries}" -DANCHOR=${anchor}
            -P ${PROJECT_SOURCE_DIR}/cmake/GenerateResources.cmake
    DEPENDS ${depends} ${PROJECT_SOURCE_DIR}/cmake/GenerateResources.cmake
    COMMENT "Embedding resources into ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${generated}")
  target_link_options(${target} INTERFACE "LINKER:--undefined=${anchor}")
endfunction()
