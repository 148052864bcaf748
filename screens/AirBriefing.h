// The AIR BRIEFING: the force's aircraft losses of the turn, the theater air superiority of both
// sides and their interdiction, in three framed boxes. Built as a dialog class whose Show runs the
// panel's steps in a fixed order through its virtual operations; one instance serves the program.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

class CVDSimpleDialog {
public:
    virtual ~CVDSimpleDialog() = default;
    virtual void OnMouseMove() = 0;
    virtual void RunMessageLoop() = 0;
    virtual void Draw() = 0;
    virtual void BeginShow() = 0;
    virtual void RestoreBackground() = 0;
    virtual void FinishShow() = 0;
    virtual void Show() = 0;
};

class CVDAirDialog : public CVDSimpleDialog {
public:
    void OnMouseMove() override;
    void RunMessageLoop() override;
    void Draw() override;
    void BeginShow() override;
    void RestoreBackground() override;
    void FinishShow() override;
    void Show() override;
    // The exit button, drawn, hit and helped there (set out when the panel is shown).
    ScreenRect ExitButton() const;
    // While the briefing is open its exit button; an empty rectangle otherwise.
    ScreenRect OpenExitButton() const { return open_ ? ExitButton() : ScreenRect{}; }

    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;
    int32_t exitX = 0, exitY = 0;
    int32_t savedScreen = 0;
    // k of the showing (3..5): the enemy's losses are shown k / 2 times too high.
    int32_t k = 0;

private:
    const char* lower_ = nullptr;  // the help line last written
    bool hand_ = false;             // the cursor last set
    bool open_ = false;             // shown and not yet closed
};

CVDAirDialog& AirDialog();
