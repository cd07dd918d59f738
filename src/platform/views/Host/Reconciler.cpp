#include "platform/views/Host/Reconciler.h"

#include <map>
#include <string>
#include <utility>

#include "platform/views/Host/NativeWidget.h"

namespace zuv::platform::views {
namespace {

// Where a view sits among its siblings: its id and how many siblings before
// it share that id, or, without an id, its position.
using SiblingKey = std::pair<std::string, int>;

template <class ViewOf>
std::vector<SiblingKey> siblingKeys(std::size_t count, ViewOf viewOf) {
    std::vector<SiblingKey> keys;
    keys.reserve(count);
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& id = viewOf(i).id();
        keys.emplace_back(id, id.empty() ? static_cast<int>(i) : seen[id]++);
    }
    return keys;
}

// Slots are known by name; of the repeated menu items each by its id.
std::string slotKey(const Slot& slot, int ordinal) {
    return std::string(slotName(slot.name)) + "|" +
           (slot.name == SlotName::MenuItem && !slot.view.id().empty()
                ? "id:" + slot.view.id()
                : "#" + std::to_string(ordinal));
}

std::vector<std::string> slotKeys(const std::vector<Slot>& slotViews) {
    std::vector<std::string> keys;
    keys.reserve(slotViews.size());
    std::map<std::string, int> seen;
    for (const auto& slot : slotViews) {
        const std::string base = slotKey(slot, 0);
        keys.push_back(slotKey(slot, seen[base]++));
    }
    return keys;
}

}  // namespace

std::unique_ptr<LiveNode> Reconciler::reconcile(std::unique_ptr<LiveNode> old, const View& view) {
    return reconcile(std::move(old), view, {});
}

std::unique_ptr<LiveNode> Reconciler::reconcile(std::unique_ptr<LiveNode> old, const View& view,
                                                const std::string& outerId) {
    const bool fresh = !old || old->kind != view.kind();
    if (fresh) old = std::make_unique<LiveNode>(host_, view);
    LiveNode& node = *old;
    // The new description brings new callbacks; the state stays.
    node.view = view;
    node.identity = view.id().empty() ? outerId : view.id();
    reconcileChildren(node);
    reconcileSlots(node);
    if (fresh) node.native = NativeWidget::create(node);
    if (node.native) node.native->rendered(reports_);
    return old;
}

void Reconciler::reconcileChildren(LiveNode& node) {
    const auto& views = node.view.data().children;
    // A wrapper's content is known by the id the wrapper carries.
    const std::string outerId = isWrapper(node.kind) ? node.identity : std::string();
    std::map<SiblingKey, std::unique_ptr<LiveNode>> previous;
    const auto oldKeys = siblingKeys(
        node.children.size(), [&](std::size_t i) -> const View& { return node.children[i]->view; });
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        previous.emplace(oldKeys[i], std::move(node.children[i]));
    }
    node.children.clear();
    node.children.reserve(views.size());
    const auto newKeys =
        siblingKeys(views.size(), [&](std::size_t i) -> const View& { return views[i]; });
    for (std::size_t i = 0; i < views.size(); ++i) {
        std::unique_ptr<LiveNode> match;
        if (auto found = previous.find(newKeys[i]); found != previous.end()) {
            match = std::move(found->second);
        }
        node.children.push_back(reconcile(std::move(match), views[i], outerId));
    }
}

void Reconciler::reconcileSlots(LiveNode& node) {
    const auto& slotViews = node.view.data().slotViews;
    std::vector<Slot> oldSlots;
    oldSlots.reserve(node.slotNodes.size());
    for (const auto& slot : node.slotNodes) oldSlots.push_back({*slot->slot, slot->view});
    const auto oldKeys = slotKeys(oldSlots);
    std::map<std::string, std::unique_ptr<LiveNode>> previous;
    for (std::size_t i = 0; i < node.slotNodes.size(); ++i) {
        previous.emplace(oldKeys[i], std::move(node.slotNodes[i]));
    }
    node.slotNodes.clear();
    node.slotNodes.reserve(slotViews.size());
    const auto newKeys = slotKeys(slotViews);
    for (std::size_t i = 0; i < slotViews.size(); ++i) {
        std::unique_ptr<LiveNode> match;
        if (auto found = previous.find(newKeys[i]); found != previous.end()) {
            match = std::move(found->second);
        }
        auto slot = reconcile(std::move(match), slotViews[i].view, {});
        slot->slot = slotViews[i].name;
        node.slotNodes.push_back(std::move(slot));
    }
}

}  // namespace zuv::platform::views
