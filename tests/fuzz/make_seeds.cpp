// Writes the seed inputs of the fuzz targets (corpus/<target>/) from the
// late-game folder the executable tests use and a few edge texts. Run again
// when a state file's contents change:  fuzz_make_seeds tests/fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "game/core/Data.h"
#include "tests/support/SaveFolder.h"

namespace fs = std::filesystem;

namespace {

// The temporary stream closes at the end of its statement, so each seed is written out before the
// next call. Binary mode keeps bytes such as "\r\n" as given, and truncation lets a second run
// replace a longer file of the same name.
void Write(const fs::path& dir, const std::string& name, const std::string& bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
}

// The keys are passed in as constants, so another run on the same texts gives the same seeds.
std::string Scrambled(const std::string& plain, std::uint8_t key) { return game::Data::Scramble(plain, key); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER\n");
        return 2;
    }
    const fs::path out(argv[1]);
    const auto late = bhtest::LateGamePlainTexts(0);
    const auto other = bhtest::LateGamePlainTexts(5);

    const fs::path store = out / "data_store";
    int n = 0;
    for (const auto& [name, plain] : late) Write(store, "late_" + name, Scrambled(plain, 0x37));
    Write(store, "empty", "");
    Write(store, "end_only", Scrambled("|X", 0x41));
    Write(store, "key_only", std::string(1, '\x7C'));
    // Separators come doubled, leading and trailing here, so empty pieces stand where group names,
    // item names and values are expected.
    Write(store, "marks", Scrambled("||^^::|A^:5^B::1:^C:x:|:|^^X", 0x80));
    // The UTF-8 byte order mark is put in front after scrambling, so it reaches the decoder as raw
    // bytes ahead of the scrambled text.
    Write(store, "bom_utf8", "\xEF\xBB\xBF" + Scrambled("|Main^Cash:1:2|X", 0x22));
    Write(store, "wide_chars", Scrambled("|Main^Name:\xE6\xB1\xBD\xE8\xBD\xA6^Emoji:\xF0\x9F\x94\xA7|X", 0xFF));
    // Counts the seeds just written: six fixed ones plus one per late-game file. The count goes on
    // to number the player and task seeds, so those names shift when a file is added to the
    // late-game folder.
    n += 6 + static_cast<int>(late.size());

    const fs::path player = out / "player_load";
    for (const auto* texts : {&late, &other}) {
        const std::string version = Scrambled(texts->at("Version.dat"), 0x37);
        const std::string main = Scrambled(texts->at("Main.dat"), 0x51);
        // The first byte puts the split after the version file.
        const std::size_t size = 1 + version.size() + main.size();
        // Inverts the target's split, 1 + first * (size - 1) / 255. Adding size - 2 rounds the
        // division up, because the target rounds down and would otherwise cut inside the version
        // text. With 30 version bytes out of 100, (7650 + 99) / 100 gives 77, and the target gets
        // 1 + 7700 / 255 = 31, just past them.
        const auto first = static_cast<unsigned char>((version.size() * 255 + size - 2) / (size - 1));
        Write(player, "late_" + std::to_string(n++), std::string(1, static_cast<char>(first)) + version + main);
    }
    // A first byte of 0 makes the split 1, so "Version.dat" is empty and the rest goes to
    // "Main.dat". The count-and-character constructor is needed because the literal "\0" would
    // convert to an empty string.
    Write(player, "main_only",
          std::string(1, '\0').append(Scrambled("|Tutorial^Main:1|Options^Music:0,5^Quality:9|X", 3)));

    const fs::path career = out / "career_load";
    Write(career, "late_0", Scrambled(late.at("Career.dat"), 0x37));
    Write(career, "late_5", Scrambled(other.at("Career.dat"), 0x9A));
    Write(career, "free_rows_dropped", Scrambled("|Licences^L1:0|Tools^T1:0^V1:0|W1^Bought:0^Doors:0|X", 0x12));

    const fs::path achievements = out / "achievements_load";
    Write(achievements, "late_0", Scrambled(late.at("Achievements.dat"), 0x37));
    // The two long counts are the ends of the 32-bit int range, where adding or negating would
    // overflow.
    Write(achievements, "odd_counts",
          Scrambled("|Achievements^Achievement:S4:-2147483648:1:1^Achievement:S99:5^Achievement:S1:2147483647|X", 1));

    const fs::path orders = out / "orders_load";
    Write(orders, "late_0", Scrambled(late.at("Orders.dat"), 0x37));
    Write(orders, "late_5", Scrambled(other.at("Orders.dat"), 0x6B));
    Write(orders, "odd_values",
          Scrambled("|Order^Type:1:1^Car:0^Color:-5:300:2147483647^Time:NaN^Services:K1:K1:Z9"
                    "^Unit:C1K16:101:9:-1:1:77^Unit:C1K16:-3:0:0:0:0^UnitsDetached:C1K16::C9X"
                    "|Order^Type:2:2^Car:6^Time:-Infinity|Data^TimeClient:-1^TimeAuction:2147483647|X",
                    0x2D));

    const fs::path tasks = out / "tasks_load";
    for (const auto* texts : {&late, &other}) {
        const std::string table = Scrambled(texts->at("TaskData.dat"), 0x2B);
        const std::string active = Scrambled(texts->at("Tasks.dat"), 0x63);
        const std::size_t size = 1 + table.size() + active.size();
        // Same rounding as for the player seeds, with the table text as the first part.
        const auto first = static_cast<unsigned char>((table.size() * 255 + size - 2) / (size - 1));
        Write(tasks, "late_" + std::to_string(n++), std::string(1, static_cast<char>(first)) + table + active);
    }
    Write(tasks, "odd_values",
          std::string(1, '\x40')
              .append(Scrambled("|Cyclic^C1:-7^C99:3|Levels^Career:2147483647^Master:-1|X", 5))
              .append(Scrambled("|Tasks^ML:9:1:1^ML:0:0:0^D1:-3:1:1^C11:2147483647:0:0|Data^Time:nan|X", 9)));

    const fs::path settings = out / "settings_load";
    Write(settings, "plain", "# comment\nquality = 1\npromo.address=http://127.0.0.1:1/\n\nflag=yes\r\n");
    Write(settings, "odd", "=\n==\nkey\n  spaced key  =  v  \n#=x\n\xFF\xFE=\x01\n");
    std::printf("seeds written to %s\n", out.string().c_str());
    return 0;
}
