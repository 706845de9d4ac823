# Compiles one case of a compile test (cmake -P) and judges what the compiler said. Case 0 must compile
# without an error. Every other case must fail with exactly one error, and that error must match the
# case's pattern for this compiler: a typo or a header that does not compile beside the guarded line
# adds an error of its own and fails the test, even where the guarded line still gives the wanted one.
#
# Expects: COMPILER, COMPILER_ID (GCC's or Clang's wording), QUELLE (the case file), KOEPFE and ERZEUGT
# (the include folders, searched in that order; KOEPFE may be a list), FALL, and for a case other than 0
# MUSTER_GCC and MUSTER_CLANG (regular expressions in CMake's syntax).

# The patterns are in the compiler's English.
set(ENV{LC_ALL} C)
set(ENV{LANG} C)
set(ordner)
foreach(o IN LISTS KOEPFE ERZEUGT)
  list(APPEND ordner -I${o})
endforeach()
execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only ${ordner} -DZW_FALL=${FALL} ${QUELLE}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE ausgabe
                ERROR_VARIABLE ausgabe)
# A semicolon in a message would split it into two list elements.
string(REPLACE ";" "," zeilen "${ausgabe}")
string(REGEX MATCHALL "[^\n]*error:[^\n]*" fehler "${zeilen}")
list(LENGTH fehler anzahl)

if(FALL EQUAL 0)
  if(NOT status EQUAL 0 OR anzahl GREATER 0)
    message(FATAL_ERROR "case 0 must compile, the compiler said:\n${ausgabe}")
  endif()
  return()
endif()

if(COMPILER_ID MATCHES "Clang")
  set(muster "${MUSTER_CLANG}")
else()
  set(muster "${MUSTER_GCC}")
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "case ${FALL} compiled, but must fail with: ${muster}\n${ausgabe}")
endif()
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "case ${FALL} must fail with exactly one error (${muster}), it has ${anzahl}:\n${ausgabe}")
endif()
if(NOT fehler MATCHES "${muster}")
  message(FATAL_ERROR "case ${FALL} fails for another reason than: ${muster}\n${ausgabe}")
endif()
