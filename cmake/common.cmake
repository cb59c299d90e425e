# zl::warnings: the warning set of our own targets (link it PRIVATE).
add_library(zl_warnings INTERFACE)
add_library(zl::warnings ALIAS zl_warnings)
target_compile_options(zl_warnings INTERFACE -Wall -Wextra)
if(ZL_WERROR)
  target_compile_options(zl_warnings INTERFACE -Werror)
endif()

# zl_existing_targets(out a b c): the given targets that exist so far, in order.
# Folders join the build as their sources arrive; programs link what is there.
function(zl_existing_targets out)
  set(found)
  foreach(t IN LISTS ARGN)
    if(TARGET ${t})
      list(APPEND found ${t})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()
