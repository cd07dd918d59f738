#include "kit/host/Reconciler.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "kit/host/KindHosting.h"
#include "kit/host/ListRows.h"
#include "kit/host/LiveNatives.h"
#include "kit/host/NativeWidget.h"
#include "kit/host/RowState.h"

namespace zuv::kit {
namespace {

// Where a view sits among its siblings: its id and how many siblings before
// it share that id, or, without an id, its position.
// Viewed in the descriptions; a `RowKey` (see owned()) outlives the old ones,
// which go as their nodes take the new descriptions.
// Rows built from a source count their positions from the first built row.
using SiblingKey = std::pair<std::string_view, int>;

RowKey owned(const SiblingKey& key) {
    return {std::string(key.first), key.second};
}

template <class ViewOf>
std::vector<SiblingKey> siblingKeys(std::size_t count, std::size_t first, ViewOf viewOf) {
    std::vector<SiblingKey> keys;
    keys.reserve(count);
    std::map<std::string_view, int> seen;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& id = viewOf(i).id();
        keys.emplace_back(id, id.empty() ? static_cast<int>(first + i) : seen[id]++);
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

// Ghosts of wrappers are painted after the wrapper's own content.
constexpr std::size_t kAfterAll = static_cast<std::size_t>(-1);

// A copy of a placed subtree whose root no live node knows.
PlacedView ghostOf(const PlacedView& placed) {
    PlacedView ghost = placed;
    ghost.view = View(std::make_shared<const ViewData>(placed.data()));
    return ghost;
}

}  // namespace

std::unique_ptr<LiveNode> Reconciler::reconcile(std::unique_ptr<LiveNode> old, const View& view) {
    return reconcile(std::move(old), view, Place{});
}

std::unique_ptr<LiveNode> Reconciler::reconcile(std::unique_ptr<LiveNode> old, const View& view,
                                                const Place& at) {
    const bool fresh = !old || old->kind != view.kind();
    if (fresh) {
        if (old) leave(*old, at);
        old = std::make_unique<LiveNode>(host_, view);
    }
    LiveNode& node = *old;
    Place inside = at;
    animateChange(node, view, fresh, inside);
    std::string identity = view.id().empty() ? at.outerId : view.id();
    // The very description shown here before, known the same way and with
    // nothing to animate: the subtree below stands as it is.
    if (!fresh && !inside.animation && node.view.shared() == view.shared() &&
        node.identity == identity) {
        return old;
    }
    // The new description brings new callbacks; the state stays.
    const std::size_t oldFirstRow = firstBuiltRow(node.view);
    node.view = view;
    node.identity = std::move(identity);
    if (const auto takeRows = hookOf(node.kind, &KindHosting::takeRows)) {
        takeRows(node, fresh, reports_);
    }
    if (const auto withRows = hookOf(node.kind, &KindHosting::withRows)) {
        node.view = withRows(node, node.view);
    }
    reconcileChildren(node, inside, oldFirstRow);
    reconcileSlots(node, inside);
    if (fresh) node.native = NativeWidget::create(node);
    syncLiveNative(node);
    if (node.native) node.native->rendered(reports_);
    return old;
}

void Reconciler::rebuildRows(LiveNode& node) {
    const std::size_t oldFirstRow = firstBuiltRow(node.view);
    node.view = hookOf(node.kind, &KindHosting::withRows)(node, node.view);
    reconcileChildren(node, Place{}, oldFirstRow);
}

void Reconciler::animateChange(LiveNode& node, const View& view, bool fresh, Place& place) {
    NodeAnimationState& state = node.animation;
    const KindHosting* hosting = hostingOf(node.kind);
    if (hosting && hosting->watch) {
        const AnimationWrapper& wrapper = hosting->watch(view);
        if (!fresh && state.key != wrapper.value) place.animation = wrapper.animation;
        state.key = wrapper.value;
    }
    state.pending = place.animation;
    const bool entering = fresh && place.entering;
    if (entering && place.animation && hosting && hosting->transition) {
        TransitionRun run{hosting->transition(view), AnimatedValue<double>(0)};
        run.progress.animate(1, *place.animation, clock_);
        state.entrance = std::make_unique<TransitionRun>(std::move(run));
    }
    if (!fresh && place.animation && hosting && hosting->contentTransition) {
        crossfade(node, hosting->contentTransition(view), view, *place.animation);
    }
    // What is inserted with fresh content enters with it, not on its own; the
    // wrappers around an inserted view are part of it.
    place.entering = !fresh || (entering && isWrapper(node.kind));
}

void Reconciler::leave(const LiveNode& gone, const Place& place) {
    if (!place.animation || !place.parent || !gone.placed) return;
    const LiveNode* wrapper = &gone;
    auto transition = hookOf(wrapper->kind, &KindHosting::transition);
    while (!transition) {
        if (!isWrapper(wrapper->kind) || wrapper->children.empty()) return;
        wrapper = wrapper->children.front().get();
        transition = hookOf(wrapper->kind, &KindHosting::transition);
    }
    Ghost ghost(place.parent, isWrapper(place.parent->kind) ? kAfterAll : place.index,
                ghostOf(*gone.placed), Ghost::Way::Removal);
    ghost.transition = transition(wrapper->view);
    ghost.progress = AnimatedValue<double>(1);
    ghost.progress.animate(0, *place.animation, clock_);
    ghosts_.push_back(std::move(ghost));
}

void Reconciler::crossfade(LiveNode& node, ContentTransition transition, const View& view,
                           const Animation& animation) {
    if (transition == ContentTransition::Identity || node.children.empty()) return;
    const LiveNode& content = *node.children.front();
    if (!content.placed || node.view.data().content().dump() == view.data().content().dump()) {
        return;
    }
    const std::optional<SharedEnds> ends =
        rolls(transition) ? sharedEnds(content.view, view.data().content()) : std::nullopt;
    Ghost ghost(&node, kAfterAll, ghostOf(*content.placed), Ghost::Way::OutgoingContent);
    ghost.contentTransition = transition;
    ghost.sharedEnds = ends;
    ghost.progress.animate(1, animation, clock_);
    ghosts_.push_back(std::move(ghost));
    CrossfadeRun run{transition, AnimatedValue<double>(0), ends, std::nullopt};
    run.progress.animate(1, animation, clock_);
    node.animation.crossfade = std::make_unique<CrossfadeRun>(std::move(run));
}

void Reconciler::reconcileChildren(LiveNode& node, Place place, std::size_t oldFirstRow) {
    const auto& views = node.view.data().children;
    const bool parksRows = rowSourceOf(node.view) != nullptr;
    // A wrapper's content is known by the id the wrapper carries.
    place.outerId = isWrapper(node.kind) ? node.identity : std::string();
    place.parent = &node;
    const auto oldKeys =
        siblingKeys(node.children.size(), oldFirstRow,
                    [&](std::size_t i) -> const View& { return node.children[i]->view; });
    const auto newKeys = siblingKeys(views.size(), firstBuiltRow(node.view),
                                     [&](std::size_t i) -> const View& { return views[i]; });
    // Rows parked out of sight whose ids went are gone for good.
    std::optional<RowIds> ids;
    const auto stillThere = [&](const RowKey& key) {
        if (!ids) ids.emplace(*rowSourceOf(node.view));
        return ids->has(key.first);
    };
    if (parksRows) {
        std::erase_if(node.rows().parkedRows,
                      [&](const auto& parked) { return !stillThere(parked.first); });
    } else if (node.keepsRows()) {
        node.rows().parkedRows.clear();
    }
    if (oldKeys == newKeys) {
        // Every child kept its place: match by position.
        for (std::size_t i = 0; i < views.size(); ++i) {
            place.index = i;
            node.children[i] = reconcile(std::move(node.children[i]), views[i], place);
        }
        return;
    }
    std::map<RowKey, std::pair<std::size_t, std::unique_ptr<LiveNode>>> previous;
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        previous.emplace(owned(oldKeys[i]), std::make_pair(i, std::move(node.children[i])));
    }
    node.children.clear();
    node.children.reserve(views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        std::unique_ptr<LiveNode> match;
        const RowKey key = owned(newKeys[i]);
        if (auto found = previous.find(key); found != previous.end()) {
            match = std::move(found->second.second);
        } else if (parksRows) {
            match = unparkRow(node, key);
        }
        place.index = i;
        node.children.push_back(reconcile(std::move(match), views[i], place));
    }
    // Rows that only left the rows in sight are parked; rows gone from the source leave.
    for (auto& [key, left] : previous) {
        if (!left.second) continue;
        if (parksRows && stillThere(key)) {
            parkRow(node, key, std::move(left.second));
            continue;
        }
        place.index = left.first;
        leave(*left.second, place);
    }
}

void Reconciler::reconcileSlots(LiveNode& node, const Place& place) {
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
        Place slotPlace = place;
        slotPlace.parent = &node;
        slotPlace.outerId.clear();
        auto slot = reconcile(std::move(match), slotViews[i].view, slotPlace);
        slot->slot = slotViews[i].name;
        node.slotNodes.push_back(std::move(slot));
    }
}

}  // namespace zuv::kit
