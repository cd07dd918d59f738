#include "ui/StatusBarPatches.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <charconv>
#include <limits>
#include <memory>

#include "protocol/codec/ReadError.h"
#include "utils/DebugPrint.h"

namespace zuv::ui {
namespace {

// `text` without its first user-perceived character.
std::string_view withoutFirstCharacter(std::string_view text) {
    if (text.empty()) return text;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::int32_t(text.size())));
    if (U_FAILURE(status)) return text.substr(1);
    characters->setText(unicode);
    const std::int32_t end = characters->next();
    std::string firstCharacter;
    unicode.tempSubString(0, end).toUTF8String(firstCharacter);
    return text.substr(std::min(firstCharacter.size(), text.size()));
}

std::optional<std::int64_t> parseDecimal(std::string_view piece) {
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    if (piece.empty()) return std::nullopt;
    for (const char c : piece) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    // Read the magnitude as unsigned so that the lowest value fits too.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), magnitude);
    if (error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
    constexpr auto kMax = std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (!negative) {
        if (magnitude > kMax) return std::nullopt;
        return std::int64_t(magnitude);
    }
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? std::numeric_limits<std::int64_t>::min()
                                 : -std::int64_t(magnitude);
}

ViewNode applyOperation(const message::Patch& patch, const ViewNode& node, std::ostream& out) {
    if (patch.op == "replace") return patch.node ? *patch.node : node;
    if (patch.op == "props") {
        if (!patch.props) return node;
        ViewNode changed = node;
        changed.props = mergeProps(node.props, *patch.props, out);
        return changed;
    }
    if (patch.op == "modifiers") {
        ViewNode changed = node;
        changed.modifiers = patch.modifiers;
        return changed;
    }
    if (patch.op == "remove") {
        ViewNode changed = node;
        changed.id = std::string(kRemovedNodeId);
        return changed;
    }
    return node;  // "insert" at the parent's own id, and unknown operations
}

// The node that takes `node`'s place, or none when the patch leaves its
// subtree as it is (the caller then keeps the shared node).
std::optional<ViewNode> patched(const message::Patch& patch, const ViewNode& node,
                                std::ostream& out) {
    if (node.id == patch.id) return applyOperation(patch, node, out);
    if (!node.children) return std::nullopt;

    bool changed = false;
    ViewNode::NodeList children;
    children.reserve(node.children->size() + 1);
    for (const auto& child : *node.children) {
        std::optional<ViewNode> result = patched(patch, *child, out);
        if (!result) {
            if (child->id == kRemovedNodeId) {
                changed = true;
            } else {
                children.push_back(child);
            }
            continue;
        }
        changed = true;
        if (result->id != kRemovedNodeId) children.emplace_back(std::move(*result));
    }
    if (patch.op == "insert" && patch.node && insertParentId(patch.id) == node.id) {
        const auto position = extractIndex(patch.id, node.id);
        if (position && *position >= 0 && std::uint64_t(*position) <= children.size()) {
            children.insert(children.begin() + std::ptrdiff_t(*position), *patch.node);
        } else {
            children.emplace_back(*patch.node);
        }
        changed = true;
    }
    if (!changed) return std::nullopt;
    ViewNode rebuilt = node;
    rebuilt.children = std::move(children);
    return rebuilt;
}

}  // namespace

ViewNode applyPatch(const message::Patch& patch, const ViewNode& node, std::ostream& out) {
    std::optional<ViewNode> result = patched(patch, node, out);
    return result ? std::move(*result) : node;
}

Shared<view::Props> mergeProps(const Shared<view::Props>& old,
                               const std::map<std::string, AnyCodable>& values, std::ostream& out) {
    try {
        return Shared<view::Props>(view::propsFromPlainMap(unwrap(values)));
    } catch (const wire::ReadError& error) {
        debugPrintTo(out,
                     std::string("mergeProps: JSON round-trip failed, falling back to existing "
                                 "props: ") +
                         error.what());
        return old;
    }
}

std::string_view insertParentId(std::string_view patchId) {
    const auto dot = patchId.rfind('.');
    return dot == std::string_view::npos ? std::string_view{} : patchId.substr(0, dot);
}

std::optional<std::int64_t> extractIndex(std::string_view patchId, std::string_view parentId) {
    std::string_view rest = parentId.empty()                   ? withoutFirstCharacter(patchId)
                            : patchId.size() > parentId.size() ? patchId.substr(parentId.size() + 1)
                                                               : std::string_view{};
    while (!rest.empty()) {
        const auto dot = rest.find('.');
        const std::string_view piece = rest.substr(0, dot);
        if (!piece.empty()) return parseDecimal(piece);
        if (dot == std::string_view::npos) break;
        rest.remove_prefix(dot + 1);
    }
    return std::nullopt;
}

const view::ViewModifier::ModifierArgs* findAnimation(const ViewNode& node) {
    if (node.modifiers) {
        for (const auto& modifier : *node.modifiers) {
            if (modifier.type == view::ModifierType::animation) return &modifier.args;
        }
    }
    if (node.children) {
        for (const auto& child : *node.children) {
            if (const auto* found = findAnimation(*child)) return found;
        }
    }
    return nullptr;
}

}  // namespace zuv::ui
