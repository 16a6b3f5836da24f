# One row of the layering check's own test: the small tree beside this script copied to WORK_DIR
# with one fault planted (OLD replaced by NEW in FILE; nothing for the clean row), then checked.
#
#   cmake -DWORK_DIR=<dir> [-DFILE=<path in the tree> -DOLD=<text> -DNEW=<text>]
#         -DQT_HEADERS=<dirs> -P plant_fault.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
file(COPY "${CMAKE_CURRENT_LIST_DIR}/src" "${CMAKE_CURRENT_LIST_DIR}/link_graph.txt"
          "${CMAKE_CURRENT_LIST_DIR}/widget_free.txt" DESTINATION "${WORK_DIR}")
if(FILE)
  file(READ "${WORK_DIR}/${FILE}" text)
  string(FIND "${text}" "${OLD}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The fault cannot be planted: ${FILE} holds no \"${OLD}\"")
  endif()
  string(REPLACE "${OLD}" "${NEW}" text "${text}")
  file(WRITE "${WORK_DIR}/${FILE}" "${text}")
endif()

set(SOURCE_DIR "${WORK_DIR}/src")
set(LINK_GRAPH "${WORK_DIR}/link_graph.txt")
set(WIDGET_FREE "${WORK_DIR}/widget_free.txt")
include("${CMAKE_CURRENT_LIST_DIR}/../dependency_graph.cmake")
