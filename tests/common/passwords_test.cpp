/*
 * Checks that HashPassword gives a different value on each call and that VerifyPassword accepts
 * only the exact text, with spaces and case counting, and refuses stored values that are null or
 * not hashes.
 */
#include "common/passwords.h"

#include <gtest/gtest.h>

namespace {

TEST(Passwords, HashIsSaltedAndVerifiesOnlyTheExactText) {
    const QString first = HashPassword(" 12ab ");
    const QString second = HashPassword(" 12ab ");
    EXPECT_NE(first, second) << "each hash carries its own salt";
    EXPECT_FALSE(first.contains("12ab"));

    struct Case {
        QString typed;
        bool matches;
    };
    for (const Case& c : {Case{" 12ab ", true}, Case{"12ab", false}, Case{" 12AB ", false}, Case{"", false}})
        EXPECT_EQ(VerifyPassword(first, c.typed), c.matches) << c.typed.toStdString();
}

TEST(Passwords, NullEmptyOrPlainStoredValuesMatchNothing) {
    EXPECT_FALSE(VerifyPassword(QVariant(), ""));
    EXPECT_FALSE(VerifyPassword(QVariant(QString()), ""));
    EXPECT_FALSE(VerifyPassword(QString("8888"), "8888")) << "a value that is no hash never logs in";
    // A hashed empty password does verify, so the refusals above come from the stored value, not
    // from the empty typed text.
    EXPECT_TRUE(VerifyPassword(HashPassword(""), ""));
}

}  // namespace
