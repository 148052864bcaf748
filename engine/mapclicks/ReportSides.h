// The "switch sides" button of the editors' list reports (order of battle, replacement
// priorities): the report opens again for the other force.
#pragma once

// In the deployment editor the side being deployed changes as at the end of a move; in the other
// editors the other force becomes current with its first unit and formation 0.
void SwitchReportSides();
