#pragma once
// The print layouts of the sales and collection reports: one list layout per kind of
// the daily and of the monthly report, each printing the kind's scratch table.
#include "report/reportform.h"
#include "reports/xshkkinds.h"

class SalesReportLayoutForm : public report::ReportForm {
    Q_OBJECT
public:
    SalesReportLayoutForm(xshk::Period period, int kind, QWidget* parent = nullptr);
    const xshk::PrintLayout& layout() const { return layout_; }
    // Title = company name + title word, the date label, the report on the scratch
    // data set; then the preview.
    void Print(const QString& dateText, db::Query* scratch);

private:
    const xshk::PrintLayout& layout_;
};

// Daily: goods sales, goods collection, customer sales, customer collection.
class TxsrbbForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TxsrbbForm(QWidget* parent = nullptr) : SalesReportLayoutForm(xshk::Period::Daily, 1, parent) {}
};
class TxshkrbbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TxshkrbbreportForm(QWidget* parent = nullptr) : SalesReportLayoutForm(xshk::Period::Daily, 2, parent) {}
};
class TkhxsrbbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TkhxsrbbreportForm(QWidget* parent = nullptr) : SalesReportLayoutForm(xshk::Period::Daily, 3, parent) {}
};
class TkhhkrbbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TkhhkrbbreportForm(QWidget* parent = nullptr) : SalesReportLayoutForm(xshk::Period::Daily, 4, parent) {}
};

// Monthly, the same four kinds.
class TxsybbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TxsybbreportForm(QWidget* parent = nullptr) : SalesReportLayoutForm(xshk::Period::Monthly, 1, parent) {}
};
class TxshkybbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TxshkybbreportForm(QWidget* parent = nullptr)
        : SalesReportLayoutForm(xshk::Period::Monthly, 2, parent) {}
};
class TkhxsybbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TkhxsybbreportForm(QWidget* parent = nullptr)
        : SalesReportLayoutForm(xshk::Period::Monthly, 3, parent) {}
};
class TkhhkybbreportForm : public SalesReportLayoutForm {
    Q_OBJECT
public:
    explicit TkhhkybbreportForm(QWidget* parent = nullptr)
        : SalesReportLayoutForm(xshk::Period::Monthly, 4, parent) {}
};

extern TxsrbbForm* xsrbbForm;
extern TxshkrbbreportForm* xshkrbbreportForm;
extern TkhxsrbbreportForm* khxsrbbreportForm;
extern TkhhkrbbreportForm* khhkrbbreportForm;
extern TxsybbreportForm* xsybbreportForm;
extern TxshkybbreportForm* xshkybbreportForm;
extern TkhxsybbreportForm* khxsybbreportForm;
extern TkhhkybbreportForm* khhkybbreportForm;

// The layout of kind 1 to 4 of the daily or the monthly report (null before creation).
SalesReportLayoutForm* SalesReportLayoutFor(xshk::Period period, int kind);
