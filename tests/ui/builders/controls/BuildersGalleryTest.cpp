// A picture of the text, label, control, progress and link builders and of
// the symbol rendering modes, saved for a look
// (views-gallery/builders-text-and-controls.png in the working folder).

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"

#include "kit/Views.h"
#include "kit/host/ViewHost.h"

#include <QDir>
#include <QImage>

namespace zuv::ui {
namespace {

constexpr const char* kGallery = R"({"id":"root","type":"VStack",
 "props":{"spacing":10.0,"alignment":"leading"},"children":[
  {"id":"t1","type":"Text","props":{"content":"Plain text, bold and underlined in orange",
   "textStyles":{"bold":true,"underline":true,"underlineColor":"orange"}}},
  {"id":"t2","type":"Text","props":{"attributedStrings":[
   {"content":"Segments: "},
   {"content":"italic ","styles":{"italic":true,"color":"purple"}},
   {"content":"struck","styles":{"strikethrough":true,"strikethroughColor":"red"}},
   {"content":" mono ","styles":{"monospaced":true}},
   {"content":"raised","styles":{"baselineOffset":5.0,"font":{"fontSize":10.0}}},
   {"content":" big","styles":{"font":{"fontSize":18.0,"fontWeight":"heavy"},"color":"teal"}}]}},
  {"id":"t3","type":"Text","props":{"content":"A long line cut in its middle by the truncation mode",
   "textStyles":{"lineLimit":1,"truncationMode":"middle","textCase":"uppercase"}},
   "modifiers":[{"type":"frame","args":{"width":300.0}}]},
  {"id":"labels","type":"HStack","props":{"spacing":14.0},"children":[
   {"id":"l1","type":"Label","props":{"label":"Mail","icon":"envelope"}},
   {"id":"l2","type":"Label","props":{"label":"No icon named"}},
   {"id":"l3","type":"Label","children":[{"id":"l3t","type":"Text","props":{"content":"Views"}},
    {"id":"l3i","type":"Text","props":{"content":"★"}}]}]},
  {"id":"buttons","type":"HStack","children":[
   {"id":"b1","type":"Button","props":{"label":"Default"}},
   {"id":"b2","type":"Button","props":{"label":"Prominent","icon":"star.fill",
    "buttonStyles":{"style":"borderedProminent","tint":"green","borderShape":"capsule"}}},
   {"id":"b3","type":"Button","props":{"label":"Delete","buttonStyles":{"role":"destructive",
    "style":"borderless"}}},
   {"id":"b4","type":"Button","props":{"label":"Off","buttonStyles":{"disabled":true}}},
   {"id":"b5","type":"Button","props":{"label":"Gear","icon":"gear",
    "buttonStyles":{"labelStyle":"iconOnly"}}}]},
  {"id":"toggles","type":"HStack","props":{"spacing":16.0},"children":[
   {"id":"g1","type":"Toggle","props":{"label":"Switch","isOn":true,
    "toggleStyles":{"style":"switch"}}},
   {"id":"g2","type":"Toggle","props":{"label":"Check","isOn":true,
    "toggleStyles":{"style":"checkbox","tint":"purple"}}},
   {"id":"g3","type":"Toggle","props":{"label":"Button","toggleStyles":{"style":"button"}}}]},
  {"id":"p1","type":"Picker","props":{"label":"Menu","selection":"b","options":[
   {"value":"a","label":"Alpha"},{"value":"b","label":"Beta"}]}},
  {"id":"p2","type":"Picker","props":{"label":"Segments","selection":"a",
   "pickerStyles":{"style":"segmented"},"options":[{"value":"a","label":"One"},
   {"value":"b","label":"Two"},{"value":"c","label":"Three"}]}},
  {"id":"gauges","type":"HStack","props":{"spacing":16.0},"children":[
   {"id":"ga1","type":"Gauge","props":{"value":0.7,"label":"Battery","currentValueLabel":"70%",
    "minValueLabel":"0","maxValueLabel":"100","tint":"green"},
    "modifiers":[{"type":"frame","args":{"width":140.0}}]},
   {"id":"ga2","type":"Gauge","props":{"value":30.0,"maxValue":100.0,"gaugeStyle":"accessoryCircular",
    "tint":"orange"},"children":[{"id":"ga2v","type":"Text","slot":"currentValue",
    "props":{"content":"30"}}]},
   {"id":"ga3","type":"Gauge","props":{"value":0.4,"gaugeStyle":"circularCapacity"}}]},
  {"id":"progress","type":"HStack","props":{"spacing":16.0},"children":[
   {"id":"pr1","type":"ProgressView","props":{"progress":0.6,"label":"Copying"},
    "modifiers":[{"type":"frame","args":{"width":140.0}}]},
   {"id":"pr2","type":"ProgressView","props":{"progress":0.3,
    "progressStyles":{"style":"Circular","tint":"red"}}},
   {"id":"pr3","type":"ProgressView","props":{"label":"Waiting"}}]},
  {"id":"links","type":"HStack","props":{"spacing":16.0},"children":[
   {"id":"k1","type":"Link","props":{"url":"https://example.org","label":"example.org"}},
   {"id":"k2","type":"Link","props":{"url":"not an address"}},
   {"id":"k3","type":"ShareLink","props":{"items":["a text"]}},
   {"id":"k4","type":"ShareLink","props":{"items":["a","b"],"label":"Send","icon":"paperplane"}}]}
 ]})";

kit::View symbolRow() {
    std::vector<kit::View> symbols;
    for (const auto mode :
         {kit::SymbolRenderingMode::Monochrome, kit::SymbolRenderingMode::Hierarchical,
          kit::SymbolRenderingMode::Palette, kit::SymbolRenderingMode::Multicolor}) {
        for (const char* name : {"checkmark.circle.fill", "xmark.circle", "star.fill"}) {
            kit::ImageContent content;
            content.symbolName = name;
            content.symbolRenderingMode = mode;
            symbols.push_back(kit::image(std::move(content)));
        }
    }
    return kit::hstack(std::move(symbols), kit::VerticalAlignment::Center, 6)
        .foregroundColor(kit::Color::rgb(0.2, 0.4, 0.9))
        .font(kit::Font::system(22));
}

TEST(BuildersGallery, TextsControlsAndSymbols) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(460, 560);
    ::testing::internal::CaptureStdout();
    host.render(kit::vstack({testing::render(kGallery, events), symbolRow()},
                            kit::HorizontalAlignment::Leading, 12)
                    .padding(12));
    ::testing::internal::GetCapturedStdout();
    const QImage image = host.grabImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(image.save("views-gallery/builders-text-and-controls.png"));
    for (const char* id : {"t1", "t2", "t3", "l1", "b2", "g1", "p2", "ga1", "pr1", "k1", "k3"}) {
        EXPECT_TRUE(host.frameOf(id).has_value()) << id;
    }
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zuv::ui
