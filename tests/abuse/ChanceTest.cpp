/*
 * Checks that an empty list or map yields no value, and that a filled one yields a value it holds.
 */
#include "tests/abuse/Chance.h"

#include <QList>
#include <QMap>

#include <gtest/gtest.h>

namespace {

TEST(Chance, ChoosesNothingFromAnEmptyRange)
{
    Chance chance;
    EXPECT_FALSE(chance.among(QList<int>()).has_value());
    EXPECT_FALSE(chance.among(QMap<QString, QStringList>()).has_value());

    const QMap<QString, QStringList> submenus = {{"a", {"a/1"}}, {"b", {"b/1", "b/2"}}};
    for (int i = 0; i < 20; ++i) {
        // Iterating a QMap goes over its values, so a whole string list is drawn.
        const auto submenu = chance.among(submenus);
        ASSERT_TRUE(submenu.has_value());
        EXPECT_TRUE(submenus.values().contains(*submenu));
    }
    EXPECT_EQ(chance.among(QList<int>{7}), 7);
}

} // namespace
