#include "money_fixture.h"

#include "data/query.h"
#include "masterfiles/dropdowncombo.h"
#include "shell/loginform.h"
#include "shell/mainform.h"
#include "trade/tfyglform.h"
#include "trade/tqllrform1.h"
#include "trade/tqllrform2.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace testing_support {

void MoneyTest::SetUp() {
    ShellTest::SetUp();
    db::Query("insert into [费用类型] values ('F01','办公费','办公费用'), ('F02','差旅费','差旅费用')").execSQL();
    db::Query("insert into [其它收入] values ('S01','利息','利息收入'), ('S02','租金','租金收入')").execSQL();
    db::Query("insert into [银行帐户] values ('B01','工行','工商银行'), ('B02','建行','建设银行')").execSQL();
    db::Query("insert into [往来单位] ([单位编号],[单位名称]) values ('K01','华东公司')").execSQL();
    db::Query("insert into [工作人员] ([职员姓名]) values ('王五')").execSQL();
    LoginForm->FOperatorName = "超级用户";
}

void MoneyTest::openMoney(int kind, const std::function<void()>& steps) {
    modal->setCallback([this, steps](QDialog* dialog) {
        if (dialog == fyglForm) steps();
        else if ((dialog == qllrForm1 || dialog == qllrForm2) && lineScript) lineScript();
        return 0;
    });
    mainForm->RunOpener(QString("BitBtn%1Click").arg(27 + kind));
}

void MoneyTest::addLine(const QString& name, const QString& debit, const QString& credit, const QString& remark) {
    lineScript = [&] {
        if (fyglForm->FMoneyKind <= 4) {
            // Typed as the operator types Chinese, through the input method: the
            // name's handler finds the number.
            QInputMethodEvent typed;
            typed.setCommitString(name);
            QApplication::sendEvent(qllrForm1->ComboBox1->lineEdit(), &typed);
            qllrForm1->Edit2->setText(debit);
            qllrForm1->Edit3->setText(credit);
            qllrForm1->Memo1->setPlainText(remark);
            qllrForm1->BitBtn1->click();
        } else {
            qllrForm2->Edit1->setText(debit);
            qllrForm2->Edit2->setText(credit);
            qllrForm2->Memo1->setPlainText(remark);
            qllrForm2->BitBtn1->click();
        }
    };
    fyglForm->BitBtn1->click();
    lineScript = nullptr;
}

void MoneyTest::modifyLine(const QString& debit, const QString& credit) {
    lineScript = [&] {
        QLineEdit* d = fyglForm->FMoneyKind <= 4 ? qllrForm1->Edit2 : qllrForm2->Edit1;
        QLineEdit* c = fyglForm->FMoneyKind <= 4 ? qllrForm1->Edit3 : qllrForm2->Edit2;
        d->setText(debit);
        c->setText(credit);
        (fyglForm->FMoneyKind <= 4 ? qllrForm1->BitBtn1 : qllrForm2->BitBtn1)->click();
    };
    fyglForm->BitBtn2->click();
    lineScript = nullptr;
}

void MoneyTest::fillHeader() {
    fyglForm->SpeedButton2->click();
    emit fyglForm->ListBox1->itemClicked(fyglForm->ListBox1->item(0));
    fyglForm->ComboBox1DropDown();
    fyglForm->ComboBox1->setCurrentIndex(fyglForm->ComboBox1->findText("王五"));
    fyglForm->Edit3->setText("附注");
    fyglForm->Edit4->setText("摘要一");
    if (fyglForm->Edit5->isVisible()) {
        fyglForm->SpeedButton1->click();
        emit fyglForm->ListBox2->itemClicked(fyglForm->ListBox2->item(1));
    }
}

QString MoneyTest::dump(const QString& table) {
    db::Query q(QString("select * from [%1] order by rowid").arg(table));
    q.open();
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < q.fieldCount(); ++c) values << q.value(r, c).toString();
        out << values.join('|');
    }
    return out.join('\n');
}

QStringList MoneyTest::rows(const QString& table, const QStringList& columns) {
    QStringList fields;
    for (const QString& c : columns) fields << QString("ifnull([%1],'')").arg(c);
    db::Query q(QString("select %1 from [%2] order by rowid").arg(fields.join("||':'||"), table));
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
}

}  // namespace testing_support
