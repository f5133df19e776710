#pragma once
// Stamps that tell one state of a drawn asset from every other: a mesh, a
// texture, a cube map or a material takes a fresh stamp when it is made and
// on every change, all from one count for the whole process. A renderer that
// has seen an asset's stamp has seen exactly its content now, even when a
// freed asset's address has been taken by a new one (a copy keeps the
// stamp of what it copied, and with it the same content).

#include <cstdint>

namespace engine {

std::uint64_t NewRenderStamp();

}  // namespace engine
