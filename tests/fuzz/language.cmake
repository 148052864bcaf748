# The reader of language files, which a scenario may bring from anywhere.
vd_fuzz(language_file SOURCES ${CMAKE_SOURCE_DIR}/tests/fuzz/LanguageFileFuzz.cpp LIBS language)
