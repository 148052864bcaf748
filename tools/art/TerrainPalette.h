// The colours of the map pictures, kept together so that the map and the rest of the interface
// can be brought into one palette. Muted, slightly warm tones of a printed map; nothing is pure
// white, which the sheets reserve for transparency.
#pragma once
#include <cstdint>

namespace art::mapcolour {

// Ground
constexpr uint32_t Open = 0xA3AE7C, OpenDark = 0x8C9A66, OpenLight = 0xB4BC8C;
// All values are 0xRRGGBB with a zero top byte, so they carry no alpha; Arid is red 199, green
// 184, blue 136.
constexpr uint32_t Arid = 0xC7B888, AridDark = 0xAE9E6E;
constexpr uint32_t Sand = 0xD9C894, SandDark = 0xBFAA74, SandLight = 0xE7DAAE;
constexpr uint32_t Dune = 0xD6BE86, DuneShadow = 0xB0935E, DuneLight = 0xE8D8A8;
constexpr uint32_t Badlands = 0xB89272, BadlandsDark = 0x8A6248, BadlandsLight = 0xD0AE8C;
// HillLine is a little lighter than HillShadow (0x8C against 0x85 in red), so it hardly shows on
// the shaded side. MountainLine is darker than MountainShadow and does stand out there.
constexpr uint32_t Hill = 0xB2A270, HillLight = 0xD0C492, HillShadow = 0x85754C, HillLine = 0x8C7650;
constexpr uint32_t Mountain = 0xA0967A, MountainLight = 0xCBC2A8, MountainShadow = 0x6C6352, MountainLine = 0x5A5244;
// Snowcap is the closest to the reserved white, 15 to 17 below 255 in each channel, so there is
// little room to brighten it. Cloud repeats its value but is a separate constant and doesn't
// follow a change here.
constexpr uint32_t Alpine = 0x928E8A, AlpineShadow = 0x5E5A58, Snowcap = 0xEEF0F0, SnowcapShade = 0xC4CCD4;
constexpr uint32_t Rock = 0xAAA498, RockLight = 0xCAC4B8, RockDark = 0x6E685E;
constexpr uint32_t Escarpment = 0x7C6046, EscarpmentDark = 0x4E3C2C, EscarpmentLight = 0xBAA67E;

// Wet ground and water
constexpr uint32_t MarshGround = 0x94A27E, MarshPool = 0x84A4AC, MarshPoolDark = 0x6A8C98, MarshReed = 0x5C7246;
constexpr uint32_t FloodPool = 0x7098AA;
constexpr uint32_t Shallow = 0x80A8BE, ShallowLight = 0x9CBED0, ShallowDark = 0x6E96AE;
constexpr uint32_t Beach = 0xD8CA98, BeachDark = 0xB8A878;
// The two depths don't overlap: even DeepLight is darker than ShallowDark in each channel (0x60 <
// 0x6E, 0x88 < 0x96, 0xA8 < 0xAE). Keep that gap when retuning either set.
constexpr uint32_t Deep = 0x50789A, DeepLight = 0x6088A8, DeepDark = 0x3E6484;
constexpr uint32_t River = 0x5A8CB4, RiverBank = 0x3E6A8E, RiverLight = 0x7CA6C8;
constexpr uint32_t CanalEdge = 0x8A8A84;
// Wadi differs from Arid only in red, 0xCD against 0xC7, so where the two meet it takes the darker
// WadiEdge to show the bed.
constexpr uint32_t Wadi = 0xCDB888, WadiEdge = 0x9C8458;

// Fields and woods
constexpr uint32_t FieldA = 0xB8B672, FieldB = 0xC9BE80, FieldC = 0x9EAE66, FieldD = 0xB2A468, Furrow = 0x8E9052;
constexpr uint32_t Hedge = 0x4E6A3A, HedgeDark = 0x36502A;
constexpr uint32_t Conifer = 0x3E5C3C, ConiferDark = 0x283E28, ConiferLight = 0x5C7C52;
constexpr uint32_t Broadleaf = 0x5A7A3E, BroadleafDark = 0x3A5428, BroadleafLight = 0x7C9A56;
constexpr uint32_t Woods = 0x74904E, WoodsDark = 0x4E6836, WoodsLight = 0x96AE6A;
constexpr uint32_t Jungle = 0x3C6A36, JungleDark = 0x244A22, JungleLight = 0x5E8C46;
constexpr uint32_t Trunk = 0x5C4630;

// Towns
constexpr uint32_t Paving = 0xBCB4A6, PavingDark = 0xA29A8E;
constexpr uint32_t Roof = 0xA65C48, RoofDark = 0x7C3E30, RoofLight = 0xC27A62;
constexpr uint32_t Block = 0x8C847C, BlockDark = 0x5E5852, BlockLight = 0xA8A098;
constexpr uint32_t Wall = 0xD0C4AE, WallShade = 0xA89C88;
constexpr uint32_t Rubble = 0x9A9088, RubbleDark = 0x6A625C, Scorch = 0x4A4440;

// Lines
constexpr uint32_t Road = 0xCFA86C, RoadEdge = 0x7A5A38;
constexpr uint32_t Highway = 0x9E4E3E, HighwayEdge = 0x54281E, HighwayCentre = 0xD8B084;
constexpr uint32_t Rail = 0x2E2A28, RailTie = 0x5A524A;
// Damage, OwnerBorder and ForceRed lie within 16 steps of each other in each channel, so colour
// alone barely tells them apart.
constexpr uint32_t Damage = 0xB8402E;
constexpr uint32_t Fortification = 0x7A5444, FortificationDark = 0x3E2A22, Bunker = 0x9A8272;

// Weather marks
constexpr uint32_t SnowCover = 0xE8ECEE, SnowShade = 0xC6D0DA;
// MudWet is lighter and greyer than Mud, not darker: its channels span 30 steps, those of Mud 52.
constexpr uint32_t Mud = 0x7C6448, MudDark = 0x5A4632, MudWet = 0x8E8470;
constexpr uint32_t Frost = 0xDCE8F0, FrostLine = 0xA6BED2;
constexpr uint32_t Rain = 0x4E6E96;

// Symbols
constexpr uint32_t OffMap = 0x3A3C36, OffMapLine = 0x4A4C44;
constexpr uint32_t Ink = 0x2A2824;
constexpr uint32_t Paper = 0xF2EEE2;
constexpr uint32_t Grid = 0x5C604C;
constexpr uint32_t DrawnBorder = 0x6E4278;
constexpr uint32_t OwnerBorder = 0xB03A36, OwnerBorderDark = 0x6A1E1C;
constexpr uint32_t Brass = 0xC8A040, BrassLight = 0xEED48A, BrassDark = 0x6E5016;
constexpr uint32_t Steel = 0x98A8B8, SteelLight = 0xD6E0EA, SteelDark = 0x4A5664;
constexpr uint32_t Path = 0xE8C448, PathDark = 0x4A3A12;
// The dark steps of both force colours stand further down, with the details; shift all three of a
// side together.
constexpr uint32_t ForceBlue = 0x3E5E96, ForceBlueLight = 0x8EA8D2;
constexpr uint32_t ForceRed = 0xA83E36, ForceRedLight = 0xDE8C80;
constexpr uint32_t Fire = 0xF0B040, FireCore = 0xFCE8A0, Smoke = 0x5E5650;
constexpr uint32_t Hazard = 0xD8C030;
constexpr uint32_t Exclusion1 = 0xB84A8E, Exclusion2 = 0x4A8EB8;

// Close-up skies
constexpr uint32_t SkyTop = 0x8AA6C2, SkyHorizon = 0xD2DCDE, Haze = 0xB4BEB8;

// Details
constexpr uint32_t AlpineLight = 0xC8C4BE, AlpinePeak = 0xB6B2AC, AlpineLine = 0x403C3A;
constexpr uint32_t BuiltUp = 0xB9B59C, Bush = 0x879A5E, CloseUpBush = 0x8A9C62;
constexpr uint32_t AnchorInk = 0x2E4660, Runway = 0xBEB8AE, PeakFace = 0x5A544C;
// With FireCore and Fire these form a cooling ramp: red falls 252, 240, 192, 166, 138 from
// FireCore to Char, and green falls along with it.
constexpr uint32_t Ember = 0xC0602C, EmberDark = 0xA65030, Char = 0x8A4A30, SmokeLight = 0x7A726A, Ash = 0x8E867C;
constexpr uint32_t Spoil = 0xB09A70, TrenchLine = 0x4A3A28;
// The steps must stay in order to be read as a scale. Green carries it, falling 184, 138, 80, 42,
// while red is the same 216 in the first two.
constexpr uint32_t Density1 = 0xD8B840, Density2 = 0xD88A34, Density3 = 0xC0502C, Density4 = 0x8E2A22;
// OutOfPlay is only 12, 12 and 8 steps lighter than OffMap.
constexpr uint32_t DistanceMark = 0xC89A4E, OutOfPlay = 0x46483E;
constexpr uint32_t ForceBlueDark = 0x2C4470, ForceRedDark = 0x7A2A24;
// HeavyRain is the paler of the two rains, with HeavyRainShade between it and LightRain.
constexpr uint32_t LightRain = 0xB8C8D8, HeavyRain = 0xE0E6EC, HeavyRainShade = 0xC8D4E0;

// Close-ups
constexpr uint32_t CloudShade = 0xDCE2E6, Cloud = 0xEEF0F0, DesertHills = 0xB49A78;
// RockLit and RockShade reach further apart than RockLight and RockDark, giving stronger relief.
constexpr uint32_t HighRock = 0x8A8680, NearRock = 0x968C70, RockLit = 0xE0DACC, RockShade = 0x3E3A36;
constexpr uint32_t DeepFoam = 0x9CB6CC, Foam = 0xCCDDE4, Window = 0x4A4640, OldRoof = 0x8A5A48;
constexpr uint32_t Asphalt = 0x7E746C, Ballast = 0x8E8474;

// Microview
constexpr uint32_t MicroDenseUrban = 0x8E8678, MicroDenseRoof = 0xA25E4A, MicroUrban = 0xBEB6A2;
// These don't follow the map colours: MicroRoad is much darker than Road, and a change to Woods
// leaves MicroWoods as it is.
constexpr uint32_t MicroFields = 0x8FA262, MicroWoods = 0x6E8A4A, MicroRoad = 0x9A7444;

// The background of the contact sheet's sample maps.
constexpr uint32_t SampleBackground = 0x2C2E2A;

}  // namespace art::mapcolour
