// The state-file store on any bytes: decode and parse never fail; the
// getters answer every index; and what was read, saved again (the writer's
// text, scrambled with a fresh key) and read back, gives the same groups,
// items and values, group by group, followed by the end group.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "tests/fuzz/FuzzSupport.h"

using game::Data;
using game::DataGroup;

namespace {

std::string Describe(const DataGroup& g) {
    std::string out = "|" + g.mName;
    for (const auto& item : g.mItems)
        for (std::size_t i = 0; i < item.mData.size(); ++i) out += (i == 0 ? "^" : ":") + item.mData[i];
    return out;
}

void ReadEveryValue(const std::vector<DataGroup>& groups) {
    for (const DataGroup& g : groups)
        for (const auto& item : g.mItems) {
            int values[3] = {};
            item.GetValues(values);
            for (int i = -1; i <= item.GetCount(); ++i) {
                (void)item.GetInt(i);
                (void)item.GetInt(i, 7);
                (void)item.GetFloat(i);
                (void)item.GetBool(i);
                (void)item.GetString(i);
            }
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bhfuzz::Prepare();
    if (size > 0) engine::Random::InitState(data[0]);
    Data::Decode(bhfuzz::Bytes(data, size));
    const std::vector<DataGroup> first = Data::mGroups;
    ReadEveryValue(first);

    Data::Prepare();
    for (const DataGroup& g : first) {
        Data::AddGroup(g.mName);
        for (const auto& item : g.mItems) {
            Data::AddData(item.GetName());
            for (int i = 0; i < item.GetCount(); ++i) Data::AddValue(item.GetString(i));
        }
    }
    const std::string saved = Data::Encode();
    Data::Decode(saved);
    const std::vector<DataGroup>& second = Data::mGroups;

    bhfuzz::Check(second.size() == first.size() + 1, "the saved text reads back with another number of groups");
    for (std::size_t i = 0; i < first.size(); ++i) {
        const bool same = second[i].mName == first[i].mName && second[i].mItems.size() == first[i].mItems.size() &&
                          Describe(second[i]) == Describe(first[i]);
        bhfuzz::Check(same, "group " + std::to_string(i) + " reads back as " + Describe(second[i]) + " instead of " +
                                Describe(first[i]));
    }
    bhfuzz::Check(second.back().mName == "X" && second.back().mItems.empty(), "the save does not end with |X");
    return 0;
}
