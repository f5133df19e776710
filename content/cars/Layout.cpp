/*
 * Builds a car model's marker tree and finds markers in it by name. MakeLayout passes one
 * CarLayout through the body piece and then the model's mechanics piece; these can share groups,
 * because Group and Door return an existing marker before making a new one. Markers are held by
 * value in vectors, so a returned reference lasts only until its own vector, or one above it,
 * grows.
 */
#include "content/cars/Layout.h"

#include <array>

namespace content::cars {

Marker& Marker::Add(std::string childName, const Vector3& childPosition, const Vector3& childRotation,
                    const Vector3& childScale) {
    children.push_back({std::move(childName), childPosition, childRotation, childScale, {}});
    return children.back();
}

const Marker* Marker::Find(std::string_view childName) const {
    for (const auto& c : children)
        if (c.name == childName) return &c;
    return nullptr;
}

// The position counts only for the call that creates the group; later callers get that marker back
// unmoved.
Marker& CarLayout::Group(std::string_view group, const Vector3& position) {
    const std::string marker = std::string("_").append(group);
    for (auto& g : groups)
        if (g.name == marker) return g;
    groups.push_back({marker, position, Vector3(0.0f), Vector3(1.0f), {}});
    return groups.back();
}

Marker& CarLayout::Door(std::string_view door, const Vector3& hinge) {
    Marker& doors = Group("D");
    for (auto& d : doors.children)
        if (d.name == door) return d;
    return doors.Add(std::string(door), hinge);
}

const Marker* CarLayout::FindGroup(std::string_view group) const {
    const std::string marker = std::string("_").append(group);
    for (const auto& g : groups)
        if (g.name == marker) return &g;
    return nullptr;
}

CarLayout MakeLayout(CarState model) {
    static constexpr std::array<LayoutPiece, 7> kMechanics{MechanicsLayout1, MechanicsLayout2, MechanicsLayout3,
                                                           MechanicsLayout4, MechanicsLayout5, MechanicsLayout6,
                                                           MechanicsLayout7};
    CarLayout layout;
    layout.model = model;
    layout.name = std::string(ToString(model));
    const int i = static_cast<int>(model);
    // A value outside the table gives a layout with model and name but no groups; 0 takes
    // MechanicsLayout1 and 6 takes MechanicsLayout7.
    if (i < 0 || i >= 7) return layout;
    const CarProportions& proportions = Proportions(model);
    BodyLayout(proportions, layout);
    kMechanics[static_cast<std::size_t>(i)](proportions, layout);
    return layout;
}

}  // namespace content::cars
