# Each library target sees the headers of the folders it links and no others: a folder's
# headers are reached through an include root of the target's own that holds just that folder
# (a link to it), and the include roots travel along the target's links. A header of a higher
# layer then fails to build in a lower one, instead of being found through the source tree.
function(mrt_layer_headers target)
  set(root "${CMAKE_BINARY_DIR}/layers/${target}")
  # Links of an earlier configure go first: one to a folder that since gained a folder of its own
  # would otherwise put the new link inside the source tree. The removal does not follow links.
  file(REMOVE_RECURSE "${root}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${root}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
