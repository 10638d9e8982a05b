# Installs a build into a fresh prefix and plays a level with the installed executable, then shows
# that the content it reads is the installed one: the same level broken inside the prefix stops the
# run, with the message naming the file in the prefix.
#   cmake -DBUILD_DIR=<build> -DPREFIX=<empty place> -DBINDIR=bin -DDATADIR=share -DLEVEL=<name>
#         -P InstallCheck.cmake
foreach(variable BUILD_DIR PREFIX BINDIR DATADIR LEVEL)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "InstallCheck needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(content ${PREFIX}/${DATADIR}/ironstack/content)
foreach(file ${PREFIX}/${BINDIR}/ironstack ${content}/settings/LevelDatabase.json ${content}/levels/${LEVEL}.json
    ${content}/localization/terms.csv ${PREFIX}/${DATADIR}/applications/ironstack.desktop
    ${PREFIX}/${DATADIR}/icons/hicolor/256x256/apps/ironstack.png)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

function(play data_folder)
  execute_process(COMMAND ${PREFIX}/${BINDIR}/ironstack --headless --autoplay --level ${LEVEL}
      --data-dir ${PREFIX}/${data_folder}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(status ${status} PARENT_SCOPE)
  set(output ${output} PARENT_SCOPE)
endfunction()

play(data)
string(FIND "${output}" "result: level=${LEVEL} outcome=clear" cleared)
if(NOT status EQUAL 0 OR cleared EQUAL -1)
  message(FATAL_ERROR "the installed game did not clear ${LEVEL} (exit ${status}):\n${output}")
endif()

file(WRITE ${content}/levels/${LEVEL}.json "{\"objects\": [{\"name\": \"Course\"}]}")
play(data-broken)
string(FIND "${output}" "${content}/levels/${LEVEL}.json" named)
if(status EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "the installed game did not read its installed level (exit ${status}):\n${output}")
endif()

file(REMOVE_RECURSE ${PREFIX})
