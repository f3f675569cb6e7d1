/*
 * Connects a button, a list and a text field that the caller supplies. Opening the list runs the
 * query again, so it shows the names as stored at that moment.
 */
#include "trade/picklist.h"

#include "data/query.h"
#include "ui/messagebox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

PickList::PickList(QToolButton* button, QListWidget* list, QLineEdit* field, QString sql, QString emptyMessage,
                   QObject* parent)
    : QObject(parent), list_(list), field_(field), sql_(std::move(sql)), emptyMessage_(std::move(emptyMessage)) {
    list_->hide();
    connect(button, &QToolButton::clicked, this, [this] { ButtonClick(); });
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListClick(item); });
}

void PickList::Hide() { list_->hide(); }

void PickList::ButtonClick() {
    if (list_->isVisible()) {
        list_->hide();
        return;
    }
    list_->clear();
    db::Query names(sql_);
    names.open();
    // Only the query's first column is used.
    for (names.first(); !names.eof(); names.next()) list_->addItem(names.field(0).asString());
    if (list_->count() == 0) {
        ui::ShowNotice(emptyMessage_);
        return;
    }
    list_->show();
    // Raised so that sibling widgets do not cover the open list.
    list_->raise();
}

void PickList::ListClick(QListWidgetItem* item) {
    // setText emits textChanged but not textEdited, so code listening for typing is not told of a
    // pick.
    if (item) field_->setText(item->text());
    list_->hide();
}
