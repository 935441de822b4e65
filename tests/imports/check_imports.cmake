cmake_policy(SET CMP0057 NEW)
# Fails unless every DLL the exe imports is a Windows system DLL, and the exe
# is a GUI-subsystem program (PE32 for the 32-bit build).
set(kSystemDlls
  kernel32.dll user32.dll gdi32.dll ole32.dll advapi32.dll shell32.dll msvcrt.dll
  comctl32.dll oleaut32.dll msimg32.dll)

execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump could not read ${EXE}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no imports found in ${EXE}")
endif()
foreach(line IN LISTS imports)
  string(REGEX REPLACE "DLL Name: " "" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST kSystemDlls AND NOT dll MATCHES "^api-ms-win-")
    message(FATAL_ERROR "${EXE} imports ${dll}, which is not a Windows system DLL")
  endif()
  message(STATUS "imports ${dll}")
endforeach()

if(NOT headers MATCHES "Subsystem[ \t]+0*2[ \t]+\\(Windows GUI\\)")
  message(FATAL_ERROR "${EXE} is not a Windows GUI program")
endif()
if(EXPECT_PE32 AND NOT headers MATCHES "Magic[ \t]+010b")
  message(FATAL_ERROR "${EXE} is not PE32")
endif()
message(STATUS "${EXE}: GUI subsystem, system DLLs only")
