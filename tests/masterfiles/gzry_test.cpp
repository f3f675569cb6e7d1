// The staff list: hashed passwords never shown, the rights template copied to a new
// member, deletes of a member with his rights in one transaction, the superuser kept.
#include "crudlist_fixture.h"

#include "common/passwords.h"
#include "browse/djcxxgdyform.h"
#include "common/rights.h"
#include "masterfiles/gzryform.h"
#include "masterfiles/gzrysingleform.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "shell/modules.h"
#include "ui/datagrid.h"

#include <QPushButton>

namespace {

using testing_support::CrudListTest;

// These tests press the buttons of gzryForm and gzrysingleForm, then read the tables back with
// separate queries, so they check what was stored and not only what the list shows. The starting
// staff table holds one row, the superuser, which is why a list with two added members has three
// records.
class StaffTest : public CrudListTest {
protected:
    // The base fixture is set up first, then the list is opened with the superuser as operator.
    // Tests about another operator change FOperatorName afterwards.
    void SetUp() override {
        CrudListTest::SetUp();
        LoginForm->FOperatorName = kSuperuser;
        gzryForm->OpenList();
    }
    // Adds through the dialog: name, number, telephone, mobile, department, password.
    void add(const QStringList& values) {
        // The script must be registered before the click, because the click on the list's button
        // shows the dialog and the script fills it in and confirms it while it is shown.
        whenShown(gzrysingleForm, [&] {
            type(values);
            gzrysingleForm->BitBtn1->click();
        });
        gzryForm->BitBtn1->click();
    }
    // Modifies the named member through the dialog; only the given fields are changed.
    void modify(const QString& name, const QList<std::pair<int, QString>>& changes) {
        // The dialog edits the current record, so the member is located first. A failed ASSERT
        // here leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(gzryForm->ADODS_gzry.locate("职员姓名", name));
        whenShown(gzrysingleForm, [&] {
            // The index follows edits(): 0 is the name, 1 the number, 3 the mobile and 5 the
            // password. setText also works on a disabled edit, which is how the rename tests
            // change a name the user cannot type over.
            for (const auto& [i, text] : changes) edits()[size_t(i)]->setText(text);
            gzrysingleForm->BitBtn1->click();
        });
        gzryForm->BitBtn2->click();
    }
    static std::vector<QLineEdit*> edits() {
        auto* f = gzrysingleForm;
        return {f->Edit1, f->Edit2, f->Edit3, f->Edit4, f->Edit5, f->Edit6};
    }
    static void type(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) edits()[size_t(i)]->setText(values[i]);
    }
    // Returns an invalid QVariant when no row has this name, so isValid() on the result also
    // serves as the test of whether the member exists.
    QVariant storedPassword(const QString& name) {
        db::Query q("select [操作密码] from [工作人员] where [职员姓名]=:n");
        q.setParam("n", name);
        q.open();
        return q.isEmpty() ? QVariant() : q.fieldByName("操作密码").value();
    }
    // Counts the member's rows whatever their [操作权限] value, so it proves that rows were copied,
    // moved or removed, not that a right is granted.
    int rightsOf(const QString& name) {
        db::Query q("select count(*) from [工作人员操作权限] where [工作人员]=:n");
        q.setParam("n", name);
        q.open();
        return q.field(0).asInteger();
    }
};

TEST_F(StaffTest, AddChecksNameAndPasswordAndCopiesTheRightsTemplate) {
    struct Entry {
        QStringList values;
        QString message;  // empty: added
        // Index in edits() of the field the dialog must have cleared after refusing; -1 skips that
        // check.
        int emptied = -1;
    };
    // The entries run in order on one database: the last is a duplicate only because the fourth
    // has added 张三. The third has spaces around the superuser's name, so it is caught only if the
    // name is trimmed before it is compared.
    const std::vector<Entry> entries = {
        {{" ", "", "", "", "", "x"}, "职员姓名不能为空！"},
        {{"张三", "", "", "", "", "  "}, "操作密码不能为空！"},
        {{" 超级用户 ", "9", "", "", "", "x"}, "该职员姓名已存在！", 0},
        {{" 张三 ", "007", "021-1", "138", "销售部", " abc "}, ""},
        {{"张三", "008", "", "", "", "def"}, "该职员姓名已存在！", 0},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.values.join('|').toStdString());
        messages->clear();
        const int before = count("工作人员");
        add(e.values);
        // The form object outlives its display, so its title and fields can still be read after
        // the dialog has been run.
        EXPECT_EQ(gzrysingleForm->windowTitle(), "工作人员录入");
        EXPECT_TRUE(gzrysingleForm->Edit1->isEnabled());
        if (e.message.isEmpty()) {
            EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
            EXPECT_EQ(count("工作人员"), before + 1);
        } else {
            EXPECT_EQ(onlyMessage(), "Marbex|" + e.message);
            EXPECT_EQ(count("工作人员"), before);
            if (e.emptied >= 0) EXPECT_TRUE(edits()[size_t(e.emptied)]->text().isEmpty());
        }
    }
    // Stored trimmed, the password as a salted hash of the trimmed text.
    EXPECT_EQ(scalar("select [职员编号]||'/'||[所在部门] from [工作人员] where [职员姓名]='张三'").toString(), "007/销售部");
    const QVariant hash = storedPassword("张三");
    EXPECT_NE(hash.toString(), "abc");
    EXPECT_TRUE(VerifyPassword(hash, "abc"));
    // The untrimmed text must fail; otherwise the check above could pass merely because
    // VerifyPassword trims its input.
    EXPECT_FALSE(VerifyPassword(hash, " abc "));

    // Exactly the template's rows, with its values.
    EXPECT_EQ(rightsOf("张三"), count("操作权限集合表"));
    // The except yields template rows the member lacks or holds with another value, and must yield
    // none. It would not reveal surplus rows of the member; the row count above covers those.
    EXPECT_EQ(scalar("select count(*) from (select [系统功能类别],[系统功能名称],[操作权限] from [操作权限集合表] except "
                     "select [系统功能类别],[系统功能名称],[操作权限] from [工作人员操作权限] where [工作人员]='张三')")
                  .toInt(),
              0);
}

// Every opener that checks a right: the main window's rows with a right and the
// document selector's handlers, by name.
QStringList GuardedHandlers() {
    QStringList handlers;
    // A row counts only if it names a right and its handler has an opener; the others would have
    // nothing to refuse or nothing to run.
    for (const TmainForm::Navigation& n : TmainForm::NavigationTable())
        if (!n.right.isEmpty() && TmainForm::FindOpener(n.handler)) handlers << n.handler;
    for (int button = 1; button <= 19; ++button)
        if (TmainForm::FindOpener(TdjcxxgdyForm::HandlerOf(button))) handlers << TdjcxxgdyForm::HandlerOf(button);
    return handlers;
}

TEST_F(StaffTest, ANewMemberHasNoRightUntilTheSuperuserGrantsIt) {
    add({"张三", "", "", "", "", "abc"});
    ASSERT_EQ(rightsOf("张三"), count("操作权限集合表"));
    const QStringList handlers = GuardedHandlers();
    // A lower bound, so that the loops below cannot pass by running over an empty or badly
    // shortened list.
    ASSERT_GE(handlers.size(), 60);
    db::Query rights(kRightsQuerySql);
    db::Query functions("select [系统功能名称] from [操作权限集合表]");
    functions.open();

    LoginForm->FOperatorName = "张三";
    for (functions.first(); !functions.eof(); functions.next()) {
        const QString right = functions.field(0).asString();
        EXPECT_FALSE(HasPermission(rights, "张三", right)) << right.toStdString();
    }
    for (const QString& handler : handlers) {
        SCOPED_TRACE(handler.toStdString());
        messages->clear();
        // Windows shown earlier, such as the dialog used by add, stay in this record and
        // messages->clear() does not touch it. The size is therefore compared before and after
        // each opener.
        const qsizetype shown = modal->shown().size();
        mainForm->RunOpener(handler);
        // Exactly one message is required before last() is read; with none there would be no last
        // message to look at.
        ASSERT_EQ(messages->shown().size(), 1);
        EXPECT_TRUE(messages->last().text.startsWith("对不起，你无权进行")) << messages->last().text.toStdString();
        EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
        EXPECT_EQ(modal->shown().size(), shown) << "nothing opened";
    }

    // Granted in the rights editor, one right lets him into that function only.
    db::Query("update [工作人员操作权限] set [操作权限]=1 where [工作人员]='张三' and [系统功能名称]='仓库设置'").execSQL();
    messages->clear();
    // CheckPermission is given only the right's name and judges the operator in LoginForm, who is
    // still 张三 here. One right is granted and the other is not, so the single message must come
    // from the second call.
    EXPECT_TRUE(CheckPermission("仓库设置"));
    EXPECT_FALSE(CheckPermission("工作人员设置"));
    EXPECT_EQ(messages->texts(), QStringList({"对不起，你无权进行工作人员设置！"}));

    // The superuser needs no row and passes every check.
    EXPECT_EQ(rightsOf(kSuperuser), 0);
    LoginForm->FOperatorName = kSuperuser;
    messages->clear();
    // The earlier loop left this query at its end, so first() is needed to walk the functions
    // again.
    for (functions.first(); !functions.eof(); functions.next())
        EXPECT_TRUE(CheckPermission(functions.field(0).asString())) << functions.field(0).asString().toStdString();
    for (const QString& handler : handlers) {
        SCOPED_TRACE(handler.toStdString());
        const qsizetype shown = modal->shown().size();
        mainForm->RunOpener(handler);
        // An opener may have other things to say on an empty database, so only refusals are ruled
        // out here, not messages in general.
        for (const QString& text : messages->texts()) EXPECT_FALSE(text.contains("无权")) << text.toStdString();
        // More than one window may appear for one opener, hence a greater count and not exactly
        // one more.
        EXPECT_GT(modal->shown().size(), shown) << "a window opened";
        messages->clear();
    }
}

TEST_F(StaffTest, AFailedRightsCopyAddsNobodyAndKeepsWhatWasTyped) {
    // The trigger makes the copy fail halfway. It counts the member's rows before each insert: the
    // first three inserts see 0, 1 and 2 and pass, the fourth sees 3 and aborts. Three rights rows
    // are then already written and have to be rolled back.
    db::Query("create temp trigger t before insert on [工作人员操作权限] when "
              "(select count(*) from [工作人员操作权限] where [工作人员]=new.[工作人员]) = 3 "
              "begin select raise(abort,'injected'); end")
        .execSQL();
    add({"张三", "007", "", "", "", "abc"});
    EXPECT_EQ(onlyMessage(), "Marbex|injected");
    EXPECT_FALSE(storedPassword("张三").isValid());
    EXPECT_EQ(rightsOf("张三"), 0);
    EXPECT_EQ(gzrysingleForm->Edit1->text(), "张三");
    EXPECT_EQ(gzrysingleForm->Edit2->text(), "007");
    EXPECT_TRUE(gzryForm->ADODS_gzry.isOpen()) << "the list is shown again";
    // A depth of zero shows that the failed add left no transaction open, which later writes on
    // this connection would otherwise join.
    EXPECT_EQ(connection().transactionDepth(), 0);
}

TEST_F(StaffTest, TheListNeverHoldsAPasswordHash) {
    add({"张三", "", "", "", "", "secret"});
    // The superuser's row and the new one; both must show the same mask, so the list does not
    // reveal the length of a password either.
    ASSERT_EQ(gzryForm->ADODS_gzry.recordCount(), 2);
    for (const QString& shown : column(gzryForm->ADODS_gzry, "操作密码")) EXPECT_EQ(shown, "******");
    EXPECT_TRUE(gzryForm->DBGrid1->isColumnHidden(0));
    EXPECT_EQ(gzrysingleForm->Edit6->echoMode(), QLineEdit::Password);
}

TEST_F(StaffTest, ModifyKeepsTheNameAndAnEmptyPasswordKeepsThePassword) {
    add({"张三", "1", "", "", "", "abc"});
    const QVariant before = storedPassword("张三");
    // Starts as true so that the check after the click fails if the dialog is never shown and the
    // script never runs.
    bool passwordShown = true;
    whenShown(gzrysingleForm, [&] {
        passwordShown = !gzrysingleForm->Edit6->text().isEmpty();
        EXPECT_EQ(gzrysingleForm->Edit1->text(), "张三");
        EXPECT_FALSE(gzrysingleForm->Edit1->isEnabled());
        gzrysingleForm->Edit4->setText(" 139 ");
        gzrysingleForm->BitBtn1->click();
    });
    ASSERT_TRUE(gzryForm->ADODS_gzry.locate("职员姓名", "张三"));
    gzryForm->BitBtn2->click();
    EXPECT_FALSE(passwordShown);
    EXPECT_EQ(gzrysingleForm->windowTitle(), "工作人员修改");
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    EXPECT_EQ(scalar("select [手机号码] from [工作人员] where [职员姓名]='张三'").toString(), "139");
    // Comparing the stored value is stricter than verifying the password: the hash is salted, so
    // hashing the same password again would normally give a different value.
    EXPECT_EQ(storedPassword("张三"), before);

    modify("张三", {{5, " new "}});
    EXPECT_TRUE(VerifyPassword(storedPassword("张三"), "new"));
    EXPECT_EQ(rightsOf("张三"), count("操作权限集合表")) << "modifying copies no rights";
}

TEST_F(StaffTest, ARenameCarriesTheRightsRows) {
    add({"张三", "1", "", "", "", "abc"});
    add({"王五", "2", "", "", "", "abc"});
    const int rights = count("操作权限集合表");
    ASSERT_GT(rights, 0);
    // The two members get opposite values, 1 and 0, so that mixed-up rows show. After the rename a
    // minimum of 1 means that every row of 李四 kept its right, and a maximum of 0 that 王五 gained
    // none.
    db::Query("update [工作人员操作权限] set [操作权限]=1 where [工作人员]='张三'").execSQL();
    db::Query("update [工作人员操作权限] set [操作权限]=0 where [工作人员]='王五'").execSQL();

    modify("张三", {{0, " 李四 "}});
    EXPECT_TRUE(messages->empty()) << messages->texts().join('/').toStdString();
    EXPECT_EQ(scalar("select count(*) from [工作人员] where [职员姓名]='李四'").toInt(), 1);
    EXPECT_EQ(rightsOf("张三"), 0) << "nothing left under the old name";
    EXPECT_EQ(rightsOf("李四"), rights);
    EXPECT_EQ(scalar("select min([操作权限]) from [工作人员操作权限] where [工作人员]='李四'").toInt(), 1)
        << "the rights themselves are kept";
    EXPECT_EQ(rightsOf("王五"), rights) << "the other members' rights are untouched";
    EXPECT_EQ(scalar("select max([操作权限]) from [工作人员操作权限] where [工作人员]='王五'").toInt(), 0);
}

TEST_F(StaffTest, ARenameThatFailsKeepsTheRightsUnderTheOldName) {
    add({"张三", "1", "", "", "", "abc"});
    const int rights = count("操作权限集合表");
    // Refuses any update of a staff row, so the rename cannot be completed in that table and the
    // rights rows must end up under the old name too.
    connection().exec("create temp trigger refuse before update on [工作人员] begin select raise(abort,'写入被拒绝'); end");
    modify("张三", {{0, "李四"}});
    EXPECT_EQ(messages->texts(), QStringList({"写入被拒绝"}));
    EXPECT_EQ(rightsOf("张三"), rights) << "the rights rename is rolled back with the row";
    EXPECT_EQ(rightsOf("李四"), 0);
}

TEST_F(StaffTest, ARenameToAnotherMembersNameSaysSoInChineseAndChangesNothing) {
    add({"张三", "1", "", "", "", "abc"});
    add({"王五", "2", "", "", "", "abc"});
    const int rights = count("操作权限集合表");
    modify("张三", {{0, "王五"}});
    // The user gets a readable sentence in place of the database's own error text. The counts
    // below show that the rights of the two members were neither moved nor merged.
    EXPECT_EQ(messages->texts(), QStringList({"该职员姓名已存在，不能重复。"}));
    EXPECT_EQ(scalar("select count(*) from [工作人员] where [职员姓名]='张三'").toInt(), 1);
    EXPECT_EQ(rightsOf("张三"), rights);
    EXPECT_EQ(rightsOf("王五"), rights);
}

TEST_F(StaffTest, OnlyTheSuperuserChangesTheSuperusersPassword) {
    const QVariant original = storedPassword(kSuperuser);
    // No staff row is added for 张三 in this test; the rule depends on the operator's name alone.
    LoginForm->FOperatorName = "张三";
    // The new number is sent along with the password to show that the refusal covers the whole
    // edit: the number must stay empty as well.
    modify(kSuperuser, {{5, "hacked"}, {1, "X1"}});
    EXPECT_EQ(onlyMessage(), "Marbex|只有超级用户本人才能修改超级用户的密码！");
    EXPECT_EQ(storedPassword(kSuperuser), original);
    EXPECT_EQ(scalar("select [职员编号] from [工作人员] where [职员姓名]='超级用户'").toString(), "");

    // Other details of the superuser may be changed by others.
    messages->clear();
    // The password field is left empty here, which means no password change, so the edit is
    // accepted from another operator.
    modify(kSuperuser, {{1, "X1"}});
    EXPECT_TRUE(messages->empty());
    EXPECT_EQ(scalar("select [职员编号] from [工作人员] where [职员姓名]='超级用户'").toString(), "X1");
    EXPECT_EQ(storedPassword(kSuperuser), original);

    LoginForm->FOperatorName = kSuperuser;
    modify(kSuperuser, {{5, "mine"}});
    EXPECT_TRUE(VerifyPassword(storedPassword(kSuperuser), "mine"));
}

TEST_F(StaffTest, DeleteRemovesTheMemberWithHisRightsOrNothing) {
    add({"张三", "", "", "", "", "abc"});
    add({"李四", "", "", "", "", "abc"});
    const int rights = count("操作权限集合表");
    // The delete button acts on the current record, so the member has to be located before the
    // click.
    ASSERT_TRUE(gzryForm->ADODS_gzry.locate("职员姓名", "张三"));

    messages->clear();
    messages->answer(false);
    gzryForm->BitBtn3->click();
    EXPECT_EQ(onlyMessage(), "删除|您确定删除本记录吗？");
    EXPECT_EQ(rightsOf("张三"), rights);

    // A failure after the rights rows are gone leaves both the member and his rights.
    db::Query("create temp trigger t before delete on [工作人员] begin select raise(abort,'injected'); end").execSQL();
    messages->clear();
    messages->answer(true);
    gzryForm->BitBtn3->click();
    // The first message is the confirmation question, the second the error from the trigger.
    ASSERT_EQ(messages->shown().size(), 2);
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_TRUE(messages->last().text.contains("injected")) << messages->last().text.toStdString();
    EXPECT_TRUE(storedPassword("张三").isValid());
    EXPECT_EQ(rightsOf("张三"), rights);
    EXPECT_EQ(gzryForm->ADODS_gzry.recordCount(), 3);
    EXPECT_EQ(connection().transactionDepth(), 0);
    // The trigger would refuse the final delete as well, so it has to go first.
    db::Query("drop trigger temp.t").execSQL();

    messages->clear();
    messages->answer(true);
    ASSERT_TRUE(gzryForm->ADODS_gzry.locate("职员姓名", "张三"));
    gzryForm->BitBtn3->click();
    EXPECT_FALSE(storedPassword("张三").isValid());
    EXPECT_EQ(rightsOf("张三"), 0);
    EXPECT_EQ(rightsOf("李四"), rights);
}

TEST_F(StaffTest, TheSuperuserCannotBeDeleted) {
    ASSERT_TRUE(gzryForm->ADODS_gzry.locate("职员姓名", kSuperuser));
    gzryForm->BitBtn3->click();
    // The refusal is the only message, so it comes without asking for confirmation first.
    EXPECT_EQ(onlyMessage(), "提示信息|超级用户为系统保留名称，不能被删除！");
    EXPECT_EQ(messages->last().kind, ui::MessageKind::Error);
    EXPECT_EQ(count("工作人员"), 1);
}

}  // namespace
