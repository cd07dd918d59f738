#pragma once

// A description: an immutable tree of view kinds and wrappers. Copies are
// cheap (one shared pointer) and subtrees are shared, never copied.

#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "kit/Contents.h"
#include "kit/Controls.h"
#include "kit/ViewKind.h"
#include "kit/Wrappers.h"

namespace zuv::kit {

namespace detail {
// A variant of the types listed, each once, in the order first listed; the
// list may end in `void`, which is dropped.
template <class Variant, class... Ts>
struct UniqueVariant {
    using type = Variant;
};
template <class... Us, class... Ts>
struct UniqueVariant<std::variant<Us...>, void, Ts...> : UniqueVariant<std::variant<Us...>, Ts...> {
};
template <class... Us, class T, class... Ts>
struct UniqueVariant<std::variant<Us...>, T, Ts...>
    : std::conditional_t<(std::is_same_v<T, Us> || ...), UniqueVariant<std::variant<Us...>, Ts...>,
                         UniqueVariant<std::variant<Us..., T>, Ts...>> {};
}  // namespace detail

// What a view carries, by its kind; the empty view's comes first.
#define ZUV_KIND_PAYLOAD(name, role, payload) payload,
using Payload = detail::UniqueVariant<std::variant<>, ZUV_VIEW_KINDS(ZUV_KIND_PAYLOAD) void>::type;
#undef ZUV_KIND_PAYLOAD

// Views that belong to a view without being one of its ordered children.
enum class SlotName {
    Layer,  // background or overlay view
    Label,
    Destination,
    Header,
    Footer,
    CurrentValueLabel,
    MinimumValueLabel,
    MaximumValueLabel,
    MenuItem
};
const char* slotName(SlotName name);

class View;
struct ViewData;

class View {
  public:
    View();  // the empty view
    explicit View(std::shared_ptr<const ViewData> data);

    const ViewData& data() const { return *data_; }
    const std::shared_ptr<const ViewData>& shared() const { return data_; }
    ViewKind kind() const;
    const std::string& id() const;

    // A copy of this view that its siblings know by `id`.
    View withId(std::string id) const;

    // Wrappers; each gives a new view around this one.
    View padding(double all) const;
    View padding(EdgeInsets insets) const;
    View frame(FlexibleFrame frame) const;
    View frame(FixedFrame frame) const;
    View frame(double width, double height, Alignment alignment = Alignment::center()) const;
    View offset(double x, double y) const;
    View scale(double factor, UnitPoint anchor = UnitPoint::center()) const;
    View opacity(double value) const;
    View clipShape(Shape shape) const;
    View shadow(ShadowWrapper shadow) const;
    View blur(double radius, bool opaque = false) const;
    View blendMode(BlendMode mode) const;
    View background(View layer, Alignment alignment = Alignment::center()) const;
    View overlay(View layer, Alignment alignment = Alignment::center()) const;
    View border(Color color, double width = 1) const;
    View environment(EnvironmentPatch patch) const;
    View foregroundColor(Color color) const;
    View font(Font font) const;
    View animation(Animation animation, std::uint64_t value) const;
    View transition(Transition transition) const;
    View contentTransition(ContentTransition transition) const;
    View contextMenu(std::vector<View> items) const;
    View onDrop(std::function<void(const std::vector<std::string>&)> handler) const;
    View onHover(std::function<void(bool)> handler) const;
    View onTap(std::function<void()> handler) const;
    View tooltip(std::string text) const;

    // Indented text dump of the whole tree, one line per view.
    std::string dump() const;

  private:
    View wrapped(ViewKind kind, Payload payload) const;

    std::shared_ptr<const ViewData> data_;
};

struct Slot {
    SlotName name;
    View view;
};

struct ViewData {
    ViewKind kind = ViewKind::Empty;
    std::string id;  // identity among siblings; empty: known by position
    Payload payload = EmptyContent{};
    std::vector<View> children;  // containers: the content; wrappers: the one wrapped view
    std::vector<Slot> slotViews;

    template <class T>
    const T& as() const {
        return std::get<T>(payload);
    }
    const View& content() const { return children.front(); }  // wrappers
    const View* slot(SlotName name) const;
};

View makeView(ViewKind kind, Payload payload, std::vector<View> children = {},
              std::vector<Slot> slotViews = {});

}  // namespace zuv::kit
