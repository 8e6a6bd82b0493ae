# Writes what the balance sheets bound in a cloud record (`TableLimits` of base/cloud/RecordCheck.h)
# into a source of the backend, which loads no tables, so that it checks records against the same
# sheets that the game packs. The rows are those that the game's converters read: the first line
# names the columns, and the last one closes the sheet.

set(sheet_folder ${PROJECT_SOURCE_DIR}/assets/Resources)
set(facility_sheet ${sheet_folder}/Patch2.0/DevData_Patch2.0.csv)
set(mission_sheet ${sheet_folder}/DM/Mission.csv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${facility_sheet} ${mission_sheet})

function(tovalin_sheet_rows sheet out)
  file(STRINGS ${sheet} lines ENCODING UTF-8)
  list(POP_FRONT lines)
  list(POP_BACK lines)
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

tovalin_sheet_rows(${mission_sheet} mission_rows)
list(LENGTH mission_rows mission_count)

tovalin_sheet_rows(${facility_sheet} facility_rows)
set(facility_max_levels "")
foreach(row IN LISTS facility_rows)
  if(NOT row MATCHES "^([0-9]+),([0-9]+),([0-9]+),")
    message(FATAL_ERROR "${facility_sheet}: a row without three highest levels: ${row}")
  endif()
  string(APPEND facility_max_levels "{${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}}, ")
endforeach()

set(sheet_limits_source ${PROJECT_BINARY_DIR}/generated/backend/SheetLimits.cpp)
file(CONFIGURE OUTPUT ${sheet_limits_source} CONTENT [[
// Made by the build from assets/Resources; see cmake/SheetLimits.cmake.
#include "backend/SheetLimits.h"

namespace tovalin {

const TableLimits& SheetLimits() {
  static const TableLimits limits{.missionCount = @mission_count@,
                                  .facilityMaxLevels = {@facility_max_levels@}};
  return limits;
}

}  // namespace tovalin
]] @ONLY)
target_sources(tovalin_backend PRIVATE ${sheet_limits_source})
