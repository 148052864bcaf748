// The installed providers of the seams. Until the shell or the headless set installs its own,
// every seam answers with a provider that stops the program with a clear message: a call that
// nobody answers is a wiring fault, not something to paper over.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "services/Editors.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/MessageQueue.h"
#include "services/Opponent.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

[[noreturn]] void Unwired(const char* seam) {
    std::fprintf(stderr, "vardane3: no %s services installed\n", seam);
    std::abort();
}

}  // namespace

#define VD_SEAM(Class, Getter, Installer, Label) \
    static Class* g_##Getter = nullptr;          \
    Class& Getter() {                            \
        if (!g_##Getter) Unwired(Label);         \
        return *g_##Getter;                      \
    }                                            \
    void Installer(Class* provider) { g_##Getter = provider; }

VD_SEAM(CWidgetServices, WidgetServices, InstallWidgetServices, "widget")
VD_SEAM(CShellServices, ShellServices, InstallShellServices, "shell")
VD_SEAM(CMapViewServices, MapViewServices, InstallMapViewServices, "map view")
VD_SEAM(CReportServices, ReportServices, InstallReportServices, "report")
VD_SEAM(CEditorServices, EditorServices, InstallEditorServices, "editor")
VD_SEAM(CFileServices, FileServices, InstallFileServices, "file")
VD_SEAM(COpponentServices, OpponentServices, InstallOpponentServices, "opponent")
VD_SEAM(CMessageQueueServices, MessageQueueServices, InstallMessageQueueServices, "message queue")

namespace {

// A box's labels in its nine slots, the rest empty; labels past the ninth are dropped.
std::array<const char*, 9> LabelSlots(std::initializer_list<const char*> labels) {
    std::array<const char*, 9> slots{};
    size_t i = 0;
    for (const char* l : labels) {
        if (i == slots.size()) break;
        slots[i++] = l;
    }
    return slots;
}

}  // namespace

int ModalMessageBox(const char* title, const char* text, std::initializer_list<const char*> labels) {
    return WidgetServices().ModalMessageBox(title, text, LabelSlots(labels).data());
}

int ModalChoiceBox(const char* title, const char* text, std::initializer_list<const char*> labels) {
    return WidgetServices().ModalChoiceBox(title, text, LabelSlots(labels).data());
}
