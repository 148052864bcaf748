// Order-of-battle XML: the writer and the staged reader.
#include "files/OobXml.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/SideXmlFiles.h"
#include "services/Widgets.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Writes units, formations and their objectives as an XML tree and merges such a tree back into
// the tables in play. The writer goes from force to formation to unit, with units outside
// formations in an element of their own. The reader works on copies of the unit, formation and
// hex-index tables, rebuilds the index once both forces are read, and then copies the three back
// together. What the file leaves out either keeps its present value or falls to a default,
// depending on the field. Values out of range are replaced, noted and reported at the end.
constexpr int kSupportScopeIds[] = {TextId::InternalSupport, TextId::ArmySupport, TextId::ForceSupport,
                                    TextId::FreeSupport};
// In the order of the formation orders' codes.
constexpr int kOrderIds[] = {TextId::Defend,      TextId::Attack_317, TextId::Secure,  TextId::Screen,
                             TextId::Static,      TextId::Wait,       TextId::Hold,    TextId::Delay,
                             TextId::Independent, TextId::Fixed,      TextId::Advance, TextId::Garrison_1841,
                             TextId::Retreat,     TextId::NoOrders};
constexpr int kEmphasisIds[] = {TextId::MinimizeLosses, TextId::LimitLosses, TextId::IgnoreLosses};
// The size names have consecutive text ids from here on, so SIZE 2 is written as the text with id
// kSizeFirstId + 2.
constexpr int kSizeFirstId = TextId::Section;
constexpr int kSizeCount = 9;
// The reader drops characteristics bits outside this mask, while the writer puts out the whole
// word.
constexpr uint32_t kCharacteristicsMask = 0xA007E801u;
constexpr int kNameChars = 16;  // names keep 16 characters in both records
constexpr int32_t kHighestColour = 109;

// An index beyond the list becomes an empty text instead of a read past the array. The index is
// unsigned, so no test below zero is needed.
template <size_t N>
const char* TextOf(const int (&ids)[N], uint32_t index) {
    return index < N ? Text(ids[index]) : "";
}

// The last entry whose text equals the value; -1 for none (the field then stays).
template <size_t N>
int MatchText(const int (&ids)[N], const char* value) {
    int found = -1;
    if (!value) return found;
    // There is no break on a match: should the text table give entries 3 and 9 the same wording, 9
    // is the result.
    for (size_t i = 0; i < N; ++i)
        if (std::strcmp(Text(ids[i]), value) == 0) found = static_cast<int>(i);
    return found;
}

// The field may be filled to its last byte without a NUL, so the length is bounded by its size.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// True as soon as one slot has a non-zero number. The flag chooses between the full strength (MAX)
// and the items present (NUMBER), and the callers rely on the difference.
bool HasCount(const UnitRecord& u, bool fullStrength) {
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if ((fullStrength ? s.MAX : s.NUMBER) != 0) return true;
    return false;
}

// Values from NoUnit upwards mark a free place in a formation's unit list, so this test has to
// come before the value is used as an index into UnitTable.
bool IsListedUnit(uint32_t member) { return member < NoUnit; }

// Takes the unit's number within its force, counted from 0, and writes it counted from 1: unit 4
// of force 1 is record UnitsPerForce + 4 and gets ID 5.
void WriteUnitXml(uint32_t unitInForce, const XmlNode& parent, int force) {
    const uint32_t index = static_cast<uint32_t>(force) * UnitsPerForce + unitInForce;
    const UnitRecord& u = UnitTable[index];
    XmlNode e = AddXmlChild(parent, "UNIT");
    AddXmlIntAttribute(e, "ID", index % UnitsPerForce + 1);
    AddXmlAttribute(e, "NAME", FieldText(u.NAME, sizeof u.NAME).c_str());
    // IconWord holds the type in its low seven bits and the colour above them: 389 is 3 * 128 + 5,
    // so type 5 in colour 3.
    const int type = static_cast<int>(u.IconWord % 128);
    const char* typeName = Text(UnitTypeNameId(type));
    AddXmlAttribute(e, "ICON", typeName);
    // Where several types share a name, the text alone would not lead back to the right one, so
    // the number goes along.
    if (!IsUnitTypeNameUnique(typeName)) AddXmlIntAttribute(e, "ICONID", type);
    AddXmlIntAttribute(e, "COLOR", u.IconWord / 128);
    // An unknown size is written as an empty text rather than as whatever text follows the nine
    // size names.
    AddXmlAttribute(e, "SIZE", u.SIZE < kSizeCount ? Text(kSizeFirstId + static_cast<int>(u.SIZE)) : "");
    AddXmlAttribute(e, "EXPERIENCE", Text((u.CHARACTERISTICS & CharVeteran) ? TextId::Veteran : TextId::Untried));
    WriteCharacteristicsXml(u.CHARACTERISTICS, e);
    AddXmlIntAttribute(e, "PROFICIENCY", u.PROFICIENCY);
    AddXmlIntAttribute(e, "READINESS", u.READINESS);
    AddXmlIntAttribute(e, "SUPPLY", u.SUPPLY);
    // Leaving the pair out is how "not on the map" is stored; the reader takes NoHex for missing
    // coordinates. The destination below works the same way.
    if (u.X != NoHex) {
        AddXmlIntAttribute(e, "X", u.X);
        AddXmlIntAttribute(e, "Y", u.Y);
    }
    if (u.GOINGTOX != NoHex) {
        AddXmlIntAttribute(e, "GOINGTOX", u.GOINGTOX);
        AddXmlIntAttribute(e, "GOINGTOY", u.GOINGTOY);
    }
    AddXmlAttribute(e, "EMPHASIS", TextOf(kEmphasisIds, u.EMPHASIS));
    // A unit without a parent points to itself. The attribute is then left out, and the reader
    // sets the unit's own index again.
    if (u.PARENT != index) AddXmlIntAttribute(e, "PARENT", u.PARENT % UnitsPerForce + 1);
    AddXmlIntAttribute(e, "STATUS", u.STATUS);
    // Entries are counted from 1 in the file: 4 is written as 5 and read back as 4. Zero is left
    // out and comes back through the reader's default of 1. The 64-bit sum keeps the highest value
    // from wrapping to 0.
    if (u.ENTRY != 0) AddXmlIntAttribute(e, "ENTRY", static_cast<int64_t>(u.ENTRY) + 1);
    AddXmlIntAttribute(e, "REPLACEMENTPRIORITY", u.REPLACEMENTPRIORITY);
    for (int slot = 0; slot < UnitSlotCount; ++slot) {
        const EquipmentSlot& s = u.EQUIPMENT[slot];
        // The id is compared first so that a slot without an item never reaches the equipment
        // table. A skipped slot leaves a gap in the IDs, and the reader gives such a slot zero
        // counts.
        if (s.ItemId >= NoEquipment || (EquipmentTable[s.ItemId].Flags1 & EqCategory)) continue;
        XmlNode q = AddXmlChild(e, "EQUIPMENT");
        AddXmlIntAttribute(q, "ID", slot + 1);
        AddXmlAttribute(q, "NAME", EquipmentName(s.ItemId));
        AddXmlIntAttribute(q, "NUMBER", s.NUMBER);
        AddXmlIntAttribute(q, "MAX", s.MAX);
    }
}

void WriteFormationXml(uint32_t formation, int force, const XmlNode& forceElement) {
    const FormationRecord& f = *Formation(force, formation);
    XmlNode e = AddXmlChild(forceElement, "FORMATION");
    AddXmlIntAttribute(e, "ID", formation + 1);
    AddXmlAttribute(e, "NAME", FieldText(f.name, sizeof f.name).c_str());
    AddXmlIntAttribute(e, "PROFICIENCY", f.proficiency);
    AddXmlIntAttribute(e, "SUPPLY", f.supply);
    AddXmlAttribute(e, "SUPPORTSCOPE", TextOf(kSupportScopeIds, f.supportScope));
    AddXmlAttribute(e, "ORDERS", TextOf(kOrderIds, f.orders));
    AddXmlAttribute(e, "EMPHASIS", TextOf(kEmphasisIds, f.lossEmphasis));
    for (int t = 0; t < ObjectiveTrackCount; ++t) {
        XmlNode track = AddXmlChild(e, "OBJECTIVES");
        AddXmlIntAttribute(track, "TRACK", t + 1);
        for (int p = 0; p < ObjectivePointCount; ++p) {
            const ObjectivePoint& point = f.tracks[t].points[p];
            // Points off the map are left out, and the ID keeps the position of the others. The
            // reader clears the points first, so a gap comes back as NoHex.
            if (point.x < 0 || point.y < 0 || point.x > MapMaxX || point.y > MapMaxY) continue;
            XmlNode o = AddXmlChild(track, "OBJECTIVE");
            AddXmlIntAttribute(o, "ID", p + 1);
            AddXmlAttribute(o, "DESCRIPTION", FormatLocation(point.x, point.y).c_str());
            AddXmlIntAttribute(o, "X", point.x);
            AddXmlIntAttribute(o, "Y", point.y);
        }
    }
    for (uint32_t member : f.units) {
        if (!IsListedUnit(member)) continue;
        const UnitRecord& u = UnitTable[member];
        // Members are judged by full strength, so a unit that has lost its items but still has a
        // MAX is kept. Eliminated and divided units are written whatever their counts.
        if (u.STATUS == StatusEliminated || u.STATUS == StatusDivided || HasCount(u, true))
            WriteUnitXml(member % UnitsPerForce, e, force);
    }
}

void WriteUnassignedUnitsXml(int force, const XmlNode& forceElement) {
    // The element is added even if no unit follows.
    XmlNode e = AddXmlChild(forceElement, "FORMATION_UNASSIGNED");
    for (uint32_t j = 0; j < static_cast<uint32_t>(UnitsPerForce); ++j) {
        const uint32_t u = static_cast<uint32_t>(force) * UnitsPerForce + j;
        // Here the items present decide, unlike for formation members: an unassigned unit with
        // only a MAX is left out.
        if (FormationOfUnit(u) == NoFormation && HasCount(UnitTable[u], false)) WriteUnitXml(j, e, force);
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

struct OobStaging {
    UnitRecord units[UnitCount];
    FormationRecord formations[2 * FormationsPerForce];
    int16_t hexIndex[MapGridSize * MapGridSize];
};

// Reads force by force into the staging it was given and keeps a record of replaced values.
// RebuildHexIndex belongs after the last ReadForce, since units of both forces go into the same
// index, and the report after that, since rebuilding can add a note.
class COobReader {
public:
    explicit COobReader(OobStaging& s) : s_(s) {
        // The last of equal names wins, as a scan of the whole table would decide. Only the items
        // the table defines have a name to be found by: a blank record's is the program's
        // version line, and a category row is no item.
        for (uint32_t i = 0; i < NoEquipment; ++i)
            if (IsDefinedItem(i)) equipmentByName_[EquipmentName(i)] = i;
    }

    void ReadForce(int force, const XmlNode& forceElement) {
        // Entry k of the result is the position of the child with ID k, negative when there is
        // none; entry 0 is not used. A formation missing from the file keeps its staged record and
        // its members.
        const std::vector<int> formations = XmlChildrenById(forceElement, "FORMATION", "ID", FormationsPerForce);
        for (int f = 0; f < FormationsPerForce; ++f)
            if (formations[f + 1] >= 0) ReadFormation(force, static_cast<uint32_t>(f), XmlChildAt(forceElement, formations[f + 1]));
        XmlNode unassigned = XmlChildByName(forceElement, "FORMATION_UNASSIGNED");
        if (unassigned.IsEmpty()) return;
        // These units come after the formations, so for a unit ID that also stands in a formation
        // the values read here are the final ones.
        const std::vector<int> units = XmlChildrenById(unassigned, "UNIT", "ID", UnitsPerForce);
        for (int u = 1; u <= UnitsPerForce; ++u)
            if (units[u] >= 0) ReadUnit(force, static_cast<uint32_t>(u - 1), XmlChildAt(unassigned, units[u]));
    }

    // The top-unit index over the map in play, rebuilt from the units' places.
    void RebuildHexIndex() {
        // Cells start as NoUnit, which also becomes the end mark of the stack chains built below.
        for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
            for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y)
                s_.hexIndex[x * MapGridSize + y] = static_cast<int16_t>(NoUnit);
        std::vector<uint8_t> stackSize(MapGridSize * MapGridSize, 0);
        for (uint32_t i = 0; i < static_cast<uint32_t>(UnitCount); ++i) {
            UnitRecord& u = s_.units[i];
            // The coordinates are tested before the cell is computed from them. A unit with no
            // items present keeps its coordinates but gets no place in the index.
            if (u.X < 0 || u.Y < 0 || u.X > MapMaxX || u.Y > MapMaxY || !HasCount(u, false)) continue;
            const int cell = u.X * MapGridSize + u.Y;
            if (stackSize[cell] >= StackLimit) {
                // A hex holds nine units: the rest wait off the map.
                u.X = NoHex;
                u.Y = NoHex;
                replaced_.Note("stack over 9 units");
                continue;
            }
            ++stackSize[cell];
            // Each unit goes on top of the stack. If units 5 and 9 share a hex, 5 is linked to
            // NoUnit, then 9 is linked to 5 and the index holds 9.
            u.NextInStack = static_cast<uint32_t>(s_.hexIndex[cell]);
            s_.hexIndex[cell] = static_cast<int16_t>(i);
        }
    }

    const CReplacedValues& Replaced() const { return replaced_; }

private:
    // A pair of coordinates is either a hex of the map or the 999 of "none".
    void CheckHex(int32_t& x, int32_t& y, const char* attribute) {
        // Only a full pair of NoHex counts as "none". X 12 with Y missing is read as 12, 999 and
        // becomes none as a whole, with a note.
        if ((x == NoHex && y == NoHex) || IsHexOnMap(x, y)) return;
        x = NoHex;
        y = NoHex;
        replaced_.Note(attribute);
    }

    void ReadFormation(int force, uint32_t formation, const XmlNode& e) {
        FormationRecord& f = s_.formations[force * FormationsPerForce + formation];
        // A missing NAME empties the name and missing numbers become 100, while support scope,
        // orders and emphasis below keep their present value when the text is missing or unknown.
        CopyCutUtf8(f.name, sizeof f.name, XmlAttributeText(e, "NAME", ""), kNameChars);
        f.proficiency = XmlAttributeInt(e, "PROFICIENCY", 100);
        f.supply = XmlAttributeInt(e, "SUPPLY", 100);
        if (int m = MatchText(kSupportScopeIds, XmlAttributeText(e, "SUPPORTSCOPE", nullptr)); m >= 0)
            f.supportScope = static_cast<uint32_t>(m);
        if (int m = MatchText(kOrderIds, XmlAttributeText(e, "ORDERS", nullptr)); m >= 0)
            f.orders = static_cast<uint32_t>(m);
        if (int m = MatchText(kEmphasisIds, XmlAttributeText(e, "EMPHASIS", nullptr)); m >= 0)
            f.lossEmphasis = static_cast<uint32_t>(m);

        const std::vector<int> tracks = XmlChildrenById(e, "OBJECTIVES", "TRACK", ObjectiveTrackCount);
        for (int t = 0; t < ObjectiveTrackCount; ++t) {
            // The points are cleared even for a track the file does not have, so the objectives of
            // a formation that is read are replaced as a whole, not merged.
            for (ObjectivePoint& p : f.tracks[t].points) {
                p.x = NoHex;
                p.y = NoHex;
            }
            if (tracks[t + 1] < 0) continue;
            XmlNode track = XmlChildAt(e, tracks[t + 1]);
            const std::vector<int> points = XmlChildrenById(track, "OBJECTIVE", "ID", ObjectivePointCount);
            for (int p = 0; p < ObjectivePointCount; ++p) {
                if (points[p + 1] < 0) continue;
                XmlNode o = XmlChildAt(track, points[p + 1]);
                ObjectivePoint& point = f.tracks[t].points[p];
                // A missing coordinate counts as 0 here, not as NoHex: an objective with only Y 5
                // is hex 0,5.
                point.x = XmlAttributeInt(o, "X", 0);
                point.y = XmlAttributeInt(o, "Y", 0);
                CheckHex(point.x, point.y, "OBJECTIVE X/Y");
            }
        }

        // The member list is rebuilt from the file alone. A unit no longer listed leaves the
        // formation, but its own record stays as it was.
        for (uint32_t& m : f.units) m = NoUnit;
        // Members are entered in the order of their IDs, whatever their order in the file.
        const std::vector<int> units = XmlChildrenById(e, "UNIT", "ID", UnitsPerForce);
        int members = 0;
        for (int u = 1; u <= UnitsPerForce; ++u) {
            if (units[u] < 0) continue;
            const uint32_t unit = static_cast<uint32_t>(u - 1);
            ReadUnit(force, unit, XmlChildAt(e, units[u]));
            // The 33rd unit is still read into its record, but the list is full.
            if (members == FormationUnitSlots) break;
            // The list holds indices into the table of both forces, not the numbers within the
            // force that the file uses.
            f.units[members++] = static_cast<uint32_t>(force) * UnitsPerForce + unit;
        }
    }

    void ReadUnit(int force, uint32_t unit, const XmlNode& e) {
        const uint32_t index = static_cast<uint32_t>(force) * UnitsPerForce + unit;
        const char* name = XmlAttributeText(e, "NAME", "");
        // An element without a name leaves the unit's record untouched, yet ReadFormation still
        // enters the unit in its list.
        if (XmlAttributeCount(e) == 0 || !*name) return;
        UnitRecord& u = s_.units[index];
        CopyCutUtf8(u.NAME, sizeof u.NAME, name, kNameChars);

        const char* icon = XmlAttributeText(e, "ICON", nullptr);
        int type = -1;
        if (icon)
            for (int t = 0; t < UnitTypeCount; ++t)
                if (std::strcmp(Text(UnitTypeNameId(t)), icon) == 0) type = t;
        // An unknown icon text keeps the old type. Overwriting the whole word loses the old
        // colour, which does no harm as the colour is set anew below.
        if (type >= 0) u.IconWord = static_cast<uint32_t>(type);
        // The number counts only when the name is shared by several types. With a unique name the
        // text decides and ICONID is ignored.
        if (icon && !IsUnitTypeNameUnique(icon) && XmlAttributeText(e, "ICONID", nullptr)) {
            const int32_t id = XmlAttributeInt(e, "ICONID", 0);
            if (id >= 0 && id < UnitTypeCount)
                u.IconWord = static_cast<uint32_t>(id);
            else
                replaced_.Note("ICONID");
        }
        int32_t colour = XmlAttributeInt(e, "COLOR", 0);
        if (colour < 0 || colour > kHighestColour) {
            colour = 0;
            replaced_.Note("COLOR");
        }
        // The remainder keeps the type just settled while the colour is replaced: type 5 with
        // colour 3 gives 389. A missing COLOR means colour 0, not the old one.
        u.IconWord = static_cast<uint32_t>(colour) * 128 + u.IconWord % 128;

        const char* size = XmlAttributeText(e, "SIZE", nullptr);
        // A text that matches no size leaves SIZE as it was.
        if (size)
            for (int s = 0; s < kSizeCount; ++s)
                if (std::strcmp(Text(kSizeFirstId + s), size) == 0) u.SIZE = static_cast<uint32_t>(s);

        uint32_t characteristics = ReadCharacteristicsXml(e);
        const char* experience = XmlAttributeText(e, "EXPERIENCE", nullptr);
        // The text can only add the veteran bit. Changing it to the untried wording has no effect
        // while the CHARACTERISTICS number still carries the bit.
        if (experience && std::strcmp(experience, Text(TextId::Veteran)) == 0) characteristics |= CharVeteran;
        u.CHARACTERISTICS = characteristics & kCharacteristicsMask;

        // From here on missing numbers take the defaults given, so an element with few attributes
        // resets the unit rather than changing it in part.
        u.PROFICIENCY = XmlAttributeInt(e, "PROFICIENCY", 100);
        u.READINESS = XmlAttributeInt(e, "READINESS", 100);
        u.SUPPLY = XmlAttributeInt(e, "SUPPLY", 100);
        u.X = XmlAttributeInt(e, "X", NoHex);
        u.Y = XmlAttributeInt(e, "Y", NoHex);
        CheckHex(u.X, u.Y, "X/Y");
        u.GOINGTOX = XmlAttributeInt(e, "GOINGTOX", NoHex);
        u.GOINGTOY = XmlAttributeInt(e, "GOINGTOY", NoHex);
        CheckHex(u.GOINGTOX, u.GOINGTOY, "GOINGTOX/Y");
        if (int m = MatchText(kEmphasisIds, XmlAttributeText(e, "EMPHASIS", nullptr)); m >= 0)
            u.EMPHASIS = static_cast<uint32_t>(m);

        // The unit is its own parent unless a valid number follows.
        u.PARENT = index;
        if (XmlAttributeText(e, "PARENT", nullptr)) {
            const int32_t parent = XmlAttributeInt(e, "PARENT", 0);
            // Parents are numbered from 1 within the same force, so PARENT 1 in force 1 is record
            // UnitsPerForce. A parent in the other force cannot be expressed.
            if (parent >= 1 && parent <= UnitsPerForce)
                u.PARENT = static_cast<uint32_t>(force) * UnitsPerForce + static_cast<uint32_t>(parent - 1);
            else
                replaced_.Note("PARENT");
        }
        const int32_t status = XmlAttributeInt(e, "STATUS", 0);
        // The negative case is tested on the signed value; a status above the last known one is
        // treated alike.
        if (status < 0 || static_cast<uint32_t>(status) > StatusReorganizing) {
            u.STATUS = StatusNotDeployed;
            replaced_.Note("STATUS");
        } else {
            u.STATUS = static_cast<uint32_t>(status);
        }
        const int32_t entry = XmlAttributeInt(e, "ENTRY", 1);
        // Subtracting 1 from an entry of 0 would wrap to a huge unsigned number, hence the test
        // first. An entry of 5 is stored as 4.
        if (entry < 1) {
            u.ENTRY = 0;
            replaced_.Note("ENTRY");
        } else {
            u.ENTRY = static_cast<uint32_t>(entry - 1);
        }
        u.REPLACEMENTPRIORITY = static_cast<uint32_t>(XmlAttributeInt(e, "REPLACEMENTPRIORITY", 0));

        const std::vector<int> slots = XmlChildrenById(e, "EQUIPMENT", "ID", UnitSlotCount);
        for (int slot = 0; slot < UnitSlotCount; ++slot) {
            EquipmentSlot& s = u.EQUIPMENT[slot];
            // A slot the file does not mention loses its counts but keeps its item id.
            if (slots[slot + 1] < 0) {
                s.NUMBER = 0;
                s.MAX = 0;
                continue;
            }
            XmlNode q = XmlChildAt(e, slots[slot + 1]);
            // A name the table does not define gives the slot no item: the record's old id would
            // put the file's counts on whatever item the slot held before.
            const char* item = XmlAttributeText(q, "NAME", "");
            // The name must match the equipment table exactly, including letter case.
            auto found = equipmentByName_.find(item);
            if (found == equipmentByName_.end()) {
                s = EquipmentSlot{NoEquipment, 0, 0};
                replaced_.Note("EQUIPMENT NAME");
                continue;
            }
            s.ItemId = found->second;
            s.NUMBER = Count(q, "NUMBER");
            s.MAX = Count(q, "MAX");
        }
    }

    // An item count below zero would read as some four thousand million items.
    uint32_t Count(const XmlNode& q, const char* attribute) {
        const int32_t n = XmlAttributeInt(q, attribute, 0);
        if (n >= 0) return static_cast<uint32_t>(n);
        replaced_.Note(attribute);
        return 0;
    }

    OobStaging& s_;
    std::unordered_map<std::string, uint32_t> equipmentByName_;
    CReplacedValues replaced_;
};

}  // namespace

void WriteCharacteristicsXml(uint32_t characteristics, const XmlNode& unitElement) {
    // Zero is left out, and the reader returns 0 for the missing attribute.
    if (characteristics == 0) return;
    char text[12];
    // A 32-bit value takes at most eight hexadecimal digits, so with the NUL nine of the twelve
    // bytes are used.
    std::snprintf(text, sizeof text, "%X", characteristics);
    AddXmlAttribute(unitElement, "CHARACTERISTICS", text);
}

uint32_t ReadCharacteristicsXml(const XmlNode& unitElement) {
    const char* text = XmlAttributeText(unitElement, "CHARACTERISTICS", nullptr);
    // Read as hexadecimal, as it was written: "801" is 2049. Text without digits gives 0.
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 16)) : 0;
}

XmlNode BuildOobXml(int32_t forceSelector) {
    XmlNode root = CreateXmlTopNode("OOB");
    for (int force = 0; force < 2; ++force) {
        // Selector 0 or 1 writes that force and 2 writes both; another value yields a root without
        // forces.
        if (forceSelector != 2 && forceSelector != force) continue;
        XmlNode forceElement = AddXmlChild(root, "FORCE");
        AddXmlIntAttribute(forceElement, "ID", force + 1);
        for (uint32_t f = 0; f < NoFormation; ++f) {
            bool written = false;
            for (uint32_t member : Formation(force, f)->units)
                if (IsListedUnit(member) && HasCount(UnitTable[member], false)) written = true;
            if (written) WriteFormationXml(f, force, forceElement);
        }
        WriteUnassignedUnitsXml(force, forceElement);
    }
    return root;
}

bool WriteOobXml(int32_t forceSelector, const char* path) {
    return WriteSideXmlFile(BuildOobXml(forceSelector), path);
}

bool ReadOobXmlTree(const XmlNode& oob) {
    if (oob.IsEmpty()) return false;
    auto staging = std::make_unique<OobStaging>();
    // Beginning with the tables in play is what makes the import a merge: forces, formations and
    // units the file does not name pass through unchanged.
    std::memcpy(staging->units, UnitTable, sizeof UnitTable);
    std::memcpy(staging->formations, FormationTable, sizeof FormationTable);
    std::memcpy(staging->hexIndex, UnitHexIndex, sizeof UnitHexIndex);
    COobReader reader(*staging);
    const std::vector<int> forces = XmlChildrenById(oob, "FORCE", "ID", 2);
    for (int force = 0; force < 2; ++force) {
        if (forces[force + 1] >= 0) reader.ReadForce(force, XmlChildAt(oob, forces[force + 1]));
    }
    // Needed even if only one force was read, because the moved units change stacks in which the
    // other force's records are linked as well.
    reader.RebuildHexIndex();
    // The live tables are first changed here, after the whole tree has been read, and the three
    // copies follow each other with no way out in between.
    std::memcpy(UnitTable, staging->units, sizeof UnitTable);
    std::memcpy(FormationTable, staging->formations, sizeof FormationTable);
    std::memcpy(UnitHexIndex, staging->hexIndex, sizeof UnitHexIndex);
    reader.Replaced().Report(Text(TextId::OrderOfBattleFileKind));
    return true;
}

// An empty tree from the opener makes the reader return false before the tables are touched.
bool ReadOobXml(const char* path) { return ReadOobXmlTree(OpenSideXmlFile(path, "OOB")); }
