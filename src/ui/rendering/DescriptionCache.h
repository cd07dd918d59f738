#pragma once

// The descriptions built at the last render, per node place (the chain of
// sibling keys from the root). A node equal to the one built at its place
// last time, whose build inputs (files, downloads, fonts) read as they did,
// gives back the very description built then: an unchanged subtree costs a
// comparison instead of a build, and the host meets the same views again. A
// place goes with the first render that does not reach it.

#include <memory>
#include <string>
#include <unordered_map>

#include "protocol/ViewNode.h"
#include "ui/rendering/BuildInputs.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Views.h"

namespace zuv::ui {

struct DescribedNode;
using DescribedNodes = std::unordered_map<std::string, std::unique_ptr<DescribedNode>>;

struct DescribedNode {
    Shared<ViewNode> node;
    kit::View view;
    BuildInputs inputs;  // what its build read from outside the node
    DescribedNodes children;
};

// Whether a node built at a place before describes alike now: the very node
// (a NaN inside leaves a node unequal to itself, yet it describes alike), or
// one equal to it, where children that are the very nodes count as equal.
// Reading keeps unchanged nodes (see ViewNodeReuse.h), so an unchanged tree
// is settled at its root.
bool describesAlike(const Shared<ViewNode>& last, const Shared<ViewNode>& now);

// Where a DynamicView keeps what it builds: the places under its parent as
// the last render left them, and as this render leaves them.
struct DescriptionPlaces {
    DescribedNodes* last = nullptr;
    DescribedNodes* next = nullptr;
};

class DescriptionCache {
  public:
    // The description of the tree at `root`. Callers keep one `onEvent` for
    // all renders: descriptions built for another callback are never reused.
    kit::View describe(const Shared<ViewNode>& root, const SharedEventCallback& onEvent);

    // Every description is built afresh at the next render.
    void forget() { roots_.clear(); }

  private:
    DescribedNodes roots_;
    SharedEventCallback onEvent_;
};

}  // namespace zuv::ui
