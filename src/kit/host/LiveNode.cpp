#include "kit/host/LiveNode.h"

#include "kit/host/KindHosting.h"
#include "kit/host/NativeWidget.h"
#include "kit/host/RowState.h"

namespace zuv::kit {

LiveNode::LiveNode(LiveHost& owner, const View& first)
    : host(owner), kind(first.kind()), view(first), effective(first) {
    if (const KindHosting* hosting = hostingOf(kind); hosting && hosting->seed) {
        hosting->seed(*this);
    }
}

LiveNode::~LiveNode() {
    host.nodeGone(*this);
}

RowState& LiveNode::rows() {
    if (!rows_) rows_ = std::make_unique<RowState>();
    return *rows_;
}

const RowState& LiveNode::rows() const {
    static const RowState kNone;
    return rows_ ? *rows_ : kNone;
}

}  // namespace zuv::kit
