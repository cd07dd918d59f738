// Renders every view kind and wrapper into PNG files under views-gallery/ in
// the working directory (the build tree under ctest), for people to look at.
// The test itself only checks that each sheet drew something.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "ViewsTestSupport.h"
#include "kit/paint/ViewPainter.h"

namespace zuv::kit {
namespace {

View caption(const std::string& name) {
    return text(name).font(Font::textStyle(TextStyle::Caption)).foregroundColor(Color::secondary());
}

View tile(const std::string& name, View content) {
    return vstack({std::move(content).frame(110, 70), caption(name)}, HorizontalAlignment::Center,
                  4)
        .padding(6)
        .border(Color::black().opacity(0.08), 1);
}

View sheet(std::vector<View> tiles, int perRow = 4) {
    std::vector<View> rows;
    for (std::size_t i = 0; i < tiles.size(); i += static_cast<std::size_t>(perRow)) {
        std::vector<View> row(
            tiles.begin() + static_cast<long>(i),
            tiles.begin() + static_cast<long>(std::min(tiles.size(), i + perRow)));
        rows.push_back(hstack(row, VerticalAlignment::Top));
    }
    return vstack(rows, HorizontalAlignment::Leading).padding(10).background(color(Color::white()));
}

GradientFill fill(GradientKind kind) {
    GradientFill f;
    f.kind = kind;
    f.gradient = Gradient::evenly(
        {Color::rgb(1, 0.3, 0.2), Color::rgb(0.2, 0.4, 1), Color::rgb(0.2, 0.8, 0.3)});
    f.endRadius = 40;
    return f;
}

TextContent styledText() {
    TextContent content;
    TextRun plain;
    plain.text = "Runs: ";
    TextRun bold;
    bold.text = "bold ";
    bold.bold = true;
    bold.color = Color::rgb(0.8, 0.1, 0.1);
    TextRun under;
    under.text = "under ";
    under.underline = true;
    TextRun mono;
    mono.text = "mono";
    mono.monospaced = true;
    content.runs = {plain, bold, under, mono};
    return content;
}

View leaves() {
    ShapeContent arc;
    arc.shape = Shape::circle();
    arc.stroke = StrokeStyle{Color::accent(), 4};
    arc.trimTo = 0.7;
    arc.rotationDegrees = -90;
    ShapeContent outlined;
    outlined.shape = Shape::roundedRectangle(CornerRadii{18, 0, 0, 18});
    outlined.fill = Color::rgb(1, 0.85, 0.3);
    outlined.stroke = StrokeStyle{Color::black(), 2};
    TextContent truncated;
    truncated.runs.emplace_back();
    truncated.runs.back().text =
        "A long line of text that has to wrap and is cut after two lines of it";
    truncated.lineLimit = 2;
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(QColor(80, 160, 220));
    QPainter(&picture).fillRect(0, 0, 20, 10, QColor(240, 200, 40));
    ImageContent fitted;
    fitted.picture = std::make_shared<const QImage>(picture);
    fitted.resizable = true;
    fitted.contentMode = ContentMode::Fit;
    return sheet({
        tile("text", text("Hello, world")),
        tile("text runs", text(styledText())),
        tile("line limit", text(truncated)),
        tile("large title", text("Title").font(Font::textStyle(TextStyle::LargeTitle))),
        tile("colour", color(Color::rgb(0.3, 0.6, 0.9))),
        tile("rectangle", shape(Shape::rectangle(), Color::accent())),
        tile("rounded", shape(Shape::roundedRectangle(16), Color::rgb(0.9, 0.4, 0.2))),
        tile("uneven + stroke", shape(outlined)),
        tile("circle", shape(Shape::circle(), Color::rgb(0.2, 0.7, 0.4))),
        tile("trimmed arc", shape(arc)),
        tile("ellipse", shape(Shape::ellipse(), Color::rgb(0.6, 0.3, 0.8))),
        tile("capsule", shape(Shape::capsule(), Color::rgb(0.9, 0.7, 0.1))),
        tile("linear", gradient(fill(GradientKind::Linear))),
        tile("radial", gradient(fill(GradientKind::Radial))),
        tile("angular", gradient(fill(GradientKind::Angular))),
        tile("elliptical", gradient(fill(GradientKind::Elliptical))),
        tile("picture fit", image(fitted)),
        tile("symbols", hstack({symbol("star.fill"), symbol("gear"), symbol("wifi"),
                                symbol("externaldrive"), symbol("trash")})
                            .font(Font::system(20))),
        tile("spacer + divider", hstack({text("a"), spacer(), divider(), text("b")})),
        tile("empty", empty()),
    });
}

View containers() {
    auto cell = [](const char* name) {
        return text(name).padding(4).background(color(Color::rgb(0.85, 0.9, 1)));
    };
    LazyGridContent lazy;
    lazy.items = {GridItem::adaptive(30)};
    return sheet({
        tile("hstack", hstack({cell("a"), cell("b"), cell("c")})),
        tile("vstack", vstack({cell("a"), cell("bb")}, HorizontalAlignment::Leading)),
        tile("zstack",
             zstack({color(Color::rgb(0.9, 0.9, 0.6)), cell("top")}, Alignment::topLeading())),
        tile("grid", grid({gridRow({cell("1"), cell("22")}), gridRow({cell("333"), cell("4")})})),
        tile("lazy grid", lazyVGrid(lazy, {cell("1"), cell("2"), cell("3"), cell("4"), cell("5")})),
        tile("list", list({text("Row one"), text("Row two"), text("Row three")})),
        tile("scroll view",
             scrollView(vstack({cell("1"), cell("2"), cell("3"), cell("4"), cell("5")}))),
        tile("section", section({text("content")}, caption("HEADER"), caption("footer"))),
        tile("form", form({text("Name"), text("Email")})),
        tile("navigation",
             navigationStack(vstack({navigationLink(text("Next page"), text("There"))}))),
        tile("disclosure",
             disclosureGroup(text("More"), {text("hidden a"), text("hidden b")}, {true, nullptr})),
        tile("group", vstack({group({cell("g1"), cell("g2")}).opacity(0.5)})),
        tile("visual effect",
             zstack({gradient(fill(GradientKind::Linear)),
                     visualEffect({Material::Popover, false, false, 10.0}).padding(10)})),
        tile("canvas (native)", native(ViewKind::Canvas, {})),
    });
}

View controls() {
    EnvironmentPatch switches;
    switches.controls.toggle = ToggleStyle::Switch;
    EnvironmentPatch segmented;
    segmented.controls.picker = PickerStyle::Segmented;
    EnvironmentPatch radio;
    radio.controls.picker = PickerStyle::RadioGroup;
    EnvironmentPatch prominent;
    prominent.controls.button = ButtonStyle::BorderedProminent;
    prominent.controls.buttonBorderShape = ButtonBorderShape::Capsule;
    EnvironmentPatch circular;
    circular.controls.gauge = GaugeStyle::AccessoryCircular;
    EnvironmentPatch disabled;
    disabled.disable = true;
    const PickerContent choices{
        "Size", "m", {{"s", "Small"}, {"m", "Medium"}, {"l", "Large"}}, nullptr};
    return sheet({
        tile("text field", textField({"Name", "", nullptr, nullptr, {}})),
        tile("filled field", textField({"", "Ada", nullptr, nullptr, {}})),
        tile("secure field", secureField({"Password", "secret", nullptr, nullptr, {}})),
        tile("text editor",
             textEditor(
                 {"", "Several words that wrap inside the editor box", nullptr, nullptr, {}})),
        tile("checkbox", toggle(text("Check"), {true, nullptr})),
        tile("switch", toggle(text("Wi-Fi"), {true, nullptr}).environment(switches)),
        tile("slider", slider({0.3, 0, 1, std::nullopt, nullptr})),
        tile("menu picker", picker(choices)),
        tile("segmented", picker(choices).environment(segmented)),
        tile("radio group", picker(choices).environment(radio)),
        tile("progress", progress({0.6, "Copying"})),
        tile("spinner", progress({std::nullopt, "Busy"})),
        tile("gauge", gauge({0.4, 0, 1}, {text("Fuel"), text("40%"), text("0"), text("1")})),
        tile("circular gauge",
             gauge({0.7, 0, 1}, {std::nullopt, text("70"), std::nullopt, std::nullopt})
                 .environment(circular)),
        tile("button", button(text("Press"), {})),
        tile("prominent", button(text("Go"), {}).environment(prominent)),
        tile("disabled", button(text("Off"), {}).environment(disabled)),
    });
}

View wrappers() {
    const View swatch = shape(Shape::roundedRectangle(8), Color::rgb(0.2, 0.5, 0.9)).frame(50, 40);
    ShadowWrapper shadow;
    shadow.radius = 6;
    shadow.y = 4;
    shadow.color = Color::black().opacity(0.5);
    const View backdrop =
        hstack({color(Color::rgb(0.9, 0.2, 0.2)), color(Color::rgb(0.2, 0.8, 0.3))}, {}, 0);
    auto blended = [&](BlendMode mode) {
        return zstack({backdrop, color(Color::rgb(0.2, 0.3, 0.9)).frame(70, 40).blendMode(mode)});
    };
    return sheet({
        tile("padding", swatch.padding(10).background(color(Color::rgb(1, 0.9, 0.6)))),
        tile("frame", text("framed").frame(100, 40, Alignment::topLeading()).border(Color::gray())),
        tile("flex frame", text("wide")
                               .frame(testing::flexible(std::nullopt, INFINITY))
                               .background(color(Color::rgb(0.9, 0.9, 0.9)))),
        tile("offset", swatch.offset(20, 10)),
        tile("scale", swatch.scale(0.5)),
        tile("opacity", zstack({swatch.offset(-10, 0), swatch.offset(10, 8)}).opacity(0.5)),
        tile("clip circle",
             gradient(fill(GradientKind::Angular)).frame(60, 60).clipShape(Shape::circle())),
        tile("shadow", swatch.shadow(shadow)),
        tile("blur", text("Blurred").font(Font::textStyle(TextStyle::Title)).blur(2)),
        tile("overlay", swatch.overlay(text("top"), Alignment::topLeading())),
        tile("border", swatch.border(Color::black(), 3)),
        tile("foreground", text("Tinted").foregroundColor(Color::rgb(0.8, 0.2, 0.6))),
        tile("multiply", blended(BlendMode::Multiply)),
        tile("screen", blended(BlendMode::Screen)),
        tile("difference", blended(BlendMode::Difference)),
        tile("hue", blended(BlendMode::Hue)),
        tile("saturation", blended(BlendMode::Saturation)),
        tile("color", blended(BlendMode::Color)),
        tile("luminosity", blended(BlendMode::Luminosity)),
        tile("uppercase", text("case").environment([] {
            EnvironmentPatch p;
            p.textCase = TextCase::Uppercase;
            return p;
        }())),
    });
}

TEST(Gallery, RendersEverySheet) {
    QDir().mkpath("views-gallery");
    const std::pair<const char*, View> sheets[] = {{"leaves", leaves()},
                                                   {"containers", containers()},
                                                   {"controls", controls()},
                                                   {"wrappers", wrappers()}};
    for (const auto& [name, view] : sheets) {
        const QSizeF size = LayoutEngine().sizeThatFits(view, {});
        const QImage image = renderToImage(view, size, {}, 2);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(qAlpha(image.pixel(4, 4)), 255) << name;
        EXPECT_TRUE(image.save(QStringLiteral("views-gallery/%1.png").arg(name))) << name;
    }
}

}  // namespace
}  // namespace zuv::kit
