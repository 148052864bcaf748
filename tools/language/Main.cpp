// vardane3-lang: writes a language file from the program's own resource set.
//   vardane3-lang english <file>   the program's own set as it stands (language.lang)
//   vardane3-lang pseudo <file>    the pseudo-translation of it, for the tests
#include <cstdio>
#include <string>

#include "core/ProgramResources.h"
#include "tools/language/LanguageFromTable.h"
#include "tools/language/Pseudo.h"

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "english" && mode != "pseudo") {
        std::fprintf(stderr, "usage: vardane3-lang english|pseudo <file>\n");
        return 2;
    }
    language::LanguageFile file = LanguageFromTable(ProgramResourceTable());
    std::string error;
    if (mode == "pseudo") {
        language::LanguageFile pseudoFile;
        if (!pseudo::PseudoLanguage(file, pseudoFile, &error)) {
            std::fprintf(stderr, "vardane3-lang: %s\n", error.c_str());
            return 1;
        }
        file = std::move(pseudoFile);
    }
    if (!language::SaveLanguageFile(argv[2], file, &error)) {
        std::fprintf(stderr, "vardane3-lang: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
