// Screens drawn without a window: a fresh scenario before each test (GameTest), the recording
// toolkit installed, and the provider of a screen room installed in place of the headless one (put
// back afterwards). A provider built from something of the program's says what in a
// specialisation of MakeScreenProvider beside its room's kit (tests/editors/EditorScreenKit.h).
//
//   class UnitReportTest : public ScreenTest<CReportScreens, CReportServices> {};
//   TEST_F(UnitReportTest, Something) {
//       CycleLossEmphasis(u);                       // the engine's rule, which asks the screen
//       auto drawn = toolkit_.Named("DrawTextButton");  // what the screen drew, and where
//   }
#pragma once
#include <memory>
#include <type_traits>

#include "gfx/Toolkit.h"
#include "gfx/headless/RecordingToolkit.h"
#include "services/Editors.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "tests/kit/GameKit.h"

// The room's provider as the kit builds it.
template <typename Provider>
std::unique_ptr<Provider> MakeScreenProvider() {
    return std::make_unique<Provider>();
}

template <typename Provider, typename Seam>
class ScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gfx::InstallToolkit(&toolkit_);
        previous_ = &Installed();
        provider_ = MakeScreenProvider<Provider>();
        Install(provider_.get());
    }
    void TearDown() override {
        Install(previous_);
        gfx::InstallToolkit(nullptr);
        GameTest::TearDown();
    }

    gfx::CRecordingToolkit toolkit_;
    std::unique_ptr<Provider> provider_;

private:
    Seam* previous_ = nullptr;
    static Seam& Installed() {
        if constexpr (std::is_same_v<Seam, CReportServices>) return ReportServices();
        else if constexpr (std::is_same_v<Seam, CEditorServices>) return EditorServices();
        else return MapViewServices();
    }
    static void Install(Seam* seam) {
        if constexpr (std::is_same_v<Seam, CReportServices>) InstallReportServices(seam);
        else if constexpr (std::is_same_v<Seam, CEditorServices>) InstallEditorServices(seam);
        else InstallMapViewServices(seam);
    }
};
