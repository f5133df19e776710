// Writes the repair bench's placement table from every car model's part
// models: repair_positions <file> (content/workshop/RepairPositions.txt in
// the source tree). The table is checked in; a test writes it again and
// compares.

#include <filesystem>
#include <iostream>

#include "content/workshop/tools/RepairAuthoring.h"
#include "engine/core/Files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: repair_positions <file>\n";
        return 2;
    }
    const auto scratch = std::filesystem::temp_directory_path() / "bh-repair-positions";
    std::filesystem::create_directories(scratch);
    engine::Files::SetPersistentDataPath(scratch);
    const std::string table = content::workshop::MakeRepairPositions();
    if (table.empty()) {
        std::cerr << "repair_positions: nothing was written\n";
        return 1;
    }
    if (!engine::Files::WriteAll(argv[1], table)) {
        std::cerr << "repair_positions: couldn't write " << argv[1] << "\n";
        return 1;
    }
    std::cout << "wrote " << argv[1] << "\n";
    return 0;
}
