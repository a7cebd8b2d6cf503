# Build helpers shared by every folder of the project.

# Warnings for our own code.
set(WQLS_WARNINGS -Wall -Wextra -Wshadow)

# AddressSanitizer and UndefinedBehaviorSanitizer for every unit and program;
# any report ends the program, so a test that meets one fails.
if(WQLS_SANITIZE OR WQLS_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The environment of our programs run under the sanitizers (the tests and the
# build-time generators): full allocation stacks, so that the suppression file
# can name the one leak that is Qt's own, the offscreen platform's screen
# objects, never freed at exit. Empty in an ordinary build.
set(WQLS_SANITIZER_ENV)
if(WQLS_SANITIZE OR WQLS_FUZZ)
  set(WQLS_SANITIZER_ENV "ASAN_OPTIONS=fast_unwind_on_malloc=0"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
endif()

# gcc's coverage instrumentation for the fuzzing engine, on our libraries and
# the fuzz targets (not on the hook that receives it, tests/fuzz/fuzzhook.c).
set(WQLS_FUZZ_COVERAGE -fsanitize-coverage=trace-pc,trace-cmp)

# C-style units hold German literals in code page 850: the source stays UTF-8
# and the compiled strings become the bytes the documents and files carry.
function(wqls_cp850 target)
  target_compile_options(${target} PRIVATE -fexec-charset=IBM850)
endfunction()

# The same for single files of a target that mixes Qt code (UTF-8) with
# C-style code.
function(wqls_cp850_sources)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -fexec-charset=IBM850)
endfunction()

# One library per folder, made of every .c/.cpp file in it (main.cpp is left
# to the programs). Options:
#   CP850      compile all its units with the code page 850 execution charset
#   QT         run moc/uic/rcc and link Qt Widgets
#   DEPS ...   libraries it calls (cycles between C-style folders are allowed)
function(wqls_library name)
  cmake_parse_arguments(W "CP850;QT" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.c" "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB _extra CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.h" "${CMAKE_CURRENT_SOURCE_DIR}/*.ui")
  file(GLOB _qrc CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${_src} ${_extra} "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${WQLS_WARNINGS})
  if(WQLS_FUZZ)
    target_compile_options(${name} PRIVATE ${WQLS_FUZZ_COVERAGE})
  endif()
  if(W_CP850)
    wqls_cp850(${name})
  endif()
  if(W_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
    target_link_libraries(${name} PUBLIC Qt5::Widgets)
    # The forms' generated headers: a class built on a form is used with it.
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/include")
    # Built-in images: nothing calls into a compiled resource by name, so a
    # static library would leave it out of the programs; as objects that every
    # user links, the images register themselves at start.
    if(_qrc)
      add_library(${name}_images OBJECT ${_qrc})
      set_target_properties(${name}_images PROPERTIES AUTORCC ON)
      target_link_libraries(${name}_images PRIVATE Qt5::Core)
      target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_images>)
      add_dependencies(${name} ${name}_images)
    endif()
  endif()
  if(W_DEPS)
    target_link_libraries(${name} PUBLIC ${W_DEPS})
  endif()
  set_target_properties(${name} PROPERTIES LINK_INTERFACE_MULTIPLICITY 3)
endfunction()
