// The combat report in the situation-report log: the last two lines of a battle, or the whole
// report followed by both sides' loss lines.
#pragma once

// full: every report line, then "  Attackers" with the phasing force's loss lines and
// "  Defenders" with the other force's; otherwise the last two lines only (none, or the one
// line, for a shorter report).
void WriteCombatReportToSitrep(bool full);
