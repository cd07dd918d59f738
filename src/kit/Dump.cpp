// The indented text dump of a description: "Kind #id fields", children two
// blanks deeper, slotViews as "[slot] Kind …".

#include <array>

#include "kit/Description.h"
#include "kit/LiveNative.h"
#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

std::string describeFill(const ShapeFill& fill) {
    return std::visit(Overloaded{[](const ForegroundStyle&) { return std::string("foreground"); },
                                 [](const Color& c) { return c.describe(); },
                                 [](const GradientFill& g) { return "{" + g.describe() + "}"; }},
                      fill);
}

std::string describeRun(const TextRun& run) {
    Fields fields;
    if (run.font) fields.add("font", "{" + run.font->describe() + "}");
    if (run.color) fields.add("color", run.color->describe());
    fields.flag("bold", run.bold).flag("italic", run.italic).flag("monospaced", run.monospaced);
    fields.flag("monospacedDigit", run.monospacedDigit);
    fields.flag("strikethrough", run.strikethrough).flag("underline", run.underline);
    if (run.kerning != 0) fields.add("kerning", run.kerning);
    if (run.tracking != 0) fields.add("tracking", run.tracking);
    if (run.baselineOffset != 0) fields.add("baselineOffset", run.baselineOffset);
    if (!run.link.empty()) fields.addQuoted("link", run.link);
    const std::string styles = fields.text();
    return quoted(run.text) + (styles.empty() ? "" : "{" + styles + "}");
}

std::string describeText(const TextContent& text) {
    std::string line;
    for (const auto& run : text.runs) line += (line.empty() ? "" : " + ") + describeRun(run);
    Fields fields;
    if (text.lineLimit) fields.add("lineLimit", static_cast<double>(*text.lineLimit));
    static const char* const modes[] = {"head", "middle", "tail"};
    if (text.truncation != TruncationMode::Tail) {
        fields.add("truncation", modes[static_cast<int>(text.truncation)]);
    }
    if (text.minimumScaleFactor != 1) fields.add("minimumScale", text.minimumScaleFactor);
    fields.flag("tightening", text.allowsTightening);
    return fields.text().empty() ? line : line + " " + fields.text();
}

std::string describeImage(const ImageContent& image) {
    static const char* const modes[] = {"natural", "fit", "fill"};
    static const char* const scales[] = {"small", "medium", "large"};
    static const char* const renderings[] = {"monochrome", "hierarchical", "palette", "multicolor"};
    Fields fields;
    if (!image.symbolName.empty()) {
        fields.addQuoted("symbol", image.symbolName);
    } else if (image.picture) {
        fields.add("picture", std::to_string(image.picture->width()) + "x" +
                                  std::to_string(image.picture->height()));
    }
    fields.flag("resizable", image.resizable);
    if (image.contentMode != ContentMode::Natural) {
        fields.add("mode", modes[static_cast<int>(image.contentMode)]);
    }
    fields.flag("noInterpolation", !image.interpolation);
    if (image.symbolWeight) fields.add("weight", describe(*image.symbolWeight));
    if (image.symbolScale) fields.add("scale", scales[static_cast<int>(*image.symbolScale)]);
    if (image.symbolRenderingMode) {
        fields.add("rendering", renderings[static_cast<int>(*image.symbolRenderingMode)]);
    }
    return fields.text();
}

std::string describeShape(const ShapeContent& shape) {
    Fields fields;
    fields.add("shape", "{" + shape.shape.describe() + "}");
    if (shape.fill) fields.add("fill", describeFill(*shape.fill));
    if (shape.stroke) {
        fields.add("stroke",
                   (shape.stroke->color ? shape.stroke->color->describe() : "foreground") + "/" +
                       formatNumber(shape.stroke->width));
    }
    if (shape.trimFrom != 0 || shape.trimTo != 1) {
        fields.add("trim", formatNumber(shape.trimFrom) + "..." + formatNumber(shape.trimTo));
    }
    if (shape.rotationDegrees != 0) fields.add("rotation", shape.rotationDegrees);
    return fields.text();
}

std::string describeFlexibleFrame(const FlexibleFrame& f) {
    return Fields()
        .add("minWidth", f.minWidth)
        .add("idealWidth", f.idealWidth)
        .add("maxWidth", f.maxWidth)
        .add("minHeight", f.minHeight)
        .add("idealHeight", f.idealHeight)
        .add("maxHeight", f.maxHeight)
        .add("alignment", describe(f.alignment))
        .text();
}

std::string describeMaterial(const VisualEffectContent& effect) {
    static const char* const names[] = {"headerView",
                                        "menu",
                                        "popover",
                                        "sidebar",
                                        "fullScreenUI",
                                        "hud",
                                        "sheet",
                                        "windowBackground",
                                        "contentBackground",
                                        "underWindowBackground",
                                        "underPageBackground",
                                        "titlebar",
                                        "selection"};
    return Fields()
        .add("material", names[static_cast<int>(effect.material)])
        .add("blending", effect.withinWindow ? "withinWindow" : "behindWindow")
        .flag("emphasized", effect.emphasized)
        .add("cornerRadius", effect.cornerRadius)
        .text();
}

Fields& describeEditorLook(Fields& fields, const TextEditorLook& look) {
    static constexpr const char* kAlignments[] = {"leading", "center", "trailing"};
    if (look.lineSpacing != 0) fields.add("lineSpacing", look.lineSpacing);
    if (look.alignment != TextLineAlignment::Leading)
        fields.add("alignment", kAlignments[static_cast<int>(look.alignment)]);
    if (look.lineLimit) fields.add("lineLimit", static_cast<double>(*look.lineLimit));
    return fields.flag("scrollDisabled", look.scrollDisabled)
        .flag("backgroundHidden", look.backgroundHidden)
        .flag("plainStyle", look.plainStyle);
}

std::string describePayload(const ViewData& view) {
    return std::visit(
        Overloaded{
            [](const EmptyContent&) { return std::string(); },
            [](const TextContent& t) { return describeText(t); },
            [](const ImageContent& i) { return describeImage(i); },
            [](const ColorContent& c) { return c.color.describe(); },
            [](const ShapeContent& s) { return describeShape(s); },
            [](const GradientContent& g) { return g.fill.describe(); },
            [](const SpacerContent& s) { return Fields().add("minLength", s.minLength).text(); },
            [&view](const StackContent& s) {
                Fields fields;
                const std::string alignment =
                    view.kind == ViewKind::HStack   ? describe(s.alignment.vertical)
                    : view.kind == ViewKind::VStack ? describe(s.alignment.horizontal)
                                                    : describe(s.alignment);
                return fields.add("alignment", alignment).add("spacing", s.spacing).text();
            },
            [](const GridContent& g) {
                return Fields()
                    .add("alignment", describe(g.alignment))
                    .add("horizontalSpacing", g.horizontalSpacing)
                    .add("verticalSpacing", g.verticalSpacing)
                    .text();
            },
            [](const GridRowContent& r) {
                return r.alignment ? Fields().add("alignment", describe(*r.alignment)).text()
                                   : std::string();
            },
            [](const LazyGridContent& g) {
                std::string items;
                for (const auto& item : g.items)
                    items += (items.empty() ? "" : ",") + item.describe();
                return Fields()
                    .add("items", "[" + items + "]")
                    .add("alignment", describe(g.alignment))
                    .add("spacing", g.spacing)
                    .flag("pinnedHeaders", g.pinned.headers)
                    .flag("pinnedFooters", g.pinned.footers)
                    .text();
            },
            [](const ScrollContent& s) {
                return Fields()
                    .add("axes", describe(s.axes))
                    .flag("hiddenIndicators", !s.showsIndicators)
                    .text();
            },
            [](const RowsContent& r) {
                return r.scrolledTo != 0 ? Fields().add("scrolledTo", r.scrolledTo).text()
                                         : std::string();
            },
            [](const NativeContent& n) {
                Fields fields;
                fields.add("ideal", formatNumber(n.idealSize.width()) + "x" +
                                        formatNumber(n.idealSize.height()));
                if (n.drawing) fields.add("drawing", n.drawing->describe());
                if (n.model) fields.add("model", n.model->describe());
                return fields.text();
            },
            [](const VisualEffectContent& v) { return describeMaterial(v); },
            [](const TextFieldContent& t) {
                Fields fields;
                fields.addQuoted("placeholder", t.placeholder).addQuoted("text", t.text);
                return describeEditorLook(fields, t.editor).text();
            },
            [](const TableRowsContent& t) {
                Fields fields;
                fields.add("rows", static_cast<double>(t.rowCount)).add("rowHeight", t.rowHeight);
                if (t.selection) {
                    std::string rows;
                    for (const auto row : *t.selection)
                        rows += (rows.empty() ? "" : ",") + std::to_string(row);
                    fields.add("selection", "[" + rows + "]");
                }
                return fields.text();
            },
            [](const ToggleContent& t) { return Fields().flag("on", t.isOn).text(); },
            [](const SliderContent& s) {
                return Fields()
                    .add("value", s.value)
                    .add("range", formatNumber(s.minimum) + "..." + formatNumber(s.maximum))
                    .add("step", s.step)
                    .text();
            },
            [](const PickerContent& p) {
                std::string options;
                for (const auto& o : p.options) {
                    options +=
                        (options.empty() ? "" : ",") + quoted(o.value) + ":" + quoted(o.label);
                }
                return Fields()
                    .addQuoted("label", p.label)
                    .addQuoted("selection", p.selection)
                    .add("options", "[" + options + "]")
                    .text();
            },
            [](const ProgressContent& p) {
                Fields fields;
                fields.add("value", p.value);
                if (!p.label.empty()) fields.addQuoted("label", p.label);
                return fields.text();
            },
            [](const GaugeContent& g) {
                return Fields()
                    .add("value", g.value)
                    .add("range", formatNumber(g.minimum) + "..." + formatNumber(g.maximum))
                    .text();
            },
            [](const ButtonContent& b) {
                static const char* const roles[] = {"none", "destructive", "cancel"};
                return b.role == ButtonRole::None
                           ? std::string()
                           : Fields().add("role", roles[static_cast<int>(b.role)]).text();
            },
            [](const DisclosureContent& d) { return Fields().flag("expanded", d.expanded).text(); },
            [](const PaddingWrapper& p) { return describe(p.insets); },
            [](const FlexibleFrame& f) { return describeFlexibleFrame(f); },
            [](const FixedFrame& f) {
                return Fields()
                    .add("width", f.width)
                    .add("height", f.height)
                    .add("alignment", describe(f.alignment))
                    .text();
            },
            [](const OffsetWrapper& o) { return Fields().add("x", o.x).add("y", o.y).text(); },
            [](const ScaleWrapper& s) {
                return Fields()
                    .add("x", s.x)
                    .add("y", s.y)
                    .add("anchor", describe(s.anchor))
                    .text();
            },
            [](const OpacityWrapper& o) { return formatNumber(o.opacity); },
            [](const ClipWrapper& c) { return c.shape.describe(); },
            [](const ShadowWrapper& s) {
                return Fields()
                    .add("color", s.color.describe())
                    .add("radius", s.radius)
                    .add("x", s.x)
                    .add("y", s.y)
                    .text();
            },
            [](const BlurWrapper& b) {
                return Fields().add("radius", b.radius).flag("opaque", b.opaque).text();
            },
            [](const BlendWrapper& b) { return describe(b.mode); },
            [](const LayerWrapper& l) {
                return Fields().add("alignment", describe(l.alignment)).text();
            },
            [](const BorderWrapper& b) {
                return Fields().add("color", b.color.describe()).add("width", b.width).text();
            },
            [](const EnvironmentWrapper& e) { return e.patch.describe(); },
            [](const AnimationWrapper& a) {
                return a.animation.describe() + " value=" + std::to_string(a.value);
            },
            [](const TransitionWrapper& t) { return t.transition.describe(); },
            [](const ContentTransitionWrapper& t) { return describe(t.transition); },
            [](const ContextMenuWrapper&) { return std::string(); },
            [](const DropWrapper&) { return std::string(); },
            [](const HoverWrapper&) { return std::string(); },
            [](const TapWrapper&) { return std::string(); },
            [](const TooltipWrapper& t) { return quoted(t.text); },
        },
        view.payload);
}

void dumpInto(std::string& out, const ViewData& view, int depth, const char* slot) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    if (slot) out.append("[").append(slot).append("] ");
    out += kindName(view.kind);
    if (!view.id.empty()) out += " #" + view.id;
    const std::string fields = describePayload(view);
    if (!fields.empty()) out += " " + fields;
    out += "\n";
    const RowSource* source =
        withSourcedContent(view.payload, [](const auto& content) { return content.source.get(); });
    if (source) {
        // All the rows, built or not.
        for (std::size_t row = 0; row < source->count(); ++row) {
            dumpInto(out, source->row(row).data(), depth + 1, nullptr);
        }
    } else {
        for (const auto& child : view.children) dumpInto(out, child.data(), depth + 1, nullptr);
    }
    for (const auto& s : view.slotViews) dumpInto(out, s.view.data(), depth + 1, slotName(s.name));
}

}  // namespace

std::string View::dump() const {
    std::string out;
    dumpInto(out, *data_, 0, nullptr);
    return out;
}

}  // namespace zuv::kit
