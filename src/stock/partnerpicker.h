#pragma once
#include "data/query.h"

#include <QObject>

class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;

// The partner choice of the goods documents (PickPartner): a code edit, a name edit,
// a button beside the name that toggles a list of every partner, and the list. The
// partner stays free text: a name or code that matches no partner is kept as typed.
// A typed code fills the name; only a typed (or chosen) name fills the code.
class PartnerPicker : public QObject {
    Q_OBJECT
public:
    // trimCode: whether a typed code is trimmed before its name is looked up.
    PartnerPicker(QLineEdit* code, QLineEdit* name, QToolButton* button, QListWidget* list, bool trimCode,
                  QObject* parent = nullptr);

    void ButtonClick();     // toggles the list
    void ListClick();       // the chosen name into the name edit, its code into the code edit
    void CodeChange();
    void NameChange();
    void HideList();
    // What the button says when there is no partner (the purchasing windows name suppliers).
    void setEmptyMessage(const QString& message) { emptyMessage_ = message; }
    // A field whose entering leaves the list as it is.
    void keepListOn(QWidget* field) { keepOn_ = field; }

    db::Query ADODS_wldw{QStringLiteral("select [单位名称] from [往来单位]")};
    db::Query ADOQ_finddwbh{QStringLiteral("select [单位编号] from [往来单位] where [单位名称]=:dwmc")};
    db::Query ADOQ_finddwmc{QStringLiteral("select [单位名称] from [往来单位] where [单位编号]=:dwbh")};

private:
    QLineEdit* code_;
    QLineEdit* name_;
    QListWidget* list_;
    bool trimCode_;
    QString emptyMessage_ = QStringLiteral("往来单位尚无内容，请用户自行输入！");
    QWidget* keepOn_ = nullptr;
    bool fillingFromCode_ = false;  // the name is being set from the code just typed
};
