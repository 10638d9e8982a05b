# The layers of game/, lowest first, and the folders of each, lowest first. A folder may include
# its own headers and those of the folders before it, never of one after it: the ground knows no
# run, the run (play) knows no window, the windows (screens) know no scene builder. Each layer is
# one static library that links only the layer below it (game/CMakeLists.txt), and
# cmake/CheckLayers.cmake fails on an include that points up, so a new folder gets its place here.
set(GAME_LAYERS ground kit play screens scenes)
set(GAME_LAYER_ground frame)
set(GAME_LAYER_kit kit)
set(GAME_LAYER_play device course character finale device/camera)
set(GAME_LAYER_screens ui/play/widgets ui/menus ui/play debug)
set(GAME_LAYER_scenes scenes)

set(GAME_FOLDERS)
foreach(layer IN LISTS GAME_LAYERS)
    list(APPEND GAME_FOLDERS ${GAME_LAYER_${layer}})
endforeach()
