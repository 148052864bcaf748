// The list reports of one force: the ORDER OF BATTLE, the AIR UNIT REPORT and the SPECIFIC UNIT
// REPLACEMENT PRIORITIES. Each shows 17 rows, scrolls with its arrows and the wheel, selects a
// unit (the map centred on it, or its unit report), and the editors' lists switch sides.
#pragma once

void RunAllUnitsReportScreen();
void RunAirUnitReportScreen();
void RunUnitReplacementsReportScreen();
