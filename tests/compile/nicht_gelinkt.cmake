# Compiles one case of a file that declares a function of the core by hand and links it against the
# core's library (cmake -P). Case 0 must compile and link. Every other case must compile without an error
# and then fail to link with exactly one name the linker finds nowhere, and that name must match the
# case's pattern: a typo or a second missing name fails the test, even where the wanted name is missing.
# The linker, not the compiler, words the message, so one pattern serves GCC and Clang.
#
# Expects: COMPILER, QUELLE (the case file), KOEPFE (the include folder), BIBLIOTHEK (the core's static
# library), QD (the double-double library it links), BINDEFLAGGEN (the build's flags for linking, its
# sanitizers say, may be empty), ZIEL (a folder
# for the object and the program), FALL, and for a case other than 0 MUSTER (a regular expression in
# CMake's syntax that the demangled name must match).

set(ENV{LC_ALL} C)
set(ENV{LANG} C)
file(MAKE_DIRECTORY ${ZIEL})
set(objekt ${ZIEL}/fall_${FALL}.o)
execute_process(COMMAND ${COMPILER} -std=c++20 -c -I${KOEPFE} -DZW_FALL=${FALL} ${QUELLE} -o ${objekt}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE ausgabe
                ERROR_VARIABLE ausgabe)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "case ${FALL} must compile, the compiler said:\n${ausgabe}")
endif()

separate_arguments(flaggen UNIX_COMMAND "${BINDEFLAGGEN}")
execute_process(COMMAND ${COMPILER} ${flaggen} ${objekt} ${BIBLIOTHEK} ${QD} -o ${ZIEL}/fall_${FALL}
                RESULT_VARIABLE status
                OUTPUT_VARIABLE ausgabe
                ERROR_VARIABLE ausgabe)
if(FALL EQUAL 0)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "case 0 must link, the linker said:\n${ausgabe}")
  endif()
  return()
endif()
if(status EQUAL 0)
  message(FATAL_ERROR "case ${FALL} linked, but must miss: ${MUSTER}")
endif()
# GNU ld says "undefined reference to `name'", lld "undefined symbol: name".
string(REPLACE ";" "," zeilen "${ausgabe}")
string(REGEX MATCHALL "undefined (reference to|symbol:)[^\n]*" fehlend "${zeilen}")
list(LENGTH fehlend anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "case ${FALL} must miss exactly one name (${MUSTER}), it misses ${anzahl}:\n${ausgabe}")
endif()
if(NOT fehlend MATCHES "${MUSTER}")
  message(FATAL_ERROR "case ${FALL} misses another name than: ${MUSTER}\n${ausgabe}")
endif()
