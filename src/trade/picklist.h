#pragma once
#include <QObject>
#include <QString>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;

// A list button beside a free-text field: a click shows a list of every name the
// query reads (hides it when shown); clicking a name puts it into the field. The
// field stays free text. An empty list tells the operator and stays hidden.
class PickList : public QObject {
    Q_OBJECT
public:
    PickList(QToolButton* button, QListWidget* list, QLineEdit* field, QString sql, QString emptyMessage,
             QObject* parent = nullptr);

    void ButtonClick();
    void ListClick(QListWidgetItem* item);
    void Hide();

private:
    QListWidget* list_;
    QLineEdit* field_;
    QString sql_;
    QString emptyMessage_;
};
