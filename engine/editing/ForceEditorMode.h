// Entering the force editor and switching the force it edits: the editor's state set back, with
// the screen panel made active on entry and "&Paste Formation" greyed on a switch.
#pragma once

// AppMode 2, the first shown item, current unit, formation and force 0, the screen panel active.
void EnterForceEditorMode();
// Empties the pending formation, flips CurrentForce, makes the new force's first unit current
// (and the force panel's list start there when that panel shows), forgets the formation and the
// cut formation (its units stay with the undo snapshot) and greys "&Paste Formation".
void SwitchEditedForce();
// A force editor command has ended: the displayed strengths' scale follows the tables, as it would
// in the file saved and opened again, and the screen shows them.
void EndForceEditorCommand();
