// Events XML: the writer and the staged reader.
#include "files/EventsXml.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioDataHelpers.h"
#include "files/SideXmlFiles.h"
#include "services/Widgets.h"
#include "state/EventRules.h"
#include "state/EventTable.h"
#include "state/MapGrid.h"

namespace {

constexpr uint32_t kNoEvent = 999;
constexpr size_t kNewsChars = 131;
// The state the event editor leaves an event in: "Enable event" waits to be enabled by another.
constexpr uint32_t kArmedState = 4;
constexpr uint32_t kEnableEventEffect = 25;
constexpr uint32_t kArmedEnablerState = 3;

// Asks the rule from both sides, which also rejects a trigger or effect number outside its range,
// such as the -1 the reader stores for an unknown name.
bool KindsGoTogether(uint32_t event, const EventRecord& e) {
    return IsEventComboValidForEffect(e.EFFECT, event) && IsEventComboValidForTrigger(event, e.TRIGGER);
}

}  // namespace

// Attributes that hold their default are left out, so each default skipped here must equal the one
// ImportEventsXmlTree fills in: 0 for most numbers, 100 for CHANCE, no event for CONTINGENCY.
XmlNode BuildEventsXml() {
    XmlNode root = CreateXmlTopNode("EVENTS");
    for (uint32_t i = 0; i < static_cast<uint32_t>(EventCount); ++i) {
        if (!IsEventDefined(i)) continue;
        const EventRecord& e = EventTable[i];
        XmlNode event = AddXmlChild(root, "EVENT");
        // Ids in the file count from 1, so event 0 is written as ID 1; CONTINGENCY is shifted the
        // same way.
        AddXmlIntAttribute(event, "ID", i + 1);
        // A marker for whoever edits the file; the reader ignores it.
        if (!KindsGoTogether(i, e)) AddXmlChild(event, Text(TextId::WarningTheFollowingEventIsNotValid));
        AddXmlAttribute(event, "TRIGGER", EventTriggerName(static_cast<int32_t>(e.TRIGGER)));
        if (e.CONTINGENCY != kNoEvent) AddXmlIntAttribute(event, "CONTINGENCY", static_cast<int64_t>(e.CONTINGENCY) + 1);
        AddXmlAttribute(event, "EFFECT", EventEffectName(static_cast<int32_t>(e.EFFECT)));
        if (e.X != 0) AddXmlIntAttribute(event, "X", e.X);
        if (e.Y != 0) AddXmlIntAttribute(event, "Y", e.Y);
        if (e.VALUE != 0) AddXmlIntAttribute(event, "VALUE", e.VALUE);
        if (e.TURN != 0) AddXmlIntAttribute(event, "TURN", e.TURN);
        if (e.VARIABLE != 0) AddXmlIntAttribute(event, "VARIABLE", e.VARIABLE);
        if (e.CHANCE != 100) AddXmlIntAttribute(event, "CHANCE", e.CHANCE);
        // Bounded by the field, so a text that fills NEWS without a terminator is still read
        // correctly.
        const size_t newsLength = strnlen(e.NEWS, sizeof e.NEWS);
        if (newsLength) AddXmlAttribute(event, "NEWS", std::string(e.NEWS, newsLength).c_str());
    }
    return root;
}

bool ExportEventsXml(const char* path) { return WriteSideXmlFile(BuildEventsXml(), path); }

// Works in three stages: a staging table is filled from the presets and the file, it replaces the
// live table in one copy, and only then are events armed and warnings shown. An empty node returns
// false before anything is touched.
bool ImportEventsXmlTree(const XmlNode& events) {
    if (events.IsEmpty()) return false;
    // The new-scenario table, built aside: the live one stays until the file is read.
    std::vector<EventRecord> live(EventTable, EventTable + EventCount);
    // InitEventTable can only write to EventTable itself, so the live events are set aside first
    // and put back once the presets have been copied.
    InitEventTable();
    std::vector<EventRecord> staging(EventTable, EventTable + EventCount);
    std::memcpy(EventTable, live.data(), sizeof EventTable);

    // Indexed by the ID in the file, from 1, which is why the loops look up i + 1; a negative
    // entry means that the file has no such event.
    const std::vector<int> byId = XmlChildrenById(events, "EVENT", "ID", EventCount);

    CReplacedValues replaced;
    for (uint32_t i = 0; i < static_cast<uint32_t>(EventCount); ++i) {
        if (byId[i + 1] < 0) continue;
        XmlNode x = XmlChildAt(events, byId[i + 1]);
        EventRecord& e = staging[i];
        const char* trigger = XmlAttributeText(x, "TRIGGER", nullptr);
        const char* effect = XmlAttributeText(x, "EFFECT", nullptr);
        // A missing or unknown name ends up as the largest unsigned number, which KindsGoTogether
        // refuses in the check after the import.
        e.TRIGGER = static_cast<uint32_t>(trigger ? EventTriggerIndex(trigger) : -1);
        e.EFFECT = static_cast<uint32_t>(effect ? EventEffectIndex(effect) : -1);
        e.CONTINGENCY = kNoEvent;
        // A missing attribute quietly means no event, while one that is present but outside
        // 1..EventCount, such as 0, is noted as replaced.
        if (XmlAttributeText(x, "CONTINGENCY", nullptr)) {
            const int32_t contingency = XmlAttributeInt(x, "CONTINGENCY", 0);
            if (contingency >= 1 && contingency <= EventCount)
                e.CONTINGENCY = static_cast<uint32_t>(contingency - 1);
            else
                replaced.Note("CONTINGENCY");
        }
        e.X = XmlAttributeInt(x, "X", 0);
        e.Y = XmlAttributeInt(x, "Y", 0);
        // X and Y name a hex, or (for the formation orders) small numbers; a value off the grid
        // that is not the 999 of "none" is neither.
        for (int32_t* c : {&e.X, &e.Y})
            if (*c != NoHex && (*c < 0 || *c >= MapGridSize)) {
                *c = 0;
                replaced.Note("X/Y");
            }
        e.VALUE = XmlAttributeInt(x, "VALUE", 0);
        e.TURN = XmlAttributeInt(x, "TURN", 0);
        e.VARIABLE = XmlAttributeInt(x, "VARIABLE", 0);
        e.CHANCE = XmlAttributeInt(x, "CHANCE", 100);
        CopyCutUtf8(e.NEWS, sizeof e.NEWS, XmlAttributeText(x, "NEWS", ""), kNewsChars);
    }

    std::memcpy(EventTable, staging.data(), sizeof EventTable);
    // Armed as the event editor leaves them, so that the events fire.
    for (uint32_t i = 0; i < static_cast<uint32_t>(EventCount); ++i) {
        EventRecord& e = EventTable[i];
        // Presets that the file did not name are armed too, since the loop covers the whole table.
        if (IsEventDefined(i)) e.state = e.EFFECT == kEnableEventEffect ? kArmedEnablerState : kArmedState;
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(EventCount); ++i) {
        // Only events that came from the file are checked. A bad pair gets a box with its file ID
        // but stays in the table.
        if (byId[i + 1] < 0 || !IsEventDefined(i) || KindsGoTogether(i, EventTable[i])) continue;
        char title[300];
        FormatClipped(title, sizeof title, "%s %d", Text(TextId::WarningTheFollowingEventIsNotValid),
                      static_cast<int>(i + 1));
        ModalMessageBox(title, Text(TextId::LastDefinedEvent), {Text(TextId::Continue)});
    }
    replaced.Report(Text(TextId::EventsFile));
    return true;
}

// A file that gives an empty node makes the import return false with the event table unchanged.
bool ImportEventsXml(const char* path) { return ImportEventsXmlTree(OpenSideXmlFile(path, "EVENTS")); }
