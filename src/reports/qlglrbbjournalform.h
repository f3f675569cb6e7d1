#pragma once
// The money-flow journal window pattern shared by the daily and the monthly journal:
// six kind panels, one query per kind, the result grid with its debit and credit
// totals and the print on the shared layout. The period (a day, a month) is the
// subclass's.
#include "data/query.h"
#include "reports/qlglrbbkinds.h"
#include "ui/form.h"

#include <QColor>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class DataGrid;
class Panel;
class TogglePanel;
class ToggleGroup;
}  // namespace ui

class MoneyJournalForm : public ui::Form {
    Q_OBJECT
public:
    int FMoneyKind = 0;  // 0 none chosen yet, 1..6 the money kinds

    ui::Panel* Panel1;  // the period fields
    ui::Panel* Panel2;  // the kind panels' group
    ui::TogglePanel* Panel3;
    ui::TogglePanel* Panel4;
    ui::TogglePanel* Panel5;
    ui::TogglePanel* Panel6;
    ui::TogglePanel* Panel7;
    ui::TogglePanel* Panel8;
    ui::Panel* Panel9;  // the result
    ui::DataGrid* DBGrid1;
    QPushButton* BitBtn1;  // print
    QPushButton* BitBtn4;  // 退出
    QLabel* debitTotalLabel;
    QLabel* creditTotalLabel;

    db::Query ADOQ_ybfy, ADOQ_qtsr, ADOQ_yfzk, ADOQ_yszk, ADOQ_yhjs, ADOQ_xjjs;
    db::Query ADOQ_qlgl;  // never opened: the grid's data set until a kind has rows

    db::Query& kindQuery(int kind);
    ui::TogglePanel* kindPanel(int kind) const;
    QLineEdit* debitTotal() const { return debitTotal_; }
    QLineEdit* creditTotal() const { return creditTotal_; }

    void Panel3Click() { kindClicked(1); }
    void Panel4Click() { kindClicked(2); }
    void Panel5Click() { kindClicked(3); }
    void Panel6Click() { kindClicked(4); }
    void Panel7Click() { kindClicked(5); }
    void Panel8Click() { kindClicked(6); }
    void BitBtn1Click();
    void BitBtn4Click();
    void FormClose();

protected:
    // What the two windows' looks differ in.
    struct Look {
        QString caption;
        QString printCaption;
        int clientWidth;
        QColor resultColor;       // Panel9
        QColor totalLabelColor;   // the two total labels' text
    };
    MoneyJournalForm(qlgl::JournalPeriod period, const Look& look, QWidget* parent);

    // The opener's reset: totals "0.00", no kind chosen, every kind panel normal.
    void resetKinds();
    // Runs kind k for the period: the grid shows its sums and the totals follow; a
    // period without rows leaves the grid empty (with the message when announced).
    void runKind(int kind, bool announceEmpty, const QString& progressText);
    void resetTotals();
    void closeKindQueries();

    // The period as the fields give it; false (after a message) when they give none.
    virtual bool readPeriod() = 0;
    virtual void bindPeriod(db::Query& query) const = 0;
    virtual QString noDataMessage() const = 0;
    // The period of the fields as the print's date line.
    virtual QString printDateLine() const = 0;
    virtual QString progressText(int kind) const;

    void closeEvent(QCloseEvent* event) override;

private:
    void kindClicked(int kind);

    qlgl::JournalPeriod period_;
    QString runDateLine_;  // the date line of the period the last run read
    std::array<db::Query*, 6> queries_;
    ui::ToggleGroup* kinds_;
    QLineEdit* debitTotal_;
    QLineEdit* creditTotal_;
};

// The statistics progress window's texts.
inline const QString kProgressCaption = QStringLiteral("统计过程");
inline const QString kProgressText = QStringLiteral("正在统计，请稍候......");
