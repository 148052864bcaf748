// The rules behind the formation report: the units it lists, its support-scope line, and the
// deployment editor's edits of a formation's orders, loss emphasis and activation turn. The
// formation's state line, proficiency and supply are the game state's (state/UnitTexts.h,
// state/Formations.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/FixedText.h"

// The units the report lists: the formation's occupied slots in slot order; the count. A
// formation outside 0..399 (400 = none selected) lists nothing.
int CollectFormationReportUnits(int force, uint32_t formation, uint32_t units[32]);
// "Support Scope - <scope>" ("Internal Support", "Army Support", "Force Support", "Free Support");
// "?" for the scope of no formation or a scope outside 0..3.
FixedText<128> FormationSupportScopeText(int force, uint32_t formation);

// The header lines over the list: under the standard rules only the formation's state; otherwise
// the state, the support scope and "Characteristics - proficiency:P%, supply:S%".
std::vector<std::string> FormationHeaderLines(int force, uint32_t formation);
// The activation box's label, "Activate <turn>" (counted from 1).
std::string ActivationBoxLabel(int force, uint32_t formation);

// ORDERS steps on, after "Garrison" (11) back to "Defend"; a value beyond 11 read from a file
// also goes back to 0. Nothing for no formation.
void CycleFormationOrders(int force, uint32_t formation);
// The loss emphasis steps Minimize, Limit, Ignore Losses and round again (beyond 2 gives 0).
void CycleFormationEmphasis(int force, uint32_t formation);
// Orders that hold the formation until a turn ("Static", "Wait", "Hold", "Delay", "Fixed") have
// an activation turn to edit.
bool FormationHasActivationTurn(int force, uint32_t formation);
// Asks the activation turn, typed from 1 within 1..999 and kept from 0. Nothing for no formation.
void AskActivationTurn(int force, uint32_t formation);
