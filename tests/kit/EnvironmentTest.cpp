#include <gtest/gtest.h>

#include "ViewsTestSupport.h"

namespace zuv::kit {
namespace {

const Environment* environmentOf(const View& root, const std::string& id) {
    const PlacedView placed = LayoutEngine().layout(root, {200, 200});
    static PlacedView kept;
    kept = placed;
    const PlacedView* found = testing::findPlaced(kept, id);
    return found ? found->environment.get() : nullptr;
}

TEST(Environment, ValuesAreInheritedAndOverriddenPerSubtree) {
    EnvironmentPatch outer;
    outer.font = Font::textStyle(TextStyle::Headline);
    outer.tint = Color::rgb(1, 0, 0);
    outer.controls.toggle = ToggleStyle::Switch;
    outer.textCase = TextCase::Uppercase;
    outer.markdownTheme = MarkdownTheme::GitHub;
    EnvironmentPatch inner;
    inner.foreground = Color::rgb(0, 1, 0);
    inner.textCase = TextCase::None;

    const View tree =
        vstack({text("outer").withId("o"), vstack({text("inner").withId("i")}).environment(inner)})
            .environment(outer);
    const Environment* o = environmentOf(tree, "o");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->font, Font::textStyle(TextStyle::Headline));
    EXPECT_EQ(o->textCase, TextCase::Uppercase);
    EXPECT_EQ(o->controls.toggle, ToggleStyle::Switch);
    EXPECT_EQ(o->markdownTheme, MarkdownTheme::GitHub);
    EXPECT_FALSE(o->foreground);

    const Environment* i = environmentOf(tree, "i");
    ASSERT_TRUE(i);
    EXPECT_EQ(i->font, Font::textStyle(TextStyle::Headline));
    EXPECT_EQ(i->foreground, Color::rgb(0, 1, 0));
    EXPECT_EQ(i->textCase, TextCase::None);
    EXPECT_EQ(i->tint, Color::rgb(1, 0, 0));
}

TEST(Environment, DisablingCannotBeUndoneBelow) {
    EnvironmentPatch off;
    off.disable = true;
    const View tree =
        vstack({text("x").withId("x").environment(EnvironmentPatch{})}).environment(off);
    EXPECT_TRUE(environmentOf(tree, "x")->disabled);
}

TEST(Environment, SemanticColoursResolveHere) {
    Environment env;
    EXPECT_EQ(env.resolve(Color::clear()).alpha(), 0);
    EXPECT_EQ(env.resolve(Color::accent()), QColor::fromRgbF(0, 0.478f, 1));
    env.tint = Color::rgb(1, 0, 0);
    EXPECT_EQ(env.resolve(Color::accent()), QColor(Qt::red));
    env.tint = Color::accent();  // a tint of the accent colour is the system accent
    EXPECT_EQ(env.resolve(Color::accent()), QColor::fromRgbF(0, 0.478f, 1));
    EXPECT_GT(env.resolve(Color::primary()).alpha(), env.resolve(Color::secondary()).alpha());
    EXPECT_NEAR(env.resolve(Color::primary().opacity(0.5)).alphaF(),
                env.resolve(Color::primary()).alphaF() * 0.5, 0.01);
}

TEST(Environment, TextCaseChangesWhatIsMeasured) {
    EnvironmentPatch upper;
    upper.textCase = TextCase::Uppercase;
    const QSizeF lower = LayoutEngine().sizeThatFits(text("case"), {});
    const QSizeF raised = LayoutEngine().sizeThatFits(text("case").environment(upper), {});
    EXPECT_GT(raised.width(), lower.width());
}

}  // namespace
}  // namespace zuv::kit
