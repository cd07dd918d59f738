#include "kit/KindEntry.h"

#include <array>

namespace zuv::kit {

constexpr std::array<KindEntry, kViewKindCount> kKindTable{{
#define ZUV_KIND_ENTRY(name, role, payload) \
    {ViewKind::name, #name, KindRole::role, kinds::k##name##Kind},
    ZUV_VIEW_KINDS(ZUV_KIND_ENTRY)
#undef ZUV_KIND_ENTRY
}};

}  // namespace zuv::kit
