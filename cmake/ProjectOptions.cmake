# Options every target of our own gets: warnings, and texts stored as GBK
# (code page 936) although the sources are UTF-8.
function(project_target_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wshadow -Wimplicit-fallthrough
    -finput-charset=UTF-8 -fexec-charset=GBK)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  if(SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(WIN32)
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    target_compile_definitions(${target} PRIVATE WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE _WIN32_WINNT=0x0601)
  endif()
endfunction()
