#include "platform/views/host/LiveNode.h"

#include "platform/views/host/KindHosting.h"
#include "platform/views/host/NativeWidget.h"

namespace zuv::platform::views {

LiveNode::LiveNode(LiveHost& owner, const View& first)
    : host(owner), kind(first.kind()), view(first), effective(first) {
    if (const KindHosting* hosting = hostingOf(kind); hosting && hosting->seed) {
        hosting->seed(*this);
    }
}

LiveNode::~LiveNode() {
    host.nodeGone(*this);
}

}  // namespace zuv::platform::views
