# Adds a command code to a copy of the list of codes and compiles the real catalogue against it
# (cmake -P): the code has no row, so the catalogue must fail with exactly one error, and that error must
# name the added code by its number (ein_fehler.cmake judges it).
#
# Expects: COMPILER, COMPILER_ID, KERN and INTERN (src/core and src/core-intern), ZIEL (a folder for the
# copy) and WO: "ende" adds the code after the last one, "luecke" into the last gap between two numbers.

file(READ ${KERN}/program/befehlscodes.h codes)
string(REGEX MATCHALL "\n +X\\([A-Za-z_][A-Za-z0-9_]*, [0-9]+\\)" eintraege "${codes}")
set(nummern)
foreach(e IN LISTS eintraege)
  string(REGEX REPLACE ".*, ([0-9]+)\\)$" "\\1" n "${e}")
  list(APPEND nummern ${n})
endforeach()
list(LENGTH nummern anzahl)
if(anzahl LESS 2)
  message(FATAL_ERROR "no list of codes in ${KERN}/program/befehlscodes.h")
endif()

# The code after which the new one stands, and the new number.
if(WO STREQUAL "ende")
  math(EXPR letzter "${anzahl} - 1")
  list(GET nummern ${letzter} vor)
else()
  set(vor)
  set(davor 0)
  foreach(n IN LISTS nummern)
    math(EXPR naechste "${davor} + 1")
    if(davor GREATER 0 AND n GREATER naechste)
      set(vor ${davor})
    endif()
    set(davor ${n})
  endforeach()
  if(NOT vor)
    message(FATAL_ERROR "no gap between the numbers of the codes")
  endif()
endif()
math(EXPR neu "${vor} + 1")

# The entry of the code before it either ends the list or goes on with a backslash, and so does the new one.
string(REGEX MATCH "X\\([A-Za-z_][A-Za-z0-9_]*, ${vor}\\)( \\\\)?" alt "${codes}")
set(weiter "")
if(alt MATCHES "\\\\$")
  set(weiter " \\")
endif()
string(REGEX REPLACE " \\\\$" "" eintrag "${alt}")
string(REPLACE "${alt}" "${eintrag} \\\n    X(befehlOhneZeile, ${neu})${weiter}" codes "${codes}")
file(WRITE ${ZIEL}/program/befehlscodes.h "${codes}")

set(QUELLE ${KERN}/program/katalog.cpp)
set(KOEPFE ${ZIEL} ${KERN} ${INTERN})
set(ERZEUGT)
set(FALL ${neu})
set(MUSTER_GCC "invalid use of incomplete type 'struct zw::keinBefehlVerletzt<${neu}>'")
set(MUSTER_CLANG "implicit instantiation of undefined template 'zw::keinBefehlVerletzt<${neu}>'")
include(${CMAKE_CURRENT_LIST_DIR}/ein_fehler.cmake)
