// The countries of the flag sheet, as the equipment's country texts name them.
#pragma once
#include <string>

// The country that flag (0..117) stands for, the first name of the country table that leads to
// it without its year mark ("Germany" for "Germany - 193"); empty for a flag no name leads to.
std::string FlagCountryName(int flag);
