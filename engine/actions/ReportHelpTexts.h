// The lines the report screens write on the help rows over their lists and boxes where they say
// more than a fixed sentence: the unit named with its type, its strengths, its replacement
// priority and reconstitution, a formation's orders and activation turn, the deployment and
// emphasis boxes, and the loss report's replacement column.
#pragma once
#include <cstdint>
#include <string>

// "<full unit name> (<type name>)" over a unit's row.
std::string UnitRowHelpText(uint32_t unit);
// "Anti air (high):a, Anti personnel:p, Defense:d." over an air unit's location and info columns.
std::string AirUnitInfoHelpText(uint32_t unit);
// "<full unit name> (Replacement Priority:<priority>)".
std::string ReplacementPriorityHelpText(uint32_t unit);
// "<full unit name> (Reconstitute? Yes)", "(Reconstitute? No)" or "(Reconstitute? Fixed:x,y)".
std::string ReconstitutionHelpText(uint32_t unit);
// "Current formation orders (emphasis): <orders> (<emphasis>)." over the orders and emphasis
// boxes of the deployment editor; "Current formation activation turn: <turn>." over its
// activation box (the turn counted from 1). Empty for no formation.
std::string FormationOrdersHelpText(int force, uint32_t formation);
std::string ActivationTurnHelpText(int force, uint32_t formation);
// The unit report's deployment box: "Current deployment or mission: <status>." and the action
// row, "Click here to set unit deployment or mission." while the box is enabled, else the reason.
std::string DeploymentBoxDescription(uint32_t unit);
const char* DeploymentBoxAction(uint32_t unit);
// "Current unit orders emphasis: <emphasis>." over the emphasis box.
std::string EmphasisBoxDescription(uint32_t unit);
// A loss report row: only equipment ids below 2018 that are not category rows have one.
bool IsLossRowShown(uint32_t item);
// Its replacement column: available when either of the force's first two pool counters for the
// item (on hand, rate) is not 0.
const char* LossRowReplacementsText(int force, uint32_t item);
// The report panels' titles. A force's lists: "<TITLE> - <force phrase>", the phrase being text
// 1618 and the force's name, the whole in upper case (ASCII letters only), as the order of battle
// ("ORDER OF BATTLE"), the loss report ("LOSS REPORT") and the replacement priorities
// ("SPECIFIC UNIT REPLACEMENT PRIORITIES") have it.
std::string ForceListTitle(const char* title, int force);
// "UNIT REPORT - <full unit name>".
std::string UnitReportTitle(uint32_t unit);
// "FORMATION REPORT - <force name> <formation's display name>"; the subject is empty for no
// formation.
std::string FormationReportTitle(int force, uint32_t formation);

// The formation column of a unit's row: its formation's name, "[unassigned]" for none.
std::string UnitFormationNameText(uint32_t unit);
// "<count> units are in theater." of the order of battle and the replacement priorities.
std::string UnitsInTheaterText(int32_t count);
