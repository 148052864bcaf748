// Where things lie in the picture sheets: the cells the program draws from and the art tool
// (tools/art) draws into. Sizes the loaders take from the files themselves are repeated here only
// where a drawing needs them. Header only: the art tool reads it without linking the toolkit.
// The terrain sheets have their own header (gfx/TerrainSheetLayout.h).
#pragma once
#include <cstdint>

namespace sheet {

struct Cell {
    int x, y, w, h;
};

// ---------------------------------------------------------------------------------------------
// Frames ("neutralframe256", "blackframe256"): two cells stacked, each with 4-pixel edge strips
// and 5 x 5 corners drawn through their mask.
constexpr int FrameSheetWidth = 99, FrameSheetHeight = 111;
constexpr int FrameCellTop[2] = {0, 55};  // cell A (outer panels), cell B (inner boxes, buttons)
constexpr int FrameStrip = 4, FrameCorner = 5;
constexpr int FrameHorizontalPiece = 88, FrameVerticalPiece = 46;

// ---------------------------------------------------------------------------------------------
// Standard buttons ("standardbuttons256"): 25 x 25 cells. Row 0 holds the plain face, the pressed
// face and the hover face; image N lies in columns of ten below it.
constexpr int ButtonSize = 25;
constexpr int StandardButtonsWidth = 400, StandardButtonsHeight = 275;
constexpr Cell ButtonFace = {0, 0, 25, 25};
constexpr Cell ButtonPressedFace = {25, 0, 25, 25};
constexpr Cell ButtonHoverFace = {50, 0, 25, 25};
constexpr int StandardButtonCount = 154;
constexpr Cell StandardButtonCell(int image) { return {25 * (image / 10), 25 * (image % 10 + 1), 25, 25}; }

// The images of the standard button sheet by meaning. Numbers not named here hold a plain face
// with their number.
enum StandardButton : int {
    ButtonDone = 0,             // exit a screen; play the chosen scenario
    ButtonRewind = 1,           // playback
    ButtonPlay = 2,             // playback
    ButtonUndo = 4,             // undo; cancel
    ButtonPointTool = 5,        // scenario editor painting tools 5..9
    ButtonBlobTool = 6,
    ButtonLineTool = 7,
    ButtonFillTool = 8,
    ButtonEraseTool = 9,
    ButtonScrollUp = 10,        // also previous page, previous attack, previous unit in panels
    ButtonScrollDown = 11,      // also next page, next attack, next unit in panels
    ButtonSwitchSides = 12,     // end of turn in the game's panel
    ButtonSystemsPanel = 13,
    ButtonForcePanel = 14,
    ButtonVeteran = 15,         // the unit report's veteran / untried switch (editors)
    ButtonDivide = 18,          // the unit report's divide / recombine button
    ButtonSizeFirst = 20,       // the nine unit size symbols, Section .. Army: 20 + SIZE
    ButtonSizeLast = 28,
    ButtonNothing = 29,         // no tool, no document
    ButtonFormation = 85,       // formation report and panel
    ButtonHelp = 89,
    ButtonNextUnit = 90,
    ButtonPreviousUnit = 91,
    ButtonNextFormation = 92,
    ButtonPreviousFormation = 93,
    ButtonPlaceNamesShown = 94, // also the place name tool
    ButtonNextInGroup = 95,     // the next unit of the stack
    ButtonGridShown = 96,
    ButtonGridHidden = 97,
    ButtonPlaceNamesFloating = 98,
    ButtonPlaceNamesHidden = 99,
    ButtonPossessionFlags = 104,
    ButtonPossessionBorders = 105,  // also the border tool
    ButtonPossessionHidden = 106,
    ButtonSupplySources = 107,
    ButtonSupplyTrace = 108,
    ButtonSupplyHidden = 109,
    ButtonScenarioBriefing = 110,   // also the scenario's document
    ButtonSituationBriefing = 111,
    ButtonWeatherBriefing = 112,
    ButtonAirBriefing = 113,        // also the air staff assistant
    ButtonRecentNews = 114,
    ButtonExpectedReinforcements = 115,
    ButtonInventory = 116,
    ButtonComputerPlaysFirst = 117, // play modes by their letters 'u'..'y'
    ButtonComputerPlaysSecond = 118,
    ButtonComputerPlaysBoth = 119,
    ButtonTwoPlayers = 120,
    ButtonPlayByEmail = 121,        // also resume a PBEM game on the title screen
    ButtonNewGame = 122,
    ButtonResumeGame = 123,
    ButtonScenarioEditor = 124,
    ButtonStop = 125,
    ButtonCountersShowMovement = 126,
    ButtonCountersShowStrength = 127,
    ButtonUnitsShown = 128,
    ButtonUnitsHidden = 129,
    ButtonFiguresWithoutBases = 130,
    ButtonFiguresOnBases = 131,
    ButtonLargeMapView = 132,
    ButtonSmallMapView = 133,
    ButtonAirfieldsWithHex = 134,
    ButtonAirfieldsFloating = 135,
    ButtonObjectivesWithHex = 136,
    ButtonObjectivesFloating = 137,
    ButtonFolder = 138,             // also reveal the headquarters in the game's panel
    ButtonStep = 139,
    ButtonAttackerLosses = 140,
    ButtonDefenderLosses = 141,
    ButtonCombatReport = 142,
    ButtonGameOptions = 144,
    ButtonWeatherHidden = 145,
    ButtonWeatherShown = 146,
    ButtonPortsWithHex = 147,
    ButtonPortsFloating = 148,
    ButtonRecentReinforcements = 149,
    ButtonRiverTool = 152,
    ButtonMajorRiverTool = 153,
};

// ---------------------------------------------------------------------------------------------
// Wide buttons ("widebuttons"): 55 x 19 cells; faces in row 0, icon n at column n / 9, row
// n % 9 + 1.
constexpr int WideButtonWidth = 55, WideButtonHeight = 19;
constexpr int WideButtonsWidth = 165, WideButtonsHeight = 190;
constexpr Cell WideButtonFace = {0, 0, 55, 19};
constexpr Cell WideButtonPressedFace = {55, 0, 55, 19};
constexpr Cell WideButtonHoverFace = {110, 0, 55, 19};
constexpr int WideButtonIconCount = 27;
constexpr Cell WideButtonIconCell(int n) { return {55 * (n / 9), 19 * (n % 9 + 1), 55, 19}; }
enum WideButtonIcon : int {
    WideIconUp = 0,
    WideIconDown,
    WideIconLeft,
    WideIconRight,
    WideIconFirst,
    WideIconLast,
    WideIconPlus,
    WideIconMinus,
    WideIconAccept,
    WideIconCancel,
    WideIconInformation,
    WideIconQuestion,
    WideIconEquipment,
    WideIconUnit,
    WideIconFormation,
    WideIconForce,
    WideIconMap,
    WideIconClock,
    WideIconSupply,
    WideIconReplacements,
    WideIconAttack,
    WideIconDefend,
    WideIconMove,
    WideIconAir,
    WideIconNaval,
    WideIconRail,
    WideIconEvents,
};

// ---------------------------------------------------------------------------------------------
// Text buttons ("widetextbuttons" 136 x 17 cells, "doublewidetextbuttons" 264 x 17 cells): row 0
// the plain, pressed and hover faces; face F at column F % 3, row F / 3 + 1.
constexpr int TextButtonWidth = 136, DoubleWideTextButtonWidth = 264, TextButtonHeight = 17;
constexpr int TextButtonFaceCount = 6;
constexpr int TextButtonsHeight = 17 * (TextButtonFaceCount / 3 + 1);
constexpr int WideTextButtonsWidth = 3 * TextButtonWidth, DoubleWideTextButtonsWidth = 3 * DoubleWideTextButtonWidth;
enum TextButtonFace : int {
    TextFaceNormal = 0,
    TextFacePressed = 1,
    TextFaceMarked = 2,     // the current choice, a disabled box
    TextFaceQuiet = 3,      // a row that only shows a value
    TextFaceQuietPressed = 4,
    TextFaceQuietMarked = 5,
};
constexpr Cell TextButtonFaceCell(int face, int width) { return {width * (face % 3), 17 * (face / 3 + 1), width, 17}; }

// ---------------------------------------------------------------------------------------------
// Flags ("flags" 30 x 20 cells holding a 25 x 15 flag, "s_flags" 15 x 10 cells holding 13 x 7):
// flag n in column n / 24, row n % 24. Flags are opaque.
constexpr int FlagCount = 118, FlagsPerColumn = 24;
constexpr int FlagCellWidth = 30, FlagCellHeight = 20, FlagWidth = 25, FlagHeight = 15;
constexpr int SmallFlagCellWidth = 15, SmallFlagCellHeight = 10, SmallFlagWidth = 13, SmallFlagHeight = 7;
constexpr int FlagsWidth = 150, FlagsHeight = 480, SmallFlagsWidth = 75, SmallFlagsHeight = 240;

// ---------------------------------------------------------------------------------------------
// Unit counters. Colour set c (0..21) has five sheets s (0..4), sheet code K = 5c + s; the word of
// each set names its files ("units_1_<word>_<s>", "s_units_1_<word>_<s>").
constexpr int ColourSetCount = 22, SheetsPerColourSet = 5, CounterSheetCount = 110;
constexpr const char* ColourSetWords[ColourSetCount] = {
    "blue", "brown", "gray", "green", "red", "bluelt", "white", "yellow", "tan", "greenlt", "greendk",
    "012",  "013",   "014",  "015",   "016", "017",    "018",   "019",    "020", "021",     "022"};
// What the five sheets of a colour set look like: the set's colour plain, lighter, darker, with a
// band across the top, and reversed (the symbol colour as ground).
enum CounterSheetStyle : int {
    CounterPlain = 0,
    CounterLight = 1,
    CounterDark = 2,
    CounterBanded = 3,
    CounterReversed = 4,
};
constexpr int CountersPerRow = 16, CounterTypes = 128;
// Large sheets: 31 x 31 counters, 496 x 248.
constexpr int CounterSize = 31;
constexpr int CounterSheetWidth = 496, CounterSheetHeight = 248;
constexpr Cell CounterCell(int icon) { return {31 * (icon % 16), 31 * (icon / 16), 31, 31}; }
// Small sheets: 17 x 16 counters, 272 x 128, the icon proper 11 x 10 at (3, 3).
constexpr int SmallCounterWidth = 17, SmallCounterHeight = 16;
constexpr int SmallCounterSheetWidth = 272, SmallCounterSheetHeight = 128;
constexpr Cell SmallCounterIcon(int icon) { return {17 * (icon % 16) + 3, 16 * (icon / 16) + 3, 11, 10}; }
// The places on a 31 x 31 counter that the type symbol leaves free for the marks the map view
// draws over it (offsets from the counter's top-left). The four corner pixels are clear.
constexpr Cell CounterSymbolBox = {6, 8, 19, 12};       // the type symbol's frame
constexpr Cell CounterSizeSymbol = {6, 2, 19, 5};       // from the numbers sheet's band
constexpr Cell CounterConditionMark = {25, 2, 5, 5};
constexpr Cell CounterSupplyStateMark = {1, 2, 5, 5};
constexpr Cell CounterDeploymentMark = {26, 9, 3, 5};
constexpr Cell CounterOrdersMark = {25, 15, 5, 5};
constexpr int CounterPipX = 1, CounterPipCentreY = 15, CounterPipPitch = 5;  // 4 x 4 pips, stacked
constexpr int CounterNumberTop = 23;                                        // 6 x 6 digits
constexpr int CounterLeftNumberCentre = 9, CounterRightNumberCentre = 22, CounterNumberCentre = 15;

// Counter bases ("d3_bases", 56 x 704): one 56 x 32 base per colour set, row = icon word / 640.
constexpr int CounterBaseWidth = 56, CounterBaseHeight = 32;
constexpr int CounterBasesWidth = 56, CounterBasesHeight = 704;

// ---------------------------------------------------------------------------------------------
// The numbers sheet ("numbers", 240 x 800): band K (y 7K, one per counter sheet) holds the digits
// and the size symbols in that sheet's symbol colour; below the bands, the marks.
constexpr int NumbersWidth = 240, NumbersHeight = 800;
constexpr int NumberBandHeight = 7, DigitWidth = 6, DigitHeight = 6;
constexpr Cell DigitCell(int band, int digit) { return {6 * digit, 7 * band, 6, 6}; }
constexpr int SizeSymbolWidth = 19, SizeSymbolHeight = 5;
constexpr Cell SizeSymbolCell(int band, int size) { return {60 + 19 * size, 7 * band, 19, 5}; }
constexpr int MarkRow = 770;
// Condition marks by UnitConditionLevel 0 (worst) .. 4 (best).
constexpr Cell ConditionMarkCell(int level) { return {5 * (level + 2), 770, 5, 5}; }
// Deployment marks, 3 x 5: ground units' STATUS 3..7 (Defending, Entrenched, Fortified, Tactical
// Reserve, Local Reserve), then the air units' STATUS 3..5 (Interdiction, Air Superiority, Combat
// Support).
constexpr Cell DeploymentMarkCell(int status, bool air) {
    return {4 * (air ? 5 + (status - 3) : status - 3), 776, 3, 5};
}
// Loss-emphasis pip, 4 x 4 (one per pip).
constexpr Cell PipCell = {0, 782, 4, 4};
// Counter mark states 1..3 (UnitCounterMarkState), 5 x 5.
constexpr Cell CounterMarkStateCell(int state) { return {6 * (state - 1), 787, 5, 5}; }
// Orders marks of the deployment editor, 5 x 5: kind 0 for orders 4, 5, 6, 7, 9; kind 1 for 11.
constexpr Cell OrdersMarkCell(int kind) { return {6 * kind, 793, 5, 5}; }

// ---------------------------------------------------------------------------------------------
// The unit view sheet ("unitview", 144 x 80).
constexpr int UnitViewWidth = 144, UnitViewHeight = 80;
constexpr Cell ConditionIconCell(int level) { return {0, 12 * level, 12, 12}; }  // 0 worst .. 4 best
constexpr Cell AttackIconCell = {12, 0, 12, 12};
constexpr Cell DefenceIconCell = {12, 12, 12, 12};
constexpr Cell MovementIconCell = {12, 24, 12, 12};
constexpr Cell RangeIconCell = {12, 36, 12, 12};
constexpr Cell TimeBoxFree = {60, 0, 12, 12};
constexpr Cell TimeBoxUsed = {60, 12, 12, 12};
// The transport column: rows 0 airmobile lift, 1 train, 2 aircraft, 3 ship.
constexpr Cell BoardImageCell(int row) { return {72, 16 * row, 36, 16}; }
constexpr Cell DisembarkImageCell(int row) { return {108, 16 * row, 36, 16}; }
constexpr Cell TransportBlankCell = {72, 64, 36, 16};

// ---------------------------------------------------------------------------------------------
// Screws and the dial ("screws", 150 x 91). The fourth screw is the spent marker's rivet.
constexpr int ScrewsWidth = 150, ScrewsHeight = 91;
constexpr Cell ScrewCell(int n) { return {16 * n, 0, 16, 16}; }
constexpr Cell SpentMarker = {48, 0, 18, 16};
constexpr Cell LitMarker = {64, 0, 18, 16};
constexpr Cell UnlitMarker = {82, 0, 18, 16};
constexpr Cell ModernDialFace = {0, 16, 75, 75};
constexpr Cell OldDialFace = {75, 16, 75, 75};  // scenarios starting before 1956

// ---------------------------------------------------------------------------------------------
// The combat view sheet ("combatviewstuff", 47 x 72).
constexpr int CombatViewWidth = 47, CombatViewHeight = 72;
constexpr Cell CommitmentFrame = {14, 0, 33, 33};
constexpr Cell CooperationMarker(int relation) { return {0, 24 * relation, 14, 24}; }  // 0 full .. 2 none

// Arrowheads ("arrowheads", 10 x 80): direction d (0 north, clockwise in eighths) at row 10d.
constexpr int ArrowheadsWidth = 10, ArrowheadsHeight = 80;
constexpr Cell ArrowheadCell(int direction) { return {0, 10 * direction, 10, 10}; }

// ---------------------------------------------------------------------------------------------
// The equipment icons ("equipment256", 864 x 176): icon i at x 48 (i / 15), y 23 ((i % 15) / 2)
// + 11 ((i % 15) % 2), 48 x 12; the picture stands in rows 1..10 of its cell, rows 0 and 11
// clear, so that the odd and even cells of a column, which share a row, never overlap.
constexpr int EquipmentSheetWidth = 864, EquipmentSheetHeight = 176;
constexpr int EquipmentIconWidth = 48, EquipmentIconHeight = 12, EquipmentIconCount = 270;
constexpr Cell EquipmentIcon(int i) { return {48 * (i / 15), 23 * ((i % 15) / 2) + 11 * ((i % 15) % 2), 48, 12}; }
// What each icon number shows: the equipment database gives its items these numbers.
enum EquipmentIconKind : int {
    IconRifleSquad = 1,
    IconMachineGun = 2,
    IconLightMortar = 3,
    IconAntiTankRifle = 4,
    IconShoulderMissile = 5,
    IconRaiders = 6,
    IconCavalry = 7,
    IconFieldGun = 10,
    IconLightHowitzer = 11,
    IconHeavyHowitzer = 12,
    IconSelfPropelledHowitzer = 13,
    IconMortar = 14,
    IconTruckRockets = 15,
    IconTowedRockets = 16,
    IconTacticalMissile = 17,
    IconAntiTankGun = 20,
    IconTankDestroyer = 21,
    IconAntiAircraftGun = 22,
    IconMissileCarrier = 23,
    IconLightTank = 30,
    IconMediumTank = 31,
    IconHeavyTank = 32,
    IconBattleTank = 33,
    IconScoutCar = 40,
    IconHalftrack = 41,
    IconFightingVehicle = 42,
    IconTruck = 50,
    IconLightCar = 51,
    IconMotorcycle = 52,
    IconTractor = 53,
    IconHorseTeam = 60,
    IconWagon = 61,
    IconTrain = 70,
    IconArmouredTrain = 71,
    IconRailwayGun = 72,
    IconLandingCraft = 80,
    IconFreighter = 81,
    IconFighter = 90,
    IconBomber = 91,
    IconAttackAircraft = 92,
    IconTransportAircraft = 93,
    IconReconAircraft = 94,
    IconCarrierFighter = 95,
    IconAttackHelicopter = 100,
    IconTransportHelicopter = 101,
    IconScoutHelicopter = 102,
    IconGunboat = 110,
    IconDestroyer = 111,
    IconCruiser = 112,
    IconBattleship = 113,
    IconCarrier = 114,
    IconRiverBoat = 115,
    IconHeadquarters = 120,
    IconSupplyColumn = 121,
    IconPolice = 122,
    IconPioneers = 123,
    IconEngineerVehicle = 124,
    IconRailwayTroops = 125,
    IconCoastalBattery = 126,
    IconRadar = 127,
    IconJetFighter = 257,
    IconJetBomber = 269,
};

// ---------------------------------------------------------------------------------------------
// 3-D figures: "i#####" + tint letter, six frames side by side (one per facing, in hexside
// order north, north-east, south-east, south, south-west, north-west), each frame at most 150
// wide. FigureNames[i] is figure number i (the equipment's EQUIP2).
constexpr int FigureCount = 387, FigureFrames = 6, FigureSheetWidth = 900;
constexpr int FigureOfHeadquarters = 181;  // units whose icon is 0 or 1
constexpr const char FigureTintLetters[4] = {'g', 'o', 't', 'y'};
constexpr const char* FigureNames[FigureCount] = {
    "i00000", "i00001", "i00002", "i00003", "i00005", "i00006", "i00008", "i00008", "i00010", "i00012",
    "i00015", "i00017", "i00018", "i00020", "i00023", "i00024", "i00026", "i00027", "i00028", "i00029",
    "i00030", "i00031", "i00032", "i00033", "i00034", "i00036", "i00038", "i00053", "i00055", "i01001",
    "i01002", "i01006", "i01008", "i01009", "i01011", "i01012", "i01014", "i01017", "i01018", "i01019",
    "i01020", "i01021", "i01026", "i01027", "i01029", "i01030", "i01031", "i01032", "i01034", "i01036",
    "i01042", "i01043", "i01050", "i01051", "i01052", "i01054", "i01058", "i01068", "i01069", "i01075",
    "i01083", "i02001", "i02004", "i02005", "i02006", "i02007", "i02012", "i02017", "i02018", "i02025",
    "i03002", "i03003", "i03005", "i03012", "i03013", "i04002", "i04005", "i04006", "i04014", "i04016",
    "i04019", "i05007", "i05008", "i07008", "i07008", "i07009", "i07009", "i07011", "i07012", "i08001",
    "i08003", "i08005", "i08007", "i08008", "i08009", "i09001", "i09002", "i09003", "i09004", "i09005",
    "i09006", "i09007", "i09008", "i09009", "i09010", "i09011", "i09012", "i09013", "i09014", "i09015",
    "i09016", "i09018", "i09019", "i09020", "i09021", "i09022", "i09023", "i09024", "i09025", "i09026",
    "i09030", "i09031", "i10001", "i10002", "i10003", "i10004", "i10005", "i10006", "i10007", "i10008",
    "i10009", "i10010", "i10011", "i10012", "i10013", "i10014", "i10016", "i10017", "i10018", "i10020",
    "i10021", "i10023", "i10025", "i10026", "i10036", "i21003", "i21004", "i21006", "i21007", "i99001",
    "i99002", "i99003", "i99004", "i99005", "i99006", "i99008", "i99101", "i99102", "i99103", "i99104",
    "i99105", "i99106", "i99107", "i99108", "i99109", "i99110", "i99111", "i99112", "i99113", "i99114",
    "i99115", "i99116", "i99118", "i99119", "i99120", "i99122", "i99201", "i99202", "i99203", "i99204",
    "i99205", "i99301", "i99501", "i99502", "i99503", "i99504", "i99505", "i99506", "i99507", "i99508",
    "i99509", "i99510", "i99511", "i99512", "i99513", "i99601", "i99602", "i99603", "i99604", "i99605",
    "i99701", "i99702", "i99703", "i50002", "i50003", "i50004", "i50005", "i50006", "i50007", "i50008",
    "i50009", "i50010", "i50011", "i50012", "i50013", "i50014", "i50015", "i50017", "i50019", "i50020",
    "i50021", "i50022", "i50023", "i50024", "i50025", "i50026", "i50027", "i50028", "i50029", "i50030",
    "i50031", "i50032", "i50033", "i50034", "i50035", "i50036", "i50037", "i50038", "i50039", "i50040",
    "i50041", "i50042", "i50044", "i50045", "i50046", "i50047", "i50048", "i50049", "i50050", "i50051",
    "i50052", "i50053", "i50054", "i50055", "i50056", "i50057", "i50058", "i50059", "i50060", "i50061",
    "i50062", "i50063", "i50064", "i50065", "i50066", "i50067", "i50068", "i50069", "i50070", "i50071",
    "i50072", "i50073", "i50074", "i50075", "i50076", "i50077", "i50078", "i50079", "i50080", "i50081",
    "i50082", "i50083", "i50084", "i50085", "i50086", "i50087", "i50088", "i50089", "i50090", "i50091",
    "i50096", "i50097", "i50098", "i50099", "i50100", "i50101", "i50102", "i50103", "i50104", "i50105",
    "i50106", "i50108", "i50109", "i50110", "i50111", "i50112", "i50113", "i50114", "i50115", "i50116",
    "i50117", "i50119", "i50120", "i50121", "i50122", "i50123", "i50124", "i50125", "i50127", "i50128",
    "i50129", "i50130", "i50131", "i50132", "i50133", "i50134", "i50135", "i50136", "i50137", "i50138",
    "i50140", "i50141", "i50142", "i50143", "i50144", "i50145", "i50146", "i50147", "i50148", "i50149",
    "i50150", "i50151", "i50152", "i50153", "i50154", "i50155", "i50156", "i50157", "i50158", "i50159",
    "i50160", "i50161", "i50162", "i50163", "i50164", "i50165", "i50166", "i50167", "i50168", "i50169",
    "i50170", "i50171", "i50172", "i50173", "i50174", "i50175", "i50176", "i50177", "i50178", "i50179",
    "i50180", "i50181", "i50182", "i50188", "i50183", "i50187", "i50185", "i50186", "i50189", "i08014",
    "i09032", "i99514", "i07001", "i50191", "i50192", "i50193", "i50190"};

// What a figure shows. The equipment database picks an item's figure (EQUIP2) of its class.
enum FigureClass : int {
    FigureInfantry,
    FigureCavalry,
    FigureFieldGun,
    FigureHowitzer,
    FigureAntiAircraftGun,
    FigureRocketLauncher,
    FigureLightTank,
    FigureMediumTank,
    FigureHeavyTank,
    FigureTankDestroyer,
    FigureSelfPropelledGun,
    FigureArmouredCar,
    FigureHalftrack,
    FigureTrackedCarrier,
    FigureTruck,
    FigureLightCar,
    FigureWagon,
    FigureTrain,
    FigureFighter,
    FigureBomber,
    FigureTransportAircraft,
    FigureHelicopter,
    FigureSmallBoat,
    FigureDestroyer,
    FigureCruiser,
    FigureBattleship,
    FigureCarrier,
    FigureTransportShip,
    FigureHeadquarters,
    FigureSupply,
    FigureFortification,
    FigureRadar,
    FigureMissileLauncher,
    FigureEngineerVehicle,
    FigureClassCount
};

namespace detail {
constexpr int FigureNumber(int figure) {
    const char* n = FigureNames[figure];
    int v = 0;
    for (int i = 1; i <= 5; ++i) v = v * 10 + (n[i] - '0');
    return v;
}
}  // namespace detail

// The class of figure i (0..386), from the group of its number: i00 foot troops, i01 tanks, i02
// armoured cars, i03 half-tracks, i04 tracked carriers, i05 self-propelled guns, i07 lorries and
// cars, i08 horses, i09 guns, i10 aircraft, i21 helicopters, i99 trains, ships, engineers,
// headquarters, supply, works and missiles; i50 the later vehicles, aircraft and ships.
constexpr FigureClass FigureClassOf(int figure) {
    if (figure < 0 || figure >= FigureCount) return FigureInfantry;
    const int n = detail::FigureNumber(figure), group = n / 1000, sub = n % 1000;
    switch (group) {
        case 0: return sub >= 50 ? FigureCavalry : FigureInfantry;
        case 1: return sub <= 12 ? FigureLightTank : sub <= 36 ? FigureMediumTank : sub <= 58 ? FigureHeavyTank : FigureTankDestroyer;
        case 2: return FigureArmouredCar;
        case 3: return FigureHalftrack;
        case 4: return FigureTrackedCarrier;
        case 5: return FigureSelfPropelledGun;
        case 7: return sub <= 8 ? FigureTruck : FigureLightCar;
        case 8: return sub <= 5 ? FigureWagon : FigureCavalry;
        case 9: return sub <= 8 ? FigureFieldGun : sub <= 18 ? FigureHowitzer : sub <= 26 ? FigureAntiAircraftGun : FigureRocketLauncher;
        case 10: return sub <= 10 ? FigureFighter : sub <= 20 ? FigureBomber : FigureTransportAircraft;
        case 21: return FigureHelicopter;
        case 50:
            return sub <= 20    ? FigureHeavyTank
                   : sub <= 35  ? FigureTrackedCarrier
                   : sub <= 50  ? FigureArmouredCar
                   : sub <= 62  ? FigureSelfPropelledGun
                   : sub <= 72  ? FigureRocketLauncher
                   : sub <= 80  ? FigureMissileLauncher
                   : sub <= 91  ? FigureAntiAircraftGun
                   : sub <= 110 ? FigureFighter
                   : sub <= 125 ? FigureBomber
                   : sub <= 140 ? FigureHelicopter
                   : sub <= 155 ? FigureTruck
                   : sub <= 162 ? FigureDestroyer
                   : sub <= 170 ? FigureCruiser
                   : sub <= 182 ? FigureInfantry
                                : FigureEngineerVehicle;
        case 99:
            if (sub < 100) return FigureTrain;
            if (sub < 200) {
                const int k = sub - 100;
                return k <= 4 ? FigureSmallBoat : k <= 8 ? FigureDestroyer : k <= 12 ? FigureCruiser : k <= 15 ? FigureBattleship
                       : k <= 18 ? FigureCarrier : FigureTransportShip;
            }
            if (sub < 300) return FigureEngineerVehicle;
            if (sub < 400) return FigureHeadquarters;
            if (sub < 600) return sub <= 504 ? FigureSupply : sub <= 509 ? FigureFortification : FigureRadar;
            if (sub < 700) return FigureMissileLauncher;
            return FigureFortification;
        default: return FigureInfantry;
    }
}

// ---------------------------------------------------------------------------------------------
// Resources of the program and of a language library. The fonts are 8-bit BMP files of 320 x 200
// with glyph g at ((g % 35) 9 + 1, (g / 35) 9 + 1); glyphs 3, 4 and 5 of the silver sheet are the
// background strip's left end, middle and right end.
constexpr const char* GoldFontResource = "QENGFONT_BMP";
constexpr const char* SilverFontResource = "QENSFONT_BMP";
constexpr const char* RedFontResource = "QENMFONT_BMP";
constexpr int FontSheetWidth = 320, FontSheetHeight = 200, GlyphsPerRow = 35, GlyphPitch = 9, GlyphSize = 8;
constexpr Cell GlyphCell(int glyph) { return {(glyph % 35) * 9 + 1, (glyph / 35) * 9 + 1, 8, 8}; }
// The window icon: a 24-bit BMP of 32 x 32, white clear.
constexpr const char* WindowIconResource = "QENZ2_ICON";
constexpr int WindowIconSize = 32;
// The cursors: each a cursor file of one 32 x 32 image (32 bits per pixel and its AND mask) whose
// directory entry holds the hot spot: x in bytes 10..11, y in bytes 12..13, little-endian; the
// image's 40-byte header starts at byte 22.
constexpr int CursorSize = 32, CursorHotSpotOffset = 10, CursorImageOffset = 22;
struct CursorResource {
    const char* name;
    int hotX, hotY;
};
constexpr int CursorCount = 13;
constexpr CursorResource Cursors[CursorCount] = {
    {"NORTHCURSOR", 15, 1},     {"NORTHEASTCURSOR", 30, 1}, {"EASTCURSOR", 30, 15},   {"SOUTHEASTCURSOR", 30, 30},
    {"SOUTHCURSOR", 15, 30},    {"SOUTHWESTCURSOR", 1, 30}, {"WESTCURSOR", 1, 15},    {"NORTHWESTCURSOR", 1, 1},
    {"FINGERCURSOR", 9, 1},     {"NULLCURSOR", 1, 1},       {"CROSSHAIRCURSOR", 15, 15}, {"CIRCLESCURSOR", 15, 15},
    {"BOXCURSOR", 15, 15},
};

}  // namespace sheet
