// How a query holds the rows it read: every kind of value comes back as it was stored,
// texts repeated from row to row stay separate values, and sort, filter and editing
// work over the held rows as over values.
#include "data/query.h"
#include "support/programfixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <bit>

#include <gtest/gtest.h>

namespace {

class QueryStorageTest : public testing_support::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // [值] has no type, so each row keeps the kind it was given.
        db::Query("create table [混合] ([编号] integer primary key, [值] , [实数] real, [名称] text)").execSQL();
        db::Query("insert into [混合] values"
                  " (1, 7, 3, '甲'), (2, 2.5, 2.25, '甲'), (3, 'abc', null, ''), (4, null, 4, ''),"
                  " (5, x'00ff', -1, '乙'), (6, '', 0.5, '乙')")
            .execSQL();
    }
    QList<int> ids(db::Query& q) {
        QList<int> out;
        for (int row = 0; row < q.recordCount(); ++row) out << q.value(row, 0).toInt();
        return out;
    }
};

TEST_F(QueryStorageTest, EveryKindOfValueComesBackAsStored) {
    db::Query q("select [编号],[值],[实数],[名称] from [混合]");
    q.open();
    ASSERT_EQ(q.recordCount(), 6);
    struct Expected {
        int row;
        int column;
        QMetaType::Type type;
        QVariant value;
    };
    const Expected cases[] = {
        {0, 1, QMetaType::LongLong, qlonglong(7)},
        {1, 1, QMetaType::Double, 2.5},
        {2, 1, QMetaType::QString, QStringLiteral("abc")},
        {4, 1, QMetaType::QByteArray, QByteArray("\x00\xff", 2)},
        {5, 1, QMetaType::QString, QString("")},
        {0, 2, QMetaType::Double, 3.0},  // a whole number in a real column stays a real
        {1, 2, QMetaType::Double, 2.25},
        {4, 2, QMetaType::Double, -1.0},
        {0, 3, QMetaType::QString, QStringLiteral("甲")},
        {1, 3, QMetaType::QString, QStringLiteral("甲")},
        {2, 3, QMetaType::QString, QString("")},
        {3, 3, QMetaType::QString, QString("")},
    };
    for (const Expected& e : cases) {
        const QVariant v = q.value(e.row, e.column);
        EXPECT_EQ(v.typeId(), int(e.type)) << "row " << e.row << " column " << e.column;
        EXPECT_EQ(v, e.value) << "row " << e.row << " column " << e.column;
    }
    EXPECT_FALSE(q.value(3, 1).isValid()) << "Null is an empty value";
    EXPECT_FALSE(q.value(2, 2).isValid());
    EXPECT_FALSE(q.value(5, 1).isNull()) << "an empty text is no Null";
    EXPECT_FALSE(q.value(0, 4).isValid()) << "no such column";
    EXPECT_FALSE(q.value(6, 0).isValid()) << "no such row";

    q.close();
    q.open();
    EXPECT_EQ(q.value(4, 1), QByteArray("\x00\xff", 2)) << "a reopened query reads its rows again";
    EXPECT_EQ(q.value(1, 3).toString(), "甲");
}

TEST_F(QueryStorageTest, SortOverMixedValuesOrdersAsTheValuesCompare) {
    db::Query q("select [编号],[值],[实数] from [混合]");
    q.open();
    q.setSort("[值]");
    // Null first, then numbers by value; a number meets a text as its text.
    EXPECT_EQ(ids(q), QList<int>({4, 6, 5, 2, 1, 3}));
    q.setSort("[值] desc");
    EXPECT_EQ(ids(q), QList<int>({3, 1, 2, 5, 6, 4}));
    q.setSort("[实数]");
    EXPECT_EQ(ids(q), QList<int>({3, 5, 6, 2, 1, 4}));
}

// Texts sort in the code order of their UTF-16 form: a character beyond U+FFFF comes
// before U+FF01, a shorter text before its continuations, bytes that are no UTF-8 sort
// as the replacement character they read as, and a leading byte-order mark, which is not
// read back, does not count.
TEST_F(QueryStorageTest, TextSortFollowsTheTextsReadBack) {
    db::Query("create table [文] ([编号] integer primary key, [名] text)").execSQL();
    db::Query("insert into [文] ([名]) values ('b'), ('ab'), ('a'), ('abc'), ('Ab'), ('中文'), ('中'), ('中国'),"
              " ('！'), ('😀'), ('a中'), (cast(x'61e4' as text)), ('ab!'), (''), ('b'), ('a'), ('😀a'), ('！a'),"
              " (cast(x'efbbbf' as text)), (cast(x'efbbbf61' as text)), ('')")
        .execSQL();
    db::Query q("select [编号],[名] from [文]");
    q.open();
    QList<int> read;
    QList<QString> texts;
    for (int row = 0; row < q.recordCount(); ++row) {
        read << q.value(row, 0).toInt();
        texts << q.value(row, 1).toString();
    }
    // Equal texts ('a', 'b') keep the order read either way.
    for (const bool descending : {false, true}) {
        QList<int> expected = read;
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const int order = QString::compare(texts[a - 1], texts[b - 1], Qt::CaseSensitive);
            return descending ? order > 0 : order < 0;
        });
        q.setSort(descending ? "[名] desc" : "[名]");
        EXPECT_EQ(ids(q), expected) << (descending ? "descending" : "ascending");
    }
    EXPECT_LT(QString::compare(texts[9], texts[8]), 0) << "a character beyond U+FFFF comes before U+FF01";
}

// An edit is written whenever it stores something else, also where the old and the new
// value read as the same text.
TEST_F(QueryStorageTest, AnEditOfAnotherKindIsWrittenWhereTheTextsAgree) {
    db::Query("create table [种] ([编号] integer primary key, [值])").execSQL();
    db::Query("insert into [种] values (1, 7), (2, -0.0), (3, '7'), (4, 2.5), (5, 'x')").execSQL();
    struct Case {
        int id;
        QVariant value;
        QString stored;  // typeof() after posting
        QString text;        // the stored value as text
    };
    const Case cases[] = {
        {1, QStringLiteral("7"), "text", "7"},
        {2, 0, "integer", "0"},
        {3, qlonglong(7), "integer", "7"},
        {4, QStringLiteral("2.5"), "text", "2.5"},
        {5, QStringLiteral("x"), "text", "x"},
    };
    for (const bool batch : {false, true}) {
        db::Query("update [种] set [值]=case [编号] when 1 then 7 when 2 then -0.0 when 3 then '7' when 4 then 2.5 else 'x' end")
            .execSQL();
        db::Query q("select [编号],[值] from [种]");
        q.setBatchMode(batch);
        q.open();
        for (const Case& c : cases) {
            ASSERT_TRUE(q.locate("编号", c.id));
            q.setValue("值", c.value);
            q.post();
        }
        if (batch) q.updateBatch();
        for (const Case& c : cases) {
            const QString where = QStringLiteral(" from [种] where [编号]=%1").arg(c.id);
            EXPECT_EQ(scalar("select typeof([值])" + where).toString(), c.stored) << c.id << (batch ? " batch" : "");
            EXPECT_EQ(scalar("select [值]" + where).toString(), c.text) << c.id << (batch ? " batch" : "");
        }
    }
}

// Many rows: past the blocks the cells are held in, a column of texts that never repeat,
// one of a few repeated ones and one of numbers, each read back and sorted as SQL does.
TEST_F(QueryStorageTest, ManyRowsReadAndSortAsTheirValues) {
    db::Query("create table [多] ([编号] integer primary key, [单号] text, [类] text, [额] real, [杂])").execSQL();
    db::Query("with recursive n(i) as (select 1 union all select i+1 from n where i<20000)"
              " insert into [多] select i, 'D'||(20000-i), case when i%7=0 then null else 'K'||(i%13) end,"
              " (i*37)%1000/4.0, case i%4 when 0 then i when 1 then 'T'||(i%50) when 2 then null else i/8.0 end from n")
        .execSQL();
    const QString columns = "[编号],[单号],[类],[额],[杂]";
    db::Query q("select " + columns + " from [多]");
    q.open();
    ASSERT_EQ(q.recordCount(), 20000);
    const auto same = [&](const QString& order, const char* what) {
        db::Reader sql("select " + columns + " from [多] order by " + order);
        int row = 0;
        for (; sql.next(); ++row) {
            ASSERT_LT(row, q.recordCount()) << what;
            for (int c = 0; c < 5; ++c) ASSERT_EQ(q.value(row, c), sql.value(c)) << what << " row " << row << " column " << c;
        }
        EXPECT_EQ(row, q.recordCount()) << what;
    };
    same("[编号]", "as read");
    q.setSort("[单号]");
    same("[单号],[编号]", "distinct texts");
    q.setSort("[类] desc,[额]");
    same("[类] desc,[额],[编号]", "repeated texts and numbers");
    q.setSort("[杂]");
    same("[杂],[编号]", "mixed kinds");
}

// Values alike in their bytes or their text: each follows each other one, alternating
// (checked against the row above and the value before it), and comes again after them all
// (found among the distinct values), in a column read through its distinct values and in
// one that hardly repeats, over more rows than a block of cells holds. Each comes back as
// stored: of its kind, to the bit.
TEST_F(QueryStorageTest, ValuesAlikeInTheirBytesComeBackApart) {
    const QStringList alike = {
        "null", "''", "x''", "0", "0.0", "-0.0", "'0'", "x'00'", "cast(x'00' as text)", "1.0",
        "4607182418800017408",  // the bits of 1.0 as an integer
        "7", "7.0", "'7'", "'a'", "x'61'", "'b'", "'ab'", "'ba'", "'abc'", "'aXc'", "x'616263'", "'甲'", "'乙'",
        "cast(x'610062' as text)", "cast(x'610063' as text)", "'aa'", "'aab'", "'abb'", "'abcd'", "'abce'", "'xbcd'",
        "'abcde'", "'abXde'", "'abcdX'", "'Xbcde'", "'abcdef'", "'abcXef'", "'abcdeX'", "'abcdefg'", "'abcXefg'",
        "'abcdefX'", "'Xbcdefg'", "x'61626364656667'",
        "'abcdefgh'", "'abcdefgi'", "'abcdefghi'", "'abcdefghj'", "'abcdXfghi'", "'abcdefghijklmnop'",
        "'abcdefgXijklmnop'", "'abcdefghXjklmnop'", "'abcdefghijklmnoq'", "'abcdefghijklmnopq'",
        "'abcdefghXjklmnopq'", "'abcdefghijklmnopr'", "x'6162636465666768696a6b6c6d6e6f70'",
        "'abcdefghaciu'", "'abcdefghafew'",  // of one size and first word, and whose hashes meet
    };
    db::Query("create table [像] ([编号] integer primary key, [值])").execSQL();
    // First a run of values that never repeat, which the second query below leaves out.
    db::Query("with recursive n(i) as (select 1 union all select i+1 from n where i<1024)"
              " insert into [像] select i, i+0.5 from n")
        .execSQL();
    QStringList pairs;
    for (const QString& a : alike)
        for (const QString& b : alike) pairs << "(" + a + "),(" + b + ")";
    for (int round = 0; round < 3; ++round)
        db::Query("insert into [像] ([值]) values " + pairs.join(',')).execSQL();
    ASSERT_GT(count("像"), 8192 + 1024);

    // The kind and, for a real, the bits.
    const auto described = [](const QVariant& v) -> QString {
        if (v.typeId() == QMetaType::Double)
            return QStringLiteral("real %1").arg(std::bit_cast<quint64>(v.toDouble()), 0, 16);
        if (v.typeId() == QMetaType::QByteArray) return "blob " + QString::fromLatin1(v.toByteArray().toHex());
        return QString::fromUtf8(v.typeName() ? v.typeName() : "null") + ' ' + v.toString();
    };
    for (const char* where : {"", " where [编号]>1024"}) {
        const QString sql = QStringLiteral("select [编号],[值] from [像]%1 order by [编号]").arg(where);
        db::Query q(sql);
        q.open();
        db::Reader plain(sql);
        int row = 0;
        for (; plain.next(); ++row) {
            ASSERT_LT(row, q.recordCount());
            ASSERT_EQ(described(q.value(row, 1)), described(plain.value(1))) << "row " << row << where;
        }
        EXPECT_EQ(row, q.recordCount());
    }
}

// A query opened again starts each column's table of distinct values at the size the
// last read reached: after a read of many distinct values, one of a few and one of more
// still come back as stored.
TEST_F(QueryStorageTest, AQueryOpenedAgainReadsWhateverItFindsAsStored) {
    db::Query("create table [再] ([编号] integer primary key, [文] text, [数] real)").execSQL();
    db::Query q("select [编号],[文],[数] from [再] order by [编号]");
    const auto fill = [](int rows, int distinct) {
        db::Query("delete from [再]").execSQL();
        db::Query(QStringLiteral("with recursive n(i) as (select 1 union all select i+1 from n where i<%1)"
                                 " insert into [再] select i, 'T'||((i*7919) % %2), ((i*7919) % %2)/4.0 from n")
                      .arg(rows)
                      .arg(distinct))
            .execSQL();
    };
    const struct {
        int rows, distinct;
    } reads[] = {{3000, 700}, {3000, 3}, {12000, 5000}, {200, 150}};
    for (const auto& read : reads) {
        SCOPED_TRACE(read.distinct);
        fill(read.rows, read.distinct);
        q.open();
        db::Reader sql(q.sql());
        int row = 0;
        for (; sql.next(); ++row) {
            ASSERT_LT(row, q.recordCount());
            for (int c = 0; c < 3; ++c) ASSERT_EQ(q.value(row, c), sql.value(c)) << "row " << row << " column " << c;
        }
        EXPECT_EQ(row, q.recordCount());
    }
}

TEST_F(QueryStorageTest, FilterReadsTheHeldTexts) {
    db::Query q("select [编号],[值],[名称] from [混合]");
    q.setFilter(db::Filter().equals("名称", "乙"));
    q.setFiltered(true);
    q.open();
    EXPECT_EQ(ids(q), QList<int>({5, 6}));
    q.setFilter(db::Filter().like("值", "b", db::LikeMode::Contains));
    EXPECT_EQ(ids(q), QList<int>({3}));
    q.setFilter(db::Filter().where("名称", db::CompareOp::Greater, ""));
    q.setSort("[名称] desc");
    EXPECT_EQ(ids(q), QList<int>({1, 2, 5, 6}));
}

TEST_F(QueryStorageTest, EditingOneOfRepeatedTextsLeavesTheOthers) {
    db::Query q("select [编号],[名称] from [混合]");
    q.open();
    q.setCurrentRow(1);
    q.setValue("名称", "丙");
    EXPECT_EQ(q.value(1, 1).toString(), "丙");
    EXPECT_EQ(q.value(0, 1).toString(), "甲") << "the row above read the same text";
    q.cancel();
    EXPECT_EQ(q.value(1, 1).toString(), "甲");
    EXPECT_EQ(q.state(), db::Query::State::Browse);

    q.setValue("名称", "丁");
    q.post();
    EXPECT_EQ(scalar("select [名称] from [混合] where [编号]=2").toString(), "丁");
    EXPECT_EQ(scalar("select [名称] from [混合] where [编号]=1").toString(), "甲");
    q.setSort("[名称]");
    EXPECT_EQ(ids(q), QList<int>({3, 4, 2, 5, 6, 1})) << "an edited row sorts by its new value";
}

TEST_F(QueryStorageTest, InsertAndDeleteKeepTheOtherRowsValues) {
    db::Query q("select [编号],[值],[名称] from [混合]");
    q.open();
    q.setCurrentRow(2);
    q.deleteRecord();
    EXPECT_EQ(count("混合"), 5);
    EXPECT_EQ(q.value(2, 1), QVariant()) << "the row after the deleted one moves up";
    EXPECT_EQ(q.value(3, 1), QByteArray("\x00\xff", 2));
    q.append();
    q.setValue("值", 1.5);
    q.setValue("名称", "新");
    q.post();
    EXPECT_EQ(q.recordCount(), 6);
    EXPECT_EQ(q.value(5, 2).toString(), "新");
    EXPECT_GT(q.value(5, 0).toInt(), 6) << "the autonumber is read back";
    q.append();
    q.setValue("名称", "弃");
    q.cancel();
    EXPECT_EQ(q.recordCount(), 6);
    EXPECT_EQ(q.value(0, 2).toString(), "甲");
    EXPECT_EQ(q.value(4, 2).toString(), "乙");
    q.setSort("[值]");
    EXPECT_EQ(ids(q).first(), 4) << "Null first";
}

TEST_F(QueryStorageTest, BatchChangesAndCancelOverHeldRows) {
    db::Query q("select [编号],[值],[名称] from [混合]");
    q.setBatchMode(true);
    q.open();
    q.setCurrentRow(0);
    q.setValue("值", "改");
    q.post();
    q.setCurrentRow(4);
    q.deleteRecord();
    q.append();
    q.setValue("名称", "新");
    q.post();
    EXPECT_EQ(q.value(0, 1).toString(), "改");
    EXPECT_EQ(q.recordCount(), 6);
    q.cancelBatch();
    EXPECT_EQ(q.recordCount(), 6);
    EXPECT_EQ(q.value(0, 1), QVariant(qlonglong(7))) << "the value read, with its kind";
    EXPECT_EQ(q.value(4, 1), QByteArray("\x00\xff", 2)) << "the deleted row is back";
    EXPECT_FALSE(q.hasPendingChanges());

    q.setCurrentRow(1);
    q.setValue("名称", "批");
    q.post();
    q.setCurrentRow(3);
    q.deleteRecord();
    q.updateBatch();
    EXPECT_EQ(scalar("select [名称] from [混合] where [编号]=2").toString(), "批");
    EXPECT_EQ(scalar("select [名称] from [混合] where [编号]=1").toString(), "甲") << "unchanged rows are not written";
    EXPECT_EQ(count("混合"), 5);
    EXPECT_EQ(ids(q), QList<int>({1, 2, 3, 5, 6}));
    EXPECT_EQ(q.value(3, 1), QByteArray("\x00\xff", 2));
}

}  // namespace

namespace {

// A single-table select is read by the row function of the connection; what it reads must
// be what the plain select gives, in the same order, with the columns the table has now.
class RowFunctionReadTest : public testing_support::DatabaseTest {};

TEST_F(RowFunctionReadTest, RowsComeInTheOrderThePlainSelectGives) {
    // An index the planner takes for the condition gives an order other than the rowid's.
    db::Query("create table [账] ([编号] integer primary key, [金额] real, [名称] text)").execSQL();
    db::Query("create index [账金额] on [账]([金额])").execSQL();
    for (int i = 1; i <= 200; ++i)
        db::Query(QStringLiteral("insert into [账] values (%1, %2, '名%3')").arg(i).arg((i * 37) % 101).arg(i % 7))
            .execSQL();
    const char* texts[] = {
        "select [编号],[金额],[名称] from [账] where [金额] > 50",
        "select * from [账] where [金额] between 10 and 60;  ",
        "select [编号], [金额] from [账] where [名称] = '名3' -- a closing comment",
    };
    for (const char* text : texts) {
        const QString sql = QString::fromUtf8(text);
        QList<QVariantList> plain;
        db::Reader reader(sql);
        while (reader.next()) plain.append({reader.value(0), reader.value(1)});
        db::Query q(sql);
        q.open();
        QList<QVariantList> held;
        for (int row = 0; row < q.recordCount(); ++row) held.append({q.value(row, 0), q.value(row, 1)});
        EXPECT_FALSE(plain.isEmpty()) << text;
        EXPECT_EQ(held, plain) << text;
        EXPECT_TRUE(q.isEditable()) << text << ": read with its rowid, so its rows can be edited";
    }
}

TEST_F(RowFunctionReadTest, AQueryOpenedAgainHasTheColumnsTheTableHasNow) {
    db::Query("create table [临时] ([甲] integer, [乙] text)").execSQL();
    db::Query("insert into [临时] values (1, 'a')").execSQL();
    db::Query q("select * from [临时]");
    q.open();
    ASSERT_EQ(q.fieldCount(), 2);
    q.close();
    db::Query("drop table [临时]").execSQL();
    db::Query("create table [临时] ([丙] text, [丁] integer, [戊] real)").execSQL();
    db::Query("insert into [临时] values ('x', 2, 3.5)").execSQL();
    q.open();
    ASSERT_EQ(q.fieldCount(), 3);
    EXPECT_EQ(q.fieldName(0), "丙");
    EXPECT_EQ(q.fieldName(2), "戊");
    EXPECT_EQ(q.value(0, 0), QString("x"));
    EXPECT_EQ(q.value(0, 2), 3.5);
}

// A read that fails part way (here an overflow SQLite raises at the row that has it) is
// told as the failure, and the query is left closed: no row of the failed read, nor of
// the read before it, is shown.
TEST_F(RowFunctionReadTest, AReadFailingPartWayLeavesTheQueryClosed) {
    db::Query("create table [数] ([值] integer)").execSQL();
    db::Query("insert into [数] values (1), (2), (3)").execSQL();
    db::Query q("select [值], abs([值]) as [绝对值] from [数]");
    q.open();
    ASSERT_EQ(q.recordCount(), 3);
    QSignalSpy closed(&q, &db::Query::closed);
    db::Query("insert into [数] values (4), (-9223372036854775808), (5)").execSQL();
    try {
        q.open();
        ADD_FAILURE() << "the overflow was not told";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("overflow"))) << e.message().toStdString();
    }
    EXPECT_FALSE(q.isOpen());
    EXPECT_EQ(q.recordCount(), 0);
    EXPECT_EQ(closed.count(), 1);
    // The connection reads on: the row function is free for the next read.
    db::Query("delete from [数] where [值] < 0").execSQL();
    q.open();
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.value(4, 1), qlonglong(5));
}

TEST_F(RowFunctionReadTest, TheRowFunctionOutsideAReadFailsItsStatementAlone) {
    db::Query("create table [表] ([值] integer)").execSQL();
    db::Query("insert into [表] values (5)").execSQL();
    EXPECT_THROW(db::Query("select __read_row(1, 2)").execSQL(), db::Error);
    db::Query q("select [值] from [表]");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.value(0, 0), qlonglong(5));
}

}  // namespace
