#include "stock/goodsdocumentform.h"

#include "common/format.h"
#include "data/transaction.h"
#include "masterfiles/dropdowncombo.h"
#include "stock/partnerpicker.h"
#include "stock/txsddsingleform.h"
#include "ui/datagrid.h"
#include "ui/messagebox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

GoodsDocumentForm::GoodsDocumentForm(const GoodsDocumentKind& kind, QWidget* parent) : ui::Form(parent), kind_(kind) {}

GoodsDocumentForm::~GoodsDocumentForm() = default;

void GoodsDocumentForm::FillWarehouseList(QComboBox* box) {
    const QSignalBlocker blocker(box);
    box->clear();
    db::Query warehouses(QStringLiteral("select [仓库名称] from [仓库设置]"));
    warehouses.open();
    for (warehouses.first(); !warehouses.eof(); warehouses.next()) box->addItem(warehouses.field(0).asString());
    box->setCurrentIndex(-1);
}

void GoodsDocumentForm::AddLine() {
    if (PartnerPicker* picker = partnerPicker()) picker->HideList();
    if (!checkBeforeLineDialog()) return;
    TxsddsingleForm* dialog = xsddsingleForm;
    dialog->FAddMode = 1;
    dialog->ClearFields();
    dialog->FLineNo = lines_.isOpen() ? lines_.recordCount() + 1 : 1;
    dialog->setWindowTitle(kind_.captionWord + QStringLiteral("录入"));
    dialog->FDocKind = kind_.lineKind;
    dialog->FCaller = this;
    dialog->ShowModal();
}

void GoodsDocumentForm::ModifyLine() {
    if (PartnerPicker* picker = partnerPicker()) picker->HideList();
    if (!lines_.isOpen() || lines_.isEmpty()) return;
    if (!checkBeforeLineDialog()) return;
    TxsddsingleForm* dialog = xsddsingleForm;
    dialog->FAddMode = 0;
    dialog->FCaller = this;
    dialog->FDocKind = kind_.lineKind;
    // In this order: the code's lookup fills the goods fields, the stored values win.
    const auto number = [this](const char* field, const char* pattern) {
        const double v = lines_.fieldByName(QString::fromUtf8(field)).asFloat();
        return v == 0 ? QString() : FormatFloat(QString::fromUtf8(pattern), v);
    };
    dialog->Edit1->setText(lines_.fieldByName(QStringLiteral("商品编号")).asString());
    dialog->Edit2->setText(lines_.fieldByName(QStringLiteral("单位")).asString());
    dialog->Edit3->setText(number("数量", "0.00"));
    dialog->Edit4->setText(number("单价", "0.0000"));
    dialog->Edit5->setText(number("金额", "0.00"));
    dialog->Memo1->setPlainText(lines_.fieldByName(QStringLiteral("备注")).asString());
    dialog->ComboBox1->setEditText(lines_.fieldByName(QStringLiteral("商品类型")).asString());
    dialog->ComboBox2->setEditText(lines_.fieldByName(QStringLiteral("商品名称")).asString());
    dialog->ComboBox3->setEditText(lines_.fieldByName(QStringLiteral("商品型号")).asString());
    dialog->FLineNo = int(lines_.fieldByName(QStringLiteral("序号")).asInteger());
    dialog->setWindowTitle(kind_.captionWord + QStringLiteral("修改"));
    dialog->ShowModal();
}

void GoodsDocumentForm::DeleteLine() {
    if (PartnerPicker* picker = partnerPicker()) picker->HideList();
    if (!lines_.isOpen() || lines_.isEmpty()) return;
    if (!ui::Confirm(QStringLiteral("您确定删除本记录吗？"), QStringLiteral("删除"))) return;
    const int position = lines_.currentRow();
    lines_.deleteRecord();
    db::Field lineNo = lines_.fieldByName(QStringLiteral("序号"));
    if (kind_.renumberOnDelete) {
        int n = 1;
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            lineNo.setValue(n++);
            lines_.post();
        }
    } else {
        // The lines after the deleted one move up by one.
        for (int row = position; row < lines_.recordCount(); ++row) {
            lines_.setCurrentRow(row);
            lineNo.setValue(lineNo.asInteger() - 1);
            lines_.post();
        }
    }
    ShowTotals();
}

void GoodsDocumentForm::ShowTotals() {
    refreshLines();
}

GoodsDocumentForm::DocumentColumn GoodsDocumentForm::fixed(const QString& column, const QString& parameter,
                                                           const QVariant& value) {
    return {column, parameter, [value](db::Query&) { return value; }};
}

QList<GoodsDocumentForm::DocumentColumn> GoodsDocumentForm::lineColumns() {
    QList<DocumentColumn> columns;
    const QList<std::pair<QString, QString>> fields = {
        {QStringLiteral("商品编号"), QStringLiteral("spbh")}, {QStringLiteral("商品类型"), QStringLiteral("splx")},
        {QStringLiteral("商品名称"), QStringLiteral("spmc")}, {QStringLiteral("商品型号"), QStringLiteral("spxh")},
        {QStringLiteral("单位"), QStringLiteral("dw")},       {QStringLiteral("数量"), QStringLiteral("sl")},
        {QStringLiteral("单价"), QStringLiteral("dj")},       {QStringLiteral("金额"), QStringLiteral("je")},
        {QStringLiteral("备注"), QStringLiteral("bz")}};
    for (const auto& [column, parameter] : fields)
        columns.append({column, parameter, [column](db::Query& line) { return line.value(column); }});
    return columns;
}

void GoodsDocumentForm::SaveDocumentOnExit() {
    if (PartnerPicker* picker = partnerPicker()) picker->HideList();
    if (!lines_.isOpen()) {
        closeFromCode();
        return;
    }
    if (lines_.isEmpty()) {
        lines_.close();
        closeFromCode();
        return;
    }
    if (!ui::Confirm(kind_.saveQuestion, QStringLiteral("保存单据"))) {
        lines_.close();
        closeFromCode();
        return;
    }
    for (const Required& r : requiredFields()) {
        if (r.text.isEmpty()) {
            ui::ShowError(r.message);
            if (r.control) r.control->setFocus();
            return;
        }
    }
    db::Query existing(QStringLiteral("select [凭证号] from [%1] where [凭证号]=:pzh").arg(kind_.table));
    existing.setParam(QStringLiteral("pzh"), voucherNumber());
    existing.open();
    if (!existing.isEmpty()) {
        ui::ShowError(QStringLiteral("该凭证号已存在！"));
        voucherField()->setFocus();
        return;
    }

    const QDate date = documentDate();
    const QList<DocumentColumn> columns = documentColumns(date);
    QStringList names, parameters;
    for (const DocumentColumn& c : columns) {
        names << QLatin1Char('[') + c.column + QLatin1Char(']');
        parameters << QLatin1Char(':') + c.parameter;
    }
    db::Query insert(QStringLiteral("insert into [%1] (%2) values(%3)")
                         .arg(kind_.table, names.join(QLatin1Char(',')), parameters.join(QLatin1Char(','))));
    QList<std::pair<Posting, QString>> sides;  // each posting with its warehouse code, read once
    for (const Posting& p : postings()) sides.append({p, WarehouseCode(p.warehouse)});

    try {
        db::Transaction transaction;
        for (lines_.first(); !lines_.eof(); lines_.next()) {
            for (const DocumentColumn& c : columns) insert.setParam(c.parameter, c.value(lines_));
            insert.execSQL();
            const StockLine line{lines_.fieldByName(QStringLiteral("商品编号")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品类型")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品名称")).asString(),
                                 lines_.fieldByName(QStringLiteral("商品型号")).asString(),
                                 lines_.fieldByName(QStringLiteral("单位")).asString(),
                                 lines_.fieldByName(QStringLiteral("数量")).asFloat()};
            for (const auto& [posting, code] : sides) PostStockMovement(line, posting.warehouse, code, date, posting.move);
        }
        transaction.commit();
    } catch (const db::Error& e) {
        // Nothing was written; the lines stay, so the operator can save again.
        ui::ShowError(QStringLiteral("单据没有保存：") + e.message());
        return;
    }
    lines_.close();
    closeFromCode();
}
