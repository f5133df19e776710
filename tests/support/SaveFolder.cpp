#include "tests/support/SaveFolder.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/core/Data.h"

namespace bhtest {
namespace fs = std::filesystem;

const std::vector<std::string>& StateFileNames() {
    static const std::vector<std::string> names{"Version.dat", "Main.dat",     "Achievements.dat",
                                                "Career.dat",  "TaskData.dat", "Tasks.dat"};
    return names;
}

std::map<std::string, std::string> LateGamePlainTexts(unsigned variant) {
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
    int count = 7 + static_cast<int>(v);
    for (const char* code : codes) {
        achievements +=
            "^Achievement:" + std::string(code) + ":" + std::to_string(count) + ":0:" + (count % 3 == 0 ? "1" : "0");
        count = count * 3 + 11;
        if (count > 900000) count = 31 + count % 977;
    }
    files["Achievements.dat"] = achievements + "^Stray:" + n + "|X";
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
    return files;
}

void WriteStateFolder(const fs::path& folder, const std::map<std::string, std::string>& plain, std::uint8_t key) {
    fs::create_directories(folder);
    for (const auto& [name, text] : plain) {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out << game::Data::Scramble(text, key);
    }
}

std::map<std::string, std::string> ReadPlainTexts(const fs::path& folder) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : StateFileNames()) {
        std::error_code ec;
        if (!fs::is_regular_file(folder / name, ec)) continue;
        std::ifstream in(folder / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        texts[name] = game::Data::Unscramble(bytes.str());
    }
    return texts;
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace bhtest
