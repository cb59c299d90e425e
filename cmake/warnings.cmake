# zl::warnings: the warning set of our own targets (link it PRIVATE).
add_library(zl_warnings INTERFACE)
add_library(zl::warnings ALIAS zl_warnings)
target_compile_options(zl_warnings INTERFACE -Wall -Wextra)
if(ZL_WERROR)
  target_compile_options(zl_warnings INTERFACE -Werror)
endif()
