// The posture, mission and reinforcement entry choosers.
#include "engine/actions/UnitStatusChooser.h"

#include <initializer_list>

#include "core/IntegerRange.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Widgets.h"
#include "state/DigIn.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// The three mission bits exclude one another: each air branch of ChooseUnitStatus clears this
// whole mask first and then sets at most one of them, so a new mission replaces the old one
// instead of adding to it.
constexpr uint32_t MissionBits = CharPostureInterdiction | CharPostureSuperiority | CharPostureSupport;
const char* const ChooserTitle = Text(TextId::UnitStatus);
const char* const ChooserText = Text(TextId::PleaseSelectANewUnitStatus);

// The button chosen, 1..count; a press with Shift held answers count + k and means button k.
int Choose(std::initializer_list<const char*> labels) {
    // Null or empty labels are left out of the count, because the Shift offset is the number of
    // real buttons. With local, mobile, Cancel and a null dig-in label the count is 3, so answer 5
    // means button 2; with the fourth label present the same 5 means button 1. An optional label
    // therefore has to stand last, or button numbers would no longer match label positions.
    int count = 0;
    for (const char* l : labels)
        if (l && *l) ++count;
    int answer = ModalMessageBox(ChooserTitle, ChooserText, labels);
    // An answer outside count + 1 to 2 * count passes through unchanged, so callers must cope with
    // values that name no button.
    if (answer > count && answer <= 2 * count) answer -= count;
    return answer;
}

// Adds a mission bit without removing the others; the caller must have cleared MissionBits
// beforehand.
void SetMission(UnitRecord& u, uint32_t status, uint32_t bit) {
    u.STATUS = status;
    u.CHARACTERISTICS |= bit;
}

}  // namespace

// The air tests run from the widest menu to the narrowest, and each branch returns, so a unit able
// to fly both missions gets the full menu and a unit reaches the ground postures when no air test
// holds. Reordering the branches would hide missions from units that can fly several.
void ChooseUnitStatus(uint32_t unit) {
    if (!IsUnitOnMap(unit)) return;
    UnitRecord& u = UnitTable[unit];
    const bool interdiction = CanFlyInterdiction(unit) || IsAirUnitReady(unit, 999, 999);
    const bool superiority = CanFlyAirSuperiority(unit);
    if (interdiction && superiority) {
        // The bits go before the box opens, so the Rest branch has just STATUS to write.
        u.CHARACTERISTICS &= ~MissionBits;
        switch (Choose({Text(TextId::Interdiction), Text(TextId::AirSuperiority), Text(TextId::CombatSupport),
                        Text(TextId::Rest)})) {
        case 1: SetMission(u, StatusInterdiction, CharPostureInterdiction); break;
        case 2: SetMission(u, StatusAirSuperiority, CharPostureSuperiority); break;
        case 3: SetMission(u, StatusCombatSupport, CharPostureSupport); break;
        // Rest also takes an answer that matches no mission button, so this menu has no way to
        // keep the earlier mission.
        default: u.STATUS = StatusRest; break;
        }
        return;
    }
    if (superiority) {
        u.CHARACTERISTICS &= ~MissionBits;
        if (Choose({Text(TextId::AirSuperiority), Text(TextId::Rest)}) == 1)
            SetMission(u, StatusAirSuperiority, CharPostureSuperiority);
        else
            u.STATUS = StatusRest;
        return;
    }
    // Attack helicopters are tested here and not in the interdiction flag above, so one that can
    // also fly air superiority but passes neither interdiction test gets the superiority menu
    // instead.
    if (interdiction || IsAttackHelicopter(unit)) {
        u.CHARACTERISTICS &= ~MissionBits;
        switch (Choose({Text(TextId::Interdiction), Text(TextId::CombatSupport), Text(TextId::Rest)})) {
        case 1: SetMission(u, StatusInterdiction, CharPostureInterdiction); break;
        case 2: SetMission(u, StatusCombatSupport, CharPostureSupport); break;
        default: u.STATUS = StatusRest; break;
        }
        return;
    }

    // Ground units: the postures they may take from where they stand.
    const char* digIn = u.MovementLeft != 0 && !IsHelicopterUnit(unit) ? Text(TextId::DigIn) : nullptr;
    const char* tactical = Text(TextId::TacticalReserve);
    const char* local = Text(TextId::LocalReserve);
    const char* mobile = Text(TextId::Mobile);
    int answer = 0;
    // Slot k - 1 belongs to button k, so the order of the assignments in each case must follow the
    // order of its labels.
    uint32_t statuses[3] = {};  // what buttons 1..3 set; 0 = nothing
    switch (u.STATUS) {
    case StatusDefending:
    case StatusEntrenched:
    case StatusLocalReserve:
        // Cancel is button 3 here, and its slot stays 0, so STATUS is kept. Dig In comes after it
        // and vanishes when its label is null, without shifting the other buttons.
        answer = Choose({tactical, mobile, Text(TextId::Cancel), digIn});
        statuses[0] = StatusTacticalReserve;
        statuses[1] = StatusMobile;
        break;
    case StatusFortified:
        answer = Choose({tactical, local, mobile, Text(TextId::Cancel)});
        statuses[0] = StatusTacticalReserve;
        statuses[1] = StatusLocalReserve;
        statuses[2] = StatusMobile;
        break;
    case StatusTacticalReserve:
        answer = Choose({local, mobile, Text(TextId::Cancel), digIn});
        statuses[0] = StatusLocalReserve;
        statuses[1] = StatusMobile;
        break;
    case StatusMobile:
    case StatusMoving:
        answer = Choose({tactical, local, Text(TextId::Cancel), digIn});
        statuses[0] = StatusTacticalReserve;
        statuses[1] = StatusLocalReserve;
        break;
    // Other statuses have no posture menu, so the function leaves before a box is shown.
    default: return;
    }
    // The range check comes first because the answer indexes the array. From StatusDefending,
    // answer 2 reads statuses[1] and makes the unit Mobile.
    if (answer >= 1 && answer <= 3 && statuses[answer - 1] != 0)
        u.STATUS = statuses[answer - 1];
    else if (answer == 4 && digIn)
        DigInUnit(unit);
}

void AskUnitEntry(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return;
    UnitRecord& u = UnitTable[unit];
    const int answer = Choose({Text(TextId::TurnEntry), Text(TextId::EventEntry), Text(TextId::Cancel)});
    if (answer != 1 && answer != 2) return;
    // The kind of entry is stored before the number is asked for; the number box afterwards
    // affects ENTRY alone.
    u.STATUS = answer == 1 ? StatusArrivesOnTurn : StatusArrivesOnEvent;
    // Typed from 1, kept from 0; an entry read from a file outside the range opens at its edge.
    const int32_t shown = Clamp32(int64_t{u.ENTRY} + 1, 1, 999);
    // The stored value is widened to 64 bits before 1 is added, so the largest unsigned ENTRY
    // opens at 999 instead of wrapping to 0.
    const int32_t typed = answer == 1
                              ? NumberEntryBox(shown, Text(TextId::EntryTurn), Text(TextId::PleaseSelectANewUnitEntryTurn), 1, 999)
                              : NumberEntryBox(shown, Text(TextId::EntryEvent), Text(TextId::PleaseSelectANewUnitEntryEvent), 1, 999);
    // Clamping again keeps the subtraction from going below 0 whatever the box returns: typing 12
    // stores 11, and a 0 would store 0.
    u.ENTRY = static_cast<uint32_t>(Clamp32(typed, 1, 999) - 1);
}

bool AskUnitEntryLocation(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return false;
    UnitRecord& u = UnitTable[unit];
    // The old values are kept unclamped for the final comparison, so a stored -1 that opens at 0
    // and is accepted as 0 still counts as a change.
    const int32_t oldX = u.GOINGTOX, oldY = u.GOINGTOY;
    const int32_t x = NumberEntryBox(Clamp32(oldX, 0, MapMaxX), Text(TextId::EntryXLocation),
                                     Text(TextId::PleaseSelectANewUnitEntryXLocation), 0, MapMaxX);
    u.GOINGTOX = Clamp32(x, 0, MapMaxX);
    const int32_t y = NumberEntryBox(Clamp32(oldY, 0, MapMaxY), Text(TextId::EntryYLocation),
                                     Text(TextId::PleaseSelectANewUnitEntryYLocation), 0, MapMaxY);
    u.GOINGTOY = Clamp32(y, 0, MapMaxY);
    return u.GOINGTOX != oldX || u.GOINGTOY != oldY;
}
