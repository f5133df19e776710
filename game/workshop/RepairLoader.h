#pragma once
// Where each part sits on the repair bench: the text resource
// "RepairPositions", loaded when the loader's object starts. The text is cut
// at every "|" into entries (empty pieces and line breaks between them are
// allowed); an entry is "name:px,py,pz:rx,ry,rz:sx,sy,sz", the model's part
// key, its local position under the bench's holder, its local rotation as
// Euler degrees and its local scale, numbers always with "." as decimal
// point whatever the device's language. A part takes the first entry that
// contains its key, so a key's own entry comes before any that contains it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class TextAsset;
}

namespace game {

class RepairLoader : public engine::Behaviour {
    BH_COMPONENT(RepairLoader)

public:
    static constexpr std::string_view kResource = "RepairPositions";

    static std::vector<std::string> mUnits;
    static std::shared_ptr<engine::TextAsset> asset;

    void Start() override;

    // The entries of a table text.
    static void SetText(std::string_view text);
    // Zero, with a log line, for a key no entry contains.
    static engine::Vector3 GetPosition(const std::string& unit);
    static engine::Vector3 GetRotationEuler(const std::string& unit);
    static engine::Vector3 GetScale(const std::string& unit);

    // Three numbers of a piece "x,y,z"; what does not read as a number is 0.
    static engine::Vector3 ParseVector(std::string_view piece);

    static void Reset();
};

}  // namespace game
