#include "protocol/view_props/AttributedStringItem.h"

#include "protocol/ViewNodeEquality.h"

namespace zuv::view {

bool AttributedStringItem::AttributedStringStyles::operator==(
    const AttributedStringStyles& other) const {
    return sameFields(*this, other);
}

bool AttributedStringItem::operator==(const AttributedStringItem& other) const {
    return sameFields(*this, other);
}

}  // namespace zuv::view
