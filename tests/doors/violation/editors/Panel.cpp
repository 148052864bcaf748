// A stand-in editor panel that borrows the reports' frame: the include check must find it.
#include "screens/ReportFrame.h"
