# Checks that game/ includes only point down its layers: run as
#   cmake -DSOURCE_DIR=<repo> -P cmake/CheckLayers.cmake
# Each folder below has a rank; a file may include the headers of its own folder and of folders of a
# lower rank, never of a higher one. Ranks group into the layers ground (frame), kit, play (device to
# device/camera), screens (ui/ and debug/) and scenes; inside a layer the order keeps the folders
# free of include cycles. A file in a folder that is not listed fails too, so a new folder gets a
# place here first.
set(GAME_FOLDERS
    frame
    kit
    device
    course
    character
    finale
    device/camera
    ui/play/widgets
    ui/menus
    ui/play
    debug
    scenes)

function(folder_rank path out_rank out_folder)
    set(best_rank -1)
    set(best_folder "")
    set(best_length 0)
    set(rank 0)
    foreach(folder IN LISTS GAME_FOLDERS)
        string(LENGTH "${folder}" length)
        string(FIND "${path}/" "${folder}/" at)
        if(at EQUAL 0 AND length GREATER best_length)
            set(best_rank ${rank})
            set(best_folder ${folder})
            set(best_length ${length})
        endif()
        math(EXPR rank "${rank} + 1")
    endforeach()
    set(${out_rank} ${best_rank} PARENT_SCOPE)
    set(${out_folder} "${best_folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/game" "${SOURCE_DIR}/game/*.h" "${SOURCE_DIR}/game/*.cpp")
set(faults 0)
foreach(source IN LISTS sources)
    get_filename_component(directory "${source}" DIRECTORY)
    folder_rank("${directory}" rank folder)
    if(rank EQUAL -1)
        message(SEND_ERROR "game/${source}: its folder has no layer in cmake/CheckLayers.cmake")
        math(EXPR faults "${faults} + 1")
        continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/game/${source}" includes REGEX "^#include \"game/")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^#include \"game/(.*)/[^/]*\".*$" "\\1" included "${line}")
        folder_rank("${included}" included_rank included_folder)
        if(included_rank GREATER rank)
            message(SEND_ERROR "game/${source} (${folder}) includes up a layer: ${line}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} include(s) against the layers of game/")
endif()
message(STATUS "game/: every include points down its layers")
