// "settings.ini" on any bytes: the reader takes what it can and every
// lookup answers with a value or its fallback.

#include <cstdint>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::Prepare();
    engine::Settings::Reset();
    bhfuzz::WriteFile("settings.ini", bhfuzz::Bytes(data, size));
    engine::Settings::LoadFile(engine::Files::InData("settings.ini"));
    for (const char* key : {"quality", "a", "", "promo.address", "x y"}) {
        (void)engine::Settings::Get(key, "fallback");
        (void)engine::Settings::GetInt(key, 3);
        (void)engine::Settings::GetBool(key, true);
    }
    // Whatever was read, a value set by the command line still wins.
    engine::Settings::ParseAssignment("quality=2");
    bhfuzz::Check(engine::Settings::GetInt("quality", 0) == 2, "a --set value does not hold");
    return 0;
}
