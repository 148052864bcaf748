// The shipped equipment database: the compiled-in table and the built Equipment.eqp agree after
// loading, every item can move or is meant not to, the notes the rules read are carried, the
// texts are our own, every item shows a flag and a 3-D figure of its kind, and a few items'
// derived values worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/EnglishTexts.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "files/EquipmentChecksum.h"
#include "files/EquipmentDatabase.h"
#include "gfx/SheetLayout.h"
#include "state/BuiltInEquipment.h"
#include "state/EquipmentTable.h"

namespace {

bool Note(const EquipmentRecord& e, int n) {
    return n < 32 ? ((e.Flags1 >> n) & 1u) != 0 : ((e.Flags2 >> (n - 32)) & 1u) != 0;
}

// The words of a record that the checksum covers and the rules read: everything but the two
// text slots, which are compared as texts.
bool SameValues(const EquipmentRecord& a, const EquipmentRecord& b) {
    return std::memcmp(&a.EQUIP1, &b.EQUIP1, sizeof(EquipmentRecord) - offsetof(EquipmentRecord, EQUIP1)) == 0;
}

class EquipmentDataTest : public testing::Test {
protected:
    void SetUp() override {
        savedText_ = std::make_unique<char[]>(sizeof TextTable);
        std::memcpy(savedText_.get(), TextTable, sizeof TextTable);
        savedUberdude_ = UberdudeSwitch;
        savedDataFolder_ = DataFolder;
        std::memcpy(savedLastFolder_.data(), LastFileFolder, sizeof LastFileFolder);
        // As at start-up: English texts, the built-in items, then every entry derived.
        ResetTextTable();
        InstallBuiltInEquipment();
        RememberBuiltInEquipment();
        UberdudeSwitch = 0;
        WriteEquipmentTextFile();
        items_ = BuiltInEquipmentItems(count_);
    }
    void TearDown() override {
        std::memcpy(TextTable, savedText_.get(), sizeof TextTable);
        std::memset(EquipmentTable, 0, sizeof EquipmentTable);
        RememberBuiltInEquipment();
        UberdudeSwitch = savedUberdude_;
        DataFolder = savedDataFolder_;
        std::memcpy(LastFileFolder, savedLastFolder_.data(), sizeof LastFileFolder);
        SetGraphicsFolders("");
    }
    // The entry of the item with this name; fails the test when there is none.
    static const EquipmentRecord& Item(const char* name) {
        for (const EquipmentRecord& e : EquipmentTable)
            if (std::strcmp(Text(static_cast<int>(e.NAME)), name) == 0) return e;
        ADD_FAILURE() << "no item named " << name;
        return EquipmentTable[0];
    }
    // The year of an item: the last word of its country, "Nation - year".
    static int ItemYear(int entry) {
        const std::string country = Text(static_cast<int>(EquipmentTable[entry].COUNTRY));
        const size_t dash = country.rfind(" - ");
        return dash == std::string::npos ? 0 : std::atoi(country.c_str() + dash + 3);
    }
    // What the figure of an item shows: by its icon, and where one icon serves several kinds, by
    // its notes (armour, tracks, towing, feet, wheels) and its year.
    static sheet::FigureClass KindOfFigure(int entry) {
        using namespace sheet;
        const EquipmentRecord& e = EquipmentTable[entry];
        const bool armoured = e.Flags1 & EqArmoured, tracked = e.Flags1 & EqMotorizedSlow;
        switch (e.EQUIP1) {
            case IconRifleSquad: case IconMachineGun: case IconLightMortar: case IconAntiTankRifle:
            case IconShoulderMissile: case IconRaiders: case IconPioneers:
                return FigureInfantry;
            case IconCavalry: case IconHorseTeam: return FigureCavalry;
            case IconFieldGun: case IconAntiTankGun: return FigureFieldGun;
            case IconLightHowitzer: case IconHeavyHowitzer: return FigureHowitzer;
            case IconSelfPropelledHowitzer: return FigureSelfPropelledGun;
            case IconMortar:
                return armoured                           ? FigureSelfPropelledGun
                       : (e.Flags1 & EqNeedsTransport) ? FigureHowitzer
                                                         : FigureInfantry;
            case IconTruckRockets: case IconTowedRockets: return FigureRocketLauncher;
            case IconTacticalMissile: case IconMissileCarrier: return FigureMissileLauncher;
            case IconTankDestroyer: return armoured ? FigureTankDestroyer : FigureLightCar;
            case IconAntiAircraftGun: return FigureAntiAircraftGun;
            case IconLightTank: return FigureLightTank;
            case IconMediumTank: return FigureMediumTank;
            case IconHeavyTank: case IconBattleTank: return FigureHeavyTank;
            case IconScoutCar: return FigureArmouredCar;
            case IconHalftrack:
                return tracked ? FigureTrackedCarrier : ItemYear(entry) <= 1945 ? FigureHalftrack : FigureArmouredCar;
            case IconFightingVehicle: return tracked ? FigureTrackedCarrier : FigureArmouredCar;
            case IconTruck: case IconTractor: return FigureTruck;
            case IconLightCar: return FigureLightCar;
            case IconMotorcycle: return (e.Flags1 & EqSlow) ? FigureInfantry : FigureLightCar;
            case IconWagon: return FigureWagon;
            case IconTrain: case IconArmouredTrain: case IconRailwayGun: return FigureTrain;
            case IconLandingCraft: return (e.Flags1 & (1u << 14)) ? FigureSmallBoat : FigureTransportShip;
            case IconFreighter: return FigureTransportShip;
            case IconFighter: case IconJetFighter: return FigureFighter;
            case IconCarrierFighter: return (e.Flags1 & EqActiveDefender) ? FigureFighter : FigureBomber;
            case IconBomber: case IconAttackAircraft: case IconJetBomber: return FigureBomber;
            case IconTransportAircraft: case IconReconAircraft: return FigureTransportAircraft;
            case IconAttackHelicopter: case IconTransportHelicopter: case IconScoutHelicopter: return FigureHelicopter;
            case IconGunboat: case IconRiverBoat: return FigureSmallBoat;
            case IconDestroyer: return FigureDestroyer;
            case IconCruiser: return FigureCruiser;
            case IconBattleship: return FigureBattleship;
            case IconCarrier: return FigureCarrier;
            case IconHeadquarters: return FigureHeadquarters;
            case IconSupplyColumn: return FigureSupply;
            case IconPolice: return (e.Flags1 & EqMotorizedFast) ? FigureLightCar : FigureInfantry;
            case IconEngineerVehicle: return FigureEngineerVehicle;
            case IconRailwayTroops: return (e.Flags1 & (1u << 28)) ? FigureTrain : FigureInfantry;
            case IconCoastalBattery: return FigureFortification;
            case IconRadar: return FigureRadar;
            default: ADD_FAILURE() << EquipmentName(entry) << ": icon " << e.EQUIP1 << " shows no known kind";
        }
        return FigureClassCount;
    }
    // Entry number and record of every shipped entry that is an item, not a category row.
    std::vector<int> ItemEntries() const {
        std::vector<int> out;
        for (int k = 0; k < count_; ++k)
            if (!(EquipmentTable[items_[k].entry].Flags1 & EqCategory)) out.push_back(items_[k].entry);
        return out;
    }

    const BuiltInEquipmentItem* items_ = nullptr;
    int count_ = 0;

private:
    std::unique_ptr<char[]> savedText_;
    int32_t savedUberdude_ = 0;
    std::string savedDataFolder_;
    std::array<char, sizeof LastFileFolder> savedLastFolder_{};
};

TEST_F(EquipmentDataTest, ShipsEnoughItemsBehindACategoryRowZero) {
    EXPECT_GE(count_, 301);
    EXPECT_TRUE(EquipmentTable[0].Flags1 & EqCategory) << "a slot holding item 0 is an empty slot";
    EXPECT_GE(static_cast<int>(ItemEntries().size()), 300);
    for (int k = 0; k < count_; ++k) EXPECT_EQ(items_[k].entry, k) << "entries are numbered in order";
    // The entries past the list are empty: no flags, no values.
    const EquipmentRecord empty{};
    for (int i = count_; i < EquipmentCount; ++i) ASSERT_TRUE(SameValues(EquipmentTable[i], empty)) << i;
}

// A scenario saved with the built-in table must pass the equipment check when the file is loaded
// in its place, and the other way round: both must give the very same table.
TEST_F(EquipmentDataTest, BuiltInTableAndFileGiveTheSameTable) {
    auto builtIn = std::make_unique<EquipmentRecord[]>(EquipmentCount);
    std::memcpy(builtIn.get(), EquipmentTable, sizeof EquipmentTable);
    std::vector<std::string> names, countries;
    for (const EquipmentRecord& e : EquipmentTable) {
        names.emplace_back(Text(static_cast<int>(e.NAME)));
        countries.emplace_back(Text(static_cast<int>(e.COUNTRY)));
    }
    const uint32_t builtInChecksum = EquipmentChecksum();

    // The file alone must carry everything: start from an empty table and fresh texts.
    ResetTextTable();
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    RememberBuiltInEquipment();
    ASSERT_EQ(ImportEquipmentXml(VD_EQUIPMENT_EQP), 1);

    int differing = 0;
    for (int i = 0; i < EquipmentCount; ++i) {
        const EquipmentRecord& e = EquipmentTable[i];
        if (!SameValues(e, builtIn[i]) || names[i] != Text(static_cast<int>(e.NAME)) ||
            countries[i] != Text(static_cast<int>(e.COUNTRY))) {
            if (++differing <= 5) ADD_FAILURE() << "entry " << i << " (" << names[i] << ") differs";
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(EquipmentChecksum(), builtInChecksum);
}

// Derived values can hide a raw difference (AP 34 and 35 both load as 4): the raw values must
// agree as well. The file read unscaled keeps them as written.
TEST_F(EquipmentDataTest, BuiltInRawValuesAreTheFileValues) {
    std::string text;
    {
        std::FILE* f = std::fopen(VD_EQUIPMENT_EQP, "rb");
        ASSERT_NE(f, nullptr);
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    const size_t scaled = text.find("SCALED=\"1\"");
    ASSERT_NE(scaled, std::string::npos);
    text[scaled + 8] = '0';

    InstallBuiltInEquipment();  // raw, nothing derived
    auto raw = std::make_unique<EquipmentRecord[]>(EquipmentCount);
    std::memcpy(raw.get(), EquipmentTable, sizeof EquipmentTable);
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    RememberBuiltInEquipment();
    ASSERT_EQ(ImportEquipmentXmlText(text.c_str(), VD_EQUIPMENT_EQP), 1);
    int differing = 0;
    for (int i = 0; i < EquipmentCount; ++i)
        if (!SameValues(EquipmentTable[i], raw[i]) && ++differing <= 5)
            ADD_FAILURE() << "entry " << i << " (" << EquipmentName(i) << ") differs";
    EXPECT_EQ(differing, 0);
}

// The build copies the database to where the data-file search ends: the graphics folder of the
// data folder the program takes from the folder it lands in.
TEST_F(EquipmentDataTest, DataFileSearchFindsTheBuiltDatabase) {
    auto builtIn = std::make_unique<EquipmentRecord[]>(EquipmentCount);
    std::memcpy(builtIn.get(), EquipmentTable, sizeof EquipmentTable);
    const uint32_t builtInChecksum = EquipmentChecksum();

    DataFolder = DataFolderFromProgramFolder(VD_PROGRAM_FOLDER);
    EXPECT_EQ(DataFolder, VD_DATA_FOLDER);
    LastFileFolder[0] = 0;
    SetGraphicsFolders("");
    std::string found;
    platform::File f = OpenDataFile("Equipment.eqp", &found);
    ASSERT_TRUE(f.Valid()) << "looked for " << found;
    f.Close();
    EXPECT_EQ(found, std::string(VD_DATA_FOLDER) + "/graphics/Equipment.eqp");

    // An edition without a database of its own takes the common file.
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    RememberBuiltInEquipment();
    LoadEquipmentDatabase("An Edition Of Nobody");
    EXPECT_EQ(EquipmentChecksum(), builtInChecksum);
    for (int i = 0; i < EquipmentCount; ++i) ASSERT_TRUE(SameValues(EquipmentTable[i], builtIn[i])) << i;
}

// A unit made of any one item either moves by it (foot, animals, motors, rotors, wings, hulls,
// rails) or is meant to stand: towed items wait for carriers, fixed ones never move.
TEST_F(EquipmentDataTest, EveryItemMovesOrIsTowedOrFixed) {
    const uint32_t movers = EqNeedsTransport | EqHorse | EqImmobile | EqSlow | EqAnyMotor | EqHelicopter |
                            EqWarships | EqAircraft | EqCarrierBased | EqRiverine | EqFastHorse | (1u << 28);
    // What moves a carrier: its own motor kind (walking porters and bicycles count as feet).
    const uint32_t carrierMotors = EqHorse | EqSlow | EqAnyMotor | EqHelicopter | EqWarships | EqAircraft |
                                   EqRiverine | EqFastHorse | (1u << 28);
    for (int i : ItemEntries()) {
        const EquipmentRecord& e = EquipmentTable[i];
        EXPECT_NE(e.Flags1 & movers, 0u) << EquipmentName(i) << " has no movement note";
        if (e.Flags1 & EqTransport) {
            EXPECT_NE(e.Flags1 & carrierMotors, 0u) << EquipmentName(i) << " carries without a motor kind";
        }
        // One kind of motor at a time: the movement counters take the first that applies.
        const uint32_t motors = e.Flags1 & EqAnyMotor;
        EXPECT_EQ(motors & (motors - 1), 0u) << EquipmentName(i) << " has two motor kinds";
        EXPECT_FALSE((e.Flags1 & EqNeedsTransport) && (e.Flags1 & (EqAnyMotor | EqImmobile)))
            << EquipmentName(i) << " is towed and moves or stands by itself";
    }
}

// Each note bit that a rule reads is set on some item, so that scenarios made of this database
// exercise the rule.
TEST_F(EquipmentDataTest, EveryNoteTheRulesReadIsCarried) {
    struct Case {
        int note;  // bit of the 64 note flags
        const char* reader;
    };
    const Case cases[] = {
        {1, "armour, penetration, armoured defence"}, {2, "entrenchment, intercept"},
        {3, "reconnaissance strength"},               {4, "needs transport: movement, load"},
        {5, "engineering, minor ferry"},               {6, "horse carriers: movement base 340"},
        {7, "immobile units"},                         {8, "transport: movement counters"},
        {9, "slow (foot) movement"},                   {10, "motorized movement 560"},
        {11, "helicopter class, recon strength"},      {12, "high-altitude anti-air"},
        {13, "fire range, bombardment"},               {14, "light warship"},
        {15, "warship"},                               {16, "large warship"},
        {17, "carrier basing aircraft"},               {18, "low-altitude aircraft"},
        {19, "high-altitude aircraft"},                {20, "amphibious ferry with transport"},
        {21, "carrier-based aircraft"},                {22, "riverine movement"},
        {23, "anti-air at any altitude"},              {24, "night and all-weather strikes"},
        {25, "anti-shipping derived range"},           {26, "fast horse movement 400"},
        {27, "major ferry"},                           {28, "rail items keep their defence"},
        {30, "slow motorized movement 350"},           {31, "fast motorized movement 660, cover"},
        {32, "composite armour layout"},               {33, "laminate armour layout"},
        {34, "NBC protection against nuclear attrition"}, {35, "nuclear attacks"},
        {36, "weapon meeting the side armour value"},  {37, "guided weapons bonus"},
        {38, "in-flight refuelling range"},            {39, "load counted only when flown"},
        {40, "transport (armoured carriers, mounted troops)"}, {41, "targeting grade 1"},
        {42, "targeting grade 2"},                     {43, "targeting grade 3"},
        {44, "targeting grade 4"},                     {45, "headquarters supply items"},
        {46, "headquarters items"},                    {48, "enhanced front armour"},
        {49, "traffic control"},                       {50, "light airmobile lift"},
        {51, "medium airmobile lift"},                 {52, "heavy airmobile lift"},
        {53, "agile: cover, carried count"},           {54, "roadbound: transport excess"},
        {55, "extended range fire"},                   {57, "shock cavalry attrition"},
        {58, "rail repair"},                           {59, "infantry attrition"},
        {62, "derived range from anti-air"},           {63, "heavy derived range"},
    };
    const std::vector<int> entries = ItemEntries();
    for (const Case& c : cases) {
        int carriers = 0;
        for (int i : entries) carriers += Note(EquipmentTable[i], c.note) ? 1 : 0;
        EXPECT_GT(carriers, 0) << "note " << c.note << " (" << c.reader << ") is carried by no item";
    }
}

TEST_F(EquipmentDataTest, NamesAreUniqueAndOurOwn) {
    std::set<std::string> interfaceTexts;
    for (int i = 0; i < EnglishTextCount; ++i) interfaceTexts.insert(EnglishTexts[i].text);
    std::map<std::string, int> seen;
    for (int k = 0; k < count_; ++k) {
        const std::string name = items_[k].name;
        EXPECT_FALSE(name.empty()) << "entry " << k;
        EXPECT_TRUE(seen.emplace(name, k).second) << name << " is used by entries " << seen[name] << " and " << k;
        EXPECT_EQ(interfaceTexts.count(name), 0u) << name << " is an interface text";
        // Installed in a slot of its own, above the localised texts.
        EXPECT_GE(static_cast<int>(EquipmentTable[k].NAME), LocalisedTextCount) << name;
        EXPECT_STREQ(Text(static_cast<int>(EquipmentTable[k].NAME)), name.c_str());
    }
    std::map<int, int> perDecade;
    for (int i : ItemEntries()) {
        const std::string country = Text(static_cast<int>(EquipmentTable[i].COUNTRY));
        EXPECT_EQ(interfaceTexts.count(country), 0u) << country;
        const int year = ItemYear(i);
        EXPECT_TRUE(year >= 1930 && year <= 2009) << EquipmentName(i) << ": " << country;
        ++perDecade[year / 10 * 10];
    }
    for (int decade = 1930; decade <= 2000; decade += 10)
        EXPECT_GE(perDecade[decade], 10) << "few items of the " << decade << "s";
}

// The equipment screens show the flag of an item's country: each names a nation of the flag
// table and its year, as "Norway - 1942", and the nation without its year answers a flag as well
// (so the year only picks among a nation's flags). The makes and models stay our own: no name carries
// an adjective of the invented nations the database began with.
TEST_F(EquipmentDataTest, EveryCountryIsANationOfTheFlagTableWithItsYear) {
    const char* inventedNations[] = {"Kaldori", "Veskari", "Tarvoni", "Morrland", "Morrish", "Sundara", "Brevon"};
    std::map<int, int> perFlag;
    int items = 0;
    for (int i : ItemEntries()) {
        ++items;
        const std::string name = EquipmentName(i), country = Text(static_cast<int>(EquipmentTable[i].COUNTRY));
        const size_t dash = country.rfind(" - ");
        ASSERT_NE(dash, std::string::npos) << name << ": " << country;
        const std::string nation = country.substr(0, dash), year = country.substr(dash + 3);
        EXPECT_TRUE(year.size() == 4 && year.find_first_not_of("0123456789") == std::string::npos)
            << name << ": " << country;
        const int flag = CountryFlagIndex(country.c_str());
        EXPECT_TRUE(flag >= 0 && flag < 118) << name << ": " << country << " shows no flag";
        EXPECT_LT(CountryFlagIndex((nation + " - ").c_str()), 118)
            << name << ": " << nation << " is no nation of the table";
        ++perFlag[flag];
        for (const char* invented : inventedNations) {
            EXPECT_EQ(name.find(invented), std::string::npos) << name;
            EXPECT_EQ(country.find(invented), std::string::npos) << country;
        }
    }
    // Spread over the table: many flags, none holding more than a tenth of the items.
    EXPECT_GE(perFlag.size(), 20u);
    for (const auto& [flag, count] : perFlag) EXPECT_LE(count * 10, items) << "flag " << flag;
}

// A few items' flags, worked out by hand from the table: the first name in table order that occurs
// in the text answers, so a year picks among a nation's flags.
TEST_F(EquipmentDataTest, FlagsOfShippedItemsWorkedOutByHand) {
    struct Case {
        const char* name;
        const char* country;
        int flag;
    };
    const Case cases[] = {
        {"Line Rifle Squad 31", "Germany - 1931", 39},                   // "Germany - 193"
        {"Motor Rifle Squad 63", "Germany - 1963", 41},                  // no year entry: "Germany"
        {"Parachute Squad 40", "Romania - 1940", 83},                    // "Romania - 194" before "Romania"
        {"Kessmar Battle Tank 65", "Austria - 1965", 6},                 // "Austria -", not "Austria Hungary -"
        {"Tarnek Long Range SAM 83", "Czechoslovakia - 1983", 30},       // "Czech" occurs in it
        {"Grenadier Squad 42", "Italy - 1942", 53},
        {"Vellis Self-Propelled Howitzer 92", "Brazil - 1992", 14},
        {"Castamor Fleet Carrier 43", "United States - 1943", 104},
    };
    for (const Case& c : cases) {
        const EquipmentRecord& e = Item(c.name);
        EXPECT_STREQ(Text(static_cast<int>(e.COUNTRY)), c.country) << c.name;
        EXPECT_EQ(CountryFlagIndex(Text(static_cast<int>(e.COUNTRY))), c.flag) << c.name;
    }
}

// A few items' figures, worked out by hand from the figure table and items.txt: the items of a
// kind take its figures in turn in entry order, those of 1950 and later the later figures (i50...)
// where the kind has any; figure 0 and a repeated name are skipped.
TEST_F(EquipmentDataTest, FiguresOfShippedItemsWorkedOutByHand) {
    struct Case {
        const char* name;
        const char* figure;
    };
    const Case cases[] = {
        {"Line Rifle Squad 31", "i00001"},     // the first foot troops of before 1950: i00000 is skipped
        {"Grenadier Squad 42", "i00002"},      // the second
        {"Motor Rifle Squad 63", "i50171"},    // the first later foot troops: i50171..i50182
        {"Assault Rifle Squad 88", "i50172"},  // the second
        {"Fusilier Squad 34", "i00003"},       // the third earlier one
        {"Division Staff 39", "i99301"},       // the one headquarters figure
        {"Kessmar Battleship 39", "i99113"},   // battleships i99113..i99115, the first
        {"Pellam Battlecruiser 36", "i99115"}, // the third
        {"Vellis Supercarrier 76", "i99116"},  // carriers i99116 and i99118 in turn; no later ones
    };
    for (const Case& c : cases) {
        const EquipmentRecord& e = Item(c.name);
        ASSERT_TRUE(e.EQUIP2 > 0 && e.EQUIP2 < sheet::FigureCount) << c.name;
        EXPECT_STREQ(sheet::FigureNames[e.EQUIP2], c.figure) << c.name;
    }
    EXPECT_EQ(Item("Division Staff 39").EQUIP2, sheet::FigureOfHeadquarters);
    EXPECT_EQ(Item("Line Rifle Squad 31").EQUIP2, 1);
}

// The 3-D views draw an item's figure (EQUIP2): every item has one of its kind, never figure 0
// (the picture a missing figure falls back to), and the items spread over the figures.
TEST_F(EquipmentDataTest, EveryItemHasAFigureOfItsKind) {
    std::set<int32_t> figures;
    int items = 0;
    for (int i : ItemEntries()) {
        ++items;
        const EquipmentRecord& e = EquipmentTable[i];
        ASSERT_TRUE(e.EQUIP2 > 0 && e.EQUIP2 < sheet::FigureCount) << EquipmentName(i) << ": figure " << e.EQUIP2;
        EXPECT_EQ(sheet::FigureClassOf(e.EQUIP2), KindOfFigure(i))
            << EquipmentName(i) << ": figure " << e.EQUIP2 << " (" << sheet::FigureNames[e.EQUIP2] << ")";
        figures.insert(e.EQUIP2);
    }
    EXPECT_GE(static_cast<int>(figures.size()) * 2, items) << "few figures for so many items";
    EXPECT_EQ(EquipmentTable[0].EQUIP2, 0) << "a category row has no figure";
}

TEST_F(EquipmentDataTest, ValuesFitTheirScales) {
    for (int i : ItemEntries()) {
        const EquipmentRecord& e = EquipmentTable[i];
        const char* name = EquipmentName(i);
        if (e.Flags1 & EqRangedFire) {
            EXPECT_GE(e.ARTY_RNG, 5) << name << ": long range needs at least 5";
        }
        if (e.Flags1 & EqArmoured) {
            EXPECT_GT(e.VOL, 0) << name << ": an armoured target needs a cross section";
            EXPECT_GT(e.ARMOR, 0) << name;
        }
        if (e.Flags2 & Eq2Nuclear) {
            EXPECT_GT(e.NUKE, 0) << name;
        }
        if (e.SAM_RNG > 0) {
            EXPECT_GT(e.AA, 0) << name << ": an anti-air range without anti-air power";
        }
        if (e.Flags1 & EqAircraft) {
            EXPECT_LE(e.DF, 75) << name << ": evasion above the cap";
        }
        // The air rules read icons 257 and 269 as jets.
        if (e.EQUIP1 == 257 || e.EQUIP1 == 269) {
            EXPECT_TRUE(e.Flags1 & EqAircraft) << name;
        }
        EXPECT_GE(e.AT, 0);
        EXPECT_GE(e.AP, 0);
    }
}

// Raw values of items.txt and what loading makes of them (AP divided by 8 or halved for
// aircraft, armoured defence from the armour, long-range defence from the range).
TEST_F(EquipmentDataTest, DerivedValuesWorkedOutByHand) {
    struct Case {
        const char* name;
        int32_t ap, df, early;
    };
    const Case cases[] = {
        // foot squad, AP 48: (48 + 4) / 8 = 6; DF stays 6
        {"Grenadier Squad 42", 6, 6, 6},
        // towed long gun, AP 264: 268 / 8 = 33; DF 2 + 13 / 10 = 3
        {"Brenholt HH-36 Heavy Howitzer", 33, 3, 2},
        // tank, armour 330: DF 330 / 10 + 5 = 38; the raw DF (its 55 tonnes) stays as early range
        {"Kessmar Battle Tank 79", 13, 38, 55},
        // armoured long-range motor: 40 / 10 + 5 = 9, plus 24 / 5 = 4
        {"Vellis Self-Propelled Howitzer 92", 38, 13, 29},
        // unarmoured motor rockets: DF 1, plus 70 / 5 = 14 held to 5
        {"Gorvath Heavy Rocket Launcher 88", 70, 6, 2},
        // aircraft: AP 80 halved; its defence (evasion) untouched though long-ranged
        {"Castamor Fighter-Bomber 44", 40, 44, 44},
        // rail keeps the raw defence 40 despite its armour; not motorized: plus 11 / 10
        {"Gorvath Armoured Train 42", 24, 41, 40},
        // warship: armour gives DF 320 / 10 + 5 = 37, the range adds nothing
        {"Kessmar Battleship 39", 60, 37, 60},
        // fast armoured mortar: 20 / 10 + 5 = 7, plus 9 / 5 = 1
        {"Zelbrand Armoured Mortar 97", 16, 8, 18},
        // AP 6 is below 8 but not 0: (6 + 4) / 8 = 1
        {"Brenholt Kr-35 Anti-Tank Rifle", 1, 2, 2},
        // anti-air missile without AP stays 0
        {"Oskalv Dren 69 Shoulder Missile Team", 0, 2, 2},
    };
    for (const Case& c : cases) {
        const EquipmentRecord& e = Item(c.name);
        EXPECT_EQ(e.AP, c.ap) << c.name;
        EXPECT_EQ(e.DF, c.df) << c.name;
        EXPECT_EQ(e.EARLY_RNG, c.early) << c.name;
    }
    // A category row only copies its defence into the early range.
    EXPECT_EQ(EquipmentTable[0].AP, 0);
    EXPECT_EQ(EquipmentTable[0].EARLY_RNG, EquipmentTable[0].DF);
}

// The weapons text of the uberdude switch, for a few shipped entries, worked out by hand from
// items.txt.
TEST_F(EquipmentDataTest, WeaponsTextLinesOfShippedItems) {
    auto line = [](const char* name) {
        return EquipmentTextLine(static_cast<int32_t>(&Item(name) - EquipmentTable));
    };
    EXPECT_EQ(EquipmentTextLine(0), "\r\nFoot Troops & Support Weapons\r\n");
    // AP (112 + 4) / 8 = 14, DF 420 / 10 + 5 = 47; composite armour 420 x 11 / 10 and x 15 / 10;
    // notes 1 24 30 32 34 36 44; cross section sqrt(28 / 24) x 100 = 108
    EXPECT_EQ(line("Kessmar Battle Tank 98"),
              "Kessmar Battle Tank 98~Germany - 1998~650~kinetic, targeting++++~14~2~47~462, 630 vs. HEAT~"
              "1,24,30,32,34,36,44~108\r\n");
    // AP 308 / 8 = 38, DF 9 + 24 / 5 = 13; plain armour; the range and shell; cross section 100
    EXPECT_EQ(line("Vellis Self-Propelled Howitzer 92"),
              "Vellis Self-Propelled Howitzer 92~Brazil - 1992~24~HEAT, targeting++~38~0~13~40~"
              "1,13,30,34,42,55, range=24, shell weight=44kg~100\r\n");
    // laminate armour 330 x 12 / 10 and x 20 / 10, reactive adds 30 against HEAT
    EXPECT_EQ(line("Gorvath Battle Tank 85"),
              "Gorvath Battle Tank 85~Czechoslovakia - 1985~550~kinetic, targeting+++~13~2~38~396, 690 vs. HEAT~"
              "1,30,33,34,36,37,43,48~95\r\n");
    EXPECT_EQ(line("Tarnek Long Range SAM 83"),
              "Tarnek Long Range SAM 83~Czechoslovakia - 1983~0~None~0~88~2~None~10,12,23,24,37,54, "
              "aa range=100~n/a\r\n");
}

// The armour and gun scales span the eras: a modern tank gun goes through an early light tank,
// an early anti-tank rifle does not scratch a modern tank's front.
TEST_F(EquipmentDataTest, PenetrationAcrossTheEras) {
    auto id = [](const char* name) { return static_cast<uint32_t>(&Item(name) - EquipmentTable); };
    const uint32_t modernTank = id("Kessmar Battle Tank 98"), earlyTank = id("Brenholt L-32 Light Tank");
    const uint32_t earlyRifle = id("Brenholt Kr-35 Anti-Tank Rifle"), modernMissile = id("Loskir Aslet 01 Guided Missile Team");
    // (650 x 100 / 13)^2 / 100 = 250000
    EXPECT_EQ(PenetrationChance(earlyTank, modernTank, false), 250000);
    // a kinetic round meets the composite side value 420 x 11 / 10 = 462: (22 x 100 / 462)^2 / 100 = 0
    EXPECT_EQ(PenetrationChance(modernTank, earlyRifle, false), 0);
    // a guided missile meets the same front: (820 x 100 / 630)^2 / 100 = 130^2 / 100 = 169
    EXPECT_EQ(PenetrationChance(modernTank, modernMissile, false), 169);
}

}  // namespace
