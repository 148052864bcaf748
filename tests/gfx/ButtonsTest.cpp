// Button faces by their cells, the unit name button, caption and condition pip, the centred-text
// helpers, and the view-option buttons of the control panel: which appear for which rows and
// modes, with which image.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/Buttons.h"
#include "gfx/CounterPieces.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/ViewOptionButtons.h"
#include "state/UnitTable.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

// Checks button drawing by pixel: the sheets are filled so that a pixel's colour tells which sheet
// position it came from, and the drawn result is compared with the colour expected there. Back
// reads the back buffer and Shown the window, so a test can tell drawing from presenting. Texts
// are checked through the list placed, which keeps each text with its position. The derived
// fixture gives every button image a colour of its own and reads image numbers back from the panel
// grid. Program state such as AppMode, ZoomMode and StandardRules is global, so tests set it
// before drawing and repaint before looking for absence.
class ButtonsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        screen::TextureBitmap = screen::Bitmap(800, 600, Px(Texture));
        screen::FrameSheet = CodedPair(99, 111);
        // After this, Blue in the back buffer means nothing was drawn there, and Blue in the
        // window means nothing was presented there.
        ValidScreen(Blue);
    }
    static constexpr platform::ColorRef Texture = 0x00A000;
    static constexpr platform::ColorRef Blue = 0xA00000;
};

// Button images run down the sheet in columns of ten, starting one 25-pixel row below the top: 127
// is column 12, place 7, so x = 12 * 25 = 300 and y = (7 + 1) * 25 = 200. Text faces run across in
// rows of three, also below a top row: face 5 at width 264 is column 2, row 1, so x = 528 and y =
// (1 + 1) * 17 = 34.
TEST_F(ButtonsTest, CellsOfImagesAndFaces) {
    struct Image {
        int32_t image, x, y;
    } images[] = {{0, 0, 25}, {9, 0, 250}, {10, 25, 25}, {127, 300, 200}, {153, 375, 100}};
    for (const Image& i : images) {
        const screen::ButtonCell c = screen::StandardButtonImageCell(i.image);
        EXPECT_EQ(c.x, i.x) << i.image;
        EXPECT_EQ(c.y, i.y) << i.image;
    }
    struct Face {
        int32_t face, width, x, y;
    } faces[] = {{0, 136, 0, 17}, {2, 136, 272, 17}, {3, 136, 0, 34}, {5, 264, 528, 34}};
    for (const Face& f : faces) {
        const screen::ButtonCell c = screen::TextButtonFaceCell(f.face, f.width);
        EXPECT_EQ(c.x, f.x) << f.face;
        EXPECT_EQ(c.y, f.y) << f.face;
    }
}

TEST_F(ButtonsTest, AnImageButtonAndItsFrame) {
    screen::StandardButtonsBitmap = CodedSheet(400, 275);
    screen::StandardButtonsBitmap.Set(300 + 3, 200 + 4, platform::WhitePixel);  // white is left out
    screen::DrawButton(50, 60, 127, false, false);
    EXPECT_EQ(Back(50, 60), Px(CellColour(300, 200)));
    // The last pixel of the 25 x 25 image: 50 + 24 on the screen, 300 + 24 in the sheet.
    EXPECT_EQ(Back(74, 84), Px(CellColour(324, 224)));
    EXPECT_EQ(Back(53, 64), Px(Blue));
    EXPECT_EQ(Shown(74, 84), Px(CellColour(324, 224))) << "presented";
    EXPECT_EQ(Back(49, 60), Px(Blue));
    // Framed: the 33 x 33 box of cell B around it.
    screen::DrawButton(150, 60, 0, true, true);
    // The frame starts 4 pixels outside the button, 150 - 4 and 60 - 4. Its far corner shows (98,
    // 110), the last pixel of the 99 x 111 sheet, so the 33-pixel box is not one straight copy of
    // the larger cell: its opposite corners come from the cell's opposite ends.
    EXPECT_EQ(Back(146, 56), Px(CellColour(0, 55)));
    EXPECT_EQ(Back(146 + 32, 56 + 32), Px(CellColour(98, 110)));
    EXPECT_EQ(Back(150, 60), Px(CellColour(0, 25)));
    EXPECT_EQ(Shown(146, 56), Px(Blue)) << "not presented";
    // Textures off: the button's square is solid under the image's white.
    TextContrast = 2;
    // An all-white image contributes no pixel, so what remains in the square is the background
    // alone: 25 * 25 = 625 pixels.
    screen::StandardButtonsBitmap = screen::Bitmap(400, 275, platform::WhitePixel);
    screen::DrawButton(250, 60, 0, true, true);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(screen::SolidBackgroundColour), Rect{250, 60, 25, 25}), 625);
}

TEST_F(ButtonsTest, TextButtonsDrawTheirFaceAndLabel) {
    screen::WideTextButtonsBitmap = CodedSheet(408, 51);
    screen::DrawTextButton(100, 100, 2, "Attack", 2, false);
    EXPECT_EQ(Back(100, 100), Px(CellColour(272, 17)));
    // Face 2 is cell (272, 17) and 136 x 17 in size, so its last pixel is 272 + 135, 17 + 16.
    EXPECT_EQ(Back(235, 116), Px(CellColour(407, 33)));
    const int32_t width = screen::TextWidth(screen::MediumFontRecord, "Attack").width;
    ASSERT_EQ(Placed("Attack").size(), 1u);
    // The label's ink (the text 2 right of where it is drawn, its shadow 1 more) centred on the
    // face less 2 on each side: 102 + (132 - (width + 3)) / 2.
    EXPECT_EQ(Placed("Attack")[0].x, 102 + (132 - (width + 3)) / 2);
    EXPECT_EQ(Placed("Attack")[0].y, 104);
    // An empty label draws the face only and still presents the 136 x 17 rectangle.
    placed.clear();
    // The placed list grows with each text drawn, so it is emptied before this call to prove that
    // an empty label adds nothing.
    screen::DrawTextButton(100, 200, 3, "", 0, false);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(Shown(100, 200), Px(CellColour(0, 34)));
    EXPECT_EQ(Shown(235, 216), Px(CellColour(135, 50)));
    // One pixel right of the face: 100 + 136 is the first column the presentation must leave
    // alone.
    EXPECT_EQ(Shown(236, 216), Px(Blue));
    // Double wide, at the x it is given.
    screen::DoubleWideTextButtonsBitmap = CodedSheet(792, 51);
    screen::DrawDoubleWideTextButton(20, 300, 4, "Long Frontier", 0, true);
    // Face 4 is the middle of the second face row at width 264: x = 1 * 264, y = 34. The label
    // below has 264 - 4 = 260 pixels to be centred in, starting at 20 + 2.
    EXPECT_EQ(Back(20, 300), Px(CellColour(264, 34)));
    EXPECT_EQ(Back(283, 316), Px(CellColour(527, 50)));
    EXPECT_EQ(Placed("Long Frontier")[0].x,
              22 + (260 - (screen::TextWidth(screen::MediumFontRecord, "Long Frontier").width + 3)) / 2);
}

TEST_F(ButtonsTest, UnitNameCaptionAndPip) {
    LoadMapArt({"....", "....", "...."});
    screen::WideTextButtonsBitmap = CodedSheet(408, 51);
    screen::NumbersBitmap = CodedSheet(240, 800);
    const uint32_t u = AddUnit("type=10 at=1,1 rifles=10 name=Fusiliers ready=100 supply=100");
    screen::DrawUnitNameButton(u, 10, 10, 0);
    EXPECT_EQ(Back(10, 10), Px(CellColour(0, 0))) << "the plain face of the top row";
    ASSERT_EQ(Placed("Fusiliers").size(), 1u);
    // NoUnit is accepted and leaves the button's place untouched, so callers need not test for it
    // first.
    screen::DrawUnitNameButton(NoUnit, 10, 40, 0);
    EXPECT_EQ(Back(10, 40), Px(Blue));

    // The pip: level 4 (equipment, readiness and supply all full) from x 30 of row 770.
    screen::DrawUnitPip(u, 300, 300);
    EXPECT_EQ(Back(300, 300), Px(CellColour(30, 770)));
    EXPECT_EQ(Back(304, 304), Px(CellColour(34, 774)));
    // The pip is 5 pixels wide: columns 300 to 304 are drawn and 305 still has the fill.
    EXPECT_EQ(Back(305, 300), Px(Blue));
    StandardRules = 1;
    screen::DrawUnitPip(u, 400, 300);
    EXPECT_EQ(Back(400, 300), Px(Blue)) << "no condition marker under the standard rules";
    // Back to 0 before the next unit, or the rules setting alone would keep its pip away and the
    // check on missing equipment would prove nothing.
    StandardRules = 0;
    const uint32_t empty = AddUnit("type=10 rifles=0/10");
    screen::DrawUnitPip(empty, 400, 300);
    EXPECT_EQ(Back(400, 300), Px(Blue)) << "nor for a unit without equipment";

    // The caption: the type name centred, its pip after it while the unit is on the map.
    screen::DrawUnitCaption(u, 200, 400, true);
    // The unit's name from the button above is still in the list, so two entries are needed before
    // the last one can be taken as the caption's type name.
    ASSERT_EQ(placed.size() >= 2, true);
    const std::string type = placed.back().text;
    const int32_t width = screen::TextWidth(screen::SmallFontRecord, type.c_str()).width;
    EXPECT_EQ(placed.back().x, 200 - width / 2);
    // The pip starts 2 pixels after the right half of the text and 2 below the caption's y.
    EXPECT_EQ(Back(200 + width / 2 + 2, 402), Px(CellColour(30, 770)));
}

TEST_F(ButtonsTest, CentredTextHelpers) {
    screen::DrawCentredHeading("Heading", 300, 100);
    screen::DrawCentredSmallText("Small", 300, 150);
    screen::DrawCentredMediumText("Medium", 300, 200, false);
    ASSERT_EQ(Placed("Heading").size(), 1u);
    // Each helper adds one entry and the heading was drawn first, so it stands third from the end.
    EXPECT_EQ(placed[placed.size() - 3].text, "Heading");
    EXPECT_EQ(Placed("Medium")[0].x, 300 - screen::TextWidth(screen::MediumFontRecord, "Medium").width / 2);
    EXPECT_EQ(Placed("Small")[0].x, 300 - screen::TextWidth(screen::SmallFontRecord, "Small").width / 2);
    const int32_t mediumLeft = Placed("Medium")[0].x;
    EXPECT_EQ(Shown(mediumLeft - 1, 199), Back(mediumLeft - 1, 199)) << "the medium text is presented";
    const int32_t headingLeft = Placed("Heading")[0].x;
    EXPECT_EQ(Shown(headingLeft - 1, 99), Px(Blue)) << "the heading is not";
}

// Shows which view-option buttons appear by reading image numbers back from the screen. The
// fixture sets every view value the buttons depend on, so a test changes just the one it is about
// and calls DrawAll again.
class ViewOptionButtonsTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        // Each image of the sheet in its own colour: a drawn button says its image number.
        screen::StandardButtonsBitmap = screen::Bitmap(400, 275);
        for (int32_t image = 0; image < 154; ++image) {
            const screen::ButtonCell c = screen::StandardButtonImageCell(image);
            platform::FillRect(screen::StandardButtonsBitmap, Rect{c.x, c.y, 25, 25}, ImageColour(image));
        }
        AppMode = ModeGame;
        screen::ControlPanelY = screen::SidePanelTop + 155;
        GridView = 1;
        PlaceNameView = 2;
        PossessionView = 0;
        SupplyView = 1;
        UnitVisibilityView = 1;
        WeatherView = 2;
        ZoomMode = 0;
        AirfieldView = 1;
        PortView = 2;
        ObjectiveView = 0;
        UnitIconMode = 2;
        FigureBasesMode = 1;
    }
    // Gives image 0 the colour 0x010101 and image 153 the colour 0x9A9A9A. Adding 1 keeps image 0
    // off black, and the highest stays well below white, which DrawButton leaves out.
    static platform::ColorRef ImageColour(int32_t image) { return 0x010101u * static_cast<uint32_t>(image + 1); }
    // The image shown at column c, row r of the grid; -1 for none.
    static int32_t ImageAt(int32_t c, int32_t r) {
        // Grid steps are 37 pixels and buttons 25, so adding 12 samples the button's middle pixel.
        // One pixel is enough because every image has a single, distinct colour.
        const Pixel p = Back(screen::ControlPanelX + 13 + 37 * c + 12, screen::ControlPanelY + 37 * r + 12);
        for (int32_t image = 0; image < 154; ++image)
            if (p == Px(ImageColour(image))) return image;
        return -1;
    }
    // Calls all eleven drawing functions without conditions; whether a button appears is decided
    // inside them from the panel rows, the mode and the view value.
    static void DrawAll() {
        screen::DrawGridButton(true);
        screen::DrawPlaceNamesButton(true);
        screen::DrawPossessionButton(true);
        screen::DrawSupplyViewButton(true);
        screen::DrawUnitIconsButton(true);
        screen::DrawWeatherButton(true);
        screen::DrawMapViewModeButton(true);
        screen::DrawAirfieldsButton(true);
        screen::DrawPortsButton(true);
        screen::DrawObjectivesButton(true);
        screen::DrawUnitValueModeButton(true);
    }
};

TEST_F(ViewOptionButtonsTest, RowsAsFarAsThePanelReaches) {
    screen::ControlPanelRows = 3;
    DrawAll();
    EXPECT_EQ(ImageAt(0, 2), 96);
    EXPECT_EQ(ImageAt(1, 2), 98);
    EXPECT_EQ(ImageAt(2, 2), 106);
    EXPECT_EQ(ImageAt(3, 2), 107);
    // With 3 rows the last one is row 2, so buttons belonging to rows 3 and 4 must be absent.
    EXPECT_EQ(ImageAt(0, 3), -1);
    EXPECT_EQ(ImageAt(2, 4), -1);
    EXPECT_EQ(ImageAt(2, 0), 126) << "the unit value mode needs no row";

    // Repaints over the first pass; otherwise its buttons would still be found by ImageAt.
    ValidScreen(Blue);
    screen::ControlPanelRows = 5;
    DrawAll();
    // Indexed [column][row], so each line here is one column of the panel. The eleven entries
    // other than -1 match the eleven calls in DrawAll.
    const int32_t expected[4][5] = {// column by column, rows 0..4
                                    {-1, -1, 96, 128, 134},
                                    {-1, -1, 98, 146, 148},
                                    {126, -1, 106, 132, 136},
                                    {-1, -1, 107, -1, -1}};
    for (int32_t c = 0; c < 4; ++c)
        for (int32_t r = 0; r < 5; ++r) EXPECT_EQ(ImageAt(c, r), expected[c][r]) << "column " << c << " row " << r;
}

TEST_F(ViewOptionButtonsTest, ValuesWithoutAnImageAndModesWithoutButtons) {
    // Enough rows for every button, so a missing one below is due to its value or the mode.
    screen::ControlPanelRows = 7;
    // Image numbers do not simply follow the value: map view mode 4 gives 133 but 5 gives 132, and
    // weather has an image for 0 but none for 1. Values below or above an option's range give -1.
    struct Row {
        screen::ViewOption option;
        int32_t value, image;
    } rows[] = {
        {screen::ViewOption::Objectives, -1, -1}, {screen::ViewOption::Objectives, 3, -1},
        {screen::ViewOption::Objectives, 1, 136}, {screen::ViewOption::Objectives, 2, 137},
        {screen::ViewOption::Ports, 0, -1},       {screen::ViewOption::Ports, 1, 147},
        {screen::ViewOption::Weather, 1, -1},     {screen::ViewOption::Weather, 0, 145},
        {screen::ViewOption::Airfields, 0, -1},   {screen::ViewOption::Grid, 2, -1},
        {screen::ViewOption::MapViewMode, 4, 133}, {screen::ViewOption::MapViewMode, 5, 132},
        {screen::ViewOption::MapViewMode, 7, -1}, {screen::ViewOption::PlaceNames, 1, 94},
    };
    for (const Row& r : rows) EXPECT_EQ(screen::ViewOptionImage(r.option, r.value), r.image) << r.value;

    PortView = 0;
    DrawAll();
    EXPECT_EQ(ImageAt(1, 4), -1) << "PortView 0 draws no button";
    // The 3-D views show the figure bases on the unit value mode button.
    ZoomMode = 2;
    DrawAll();
    // No repaint is needed here, since the new image covers the one drawn by the previous pass in
    // the same cell.
    EXPECT_EQ(ImageAt(2, 0), 131);
    ZoomMode = 0;

    // In the scenario editor none of them; in the deployment editor the unit value mode alone.
    ValidScreen(Blue);
    AppMode = ModeScenarioEditor;
    DrawAll();
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600);
    AppMode = ModeDeploymentEditor;
    DrawAll();
    EXPECT_EQ(ImageAt(2, 0), 126);
    EXPECT_EQ(ImageAt(0, 2), -1);
    AppMode = ModeEntryScreen;
}

}  // namespace
