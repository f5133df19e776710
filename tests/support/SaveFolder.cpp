/*
 * Builds the plain text of a set of state files from one variant number, scrambles them into a
 * folder and reads such folders back. LateGamePlainTexts composes the files, with LateGameOrders
 * and OrderText supplying the longest one, and WriteStateFolder stores the map it returns. Nothing
 * is random, so the same variant gives the same texts each time. ReadPlainTexts returns the same
 * kind of map, which lets a test compare a folder before and after a run.
 */
#include "tests/support/SaveFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/core/Data.h"

namespace bhtest {
namespace fs = std::filesystem;

const std::vector<std::string>& StateFileNames() {
    static const std::vector<std::string> names{"Version.dat",  "Main.dat",  "Achievements.dat", "Career.dat",
                                                "TaskData.dat", "Tasks.dat", "Orders.dat"};
    return names;
}

namespace {

// One saved order as the game writes it; units are "code:condition:class:base
// class:found:group" and the model's codes.
std::string OrderText(int type, int place, int car, const std::string& colour, int client, int level, int cash,
                      int price, int costs, const std::string& time, int available, const std::string& services,
                      const std::vector<std::string>& units, const std::string& off) {
    // services and off bring their own leading colons: ":K2:O1" becomes "^Services:K2:O1", while
    // an empty off leaves a bare "^UnitsDetached". Player follows from level, so level 14 gives
    // 18200. New is 1 only for an order at place 0 with an odd client number: client 7 gets 1,
    // client 4 gets 0, and client 15 at place 2 gets 0.
    std::string text = "|Order^Type:" + std::to_string(type) + ":" + std::to_string(place) +
                       "^Car:" + std::to_string(car) + "^Color:" + colour + "^Client:" + std::to_string(client) +
                       "^Level:" + std::to_string(level) + "^Player:" + std::to_string(level * 1300) +
                       "^Cash:" + std::to_string(cash) + "^Price:" + std::to_string(price) +
                       "^Costs:" + std::to_string(costs) + "^New:" + (place == 0 && client % 2 ? "1" : "0") +
                       "^Time:" + time + "^Available:" + std::to_string(available) + "^Services" + services;
    for (const std::string& unit : units) text += "^Unit:" + unit;
    return text + "^UnitsDetached" + off;
}

// The orders of a busy workshop: client offers and auction cars on offer, a
// car in service with two parts off, two parked cars (one of them a won
// auction car) and countdowns far from their next order, so a short run
// generates nothing.
std::string LateGameOrders(unsigned v) {
    const int c = static_cast<int>(v);
    std::string text;
    // Type 1 orders carry a Cash amount and no Price, type 2 orders the reverse. Place 0 is on
    // offer, 1 in the workshop, 2 parked. Unit codes start with the car number plus one, so car 2
    // has units beginning with C3; keep the two in step when adding an order.
    text += OrderText(1, 0, 2, "200:30:30", 4, 14, 8600 + c * 10, 0, 0, "120", 240, ":K2:O1",
                      {"C3K45:22:1:1:0:2", "C3O1:100:3:3:1:4"}, "");
    text += OrderText(1, 0, 0, "30:90:200", 7, 15, 5200, 0, 0, "90", 180 + c, ":O1",
                      {"C1O1:40:2:2:1:4", "C1O2:12:1:1:0:4"}, "");
    text += OrderText(1, 0, 4, "240:200:40", 11, 16, 11800, 0, 0, "150", 300, ":O3:R2",
                      {"C5O1:0:4:4:0:4", "C5R2:55:2:2:1:3"}, "");
    text += OrderText(2, 0, 5, "60:60:60", 0, 16, 0, 21500 + c * 100, 0, "0", 420, ":K9:O1",
                      {"C6K43:30:1:1:0:2", "C6O1:70:3:2:1:4"}, "");
    text += OrderText(2, 0, 1, "255:255:255", 0, 17, 0, 9400, 0, "0", 360, ":O2", {"C2O1:25:1:1:0:4"}, "");
    // The car in the workshop: its wheel and a window are off.
    text += OrderText(1, 1, 0, "20:140:60", 9, 15, 7300 + c * 25, 0, 1200, "41.5", 0, ":K1:O1",
                      {"C1K16:17:1:1:1:2", "C1O1:100:3:1:1:4"}, ":C1K16:C1O1");
    // Each code listed as detached also appears among the order's units.
    text += OrderText(1, 2, 3, "120:40:160", 15, 13, 6400, 0, 300, "60", 0, ":O1", {"C4O1:33:1:1:1:4"}, ":C4O1");
    // The won auction car: its costs equal its price.
    text += OrderText(2, 2, 6, "10:10:10", 0, 12, 0, 15800, 15800, "0", 0, ":R1", {"C7R1:48:2:2:0:3"}, "");
    // The client countdown stays between 25 and 28 whatever the variant.
    return text + "|Data^TimeClient:" + std::to_string(25 + c % 4) + "^TimeAuction:27^Stray:" + std::to_string(c) +
           "|X";
}

}  // namespace

std::map<std::string, std::string> LateGamePlainTexts(unsigned variant) {
    // Keeps v within 0 to 96, so variants 97 apart give identical files: 98 is the same as 1, with
    // 1844200 in cash.
    const unsigned v = variant % 97;
    const std::string n = std::to_string(v);
    std::map<std::string, std::string> files;
    files["Version.dat"] = "|Main^Version:1.0^Time:" + std::to_string(183245 + v * 61) + "^Stray:" + n + "|X";
    files["Main.dat"] =
        "|Main^Cash:" + std::to_string(1843200 + v * 1000) + ":" + std::to_string(412 + v) +
        "^Level:" + std::to_string(12 + v % 9) + "^Points:31870:" + std::to_string(40 + v) +
        ":1150^Info:0:0^Native:1:0^New:1:0:1^Stray:" + n +
        "|Tutorial^Main:1^Toolbox:1^Vulcanization:1^Repair:1^Computer:1^AirConditioning:" + std::to_string(v % 2) +
        "^FanBelt:1|Options^Music:0.35^Sound:0.6^Quality:2|Stray^A:1|X";
    std::string achievements = "|Achievements";
    const char* codes[] = {"S1",  "S2",  "S3",  "S4",  "S5",  "S6",  "S7",  "S8",  "S9",  "S10", "S11",
                           "S12", "S13", "S14", "S16", "S17", "S18", "S19", "S20", "S21", "S22"};
    // Each achievement gets a different-looking count: from 7 they run 32, 107, 332 and so on.
    int count = 7 + static_cast<int>(v);
    for (const char* code : codes) {
        achievements +=
            "^Achievement:" + std::string(code) + ":" + std::to_string(count) + ":0:" + (count % 3 == 0 ? "1" : "0");
        // Three times a count plus 11 leaves remainder 2 when divided by 3, so the last field can
        // be 1 only for the first entry or for one just after a fold back.
        count = count * 3 + 11;
        // Folds large counts back to between 31 and 1007. With variant 0, the twelfth value would
        // be 2214332 and becomes 481.
        if (count > 900000) count = 31 + count % 977;
    }
    files["Achievements.dat"] = achievements + "^Stray:" + n + "|X";
    // The fifth licence is present only for odd v, so variants differ in which items exist and not
    // just in amounts.
    files["Career.dat"] = "|Licences^L1:1^L2:1^L3:1^L4:1" + std::string(v % 2 ? "^L5:1" : "") +
                          "|Workshop^Main:2^Toolbox:2^Vulcanization:" + std::to_string(1 + v % 3) +
                          "|W1^Bought:1^Doors:1:1:1^Floors:1:1:0^Walls:1:1:1^Ceilings:1:0:0^Cabinets:1:1:0"
                          "^Ventilations:1:0:0^Set:3:2:3:1:2:1"
                          "|W2^Bought:1^Doors:1:1:0^Floors:1:0:0^Walls:1:0:0^Ceilings:1:0:0^Cabinets:1:0:0"
                          "^Ventilations:1:0:0^Set:2:1:1:1:1:1|Tools^T1:1^T2:1^V1:1^V2:1^Stray:" +
                          n + "|X";
    files["TaskData.dat"] = "|Cyclic^C1:" + std::to_string(2 + v % 3) +
                            "^C2:2^C3:4^C4:1|Levels^Career:" + std::to_string(3 + v % 4) + "^Master:2^Stray:" + n +
                            "|X";
    files["Tasks.dat"] = "|Tasks^C1:2:0:0^C3:" + std::to_string(v % 5) + ":1:0|Data^Time:" + std::to_string(150 + v) +
                         ".5^Stray:" + n + "|X";
    files["Orders.dat"] = LateGameOrders(v);
    return files;
}

// Writes just the files named in the map and replaces their old content; other files in the folder
// stay, so a partial map can overlay an existing folder.
void WriteStateFolder(const fs::path& folder, const std::map<std::string, std::string>& plain, std::uint8_t key) {
    fs::create_directories(folder);
    for (const auto& [name, text] : plain) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        // The file is opened in binary mode because scrambled bytes must not go through newline
        // translation.
        out << game::Data::Scramble(text, key);
    }
}

std::map<std::string, std::string> ReadPlainTexts(const fs::path& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : StateFileNames()) {
        std::error_code ec;
        // A file that is missing gets no entry in the map, so a caller can tell it from one that
        // is present. The error code keeps the check from throwing.
        if (!fs::is_regular_file(folder / name, ec)) continue;
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        // Unscramble is given only the bytes, so the reader need not know which key the file was
        // written with.
        texts[name] = game::Data::Unscramble(bytes.str());
    }
    return texts;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to make lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace bhtest
