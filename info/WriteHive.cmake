# Writes the registry hive: cmake -DHIVE=<file> -P WriteHive.cmake
# The entry for the system information tool names the first such program found on this
# machine; without one the key has no entry and the About box says the tool is unavailable.
find_program(sysinfo NAMES hardinfo hardinfo2 NO_CACHE)

string(CONCAT content
    "; Vesperline's registry: keys under HKEY_LOCAL_MACHINE. Written by the build.\n"
    "\n"
    "[SOFTWARE\\Microsoft\\Shared Tools\\MSINFO]\n")
if(sysinfo)
    string(APPEND content "PATH = sz:${sysinfo}\n")
endif()

set(old "")
if(EXISTS "${HIVE}")
    file(READ "${HIVE}" old)
endif()
if(NOT old STREQUAL content)
    file(WRITE "${HIVE}" "${content}")
endif()
