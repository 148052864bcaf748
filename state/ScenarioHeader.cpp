// The header, head and PBEM records while a scenario is loaded.
#include "state/ScenarioHeader.h"

#include <algorithm>
#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

// Defines the record globals, which start zeroed, and two small text helpers.
ScenarioHeaderRecord ScenarioHeader;
FileHeadRecord HeadRecord;
PbemGameRecord PbemRecord;
char PbemPlayerIdentity[64];

void SetSignature(char field[SignatureBytes], const char* signature) {
    std::memset(field, 0, SignatureBytes);
    // Copies at most 19 of the 20 bytes, so a zero from the memset always ends the text.
    std::memcpy(field, signature, std::min(std::strlen(signature), static_cast<size_t>(SignatureBytes - 1)));
}

std::string PbemPasswordTitle(int force) {
    return std::string(ForceNamePhrase(force).c_str()) + " " + Text(TextId::Password);
}
