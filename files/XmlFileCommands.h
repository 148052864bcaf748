// The menu commands of the XML side files: a file dialog through the services, then the export
// or import of the order of battle, the events or the map.
#pragma once
#include <cstdint>

// Order of battle of force 0, force 1 or both (2): "Dump OOB text" and "Read OOB text". A binary
// order-of-battle file chosen by mistake (".oob" names both) is named and not read. The read ends,
// whatever came of it, with the force editor's panels drawn, presented and the hover help
// refreshed.
void DumpOobText(int32_t forceSelector);
void ReadOobText();
// "Dump Event text" and "Read Event text".
void DumpEventsTextCommand();
void ReadEventsTextCommand();
// "Save Map" as XML; 1 in every case.
int32_t SaveXmlMapCommand();
