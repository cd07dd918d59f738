// docs/VIEWS.md against the records' own field tables: every table the
// document marks lists exactly the keys, wire types and required keys the
// reader takes, so the reference cannot drift from the code.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/FlatViewNode.h"
#include "protocol/MenuItemConfig.h"
#include "protocol/Patch.h"
#include "protocol/SettingsTabPayload.h"
#include "protocol/StatusBarConfig.h"
#include "protocol/ViewModifier.h"
#include "protocol/ViewNode.h"
#include "protocol/WindowConfig.h"

namespace zuv {
namespace {

using Row = std::vector<std::string>;

template <class T, template <class...> class Template>
inline constexpr bool isA = false;
template <template <class...> class Template, class... A>
inline constexpr bool isA<Template<A...>, Template> = true;

// The wire type of a value as the reference names it.
template <class T>
std::string wireTypeName() {
    if constexpr (std::is_same_v<T, std::string> || std::is_enum_v<T>) {
        return "str";
    } else if constexpr (std::is_same_v<T, double>) {
        return "float";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_integral_v<T>) {
        return "int";
    } else if constexpr (std::is_same_v<T, AnyCodable>) {
        return "any";
    } else if constexpr (std::is_same_v<T, ViewNode>) {
        return "node";
    } else if constexpr (std::is_same_v<T, message::MenuIconConfig>) {
        return "str or map";
    } else if constexpr (std::is_same_v<T, view::GradientStop>) {
        return "[float, str]";
    } else if constexpr (isA<T, std::optional> || isA<T, Shared> || isA<T, SharedRequired>) {
        return wireTypeName<std::remove_cvref_t<decltype(*std::declval<T>())>>();
    } else if constexpr (isA<T, std::vector>) {
        return "list of " + wireTypeName<typename T::value_type>();
    } else if constexpr (isA<T, std::map>) {
        return "map of " + wireTypeName<typename T::mapped_type>();
    } else {
        static_assert(wire::WireRecord<T>, "a value kind the reference does not name");
        return "map";
    }
}

template <class Record, class Member, class ValueCodec>
Row rowOf(const wire::Field<Record, Member, ValueCodec>& f) {
    // A lone background or overlay node travels as one node.
    const std::string type =
        std::is_same_v<ValueCodec, ViewNode::SingleNodeCodec> ? "node" : wireTypeName<Member>();
    return {std::string(f.key), type, f.kRequired ? "required" : ""};
}

template <class Record, auto K, class ValueCodec>
Row rowOf(const wire::KeyedField<Record, K, ValueCodec>& f) {
    return {std::string(f.key), wireTypeName<typename Record::template ValueOf<K>>()};
}

template <class Record>
std::vector<Row> codeRows() {
    return std::apply([](const auto&... f) { return std::vector<Row>{rowOf(f)...}; },
                      Record::wireFields());
}

std::string markdown(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        text += "|";
        for (std::size_t i = 0; i < row.size(); ++i) {
            text += row[i].empty() ? " |" : i == 0 ? " `" + row[i] + "` |" : " " + row[i] + " |";
        }
        text += "\n";
    }
    return text;
}

std::string trimmed(std::string text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

std::string withoutTicks(const std::string& cell) {
    const std::string text = trimmed(cell);
    return text.size() >= 2 && text.front() == '`' && text.back() == '`'
               ? text.substr(1, text.size() - 2)
               : text;
}

class ViewReferenceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::ifstream file(std::filesystem::path(ZUV_SOURCE_DIR) / "docs" / "VIEWS.md");
        std::string line;
        while (std::getline(file, line)) lines_.push_back(line);
    }

    // The table after `<!-- marker -->`, without its header, each cell
    // without its backticks; `columns` cells of each row.
    static std::vector<Row> documented(const std::string& marker, std::size_t columns) {
        std::vector<Row> rows;
        std::size_t i = 0;
        while (i < lines_.size() && lines_[i] != "<!-- " + marker + " -->") ++i;
        if (i == lines_.size()) return rows;
        i += 3;  // the marker, the header and its rule
        for (; i < lines_.size() && !lines_[i].empty() && lines_[i][0] == '|'; ++i) {
            std::stringstream cells(lines_[i].substr(1));
            Row row;
            for (std::string cell; row.size() < columns && std::getline(cells, cell, '|');) {
                row.push_back(withoutTicks(cell));
            }
            rows.push_back(row);
        }
        return rows;
    }

    template <class Record>
    static void expectDocumented(const std::string& name) {
        const std::vector<Row> code = codeRows<Record>();
        EXPECT_EQ(documented("fields: " + name, code.front().size()), code)
            << "docs/VIEWS.md's table of " << name << " should read:\n"
            << markdown(code);
    }

    static std::map<std::string, std::string> propTypes() {
        std::map<std::string, std::string> types;
        for (const Row& row : codeRows<view::Props>()) types[row[0]] = row[1];
        return types;
    }

    static inline std::vector<std::string> lines_;
};

TEST_F(ViewReferenceTest, RecordTablesListEveryKeyWithItsWireType) {
    ASSERT_FALSE(lines_.empty()) << "docs/VIEWS.md is missing";
    expectDocumented<ViewNode>("ViewNode");
    expectDocumented<FlatViewNode>("FlatViewNode");
    expectDocumented<view::ViewModifier::ModifierArgs>("ModifierArgs");
    expectDocumented<view::Props>("Props");
    expectDocumented<StatusBarConfig>("StatusBarConfig");
    expectDocumented<message::MenuIconConfig::MenuIconFullConfig>("MenuIconFullConfig");
    expectDocumented<WindowConfig>("WindowConfig");
    expectDocumented<message::MenuItemConfig>("MenuItemConfig");
    expectDocumented<message::Patch>("Patch");
    expectDocumented<message::SettingsTabPayload>("SettingsTabPayload");
}

TEST_F(ViewReferenceTest, EveryViewTypeIsListedWithPropsOfItsRecord) {
    const auto types = propTypes();
    std::set<std::string> listed;
    for (const Row& row : documented("views", 3)) {
        ASSERT_EQ(row.size(), 3u);
        const auto& [view, prop, type] = std::tie(row[0], row[1], row[2]);
        EXPECT_TRUE(view::viewTypeNamed(view)) << view << " is no view type";
        listed.insert(view);
        if (prop == "—") continue;
        const auto found = types.find(prop);
        if (found == types.end()) {
            ADD_FAILURE() << view << ": " << prop << " is no prop";
        } else {
            EXPECT_EQ(type, found->second) << view << ": " << prop;
        }
    }
    for (std::size_t i = 0; i <= std::size_t(view::ViewType::webView); ++i) {
        const std::string name(view::nameOf(view::ViewType(i)));
        EXPECT_TRUE(listed.contains(name)) << name << " is not in the view table";
    }
}

TEST_F(ViewReferenceTest, EveryModifierIsListedWithArgumentsOfItsRecord) {
    std::set<std::string> args;
    for (const Row& row : codeRows<view::ViewModifier::ModifierArgs>()) args.insert(row[0]);
    const std::regex name("`([A-Za-z]+)`");
    std::vector<std::string> modifiers;
    for (const Row& row : documented("modifiers", 2)) {
        ASSERT_EQ(row.size(), 2u);
        modifiers.push_back(row[0]);
        for (auto it = std::sregex_iterator(row[1].begin(), row[1].end(), name);
             it != std::sregex_iterator(); ++it) {
            const std::string arg = (*it)[1];
            // A modifier's own name may stand for its arguments ("as `padding`").
            if (view::kModifierTypeNames.find(arg)) continue;
            EXPECT_TRUE(args.contains(arg)) << row[0] << ": " << arg << " is no argument";
        }
    }
    std::vector<std::string> code;
    for (std::size_t i = 0; i <= std::size_t(view::ModifierType::offset); ++i) {
        code.emplace_back(view::kModifierTypeNames.name(view::ModifierType(i)));
    }
    EXPECT_EQ(modifiers, code);
}

}  // namespace
}  // namespace zuv
