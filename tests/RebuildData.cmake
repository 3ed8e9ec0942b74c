# Builds reference databases a second time into a scratch folder and compares them byte for
# byte with the ones the build made: the same package versions in must give the same files out.
#
#   cmake -DBUILDER=<vesperline-databuilder> -DSOURCE_DATA=<repo>/data -DBUILT_DATA=<data dir>
#         -DSCRATCH=<folder> -DDATABASES=bible,joke -P RebuildData.cmake
string(REPLACE "," ";" databases "${DATABASES}")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
foreach(which IN LISTS databases)
    set(file_name "${which}.mdb")
    execute_process(COMMAND "${BUILDER}" ${which} "${SCRATCH}/${file_name}" "${SOURCE_DATA}"
        RESULT_VARIABLE built)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "building ${file_name} again failed (${built})")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${BUILT_DATA}/${file_name}" "${SCRATCH}/${file_name}" RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
        message(FATAL_ERROR "${file_name} built twice gives different bytes")
    endif()
    message(STATUS "${file_name}: the same bytes when built again")
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
