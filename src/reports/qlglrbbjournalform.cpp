/*
 * Runs the money journal window for a period that the subclass defines. A click on a kind panel
 * goes to kindClicked, which calls readPeriod, moves the toggle group to the new kind and calls
 * runKind; that binds the period, opens the kind's query and fills the grid and the totals.
 * FMoneyKind is shared with the toggle group by pointer and is 0 while no kind is chosen.
 */
#include "reports/qlglrbbjournalform.h"

#include "common/format.h"
#include "reports/qlglrbbreportform.h"
#include "shell/sharedwindows.h"
#include "ui/colors.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"
#include "ui/panel.h"
#include "ui/progress.h"
#include "ui/sumcolumns.h"
#include "ui/togglepanel.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using qlgl::MoneyJournalKindOf;

namespace {

QColor olive() { return {128, 128, 0}; }

// Panels that keep their own colours (the skin leaves tag 99 alone).
void keepUnskinned(QWidget* widget) { widget->setProperty("tag", 99); }

}  // namespace

// queries_ follows the order of the kind ids, because kindQuery reads it at id - 1. A query put in
// another place would answer for the wrong kind.
MoneyJournalForm::MoneyJournalForm(qlgl::JournalPeriod period, const Look& look, QWidget* parent)
    : ui::Form(parent),
      queries_{&ADOQ_ybfy, &ADOQ_qtsr, &ADOQ_yfzk, &ADOQ_yszk, &ADOQ_yhjs, &ADOQ_xjjs},
      period_(period) {
    setWindowTitle(look.caption);
    setFixedBorder(look.clientWidth, 416);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(9);
    setFont(font);

    for (const qlgl::MoneyJournalKind& kind : qlgl::MoneyJournalKinds()) {
        // The SQL depends only on whether the period is a day or a month, so it is set once; the
        // actual dates arrive as parameters on each run.
        db::Query& query = kindQuery(kind.id);
        query.setObjectName(kind.queryName);
        query.setSQL(kind.sql(period));
    }

    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(ui::Bevel::Lowered);
    Panel1->setGeometry(8, 8, 300, 74);

    Panel2 = new ui::Panel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setColor(olive());
    Panel2->setGeometry(look.clientWidth - 240, 8, 232, 78);
    keepUnskinned(Panel2);
    kinds_ = new ui::ToggleGroup(&FMoneyKind, this);
    kinds_->setFaceColor(ui::colors::btnFace());
    ui::TogglePanel** panels[] = {&Panel3, &Panel4, &Panel5, &Panel6, &Panel7, &Panel8};
    for (const qlgl::MoneyJournalKind& kind : qlgl::MoneyJournalKinds()) {
        // Panels stand two to a row. Kind 4 has i = 3, so it gets x = 4 + 114 = 118, y = 4 + 24 =
        // 28 and the name Panel6.
        const int i = kind.id - 1;
        auto* panel = new ui::TogglePanel(kind.caption(period), Panel2);
        panel->setObjectName(QStringLiteral("Panel%1").arg(kind.id + 2));
        panel->setGeometry(4 + (i % 2) * 114, 4 + (i / 2) * 24, 110, 20);
        keepUnskinned(panel);
        kinds_->add(panel, kind.id);
        // The window's handler checks the period before the group changes the kind.
        disconnect(panel, &ui::TogglePanel::clicked, kinds_, nullptr);
        const int id = kind.id;
        connect(panel, &ui::TogglePanel::clicked, this, [this, id] { kindClicked(id); });
        *panels[i] = panel;
    }

    Panel9 = new ui::Panel(this);
    Panel9->setObjectName(QStringLiteral("Panel9"));
    Panel9->setColor(look.resultColor);
    Panel9->setGeometry(6, 90, look.clientWidth - 12, 272);
    keepUnskinned(Panel9);
    DBGrid1 = new ui::DataGrid(Panel9);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(4, 4, 610, 237);
    DBGrid1->setRowSelect(true);
    ui::ShowFigures(DBGrid1, UnitPriceFields());
    DBGrid1->setStyleSheet(QStringLiteral("QTableView { color: blue; }"));
    // The grid stays on this query until a run finds rows and switches it to the kind's own.
    DBGrid1->setQuery(&ADOQ_qlgl);

    const auto totalField = [&](const QString& caption, int x, QLabel*& label) {
        label = new QLabel(caption, Panel9);
        label->setGeometry(x, 246, 90, 22);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, look.totalLabelColor);
        label->setPalette(palette);
        auto* edit = new QLineEdit(Panel9);
        edit->setGeometry(x + 95, 246, 150, 22);
        edit->setReadOnly(true);
        QPalette red = edit->palette();
        red.setColor(QPalette::Text, ui::colors::red());
        edit->setPalette(red);
        return edit;
    };
    debitTotal_ = totalField(qlgl::kDebitTotalField, 30, debitTotalLabel);
    creditTotal_ = totalField(qlgl::kCreditTotalField, 330, creditTotalLabel);

    BitBtn1 = new QPushButton(look.printCaption, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(look.clientWidth / 2 - 200, 368, 150, 40);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    BitBtn4 = new QPushButton(QStringLiteral("退出"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setGeometry(look.clientWidth / 2 + 50, 368, 150, 40);
    BitBtn4->setAutoDefault(false);
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    setCancelButton(BitBtn4);

    resetTotals();
    // Done last, when all panels are in the group.
    kinds_->setMode(0);
}

db::Query& MoneyJournalForm::kindQuery(int kind) {
    MoneyJournalKindOf(kind);  // refuses a number that is no kind
    return *queries_[std::size_t(kind - 1)];
}

ui::TogglePanel* MoneyJournalForm::kindPanel(int kind) const { return kinds_->panel(kind); }

void MoneyJournalForm::resetTotals() {
    debitTotal_->setText(QStringLiteral("0.00"));
    creditTotal_->setText(QStringLiteral("0.00"));
}

void MoneyJournalForm::resetKinds() {
    resetTotals();
    kinds_->setMode(0);
}

void MoneyJournalForm::closeKindQueries() {
    for (db::Query* query : queries_) query->close();
}

QString MoneyJournalForm::progressText(int) const { return kProgressText; }

// A second click on the chosen kind returns at once and does not run the query again.
void MoneyJournalForm::kindClicked(int kind) {
    if (FMoneyKind == kind) return;
    // A period the fields do not give is refused before anything changes.
    if (!readPeriod()) return;
    // The group's own click handler was disconnected in the constructor, so this call is what
    // moves the mark to the new panel.
    kinds_->click(kind);
    runKind(kind, true, progressText(kind));
}

// Totals are zeroed and all kind queries closed first, so a run that finds nothing or fails leaves
// 0.00 and no open rows. announceEmpty only decides whether an empty result is told.
void MoneyJournalForm::runKind(int kind, bool announceEmpty, const QString& progressText) {
    resetTotals();
    runDateLine_ = printDateLine();
    closeKindQueries();
    db::Query& query = kindQuery(kind);
    try {
        ui::ProgressScope progress(*tjgcForm, kProgressCaption, progressText);
        query.close();
        // Bound while the query is closed, so that the open that follows reads the rows of the new
        // period.
        bindPeriod(query);
        query.open();
        // Closed before the notice can appear. If binding or opening throws, the progress object
        // is destroyed before the catch block runs, and so before the error is shown.
        progress.close();
        if (query.isEmpty()) {
            query.close();
            if (announceEmpty) ui::ShowNotice(noDataMessage());
            return;
        }
    } catch (const db::Error& e) {
        // Only database errors end here; other exceptions pass on to the caller.
        query.close();
        ui::ShowError(e.message());
        return;
    }
    DBGrid1->setQuery(&query);
    ui::LayoutGrid(DBGrid1, {}, {200, 100, 100});
    // The same two constants serve as captions and as column names, so each kind's SQL has to
    // return its sums under them.
    ui::SumColumns(query, {{qlgl::kDebitTotalField, debitTotal_}, {qlgl::kCreditTotalField, creditTotal_}});
}

void MoneyJournalForm::BitBtn1Click() {
    if (FMoneyKind == 0) return;
    const qlgl::MoneyJournalKind& kind = MoneyJournalKindOf(FMoneyKind);
    // The rows printed are those of the last run: so is the date line, whatever the
    // fields were changed to since.
    qlglrbbreportForm->Print(kind, kind.titleWord(period_), runDateLine_, &kindQuery(FMoneyKind));
}

void MoneyJournalForm::BitBtn4Click() {
    closeKindQueries();
    closeFromCode();
}

void MoneyJournalForm::FormClose() { closeKindQueries(); }

// The queries are closed only after the base class has accepted the close; a refused one keeps the
// rows on show.
void MoneyJournalForm::closeEvent(QCloseEvent* event) {
    ui::Form::closeEvent(event);
    if (event->isAccepted()) FormClose();
}
