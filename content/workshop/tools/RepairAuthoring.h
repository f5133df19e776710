#pragma once
// The authoring side of the repair bench's placement table, built into the
// repair_positions tool and its test, never into the game: the bench's
// SetGroups and InitUnits (every car model's bench parts placed under its
// holder), the fit that frames each part on the bench for the bench's
// camera, and RepairSaver, which writes the table "RepairPositions".

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace content::workshop {

// Writes the table from its object's child "Parts" when its object starts:
// to the data folder's "Resources/RepairPositions.txt", replacing it.
class RepairSaver final : public engine::Behaviour {
    BH_COMPONENT(RepairSaver)

public:
    static constexpr std::string_view kFile = "Resources/RepairPositions.txt";

    void Start() override;

    // Appends one entry "name:x,y,z:x,y,z:x,y,z|" and a line break; numbers
    // with "." whatever the locale, at most four decimals, no "-0".
    static void Save(std::string& data, std::string_view name, engine::Vector3 pos, engine::Vector3 rot,
                     engine::Vector3 scale);
};

// Places a part copy lying in the middle of the bench's holder: its longest
// side across the bench, its shortest upright, scaled to the frame the
// bench's camera shows whole, resting on the top. Values rounded to four
// decimals, so a table written twice is the same text.
void FitOnBench(engine::GameObject* part);

// The whole table as the tool writes it, from every car model's part models
// (they are built here: a few seconds). Uses a world of its own and the
// persistent data folder.
std::string MakeRepairPositions();

}  // namespace content::workshop
