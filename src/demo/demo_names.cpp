/*
 * Holds the fixed word lists from which the demo's wrestlers, managers and shows are put together,
 * and hands them out as read-only views. Nothing here is random: a name follows from a place
 * number alone, through remainders by the list lengths, so the same place gives the same name on
 * every run. The order and length of a list are therefore part of the demo's content, and a word
 * added or moved changes the files written from it.
 */
#include "demo/demo_names.h"

#include <array>

namespace pwedit::demo {

namespace {

// 29 given names and 31 family names: coprime lengths, so the pairs that
// WrestlerName forms do not repeat within 29 * 31 wrestlers.
constexpr std::array<std::string_view, 29> kGivenNames = {
    "Abel",   "Barnaby",  "Cormac",   "Desmond", "Fenton", "Gideon",   "Horace",  "Ivor",
    "Jasper", "Lyle",     "Mortimer", "Nolan",   "Osgood", "Percival", "Quentin", "Rufus",
    "Silas",  "Thaddeus", "Ulric",    "Wendell", "Yates",  "Zebulon",  "Alonzo",  "Boris",
    "Cyrus",  "Dermot",   "Emmett",   "Florian", "Godfrey"};

// The two lengths must go on sharing no factor. With 31 names in both lists, place 32 would repeat
// the pair of place 1.
constexpr std::array<std::string_view, 31> kFamilyNames = {
    "Ironbark",  "Quillfeather", "Marlowe",     "Gravesend",  "Thistlewood", "Blackmoor",
    "Hollowell", "Stonebridge",  "Ravensworth", "Ashgrove",   "Brimley",     "Crowhurst",
    "Dunmore",   "Elderwick",    "Fairweather", "Gallowmere", "Hartigan",    "Kettleby",
    "Larkspur",  "Mudgett",      "Nettleford",  "Oakhurst",   "Pembrook",    "Quarrington",
    "Rookwood",  "Saltmarsh",    "Tallowby",    "Underhill",  "Vantreece",   "Wolfendale",
    "Yarrowby"};

// Every seventh wrestler of the pool goes by a ring name instead.
constexpr std::size_t kMonikerEvery = 7;
// The remainder that marks a ring name: places 3, 10, 17 and so on.
constexpr std::size_t kMonikerPlace = 3;

constexpr std::array<std::string_view, 24> kRingMonikers = {
    "The Lamplighter",  "Mister Tuesday",    "Brother Ozone",     "Captain Gravel",
    "The Quarry Man",   "Doctor Sawdust",    "Big Lenny Boulder", "The Tollkeeper",
    "The Night Porter", "Sir Reginald Pike", "The Human Anvil",   "Kid Thistle",
    "Mad Mulligan",     "The Ferryman",      "Professor Plunder", "Iron Ike Tupper",
    "The Weathervane",  "Grizzly Tupworth",  "Baron von Gristle", "The Cobbler",
    "Tiny Thunderhill", "The Chimney Sweep", "Moonshine McCrae",  "The Parson"};

// The last place, 159, divided by 7 gives 22, the highest index the pool can ask for; a larger
// pool needs more ring names first.
static_assert((kWrestlerPoolSize - 1) / kMonikerEvery < kRingMonikers.size(),
              "every ring name of the pool must be distinct");
// Two places get the same pair only when they lie a multiple of 29 * 31 = 899 apart, which a pool
// of 160 cannot hold.
static_assert(kWrestlerPoolSize <= kGivenNames.size() * kFamilyNames.size());

// Fifteen names make five for each of a slot's three computer federation files, whose bases in
// SlotFiles are 0, 5 and 10.
constexpr std::array<std::string_view, 15> kAlterEgoNames = {
    "The Masked Heron", "El Farolito",       "Doctor Vesper",      "The Grey Ghost",
    "The Blue Lantern", "Kid Midnight",      "The Silent Bishop",  "The Crimson Tollgate",
    "Night Owl Nolan",  "The Hooded Ferret", "Captain Umbrella",   "The Phantom Plumber",
    "Mister Zero",      "The Velvet Hammer", "The Lost Lighthouse"};

constexpr std::array<std::string_view, 16> kFinishers = {
    "Quarry Drop",    "Lantern Lock",      "Anvil Crash",      "Tollbooth Slam",
    "Harbour Bridge", "Weathervane Twist", "Cobbler's Clutch", "Rookwood Driver",
    "Night Shift",    "Salt Flat Slam",    "Paper Cut",        "Lighthouse Leg Lock",
    "Cellar Door",    "Last Orders",       "Thistle Crab",     "Clock Tower Elbow"};

// "none" is an entry like the others, so a wrestler without a weapon still has a word to write.
constexpr std::array<std::string_view, 9> kWeapons = {
    "steel chair", "kendo stick",  "ring bell",     "trash can lid",    "none",
    "lead pipe",   "cookie sheet", "folding table", "fire extinguisher"};

constexpr std::array<std::string_view, 4> kStables = {"The Night Watch", "Tollgate Syndicate",
                                                      "House of Pembrook", "The Dock Rats"};

// Commas and double quotes on purpose: these lines are whole values.
constexpr std::array<std::string_view, 12> kDescriptions = {
    "Former lumberjack, never misses leg day",
    "Calls himself \"the last honest man\" in the business",
    "Quiet, technical, and very patient",
    "Wears a bowler hat to the ring",
    "Trained in a barn outside Dunmore, by his uncle",
    "Loud, proud, and usually late",
    "Claims to have wrestled a bear \"twice\"",
    "Crowd favourite from the dock towns",
    "Stubborn veteran; refuses to retire",
    "Fast, flashy, fearless",
    "Once a bus driver, now a brawler",
    "Speaks only in rhymes on \"Monday Mayhem\""};

// The nine styles the roster editor offers.
constexpr std::array<std::string_view, 9> kStyles = {
    "Big Man",         "Powerful",          "Basic Wrestler",     "Hardcore",     "High Flyer",
    "Old Heavyweight", "Super Heavyweight", "Technical Wrestler", "Cruiserweight"};

// In calendar order from index 0, so March is entry 2.
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The saved game's history takes entry `week % 7`, and joins it to a town with a comma inside
// double quotes.
constexpr std::array<std::string_view, 7> kArenas = {
    "Civic Hall",      "Drill Hall",        "Corn Exchange", "Ice Rink",
    "Fairground Tent", "Miners' Institute", "Tram Depot"};

// The history steps through this list by five a week: week 1 takes entry 5, week 2 entry 4, week 3
// entry 3. The length must not be a multiple of five that cuts the cycle short; with five towns
// every week would land on entry 0. With seven arenas and six towns a venue returns after 42
// weeks, more than the 36 the history holds.
constexpr std::array<std::string_view, 6> kTowns = {"Dunmore",       "Kettleby",   "Saltmarsh",
                                                    "Port Ashgrove", "Gallowmere", "Underhill"};

// Written without quotes as the last field of a history line, so an ending holds no comma.
constexpr std::array<std::string_view, 4> kMatchEndings = {"pinfall", "submission", "count-out",
                                                           "disqualification"};

// ManagersFileLines writes each entry as two lines, the name and then the code, so these five
// become ten lines.
constexpr std::array<DemoManager, 5> kWwfSlotManagers = {{{"Percy Flintlock", "m"},
                                                          {"Miss Verbena Clay", "f"},
                                                          {"Colonel Augustus Brandt", "m"},
                                                          {"Lady Philippa Moss", "f"},
                                                          {"Honest Abe Tully", "m"}}};

constexpr std::array<DemoManager, 5> kWcwSlotManagers = {{{"Doctor Harlan Voss", "m"},
                                                          {"Madame Celestine", "f"},
                                                          {"Uncle Bartholomew", "m"},
                                                          {"Miss Juniper Hale", "f"},
                                                          {"Gentleman Otis Crane", "m"}}};

}  // namespace

// The views point into constants that last as long as the program, so a caller may keep one
// without copying the words.
std::span<const std::string_view> RingMonikers() { return kRingMonikers; }
std::span<const std::string_view> AlterEgoNames() { return kAlterEgoNames; }
std::span<const std::string_view> Finishers() { return kFinishers; }
std::span<const std::string_view> Weapons() { return kWeapons; }
std::span<const std::string_view> Stables() { return kStables; }
std::span<const std::string_view> Descriptions() { return kDescriptions; }
std::span<const std::string_view> Styles() { return kStyles; }
std::span<const std::string_view> Months() { return kMonths; }
std::span<const std::string_view> Arenas() { return kArenas; }
std::span<const std::string_view> Towns() { return kTowns; }
std::span<const std::string_view> MatchEndings() { return kMatchEndings; }
// The slot plans in demo_content.cpp call this while they are being initialised. That works in
// whatever order the source files are initialised, because a constexpr array is ready before any
// initialisation that runs code.
std::span<const DemoManager> WwfSlotManagers() { return kWwfSlotManagers; }
std::span<const DemoManager> WcwSlotManagers() { return kWcwSlotManagers; }

// `k` must stay below kWrestlerPoolSize: the pair lookups wrap round, but the ring name lookup
// does not, and place 171 would ask for entry 24 of 24.
std::string WrestlerName(std::size_t k) {
  // Place 31 leaves remainder 3 and takes entry 31 / 7 = 4, "The Quarry Man".
  if (k % kMonikerEvery == kMonikerPlace) return std::string(kRingMonikers[k / kMonikerEvery]);
  // Place 60, where slot 3's cast starts, takes given name 60 % 29 = 2 and family name 60 % 31 =
  // 29: "Cormac Wolfendale".
  return std::string(kGivenNames[k % kGivenNames.size()]) + " " +
         std::string(kFamilyNames[k % kFamilyNames.size()]);
}

}  // namespace pwedit::demo
